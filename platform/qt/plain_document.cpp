// A plain text of lines set into a text control's document in one call, with
// the root frame's margins (the text inset) put back, as Qt resets them.
#include "platform/qt/plain_document.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <iterator>
#include <string_view>

#include "platform/qt/convert.h"
#include "platform/qt/long_paragraphs.h"

namespace platform::qt {

namespace {

// Both fills: the wrap fitted to the text before Qt lays it out, the inset
// put back after setPlainText resets it.
void FillDocument(QTextEdit& edit, const UnbrokenStretches& stretches, const QString& text) {
  const QTextFrameFormat root = edit.document()->rootFrame()->frameFormat();
  FitWrapToText(edit, stretches);
  edit.setPlainText(text);
  // Putting the inset back is no edit of the user's to undo.
  QTextDocument* doc = edit.document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  doc->rootFrame()->setFrameFormat(root);
  doc->setUndoRedoEnabled(undo);
  edit.setTextCursor(QTextCursor(doc));
}

}  // namespace

void SetPlainLinesInDocument(QTextEdit& edit, const std::vector<std::string>& lines) {
  FillDocument(edit, StretchesOf(lines),
               platform::JoinToQString(lines.begin(), lines.end(), QChar('\n'),
                                       [](const std::string& line) -> const std::string& { return line; }));
}

void SetPlainTextInDocument(QTextEdit& edit, const QString& text) {
  // Read in slices, so that a big text is not copied whole once more.
  UnbrokenStretches stretches;
  char32_t slice[4096];
  size_t used = 0;
  for (const QChar c : text) {
    slice[used++] = c.unicode();
    if (used == std::size(slice)) {
      stretches.Add(std::u32string_view(slice, used));
      used = 0;
    }
  }
  stretches.Add(std::u32string_view(slice, used));
  FillDocument(edit, stretches, text);
}

}  // namespace platform::qt
