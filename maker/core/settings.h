// The settings file quillet.ini as lines of text: key look-up, the readers
// that apply every known key to the program, the three writers that put the
// current values back into the value lines, and the default file.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/colour.h"
#include "maker/core/maker.h"
#include "platform/ports/dialogs.h"

namespace maker {

using SettingsLines = std::vector<std::string>;

// Look-ups. A key line is the key itself once the line is trimmed and
// upper-cased; the first one counts. A key on the last line has no value.
int FindIniKey(const SettingsLines& lines, const std::string& key);
// The value line, untrimmed; "" when the key is missing or has no value line.
std::string GetIniValue(const SettingsLines& lines, const std::string& key);
// Index of the value line, or -1.
int GetIniLine(const SettingsLines& lines, const std::string& key);
// The writers' rule: replace the value line; after a key on the last line add
// the value; append a missing key (with the spelling given) and its value.
void SetIniValue(SettingsLines& lines, const std::string& key, const std::string& value);

// Exactly the 26 letters A to Z, once each, after trimming.
bool ValidFrequencyStr(const std::string& text);

// The 38 lines of the default file, with the file names stripped of folders.
SettingsLines DefaultSettingsLines(const std::string& quotesFile, std::span<const std::string, 5> wordListFiles);

// A settings file holds a few dozen short lines; one beyond this is no
// settings file, and reading it into the settings text would freeze the window.
constexpr size_t kMaxSettingsFileBytes = size_t{1} << 20;
// The one size rule of the reader and the writer, so that every file the
// program writes it reads again.
constexpr bool SettingsFileFits(size_t bytes) { return bytes <= kMaxSettingsFileBytes; }

// Reads a settings file into lines; false, with the cause (the file not
// named in it) set, when it is missing, no regular file, unreadable or does
// not fit. tooLarge says that the size was the cause.
bool ReadSettingsFile(const std::string& path, SettingsLines& lines, std::string* cause = nullptr,
                      bool* tooLarge = nullptr);
// The file layer's reason names the file first ("Cannot write <path>: ..."):
// messages that name it themselves keep only the cause after it.
std::string CauseOf(const std::string& path, const std::string& error);
// What a save writes: every line ended by CR LF.
std::string SettingsFileBytes(const SettingsLines& lines);
// Writes the settings whole through a temporary file and a rename; refused,
// with the old file kept whole and the cause set, where the folder takes no
// new file, the target is no regular file, or the text does not fit (the
// next read would refuse it).
bool SaveSettingsFile(const std::string& path, const SettingsLines& lines, std::string* cause = nullptr);

// The controls whose colours the settings file keeps.
enum class SettingsColor { kForm, kClueList, kQuotesEditor, kOutputEditor, kQuoteWindow, kPuzzleGrid };

// What the readers and writers do to the windows; the main window implements
// it, tests record it.
class SettingsControls {
 public:
  virtual ~SettingsControls() = default;
  enum class Load { kLoaded, kFailed };
  // The answer grid's and the clue list's fonts.
  virtual std::string KeyFontName() = 0;
  virtual int KeyFontSize() = 0;
  virtual void SetKeyFontName(const std::string& name) = 0;
  virtual void SetKeyFontSize(int points) = 0;
  virtual std::string ClueFontName() = 0;
  virtual int ClueFontSize() = 0;
  virtual void SetClueFontName(const std::string& name) = 0;
  virtual void SetClueFontSize(int points) = 0;
  virtual common::WinColor Color(SettingsColor which) = 0;
  virtual void SetColor(SettingsColor which, common::WinColor color) = 0;
  // The quotes editor and word list n (1..4) load a file, replacing their text.
  virtual Load LoadQuotesEditor(const std::string& path) = 0;
  virtual Load LoadWordList(int n, const std::string& path) = 0;
  // Saves the quotes editor's lines (asked for before a reload drops edits).
  virtual bool SaveQuotesEditor(const std::string& path) = 0;
  // Asked before that save: false when the user declines it (the edits stay).
  virtual bool MaySaveQuotesEditor() { return true; }
  virtual void SetTitleEdit(const std::string& text) = 0;
  virtual void SetBylineEdit(const std::string& text) = 0;
  // The main window's open and save dialogs start in the folder.
  virtual void SetDialogFolders(const std::string& folder) = 0;
  // The general settings window's "Load Last File" and "Launch at Windows
  // Startup" check boxes and its "Dictionary Directory" edit.
  virtual bool LoadLastCheck() = 0;
  virtual bool LaunchAtStartupCheck() = 0;
  virtual std::string DictDirEditText() = 0;
};

// The program-wide values the settings hold, wherever they live.
struct SettingsState {
  MakerCore& core;  // the puzzle's order and problem count, FrequencySetting, the dictionary folder
  std::string& QuotesFile;
  std::span<std::string, 5> WordListFiles;  // [1..4]
  std::string& PuzzleFolder;
  std::string& StartupFolder;
  std::string& LastPuzzleFile;
  bool& LoadLastFile;
};

// What reading may do to unsaved edits of the quotes editor before it loads
// the settings' quotes file: ask first, or go by an answer already given
// (reload the editor, or keep it as it is because the edits could not be saved).
enum class QuotesEdits { kAsk, kReload, kKeep };

// Offers unsaved quotes edits for saving to quotesFile before a reload would
// drop them; kKeep when the user asked for the save and it failed or was declined.
QuotesEdits AskAboutQuotesEdits(const MakerCore& core, const std::string& quotesFile, SettingsControls& controls,
                                platform::Dialogs& dialogs);

// Applies the settings text key by key; false when the applying broke off.
bool ParseIniFile(const SettingsLines& lines, SettingsState& state, SettingsControls& controls,
                  platform::Dialogs& dialogs, QuotesEdits quotesEdits = QuotesEdits::kAsk);
void SetColorSettings(SettingsLines& lines, SettingsControls& controls);
void SetIniVariables(SettingsLines& lines, SettingsState& state, SettingsControls& controls);
void SetFontSettings(SettingsLines& lines, SettingsControls& controls);

}  // namespace maker
