// The fake ports with the real Qt event pump, for the benches that time a
// shown window: dialogs are answered by the fakes, the pump paints for real.
#pragma once

#include <QApplication>

#include "platform/fake/fakes.h"
#include "platform/qt/qt_pump.h"

namespace bench_common {

struct PumpedPorts {
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  PumpedPorts() { ports.pump = &pump; }

  // Makes the window the pump's main window and shows it painted.
  void Show(QWidget& window) {
    pump.SetMainWindow(&window);
    window.show();
    QApplication::processEvents();
  }
};

}  // namespace bench_common
