// Starting programs detached with an argument list, and opening web addresses.
#pragma once
#include <QUrl>
#include "platform/ports/shell.h"

namespace platform {

// The address as given, already percent-encoded; false (and nothing opened)
// unless it is a valid http or https address with a host.
bool MakeWebUrl(const std::string& address, QUrl& url);

class QtShell : public Shell {
 public:
  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  bool OpenUrl(const std::string& url, std::function<void()> failedLater = {}) override;
};

}  // namespace platform
