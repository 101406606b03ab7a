// Settings controls for tests and fuzzing: they keep what the settings
// reader sets, answer the writers, and record the loads and saves asked for.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "maker/core/settings.h"

namespace maker_test {

// Stands in for the windows: keeps what the readers set, answers the writers.
class RecordingControls : public maker::SettingsControls {
 public:
  std::string keyFont = "Comic Sans MS";
  int keySize = 10;
  std::string clueFont = "MS Sans Serif";
  int clueSize = 8;
  std::map<maker::SettingsColor, common::WinColor> colors;
  std::string title = "old title", byline = "old byline", dialogFolder;
  bool loadLastCheck = true, launchCheck = false;
  std::string dictDirEdit;
  Load quotesResult = Load::kLoaded, listResult = Load::kLoaded;
  bool saveQuotesResult = true;
  std::vector<std::string> events;  // loads and saves, in order

  std::string KeyFontName() override { return keyFont; }
  int KeyFontSize() override { return keySize; }
  void SetKeyFontName(const std::string& name) override { keyFont = name; }
  void SetKeyFontSize(int points) override { keySize = points; }
  std::string ClueFontName() override { return clueFont; }
  int ClueFontSize() override { return clueSize; }
  void SetClueFontName(const std::string& name) override { clueFont = name; }
  void SetClueFontSize(int points) override { clueSize = points; }
  common::WinColor Color(maker::SettingsColor which) override { return colors[which]; }
  void SetColor(maker::SettingsColor which, common::WinColor color) override { colors[which] = color; }
  Load LoadQuotesEditor(const std::string& path) override {
    events.push_back("quotes " + path);
    return quotesResult;
  }
  Load LoadWordList(int n, const std::string& path) override {
    events.push_back("list" + std::to_string(n) + " " + path);
    return listResult;
  }
  bool SaveQuotesEditor(const std::string& path) override {
    events.push_back("save quotes " + path);
    return saveQuotesResult;
  }
  void SetTitleEdit(const std::string& text) override { title = text; }
  void SetBylineEdit(const std::string& text) override { byline = text; }
  void SetDialogFolders(const std::string& folder) override { dialogFolder = folder; }
  bool LoadLastCheck() override { return loadLastCheck; }
  bool LaunchAtStartupCheck() override { return launchCheck; }
  std::string DictDirEditText() override { return dictDirEdit; }
};

}  // namespace maker_test
