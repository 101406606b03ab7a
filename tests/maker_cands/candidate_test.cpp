// The candidate test, the bisection search and the two scans, on small
// letter files in tests/data/maker_cands/dict.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cands_fixture.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/candidates.h"
#include "temp_folder.h"

namespace {

using maker::CandidateConditions;
using maker::DictionaryLoad;

const std::string kDict = std::string(QUILLET_TEST_DATA) + "/maker_cands/dict/";

class CandidateTest : public cands_test::CandsFixture {
 protected:
  void SetUp() override {
    CandsFixture::SetUp();
    Answers({"A", "B", "C", "O", "Z"});
  }
  bool Fits(const std::string& word, bool useConditions = false, int row = 0) {
    return maker::IsCandidate(core, row, word, useConditions, conditions);
  }
  // A scan of the A answer's letter file in the folder, which must refuse
  // it with that one message, leaving word list 1 and the candidates empty.
  void ExpectScanRefuses(const std::string& folder, const std::string& message) {
    core.DictionaryFolder = folder;
    Pool("PEX");
    dialogs.Clear();
    common::PackedLines list1(std::vector<std::string>{"X"});
    std::vector<std::string> found;
    EXPECT_EQ(maker::ScanDictionary(core, 0, list1, found, false, conditions, dialogs), DictionaryLoad::Unreadable);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{message});
    EXPECT_TRUE(list1.empty());
    EXPECT_TRUE(found.empty());
  }
  CandidateConditions conditions;
};

TEST_F(CandidateTest, InitialLetterIsCheckedNotCountedAndLettersComeFromThePool) {
  Pool("PLEGRXYZ");
  struct Case { const char* word; bool fits; } cases[] = {
      {"APE", true},    {"APPLE", false},  // two P needed, the pool holds one
      {"ape", true},    {"BPE", false},    // another initial letter
      {"A", true},      {"", false},
      {"AA", false},    // a second A would come from the pool, which holds none
      {"AP-E", true},   // characters other than A to Z are never counted
      {"AP E", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Fits(c.word), c.fits);
  }
}

TEST_F(CandidateTest, LockedLettersFailTheWordTheInitialOneIncluded) {
  Pool("PLE");
  core.LockedLetters[maker::LetterIndex('L')] = true;
  EXPECT_FALSE(Fits("APPLE"));
  EXPECT_TRUE(Fits("APE"));
  core.LockedLetters[maker::LetterIndex('A')] = true;
  EXPECT_FALSE(Fits("APE"));
}

TEST_F(CandidateTest, ConditionsApplyOnlyWhenAsked) {
  Pool("PPLEGREEEES");
  conditions.mustHave = " ee ";
  EXPECT_FALSE(Fits("APPLE", true));
  EXPECT_TRUE(Fits("AGREE", true));
  EXPECT_TRUE(Fits("APPLE", false));
  conditions.mustHave = "A";  // the initial letter does not count
  EXPECT_FALSE(Fits("APPLE", true));
  conditions.mustHave = "";
  conditions.maxLength = 5;
  EXPECT_FALSE(Fits("APPLES", true));
  EXPECT_TRUE(Fits("APPLE", true));
  EXPECT_TRUE(Fits("APPLES", false));
  conditions.maxLength = 0;
  conditions.minLength = 5;
  EXPECT_FALSE(Fits("APE", true));
  EXPECT_TRUE(Fits("APPLES", true));
  conditions.minLength = 0;
  EXPECT_TRUE(Fits("APPLES", true));
}

TEST_F(CandidateTest, AnEmptyAcrosticCellFindsNothing) {
  Pool("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_FALSE(Fits("A", false, 7));    // a row below the last answer
  core.KeyWords.SetCell(1, 2, "");  // an answer row whose letter is gone
  EXPECT_FALSE(Fits("C", false, 2));
  EXPECT_FALSE(Fits("", false, 2));
}

// The scans test raw lines in place; what they find must be exactly what
// cleaning each line and testing the cleaned word finds, in list order.
TEST_F(CandidateTest, ScanOfRawLinesMatchesTestingTheCleanedWords) {
  Answers({"A", "s", "{"});
  const std::string many(254, 'e');
  const std::vector<std::string> lines = {
      "ape", "APE", "a-p{e@note", "@ape", "", " ", "-", "  a pe", "-ape", "a@", "sap", "Sea", "s", "sEe", "ss",
      "{ape", "{", "a}|e", std::string("a\0e", 3), "aq", "apQ", "qa", "ale", "a.l.e", "apple", "ape@@q",
      // Long lines: letter counts beyond what a byte holds, on both sides of 255 characters.
      "s" + many, "s" + many + "e", "s" + many + "ee", "s" + std::string(300, 'e'), std::string(300, ' ') + "sea",
      std::string(300, '-') + "ape", "a" + std::string(400, 'p')};
  struct Setting {
    const char* name;
    int row;
    const char* lockedLetters;
    int manyE;  // the pool's E
    bool useConditions;
    CandidateConditions conditions;
  } settings[] = {
      {"initial A", 0, "", 1, false, {}},
      {"lower-case initial", 1, "", 255, false, {}},
      {"lower-case initial, E for the long lines", 1, "", 300, false, {}},
      {"initial {", 2, "", 1, false, {}},
      {"locked Q", 0, "Q", 1, false, {}},
      {"locked initial", 0, "A", 1, false, {}},
      {"locked S", 1, "S", 300, false, {}},
      {"must have E, 2 to 4 long", 0, "", 2, true, {"e", 2, 4}},
      {"must have EE, no more than 300", 1, "", 300, true, {"EE", 0, 300}},
      {"at least 256 long", 1, "", 300, true, {"", 256, 0}},
      {"conditions off ignore them", 0, "", 2, false, {"ZZ", 9, 1}},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.name);
    core.LockedLetters = {};
    for (const char* c = setting.lockedLetters; *c; ++c) core.LockedLetters[maker::LetterIndex(*c)] = true;
    Pool("PLQS");
    core.Puzzle.PoolCount[maker::LetterIndex('E')] = setting.manyE;
    core.Puzzle.PoolCount[maker::LetterIndex('P')] = 400;
    std::vector<std::string> expected;
    for (const std::string& line : lines) {
      const std::string word = common::CleanListLine(line);
      if (maker::IsCandidate(core, setting.row, word, setting.useConditions, setting.conditions))
        expected.push_back(word);
    }
    EXPECT_EQ(maker::CollectCandidates(core, setting.row, lines, setting.useConditions, setting.conditions), expected);
  }
}

TEST(SearchList1, BisectionOnUpperCasedText) {
  const std::vector<std::string> abg = {"ALPHA", "beta", "GAMMA"};
  struct Case {
    std::vector<std::string> list;
    const char* key;
    bool found;
    int index;
  } cases[] = {
      {abg, " beta@x ", true, 1},  {abg, "DELTA", false, 1}, {abg, "alpha", true, 0},
      {abg, "AARDVARK", false, 0}, {abg, "ZETA", false, 2},  {abg, "gamma", true, 2},
      {{}, "ALPHA", false, 0},     {{"ONE"}, "one", true, 0}, {{"ONE"}, "TWO", false, 0},
      {{"A", "B", "B", "B", "C"}, "B", true, 3},  // the last of equal entries
      {{"ROSE@A FLOWER"}, "ROSE", false, 0},      // entries are not cut at "@"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    int index = -1;
    EXPECT_EQ(maker::SearchList1(c.list, c.key, index), c.found);
    EXPECT_EQ(index, c.index);
  }
}

TEST_F(CandidateTest, DictionaryScanCleansLinesAndReplacesWordList1) {
  core.DictionaryFolder = kDict;
  Pool("PLEXZURSOWB");
  common::PackedLines list1(std::vector<std::string>{"OLD ENTRY"});
  std::vector<std::string> found = {"KEPT"};
  EXPECT_EQ(maker::ScanDictionary(core, 0, list1, found, false, conditions, dialogs), DictionaryLoad::Loaded);
  EXPECT_EQ(list1, (std::vector<std::string>{"", "@only a comment", "ape", "Apple", "ax e", "azure", "rose@a flower"}));
  // Comments are cut off; ROSE does not start with A; APPLE needs two P.
  EXPECT_EQ(found, (std::vector<std::string>{"KEPT", "APE", "AXE", "AZURE"}));
  EXPECT_TRUE(dialogs.Calls().empty());

  found.clear();
  Pool("CLOCKD");
  EXPECT_EQ(maker::ScanDictionary(core, 3, list1, found, false, conditions, dialogs), DictionaryLoad::Loaded);
  EXPECT_EQ(found, (std::vector<std::string>{"OCLOCK"}));  // ODD needs a D
}

TEST_F(CandidateTest, LetterFilesAreFoundWhateverTheCaseOfTheirName) {
  core.DictionaryFolder = kDict;
  Pool("EEOWTAB");
  common::PackedLines list1;
  std::vector<std::string> found;
  std::string path;
  EXPECT_EQ(maker::ScanDictionary(core, 1, list1, found, false, conditions, dialogs, &path), DictionaryLoad::Loaded);
  EXPECT_EQ(path, kDict + "b.txt");
  EXPECT_EQ(found, (std::vector<std::string>{"BEE", "BEET"}));
  found.clear();
  // Both C.txt and c.txt exist: the upper-case one, every time.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(maker::ScanDictionary(core, 2, list1, found, false, conditions, dialogs, &path), DictionaryLoad::Loaded);
    EXPECT_EQ(path, kDict + "C.txt");
  }
  EXPECT_EQ(list1, (std::vector<std::string>{"CAB", "CAT"}));
}

TEST_F(CandidateTest, MissingFileOrNoInitialLetterLeaveWordList1Empty) {
  core.DictionaryFolder = kDict;
  common::PackedLines list1(std::vector<std::string>{"X"});
  std::vector<std::string> found;
  EXPECT_EQ(maker::ScanDictionary(core, 4, list1, found, true, conditions, dialogs), DictionaryLoad::Missing);
  EXPECT_TRUE(list1.empty());
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"File does not exist: " + kDict + "Z.txt"}));

  dialogs.Clear();
  list1 = common::PackedLines(std::vector<std::string>{"X"});
  EXPECT_EQ(maker::ScanDictionary(core, 9, list1, found, true, conditions, dialogs), DictionaryLoad::NoInitialLetter);
  EXPECT_TRUE(list1.empty());
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(CandidateTest, UnreadableLetterFileIsReportedAndFindsNothing) {
  common_test::TempFolder dir;
  // A regular file whose reading fails.
  ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "A.txt").c_str()), 0);
  core.DictionaryFolder = dir.path();
  Pool("PE");
  common::PackedLines list1(std::vector<std::string>{"X"});
  std::vector<std::string> found;
  EXPECT_EQ(maker::ScanDictionary(core, 0, list1, found, false, conditions, dialogs), DictionaryLoad::Unreadable);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Error loading " + dir.path() + "A.txt File too big?"}));
  EXPECT_TRUE(list1.empty());
  EXPECT_TRUE(found.empty());
}

// A FIFO would block the read for ever and a device may never end: the
// message names what is there instead of calling it missing.
TEST_F(CandidateTest, ALetterFileThatIsNoRegularFileIsNamedAsSuch) {
  struct Case {
    const char* what;
    const char* name;
    bool fifo;  // else a link to a device
  } cases[] = {{"a FIFO", "A.txt", true}, {"a FIFO of the lower-case name", "a.txt", true},
               {"a link to a device", "A.txt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common_test::TempFolder dir;
    const std::string path = dir / c.name;
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    }
    ExpectScanRefuses(dir.path(), "File is not a regular file: " + path);
  }
}

// A link whose target is gone, or a folder of the letter's name, is no file
// at all: the letter file is missing, not some other kind of file.
TEST_F(CandidateTest, ALetterNameThatIsADanglingLinkOrAFolderIsMissing) {
  struct Case {
    const char* what;
    bool folder;  // else a link to nothing
  } cases[] = {{"a dangling link", false}, {"a folder", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common_test::TempFolder dir;
    const std::string path = dir / "A.txt";
    if (c.folder) {
      ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    } else {
      ASSERT_EQ(::symlink((dir / "gone.txt").c_str(), path.c_str()), 0);
    }
    core.DictionaryFolder = dir.path();
    Pool("PEX");
    dialogs.Clear();
    common::PackedLines list1(std::vector<std::string>{"X"});
    std::vector<std::string> found;
    EXPECT_EQ(maker::ScanDictionary(core, 0, list1, found, false, conditions, dialogs), DictionaryLoad::Missing);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"File does not exist: " + path});
    EXPECT_TRUE(found.empty());
  }
}

// A program or a picture in the place of a letter file would give
// "words" of NUL bytes; the file is named once and gives nothing.
TEST_F(CandidateTest, ALetterFileThatIsNoTextIsNamedOnceAndGivesNothing) {
  const std::string nul(1, '\0');
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {{"NUL bytes on a line of their own", "ape\r\nA" + nul + nul + "\r\nax e\r\n"},
               {"a NUL inside a word", "a" + nul + "pe\r\n"},
               {"UTF-16 text", std::string("a\0p\0e\0\r\0\n\0", 10)},
               {"a NUL in a comment only", "ape@" + nul + "\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common_test::TempFolder dir;
    const std::string path = dir.Write("A.txt", c.bytes);
    ExpectScanRefuses(dir.path(), "File is not a text file: " + path);
  }
}

// Word lists are loaded by other commands, and a brute-force search reads
// letter files itself: a line holding a NUL is no candidate wherever it comes from.
TEST_F(CandidateTest, ALineHoldingANulIsNoCandidate) {
  Pool("PLE");
  const std::string nul(1, '\0');
  const std::vector<std::string> lines = {"a" + nul + "pe", nul + "ape", "ape" + nul, "a p" + nul + "e@x",
                                          "ape@" + nul, "ale"};
  EXPECT_EQ(maker::CollectCandidates(core, 0, lines, false, conditions), (std::vector<std::string>{"APE", "ALE"}));
  for (const std::string& word : {"A" + nul + "PE", "APE" + nul}) {
    SCOPED_TRACE(common::IntToStr(static_cast<long long>(word.find('\0'))));
    EXPECT_FALSE(Fits(word));
  }
}

TEST_F(CandidateTest, EmptyDictionarySettingMeansTheProgramFolder) {
  const std::string saved = common::ProgramFolder();
  common::SetProgramFolder(kDict);
  EXPECT_EQ(maker::DictionaryFolderOf(core), kDict);
  core.DictionaryFolder = "/elsewhere/";
  EXPECT_EQ(maker::DictionaryFolderOf(core), "/elsewhere/");
  // A folder without its separator is joined directly and names no file in it.
  EXPECT_EQ(maker::DictionaryPath("/elsewhere", 'A'), "/elsewhereA.txt");
  common::SetProgramFolder(saved);
}

TEST_F(CandidateTest, WordListScanExplainsAnEmptyResult) {
  Pool("PLE");
  const std::vector<std::string> list2 = {"bee", "apple", "zebra"};
  conditions = {"QZ", 0, 7};
  EXPECT_EQ(maker::ScanWordlist(core, 0, 2, list2, "/lists/two.txt", true, conditions),
            (std::vector<std::string>{"No words found in word list 2", "(/lists/two.txt)", "meeting these conditions ",
                                      "", "Conditions: Must contain QZ", "Maximum length: 7"}));
  conditions = {"", 3, 9};
  EXPECT_EQ(maker::ScanWordlist(core, 0, 1, list2, "one.txt", true, conditions).back(), "Minimum length: 3");
  EXPECT_EQ(maker::ScanWordlist(core, 0, 4, list2, "four.txt", false, conditions),
            (std::vector<std::string>{"No words found in word list 4", "(four.txt)", "scanning with NO conditions "}));
  const std::vector<std::string> list3 = {"a pe@note", "ale", "ape"};
  EXPECT_EQ(maker::ScanWordlist(core, 0, 3, list3, "three.txt", false, conditions),
            (std::vector<std::string>{"APE", "ALE", "APE"}));
}

}  // namespace
