// The rich-text document model shared by every program: paragraphs of runs,
// text held as Unicode so that characters outside Windows-1252 survive, and
// the line-by-line building that the information file and reports use.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "common/colour.h"
#include "common/font.h"

namespace common {

// Soft line break inside a paragraph (RTF \line); the same code point that
// QTextDocument uses, so the Qt bridge passes it through unchanged.
constexpr char32_t kRtfLineBreak = U'\u2028';

// The kind of a font as RTF's font table names it (\fnil, \froman, ...), so
// that a reader without the font still picks a like one.
enum class FontFamily { kNil, kRoman, kSwiss, kModern, kScript, kDecor, kTech, kBidi };

// Character format of a run. An empty fontName or a halfPoints of 0 means
// "not given": the control's own font fills it in when shown or written.
struct CharFormat {
  // UTF-8: a font's name may come in any code page, or as \uN, and must be
  // written back as it was read.
  std::string fontName;
  FontFamily family = FontFamily::kNil;  // of the named font; kNil when no name
  int halfPoints = 0;    // size in half points (RTF \fs)
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::optional<WinColor> color;  // none: the automatic (default) colour
  bool operator==(const CharFormat&) const = default;
};

enum class ParaAlign { kLeft, kRight, kCenter, kJustify };

// Paragraph format, indents in twips (1/20 point). firstIndent is where the
// first line starts, leftIndent where the following lines start measured
// from the first indent, rightIndent the distance from the right edge. In RTF
// terms \li = firstIndent + leftIndent and \fi = -leftIndent.
struct ParaFormat {
  ParaAlign align = ParaAlign::kLeft;
  int firstIndent = 0;
  int leftIndent = 0;
  int rightIndent = 0;
  bool operator==(const ParaFormat&) const = default;
};

// Indents are kept within what a page can hold (22 inches either way), so
// that no sum or negation of them can overflow.
constexpr int kMaxIndentTwips = 31680;
int ClampIndent(long long twips);
// The format's RTF \li and \fi, and the format set from them (clamped).
int RtfLeftIndent(const ParaFormat& p);
int RtfFirstLineIndent(const ParaFormat& p);
void SetRtfIndents(ParaFormat& p, long long li, long long fi, long long ri);

struct RtfRun {
  std::u32string text;  // tabs as U'\t', soft line breaks as kRtfLineBreak
  CharFormat format;
  bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
  std::vector<RtfRun> runs;  // adjacent runs always differ in format
  ParaFormat format;
  bool operator==(const RtfParagraph&) const = default;

  std::u32string Text() const;
  // Adds text in a format, merging with the last run when the format is the
  // same; empty text adds nothing.
  void Append(std::u32string_view text, const CharFormat& format);
};

// A document is its paragraphs; an empty document has none. A paragraph is
// ended by a paragraph mark, so N paragraphs read from "a\par ... z\par" are N
// lines, and text after the last mark (if any) is one more paragraph.
struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  bool operator==(const RtfDocument&) const = default;
};

// The format of a font value: name, size (a pixel height converted at 96 dpi
// as Windows does), styles and colour. A system colour becomes the automatic
// colour, since a document cannot hold one.
CharFormat CharFormatFromFont(const FontSpec& font);

// Appends one line as its own paragraph in one format.
void AppendLine(RtfDocument& doc, std::u32string_view text, const CharFormat& format,
                const ParaFormat& para = ParaFormat());
// The same for a Windows-1252 line.
void AppendLine(RtfDocument& doc, std::string_view cp1252Text, const CharFormat& format,
                const ParaFormat& para = ParaFormat());

// The text of each paragraph, as Unicode or as Windows-1252 ("?" for what 1252
// cannot hold). Soft line breaks stay inside their paragraph's text.
std::vector<std::u32string> ParagraphTexts(const RtfDocument& doc);
std::vector<std::string> ParagraphLines(const RtfDocument& doc);

}  // namespace common
