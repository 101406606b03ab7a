// The event pump: long loops let pending window messages through, at most
// every 20 ms however often they call, and waits sleep in an event loop.
#pragma once
#include <functional>

namespace platform {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets messages through when 20 ms have passed since the last time.
  virtual void ProcessMessages() = 0;
  // Lets messages through now.
  virtual void ProcessMessagesNow() = 0;
  // Waits, letting messages through, until flag() is true or the main
  // window has closed. Returns flag().
  virtual bool WaitUntil(const std::function<bool()>& flag) = 0;
  // True once the main window has closed (loops should end).
  virtual bool Terminated() const = 0;
  // True when at least 20 ms passed since the last call that returned true;
  // loops use it to throttle progress display.
  virtual bool ProgressDue() = 0;
};

}  // namespace platform
