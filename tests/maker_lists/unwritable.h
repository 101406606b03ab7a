// Makes a folder refuse new files for a test, for root too (the immutable
// flag) and restores it: the whole-file writes then fail at their temporary file.
#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace lists_test {

class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string folder) : folder_(std::move(folder)) {
    if (geteuid() != 0) {
      ok_ = chmod(folder_.c_str(), 0555) == 0;
      return;
    }
    ok_ = SetImmutable(true);
  }
  ~UnwritableFolder() {
    if (!ok_) return;
    if (geteuid() != 0)
      chmod(folder_.c_str(), 0755);
    else
      SetImmutable(false);
  }
  bool ok() const { return ok_; }

 private:
  bool SetImmutable(bool on) {
    int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
  }
  std::string folder_;
  bool ok_ = false;
};

}  // namespace lists_test
