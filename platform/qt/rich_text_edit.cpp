// The rich-text control's clipboard: RTF out and in beside Qt's formats.
#include "platform/qt/rich_text_edit.h"

#include <QMimeData>
#include <memory>

#include "platform/qt/rtf_bridge.h"

namespace platform::qt {

namespace {

// The names other programs put rich text on the clipboard under.
const char* const kRtfMimeTypes[] = {"text/rtf", "text/richtext", "application/rtf"};

}  // namespace

RichTextEdit::RichTextEdit(QWidget* parent) : LinesTextEdit(parent) { setAcceptRichText(true); }

QMimeData* RichTextEdit::createMimeDataFromSelection() const {
  // Qt's own data names only the formats it makes, so they go into plain
  // mime data with the RTF beside them.
  std::unique_ptr<QMimeData> qt(LinesTextEdit::createMimeDataFromSelection());
  auto* data = new QMimeData;
  if (qt) {
    for (const QString& type : qt->formats()) data->setData(type, qt->data(type));
  }
  if (textCursor().hasSelection()) data->setData(kRtfMimeTypes[0], QByteArray::fromStdString(SelectionRtf(*this)));
  return data;
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  for (const char* type : kRtfMimeTypes)
    if (source->hasFormat(type)) return true;
  return LinesTextEdit::canInsertFromMimeData(source);
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
  if (!isReadOnly() && acceptRichText()) {
    for (const char* type : kRtfMimeTypes) {
      if (!source->hasFormat(type)) continue;
      InsertRtf(*this, source->data(type).toStdString());
      ensureCursorVisible();
      return;
    }
  }
  LinesTextEdit::insertFromMimeData(source);
}

}  // namespace platform::qt
