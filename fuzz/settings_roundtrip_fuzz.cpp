// Fuzzes the settings file's round trip: any file the start reads, applied
// and written back at the close, is read by the next start, and that
// start's close writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/lines.h"
#include "common/paths.h"
#include "fuzz/settings_start.h"
#include "maker/core/settings.h"

namespace {

// One run of the program on the file's bytes: a fresh start in the folder
// the program starts in, the read, then the close's three writers. Empty
// when the close would refuse to write (the file then stays as it was).
bool StartAndClose(const std::string& startFolder, const std::string& file, std::string& written) {
  common::SetCurrentDir(startFolder);
  maker::SettingsLines lines = common::SplitLines(file);
  fuzz_settings::StartOn(lines);
  written = maker::SettingsFileBytes(lines);
  return maker::SettingsFileFits(written.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string startFolder = common::GetCurrentDir();
  const std::string file(reinterpret_cast<const char*>(data), size);
  // The start refuses a file that does not fit.
  if (!maker::SettingsFileFits(file.size())) return 0;
  std::string first, second;
  if (StartAndClose(startFolder, file, first)) {
    if (!StartAndClose(startFolder, first, second)) std::abort();  // the program's own file refused
    if (second != first) std::abort();                            // the second close changed it
  }
  common::SetCurrentDir(startFolder);
  return 0;
}
