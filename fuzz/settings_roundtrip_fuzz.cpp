// Fuzzes the settings file's round trip: any file the start reads, applied
// and written back at the close, is read by the next start, and that
// start's close writes the same bytes again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/settings.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/recording_settings_controls.h"

namespace {

class NoViews : public maker::MakerViews {};

// One run of the program on the file's bytes: a fresh start in the folder
// the program starts in, the read, then the close's three writers. Empty
// when the close would refuse to write (the file then stays as it was).
bool StartAndClose(const std::string& startFolder, const std::string& file, std::string& written) {
  common::SetCurrentDir(startFolder);
  maker::SettingsLines lines = common::SplitLines(file);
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
