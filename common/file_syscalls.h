// The few system calls the file writers make, reached through one table so
// that tests can inject a failure (a full disk) or record the calls (syncs).
#pragma once
#include <sys/types.h>

#include <cstddef>

namespace common {

struct FileSyscalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
};

// The table in use; the real calls unless a test swapped some of them.
FileSyscalls& CurrentFileSyscalls();
// The real calls, for a test to restore or to pass through to.
const FileSyscalls& RealFileSyscalls();

}  // namespace common
