// The character set type and the puzzle maker's fixed sets.
#include <gtest/gtest.h>

#include "common/charset.h"

namespace {

TEST(CharSetTest, SetOperations) {
  const common::CharSet ab = common::CharSet::Of("AB");
  const common::CharSet bc = common::CharSet::Of("BC");
  EXPECT_EQ(ab | bc, common::CharSet::Of("ABC"));
  EXPECT_EQ(ab & bc, common::CharSet::Of("B"));
  EXPECT_EQ(ab - bc, common::CharSet::Of("A"));
  // The complement of a two-member set over 256 byte values leaves 254.
  EXPECT_EQ((~ab).Count(), 254u);
  EXPECT_TRUE(common::CharSet().Empty());
  // Built from raw byte values, so both ends of the byte range, 0xFF and 0, are tested.
  common::CharSet s{0xFF, 0x00};
  EXPECT_TRUE(s.Has('\xFF'));
  EXPECT_TRUE(s.Has('\0'));
  s.Remove('\xFF').Add('z');
  // The length 2 is given because the view would otherwise stop at the literal's NUL.
  EXPECT_EQ(s, common::CharSet::Of(std::string_view("\0z", 2)));
  EXPECT_EQ(common::CharSet::Range(0xF0, 0xFF).Count(), 16u);  // range up to the last byte
}

TEST(CharSetTest, PuzzleMakerSets) {
  EXPECT_EQ(common::Vowels(), common::CharSet::Of("AEIOU"));
  EXPECT_EQ(common::Consonants().Count(), 21u);
  EXPECT_TRUE((common::Vowels() & common::Consonants()).Empty());
  EXPECT_EQ(common::Vowels() | common::Consonants(), common::Letters());
  EXPECT_FALSE(common::Vowels().Has('a'));  // upper case only
  EXPECT_EQ(common::Separators(), common::CharSet::Of(" -"));
}

TEST(CharSetTest, DropSetKeepsOnlyLettersSpaceNulAndBraces) {
  const common::CharSet& drop = common::DropSet();
  // 199: all bytes but NUL, space, the 52 letters of both cases and the three characters {|}.
  EXPECT_EQ(drop.Count(), 256u - 1 - 1 - 52 - 3);
  // The length 9 keeps the trailing NUL among the bytes checked.
  for (char c : std::string_view("AZaz {|}\0", 9)) {
    // The byte is traced as unsigned, so a high byte shows as 233, not as a negative number.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
    EXPECT_FALSE(drop.Has(c));
  }
  // No length is given, so the view ends before the terminating NUL, which must not be in the
  // dropped set.
  for (char c : std::string_view("-'09@~\t\r\x7F\x80\xA9\xE9\xFF")) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
    EXPECT_TRUE(drop.Has(c));
  }
}

}  // namespace
