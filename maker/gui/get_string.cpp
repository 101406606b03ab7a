// The string input window: a prompt and one edit whose Enter writes a clue
// through the main window and whose Esc just hides it.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "maker/gui/secondary_windows.h"
#include "platform/qt/convert.h"

namespace maker_gui {

TGetString::TGetString(QWidget* parent) : SecondaryWindow("GetString", "GetString", parent) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  PromptLabel = new QLabel(this);
  PromptLabel->setObjectName("PromptLabel");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  layout->addWidget(PromptLabel);
  layout->addWidget(Edit1);
  Edit1->installEventFilter(this);
  EnteredText.clear();
}

bool TGetString::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      hide();
      EnteredText = platform::FromQString(Edit1->text());
      if (onEnter) onEnter(EnteredText);
      return true;
    }
    if (key == Qt::Key_Escape) {
      hide();
      return true;
    }
  }
  return SecondaryWindow::eventFilter(watched, event);
}

}  // namespace maker_gui
