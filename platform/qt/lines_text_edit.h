// A text control that shows a plain text of very many lines without a
// document. A QTextDocument costs microseconds per block to fill and lay out,
// seconds for a file of millions of lines; held as 1252 lines and drawn a
// screenful at a time, such a text shows at once. The document stays empty
// meanwhile and gets the lines the moment anything needs it: an edit by the
// user, or a program call that edits in place (see EnsureDocument). A text
// too long for a document in reasonable time stays read-only instead.
#pragma once
#include <QPointer>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "common/rtf/document.h"

class QTextDocument;

namespace platform {

class Dialogs;

class LineTextView;

// How a text entering a text control is shown, from its size: laid out in the
// control's document; held as lines until its first edit puts them there; or
// held for good, read-only, as too big for a document in reasonable time.
enum class TextHolding { kLaidOut, kHeldUntilEdited, kHeldReadOnly };

class LinesTextEdit : public QTextEdit {
  Q_OBJECT
 public:
  // From this many lines on an unwrapped plain text is held as lines: far
  // more than any file the programs make, few enough that the document would
  // already take a noticeable time.
  static constexpr size_t kHeldLinesFrom = 100000;
  // A text of more lines than this is never put into the document: its fill
  // and Qt's layout of it would hold the window for long seconds (for minutes
  // under a real X server). It stays read-only in the control (scroll,
  // select, copy, save), and the first edit tried says why.
  static constexpr size_t kEditableLinesTo = 150000;
  // An unwrapped line longer than this (in characters) is held: Qt lays out
  // and draws a line whole, some 20 ms per paint at this length.
  static constexpr size_t kHeldLineFrom = size_t{1} << 16;
  // A text with a longer line than this is held read-only, wrapped or not:
  // laying out one line of megabytes takes seconds, and again at every paint.
  static constexpr size_t kEditableLineTo = size_t{1} << 20;

  // The one rule for every text that enters a text control: lines counted
  // as a memo counts them (no empty line after a last line break), the
  // longest in characters.
  static TextHolding HoldingFor(size_t lines, size_t longestLine, bool wraps);

  explicit LinesTextEdit(QWidget* parent = nullptr);
  ~LinesTextEdit() override;

  // Replaces the text with the lines, as setPlainText of them joined by line
  // feeds does (nothing to undo, not modified, the caret at the start). The
  // caller has checked that they may be held: no line holds a line break.
  // rich, when given, is the rich text the lines show (held read-only):
  // what a save in rich mode writes.
  void HoldLines(std::vector<std::string> lines, std::shared_ptr<const common::RtfDocument> rich = nullptr);
  // Whether the text is held as lines (the document is empty meanwhile).
  bool HoldsLines() const;
  // The lines held: the text's lines, an empty last one included.
  const std::vector<std::string>& HeldLines() const { return lines_; }
  // The rich text held, if the held lines came from one (else null).
  const common::RtfDocument* HeldRichText() const { return HoldsLines() ? rich_.get() : nullptr; }
  // Whether the text may be edited: not held, or held lines few enough for a
  // document.
  bool Editable() const;
  // Puts the held lines into the document, with the caret, the selection and
  // the scroll position the view had; slow for a big text, so under the busy
  // cursor. Does nothing when no lines are held. False when the held text is
  // too long to edit: the document stays empty, and the first such refusal of
  // a held text tells the user why (TooLongToEditMessage).
  bool FillDocument();
  // The port that tells the user why an edit is refused (none: no message).
  void SetDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

  // The line drawn at the top and the caret's place in the view (-1 when no
  // lines are held).
  int FirstShownLine() const;
  int CaretLineShown() const;
  int CaretColumnShown() const;
  // The held selection's ends as positions in the document the lines would
  // make (-1 when no lines are held).
  int SelectionStartShown() const;
  int SelectionEndShown() const;
  int SelectionStartLineShown() const;
  // Moves the held caret (clamped to the text, no selection) and scrolls it
  // into view; does nothing when no lines are held.
  void PlaceHeldCaret(int line, int column);

 signals:
  // The left button was released on the held view, after it placed the
  // caret: where the document would have had the release in the viewport.
  void heldMouseReleased();

 protected:
  // A left-button release or double-click on the held view, after the view
  // has placed the caret or selected the word: as QTextEdit's own mouse
  // handlers are to a text in the document, for a control that follows clicks.
  virtual void HeldMouseReleased(QMouseEvent* event) { Q_UNUSED(event); }
  virtual void HeldMouseDoubleClicked(QMouseEvent* event) { Q_UNUSED(event); }

  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class LineTextView;
  // Ends the held mode: something else replaced the text.
  void DropLines();
  void OnContentsChange(int position, int removed, int added);

  std::vector<std::string> lines_;
  std::shared_ptr<const common::RtfDocument> rich_;
  size_t counted_ = 0, longest_ = 0;  // the held text's lines and longest line, as HoldingFor takes them
  QPointer<QTextDocument> heldIn_;  // the document that stays empty while lines are held
  QMetaObject::Connection changeWatch_, goneWatch_;
  LineTextView* view_ = nullptr;
  bool filling_ = false;  // the control's own writes into the document
  Dialogs* dialogs_ = nullptr;
  bool refusalTold_ = false;  // the held text's refused edit has been explained
};

// For any text control: the lines it holds in place of a document (null when
// its document has the text), and EnsureDocument, called before anything
// that edits the document in place or reads it directly: false when the
// control holds a text too long to edit (the edit must not go ahead; the
// user has been told why).
const std::vector<std::string>* HeldLines(const QTextEdit& edit);
[[nodiscard]] bool EnsureDocument(QTextEdit& edit);

// Puts the busy cursor on until the control's document is laid out: a fill
// or an edit of a big text returns before Qt has laid it out, and Qt's layout
// timer then holds the window in steps for as long again. Once the events
// queued now have run (the edit that asked for a fill included), the rest of
// the layout is done at once and the cursor ends; it ends too if the control
// goes first. Calls before that share the one cursor.
void BusyUntilLaidOut(QTextEdit& edit);

// What a refused edit of a text too long to edit tells the user: of a text
// of too many lines, or (longestLine given and too long) of too long a line.
std::string TooLongToEditMessage(size_t lines, size_t longestLine = 0);

// The lines as counted for HoldingFor: an empty last line (after a last line
// break) is not counted.
size_t CountedLines(const std::vector<std::string>& lines);
size_t LongestLine(const std::vector<std::string>& lines);

}  // namespace platform
