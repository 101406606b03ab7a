// Fuzzes lexbin's list-file readers, plain and rich text, on a file that
// holds the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lexbin/core/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/lexbin_list_fuzz_" + std::to_string(::getpid()) + ".rtf";
  static const int removedAtExit = std::atexit([] { ::unlink(path.c_str()); });
  (void)removedAtExit;
  // Written plainly: the atomic writer's syncs would slow every run.
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
  std::vector<std::string> plain, rich;
  size_t unheld = 0;
  if (!lexbin::ReadListFile(path, plain) || !lexbin::ReadRtfListFile(path, rich, nullptr, nullptr, &unheld))
    std::abort();
  return 0;
}
