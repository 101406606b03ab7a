// One start of the puzzle maker on a settings text, shared by the settings
// fuzz targets: a fresh core, the read, and the settings applied key by key.
#pragma once
#include <array>
#include <string>

#include "maker/core/settings.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/recording_settings_controls.h"

namespace fuzz_settings {

class NoViews : public maker::MakerViews {};

// Reads and applies the lines as a start does; the writers may then put the
// values back into them. The folder key may change the current folder.
inline void StartOn(maker::SettingsLines& lines) {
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
}

}  // namespace fuzz_settings
