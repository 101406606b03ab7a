// The settings text on its own: key look-up and the writers' rule, each key
// as the readers apply it, the folder rules, the fonts' own rule, the default
// file and the whole-file save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/puzzle_file.h"
#include "maker/core/settings.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/recording_settings_controls.h"
#include "temp_folder.h"

namespace {

using maker::SettingsColor;
using maker::SettingsLines;
using Load = maker::SettingsControls::Load;

using maker_test::RecordingControls;

class NoViews : public maker::MakerViews {};

// A program folder of its own, the current folder restored afterwards.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp saves the current folder so TearDown can restore it. It then points both the program
    // folder and the current folder at a fresh temporary folder, because reading resolves relative
    // names against the current folder. Finally it initialises the puzzle and pool grids, which
    // gives the defaults several tests expect to survive a read: 14 problems and the ETAOIN…
    // frequency order.
    savedDir_ = common::GetCurrentDir();
    common::SetProgramFolder(program.path());
    common::SetCurrentDir(program.path());
    core.InitPuzzle();
    core.InitPoolGrids();
  }
  // Reads of folder keys move the process's current folder, so it is put back here or it would
  // leak into later tests.
  void TearDown() override { common::SetCurrentDir(savedDir_); }

  // Every read goes through the fixture's one SettingsState, controls and fake dialogs, so tests
  // check their effects on these same objects afterwards.
  bool Parse(const SettingsLines& lines) { return maker::ParseIniFile(lines, state, controls, dialogs); }
  // Only the file's existence matters to the look-ups; the contents are never read back.
  void Touch(const std::string& path) { common_test::WriteRaw(path, "x\r\n"); }

  common_test::TempFolder program;
  platform::FakeDialogs dialogs;
  NoViews views;
  // Declared after dialogs and views because members are built in declaration order and the core
  // is handed both.
  maker::MakerCore core{dialogs, views};
  // The two folders start out equal so a test can tell which one a folder key changed.
  std::string quotesFile = "quotes.txt", puzzleFolder = "/start/", startupFolder = "/start/";
  std::string lastPuzzleFile = "puzzle1.qlt";
  bool loadLastFile = false;
  // Slot 0 is unused; the keys [wordlist1] to [wordlist4] map to slots 1 to 4.
  std::array<std::string, 5> wordListFiles{"", "words1.txt", "words2.txt", "words3.txt", "words4.txt"};
  // Declared after core and every string and flag it is given, so all of them exist when it is
  // built. The tests then read and write those members directly to see what reading and writing
  // did through it.
  maker::SettingsState state{core,          quotesFile,     wordListFiles, puzzleFolder,
                             startupFolder, lastPuzzleFile, loadLastFile};
  // Stands in for the dialog's controls. Tests preset its fonts, colours, check boxes and load
  // results, then read them back along with its events log, such as "quotes <path>" or "save
  // quotes <name>".
  RecordingControls controls;

 private:
  std::string savedDir_;
};

// ---------------------------------------------------------------- look-up and writing

TEST(SettingsTextTest, KeysAreFoundAndWrittenByTheRule) {
  // keyLine and valueLine are -1 when the look-up finds no key or no line after it, and the value
  // is then "".
  struct Case {
    const char* what;
    SettingsLines lines;
    const char* key;
    int keyLine, valueLine;
    const char* value;
    SettingsLines afterWrite;  // after SetIniValue(key, "NEW")
  };
  const Case cases[] = {
      {"other case, blanks around", {"x", "  [WordList1]\t", "a.txt"}, "[wordlist1]", 1, 2, "a.txt",
       {"x", "  [WordList1]\t", "NEW"}},
      {"text after the key is no key line", {"[wordlist1] old", "a.txt"}, "[wordlist1]", -1, -1, "",
       {"[wordlist1] old", "a.txt", "[wordlist1]", "NEW"}},
      {"first pair counts", {"[lastfile]", " one ", "[LASTFILE]", "two"}, "[lastfile]", 0, 1, " one ",
       {"[lastfile]", "NEW", "[LASTFILE]", "two"}},
      {"key on the last line has no value", {"[formcolor]"}, "[formcolor]", 0, -1, "", {"[formcolor]", "NEW"}},
      {"missing key appended in its own spelling", {"[a]", "1"}, "[NUMPROBLEMS]", -1, -1, "",
       {"[a]", "1", "[NUMPROBLEMS]", "NEW"}},
      {"matched whatever its spelling", {"[NumProblems]", "14"}, "[NUMPROBLEMS]", 0, 1, "14",
       {"[NumProblems]", "NEW"}},
      {"an empty text", {}, "[title]", -1, -1, "", {"[title]", "NEW"}},
      // A value line left out: the next line is another key's, which the
      // write keeps, putting the value in between.
      {"the next line is another known key", {"[initial directory]", "[quotefile]", "q.txt"}, "[initial directory]",
       0, 1, "[quotefile]", {"[initial directory]", "NEW", "[quotefile]", "q.txt"}},
      {"the next line is a key the program does not know", {"[lastfile]", "[my note]"}, "[lastfile]", 0, 1,
       "[my note]", {"[lastfile]", "NEW"}},
  };
  // Each case is checked by all three readers and by the writer, so the key-line rule (the key
  // alone, blanks allowed, any letter case) is the same for all of them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(maker::FindIniKey(c.lines, c.key), c.keyLine);
    EXPECT_EQ(maker::GetIniLine(c.lines, c.key), c.valueLine);
    EXPECT_EQ(maker::GetIniValue(c.lines, c.key), c.value);
    SettingsLines written = c.lines;
    // The write replaces the value line when the key has one, adds the value after a key on the
    // last line, or appends key and value at the end. In the appended case the key keeps the
    // spelling it was given.
    maker::SetIniValue(written, c.key, "NEW");
    EXPECT_EQ(written, c.afterWrite);
  }
}

TEST_F(SettingsTest, WritersFillAKeyOnTheLastLineAndAppendTheRestInTheirOrder) {
  // A negative colour is included to show it is written as a plain signed number.
  controls.colors = {{SettingsColor::kForm, 1},         {SettingsColor::kClueList, 2},
                     {SettingsColor::kQuotesEditor, 3}, {SettingsColor::kOutputEditor, -4},
                     {SettingsColor::kQuoteWindow, 5},  {SettingsColor::kPuzzleGrid, 6}};
  // Blanks are placed around several values to show which keys are trimmed when written: the word
  // lists, quote file, last file and dictionary folder are trimmed, and the initial directory is
  // written as it stands.
  wordListFiles = {"", " /w/one.txt ", "two.txt", "", "four.txt"};
  quotesFile = " q.txt";
  lastPuzzleFile = "  last.qlt ";
  puzzleFolder = " /p/ ";
  controls.dictDirEdit = " /d/ ";
  controls.loadLastCheck = false;
  controls.launchCheck = true;
  core.Puzzle.NumProblems = 9;
  // The one line is a key with no value line, so the first writer fills in its value after it and
  // every later key is appended in the writers' order.
  SettingsLines lines = {"[formcolor]"};
  maker::SetColorSettings(lines, controls);
  maker::SetIniVariables(lines, state, controls);
  maker::SetFontSettings(lines, controls);
  // [quotecolor] and [quotewincolor] both get the quote window's colour 5. An empty word-list name
  // is still written as its own empty value line.
  const SettingsLines expected = {
      "[formcolor]", "1", "[cluecolor]", "2", "[qeditorcolor]", "3", "[oeditorcolor]", "-4",
      "[quotecolor]", "5", "[gridcolor]", "6", "[quotewincolor]", "5",
      "[lastfile]", "last.qlt", "[launch at startup]", "TRUE", "[loadlastfile]", "FALSE",
      "[quotefile]", "q.txt", "[wordlist1]", "/w/one.txt", "[wordlist2]", "two.txt", "[wordlist3]", "",
      "[wordlist4]", "four.txt", "[initial directory]", " /p/ ", "[dictionary directory]", "/d/",
      "[NUMPROBLEMS]", "9", "[KEYFONT]", "Comic Sans MS", "[KEYFONTSIZE]", "10",
      "[CLUEFONT]", "MS Sans Serif", "[CLUEFONTSIZE]", "8"};
  EXPECT_EQ(lines, expected);
  // The check boxes are taken over as the values are written.
  EXPECT_FALSE(loadLastFile);
  // Writing copies the launch check box into the core, just as it copies the load-last check box
  // into loadLastFile above.
  EXPECT_TRUE(core.LaunchAtStartup);
  // "[frequency]" is never written.
  EXPECT_EQ(maker::FindIniKey(lines, "[frequency]"), -1);
}

TEST_F(SettingsTest, WritersReplaceValueLinesAndKeepEveryOtherLine) {
  // Comment, blank and unknown lines sit among known keys to show the writers touch only value
  // lines, matching "[LastFile]" whatever its case.
  SettingsLines lines = {"; my notes", "[LastFile]", "old.qlt", "", "[unknown]", "kept", "[gridcolor]", "0"};
  lastPuzzleFile = "new.qlt";
  controls.colors[SettingsColor::kPuzzleGrid] = 77;
  maker::SetIniVariables(lines, state, controls);
  // Keys missing from the text are appended after these eight lines, so only the head is compared.
  ASSERT_GE(lines.size(), 8u);
  const SettingsLines head(lines.begin(), lines.begin() + 8);
  EXPECT_EQ(head, (SettingsLines{"; my notes", "[LastFile]", "new.qlt", "", "[unknown]", "kept", "[gridcolor]", "77"}));
  // The existing "[gridcolor]" key was updated in place, so no second copy was added.
  EXPECT_EQ(maker::FindIniKey(lines, "[gridcolor]"), 6);  // not appended a second time
}

TEST_F(SettingsTest, ClueFontKeysWinOnceTheyExist) {
  // When the font keys exist the settings text is the source: their values go into the controls
  // and the text stays as it was. The size " 14 " is read as 14 here despite its blanks.
  SettingsLines lines = {"[CLUEFONT]", "Arial", "[CLUEFONTSIZE]", " 14 "};
  controls.clueFont = "Courier New";
  controls.clueSize = 9;
  maker::SetFontSettings(lines, controls);
  EXPECT_EQ(controls.clueFont, "Arial");
  EXPECT_EQ(controls.clueSize, 14);
  EXPECT_EQ(lines, (SettingsLines{"[CLUEFONT]", "Arial", "[CLUEFONTSIZE]", " 14 "}));

  // A size that is not a number leaves the controls' size as it was. The missing "[CLUEFONT]" is
  // appended with the controls' current font, which the first half set to "Arial".
  lines = {"[CLUEFONTSIZE]", "big"};
  maker::SetFontSettings(lines, controls);
  EXPECT_EQ(controls.clueSize, 14) << "a size that is no number leaves the size";
  EXPECT_EQ(lines, (SettingsLines{"[CLUEFONTSIZE]", "big", "[CLUEFONT]", "Arial"}));
}

// ---------------------------------------------------------------- reading

TEST_F(SettingsTest, ReadingAppliesEachKey) {
  const std::string dict = program.path() + "dict/";
  // The current folder is set to "/" so the relative last-file name resolves to "/last.qlt".
  common::SetCurrentDir("/");
  ASSERT_EQ(::mkdir(dict.c_str(), 0755), 0);
  Touch(dict + "a.txt");
  Touch(program.path() + "q.txt");
  Touch(program.path() + "w2.txt");
  const std::string q = program.path() + "q.txt";
  // The key font keeps its blanks while title, byline, last file and frequency are trimmed. The
  // colour "$10" is read as hexadecimal, giving 16.
  const SettingsLines lines = {
      "[KEYFONT]", " Arial ", "[keyfontsize]", "  12", "[quotefile]", q, "[title]", "  My Title ",
      "[BYLINE]", " by me", "[lastfile]", " last.qlt ", "[loadlastfile]", " true ",
      "[launch at startup]", "True", "[frequency]", " ZYXWVUTSRQPONMLKJIHGFEDCBA ", "[NumProblems]", " 3 ",
      "[wordlist2]", "w2.txt", "[wordlist3]", "missing.txt", "[initial directory]", dict,
      "[dictionary directory]", dict, "[formcolor]", "1", "[cluecolor]", "-2", "[qeditorcolor]", "$10",
      "[oeditorcolor]", "4", "[quotewincolor]", "5"};
  // The reverse frequency is the given order read backwards, and 3 problems give the problem set A
  // to C.
  EXPECT_TRUE(Parse(lines));
  EXPECT_EQ(controls.keyFont, " Arial ");
  EXPECT_EQ(controls.keySize, 12);
  EXPECT_EQ(quotesFile, q);
  EXPECT_EQ(controls.title, "My Title");
  EXPECT_EQ(controls.byline, "by me");
  EXPECT_EQ(lastPuzzleFile, "/last.qlt");  // relative to the folder current when read
  EXPECT_TRUE(loadLastFile);
  EXPECT_TRUE(core.LaunchAtStartup);
  EXPECT_EQ(core.FrequencySetting, "ZYXWVUTSRQPONMLKJIHGFEDCBA");
  EXPECT_EQ(core.Puzzle.Frequency, "ZYXWVUTSRQPONMLKJIHGFEDCBA");
  EXPECT_EQ(core.Puzzle.ReverseFrequency, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(core.Puzzle.NumProblems, 3);
  EXPECT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("ABC"));
  EXPECT_EQ(wordListFiles[2], program.path() + "w2.txt");
  EXPECT_EQ(wordListFiles[3], "words3.txt") << "a missing file leaves the name";
  // Only files that exist are loaded, quotes before word lists. The missing third list raises no
  // event and leaves its old name.
  EXPECT_EQ(controls.events, (std::vector<std::string>{"quotes " + q, "list2 " + program.path() + "w2.txt"}));
  // Both folder keys name dict/, so the current folder, the puzzle and start folders, the dialog's
  // folder and the dictionary folder all end up there. No dictionary warning appears because dict/
  // holds a.txt.
  EXPECT_EQ(common::GetCurrentDir() + "/", dict);
  EXPECT_EQ(puzzleFolder, dict);
  EXPECT_EQ(startupFolder, dict);
  EXPECT_EQ(controls.dialogFolder, dict);
  EXPECT_EQ(core.DictionaryFolder, dict);
  EXPECT_EQ(controls.colors, (std::map<SettingsColor, common::WinColor>{{SettingsColor::kForm, 1},
                                                                         {SettingsColor::kClueList, -2},
                                                                         {SettingsColor::kQuotesEditor, 16},
                                                                         {SettingsColor::kOutputEditor, 4},
                                                                         {SettingsColor::kQuoteWindow, 5}}));
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// Every key, its key line in another case with blanks around, after a decoy
// line that holds the key followed by text: the first real pair is applied.
TEST_F(SettingsTest, EachKeyIsFoundWhateverItsCaseAndApplied) {
  Touch(program.path() + "q.txt");
  Touch(program.path() + "w.txt");
  const std::string sub = program.path() + "sub/";
  ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
  Touch(sub + "a.txt");
  struct Case {
    const char* key;  // as the file spells it
    std::string value;
    std::function<bool()> applied;
  };
  // Each check looks only at the target of its own key, since the other keys in the text are the
  // same for every case.
  const Case cases[] = {
      {"[keyFont]", "Arial", [&] { return controls.keyFont == "Arial"; }},
      {"[KeyFontSize]", "14", [&] { return controls.keySize == 14; }},
      {"[QUOTEFILE]", "q.txt", [&] { return quotesFile == program.path() + "q.txt"; }},
      {"[Title]", " T ", [&] { return controls.title == "T"; }},
      {"[Byline]", " B ", [&] { return controls.byline == "B"; }},
      {"[LastFile]", " L.qlt ", [&] { return lastPuzzleFile == program.path() + "L.qlt"; }},
      {"[LoadLastFile]", "TRUE", [&] { return loadLastFile; }},
      {"[Launch At Startup]", "true", [&] { return core.LaunchAtStartup; }},
      {"[FREQUENCY]", "ZYXWVUTSRQPONMLKJIHGFEDCBA", [&] { return core.Puzzle.Frequency[0] == 'Z'; }},
      {"[numproblems]", "5", [&] { return core.Puzzle.NumProblems == 5; }},
      {"[WordList1]", "w.txt", [&] { return wordListFiles[1] == program.path() + "w.txt"; }},
      {"[WORDLIST2]", "w.txt", [&] { return wordListFiles[2] == program.path() + "w.txt"; }},
      {"[wordList3]", "w.txt", [&] { return wordListFiles[3] == program.path() + "w.txt"; }},
      {"[Wordlist4]", "w.txt", [&] { return wordListFiles[4] == program.path() + "w.txt"; }},
      {"[Initial Directory]", sub, [&] { return puzzleFolder == sub; }},
      {"[Dictionary Directory]", sub, [&] { return core.DictionaryFolder == sub; }},
      {"[FormColor]", "1", [&] { return controls.colors[SettingsColor::kForm] == 1; }},
      {"[ClueColor]", "2", [&] { return controls.colors[SettingsColor::kClueList] == 2; }},
      {"[QEditorColor]", "3", [&] { return controls.colors[SettingsColor::kQuotesEditor] == 3; }},
      {"[OEditorColor]", "4", [&] { return controls.colors[SettingsColor::kOutputEditor] == 4; }},
      {"[quotewincolor]", "5", [&] { return controls.colors[SettingsColor::kQuoteWindow] == 5; }},
  };
  // Each case builds eight lines: the key followed by text on a line (not a key line), a filler
  // line, the real key with blanks around it and its value, the key again with "second pair", and
  // a quote-window pair.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The folder cases move the current folder, so it is reset before each read to keep relative
    // names resolving against the program folder.
    common::SetCurrentDir(program.path());
    EXPECT_TRUE(Parse({std::string(c.key) + " x", "decoy", std::string("  ") + c.key + "\t", c.value, c.key,
                       "second pair", "[quotewincolor]", "5"}));
    EXPECT_TRUE(c.applied());
  }
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(SettingsTest, AKeyOnTheLastLineGivesTheDefaultColoursAndChangesNothingElse) {
  // An empty FrequencySetting means no frequency is applied here, so the order from SetUp is the
  // baseline checked below.
  core.FrequencySetting = "";
  const std::string frequency = core.Puzzle.Frequency;
  // The only key has no value line, so every colour falls back to its default. Only the quote
  // window's colour reports the empty value, and nothing else is applied.
  EXPECT_TRUE(Parse({"[formcolor]"}));
  EXPECT_EQ(controls.colors, (std::map<SettingsColor, common::WinColor>{{SettingsColor::kForm, 15780518},
                                                                         {SettingsColor::kClueList, 15522303},
                                                                         {SettingsColor::kQuotesEditor, 15532030},
                                                                         {SettingsColor::kOutputEditor, 16699345},
                                                                         {SettingsColor::kQuoteWindow, 16777134}}));
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"err in getinivalue [QUOTEWINCOLOR]    str:"}));
  EXPECT_EQ(controls.title, "old title");
  EXPECT_EQ(core.Puzzle.Frequency, frequency);
  EXPECT_EQ(core.Puzzle.NumProblems, 14);
  EXPECT_EQ(puzzleFolder, "/start/");
  EXPECT_TRUE(controls.events.empty());
}

// Starts with a form colour of 5 and loadLastFile true to show which values a bad entry resets and
// which it leaves alone.
TEST_F(SettingsTest, ValuesThatAreNoNumberOrNoFlag) {
  controls.colors[SettingsColor::kForm] = 5;
  loadLastFile = true;
  EXPECT_TRUE(Parse({"[KEYFONTSIZE]", "12 ", "[NumProblems]", "many", "[loadlastfile]", "yes",
                     "[formcolor]", "blue", "[QuoteWinColor]", "12x"}));
  // "12 " is rejected here, although SetFontSettings accepted " 14 ". The old size 10 stays.
  EXPECT_EQ(controls.keySize, 10) << "a trailing blank is no number";
  EXPECT_EQ(core.Puzzle.NumProblems, 14);
  // Only TRUE or FALSE, in any case and with blanks trimmed, change the flag, so "yes" leaves it
  // true.
  EXPECT_TRUE(loadLastFile);
  // A colour that is not a number falls back to the default rather than keeping the 5 set above.
  // Only the quote window's colour reports it with a message.
  EXPECT_EQ(controls.colors[SettingsColor::kForm], 15780518);
  EXPECT_EQ(controls.colors[SettingsColor::kQuoteWindow], 16777134);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"err in getinivalue [QUOTEWINCOLOR]    str:12x"}));

  EXPECT_TRUE(Parse({"[loadlastfile]", "FALSE", "[quotewincolor]", "0"}));
  EXPECT_FALSE(loadLastFile);
}

// The edits would cut a longer title or byline without a word: the value is
// refused with a message and the edit keeps what it held.
TEST_F(SettingsTest, ATitleOrBylineLongerThanTheEditHoldsIsRefusedWithAMessage) {
  // A value exactly as long as the edits hold is accepted, and the byline's surrounding blanks are
  // trimmed before its length is measured.
  const std::string longest(static_cast<size_t>(maker::kMaxTitleLength), 'T');
  EXPECT_TRUE(Parse({"[title]", longest, "[byline]", " " + longest + " ", "[quotewincolor]", "0"}));
  EXPECT_EQ(controls.title, longest);
  EXPECT_EQ(controls.byline, longest);
  EXPECT_TRUE(dialogs.MessageTexts().empty());

  controls.title = "old title";
  controls.byline = "old byline";
  // Trace: the limit is 32767, so a title of 32767 + 1 = 32768 characters and a byline of 32767 +
  // 2 = 32769 characters are each refused with one message.
  EXPECT_TRUE(Parse({"[title]", longest + "T", "[byline]", longest + "BB", "[quotewincolor]", "0"}));
  EXPECT_EQ(controls.title, "old title");
  EXPECT_EQ(controls.byline, "old byline");
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{"The title in the settings file has 32768 characters; it can hold at most 32767.",
                                      "The byline in the settings file has 32769 characters; it can hold at most 32767."}));
}

TEST_F(SettingsTest, FrequencyOrderMustBeTheAlphabetOnce) {
  struct Case {
    const char* value;
    bool valid;
  };
  // A valid order is the 26 capital letters, each exactly once, and blanks around them are
  // trimmed. Lower case, 25 letters, a repeat, 27 letters, a digit and the empty text all fail.
  const Case cases[] = {{"ETAOINSHRDLUCMFGYPWBVKXJQZ", true},    {"  ETAOINSRDLUCMFGHYPWBVKXJQZ ", true},
                        {"etaoinshrdlucmfgypwbvkxjqz", false},   {"ETAOINSHRDLUCMFGYPWBVKXJQ", false},
                        {"ETAOINSHRDLUCMFGYPWBVKXJQQ", false},   {"ETAOINSHRDLUCMFGYPWBVKXJQZA", false},
                        {"ETAOINSHRDLUCMFGYPWBVKXJQ1", false},   {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(maker::ValidFrequencyStr(c.value), c.valid);
    // Each case starts from the initial puzzle order with no saved setting and no earlier
    // messages, so a rejected value can be seen leaving the default in place.
    core.FrequencySetting = "";
    core.InitPuzzle();
    dialogs.Clear();
    EXPECT_TRUE(Parse({"[frequency]", c.value, "[quotewincolor]", "0"}));
    if (c.valid) {
      EXPECT_EQ(core.Puzzle.Frequency, common::Trim(c.value));
      EXPECT_TRUE(dialogs.MessageTexts().empty());
    } else {
      EXPECT_EQ(core.Puzzle.Frequency, "ETAOINSHRDLUCMFGYPWBVKXJQZ");
      EXPECT_EQ(core.FrequencySetting, "");
      // The message quotes the value untrimmed, as it appears in the file.
      EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{std::string("err in getinivalue [frequency]    str:") + c.value}));
    }
  }
}

TEST_F(SettingsTest, ProblemCountAboveTheAlphabetIsCapped) {
  // The count is capped at 26 letters, so the problem set becomes the whole alphabet.
  EXPECT_TRUE(Parse({"[NUMPROBLEMS]", "40", "[quotewincolor]", "0"}));
  EXPECT_EQ(core.Puzzle.NumProblems, 26);
  EXPECT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

TEST_F(SettingsTest, QuotesFileIsLookedForBeforeTheFolderKeysMoveTheCurrentFolder) {
  // "other" is an empty folder, so a quote file searched for after the move would not be found.
  const std::string other = program.path() + "other/";
  ASSERT_EQ(::mkdir(other.c_str(), 0755), 0);
  Touch(program.path() + "q.txt");
  Touch(program.path() + "a.txt");
  // The folder key comes first in the file and is still applied last.
  EXPECT_TRUE(Parse({"[initial directory]", other, "[quotefile]", "q.txt", "[quotewincolor]", "0"}));
  // The name stays bound to the file found, not to one in the new folder.
  EXPECT_EQ(controls.events, (std::vector<std::string>{"quotes " + program.path() + "q.txt"}));
  EXPECT_EQ(quotesFile, program.path() + "q.txt");
  EXPECT_EQ(common::GetCurrentDir() + "/", other);
}

// Each case shows how the dictionary folder value is resolved, and whether the value is then
// checked for an a.txt inside it.
TEST_F(SettingsTest, FolderRules) {
  const std::string sub = program.path() + "Sub/";
  ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
  // The file is named "A.txt" in capitals so the check for "a.txt" has to ignore letter case to
  // find it.
  Touch(sub + "A.txt");
  const std::string warn = "WARNING! Cannot find Dictionary (a.txt) in directory ";
  struct Case {
    std::string what, value;
    std::string dictionary;  // DictionaryFolder after
    std::string message;     // "" for none
  };
  // Without a final slash the test name is joined on directly, giving ".../Suba.txt", which does
  // not exist. The warning then names the folder as it was given.
  const std::string noSlash = program.path() + "Sub";
  const Case cases[] = {
      {"empty gives the program folder and its test", "", program.path(), warn + program.path()},
      {"a dot likewise", " . ", program.path(), warn + program.path()},
      {"a bare name likewise", "dict", program.path(), warn + program.path()},
      {"letter case of the file ignored", sub, sub, ""},
      {"no final slash: a.txt joined directly", noSlash, noSlash, warn + noSlash},
      {"a missing folder falls back silently", program.path() + "none/", program.path(), ""},
  };
  // Each case starts from a known dictionary folder, so the value after the read comes from the
  // key alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Clear();
    core.DictionaryFolder = "unset";
    EXPECT_TRUE(Parse({"[dictionary directory]", c.value, "[quotewincolor]", "0"}));
    EXPECT_EQ(core.DictionaryFolder, c.dictionary);
    std::vector<std::string> expected;
    if (!c.message.empty()) expected.push_back(c.message);
    EXPECT_EQ(dialogs.MessageTexts(), expected);
  }

  // The start folder: no folder part gives the program folder; a missing
  // folder leaves the current folder and PuzzleFolder.
  common::SetCurrentDir("/");
  // The current folder is "/" beforehand, so moving it to the program folder is the key's effect.
  EXPECT_TRUE(Parse({"[initial directory]", ".", "[quotewincolor]", "0"}));
  EXPECT_EQ(puzzleFolder, program.path());
  EXPECT_EQ(common::GetCurrentDir() + "/", program.path());
  puzzleFolder = "/kept/";
  startupFolder = "/kept/";
  // The start folder is still reset to the program folder, and the current folder stays where the
  // previous read left it.
  EXPECT_TRUE(Parse({"[initial directory]", "/no/such/folder/", "[quotewincolor]", "0"}));
  EXPECT_EQ(puzzleFolder, "/kept/");
  EXPECT_EQ(startupFolder, program.path());
  EXPECT_EQ(common::GetCurrentDir() + "/", program.path());
}

TEST_F(SettingsTest, FilesThatCannotBeLoaded) {
  Touch(program.path() + "q.txt");
  Touch(program.path() + "w1.txt");
  // Both loads fail, so the checks below show what a failure does to each stored name.
  controls.quotesResult = Load::kFailed;
  controls.listResult = Load::kFailed;
  // The word-list value's blanks are trimmed before the name is resolved, as the full path in its
  // message shows.
  EXPECT_TRUE(Parse({"[quotefile]", "q.txt", "[wordlist1]", " w1.txt ", "[quotewincolor]", "0"}));
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{"Could not load: q.txt", "Could not load: " + program.path() + "w1.txt"}));
  // A failed quotes load keeps the old name, but the word-list slot takes the new path anyway. The
  // quotes message uses the name as written, while the list message uses the full path.
  EXPECT_EQ(quotesFile, "quotes.txt");
  EXPECT_EQ(wordListFiles[1], program.path() + "w1.txt");
}

TEST_F(SettingsTest, ChangedQuotesAreOfferedForSavingBeforeTheReload) {
  Touch(program.path() + "q.txt");
  const SettingsLines lines = {"[quotefile]", "q.txt", "[quotewincolor]", "0"};
  // Taken from the fixture's current folder, the program folder, which is where the reload finds
  // "q.txt".
  const std::string question = "File quotes.txt has been modified! Save it first? ";
  const std::string q = common::GetCurrentDir() + "/q.txt";
  struct Case {
    const char* what;
    platform::MsgResult answer;
    bool saves;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::string quotesFileAfter;
  };
  const Case cases[] = {
      {"yes saves, then loads", platform::MsgResult::Yes, true, {"save quotes quotes.txt", "quotes " + q},
       {question}, q},
      {"a failed save keeps the edits", platform::MsgResult::Yes, false, {"save quotes quotes.txt"},
       {question, "Cannot save file quotes.txt"}, "quotes.txt"},
      {"no loads without saving", platform::MsgResult::No, true, {"quotes " + q}, {question}, q},
  };
  // Each case resets the changed flag, the stored name and the fake's answer, because a successful
  // load would otherwise carry into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Clear();
    controls.events.clear();
    quotesFile = "quotes.txt";
    core.QuotesChanged = true;
    controls.saveQuotesResult = c.saves;
    dialogs.AnswerMessage(c.answer);
    // Trace of the failed-save case: the answer is yes, the save returns false, a "Cannot save"
    // message follows, and no load happens. quotesFile therefore stays "quotes.txt".
    EXPECT_TRUE(Parse(lines));
    EXPECT_EQ(controls.events, c.events);
    EXPECT_EQ(dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(quotesFile, c.quotesFileAfter);
  }
  // Unchanged quotes are reloaded without a question.
  dialogs.Clear();
  core.QuotesChanged = false;
  // With no changes the quotes are reloaded straight away and no question is asked.
  EXPECT_TRUE(Parse(lines));
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(SettingsTest, AnEmptyTextAppliesNothing) {
  // Unlike a lone key on the last line, an empty text raises no message and makes no dialog call
  // of any kind.
  EXPECT_TRUE(Parse({}));
  EXPECT_TRUE(controls.colors.empty());
  EXPECT_TRUE(dialogs.Calls().empty());
}

// ---------------------------------------------------------------- default file and saving

TEST_F(SettingsTest, DefaultFileIsTheFixtureByteForByte) {
  // Paths with and without folders are mixed so the fixture fixes exactly how each is written into
  // the default text.
  const std::array<std::string, 5> names{"", "/x/words1.txt", "words2.txt", "/y/z/words3.txt", "words4.txt"};
  const SettingsLines lines = maker::DefaultSettingsLines("/home/me/quotes.txt", names);
  // Checking the line count and byte size first gives a clearer failure than a long mismatch when
  // the layout changes.
  ASSERT_EQ(lines.size(), 38u);
  std::string fixture;
  ASSERT_TRUE(common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_settings/quillet.ini", fixture));
  EXPECT_EQ(fixture.size(), 469u);
  // Joined with CR LF after every line, the default text has to match the stored file exactly.
  EXPECT_EQ(common::JoinLinesCrLf(lines), fixture);
}

TEST_F(SettingsTest, SavingReplacesTheFileWhole) {
  const std::string path = program.path() + "quillet.ini";
  // A short "old" file is replaced by a longer one, showing the result holds only the new lines.
  common_test::WriteRaw(path, "old");
  EXPECT_TRUE(maker::SaveSettingsFile(path, {"[a]", "1"}));
  std::string bytes;
  ASSERT_TRUE(common::ReadFileBytes(path, bytes));
  // Every line, the last one included, ends in CR LF.
  EXPECT_EQ(bytes, "[a]\r\n1\r\n");
  std::string error;
  // A missing folder fails and reports an error text through the optional out-parameter.
  EXPECT_FALSE(maker::SaveSettingsFile(program.path() + "none/quillet.ini", {"x"}, &error));
  EXPECT_FALSE(error.empty());
  // A path that names a folder is refused too, with no error text asked for.
  EXPECT_FALSE(maker::SaveSettingsFile(program.path(), {"x"}));  // a folder
}

// Runs the save in a child that has given up root (root may make a file in any
// folder, and must not be the one to find out what a save does to a device);
// the child's exit code is 0 when the save was refused with the cause.
int SaveRefusedWithoutRoot(const std::string& programFolder, const std::string& path, const std::string& cause) {
  ::chmod(programFolder.c_str(), 0755);
  // Forking keeps the dropped privileges confined to the child, so the test process carries on
  // unchanged.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group is switched before the user, because once the user id is given up the process may
    // no longer change its group. Exit code 3 means the drop failed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    std::string error;
    // Exit code 1 means the save went through, and 2 means it was refused for a cause other than
    // the one expected.
    if (maker::SaveSettingsFile(path, {"[a]", "new"}, &error)) ::_exit(1);
    ::_exit(error.find(cause) != std::string::npos ? 0 : 2);
  }
  int status = 0;
  // -1 covers a failed fork, a failed wait and a child that did not exit normally, so a test
  // expecting 0 fails in each case.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A folder that takes no new file, holding a writable settings file: the file
// is never rewritten in place, so the save is refused and the file stays whole.
TEST_F(SettingsTest, AReadOnlyFolderRefusesTheSaveAndKeepsTheFileWhole) {
  const std::string folder = program.path() + "ro/";
  // The file itself is left writable while its folder is made read-only. A save that rewrote the
  // file in place would succeed, so the refusal shows the save needs a new file in the folder.
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string path = folder + "quillet.ini";
  common_test::WriteRaw(path, "old contents that are longer\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const int refused = SaveRefusedWithoutRoot(program.path(), path, "(the old file is unchanged)");
  ::chmod(folder.c_str(), 0755);
  // The folder was made writable again before any check that might end the test early, so the
  // temporary folder can still be removed.
  EXPECT_EQ(refused, 0);
  std::string bytes;
  ASSERT_TRUE(common::ReadFileBytes(path, bytes));
  // The contents are longer than any new text, so even a partial overwrite would change them.
  EXPECT_EQ(bytes, "old contents that are longer\r\n");
}

// Settings linked to /dev/null: the device stays, the link stays.
TEST_F(SettingsTest, SettingsLinkedToADeviceAreNotSaved) {
  const std::string path = program.path() + "quillet.ini";
  // The settings path is a link to a character device rather than a regular file.
  std::filesystem::create_symlink("/dev/null", path);
  EXPECT_EQ(SaveRefusedWithoutRoot(program.path(), path, "its target /dev/null is not a regular file"), 0);
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  // The refusal left both the device and the link itself in place.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

}  // namespace
