// harvex's start: the application, the window, the message loop.
#include <QApplication>

#include "harvex/gui/report_window.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_ports.h"

// Runs the program until its window closes.
int HarvexStart(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  platform::QtPorts ports;
  harvex::TForm1 form(ports.ports());
  ports.SetMainWindow(&form);
  form.show();
  return app.exec();
}

int main(int argc, char** argv) { return HarvexStart(argc, argv); }
