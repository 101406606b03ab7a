// The document model's small operations: runs that merge, lines appended one
// by one, and the texts of the paragraphs.
#include "common/rtf/document.h"

#include <algorithm>

#include "common/cp1252.h"

namespace common {

std::u32string RtfParagraph::Text() const {
  std::u32string text;
  // Runs are joined in order, and kRtfLineBreak characters stay inside the text.
  for (const RtfRun& run : runs) text += run.text;
  return text;
}

void RtfParagraph::Append(std::u32string_view text, const CharFormat& format) {
  if (text.empty()) return;
  // Merging keeps adjacent runs in different formats, and the early return means no run is ever
  // empty.
  if (!runs.empty() && runs.back().format == format) {
    runs.back().text.append(text);
  } else {
    runs.push_back(RtfRun{std::u32string(text), format});
  }
}

int ClampIndent(long long twips) {
  // Clamping happens in long long before narrowing, so 100000 becomes 31680 instead of wrapping.
  return static_cast<int>(std::clamp<long long>(twips, -kMaxIndentTwips, kMaxIndentTwips));
}

int RtfLeftIndent(const ParaFormat& p) {
  // Example: a firstIndent of 720 and a leftIndent of -360 give \li 360.
  return ClampIndent(static_cast<long long>(p.firstIndent) + p.leftIndent);
}

int RtfFirstLineIndent(const ParaFormat& p) { return ClampIndent(-static_cast<long long>(p.leftIndent)); }

void SetRtfIndents(ParaFormat& p, long long li, long long fi, long long ri) {
  const int left = ClampIndent(li);
  const int first = ClampIndent(fi);
  // This inverts RtfLeftIndent and RtfFirstLineIndent. For example, li 720 and fi -360 give
  // firstIndent 360 and leftIndent 360. Because both inputs are clamped, the sum stays within int.
  p.firstIndent = left + first;
  p.leftIndent = -first;
  p.rightIndent = ClampIndent(ri);
}

CharFormat CharFormatFromFont(const FontSpec& font) {
  CharFormat f;
  f.fontName = Cp1252ToUtf8(font.name);
  // A pixel height takes precedence over size. Example: 16 px gives (1152 + 48) / 96 = 12 points,
  // so 24 half points.
  if (font.pixelHeight > 0) {
    // Windows turns a pixel height into points at 96 dpi, rounding to whole points.
    f.halfPoints = 2 * ((font.pixelHeight * 72 + 48) / 96);
  } else if (font.size > 0) {
    f.halfPoints = 2 * font.size;
  }
  f.bold = font.bold;
  f.italic = font.italic;
  f.underline = font.underline;
  f.strikeOut = font.strikeOut;
  // Only the low 24 bits are kept. A system colour leaves color unset.
  if (!IsSystemColor(font.color)) f.color = font.color & 0xFFFFFF;
  return f;
}

void AppendLine(RtfDocument& doc, std::u32string_view text, const CharFormat& format,
                const ParaFormat& para) {
  RtfParagraph& p = doc.paragraphs.emplace_back();
  // Empty text still adds a paragraph that carries this format, so it counts as a line.
  p.format = para;
  p.Append(text, format);
}

void AppendLine(RtfDocument& doc, std::string_view cp1252Text, const CharFormat& format,
                const ParaFormat& para) {
  // The converted temporary lives until the inner call returns, so the view stays valid.
  AppendLine(doc, std::u32string_view(Cp1252ToU32(cp1252Text)), format, para);
}

std::vector<std::u32string> ParagraphTexts(const RtfDocument& doc) {
  std::vector<std::u32string> texts;
  texts.reserve(doc.paragraphs.size());
  for (const RtfParagraph& p : doc.paragraphs) texts.push_back(p.Text());
  return texts;
}

std::vector<std::string> ParagraphLines(const RtfDocument& doc) {
  std::vector<std::string> lines;
  lines.reserve(doc.paragraphs.size());
  for (const RtfParagraph& p : doc.paragraphs) lines.push_back(U32ToCp1252(p.Text()));
  return lines;
}

}  // namespace common
