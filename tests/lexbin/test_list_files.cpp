// List files: plain lines and the rich-text rule.
#include <gtest/gtest.h>

#include "lexbin/core/list_files.h"
#include "temp_folder.h"

using namespace lexbin;
using common_test::TempFolder;

// The extension is matched without regard to case. A name that is only "rtf", with no point before
// it, is not taken for rich text.
TEST(ListFiles, RtfRuleIsChosenByExtensionInAnyCase) {
  EXPECT_TRUE(IsRtfListName("/x/list.RTF"));
  EXPECT_TRUE(IsRtfListName("list.rtf"));
  EXPECT_TRUE(IsRtfListName("a.Rtf"));
  EXPECT_FALSE(IsRtfListName("list.txt"));
  EXPECT_FALSE(IsRtfListName("rtf"));
}

// The file's first paragraph is dropped, so its ten paragraphs give nine items. Items keep any
// single bytes above 127 as read.
TEST(ListFiles, RichTextDropsItsFirstParagraph) {
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadRtfListFile(QUILLET_TEST_DATA "/lexbin/ten_paragraphs.rtf", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"alpha", "beta", "gamma", "delta", "caf\xE9", "epsilon", "zeta",
                                             "eta", "theta"}));
}

// unheld counts the characters inside items that a single-byte list cannot hold and that come
// through as "?". The Cyrillic case has two in its first item and one in its second, 3 in all.
// Characters in the dropped heading are not counted. A soft line break ends the heading as a
// paragraph does, and a file that is not rich text is read as plain lines.
TEST(ListFiles, RichTextCountsTheItemCharactersAListCannotHold) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
    size_t unheld;
  } cases[] = {
      {"1252 only", "{\\rtf1\\ansi Head\\par caf\\'e9\\par \\u8364?\\par}", {"caf\xE9", "\x80"}, 0},
      {"Cyrillic items", "{\\rtf1\\ansi Head\\par \\u1050?\\u1086?\\par a\\u1090?\\par}", {"??", "a?"}, 3},
      {"only the heading", "{\\rtf1\\ansi \\u1050?\\u1086?\\par word\\par}", {"word"}, 0},
      {"soft break", "{\\rtf1\\ansi Head\\line \\u937?\\par}", {"?"}, 1},
      {"plain text", "\xCA\xEE\xF2\r\nx\r\n", {"\xCA\xEE\xF2", "x"}, 0},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("l.rtf", c.bytes);
    std::vector<std::string> lines;
    // Preset to 99 so that the cases expecting 0 prove the reader writes the count.
    size_t unheld = 99;
    ASSERT_TRUE(ReadRtfListFile(dir / "l.rtf", lines, nullptr, nullptr, &unheld));
    EXPECT_EQ(lines, c.items);
    EXPECT_EQ(unheld, c.unheld);
  }
}

// A list written as plain lines under an .rtf name is read back whole, without its first line
// taken for a heading, over two save-and-open rounds.
TEST(ListFiles, PlainTextUnderAnRtfNameLosesNothingWhenReopened) {
  TempFolder dir;
  const std::vector<std::string> items = {"one", "two", "three"};
  ASSERT_TRUE(WriteListFile(dir / "list.rtf", items));
  for (int round = 0; round < 2; ++round) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadRtfListFile(dir / "list.rtf", lines));
    EXPECT_EQ(lines, items);
    ASSERT_TRUE(WriteListFile(dir / "list.rtf", lines));
  }
}

// CR-LF, LF and a lone CR all end a line on reading. Writing ends every line, the last one too,
// with CR-LF. A missing file makes both readers return false and fills the error text.
TEST(ListFiles, PlainRoundTripAndMissingFile) {
  TempFolder dir;
  dir.Write("l.txt", "b\r\na\xE9\nc\r");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadListFile(dir / "l.txt", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"b", "a\xE9", "c"}));
  ASSERT_TRUE(WriteListFile(dir / "out.txt", lines));
  EXPECT_EQ(dir.Read("out.txt"), "b\r\na\xE9\r\nc\r\n");
  std::string error;
  EXPECT_FALSE(ReadListFile(dir / "missing.txt", lines, &error));
  EXPECT_FALSE(ReadRtfListFile(dir / "missing.rtf", lines, &error));
  EXPECT_FALSE(error.empty());
}
