// Quillet3, the puzzle maker: sets the program folder from the executable's
// folder, creates the windows in their fixed order and runs the loop.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/product.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_ports.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(common::kProductTitle));
  platform::InstallFontSubstitutions();
  common::SetProgramFolder(common::ExecutableFolder());

  platform::QtPorts qtPorts;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string exePath = platform::PathFromQString(QCoreApplication::applicationFilePath());

  // The main window is created first; its creation handler runs before any
  // other window exists.
  auto form1 = std::make_unique<maker_gui::TForm1>(qtPorts.ports(), exePath, args);
  qtPorts.SetMainWindow(form1.get());
  form1->FormCreate();
  maker_gui::SecondaryWindows windows = maker_gui::CreateSecondaryWindows();
  form1->SetListEditForm(windows.ListEditForm.get());
  form1->AttachSettingsForm(windows.SettingsForm.get());
  form1->AttachBitmapForm(windows.BitmapForm.get());
  form1->SetProblemsForm(windows.ProblemsForm.get());
  form1->AttachPrintSettingsForm(windows.PrintSettingsForm.get());
  form1->AttachShortCutsForm(windows.ShortCutsForm.get());
  windows.GetString->onEnter = [&form1](const std::string& text) { form1->GetStringEntered(text); };
  form1->show();
  return app.exec();
}
