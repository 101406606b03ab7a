// splitdict: a word list into 26 letter files in the dictionary order.
#include <gtest/gtest.h>

#include "temp_folder.h"
#include "tools/splitdict/split_letters.h"

using common_test::TempFolder;

TEST(SplitDict, SortsEachLetterAndSkipsOtherLines) {
  // Lines are put in one bucket per letter, by first character ignoring case, and each bucket is
  // sorted in the dictionary order. The empty line, the one led by a digit and the one led by a
  // byte above 127 go nowhere, so 5 of the 8 lines are kept.
  auto buckets = splitdict::SplitByLetter({"beta", "Alpha", "apple", "", "1st", "\xC5ngstr\xF6m", "Zed", "Bar's"});
  EXPECT_EQ(buckets[0], (std::vector<std::string>{"Alpha", "apple"}));
  EXPECT_EQ(buckets[1], (std::vector<std::string>{"Bar's", "beta"}));
  EXPECT_EQ(buckets[25], std::vector<std::string>{"Zed"});
  size_t total = 0;
  for (const auto& b : buckets) total += b.size();
  EXPECT_EQ(total, 5u);
}

// An existing lower-case a.txt is reused and its old line replaced, while other letters get
// upper-case names. All 26 files are written, empty where no word belongs. A folder that does not
// exist makes the call return false with an error naming it.
TEST(SplitDict, WritesAll26FilesAndUsesAnExistingLowerCaseName) {
  TempFolder dir;
  dir.Write("a.txt", "old\r\n");
  ASSERT_TRUE(splitdict::WriteLetterFiles(dir.path(), {"cat", "ant"}, nullptr));
  EXPECT_EQ(dir.Read("a.txt"), "ant\r\n");
  EXPECT_FALSE(dir.Exists("A.txt"));
  EXPECT_EQ(dir.Read("C.txt"), "cat\r\n");
  EXPECT_TRUE(dir.Exists("Z.txt"));
  EXPECT_EQ(dir.Read("Z.txt"), "");
  std::string error;
  EXPECT_FALSE(splitdict::WriteLetterFiles(dir / "missing/", {"x"}, &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}
