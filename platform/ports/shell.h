// Starting programs and opening web addresses.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts a program detached with an argument list (never a shell line).
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& args) = 0;
  // Opens an http or https address in the default browser; anything else is
  // refused. An opener that starts and fails afterwards (its exit says so)
  // runs failedLater then, from the event loop; the call never waits for it.
  virtual bool OpenUrl(const std::string& url, std::function<void()> failedLater = {}) = 0;
};

}  // namespace platform
