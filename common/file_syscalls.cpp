// The table of the file writers' system calls, filled with the real ones.
#include "common/file_syscalls.h"

#include <unistd.h>

namespace common {

const FileSyscalls& RealFileSyscalls() {
  static const FileSyscalls real{::write, ::fsync};
  return real;
}

FileSyscalls& CurrentFileSyscalls() {
  static FileSyscalls current = RealFileSyscalls();
  return current;
}

}  // namespace common
