// The letter pool, its three views and the start-up file rule.
#include <gtest/gtest.h>

#include "maker_fixture.h"

namespace {

using maker_test::MakerFixture;

// E and T both count 3 and T comes first, A at 1 follows, and the 23 letters at zero run from Z
// down to B, so equal counts sort in reverse alphabetical order.
TEST_F(MakerFixture, CountViewPutsLargestOnTopAndEqualCountsZAboveA) {
  core.CountPoolLetters("EEETTTA");
  core.ShowPoolCounts();
  std::string order;
  // Row 0 is the header, so the 26 letters sit in rows 1 to 26 of column 0.
  for (int r = 1; r <= 26; ++r) order += core.PoolNumSortGrid.Cell(0, r);
  EXPECT_EQ(order, "TEAZYXWVUSRQPONMLKJIHGFDCB");
  EXPECT_EQ(core.PoolNumSortGrid.Cell(1, 1), "3");
  EXPECT_EQ(core.PoolNumSortGrid.Cell(2, 1), "2");  // T is second in the frequency order
  EXPECT_EQ(core.PoolNumSortGrid.Cell(1, 26), "0");
  EXPECT_EQ(core.PoolNumSortGrid.Cell(0, 0), "Char");
}

// Lower-case letters are counted and blanks are skipped. Column 2 of the alphabetical view holds
// each letter's place in the frequency order: 26 for Z and 1 for E. The rank view lists letters
// from place 26 back to place 1, with the pool count in column 1.
TEST_F(MakerFixture, AlphabeticalAndRankViewsShowTheCounts) {
  core.CountPoolLetters("zz q e");
  core.ShowPoolCounts();
  EXPECT_EQ(core.CharPoolGrid.Cell(0, 26), "Z");
  EXPECT_EQ(core.CharPoolGrid.Cell(1, 26), "2");
  EXPECT_EQ(core.CharPoolGrid.Cell(2, 26), "26");
  EXPECT_EQ(core.CharPoolGrid.Cell(2, 5), "1");
  // Rank view: rarest first.
  EXPECT_EQ(core.RankGrid.Cell(0, 1), "Z");
  EXPECT_EQ(core.RankGrid.Cell(1, 1), "2");
  EXPECT_EQ(core.RankGrid.Cell(0, 2), "Q");
  EXPECT_EQ(core.RankGrid.Cell(1, 2), "1");
  EXPECT_EQ(core.RankGrid.Cell(0, 26), "E");
  EXPECT_EQ(core.RankGrid.Cell(2, 26), "1");
}

// Taking only blanks leaves the status count alone, yet returning even an empty string refreshes
// it once. The hyphen and blank in "a-b " are skipped, and taking C twice from a count of 1 drives
// it to -1 rather than stopping at zero.
TEST_F(MakerFixture, TakingBlanksChangesNothingWhileReturningAlwaysRefreshes) {
  core.CountPoolLetters("ABC");
  int updates = views.charStatusUpdates;
  core.TakeFromPool("   ");
  EXPECT_EQ(views.charStatusUpdates, updates);
  core.ReturnToPool("");
  EXPECT_EQ(views.charStatusUpdates, updates + 1);
  core.TakeFromPool("a-b ");
  EXPECT_EQ(core.PoolLetters(), "C");
  core.TakeFromPool("cc");
  // PoolCount is indexed from 1 for A, so index 3 is C.
  EXPECT_EQ(core.Puzzle.PoolCount[3], -1);
  EXPECT_EQ(core.PoolLetters(), "");  // a negative count gives no letter
  EXPECT_TRUE(core.PoolIsEmpty());
}

// A string of blanks matches the empty pool but an empty string does not. Once blanks are dropped,
// "ea set" has the letters of TEASE, while "SEAT" is one E short.
TEST_F(MakerFixture, CompletesPuzzleComparesLetterMultisets) {
  EXPECT_TRUE(core.CompletesPuzzle("   "));
  EXPECT_FALSE(core.CompletesPuzzle(""));
  core.CountPoolLetters("TEASE");
  EXPECT_TRUE(core.CompletesPuzzle("ea set"));
  EXPECT_FALSE(core.CompletesPuzzle("SEAT"));
}

// Q is not in the pool and the hyphen is no letter, so both are dropped, and the letters kept come
// back sorted, ES rather than SE.
TEST_F(MakerFixture, MustHaveLettersAreTrimmedToThePoolInAlphabeticalOrder) {
  core.CountPoolLetters("SEAAA");
  EXPECT_EQ(core.FixConditions("SE"), "ES");
  EXPECT_EQ(core.FixConditions("QSE"), "ES");
  EXPECT_EQ(core.FixConditions("S-E"), "ES");
  EXPECT_EQ(core.FixConditions("EE"), "E");      // 2 over a pool of 1 leaves 1
  EXPECT_EQ(core.FixConditions("AAAA"), "A");    // 4 over 3 leaves 1
}

// J and Q each occur once in the word text and come back each followed by an asterisk, while Z,
// which occurs twice, is left out.
TEST_F(MakerFixture, SpareCountsAndSingleLetters) {
  core.Puzzle.Acrostic = "AB";
  core.ComputeSpareCounts(core.Puzzle.Acrostic, " JAB QAB ZZ ");
  EXPECT_EQ(core.Puzzle.SpareCount[1], 1);
  EXPECT_EQ(core.Puzzle.SpareCount[2], 1);
  EXPECT_EQ(core.GetSingleLetters(), "J*Q*");
}

TEST_F(MakerFixture, ResetClearsTheGridsAndLeavesTheQuoteParts) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  core.ResetPuzzle();
  EXPECT_EQ(core.KeyWords.Cell(1, 0), "");
  EXPECT_EQ(core.NumberGrid.Cell(1, 0), "");
  EXPECT_EQ(core.NumberGrid.Cell(0, 51), "ZZ");
  EXPECT_EQ(core.PoolSize(), 0);
  EXPECT_EQ(core.Puzzle.Cells[5].Char, '\0');
  EXPECT_FALSE(core.Puzzle.Cells[5].Mapped);
  EXPECT_EQ(core.Puzzle.NumKeywords, 0);
  EXPECT_EQ(core.Puzzle.Author, "Tim");
  EXPECT_EQ(core.Puzzle.QuoteLine, "Tim@@I met a man");
  EXPECT_EQ(core.Puzzle.NumCells, 11);
}

TEST_F(MakerFixture, RankFillKeepsThePreviousCountsAndReadsTheAlphabeticalView) {
  core.CountPoolLetters("ZZQ");
  core.ShowPoolCounts();
  core.Puzzle.RankPool[1] = 7;
  core.FillRankGrid("zqa");
  EXPECT_EQ(core.Puzzle.PrevRankPool[1], 7);
  EXPECT_EQ(core.Puzzle.RankPool[1], 2);
  EXPECT_EQ(core.Puzzle.RankPool[2], 1);
  EXPECT_EQ(core.Puzzle.RankPool[3], 0);
  EXPECT_EQ(core.RankGrid.Cell(0, 1), "Z");
  EXPECT_EQ(core.RankGrid.Cell(1, 1), "2");
  EXPECT_EQ(core.RankGrid.Cell(0, 3), "A");
}

TEST_F(MakerFixture, PoolSumsAndCellLookUps) {
  core.QuotesEditorDblClick("Ty@@Tiny eye-toy");
  // Pool: the quotation's letters less T and Y.
  EXPECT_EQ(core.PoolLetters(), "EEINOTYY");
  EXPECT_EQ(core.VowelsInPool(), 4);
  EXPECT_EQ(core.ConsonantsInPool(), 4);  // Y counts as a consonant
  EXPECT_EQ(maker::CountVowels("tiny eye"), 3);
  EXPECT_EQ(maker::CountConsonants("tiny eye"), 4);
  // Column 1 of key row 0 is tied to the quotation's T. An unknown cell number and an untied
  // position both give 0.
  int t = core.CellOfKeyPosition(1, 0);
  EXPECT_EQ(core.Puzzle.Cells[t].Char, 'T');
  EXPECT_EQ(core.CellOfNumber(core.Puzzle.Cells[t].CellNumber), t);
  EXPECT_EQ(core.CellOfNumber(99), 0);
  EXPECT_EQ(core.CellOfKeyPosition(3, 0), 0);
  // A separator carries the word after it; a hyphen separates words too.
  std::string labels, word;
  // The cells run T I N Y, a separator at 5, E Y E, the hyphen at 9, then T O Y in 10 to 12. So
  // cells 5 and 9 give the following word, and cell 12 gives the word it sits in.
  core.GetCellWord(5, labels, word);
  EXPECT_EQ(word, "EYE");
  core.GetCellWord(9, labels, word);
  EXPECT_EQ(word, "TOY");
  core.GetCellWord(12, labels, word);
  EXPECT_EQ(word, "TOY");
}

// With no argument the default name is found in the program folder, and a bare name joins that
// folder. Several arguments are joined with one blank and trimmed, and a path already holding a
// slash is kept as it is.
TEST(StartupPuzzleFile, JoinsArgumentsAndFindsBareNamesInTheProgramFolder) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{}, "/opt/q/puzzle1.qlt"},
      {{"a.qlt"}, "/opt/q/a.qlt"},
      {{"/home/u/My", "Puzzles/a.qlt"}, "/home/u/My Puzzles/a.qlt"},
      {{" /home/u/x.qlt", " "}, "/home/u/x.qlt"},
      {{"sub/b.qlt"}, "sub/b.qlt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(maker::StartupPuzzleFile(c.args, "puzzle1.qlt", "/opt/q/"), c.expected);
  }
}

}  // namespace
