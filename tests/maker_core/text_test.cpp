// The quote text routines: the split, the blank and hyphen passes, the
// parenthesis strip and the acrostic letter test.
#include <gtest/gtest.h>

#include "maker/core/puzzle.h"

namespace {

// Only the first two @ split the line, so later ones stay in the quote, and a single @ leaves the
// work empty. With no @ the three parts are emptied and ok is false.
TEST(SplitQuoteLine, SplitsAtFirstTwoSeparatorsWithoutTrimming) {
  struct Case {
    std::string line, author, work, quote;
    bool ok;
  } cases[] = {
      {"A@B@C@D", "A", "B", "C@D", true},
      {"A@C", "A", "", "C", true},
      {"@@", "", "", "", true},
      {"@", "", "", "", true},
      {" Tim @ Work @ a quote ", " Tim ", " Work ", " a quote ", true},
      {"no separator", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The parts start as x and ok as the opposite of the expected value, so each check proves the
    // call wrote that output.
    std::string a = "x", w = "x", q = "x";
    bool ok = !c.ok;
    maker::SplitQuoteLine(c.line, a, w, q, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(a, c.author);
    EXPECT_EQ(w, c.work);
    EXPECT_EQ(q, c.quote);
  }
}

// An empty line returns without touching any output, and ok keeps the true it was given.
TEST(SplitQuoteLine, EmptyLineLeavesTheCallersValues) {
  std::string a = "a", w = "w", q = "q";
  bool ok = true;
  maker::SplitQuoteLine("", a, w, q, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(a + w + q, "awq");
}

// Blank runs shrink to one and blanks beside a hyphen go, but the last character is never removed,
// so "A   " loses only one blank.
TEST(FixSpacesAndHyphens, MakesExactlyItsThreePasses) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"A  B - C", "A B-C"},
      {"A   B", "A B"},
      {"AB  ", "AB  "},      // the last character is never a follower
      {"A   ", "A  "},
      {"A-  B", "A-B"},
      {"A -", "A-"},          // the backward pass reaches the end
      {"  A", " A"},
      {"", ""},
      {"-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.in + "'");
    EXPECT_EQ(maker::FixSpacesAndHyphens(c.in), c.out);
  }
}

// Apostrophes, commas, full stops and digits are dropped while blanks, braces and the bar stay, so
// "1 2 3" becomes two blanks. In "X - Y" only the blank before the hyphen goes.
TEST(MakeMasterQuote, KeepsLettersSeparatorsAndBracesAndMakesOneHyphenPass) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"IT'S A DOG, SIR.", "ITS A DOG SIR"},
      {"X - Y", "X- Y"},     // no step back after the first deletion
      {"X -Y", "X-Y"},
      {"X- Y", "X-Y"},
      {"AB -", "AB -"},      // a hyphen in the last position is never examined
      {"{A|B}", "{A|B}"},
      {"1 2 3", "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.in + "'");
    EXPECT_EQ(maker::MakeMasterQuote(c.in), c.out);
  }
}

TEST(StripParens, DropsBracketedPartsAndCleans) {
  EXPECT_EQ(maker::StripParens("Old Proverb (translated)"), "OLD PROVERB");
  // Brackets do not nest: "(a(b)" is cut at the first closing bracket, the stray closing bracket
  // is dropped as punctuation, and c is upper-cased to C.
  EXPECT_EQ(maker::StripParens("(a(b)c)"), "C");
  EXPECT_EQ(maker::StripParens("Anonymous (attrib.)"), "ANONYMOUS");
  EXPECT_EQ(maker::StripParens(" O'Brien, J. "), "OBRIEN J");
}

// Letters are counted without regard to case, and the message is left alone when every letter is
// covered. In EEEZZ both E and Z fall short, and E is the one named.
TEST(CheckAcrosticLetters, NamesTheFirstLetterThatFallsShort) {
  std::string message = "untouched";
  EXPECT_TRUE(maker::CheckAcrosticLetters("TIM", "I met a man", message));
  EXPECT_EQ(message, "untouched");

  EXPECT_FALSE(maker::CheckAcrosticLetters("NEED", "end", message));
  EXPECT_EQ(message, "Letter E appears 2 times in Author/Work but only 1 times in Quote");

  EXPECT_FALSE(maker::CheckAcrosticLetters("ABCQ", "a b c", message));
  EXPECT_EQ(message, "Letter Q appears 1 times in Author/Work but only 0 times in Quote");

  EXPECT_FALSE(maker::CheckAcrosticLetters("EEEZZ", "ee", message));
  EXPECT_EQ(message, "Letter E appears 3 times in Author/Work but only 2 times in Quote");
}

// Leading blanks are skipped, and what remains of the text is trimmed at both ends while its inner
// double blank stays. An empty text gives an empty word.
TEST(GetNextWord, TakesTheWordBeforeTheFirstBlank) {
  std::string text = "  one two  three ", word;
  maker::GetNextWord(text, word);
  EXPECT_EQ(word, "one");
  EXPECT_EQ(text, "two  three");
  text = "last";
  maker::GetNextWord(text, word);
  EXPECT_EQ(word, "last");
  EXPECT_EQ(text, "");
  maker::GetNextWord(text, word);
  EXPECT_EQ(word, "");
}

}  // namespace
