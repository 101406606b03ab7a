// The Word Weeder's rules: bisection, copying checks, and the expunge that
// rewrites dictionary letter files in a temporary folder.
#include <gtest/gtest.h>

#include "common/lines.h"
#include "maker/core/word_weeder.h"
#include "platform/fake/fakes.h"
#include "temp_folder.h"

namespace {

using maker::CheckList;
using Lines = std::vector<std::string>;

// Starts from MakeCheckList's unchecked items and marks the given positions; each index is used
// without a bounds check, so it must be below words.size().
CheckList Checked(const Lines& words, const std::vector<int>& checked) {
  CheckList l = maker::MakeCheckList(words);
  for (int i : checked) l[static_cast<size_t>(i)].checked = true;
  return l;
}

TEST(WeederSearch, BisectionFindsUpperCasedWholeLines) {
  // Keys are compared with each whole line upper-cased, comment included, so ROSE misses "rose@a
  // flower" and BETA matches both Beta and beta but reports 2. On a miss the index is where the
  // bisection stopped, not an insertion point: DELTA falls between BETA (2) and GAMMA (3) yet
  // reports 2.
  const Lines lines = {"apple", "Beta", "beta", "GAMMA", "rose@a flower"};
  struct Case {
    std::string word;
    bool found;
    int index;
  };
  const std::vector<Case> cases = {
      {"APPLE", true, 0}, {"beta", true, 2}, {"gamma", true, 3}, {"DELTA", false, 2},
      {"AARDVARK", false, 0}, {"ROSE", false, 3}, {"ZEBRA", false, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    int index = -1;
    EXPECT_EQ(maker::AlgorithmA(lines, c.word, index), c.found);
    EXPECT_EQ(index, c.index);
  }
  int index = -1;
  // An empty list misses and still overwrites the index, from -1 to 0.
  EXPECT_FALSE(maker::AlgorithmA({}, "A", index));
  EXPECT_EQ(index, 0);
}

TEST(WeederChecks, CopyChecksMarksSameWordsInListsOfTheSameLetter) {
  maker::WeederLists lists = {Checked({"SAT", "SET", "SIT"}, {2}), Checked({"TAB", "TIN"}, {}),
                              Checked({"SET", "SIT"}, {0})};
  // The number counts lists from 1: only lists[0] holds a checked SIT, and lists[2] gains that
  // check.
  maker::CopyChecks(lists, 1);
  // By text: SIT is item 2 of list 1 and item 1 of list 3; list 2 begins with T.
  EXPECT_TRUE(lists[2][0].checked);  // marks are only added
  EXPECT_TRUE(lists[2][1].checked);
  EXPECT_TRUE(maker::nonechecked(lists[1]));
  maker::CopyChecks(lists, 0);  // the help text is showing: nothing
  // Only SIT was checked in list 1, so deleting the checked items leaves SAT and SET.
  maker::DeleteChecked(lists[0]);
  EXPECT_EQ(maker::CheckListTexts(lists[0]), (Lines{"SAT", "SET"}));
}

class ExpungeFixture : public ::testing::Test {
 protected:
  // The folder path and the letter are joined directly, so dir.path() must end with a separator.
  std::string File(char letter) { return dir.path() + std::string(1, letter) + ".txt"; }
  std::string Read(char letter) {
    std::string bytes;
    common::ReadFileBytes(File(letter), bytes);
    return bytes;
  }
  void Expunge() {
    maker::ExpungeViews views;
    views.memo = [this](const std::string& s) { memo.push_back(s); };
    maker::DoExpungeFiles(dir.path(), lists, deleted, dialogs, views, &sound, true);
  }
  common_test::TempFolder dir;
  platform::FakeDialogs dialogs;
  platform::FakeSound sound;
  maker::WeederLists lists;
  int deleted = 0;
  Lines memo;
};

TEST_F(ExpungeFixture, RemovesCheckedWordsAndKeepsEveryOtherByte) {
  common_test::WriteRaw(File('S'), "sat\r\nSET@note\r\nsit\nsob\r\nsun");
  common_test::WriteRaw(File('T'), "tab\r\ntin\r\n");
  lists = {Checked({"SAT", "SET", "SIT", "SUN"}, {0, 1, 3}), Checked({"TAB", "TIN"}, {}),
           Checked({"SAT", "SIT"}, {1})};
  // In S.txt, sat goes with its CRLF, and sun, the unterminated last line, takes the break before
  // it, so sob now ends the file without one; sit keeps its lone LF, and sob, absent from the
  // list, stays.
  Expunge();
  // SET is held with a comment, so it is not found and stays checked; the
  // third list shares S with the first and is not applied.
  EXPECT_EQ(Read('S'), "SET@note\r\nsit\nsob");
  EXPECT_EQ(Read('T'), "tab\r\ntin\r\n");
  // List 1 loses SAT and SUN, the two words found and removed from the file.
  EXPECT_EQ(maker::CheckListTexts(lists[0]), (Lines{"SET", "SIT"}));
  EXPECT_TRUE(lists[0][0].checked);
  EXPECT_EQ(maker::CheckListTexts(lists[2]), (Lines{"SAT", "SIT"}));
  EXPECT_EQ(deleted, 2);
  // The memo names each removed line as it stood in the file, lower case here.
  EXPECT_EQ(memo, (Lines{"Deleted sat", "Deleted sun"}));
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  // After copying the checks of list 3, the next expunge removes SIT.
  maker::CopyChecks(lists, 3);
  Expunge();
  EXPECT_EQ(Read('S'), "SET@note\r\nsob");
  // deleted keeps a running total across calls: 2 from the first run and 1 for SIT.
  EXPECT_EQ(deleted, 3);
}

TEST_F(ExpungeFixture, OneWordListKeepsTheOtherListsWithTheirOwnLetters) {
  common_test::WriteRaw(File('S'), "sat\r\nsit\r\n");
  common_test::WriteRaw(File('T'), "tab\r\ntin\r\n");
  lists = {Checked({"SAT"}, {0}), Checked({"SAT", "SIT"}, {1}), Checked({"TAB", "TIN"}, {0})};
  // S.txt keeps sat although list 1 checks it, so the one-word list 1 is not applied; list 2
  // supplies the S words, removing sit, and list 3 the T words, removing tab.
  Expunge();
  EXPECT_EQ(Read('S'), "sat\r\n");
  EXPECT_EQ(Read('T'), "tin\r\n");
}

TEST_F(ExpungeFixture, MissingFileEndsTheExpungeAfterEarlierFilesAreWritten) {
  common_test::WriteRaw(File('S'), "sat\r\nsit\r\n");
  lists = {Checked({"SAT", "SIT"}, {0}), Checked({"WAX", "WIT"}, {0}), Checked({"TAB", "TIN"}, {0})};
  Expunge();
  EXPECT_EQ(Read('S'), "sit\r\n");
  // S.txt is rewritten before W.txt fails to load. T.txt is absent too, yet only one message
  // appears, so the expunge stops at W without trying T.
  EXPECT_EQ(dialogs.MessageTexts(), (Lines{"Could not load " + File('W')}));
  EXPECT_TRUE(sound.played.empty());
}

TEST(WeederQuestion, ExampleShowsAtMostTenCheckedWords) {
  Lines words;
  for (char c = 'A'; c <= 'L'; ++c) words.push_back(std::string("S") + c);
  std::vector<int> all;
  for (int i = 0; i < 12; ++i) all.push_back(i);
  // Twelve words are checked, but the example stops at ten, each followed by a blank.
  EXPECT_EQ(maker::ExpungeQuestion(Checked(words, all)),
            "This will expunge the rejected words in this list from the Dictionary!\r\rExample: "
            "SA SB SC SD SE SF SG SH SI SJ \r... etc. will be deleted \r\rGo ahead and Expunge?");
  // With nothing checked the example is empty, and the line break follows "Example: " directly.
  EXPECT_NE(maker::ExpungeQuestion(Checked(words, {})).find("Example: \r"), std::string::npos);
}

}  // namespace
