// Building a puzzle from a quote line: the random draws that pick squares,
// the cells and ties of a known line, the grid shape, and the refusals that
// keep the current puzzle whole.
#include <gtest/gtest.h>

#include "maker_fixture.h"

namespace {

using maker_test::MakerFixture;

// Returns a shuffled copy. The shuffle draws from common::RandomSeed and advances it.
std::vector<int> Shuffled(maker::MakerCore& core, std::vector<int> v) {
  core.ShuffleCandidates(v);
  return v;
}

// SetUp leaves the seed at 0, so this shuffle and the seed after it are the same on every run.
TEST_F(MakerFixture, RandomDrawsReplayFromTheirSeed) {
  EXPECT_EQ(Shuffled(core, {1, 2, 3, 4, 5}), (std::vector<int>{2, 4, 5, 1, 3}));
  EXPECT_EQ(common::RandomSeed, 87174488u);

  // Reseeding to the same value replays the same draws. RandomBelow(10) stays in 0 to 9.
  common::RandomSeed = 1500;
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(common::RandomBelow(10));
  EXPECT_EQ(draws, (std::vector<int>{0, 5, 1, 7, 3, 2}));

  common::RandomSeed = 1500;
  EXPECT_EQ(Shuffled(core, {1, 2, 3, 4, 5}), (std::vector<int>{1, 2, 3, 5, 4}));
  EXPECT_EQ(common::RandomSeed, 684159412u);
}

// The line splits at '@' into author, work and quote. NumCells counts the spaces of "I MET A MAN"
// too (11), but only its 8 letters are numbered. Each letter of the acrostic "TIM" makes one
// answer row.
TEST_F(MakerFixture, QuoteLineBuildsCellsTiesAndPool) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  const maker::Tpuzzle& p = core.Puzzle;
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(p.MasterQuote, "I MET A MAN");
  EXPECT_EQ(p.NumCells, 11);
  EXPECT_EQ(p.Acrostic, "TIM");
  EXPECT_EQ(p.NumKeywords, 3);
  std::vector<int> numbers;
  for (int k = 1; k <= p.NumCells; ++k)
    if (!p.Cells[k].Special) numbers.push_back(p.Cells[k].CellNumber);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // Cells count every character while squares count only letters. T is cell 5 (I, space, M, E, T)
  // but square 4. Each answer's first letter is tied in column 1, and its row label is A, B, C.
  struct Tie {
    int row;
    const char* letter;
    int cell, square;
    const char* label;
  } ties[] = {{0, "T", 5, 4, "A"}, {1, "I", 1, 1, "B"}, {2, "M", 3, 2, "C"}};
  for (const Tie& t : ties) {
    SCOPED_TRACE(t.letter);
    EXPECT_EQ(core.KeyWords.Cell(0, t.row), t.label);
    EXPECT_EQ(core.KeyWords.Cell(1, t.row), t.letter);
    EXPECT_EQ(core.NumberGrid.Cell(0, t.row), t.label);
    EXPECT_EQ(core.NumberGrid.Cell(1, t.row), std::to_string(t.cell));
    const maker::TMasterCellRec& c = p.Cells[t.cell];
    EXPECT_TRUE(c.Mapped);
    EXPECT_EQ(c.CellNumber, t.square);
    EXPECT_EQ(c.KeyLabel, t.label);
    EXPECT_EQ(c.KeywordRow, t.row);
    EXPECT_EQ(c.KeywordCol, 1);
    EXPECT_FALSE(c.Illegal);
  }
  EXPECT_EQ(p.Cells[3].Wordstr, "MET");
  EXPECT_EQ(p.Cells[3].Labelstr, "C**A*");
  // The 8 letters less the 3 tied first letters leave 5 in the pool, listed sorted.
  EXPECT_EQ(core.PoolLetters(), "AAEMN");
  EXPECT_EQ(core.PoolSize() + p.NumKeywords, 8);
  EXPECT_EQ(common::RandomSeed, 87174488u);

  EXPECT_TRUE(core.PuzzleActive);
  EXPECT_FALSE(core.PuzzleChanged);
  EXPECT_EQ(core.PuzzleFileName, "noname.txt");
  EXPECT_EQ(p.QuoteLine, "Tim@@I met a man");
  EXPECT_EQ(p.QuoteText, "I met a man");
  EXPECT_EQ(views.quoteLines.back(), "\"I met a man\" - Tim ");
  EXPECT_EQ(core.PreviewAuthor, "Tim");
  EXPECT_EQ(core.PreviewQuote, "I met a man");
}

// Calling SetUp again puts the seed back to 0, so the same line ties the same squares. The seed
// ends non-zero, so draws were made.
TEST_F(MakerFixture, FirstPuzzleOfARunAlwaysTiesTheSameSquares) {
  core.QuotesEditorDblClick("Sam Lee@Notes@Some men see less and all of them mean well");
  std::vector<std::string> first;
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r) first.push_back(core.NumberGrid.Cell(1, r));
  uint32_t seed = common::RandomSeed;

  SetUp();
  core.QuotesEditorDblClick("Sam Lee@Notes@Some men see less and all of them mean well");
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r) EXPECT_EQ(core.NumberGrid.Cell(1, r), first[r]);
  EXPECT_EQ(common::RandomSeed, seed);
  EXPECT_NE(seed, 0u);
}

// The bracketed "(attrib.)" is left out, and author and work are joined: ANONYMOUS + PROVERBS
// gives 17 answers. An empty author and work give no answers. In every case pool plus answers
// equals the quote's letters.
TEST_F(MakerFixture, AcrosticComesFromAuthorAndWorkWithoutBracketedParts) {
  struct Case {
    std::string line, acrostic;
    int answers;
  } cases[] = {
      {"Anonymous (attrib.)@Proverbs@Many a man prays over nous but sour pony ovens ropes vary", "ANONYMOUSPROVERBS", 17},
      {"Author@A quotation that hurts routers", "AUTHOR", 6},
      {"@@some words", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetUp();
    dialogs.Clear();
    core.QuotesEditorDblClick(c.line);
    EXPECT_TRUE(dialogs.MessageTexts().empty()) << (dialogs.MessageTexts().empty() ? "" : dialogs.MessageTexts()[0]);
    EXPECT_EQ(core.Puzzle.Acrostic, c.acrostic);
    EXPECT_EQ(core.Puzzle.NumKeywords, c.answers);
    int letters = 0;
    for (int k = 1; k <= core.Puzzle.NumCells; ++k) letters += core.Puzzle.Cells[k].Special ? 0 : 1;
    EXPECT_EQ(core.PoolSize() + core.Puzzle.NumKeywords, letters);
  }
}

// Rows are letters / 21 rounded up, and the blank squares (rows × 21 - letters) are split in two.
// 43 letters give 3 rows with 63 - 43 = 20 blanks, 10 and 10. 42 fill 2 rows exactly.
TEST_F(MakerFixture, NewPuzzleGridIs21ColumnsWithBlankSquaresSplit) {
  struct Case {
    int letters, rows, extra, offset, tail;
  } cases[] = {{42, 2, 0, 0, 0}, {43, 3, 20, 10, 10}, {1, 1, 20, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    SetUp();
    std::string quote(static_cast<size_t>(c.letters), 'E');
    core.QuotesEditorDblClick("@@" + quote);
    EXPECT_EQ(core.Puzzle.NumCells, c.letters);
    EXPECT_EQ(core.PuzzleGridCols, 21);
    EXPECT_EQ(core.PuzzleGridRows, c.rows);
    EXPECT_EQ(core.Puzzle.GridExtra, c.extra);
    EXPECT_EQ(core.Puzzle.GridOffset, c.offset);
    EXPECT_EQ(core.Puzzle.GridTail, c.tail);
    EXPECT_EQ(core.PuzzleGridSquare, 34);  // 4800 / 21 at 600 dpi shown at 90 per inch
    EXPECT_EQ(core.PrintStatusBar2[0], "Columns 21");
  }
}

// From 10 to 11 columns, 101 letters need 10 rows, so 110 - 101 = 9 blanks: offset 4 and tail 5,
// the odd one going to the tail.
TEST_F(MakerFixture, StretchAddsAColumnAndDropsWholeBlankRows) {
  core.Puzzle.NumCells = 101;
  core.PuzzleGridCols = 10;
  core.PuzzleGridRows = 11;
  core.StretchGrid1Click();
  EXPECT_EQ(core.PuzzleGridCols, 11);
  EXPECT_EQ(core.PuzzleGridRows, 10);
  EXPECT_EQ(core.Puzzle.GridExtra, 9);
  EXPECT_EQ(core.Puzzle.GridOffset, 4);
  EXPECT_EQ(core.Puzzle.GridTail, 5);

  // At 52 columns the stretch changes nothing.
  core.PuzzleGridCols = 52;
  core.StretchGrid1Click();
  EXPECT_EQ(core.PuzzleGridCols, 52);
  EXPECT_EQ(core.PuzzleGridRows, 10);

  // With 20 letters, 10 columns fill 2 rows exactly. The command then shows a message and keeps
  // GridExtra from the last stretch.
  core.Puzzle.NumCells = 20;
  core.PuzzleGridCols = 9;
  core.PuzzleGridRows = 2;
  core.StretchGrid1Click();
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"They are equal"}));
  EXPECT_EQ(core.Puzzle.GridExtra, 9);  // unchanged from the stretch before
}

// Each refused line leaves the puzzle built below, including its file name and changed flag. The
// acrostic check names the first letter the quote lacks: C for Quincy, D for Old Quotes. Section
// markers are matched regardless of case, and they are refused with a single message.
TEST_F(MakerFixture, RefusedLinesKeepTheCurrentPuzzleWhole) {
  const std::string kCouldNot = " Could not create blank puzzle. Check Puzzle Data ";
  std::string longQuote = Letters(1001);
  struct Case {
    std::string line;
    std::vector<std::string> messages;
  } cases[] = {
      {"", {"That is a blank line! Dbl-click on a quote line"}},
      {"no separator here", {"Could not parse Quote line. Check formatting."}},
      {"Quincy@@I met a man",
       {"IMPOSSIBLE ACROSTIC! Letter C appears 1 times in Author/Work but only 0 times in Quote", kCouldNot}},
      {"@Old Quotes@a rather short quote",
       {"IMPOSSIBLE ACROSTIC! Letter D appears 1 times in Author/Work but only 0 times in Quote", kCouldNot}},
      {"@@" + longQuote, {"The quotation has 1201 characters; a puzzle holds at most 1000.", kCouldNot}},
      {std::string(53, 'E') + "@@" + std::string(60, 'E'),
       {"Author and work have 53 letters; a puzzle holds at most 52 answers.", kCouldNot}},
      {"@@ 12 - 34 !", {"The quotation has no letters.", kCouldNot}},
      // A section marker in any part would move a section of the saved file.
      {"Tim@Ma@I met [quote] a man",
       {"The quotation cannot hold [QUOTE]: the puzzle file would read it as a section."}},
      {"Tim [Grid]@Ma@I met a man", {"The author cannot hold [GRID]: the puzzle file would read it as a section."}},
      {"Tim@[keywords]@I met a man",
       {"The work cannot hold [KEYWORDS]: the puzzle file would read it as a section."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    SetUp();
    // The puzzle is marked changed and named, so each case can show that a refusal keeps both.
    core.QuotesEditorDblClick("Tim@@I met a man");
    core.PuzzleChanged = true;
    core.PuzzleFileName = "/puzzles/tim.qlt";
    dialogs.Clear();

    core.QuotesEditorDblClick(c.line);
    EXPECT_EQ(dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(core.Puzzle.MasterQuote, "I MET A MAN");
    EXPECT_EQ(core.Puzzle.QuoteLine, "Tim@@I met a man");
    EXPECT_EQ(core.Puzzle.Author, "Tim");
    EXPECT_EQ(core.Puzzle.NumKeywords, 3);
    EXPECT_EQ(core.KeyWords.Cell(1, 2), "M");
    EXPECT_EQ(core.NumberGrid.Cell(1, 2), "3");
    EXPECT_EQ(core.PoolLetters(), "AAEMN");
    EXPECT_EQ(core.PuzzleFileName, "/puzzles/tim.qlt");
    EXPECT_TRUE(core.PuzzleChanged);
  }
}

// A single click only fills the preview fields, the quote display and panel 3's acrostic check,
// without any dialog. A line that cannot be parsed leaves the display as it was and clears the
// panel.
TEST_F(MakerFixture, ClickPreviewsWithoutTouchingThePuzzlesOwnParts) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  core.QuotesEditorClick("Zed@Book@Not enough letters");
  EXPECT_EQ(core.PreviewAuthor, "Zed");
  EXPECT_EQ(core.PreviewWork, "Book");
  EXPECT_EQ(core.PreviewQuote, "Not enough letters");
  EXPECT_EQ(views.quoteLines.back(), "\"Not enough letters\" - Zed Book");
  EXPECT_EQ(views.panel3, "IMPOSSIBLE ACROSTIC! Letter B appears 1 times in Author/Work but only 0 times in Quote");
  EXPECT_EQ(core.Puzzle.Author, "Tim");
  EXPECT_EQ(core.Puzzle.Quote, "I met a man");
  EXPECT_EQ(core.Puzzle.QuoteLine, "Tim@@I met a man");
  EXPECT_TRUE(dialogs.MessageTexts().empty());

  core.QuotesEditorClick("a line without separator");
  EXPECT_EQ(views.quoteLines.back(), "\"Not enough letters\" - Zed Book");  // not parsed: window kept
  EXPECT_EQ(views.panel3, "");
}

// "aa" has cells 1 and 2, and the answer's own A took one of them. Typing a second A in column 2
// gets the other cell, 3 - first, which is marked Illegal. Both A's are now tied, so the pool is
// empty.
TEST_F(MakerFixture, TieFallsBackToTheLastCandidateAndMarksItIllegal) {
  core.QuotesEditorDblClick("A@@aa");
  int first = std::stoi(core.NumberGrid.Cell(1, 0));
  int k = core.MapAnswerLetter('a', 2, 0);
  EXPECT_EQ(k, 3 - first);
  EXPECT_TRUE(core.Puzzle.Cells[k].Illegal);
  EXPECT_EQ(core.NumberGrid.Cell(2, 0), std::to_string(k));
  EXPECT_EQ(core.Puzzle.Cells[k].Labelstr, "A*A*");
  EXPECT_TRUE(core.PoolIsEmpty());
}

// In "xy ex", X is at cells 1 and 5. Cell 1's word XY holds a square labelled "AA", which contains
// the row label "A", so the tie lands on 5.
TEST_F(MakerFixture, LabelTestIsAPlainSubstringTest) {
  // Answer "A" may not go into a word that holds a square labelled "AA".
  core.QuotesEditorDblClick("@@xy ex");
  core.Puzzle.Cells[1].KeyLabel = "AA";
  core.KeyWords.SetCell(0, 0, "A");
  uint32_t before = common::RandomSeed;
  int k = core.MapAnswerLetter('X', 1, 0);
  EXPECT_NE(common::RandomSeed, before);  // two candidates: shuffled
  EXPECT_EQ(k, 5);
  EXPECT_FALSE(core.Puzzle.Cells[5].Illegal);
}

// Typing N over the E unties the E, which goes back to the pool, and ties the only free N, cell
// 11. The pool size is unchanged.
TEST_F(MakerFixture, TypingOverATiedLetterKeepsThePoolTotal) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  int before = core.PoolSize();
  int e = core.MapAnswerLetter('e', 2, 0);
  EXPECT_EQ(core.Puzzle.Cells[e].Char, 'E');
  EXPECT_EQ(core.PoolSize(), before - 1);
  uint32_t seed = common::RandomSeed;
  int n = core.MapAnswerLetter('N', 2, 0);
  EXPECT_EQ(common::RandomSeed, seed);  // a single free N: no draw
  EXPECT_EQ(n, 11);
  EXPECT_EQ(core.PoolSize(), before - 1);
  EXPECT_FALSE(core.Puzzle.Cells[e].Mapped);
  EXPECT_EQ(core.PoolLetters(), "AAEM");
}

// A negative pool count refuses with one message. A count of 2 with no Z cell in the quote refuses
// with two messages. Both calls return 0.
TEST_F(MakerFixture, TieRefusalsNameTheLetter) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  core.Puzzle.PoolCount[maker::LetterIndex('Q')] = -1;
  EXPECT_EQ(core.MapAnswerLetter('q', 2, 1), 0);
  core.Puzzle.PoolCount[maker::LetterIndex('Z')] = 2;
  EXPECT_EQ(core.MapAnswerLetter('Z', 2, 1), 0);
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{"no chars left in assign keyword char ",
                                      "Warning.. no candidates Find no cell with \"Z\" char ",
                                      "numofchar: Z is 2 in charpool: 2"}));
  // A typed number outside the quotation is no tie to undo.
  core.NumberGrid.SetCell(2, 1, "999");
  EXPECT_EQ(core.MapAnswerLetter('E', 2, 1), 4);
}

// InitPuzzle builds the set from the count it finds (20) and then sets NumProblems to 14.
// ResetPuzzle uses that 14, taking the first 14 letters of the reversed setting.
TEST_F(MakerFixture, ProblemLettersUseTheCountHeldAtEachReset) {
  EXPECT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("BFHJKQVWXYZ"));
  core.FrequencySetting = "ETAOINSHRDLUCMFGYPWBVKXJQZ";
  core.Puzzle.NumProblems = 20;
  core.InitPuzzle();
  EXPECT_EQ(core.Puzzle.ProblemSet.Count(), 20u);
  EXPECT_EQ(core.Puzzle.NumProblems, 14);
  core.ResetPuzzle();
  EXPECT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("ZQJXKVBWPYFGMC"));
  EXPECT_EQ(core.RankGrid.Cell(0, 1), "Z");
  EXPECT_EQ(core.RankGrid.Cell(2, 1), "26");
}

}  // namespace
