// Saves run in a child process that has given up root, for the tests of what
// a save may not do: root may make and replace any file.
#pragma once
#include <functional>
#include <string>

namespace common_test {

// Turns this process (a forked child) into the user "nobody" when it runs as
// root; false when that fails.
bool GiveUpRoot();

// What a save run in a child process returned, and its error text.
struct ChildSave {
  bool exited = false;
  bool ok = false;
  std::string error;
};

// Runs the save in a child that has given up root. The folder of the test is
// opened to others for that.
ChildSave SaveWithoutRoot(const std::string& testFolder, const std::function<bool(std::string&)>& save);

}  // namespace common_test
