// Delete from Dictionary on real letter files, the reload's folder rule, the
// bisection it searches with and the question texts of the list commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/candidates.h"
#include "maker/core/lists.h"
#include "platform/fake/fakes.h"
#include "tests/maker_lists/unwritable.h"
#include "temp_folder.h"

namespace {

using maker::DictionaryDelete;

// Files are written through folder_ and deleted through dictFolder, so both must name the
// temporary folder; parent_path of a path that ends in a separator drops only that separator.
class DictionaryDeleteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(temp_.path()).parent_path();
    dictFolder = temp_.path();
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The removal callback counts its calls and returns removeOk, so passing false makes the removal
  // of the candidate fail; work receives the lines that are kept.
  DictionaryDelete Delete(const std::string& word, bool removeOk = true) {
    return maker::DeleteFromDictionary(
        word, dictFolder, [&] { ++removals; return removeOk; }, dialogs, &work);
  }

  // Private to the test and removed after it: no other user can see or
  // prepare its files.
  common_test::TempFolder temp_;
  std::filesystem::path folder_;
  std::string dictFolder;
  platform::FakeDialogs dialogs;
  std::vector<std::string> work;
  int removals = 0;
};

TEST_F(DictionaryDeleteTest, FoundWordGoesAndFileIsRewrittenSortedKeepingEveryOtherLine) {
  // Unsorted, LF and lone CR line ends, a blank line, a comment line, a
  // 1252 byte and trailing blanks: every other line survives byte for byte.
  Write("R.txt", "rose@a flower\nrabbit\rot \xE9\r\n\nROAM  \nreef");
  EXPECT_EQ(Delete("rabbit"), DictionaryDelete::Deleted);
  // Lines split at CRLF, LF and lone CR, so "rabbit\rot" yields two. The kept lines are sorted
  // ignoring case (reef, ROAM, rose), the blank one first, and each is written with CRLF.
  EXPECT_EQ(Read("R.txt"), "\r\not \xE9\r\nreef\r\nROAM  \r\nrose@a flower\r\n");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Deleted! RABBIT"});
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(work, (std::vector<std::string>{"", "ot \xE9", "reef", "ROAM  ", "rose@a flower"}));
}

TEST_F(DictionaryDeleteTest, LastWordOfAFileAndALowerCaseFileName) {
  Write("z.txt", "zoo\r\n");
  EXPECT_EQ(Delete("Zoo"), DictionaryDelete::Deleted);
  // Removing the only line leaves an empty file with no line break.
  EXPECT_EQ(Read("z.txt"), "");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Deleted! ZOO"});
}

TEST_F(DictionaryDeleteTest, WordsNotInTheDictionaryLeaveTheFileUntouched) {
  const std::string bytes = "ice-cream\nrose@a flower\nice cream\n";
  Write("I.txt", bytes);
  Write("R.txt", bytes);
  // Each word misses: the hyphen and blank variants differ from it, and an entry's comment is part
  // of its text, so rose misses "rose@a flower".
  for (const char* word : {"icecream", "rose", "ice"}) {
    SCOPED_TRACE(word);
    dialogs.Clear();
    EXPECT_EQ(Delete(word), DictionaryDelete::NotFound);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{common::UpperCase(word) + " was not in the Dictionary"});
  }
  EXPECT_EQ(Read("I.txt"), bytes);
  EXPECT_EQ(Read("R.txt"), bytes);
  EXPECT_EQ(removals, 0);
}

TEST_F(DictionaryDeleteTest, NothingSelectedOrNoLetterFileDoNothingSilently) {
  // An empty word and a word whose letter file is absent both return early: no dialog, no file
  // created, no removal.
  EXPECT_EQ(Delete(""), DictionaryDelete::NothingSelected);
  EXPECT_EQ(Delete("quartz"), DictionaryDelete::NoFile);
  EXPECT_TRUE(dialogs.Calls().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Q.txt"));
  EXPECT_EQ(removals, 0);
}

TEST_F(DictionaryDeleteTest, AnEmptyDictionaryFolderBecomesTheProgramFolderForGood) {
  common::SetProgramFolder(folder_.string());
  Write("M.txt", "moon\nmist\n");
  // An empty dictFolder, passed by reference, is replaced by the program folder and keeps that
  // value after the call.
  dictFolder.clear();
  EXPECT_EQ(Delete("moon"), DictionaryDelete::Deleted);
  EXPECT_EQ(dictFolder, common::ProgramFolder());
  EXPECT_EQ(Read("M.txt"), "mist\r\n");
}

TEST_F(DictionaryDeleteTest, AFailedRewriteLeavesTheFileAndTheCandidateAndSaysSo) {
  const std::string bytes = "cat\ncow\ncub\n";
  Write("C.txt", bytes);
  lists_test::UnwritableFolder locked(folder_.string());
  if (!locked.ok()) GTEST_SKIP() << "cannot lock the folder here";
  // The rewrite fails, so the file keeps its bytes, the candidate callback is never called, and
  // the message carries the found index, 1 for cow.
  EXPECT_EQ(Delete("cow"), DictionaryDelete::Failed);
  EXPECT_EQ(Read("C.txt"), bytes);
  EXPECT_EQ(removals, 0);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Failed to delete, index=1 count=2"});
}

TEST_F(DictionaryDeleteTest, AFailedRemovalFromTheCandidatesKeepsTheRewrite) {
  Write("C.txt", "cat\ncow\ncub\n");
  // Removing the candidate fails only after the file is rewritten, so the rewrite stays although
  // the result is Failed; cub's index is 2.
  EXPECT_EQ(Delete("cub", false), DictionaryDelete::Failed);
  EXPECT_EQ(Read("C.txt"), "cat\r\ncow\r\n");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Failed to delete, index=2 count=2"});
}

TEST(DictionaryBisectionTest, FindsEqualEntriesIgnoringCaseAndTheKeysComment) {
  // Case is ignored, and the key's comment and outer blanks are dropped, but entries keep theirs,
  // so cat misses "cat@pet". With Bee and bee equal the search reports 3; a miss reports where the
  // bisection stopped, 0 for aaa and 5 for zebra.
  const std::vector<std::string> list = {"", "apple", "Bee", "bee", "cat@pet", "dog"};
  struct Case {
    const char* key;
    bool found;
    int index;
  } cases[] = {{"BEE", true, 3}, {"apple", true, 1}, {"dog@barks", true, 5}, {" dog ", true, 5},
               {"cat", false, 3}, {"aaa", false, 0}, {"zebra", false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int index = -1;
    EXPECT_EQ(maker::SearchList1(list, c.key, index), c.found);
    EXPECT_EQ(index, c.index);
  }
  int index = -1;
  // An empty list misses and sets the index to 0.
  EXPECT_FALSE(maker::SearchList1({}, "a", index));
  EXPECT_EQ(index, 0);
}

TEST(ListTextsTest, FolderRuleAndQuestions) {
  // Any slash makes a folder part, even after a blank as in " /words1.txt"; an empty name counts
  // as bare.
  for (const auto& [name, bare] : std::vector<std::pair<std::string, bool>>{
           {"words1.txt", true}, {"", true}, {" /words1.txt", false}, {"lists/words1.txt", false},
           {"/home/u/words1.txt", false}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(maker::HasNoFolderPart(name), bare);
  }
  // The modified question shows only the file name. The quotes and output overwrite questions show
  // the whole path and differ by the blank before "?".
  EXPECT_EQ(maker::QuotesModifiedQuestion("/q/quotes.txt"), "File quotes.txt has been modified! Save it first? ");
  EXPECT_EQ(maker::QuotesOverwriteQuestion("/q/a.txt"), "File /q/a.txt exists! Overwrite?");
  EXPECT_EQ(maker::OutputOverwriteQuestion("/q/a.txt"), "File /q/a.txt exists! Overwrite ?");
  EXPECT_EQ(maker::SaveWordlistTitle(3), "Save Wordlist 3");
}

}  // namespace
