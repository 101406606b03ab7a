// Opening a look-up address from a window, and telling the user when it
// cannot be opened: at once, or when the browser's opener fails afterwards.
#pragma once
#include <string>

#include "platform/ports/platform.h"

class QObject;

namespace maker_gui {

// "Could not open " + address when there is no shell, the shell refuses the
// address, or its opener fails later while window still exists.
void OpenLookupAddress(const platform::Ports& ports, QObject* window, const std::string& address);

}  // namespace maker_gui
