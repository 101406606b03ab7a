// The program's start: the application, the Qt ports, the one window, and
// the message loop until that window closes. No command-line arguments.
#include <QApplication>

#include "common/paths.h"
#include "penloft/gui/editor_window.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_ports.h"

int PenloftStart(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  common::SetProgramFolder(common::ExecutableFolder());
  platform::QtPorts qt;
  penloft::TForm1 form(qt.ports(), common::ProgramFolder());
  qt.SetMainWindow(&form);
  form.show();
  return app.exec();
}

int main(int argc, char** argv) { return PenloftStart(argc, argv); }
