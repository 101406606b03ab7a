// How a wrapping text control breaks the lines of a text it is filled with.
// Qt wraps at word bounds by looking, for every line it makes, through to the
// next place a line may break, so a stretch with no space costs the square of
// its length (a 1 MB one takes minutes); such a text is wrapped anywhere.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/rtf/document.h"

#include <QTextEdit>

class QTextDocument;

namespace platform::qt {

// The stretches of a text that hold no place to break a line (a space, a tab,
// a line end), and what they cost Qt to wrap at word bounds.
class UnbrokenStretches {
 public:
  // Wrapping at word bounds costs as much as one stretch of this many
  // characters (a tenth of a second or so on a narrow control) at most;
  // a text that costs more wraps anywhere.
  static constexpr uint64_t kWrapAnywhereFrom = 20000;

  // Text of the paragraph being read, Windows-1252 or Unicode.
  void Add(std::string_view cp1252);
  void Add(std::u32string_view text);
  void EndParagraph();

  // Whether the text read so far wraps anywhere.
  bool WrapAnywhere() const;

 private:
  void Break();
  uint64_t stretch_ = 0;  // the stretch being read
  uint64_t cost_ = 0;     // the squares of the stretches ended
};

// The stretches of a plain text's lines, and of a document's paragraphs.
UnbrokenStretches StretchesOf(const std::vector<std::string>& lines);
UnbrokenStretches StretchesOf(const common::RtfDocument& doc);

// Before the control is filled with a whole text: it wraps anywhere when the
// text's stretches say so, else as it did before. Where its wrap changes, its
// document is emptied first; its root frame (the text inset) is kept.
void FitWrapToText(QTextEdit& edit, const UnbrokenStretches& text);
// The same for a document emptied for a fill: the control showing it changes
// (nothing where no control shows it).
void FitWrapToText(QTextDocument& doc, const UnbrokenStretches& text);
// Before text is added to what the control holds: it wraps anywhere when the
// added text says so; it never goes back here (the next whole fill decides).
void WidenWrapFor(QTextEdit& edit, const UnbrokenStretches& added);

// Turns the control's line wrap on or off. Turned on, Qt would first lay the
// text out again at the width it had unwrapped, and a long line wrapped
// anywhere at that width takes minutes: the document is laid out at the
// control's width only. A text the control holds as lines is put into the
// document to wrap; one too big to edit is refused with the one message, the
// wrap left as it was (false).
bool SetLineWrap(QTextEdit& edit, QTextEdit::LineWrapMode mode);

}  // namespace platform::qt
