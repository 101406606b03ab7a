// Fuzzes the settings file: any text is applied key by key without fault, and
// the three writers put the values back into it. The current folder, which
// the folder key changes, is restored after each input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/paths.h"
#include "fuzz/settings_start.h"
#include "maker/core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string startFolder = common::GetCurrentDir();
  maker::SettingsLines lines = common::SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  fuzz_settings::StartOn(lines);
  common::SetCurrentDir(startFolder);
  return 0;
}
