// The start-up wiring shared by main() and the tests that check it.
#include "maker/gui/program_wiring.h"

#include <QApplication>

#include "common/product.h"
#include "platform/qt/convert.h"

namespace maker_gui {

void SetUpMakerApplication() {
  // The product title is read as Latin-1 text.
  QApplication::setApplicationName(QString::fromLatin1(common::kProductTitle));
  platform::InstallFontSubstitutions();
}

// Each window is handed over as a plain pointer from get(), so the windows object must outlive the
// main window's use of them.
void AttachSecondaryWindows(TForm1& form, SecondaryWindows& windows) {
  form.SetListEditForm(windows.ListEditForm.get());
  form.AttachSettingsForm(windows.SettingsForm.get());
  form.AttachBitmapForm(windows.BitmapForm.get());
  form.SetProblemsForm(windows.ProblemsForm.get());
  form.AttachPrintSettingsForm(windows.PrintSettingsForm.get());
  form.AttachShortCutsForm(windows.ShortCutsForm.get());
  form.AttachManualEntry(windows.ManualEntry.get());
  form.AttachBrowseForm(windows.BrowseForm.get());
  // The lambda captures a pointer to this form, so Enter in the string window calls
  // GetStringEntered on this main window.
  TForm1* main = &form;
  windows.GetString->onEnter = [main](const std::string& text) { main->GetStringEntered(text); };
}

}  // namespace maker_gui
