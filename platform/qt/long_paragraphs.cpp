// Counts the stretches of a text that Qt cannot break at a word bound and
// sets the control's wrap from them before the text is laid out.
#include "platform/qt/long_paragraphs.h"

#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextOption>
#include <QVariant>

#include "platform/qt/lines_text_edit.h"

namespace platform::qt {

namespace {

// The control's own wrap, kept while it wraps anywhere for a text.
constexpr char kOwnWrapProperty[] = "quilletOwnWordWrap";

bool BreaksLine(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029';
}

// A control showing the document: Qt's control parents it, or the edit does.
QTextEdit* EditShowing(QTextDocument& doc) {
  for (QObject* o = doc.parent(); o; o = o->parent())
    if (auto* edit = qobject_cast<QTextEdit*>(o)) return edit->document() == &doc ? edit : nullptr;
  return nullptr;
}

}  // namespace

void UnbrokenStretches::Break() {
  if (stretch_ == 0) return;
  cost_ += stretch_ * stretch_;
  stretch_ = 0;
}

void UnbrokenStretches::Add(std::string_view cp1252) {
  for (char c : cp1252) {
    if (BreaksLine(static_cast<unsigned char>(c))) Break();
    else ++stretch_;
  }
}

void UnbrokenStretches::Add(std::u32string_view text) {
  for (char32_t c : text) {
    if (BreaksLine(c)) Break();
    else ++stretch_;
  }
}

void UnbrokenStretches::EndParagraph() { Break(); }

bool UnbrokenStretches::WrapAnywhere() const {
  return cost_ + stretch_ * stretch_ >= kWrapAnywhereFrom * kWrapAnywhereFrom;
}

UnbrokenStretches StretchesOf(const std::vector<std::string>& lines) {
  UnbrokenStretches s;
  for (const std::string& line : lines) {
    s.Add(line);
    s.EndParagraph();
  }
  return s;
}

UnbrokenStretches StretchesOf(const common::RtfDocument& doc) {
  UnbrokenStretches s;
  for (const common::RtfParagraph& p : doc.paragraphs) {
    for (const common::RtfRun& run : p.runs) s.Add(run.text);
    s.EndParagraph();
  }
  return s;
}

void FitWrapToText(QTextEdit& edit, const UnbrokenStretches& text) {
  const QVariant own = edit.property(kOwnWrapProperty);
  const QTextOption::WrapMode mode =
      text.WrapAnywhere() ? QTextOption::WrapAnywhere
                          : own.isValid() ? static_cast<QTextOption::WrapMode>(own.toInt()) : edit.wordWrapMode();
  if (mode != edit.wordWrapMode()) {
    // Qt lays out again what the document holds when its wrap changes: the
    // text being replaced goes first (a long one at word bounds takes minutes).
    QTextDocument* doc = edit.document();
    const QTextFrameFormat root = doc->rootFrame()->frameFormat();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    doc->rootFrame()->setFrameFormat(root);  // the text inset stays
    doc->setUndoRedoEnabled(undo);
    if (mode == QTextOption::WrapAnywhere && !own.isValid())
      edit.setProperty(kOwnWrapProperty, static_cast<int>(edit.wordWrapMode()));
    edit.setWordWrapMode(mode);
  }
  if (mode != QTextOption::WrapAnywhere) edit.setProperty(kOwnWrapProperty, QVariant());
}

void FitWrapToText(QTextDocument& doc, const UnbrokenStretches& text) {
  // A document no control shows is laid out by no one here.
  if (QTextEdit* edit = EditShowing(doc)) FitWrapToText(*edit, text);
}

void WidenWrapFor(QTextEdit& edit, const UnbrokenStretches& added) {
  if (!added.WrapAnywhere() || edit.wordWrapMode() == QTextOption::WrapAnywhere) return;
  if (!edit.property(kOwnWrapProperty).isValid())
    edit.setProperty(kOwnWrapProperty, static_cast<int>(edit.wordWrapMode()));
  // Kept by the control, the wrap holds when its line wrap is turned off and
  // on, and for a document it is given later.
  edit.setWordWrapMode(QTextOption::WrapAnywhere);
}

bool SetLineWrap(QTextEdit& edit, QTextEdit::LineWrapMode mode) {
  const bool wrapOn = edit.lineWrapMode() == QTextEdit::NoWrap && mode != QTextEdit::NoWrap;
  // The held view draws unwrapped lines: a held text wraps in the document,
  // or, too big to edit, stays unwrapped (the first such try says why).
  auto* holder = qobject_cast<LinesTextEdit*>(&edit);
  const bool held = wrapOn && holder && holder->HoldsLines();
  if (held && !holder->Editable()) {
    (void)holder->FillDocument();
    return false;
  }
  // With no page the document lays out nothing until the control gives it
  // one at its own width.
  if (wrapOn) edit.document()->setPageSize(QSizeF(0, 0));
  edit.setLineWrapMode(mode);
  // Filled after the wrap is set, the text is laid out once, wrapped, under
  // the busy cursor.
  if (held) (void)holder->FillDocument();
  return true;
}

}  // namespace platform::qt
