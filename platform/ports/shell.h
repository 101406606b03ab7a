// Starting programs and opening web addresses.
#pragma once
#include <string>
#include <vector>

namespace platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts a program detached with an argument list (never a shell line).
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& args) = 0;
  // Opens an http or https address in the default browser; anything else is refused.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
