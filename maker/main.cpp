// Quillet3, the puzzle maker: sets the program folder from the executable's
// folder, creates the windows in their fixed order and runs the loop.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/program_wiring.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_ports.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  maker_gui::SetUpMakerApplication();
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
  maker_gui::AttachSecondaryWindows(*form1, windows);
  form1->show();
  return app.exec();
}
