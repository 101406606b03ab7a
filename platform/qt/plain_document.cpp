// A plain text of lines set into a text control's document in one call, with
// the root frame's margins (the text inset) put back, as Qt resets them.
#include "platform/qt/plain_document.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include "platform/qt/convert.h"
#include "platform/qt/long_paragraphs.h"

namespace platform::qt {

void SetPlainLinesInDocument(QTextEdit& edit, const std::vector<std::string>& lines) {
  const QTextFrameFormat root = edit.document()->rootFrame()->frameFormat();
  FitWrapToText(edit, StretchesOf(lines));
  edit.setPlainText(platform::JoinToQString(lines.begin(), lines.end(), QChar('\n'),
                                            [](const std::string& line) -> const std::string& { return line; }));
  // Putting the inset back is no edit of the user's to undo.
  QTextDocument* doc = edit.document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  doc->rootFrame()->setFrameFormat(root);
  doc->setUndoRedoEnabled(undo);
  edit.setTextCursor(QTextCursor(doc));
}

}  // namespace platform::qt
