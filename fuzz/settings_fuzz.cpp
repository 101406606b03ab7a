// Fuzzes the settings file: any text is applied key by key without fault, and
// the three writers put the values back into it. The current folder, which
// the folder key changes, is restored after each input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/settings.h"
#include "platform/fake/fakes.h"

namespace {

using maker::SettingsColor;

class NoViews : public maker::MakerViews {};

// Controls that hold what they are given; no file is loaded or saved.
class HeldControls : public maker::SettingsControls {
 public:
  std::string KeyFontName() override { return keyFont; }
  int KeyFontSize() override { return keySize; }
  void SetKeyFontName(const std::string& name) override { keyFont = name; }
  void SetKeyFontSize(int points) override { keySize = points; }
  std::string ClueFontName() override { return clueFont; }
  int ClueFontSize() override { return clueSize; }
  void SetClueFontName(const std::string& name) override { clueFont = name; }
  void SetClueFontSize(int points) override { clueSize = points; }
  common::WinColor Color(SettingsColor which) override { return colors[which]; }
  void SetColor(SettingsColor which, common::WinColor color) override { colors[which] = color; }
  Load LoadQuotesEditor(const std::string&) override { return Load::kLoaded; }
  Load LoadWordList(int, const std::string&) override { return Load::kLoaded; }
  bool SaveQuotesEditor(const std::string&) override { return true; }
  void SetTitleEdit(const std::string&) override {}
  void SetBylineEdit(const std::string&) override {}
  void SetDialogFolders(const std::string&) override {}
  bool LoadLastCheck() override { return true; }
  bool LaunchAtStartupCheck() override { return false; }
  std::string DictDirEditText() override { return "/fuzz/dict/"; }

 private:
  std::string keyFont = "Arial", clueFont = "Arial";
  int keySize = 10, clueSize = 8;
  std::map<SettingsColor, common::WinColor> colors;
};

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
  HeldControls controls;
  maker::ParseIniFile(lines, state, controls, dialogs);
  maker::SetColorSettings(lines, controls);
  maker::SetIniVariables(lines, state, controls);
  maker::SetFontSettings(lines, controls);
  common::SetCurrentDir(startFolder);
  return 0;
}
