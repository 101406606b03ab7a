// The process's peak resident memory over a stretch of work, for benchmarks
// that print memory as a ratio to their input: the kernel's high-water mark is
// reset at the start and read at the end.
#pragma once

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench_common {

// A "Vm...:" line of /proc/self/status in bytes; 0 when it cannot be read.
inline double StatusBytes(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const size_t keyLength = std::strlen(key);
  while (std::getline(in, line))
    if (line.compare(0, keyLength, key) == 0) return std::atof(line.c_str() + keyLength) * 1024.0;
  return 0;
}

// Peak memory above what was resident when it began.
class PeakMemory {
 public:
  PeakMemory() {
    // Freed memory that the heap kept would be reused unseen.
    ::malloc_trim(0);
    // "5" resets the peak to the current resident size.
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
    start_ = StatusBytes("VmRSS:");
  }
  double Bytes() const {
    const double peak = StatusBytes("VmHWM:");
    return peak > start_ ? peak - start_ : 0;
  }

 private:
  double start_ = 0;
};

}  // namespace bench_common
