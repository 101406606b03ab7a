// The busy cursor: long work (a load, scan, merge or search) shows it for its
// whole span. Begin and End nest; BusyGuard pairs them so that every way out
// of the work, an early return, a message or an exception, restores it.
#pragma once

namespace platform {

class BusyCursor {
 public:
  virtual ~BusyCursor() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// Shows the busy cursor from construction to destruction; a null cursor
// (a core run without a window) does nothing.
class BusyGuard {
 public:
  explicit BusyGuard(BusyCursor* cursor) : cursor_(cursor) {
    if (cursor_) cursor_->Begin();
  }
  ~BusyGuard() {
    if (cursor_) cursor_->End();
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  BusyCursor* cursor_;
};

}  // namespace platform
