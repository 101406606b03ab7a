// The settings file's look-ups, readers and writers. Reading applies the keys
// in a fixed order: the quotes file and the word lists come before the two
// folder keys, so relative names resolve against the folder in force before.
#include "maker/core/settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>

#include "common/lines.h"
#include "common/number.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/puzzle_file.h"

namespace maker {

namespace {

// The default letter order for the "[Frequency]" key that DefaultSettingsLines writes.
const char* const kDefaultFrequencyLine = "ETAOINSRDLUCMFGHYPWBVKXJQZ";

// The order read from its end, e.g. "ETAOIN...JQZ" gives "ZQJ...NIOATE".
std::string Reversed(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

// The value line of a key, when there is one.
bool ValueOf(const SettingsLines& lines, const std::string& key, std::string& value) {
  // The value is the whole line after the key, blanks kept, and the key is matched in any case; a
  // key on the last line has no value line and gives false.
  int i = GetIniLine(lines, key);
  if (i < 0) return false;
  value = lines[static_cast<size_t>(i)];
  return true;
}

// "TRUE" or "FALSE" in any case with blanks around; anything else keeps the flag.
void ReadFlag(const SettingsLines& lines, const std::string& key, bool& flag) {
  std::string value;
  if (!ValueOf(lines, key, value)) return;
  // E.g. " true " becomes "TRUE" and sets the flag, while "yes" or an empty line leaves the flag
  // as it was.
  const std::string word = common::UpperCase(common::Trim(value));
  if (word == "TRUE") flag = true;
  if (word == "FALSE") flag = false;
}

// A folder key's folder: a value with no folder part ("", ".", a bare name)
// gives the program folder.
std::string FolderOfValue(const std::string& value) {
  std::string folder = common::Trim(value);
  if (common::ExtractFilePath(folder).empty()) folder = common::ProgramFolder();
  return common::AbsolutePath(folder);
}

// One colour key: the control colour it sets and the value used when the key is missing or its
// line is no number.
struct ColorKey {
  const char* key;
  SettingsColor which;
  common::WinColor fallback;
};
// The four colours that fall back silently; the quote window's comes after.
constexpr ColorKey kReadColors[] = {
    {"[formcolor]", SettingsColor::kForm, 15780518},
    {"[cluecolor]", SettingsColor::kClueList, 15522303},
    {"[qeditorcolor]", SettingsColor::kQuotesEditor, 15532030},
    {"[oeditorcolor]", SettingsColor::kOutputEditor, 16699345},
};
// Used, after a message, when "[QUOTEWINCOLOR]" is missing or no number.
constexpr common::WinColor kQuoteWindowFallback = 16777134;

// Applies each key the lines hold, in the order below; a missing key leaves its setting as it was,
// except the colours, which are always set. "[frequency]" comes before "[NumProblems]", so the
// problem set is built from the order just read.
void ApplyKeys(const SettingsLines& lines, SettingsState& state, SettingsControls& controls,
               platform::Dialogs& dialogs, QuotesEdits quotesEdits) {
  MakerCore& core = state.core;
  Tpuzzle& puzzle = core.Puzzle;
  std::string value;

  // The font name is taken untrimmed; the size is set only when its line parses as a number.
  if (ValueOf(lines, "[KEYFONT]", value)) controls.SetKeyFontName(value);
  if (ValueOf(lines, "[KEYFONTSIZE]", value)) {
    if (auto n = common::ParseInt(value)) controls.SetKeyFontSize(*n);
  }

  // A missing key names no file, and "" is no file either. A relative name
  // is fixed now: [initial directory] below changes the current folder.
  const std::string named = GetIniValue(lines, "[quotefile]");
  const std::string quotes = common::AbsolutePath(named);
  if (!quotes.empty() && common::FileExists(quotes)) {
    // Reloading the editor would drop edits: offer to keep them first.
    if (quotesEdits == QuotesEdits::kAsk) quotesEdits = AskAboutQuotesEdits(core, state.QuotesFile, controls, dialogs);
    if (quotesEdits == QuotesEdits::kReload) {
      // The quotes file name in the state changes only after a load succeeds; a failed load names
      // the file as the settings file wrote it.
      if (controls.LoadQuotesEditor(quotes) == SettingsControls::Load::kLoaded) {
        state.QuotesFile = quotes;
      } else {
        dialogs.ShowMessage("Could not load: " + named);
      }
    }
  }

  // The edits hold at most kMaxTitleLength characters and would cut a longer
  // text without a word: such a value is refused with a message instead.
  const auto fits = [&](const char* what, const std::string& text) {
    if (text.size() <= static_cast<size_t>(kMaxTitleLength)) return true;
    dialogs.ShowMessage(std::string("The ") + what + " in the settings file has " +
                        common::IntToStr(static_cast<long long>(text.size())) + " characters; it can hold at most " +
                        common::IntToStr(kMaxTitleLength) + ".");
    return false;
  };
  // The trimmed text is both checked and set, so a refused title or byline leaves the edit with
  // its current text.
  if (ValueOf(lines, "[title]", value) && fits("title", common::Trim(value))) controls.SetTitleEdit(common::Trim(value));
  if (ValueOf(lines, "[byline]", value) && fits("byline", common::Trim(value)))
    controls.SetBylineEdit(common::Trim(value));
  // Resolved against the current folder, which "[initial directory]" has not yet changed.
  if (ValueOf(lines, "[lastfile]", value)) state.LastPuzzleFile = common::AbsolutePath(common::Trim(value));
  ReadFlag(lines, "[loadlastfile]", state.LoadLastFile);
  ReadFlag(lines, "[launch at startup]", core.LaunchAtStartup);

  if (ValueOf(lines, "[frequency]", value)) {
    const std::string order = common::Trim(value);
    // Any other text would index past the 26-letter tables.
    if (ValidFrequencyStr(order)) {
      // The setting, the order and its reverse are set together, so the reverse always matches the
      // order in force.
      core.FrequencySetting = order;
      puzzle.Frequency = order;
      puzzle.ReverseFrequency = Reversed(order);
    } else {
      // The message shows the value line untrimmed, as the file holds it.
      dialogs.ShowMessage("err in getinivalue [frequency]    str:" + value);
    }
  }
  if (ValueOf(lines, "[NumProblems]", value)) {
    if (auto n = common::ParseInt(common::Trim(value))) {
      // Capped at kLetters, e.g. 40 becomes kLetters; the problem set is rebuilt from the reverse
      // order in force.
      puzzle.NumProblems = std::min<int32_t>(*n, kLetters);
      core.SetProblemSet(puzzle.ReverseFrequency);
    }
  }

  for (int n = 1; n <= 4; ++n) {
    const std::string key = "[wordlist" + std::to_string(n) + "]";
    if (!ValueOf(lines, key, value)) continue;
    std::string name = common::Trim(value);
    // A bare name such as "words.txt" is joined to the program folder, not to the current folder;
    // a file that does not exist is skipped and the old name kept.
    if (common::ExtractFilePath(name).empty()) name = common::ProgramFolder() + name;
    if (!common::FileExists(name)) continue;
    if (controls.LoadWordList(n, name) != SettingsControls::Load::kLoaded)
      dialogs.ShowMessage("Could not load: " + name);
    // Stored even when the load failed, so the writer puts the name back into the file.
    state.WordListFiles[static_cast<size_t>(n)] = name;
  }

  if (ValueOf(lines, "[initial directory]", value)) {
    const std::string folder = FolderOfValue(value);
    // Only an existing folder becomes the current folder, the puzzle folder and the dialogs'
    // folder; otherwise only the startup folder falls back to the program folder.
    if (common::DirectoryExists(folder)) {
      common::SetCurrentDir(folder);
      state.StartupFolder = folder;
      state.PuzzleFolder = folder;
      controls.SetDialogFolders(folder);
    } else {
      state.StartupFolder = common::ProgramFolder();
    }
  }
  if (ValueOf(lines, "[dictionary directory]", value)) {
    const std::string folder = FolderOfValue(value);
    if (common::DirectoryExists(folder)) {
      core.DictionaryFolder = folder;
      // Joined directly, as every dictionary look-up joins it.
      if (!common::FileExists(common::FindLetterFile(folder, 'a')))
        dialogs.ShowMessage("WARNING! Cannot find Dictionary (a.txt) in directory " + folder);
    } else {
      // A folder that does not exist falls back to the program folder without a message.
      core.DictionaryFolder = common::ProgramFolder();
    }
  }

  // A missing key or a line that is no number gets the fallback without a message.
  for (const ColorKey& c : kReadColors) {
    auto n = common::ParseInt(GetIniValue(lines, c.key));
    controls.SetColor(c.which, n ? *n : c.fallback);
  }
  const std::string quoteWin = GetIniValue(lines, "[QUOTEWINCOLOR]");
  // Of the five colours read, only the quote window's reports a missing or bad value.
  if (auto n = common::ParseInt(quoteWin)) {
    controls.SetColor(SettingsColor::kQuoteWindow, *n);
  } else {
    dialogs.ShowMessage("err in getinivalue [QUOTEWINCOLOR]    str:" + quoteWin);
    controls.SetColor(SettingsColor::kQuoteWindow, kQuoteWindowFallback);
  }
}

}  // namespace

// Compares each line trimmed and upper-cased with the key upper-cased, so "  [Title] " is found
// for "[title]"; the first match wins, and -1 means none.
int FindIniKey(const SettingsLines& lines, const std::string& key) {
  const std::string wanted = common::UpperCase(key);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (common::UpperCase(common::Trim(lines[i])) == wanted) return static_cast<int>(i);
  }
  return -1;
}

int GetIniLine(const SettingsLines& lines, const std::string& key) {
  const int i = FindIniKey(lines, key);
  // A key on the last line counts as missing, since it has no value line.
  if (i < 0 || i + 1 >= static_cast<int>(lines.size())) return -1;
  return i + 1;
}

// Gives "" both for a missing key and for an empty value line.
std::string GetIniValue(const SettingsLines& lines, const std::string& key) {
  const int i = GetIniLine(lines, key);
  return i < 0 ? std::string() : lines[static_cast<size_t>(i)];
}

namespace {

// Every key the readers or the writers know.
constexpr const char* kKnownKeys[] = {
    "[KEYFONT]",     "[KEYFONTSIZE]",        "[quotefile]",     "[title]",         "[byline]",
    "[lastfile]",    "[loadlastfile]",       "[launch at startup]", "[frequency]", "[NumProblems]",
    "[wordlist1]",   "[wordlist2]",          "[wordlist3]",     "[wordlist4]",     "[initial directory]",
    "[dictionary directory]", "[formcolor]", "[cluecolor]",     "[qeditorcolor]",  "[oeditorcolor]",
    "[QUOTEWINCOLOR]", "[quotecolor]",       "[gridcolor]",     "[CLUEFONT]",      "[CLUEFONTSIZE]"};

// Matches a line against every known key the way FindIniKey matches, trimmed and in any case.
bool IsKnownKeyLine(const std::string& line) {
  const std::string text = common::UpperCase(common::Trim(line));
  for (const char* key : kKnownKeys)
    if (text == common::UpperCase(key)) return true;
  return false;
}

}  // namespace

// A missing key is added at the end with its value; a key on the last line gets its value
// appended. E.g. {"[title]", "[byline]", "x"} with "[title]" set to "T" becomes {"[title]", "T",
// "[byline]", "x"}.
void SetIniValue(SettingsLines& lines, const std::string& key, const std::string& value) {
  const int k = FindIniKey(lines, key);
  if (k < 0) {
    lines.push_back(key);
    lines.push_back(value);
  } else if (k + 1 >= static_cast<int>(lines.size())) {
    lines.push_back(value);
  } else if (lines[static_cast<size_t>(k) + 1] != value && IsKnownKeyLine(lines[static_cast<size_t>(k) + 1])) {
    // The line after the key is another key's line (its own value line was
    // left out): written over, that key would be lost or found elsewhere at
    // the next start. The value goes in between instead.
    lines.insert(lines.begin() + k + 1, value);
  } else {
    // Otherwise the value line is written over, which changes nothing when it already holds the
    // value.
    lines[static_cast<size_t>(k) + 1] = value;
  }
}

// Needs exactly kLetters characters after trimming, each with a letter index other than 0 and none
// twice; the table has kLetters + 1 entries because index 0 is refused before it is marked.
bool ValidFrequencyStr(const std::string& text) {
  const std::string order = common::Trim(text);
  if (order.size() != static_cast<size_t>(kLetters)) return false;
  std::array<bool, kLetters + 1> seen{};
  for (char c : order) {
    const int i = LetterIndex(c);
    if (i == 0 || seen[static_cast<size_t>(i)]) return false;
    seen[static_cast<size_t>(i)] = true;
  }
  return true;
}

// Only the file names are written, without their folders; the two folder keys are left blank,
// which the reader turns into the program folder. Word lists use entries 1 to 4.
SettingsLines DefaultSettingsLines(const std::string& quotesFile, std::span<const std::string, 5> wordListFiles) {
  SettingsLines lines = {"[initial directory]", "", "[quotefile]", common::ExtractFileName(quotesFile)};
  for (int n = 1; n <= 4; ++n) {
    lines.push_back("[wordlist" + std::to_string(n) + "]");
    lines.push_back(common::ExtractFileName(wordListFiles[static_cast<size_t>(n)]));
  }
  const SettingsLines rest = {"[dictionary directory]", "",
                              "[Frequency]", kDefaultFrequencyLine,
                              "[NumProblems]", "14",
                              "[lastfile]", "",
                              "[loadlastfile]", "TRUE",
                              "[launch at startup]", "TRUE",
                              "[formcolor]", "15780518",
                              "[qeditorcolor]", "15532030",
                              "[oeditorcolor]", "16699345",
                              "[cluecolor]", "15522303",
                              "[quotecolor]", "16699345",
                              "[quotewincolor]", "16699345",
                              "[gridcolor]", "16699345"};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

namespace {

// The cause given when the file's size, found before reading, is over the limit.
const char* const kTooLarge = "larger than 1 MB, too large for a settings file";

}  // namespace

// Drops everything up to and including "path: ", e.g. "open /a/s.ini: no such file" for "/a/s.ini"
// gives "no such file"; an error that does not name the path is given whole.
std::string CauseOf(const std::string& path, const std::string& error) {
  const std::string named = path + ": ";
  const size_t at = error.find(named);
  return at == std::string::npos ? error : error.substr(at + named.size());
}

bool ReadSettingsFile(const std::string& path, SettingsLines& lines, std::string* cause, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  struct stat st {};
  // The size is checked first only for a regular file that stat can see; any other case goes on to
  // the read, which gives the cause. Only this check sets tooLarge.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      !SettingsFileFits(static_cast<unsigned long long>(st.st_size))) {
    if (tooLarge) *tooLarge = true;
    if (cause) *cause = kTooLarge;
    return false;
  }
  // The limit holds for the read too, should the file grow meanwhile.
  std::string bytes, error;
  if (!common::ReadFileBytes(path, bytes, &error, kMaxSettingsFileBytes)) {
    if (cause) *cause = CauseOf(path, error);
    return false;
  }
  // The lines are replaced only when the read succeeds; on any failure the caller's lines stay as
  // they were.
  lines = common::SplitLines(bytes);
  return true;
}

// The lines joined with CR LF line ends.
std::string SettingsFileBytes(const SettingsLines& lines) { return common::JoinLinesCrLf(lines); }

bool SaveSettingsFile(const std::string& path, const SettingsLines& lines, std::string* cause) {
  const std::string bytes = SettingsFileBytes(lines);
  // The limit is checked on the exact bytes that would be written, so a file too large is never
  // started.
  if (!SettingsFileFits(bytes.size())) {
    if (cause)
      *cause = "the settings would take " + common::IntToStr(static_cast<long long>(bytes.size())) +
               " bytes, more than the 1 MB a settings file may hold; the file is left as it was";
    return false;
  }
  std::string error;
  if (common::WriteFileAtomic(path, bytes, &error)) return true;
  if (cause) *cause = CauseOf(path, error);
  return false;
}

QuotesEdits AskAboutQuotesEdits(const MakerCore& core, const std::string& quotesFile, SettingsControls& controls,
                                platform::Dialogs& dialogs) {
  // With no edits the editor is reloaded without asking. "Yes" saves first and keeps the edits (no
  // reload) when saving is not allowed or fails; "No" reloads and drops them.
  if (!core.QuotesChanged) return QuotesEdits::kReload;
  const std::string question = "File " + common::ExtractFileName(quotesFile) + " has been modified! Save it first? ";
  if (dialogs.Message(platform::MsgKind::Warning, platform::MsgButtons::YesNo, question) == platform::MsgResult::Yes) {
    if (!controls.MaySaveQuotesEditor()) return QuotesEdits::kKeep;
    if (!controls.SaveQuotesEditor(quotesFile)) {
      dialogs.ShowMessage("Cannot save file " + quotesFile);
      return QuotesEdits::kKeep;
    }
  }
  return QuotesEdits::kReload;
}

bool ParseIniFile(const SettingsLines& lines, SettingsState& state, SettingsControls& controls,
                  platform::Dialogs& dialogs, QuotesEdits quotesEdits) {
  // Empty lines apply nothing and count as read.
  if (lines.empty()) return true;
  try {
    ApplyKeys(lines, state, controls, dialogs, quotesEdits);
  } catch (const std::exception&) {
    // The keys applied before the failure stay applied.
    return false;
  }
  return true;
}

// The quote window's colour goes under both "[quotecolor]" and "[quotewincolor]"; of the two,
// ApplyKeys reads only the second.
void SetColorSettings(SettingsLines& lines, SettingsControls& controls) {
  auto put = [&](const char* key, SettingsColor which) {
    SetIniValue(lines, key, common::IntToStr(controls.Color(which)));
  };
  put("[formcolor]", SettingsColor::kForm);
  put("[cluecolor]", SettingsColor::kClueList);
  put("[qeditorcolor]", SettingsColor::kQuotesEditor);
  put("[oeditorcolor]", SettingsColor::kOutputEditor);
  put("[quotecolor]", SettingsColor::kQuoteWindow);
  put("[gridcolor]", SettingsColor::kPuzzleGrid);
  put("[quotewincolor]", SettingsColor::kQuoteWindow);
}

void SetIniVariables(SettingsLines& lines, SettingsState& state, SettingsControls& controls) {
  MakerCore& core = state.core;
  SetIniValue(lines, "[lastfile]", common::Trim(state.LastPuzzleFile));
  // The check boxes are read into the state before they are written, so the state follows the
  // window.
  core.LaunchAtStartup = controls.LaunchAtStartupCheck();
  SetIniValue(lines, "[launch at startup]", truefalse(core.LaunchAtStartup));
  state.LoadLastFile = controls.LoadLastCheck();
  SetIniValue(lines, "[loadlastfile]", truefalse(state.LoadLastFile));
  SetIniValue(lines, "[quotefile]", common::Trim(state.QuotesFile));
  for (int n = 1; n <= 4; ++n)
    SetIniValue(lines, "[wordlist" + std::to_string(n) + "]",
                common::Trim(state.WordListFiles[static_cast<size_t>(n)]));
  SetIniValue(lines, "[gridcolor]", common::IntToStr(controls.Color(SettingsColor::kPuzzleGrid)));
  // The puzzle folder is written untrimmed, unlike the other paths.
  SetIniValue(lines, "[initial directory]", state.PuzzleFolder);
  SetIniValue(lines, "[dictionary directory]", common::Trim(controls.DictDirEditText()));
  // Written in upper case, yet it finds the "[NumProblems]" line, since keys match in any case.
  SetIniValue(lines, "[NUMPROBLEMS]", common::IntToStr(core.Puzzle.NumProblems));
  SetIniValue(lines, "[KEYFONT]", controls.KeyFontName());
  SetIniValue(lines, "[KEYFONTSIZE]", common::IntToStr(controls.KeyFontSize()));
}

// A stored font is applied to the clue list; a key not yet in the lines is filled from the clue
// list instead. The name is taken untrimmed, the size trimmed.
void SetFontSettings(SettingsLines& lines, SettingsControls& controls) {
  // Once the keys exist, the stored font wins over the clue list's own.
  std::string value;
  if (ValueOf(lines, "[CLUEFONT]", value)) {
    controls.SetClueFontName(value);
  } else {
    SetIniValue(lines, "[CLUEFONT]", controls.ClueFontName());
  }
  if (ValueOf(lines, "[CLUEFONTSIZE]", value)) {
    if (auto n = common::ParseInt(common::Trim(value))) controls.SetClueFontSize(*n);
  } else {
    SetIniValue(lines, "[CLUEFONTSIZE]", common::IntToStr(controls.ClueFontSize()));
  }
}

}  // namespace maker
