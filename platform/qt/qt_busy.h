// The busy cursor on Qt: the application's override cursor, a stack, so
// nested work and nested guards restore exactly what they set.
#pragma once
#include "platform/ports/busy.h"

namespace platform {

class QtBusyCursor : public BusyCursor {
 public:
  void Begin() override;
  void End() override;
  // How many Begins are not yet ended.
  int Depth() const { return depth_; }

 private:
  int depth_ = 0;
};

// The normal arrow while a dialog asks the user something in the middle of
// long work; the busy cursor comes back when the dialog closes.
class NormalCursorWhileAsking {
 public:
  NormalCursorWhileAsking();
  ~NormalCursorWhileAsking();
  NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
  NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

 private:
  bool pushed_ = false;
};

}  // namespace platform
