// The pool status lines, the hint, the candidate statistics and the number
// formats they are written in.
#include <gtest/gtest.h>

#include "cands_fixture.h"
#include "maker/core/pool_status.h"

namespace {

using maker::FormatFixed;
using maker::FormatGeneral;

// The general format rounds to the given significant digits, halves away from zero (0.25 to 0.3,
// 12.5 to 13, -2.25 to -2.3), and drops trailing zeros. The exponent form appears once the integer
// part needs more digits than are kept: with 3 digits, 100 stays plain but 1000 becomes 1E+3. The
// exponent is zero-padded to the given width, so 125 with width 4 gives 1.3E+0002.
TEST(NumberFormats, GeneralFixedAndSignificantRounding) {
  struct G { double v; int digits, exp; const char* text; } general[] = {
      {4.3333, 2, 4, "4.3"},  {2.5, 2, 4, "2.5"},      {12.5, 2, 4, "13"},   {125, 2, 4, "1.3E+0002"},
      {0, 2, 4, "0"},         {38.4615, 3, 1, "38.5"}, {40, 3, 1, "40"},     {100, 3, 1, "100"},
      {1000, 3, 1, "1E+3"},   {0.4, 1, 4, "0.4"},      {0.25, 1, 4, "0.3"},  {12.5, 1, 3, "1E+001"},
      {7, 1, 3, "7"},         {9.96, 2, 4, "10"},      {0.05, 1, 4, "0.05"}, {-2.25, 2, 4, "-2.3"},
  };
  for (const auto& g : general) {
    SCOPED_TRACE(g.text);
    EXPECT_EQ(FormatGeneral(g.v, g.digits, g.exp), g.text);
  }
  // One decimal, halves rounded up (0.05 to 0.1). -0.04 rounds to zero and shows no sign.
  struct F { double v; const char* text; } fixed[] = {
      {38.4615, "38.5"}, {0, "0.0"},     {100, "100.0"}, {0.05, "0.1"},  {9.96, "10.0"},
      {0.04, "0.0"},     {-0.04, "0.0"}, {-35.71, "-35.7"}, {35.714, "35.7"},
  };
  for (const auto& f : fixed) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(FormatFixed(f.v, 1), f.text);
  }
  // RoundToSignificant returns a number, not text: 200/3 = 66.666… becomes 66.7, and 99.96 rounds
  // up to 100.
  EXPECT_DOUBLE_EQ(maker::RoundToSignificant(200.0 / 3, 3), 66.7);
  EXPECT_DOUBLE_EQ(maker::RoundToSignificant(100.0 / 14, 3), 7.14);
  EXPECT_DOUBLE_EQ(maker::RoundToSignificant(99.96, 3), 100);
}

class StatusTest : public cands_test::CandsFixture {
 protected:
  // Recomputes every status text with the cursor at col, row. The default is the first letter
  // column of the first answer.
  maker::CharStatusTexts Refresh(int col = 1, int row = 0) { return maker::UpdateCharStatus(core, col, row); }
};

// The single answer "AB" leaves no empty answer, so the average word length has nothing to divide
// and shows 0.
TEST_F(StatusTest, EmptyPoolIsComplete) {
  Answers({"AB"});
  Pool("");
  auto t = Refresh();
  EXPECT_EQ(t.hint, "Puzzle is complete!");
  EXPECT_EQ(t.charStatus2[1], "Pool 0");
  EXPECT_EQ(t.charStatus2[4], "0% Vowels  ");
  EXPECT_EQ(core.Puzzle.VowelPercent, 0);
  EXPECT_EQ(t.charStatus2[0], "Avg wrd len 0");  // no empty answer
  EXPECT_EQ(t.charStatus1[3], "0 Empty ");
}

// Vowel shares: EATSS has 2 of 5 = 0.4, and AEIRSTLNCD has 3 of 10 = 0.3. Adding a third empty
// answer turns the same pool's hint from problem letters to consonants. AEIOS (4 of 5 vowels)
// gives the vowel hint with either pair of answers.
TEST_F(StatusTest, HintsFollowTheVowelShareAndTheWorstProblemLetters) {
  struct Case { std::vector<std::string> answers; const char* pool; const char* hint; } cases[] = {
      {{"A", "B"}, "EATSS", " Use up problem chars! (0) "},     // r = 0.4
      {{"A", "B"}, "AEIRSTLNCD", " Use up consonants!"},        // r = 0.3
      {{"A", "B"}, "AEIZQJRSTL", " Use up problem chars! (3) "},  // 3 worst letters, 2 empty answers
      {{"A", "B", "C"}, "AEIZQJRSTL", " Use up consonants!"},
      {{"A", "B"}, "AEIOS", " Use up vowels!"},
      {{"AB", "CD"}, "AEIOS", " Use up vowels!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pool);
    Answers(c.answers);
    Pool(c.pool);
    EXPECT_EQ(Refresh().hint, c.hint);
  }
  // Given a text, GiveHint returns it unchanged.
  EXPECT_EQ(maker::GiveHint(core, "Busy"), "Busy");
}

// A and C are still empty, so the 5 pool letters average 2.5 per empty answer. Cons counts T, S, S
// and Vowels counts E, A, giving 2 of 5 = 40%. Column 1 of row 1 is B in "BE"; column 5 is past
// its letters.
TEST_F(StatusTest, PoolPanelsAndEmptyAnswers) {
  Answers({"A", "BE", "C"});
  Pool("EATSS");
  auto t = Refresh(1, 1);
  EXPECT_EQ(t.charStatus2, (std::array<std::string, 5>{"Avg wrd len 2.5", "Pool 5", "Cons 3", "Vowels 2",
                                                         "40% Vowels  "}));
  EXPECT_EQ(t.charStatus1[3], "2 Empty  Use up: S");
  EXPECT_EQ(t.charStatus1[1], "Char B");
  EXPECT_EQ(t.charStatus1[2], "Row B");
  EXPECT_EQ(Refresh(5, 1).charStatus1[1], "No char");
}

// Only a number naming an existing cell (1 to NumCells) is shown. Empty text, non-numbers,
// too-large numbers, negatives and zero all show "none".
TEST_F(StatusTest, CellPanelShowsOnlyValidTies) {
  Answers({"AB"});
  core.Puzzle.NumCells = 3;
  core.Puzzle.Cells[2].CellNumber = 2;
  struct Case { const char* tie; const char* text; } cases[] = {
      {"2", "Cell 2"}, {"", "none"}, {"x", "none"}, {"999999", "none"}, {"-1", "none"}, {"0", "none"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tie);
    core.NumberGrid.SetCell(1, 0, c.tie);
    EXPECT_EQ(Refresh(1, 0).charStatus1[0], c.text);
  }
  EXPECT_EQ(Refresh(60, 70).charStatus1[0], "none");  // outside the grid
}

// ProblemPool holds the pool's problem letters sorted, repeats kept. In the panel, the worst
// letters come before the '*' and the other problem letters after it.
TEST_F(StatusTest, ProblemPanelSwitchesBetweenProblemAndAllLetters) {
  Answers({"A"});
  Pool("ZZFQBEA");
  auto t = Refresh();
  EXPECT_EQ(core.Puzzle.ProblemPool, "BFQZZ");
  EXPECT_EQ(core.WorstProblemChars, "BQZZ");  // F is at position 12 of the reverse order
  EXPECT_EQ(t.problemChars, "Problem Chars: BQZZ * F");
  core.ShowProblemChars = false;
  EXPECT_EQ(Refresh().problemChars, "Chars: ABEFQZZ");
  EXPECT_EQ(core.Puzzle.PoolChars, "ABEFQZZ");
}

// A reverse order shorter than the count limits the read. With only "ZQ", Z is the sole letter
// StripEleven removes.
TEST_F(StatusTest, ProblemLettersNeverReadPastTheOrder) {
  core.Puzzle.NumProblems = 40;
  EXPECT_EQ(maker::FirstEleven(core.Puzzle, "ZFE"), "Z");  // positions 12 to 26 are dropped
  core.Puzzle.NumProblems = 11;
  EXPECT_EQ(maker::FirstEleven(core.Puzzle, "ZFE"), "ZFE");
  core.Puzzle.ReverseFrequency = "ZQ";
  core.Puzzle.NumProblems = 14;
  EXPECT_EQ(maker::FirstEleven(core.Puzzle, "ZFE"), "ZFE");
  EXPECT_EQ(maker::StripEleven(core.Puzzle, "ZFE"), "FE");
}

// The row's own letter returns to the pool: laying the word in row "A" takes 12 letters, 5 of them
// vowels. That leaves 5 of 14 = 35.7%, and 14 letters over the 2 answers still empty give Avg 7.
// For "ABCD", only BCD are taken, leaving 10 of 23 = 43.5%. Vow is 6 of 13 ≈ 0.46, shown to one
// digit.
TEST_F(StatusTest, CandidateStatisticsShowWhatLayingTheWordDoes) {
  Answers({"A", "B", "C"});
  Pool("AAEEIIOOUUBCDFGHKLMNPRSTVW");  // 10 vowels of 26
  Refresh();
  auto s = maker::CandidateStatistics(core, 0, " AEIOUABCDFGHK ");
  EXPECT_EQ(s.vowelPanel, "38.5% Vowels -35.7");
  EXPECT_EQ(s.candidateStatus,
            (std::array<std::string, 5>{"Vow: 0.5", "Prob: 4", "Wrst: 3", "Len 13", "Avg 7"}));
  // A consonant-rich word raises the pool's vowel share.
  EXPECT_EQ(maker::CandidateStatistics(core, 0, "ABCD").vowelPanel, "38.5% Vowels +43.5");
  EXPECT_EQ(maker::CandidateStatistics(core, 0, "BBB").candidateStatus[0], "Vow: 0");
}

// The average is the pool letters left per remaining empty answer: from 10
// letters on, one significant digit would show an exponent.
TEST_F(StatusTest, TheCandidateAverageIsAlwaysAPlainNumber) {
  Answers({"A", "B", "C"});  // three empty answers: the pool is shared by two
  struct Case {
    int poolLetters;
    const char* word;
    const char* avg;
  } cases[] = {{15, "AB", "Avg 7"},  {20, "AB", "Avg 10"}, {23, "AB", "Avg 11"}, {51, "AB", "Avg 25"},
               {2, "AB", "Avg 0.5"}, {4, "A", "Avg 2"},   {2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Avg -12"}};
  // The pool is all E, and row 0's A returns. So 15 letters less 1 leaves 14, and 14/2 = 7. 20
  // gives 19/2 = 9.5, shown as 10 rather than 1E+01. 2 with the 26-letter word gives (2 - 25)/2 =
  // -11.5, shown as -12.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.poolLetters) + " " + c.word);
    Pool(std::string(static_cast<size_t>(c.poolLetters), 'E'));
    Refresh();
    EXPECT_EQ(maker::CandidateStatistics(core, 0, c.word).candidateStatus[4], c.avg);
  }
}

// APE in row "A" takes P and E, emptying the pool. The average then shows 0 and the share +0.0.
TEST_F(StatusTest, CandidateThatUsesUpThePoolDividesByNothing) {
  Answers({"A", "BEE"});
  Pool("PE");
  Refresh();
  auto s = maker::CandidateStatistics(core, 0, "APE");
  EXPECT_EQ(s.vowelPanel, "50.0% Vowels +0.0");
  EXPECT_EQ(s.candidateStatus[4], "Avg 0");
  // Letters already in the row count back into the pool: BEE's EE return.
  s = maker::CandidateStatistics(core, 1, "BE");
  // P E plus the returned B E E, less the word's B E, leaves P E E: 2 of 3 = 66.7.
  EXPECT_EQ(s.vowelPanel, "50.0% Vowels -66.7");
  EXPECT_EQ(maker::CandidateStatistics(core, 0, "").candidateStatus[3], "Len 0");
}

}  // namespace
