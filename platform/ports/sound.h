// The program's named sounds ("CHIMES", "TYPE0", ...), looked up ignoring case.
#pragma once
#include <string>

namespace platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays the sound; with wait, returns after at most the clip's length.
  virtual void Play(const std::string& name, bool wait) = 0;
};

}  // namespace platform
