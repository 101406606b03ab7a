// Wait cursor for the span of long work, arrow over dialogs asked during it.
#include "platform/qt/qt_busy.h"

#include <QApplication>
#include <QCursor>

namespace platform {

void QtBusyCursor::Begin() {
  ++depth_;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtBusyCursor::End() {
  if (depth_ == 0) return;  // an End without its Begin must not pop another's cursor
  --depth_;
  QApplication::restoreOverrideCursor();
}

NormalCursorWhileAsking::NormalCursorWhileAsking() {
  const QCursor* current = QApplication::overrideCursor();
  if (current && current->shape() == Qt::WaitCursor) {
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    pushed_ = true;
  }
}

NormalCursorWhileAsking::~NormalCursorWhileAsking() {
  if (pushed_) QApplication::restoreOverrideCursor();
}

}  // namespace platform
