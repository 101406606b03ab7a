// The print options that live in the secondary windows: the grid line width
// and the two square indents of the additional print settings window, and the
// copyright placement boxes of the general settings window.
#pragma once
class QWidget;

namespace maker_gui {

// Adds LineWidthSpinEdit (1..50, 1), IndentNumber (0..50, 10) and
// CellLabelIndent (0..50, 10), each with its caption label.
void AddPrintSettingsControls(QWidget* printSettingsForm);
// Adds the "Copyright Placement" frame with CopyrightUnderByline (checked)
// and CopyrightOnLastPage.
void AddCopyrightPlacementControls(QWidget* settingsForm);

}  // namespace maker_gui
