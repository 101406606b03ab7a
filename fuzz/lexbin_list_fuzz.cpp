// Fuzzes lexbin's list-file readers, plain and rich text, on a file that
// holds the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lexbin/core/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A folder of this run's own, so that no other file of that name is
  // overwritten and parallel runs keep apart.
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexbin-list-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  static const std::string path = folder + "/input.rtf";
  static const int removedAtExit = std::atexit([] {
    ::unlink(path.c_str());
    ::rmdir(folder.c_str());
  });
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
