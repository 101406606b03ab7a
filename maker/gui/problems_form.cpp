// The problem search window: two spin edits over the whole integer range and
// the "Cancel" and "Seach Now" buttons, on a sky-blue background.
#include "maker/gui/problems_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <climits>

#include "common/colour.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {

// The range is the whole int range, so the spin itself never clamps a typed value.
QSpinBox* NoBoundsSpin(QWidget* parent, const char* name, int x, int y) {
  auto* spin = platform::PlaceControl(new QSpinBox(parent), name, x, y, 73, 24);
  spin->setRange(INT_MIN, INT_MAX);
  return spin;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
  return platform::PlaceControl(new QLabel(text, parent), name, x, y, w, h);
}

QPushButton* FlatButton(QWidget* parent, const char* name, const char* text, int x, int y) {
  auto* button = platform::PlaceControl(new QPushButton(text, parent), name, x, y, 100, 28);
  button->setFlat(true);
  return button;
}

}  // namespace

TProblemsForm::TProblemsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ProblemsForm");
  setWindowTitle("ProblemsForm");
  // The buttons sit at x 12 and 206, so the second ends at 306, inside the fixed 330 width.
  setFixedSize(330, 176);
  platform::SetBackgroundColor(this, common::kClSkyBlue);
  setFont(platform::PixelFont("Arial", 12));

  Label1 = Label(this, "Label1", "Find words with most Problem Chars", 12, 8, 310, 24);
  Label1->setFont(platform::PixelFont("Arial", 16, true));
  SpinEdit1 = NoBoundsSpin(this, "SpinEdit1", 12, 44);
  MinProbsEdit = Label(this, "MinProbsEdit", "Minimum Problems to look for", 94, 44, 200, 24);
  SpinEdit2 = NoBoundsSpin(this, "SpinEdit2", 12, 80);
  Label3 = Label(this, "Label3", "Number of Words to get", 94, 80, 200, 24);
  SpeedButton1 = FlatButton(this, "SpeedButton1", "Cancel", 12, 128);
  SpeedButton2 = FlatButton(this, "SpeedButton2", "Seach Now", 206, 128);
  SpeedButton2->setFont(platform::PixelFont("Arial", 13, true));
  QPalette red = SpeedButton2->palette();
  red.setColor(QPalette::ButtonText, platform::WinColorToQColor(common::kClRed));
  SpeedButton2->setPalette(red);

  connect(SpeedButton1, &QPushButton::clicked, this, &TProblemsForm::SpeedButton1Click);
  connect(SpeedButton2, &QPushButton::clicked, this, &TProblemsForm::SpeedButton2Click);
}

// This only sets the flag: the window stays open, and the flag stays set until the cancel is
// taken.
void TProblemsForm::SpeedButton1Click() { ProblemsCancel = true; }

// This sets the flag and hides the window; the scan it starts clears the flag again.
void TProblemsForm::SpeedButton2Click() {
  ProblemsSearchNow = true;
  hide();
}

void TProblemsForm::closeEvent(QCloseEvent* event) {
  // Only a waiting caller takes the flag; a stale cancel would turn the next
  // "Seach Now" into a cancel.
  if (Waiting) ProblemsCancel = true;
  // Accepting lets the close go ahead whether or not a wait is on.
  event->accept();
}

void TProblemsForm::keyPressEvent(QKeyEvent* event) {
  // Esc goes through close(), so closeEvent's Waiting check decides whether it counts as Cancel.
  // All other keys reach the base handler.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace maker_gui
