// Wires the Qt ports together.
#include "platform/qt/qt_ports.h"

namespace platform {

// The set-up dialog edits the same QPrinter that the printer port prints with.
QtPorts::QtPorts() { dialogs.SetPrinter(printer.Device()); }

void QtPorts::SetMainWindow(QWidget* window) {
  dialogs.SetParent(window);
  pump.SetMainWindow(window);
}

Ports QtPorts::ports() {
  // Points into these members, valid while this object lives.
  return Ports{&dialogs, &pump, &shell, &sound, &keys, &clipboard, &clock, &fileTypes, &printer, &busy};
}

}  // namespace platform
