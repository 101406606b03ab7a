// The Qt implementation of every port, owned together; the programs create
// one after the QApplication and hand out its Ports.
#pragma once
#include <QWidget>
#include "platform/ports/platform.h"
#include "platform/qt/qt_busy.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_pump.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_system.h"

namespace platform {

class QtPorts {
 public:
  QtPorts();
  // The main window: dialogs open over it and its closing ends waits.
  void SetMainWindow(QWidget* window);
  Ports ports();

  QtDialogs dialogs;
  QtPump pump;
  QtShell shell;
  QtSound sound;
  QtKeyState keys;
  QtClipboard clipboard;
  QtClock clock;
  XdgFileTypes fileTypes;
  QtPrinter printer;
  QtBusyCursor busy;
};

}  // namespace platform
