// The normal form of an entry and the cull's word reader.
#include <gtest/gtest.h>

#include "lexbin/core/text_rules.h"

using namespace lexbin;

// Bracketed parts go first, then runs of spaces become one, then characters of the set are
// removed. That order is why "Smith (ed.), J.-P." keeps two spaces where the comma was and "5 6
// apple" keeps the two spaces its digits left. A "(" pairs with the first ")" after it: in "(a (b)
// c) d" the part "(a (b)" goes and the lone ")" is dropped, leaving "c d".
TEST(NormalizeItem, KeepsLettersBlanksBracesHyphensAndPoints) {
  const common::CharSet punct = StartupPunctSet();
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Smith (ed.), J.-P.", "Smith  J.-P."},
      {"ROSE@flower", "ROSEflower"},
      {"(a (b) c) d", "c d"},
      {"12345", ""},
      {"  ice-cream.  ", "ice-cream."},
      {"a{b|c}d", "a{b|c}d"},
      {"don't", "dont"},
      {"tab\there", "tabhere"},
      {"caf\xE9", "caf"},
      {"New   York", "New York"},
      {"x ) y", "x y"},
      {"tail (unclosed", "tail"},
      {"MixedCase Words", "MixedCase Words"},
      {"5 6 apple", "  apple"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(NormalizeItem(c.in, punct), c.out);
  }
}

TEST(NormalizeItem, StepsKeepTheirOwnRules) {
  // The closed pair goes, and an unclosed "(" takes the rest of the text with it.
  EXPECT_EQ(StripParens("a(b)c(d"), "ac");
  // A lone ")" is dropped, the text from an unclosed "(" is removed, and the result is trimmed.
  EXPECT_EQ(StripParens(") lone ( rest"), "lone");
  EXPECT_EQ(OneSpace("   "), "   ");  // blank after trimming: unchanged
  EXPECT_EQ(OneSpace(" a  b   c "), "a b c");
  EXPECT_EQ(OneSpace("a\t\tb"), "a\t\tb");  // only code 32 collapses
}

TEST(PunctSet, StartupTakesHyphenAndPointOut) {
  // The initial set holds every byte except NUL, space, the 52 ASCII letters and the three of
  // "{|}", 199 in all. The startup set takes out the hyphen and the point as well.
  common::CharSet before = InitialPunctSet();
  common::CharSet after = StartupPunctSet();
  EXPECT_TRUE(before.Has('-'));
  EXPECT_TRUE(before.Has('.'));
  EXPECT_FALSE(after.Has('-'));
  EXPECT_FALSE(after.Has('.'));
  for (char c : std::string("@0'#,\x7F\x80\xFF\t")) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
    EXPECT_TRUE(after.Has(c));
  }
  for (char c : std::string(" aZ{|}")) EXPECT_FALSE(after.Has(c));
  EXPECT_FALSE(after.Has('\0'));
  EXPECT_EQ(before.Count(), 256u - 1 - 1 - 52 - 3);
}

namespace {
// Reads words until the scanner has no text left, so text made only of delimiters gives a single
// empty word.
std::vector<std::string> AllWords(const std::string& text) {
  std::vector<std::string> words;
  WordScanner s(text, WordDelimiters());
  while (s.HasText()) words.push_back(s.Next());
  return words;
}
}  // namespace

// Every character that is not a letter, brace or bar splits words, including digits and bytes
// above 127.
TEST(GetWord, SplitsAtEveryDelimiter) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  } cases[] = {
      {"co-op", {"co", "op"}},
      {"don't", {"don", "t"}},
      {"R2D2", {"R", "D"}},
      {"  The cat, the CAT.  ", {"The", "cat", "the", "CAT"}},
      {"a{b}|c d", {"a{b}|c", "d"}},
      {"caf\xE9 au lait", {"caf", "au", "lait"}},
      {"...", {""}},
      {"", {}},
      {"one", {"one"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AllWords(c.text), c.words);
  }
}

TEST(GetWord, ShortensTheTextBehindTheWord) {
  // Each call returns the next word and leaves the text starting at the word after it, with
  // surrounding delimiters removed. On empty text it returns "".
  std::string text = "  alpha, beta  ";
  EXPECT_EQ(GetWord(text, WordDelimiters()), "alpha");
  EXPECT_EQ(text, "beta");
  EXPECT_EQ(GetWord(text, WordDelimiters()), "beta");
  EXPECT_EQ(text, "");
  EXPECT_EQ(GetWord(text, WordDelimiters()), "");
}
