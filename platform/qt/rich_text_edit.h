// A rich-text control whose Copy and Paste keep character formatting: the
// selection goes to the clipboard as RTF as well as Qt's own rich text and
// plain text, and RTF is taken first when pasted, through the same reader and
// writer as the files, so that a copy keeps exactly what a save would keep.
#pragma once
#include <QTextEdit>

#include "platform/qt/lines_text_edit.h"

namespace platform::qt {

// A line-holding control: a text too big to lay out is held, read-only.
class RichTextEdit : public platform::LinesTextEdit {
 public:
  explicit RichTextEdit(QWidget* parent = nullptr);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform::qt
