// The editor's core: the file-list line both ways, the indent steps, the font
// size field, and the start-up reading of the lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/lines.h"
#include "penloft/core/formatting.h"
#include "penloft/core/list_line.h"
#include "penloft/core/lists.h"
#include "platform/fake/fakes.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using namespace penloft;

namespace {

// A made-up program folder, ending in a slash, that UnFormatFn puts in front of any line that
// names no folder of its own.
const std::string kProg = "/opt/pen/";

// FormatFn brackets the name and pads with spaces so the folder starts at column 32: "[a.txt]" is
// 7 characters, plus 25 spaces makes 32. A 30-character name fills the 32 columns with its
// brackets and a 31-character name overruns them, so neither gets any padding.
TEST(ListLine, FormatsNamePaddedToColumn32ThenFolder) {
  EXPECT_EQ(FormatFn("/docs/a.txt"), "[a.txt]" + std::string(25, ' ') + "/docs/");
  const std::string name30(30, 'n');
  EXPECT_EQ(FormatFn("/d/" + name30), "[" + name30 + "]/d/");
  const std::string name31(31, 'n');
  EXPECT_EQ(FormatFn("/d/" + name31), "[" + name31 + "]/d/");
}

TEST(ListLine, FormattedLinesReadBack) {
  for (const std::string& path : std::vector<std::string>{"/docs/a.txt", "/d/" + std::string(30, 'x') + ".rtf", "/a b/c d.txt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(UnFormatFn(FormatFn(path), kProg), path);
    // Leading blanks and tabs and a trailing carriage return, as a line read from a CRLF file may
    // carry, must not change the path read back.
    EXPECT_EQ(UnFormatFn("  \t" + FormatFn(path) + "  \r", kProg), path);
  }
}

// Lines not made by FormatFn: a bare name or a bracketed name with nothing after it goes into the
// program folder, a "[" with no "]" is kept as written, and an empty line gives the program folder
// itself, not an empty path.
TEST(ListLine, ReadingRuleForOtherLines) {
  struct Case {
    std::string line, path;
  } cases[] = {
      {"b.txt", kProg + "b.txt"},                     // no folder: the program folder
      {"  /x/y.txt  ", "/x/y.txt"},                   // plain path, trimmed
      {"[half/open.txt", "[half/open.txt"},           // "[" without "]": unchanged
      {"[only.txt]", kProg + "only.txt"},             // no folder after "]"
      {"[a.txt]   /f/  ", "/f/a.txt"},
      {"", kProg},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(UnFormatFn(c.line, kProg), c.path);
  }
}

// A file name holding "]" or "[" does not read back as written, so a list line cannot carry such a
// name.
TEST(ListLine, BracketsInNamesDoNotSurvive) {
  EXPECT_NE(UnFormatFn(FormatFn("/d/x]y.txt"), kProg), "/d/x]y.txt");
  EXPECT_NE(UnFormatFn(FormatFn("/d/[x].txt"), kProg), "/d/[x].txt");
}

// BrowsedPath joins folder and name with exactly one slash whether or not the folder already ends
// in one.
TEST(ListLine, BrowsedPathAddsOneSlash) {
  EXPECT_EQ(BrowsedPath("/a", "b.txt"), "/a/b.txt");
  EXPECT_EQ(BrowsedPath("/a/", "b.txt"), "/a/b.txt");
}

// ParaIndents is first, left, right. Each indent adds 10 to first and right and leaves left alone;
// it refuses, changing nothing, once left is 500 or more, so 499 is the last value at which it
// still acts.
TEST(Indents, IndentRaisesFirstAndRightWhileLeftAtMost499) {
  ParaIndents p;
  EXPECT_TRUE(IndentParagraph(p));
  EXPECT_EQ(p, (ParaIndents{10, 0, 10}));
  p = {0, 499, 0};
  EXPECT_TRUE(IndentParagraph(p));
  p = {0, 500, 0};
  EXPECT_FALSE(IndentParagraph(p));
  EXPECT_EQ(p, (ParaIndents{0, 500, 0}));
}

// The editor index picks the gate: index 0 acts only when the first indent is above 0, index 1
// only when the left indent is above 0. When it acts, first and right end at 0 here and left falls
// by 10 but never below 0, so left 25 becomes 15 and left 4 becomes 0.
TEST(Indents, OutdentGateDiffersPerEditorAndNeverGoesNegative) {
  struct Case {
    const char* what;
    ParaIndents before;
    int editor;
    bool acts;
    ParaIndents after;
  } cases[] = {
      {"editor 1 after one indent", {10, 0, 10}, 0, true, {0, 0, 0}},
      {"editor 1 at first 0", {0, 30, 5}, 0, false, {0, 30, 5}},
      {"editor 1 lowers left", {20, 25, 10}, 0, true, {0, 15, 0}},
      {"editor 1 left stops at 0", {20, 4, 10}, 0, true, {0, 0, 0}},
      {"editor 2 after one indent", {10, 0, 10}, 1, false, {10, 0, 10}},
      {"editor 2 with left 10", {0, 10, 7}, 1, true, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParaIndents p = c.before;
    EXPECT_EQ(OutdentParagraph(p, c.editor), c.acts);
    EXPECT_EQ(p, c.after);
  }
}

// Empty, non-numeric and "0" all give 6, a leading blank is skipped, and values above 126 are cut
// to 126, so "999" gives 126 while "7" stays 7.
TEST(FontSize, FieldText) {
  struct Case {
    const char* text;
    int size;
  } cases[] = {{"8", 8}, {"7", 7}, {"", 6}, {"abc", 6}, {" 12", 12}, {"126", 126}, {"999", 126}, {"0", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FontSizeFromText(c.text), c.size);
  }
}

// Row and column count from 1, so zero-based row 4 and column 11 read "Row 5 Col 12", while the
// selection start stays zero-based.
TEST(Labels, RowColIsOneBasedSelectionIsNot) {
  EXPECT_EQ(RowColText(0, 0), "Row 1 Col 1");
  EXPECT_EQ(RowColText(4, 11), "Row 5 Col 12");
  EXPECT_EQ(SelectionText(0, 3), "Start 0 Len 3");
}

// A program folder in a temporary folder, removed after.
class ListsTest : public ::testing::Test {
 protected:
  // temp_.path() ends in a slash, so its parent_path is the same folder without it: dir_ suits
  // fs::path joins and folder_ suits string concatenation, and both name the same files.
  void SetUp() override {
    dir_ = fs::path(temp_.path()).parent_path();
    folder_ = temp_.path();
    // Every start-up file name is derived from the program folder; the next test pins each one.
    names_ = MakeStartNames(folder_);
  }
  void Write(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(common::WriteLines(path, lines));
  }
  common_test::TempFolder temp_;  // private, removed with all in it after the test
  fs::path dir_;
  std::string folder_;
  StartNames names_;
  platform::FakeDialogs dialogs_;
};

TEST_F(ListsTest, StartNamesComeFromTheProgramFolder) {
  EXPECT_EQ(names_.helpFilePath, folder_ + "THelp1.rtf");
  EXPECT_EQ(names_.listOfListsFileName, folder_ + "penloft.ini");
  EXPECT_EQ(names_.richFileName, folder_ + "penloft.rtf");
  EXPECT_EQ(names_.textFileName, folder_ + "penloft.txt");
  EXPECT_EQ(names_.fileListFileName, folder_ + "filelist1.txt");
}

// docs.txt is named without a folder, so it is looked for in the program folder; only the first
// line of the list of lists decides which list loads, and the second is just kept as a line.
TEST_F(ListsTest, StartReadsListOfListsAndItsFirstList) {
  Write(folder_ + "docs.txt", {FormatFn("/d/a.txt"), "b.txt"});
  Write(names_.listOfListsFileName, {"[docs.txt]", FormatFn("/else/other.txt")});
  const StartLists s = LoadStartLists(names_, dialogs_);
  EXPECT_EQ(s.listOfLists.size(), 2u);
  EXPECT_TRUE(s.fileListLoaded);
  EXPECT_EQ(s.fileListFileName, folder_ + "docs.txt");
  EXPECT_EQ(s.fileList, (std::vector<std::string>{FormatFn("/d/a.txt"), "b.txt"}));
  EXPECT_TRUE(dialogs_.MessageTexts().empty());
}

// Each block leaves its files for the next. A missing or non-regular file makes start-up fall back
// to the default file-list name, and none of the four cases may raise a message.
TEST_F(ListsTest, StartIsSilentWhenFilesAreMissingOrNotRegular) {
  {
    SCOPED_TRACE("no list of lists");
    const StartLists s = LoadStartLists(names_, dialogs_);
    EXPECT_TRUE(s.listOfLists.empty());
    EXPECT_FALSE(s.fileListLoaded);
    EXPECT_EQ(s.fileListFileName, names_.fileListFileName);
  }
  {
    SCOPED_TRACE("first list missing");
    // The bracketed form with a folder after it, naming a file that does not exist.
    Write(names_.listOfListsFileName, {"[gone.txt]" + folder_});
    const StartLists s = LoadStartLists(names_, dialogs_);
    EXPECT_EQ(s.listOfLists.size(), 1u);
    EXPECT_TRUE(s.fileList.empty());
    EXPECT_EQ(s.fileListFileName, names_.fileListFileName);
  }
  {
    SCOPED_TRACE("first list is a folder");
    fs::create_directory(dir_ / "sub");
    // A plain path that names a folder, not a file, is not loaded as the first list.
    Write(names_.listOfListsFileName, {folder_ + "sub"});
    EXPECT_FALSE(LoadStartLists(names_, dialogs_).fileListLoaded);
  }
  {
    SCOPED_TRACE("list of lists is a folder");
    fs::remove(names_.listOfListsFileName);
    // The list-of-lists path itself is made a folder, so it cannot be read as lines.
    fs::create_directory(names_.listOfListsFileName);
    EXPECT_TRUE(LoadStartLists(names_, dialogs_).listOfLists.empty());
  }
  EXPECT_TRUE(dialogs_.MessageTexts().empty());
}

// A regular file that cannot be read, whoever runs the test: reading the
// process's own memory from offset 0 fails.
void MakeUnreadable(const std::string& path) { fs::create_symlink("/proc/self/mem", path); }

// Unlike a missing file, an unreadable one gets one message naming its path, and start-up still
// returns the defaults: the first run reports the first list, the second the list of lists itself.
TEST_F(ListsTest, StartReportsUnreadableFilesAndGoesOn) {
  MakeUnreadable(folder_ + "locked.txt");
  Write(names_.listOfListsFileName, {"[locked.txt]"});
  StartLists s = LoadStartLists(names_, dialogs_);
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{"Can't find first list: " + folder_ + "locked.txt"}));
  EXPECT_TRUE(s.fileList.empty());
  EXPECT_FALSE(s.fileListLoaded);
  EXPECT_EQ(s.fileListFileName, names_.fileListFileName);

  dialogs_.Clear();
  fs::remove(names_.listOfListsFileName);
  MakeUnreadable(names_.listOfListsFileName);
  s = LoadStartLists(names_, dialogs_);
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{"Cannot load ini file: " + names_.listOfListsFileName}));
  EXPECT_TRUE(s.listOfLists.empty());
}

// On failure the caller's lines stay as they were, and the message carries no path.
TEST_F(ListsTest, ListOfListsLineReportsAnUnreadableList) {
  MakeUnreadable(folder_ + "bad.txt");
  std::vector<std::string> lines{"kept"};
  std::string path;
  EXPECT_EQ(LoadListOfListsLine("[bad.txt]", folder_, lines, path, dialogs_), ListLoad::Failed);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{"File could not be loaded."}));
}

// A blank line or a file that does not exist returns Missing with no message and leaves the lines
// alone; only an existing file replaces both lines and path.
TEST_F(ListsTest, ListOfListsLineLoadsOnlyExistingFiles) {
  Write(folder_ + "l2.txt", {"one", "two"});
  std::vector<std::string> lines{"kept"};
  std::string path = "before";
  EXPECT_EQ(LoadListOfListsLine("   ", folder_, lines, path, dialogs_), ListLoad::Missing);
  EXPECT_EQ(LoadListOfListsLine("[none.txt]", folder_, lines, path, dialogs_), ListLoad::Missing);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(LoadListOfListsLine(FormatFn(folder_ + "l2.txt"), folder_, lines, path, dialogs_), ListLoad::Loaded);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(path, folder_ + "l2.txt");
  EXPECT_TRUE(dialogs_.MessageTexts().empty());
}

// Every line, the empty and the last included, ends with CRLF, so {"a", "", "b"} becomes
// "a\r\n\r\nb\r\n" and reads back as the same three lines.
TEST_F(ListsTest, ListFilesSaveWholeAndReportFailure) {
  const std::string path = folder_ + "saved.txt";
  ASSERT_TRUE(SaveListFile(path, {"a", "", "b"}, dialogs_));
  std::string bytes;
  ASSERT_TRUE(common::ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "a\r\n\r\nb\r\n");
  std::vector<std::string> lines;
  ASSERT_TRUE(LoadListFile(path, lines, dialogs_));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));

  EXPECT_FALSE(SaveListFile(folder_ + "no/such/dir.txt", {"x"}, dialogs_));
  // A failed load leaves the vector as it was, and each failure adds one message, save first, then
  // load.
  EXPECT_FALSE(LoadListFile(folder_ + "absent.txt", lines, dialogs_));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{"File could not be saved", "File could not be loaded."}));
}

}  // namespace
