// Saves run in a child process that has given up root.
#include "without_root.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace common_test {

// Group changes need root, and root is lost at setuid. The last two checks confirm that the change
// really took effect.
bool BecomeUser(const Identity& who) {
  // The groups first: once the user is set, they can no longer be changed.
  return ::setgroups(who.groups.size(), who.groups.data()) == 0 && ::setgid(who.gid) == 0 &&
         ::setuid(who.uid) == 0 && ::getuid() == who.uid && ::getegid() == who.gid;
}

// A process that is not root has nothing to give up. Root becomes Identity{}, which is uid and gid
// 65534 with an empty group list.
bool GiveUpRoot() { return ::geteuid() != 0 || BecomeUser(Identity{}); }

namespace {

// The parent opens the folder to others so the child can reach it. The pipe carries the save's
// error text, and the exit code carries the outcome: 0 or 1 for the save's result, 3 when the
// identity change failed and 4 when the error text could not be written.
ChildSave RunSave(const std::function<bool()>& become, const std::string& testFolder,
                  const std::function<bool(std::string&)>& save) {
  ::chmod(testFolder.c_str(), 0755);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  // In the child, _exit skips atexit handlers and the flushing of stdio buffers copied from the
  // parent.
  if (child == 0) {
    ::close(pipeFds[0]);
    if (!become()) ::_exit(3);
    std::string error;
    const bool ok = save(error);
    if (::write(pipeFds[1], error.data(), error.size()) < 0) ::_exit(4);
    ::_exit(ok ? 0 : 1);
  }
  ::close(pipeFds[1]);
  // The parent closes its write end above, so this read sees end of file once the child exits.
  ChildSave result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.error.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  // When fork failed, the result keeps exited and ok false, with whatever was read.
  if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
  // Only codes 0 and 1 count as a finished save; codes 3, 4 and signals leave exited false.
  result.exited = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

}  // namespace

ChildSave SaveWithoutRoot(const std::string& testFolder, const std::function<bool(std::string&)>& save) {
  return RunSave(GiveUpRoot, testFolder, save);
}

ChildSave SaveAs(const Identity& who, const std::string& testFolder, const std::function<bool(std::string&)>& save) {
  return RunSave([&who] { return BecomeUser(who); }, testFolder, save);
}

}  // namespace common_test
