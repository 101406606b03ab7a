// Fuzzes the settings file: any text is applied key by key without fault, and
// the three writers put the values back into it. The current folder, which
// the folder key changes, is restored after each input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/settings.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/recording_settings_controls.h"

namespace {

class NoViews : public maker::MakerViews {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string startFolder = common::GetCurrentDir();
  maker::SettingsLines lines = common::SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  platform::FakeDialogs dialogs;
  NoViews views;
  maker::MakerCore core(dialogs, views);
  core.InitPuzzle();
  core.InitPoolGrids();
  std::string quotesFile = "quotes.txt", puzzleFolder = "/", startupFolder = "/", lastFile;
  bool loadLastFile = false;
  std::array<std::string, 5> wordLists{};
  maker::SettingsState state{core, quotesFile, wordLists, puzzleFolder, startupFolder, lastFile, loadLastFile};
  maker_test::RecordingControls controls;
  maker::ParseIniFile(lines, state, controls, dialogs);
  maker::SetColorSettings(lines, controls);
  maker::SetIniVariables(lines, state, controls);
  maker::SetFontSettings(lines, controls);
  common::SetCurrentDir(startFolder);
  return 0;
}
