// The print option controls of the additional print settings window and the
// general settings window, created with their start values; printing reads them.
#include "maker/gui/print_settings_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace maker_gui {

namespace {
// The caption label starts 2 below the 22-high spin and is 17 high, which centres it against the
// spin. Only the spin is given an object name.
QSpinBox* AddSpin(QWidget* parent, const char* name, const char* caption, int top, int low, int high, int value) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setGeometry(16, top + 2, 170, 17);
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(low, high);
  spin->setValue(value);
  spin->setGeometry(190, top, 57, 22);
  return spin;
}
}  // namespace

// The rows run 30 apart, starting at 150. That is the top where the print settings window's layout
// expects its spin edits and labels, and it shifts them from these places.
void AddPrintSettingsControls(QWidget* form) {
  AddSpin(form, "LineWidthSpinEdit", "Grid Line Width (dots)", 150, 1, 50, 1);
  AddSpin(form, "IndentNumber", "Cell Number Indent (dots)", 180, 0, 50, 10);
  AddSpin(form, "CellLabelIndent", "Cell Label Indent (dots)", 210, 0, 50, 10);
}

// The boxes are children of the frame, so their places are measured inside it. They are
// independent check boxes, so both or neither may be ticked; only the byline box starts ticked.
void AddCopyrightPlacementControls(QWidget* form) {
  auto* group = new QGroupBox("Copyright Placement", form);
  group->setObjectName("PutCopyrightGroup");
  group->setGeometry(28, 352, 193, 65);
  auto* under = new QCheckBox("Put Copyright under the Byline", group);
  under->setObjectName("CopyrightUnderByline");
  under->setChecked(true);
  under->setGeometry(8, 20, 180, 17);
  auto* last = new QCheckBox("Put Copyright on Last Page", group);
  last->setObjectName("CopyrightOnLastPage");
  last->setGeometry(8, 40, 180, 17);
}

}  // namespace maker_gui
