// lexbin's start: the application, the window, the message loop.
#include <QApplication>

#include "common/paths.h"
#include "lexbin/gui/list_window.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_ports.h"

// Runs the program until its window closes.
int LexbinStart(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  common::SetProgramFolder(common::ExecutableFolder());
  platform::QtPorts ports;
  lexbin::TForm1 form(ports.ports());
  ports.SetMainWindow(&form);
  form.show();
  return app.exec();
}

int main(int argc, char** argv) { return LexbinStart(argc, argv); }
