// Saves run in a child process that has given up root, for the tests of what
// a save may not do: root may make and replace any file.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace common_test {

// Who a child becomes: its user, its primary group and the other groups it
// is a member of. Numeric ids need no entry in /etc/passwd or /etc/group.
struct Identity {
  uid_t uid = 65534;
  gid_t gid = 65534;
  std::vector<gid_t> groups;
};

// Turns this process (a forked child) into the user "nobody" when it runs as
// root, a member of no other group; false when that fails.
bool GiveUpRoot();
// Turns this process (a forked child running as root) into who; false when
// that fails.
bool BecomeUser(const Identity& who);

// What a save run in a child process returned, and its error text.
struct ChildSave {
  bool exited = false;
  bool ok = false;
  std::string error;
};

// Runs the save in a child that has given up root. The folder of the test is
// opened to others for that.
ChildSave SaveWithoutRoot(const std::string& testFolder, const std::function<bool(std::string&)>& save);
// The same in a child that has become who (the parent runs as root).
ChildSave SaveAs(const Identity& who, const std::string& testFolder, const std::function<bool(std::string&)>& save);

}  // namespace common_test
