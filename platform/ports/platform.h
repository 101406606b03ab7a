// The bundle of ports that every window and core operation is handed; the
// programs fill it with the Qt implementations, tests with the fakes.
#pragma once
#include "platform/ports/busy.h"
#include "platform/ports/dialogs.h"
#include "platform/ports/printer.h"
#include "platform/ports/pump.h"
#include "platform/ports/shell.h"
#include "platform/ports/sound.h"
#include "platform/ports/system.h"

namespace platform {

struct Ports {
  Dialogs* dialogs = nullptr;
  EventPump* pump = nullptr;
  Shell* shell = nullptr;
  Sound* sound = nullptr;
  KeyState* keys = nullptr;
  Clipboard* clipboard = nullptr;
  Clock* clock = nullptr;
  FileTypes* fileTypes = nullptr;
  Printer* printer = nullptr;
  BusyCursor* busy = nullptr;
};

}  // namespace platform
