// The candidate sorts with their tie orders, and the counts and scores
// behind them, with the built-in frequency order and problem letters.
#include <gtest/gtest.h>

#include "cands_fixture.h"
#include "maker/core/candidates.h"

namespace {

using List = std::vector<std::string>;

class SortsTest : public cands_test::CandsFixture {
 protected:
  void SetUp() override {
    CandsFixture::SetUp();
    // Set explicitly so that the scores below do not depend on the defaults.
    core.Puzzle.Frequency = "ETAOINSHRDLUCMFGYPWBVKXJQZ";
    core.Puzzle.ReverseFrequency = "ZQJXKVBWPYGFMCULDRHSNIOATE";
    core.Puzzle.ProblemSet = common::CharSet::Of("BFHJKQVWXYZ");
  }
  const maker::Tpuzzle& P() const { return core.Puzzle; }
};

TEST_F(SortsTest, LengthSortIsStableLongestFirstAndDropsEmptyEntries) {
  struct Case { List in, out; } cases[] = {
      {{"APE", "APPLE", "AX"}, {"APPLE", "APE", "AX"}},
      {{"APPLE", "AX", "APE"}, {"APPLE", "APE", "AX"}},
      {{"AXE", "", "APE", "AB"}, {"AXE", "APE", "AB"}},
      {{"ONE"}, {"ONE"}},
      {{""}, {""}},
      {{}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    maker::SortByLength(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST_F(SortsTest, VowelAndConsonantCountSortsDropCountsOfZero) {
  List v = {"BRR", "AEON", "AXE", "OBOE", "XYZ", "axe"};
  maker::SortByVowelCount(P(), v);
  EXPECT_EQ(v, (List{"AEON", "OBOE", "AXE"}));  // lower case is not counted
  List c = {"AEI", "STRONG", "BAT", "CAB", "aaa"};
  maker::SortByConsonantCount(P(), c);
  EXPECT_EQ(c, (List{"STRONG", "BAT", "CAB"}));
  List none = {"BRR", "XYZ"};
  maker::SortByVowelCount(P(), none);
  EXPECT_TRUE(none.empty());
}

TEST_F(SortsTest, VowelPercentSortsByTheRoundedValueThenText) {
  EXPECT_DOUBLE_EQ(maker::RoundedVowelPercent(P(), "APE"), 66.7);
  EXPECT_DOUBLE_EQ(maker::RoundedVowelPercent(P(), "APPLE"), 40);
  EXPECT_DOUBLE_EQ(maker::RoundedVowelPercent(P(), ""), 0);
  List l = {"APE", "APPLE", "AX"};
  maker::SortByVowelPercent(P(), l);
  EXPECT_EQ(l, (List{"APPLE", "AX", "APE"}));
  // 1 of 14 (7.14), 1 of 7 (14.3) and 100: by value, not as text.
  List m = {"AAA", "ABCDFGH", "ABCDFGHJKLMNPQ"};
  maker::SortByVowelPercent(P(), m);
  EXPECT_EQ(m, (List{"ABCDFGHJKLMNPQ", "ABCDFGH", "AAA"}));
  // Equal percentages in ascending text order, case ignored; an empty entry sorts first.
  List t = {"TOE", "AC", "Ab", "", "ZZZ"};
  maker::SortByVowelPercent(P(), t);
  EXPECT_EQ(t, (List{"", "ZZZ", "Ab", "AC", "TOE"}));
}

TEST_F(SortsTest, RarityScoresFollowTheFrequencyPositions) {
  struct Case { const char* text; int score; } cases[] = {
      {"ZURE", 121}, {"XE", 70}, {"BCDEF", 152}, {"zure", 121},
      {"", 0},       {"-1", 0},  {"M", 42},  // position 14 takes the triple weight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(maker::RarityScore(P(), c.text), c.score);
  }
  List l = {"AXE", "ABCDEFGH", "AZURE", "BXE"};
  maker::SortByRarityScore(P(), l);
  // Only letters 2 to 6 are scored; equal scores in descending text order.
  EXPECT_EQ(l, (List{"ABCDEFGH", "AZURE", "BXE", "AXE"}));
}

TEST_F(SortsTest, RarityWeightChangesAfterPositionsSixAndThirteen) {
  const std::string& order = P().Frequency;
  ASSERT_EQ(order.size(), 26u);
  struct Case { int position, score; } cases[] = {
      {1, 1}, {5, 5}, {6, 6}, {7, 14}, {12, 24}, {13, 26}, {14, 42}, {15, 45}, {26, 78},
  };
  for (const auto& c : cases) {
    const std::string letter = order.substr(static_cast<size_t>(c.position - 1), 1);
    SCOPED_TRACE(letter + " at " + std::to_string(c.position));
    EXPECT_EQ(maker::RarityScore(P(), letter), c.score);
    EXPECT_EQ(maker::RarityScore(P(), letter + letter), 2 * c.score);
  }
}

TEST_F(SortsTest, ProblemSortsCountLettersAfterTheFirstMostFirst) {
  List l = {"FIG", "FIZZ", "JAZZY", "ZOO"};
  maker::SortbyProblemChars(P(), l, true);
  // ZOO and FIG both count 0: descending text order.
  EXPECT_EQ(l, (List{"JAZZY", "FIZZ", "ZOO", "FIG"}));
  EXPECT_EQ(maker::numProblemChars(P(), "jazzy"), 4);
  // Primary letters are the 11 rarest of the order: here M and C are not, H is not either.
  EXPECT_EQ(maker::numPrimaryProblemChars(P(), "ZQJXKVBWPYG"), 11);
  EXPECT_EQ(maker::numPrimaryProblemChars(P(), "HMCF"), 0);
  List p = {"AHH", "AWW", "AZ"};
  maker::SortbyProblemChars(P(), p, false);
  EXPECT_EQ(p, (List{"AWW", "AZ", "AHH"}));
}

TEST_F(SortsTest, ZeropadFillsOnTheLeftOnly) {
  EXPECT_EQ(maker::zeropad("7", 3), "007");
  EXPECT_EQ(maker::zeropad("1234", 3), "1234");
  EXPECT_EQ(maker::zeropad("", 2), "00");
}

}  // namespace
