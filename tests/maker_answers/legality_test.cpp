// Label legality and swaps on a hand-tied quotation "TEST SO": the marks,
// the swap list's lines, the two-click cycle and the list's double-click.
#include <gtest/gtest.h>

#include <sstream>

#include "common/number.h"
#include "maker/core/grid_view.h"
#include "maker/core/legality.h"
#include "maker_fixture.h"

namespace {

using maker_test::MakerFixture;

class Swaps : public MakerFixture {
 protected:
  // Cells 1-7 "TEST SO"; squares 1-6. Ties: T=A, E=C, S=A, T=B | S=D, O=E,
  // each answer's letter in column 2 of its row (A also in column 3).
  void SetUp() override {
    MakerFixture::SetUp();
    maker::Tpuzzle& p = core.Puzzle;
    const std::string text = "TEST SO";
    p.NumCells = 7;
    p.NumKeywords = 5;
    int number = 0;
    for (int k = 1; k <= 7; ++k) {
      maker::TMasterCellRec& c = p.Cells[k];
      c.Char = text[static_cast<size_t>(k - 1)];
      c.Special = c.Char == ' ';
      c.CellNumber = c.Special ? 0 : ++number;
    }
    Tie(1, 0, 2);  // T  A
    Tie(2, 2, 2);  // E  C
    Tie(3, 0, 3);  // S  A
    Tie(4, 1, 2);  // T  B
    Tie(6, 3, 2);  // S  D
    Tie(7, 4, 2);  // O  E
    core.PuzzleGridCols = 7;
    core.PuzzleGridRows = 1;
    p.GridOffset = 0;
    maker::UpdateAllCellWords(core);
    maker::MarkIllegalCells(core);
  }
  void Tie(int k, int row, int col) {
    maker::TMasterCellRec& c = core.Puzzle.Cells[k];
    c.Mapped = true;
    c.KeywordRow = row;
    c.KeywordCol = col;
    c.KeyLabel = core.Puzzle.RowLabels[static_cast<size_t>(row + 1)];
    core.NumberGrid.SetCell(col, row, std::to_string(k));
  }
  std::string Labels(int k) { return core.Puzzle.Cells[k].Labelstr; }
  bool Illegal(int k) { return core.Puzzle.Cells[k].Illegal; }
  // Every tied cell is named by the number grid at its own position.
  void ExpectTiesAgree() {
    for (int k = 1; k <= core.Puzzle.NumCells; ++k) {
      const maker::TMasterCellRec& c = core.Puzzle.Cells[k];
      if (!c.Mapped) continue;
      SCOPED_TRACE(k);
      EXPECT_EQ(common::ParseIntOr(core.NumberGrid.Cell(c.KeywordCol, c.KeywordRow), 0), k);
    }
    for (int r = 0; r < 5; ++r) EXPECT_EQ(core.NumberGrid.Cell(0, r), core.Puzzle.RowLabels[static_cast<size_t>(r + 1)]);
  }
  maker::SwapListState list;
};

TEST_F(Swaps, LabelCountsAndTests) {
  EXPECT_EQ(maker::CountLabel("A", "A*B*A*"), 2);
  EXPECT_EQ(maker::CountLabel(" A ", "A*AA*B*A"), 1);  // after the last "*" nothing counts
  EXPECT_EQ(maker::CountLabel("", "**"), 0);
  EXPECT_FALSE(maker::IsLabelLegal("A", "A*B*A*"));
  EXPECT_TRUE(maker::IsLabelLegal("A", "A*AA*"));
  EXPECT_TRUE(maker::IsLabelLegal("", "A*A*"));
}

TEST_F(Swaps, TwoLettersOfOneAnswerInAWordAreIllegal) {
  EXPECT_EQ(Labels(1), "A*C*A*B*");
  EXPECT_EQ(Labels(6), "D*E*");
  EXPECT_EQ(Labels(5), "D*E*");  // the separator carries the next word
  EXPECT_TRUE(Illegal(1));
  EXPECT_TRUE(Illegal(3));
  for (int k : {2, 4, 6, 7}) EXPECT_FALSE(Illegal(k)) << k;
}

TEST_F(Swaps, PickingListsTheSameLetterAndTheListSwaps) {
  maker::PuzzleGridDblClick(core, 2, 0, list);  // the S of TEST
  EXPECT_TRUE(list.visible);
  EXPECT_FALSE(list.handCursor);
  EXPECT_TRUE(core.SwapPending);
  EXPECT_EQ(core.SwapFrom, 3);
  EXPECT_EQ(list.lines, (std::vector<std::string>{
                            "DOUBLECLICK THE SWAP YOU WANT TO MAKE!",
                            "Cell: 3, Char: S  (Not Locked, Illegal) ",
                            "Label:A Word:TEST (A*C*A*B*)",
                            "     3,5. (Best 3 with cell: 5  SO Lbl: D)",
                        }));
  EXPECT_TRUE(core.Puzzle.Cells[6].Marked);
  EXPECT_TRUE(core.Puzzle.Cells[3].Highlighted);
  EXPECT_TRUE(core.Puzzle.Cells[6].Highlighted);

  const int pool = core.PoolSize();
  core.PuzzleChanged = false;
  maker::SwapListBoxDblClick(core, 3, list);
  EXPECT_EQ(list.lines, (std::vector<std::string>{"CLICK ON A CELL TO SWAP"}));
  EXPECT_EQ(Labels(1), "A*C*D*B*");
  EXPECT_EQ(Labels(6), "A*E*");
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(Illegal(k)) << k;
  EXPECT_EQ(core.NumberGrid.Cell(3, 0), "6");  // answer A's S now names the S of SO
  EXPECT_EQ(core.NumberGrid.Cell(2, 3), "3");
  EXPECT_FALSE(core.SwapPending);
  EXPECT_FALSE(core.Puzzle.Cells[6].Marked);
  EXPECT_TRUE(core.PuzzleChanged);
  EXPECT_EQ(core.PoolSize(), pool);
  ExpectTiesAgree();
}

TEST_F(Swaps, SecondClickSwapsWhenLegalElseCancels) {
  maker::PuzzleGridDblClick(core, 0, 0, list);  // first T (A)
  EXPECT_EQ(list.lines[3], "1,4. (Illegal Swap cell 1 with cell: 4  TEST Lbl: B");
  maker::PuzzleGridDblClick(core, 1, 0, list);  // an E: another letter cancels
  EXPECT_TRUE(list.handCursor);
  EXPECT_FALSE(core.SwapPending);
  EXPECT_EQ(core.SwapFrom, 0);
  EXPECT_EQ(Labels(1), "A*C*A*B*");
  EXPECT_EQ(list.lines.size(), 4u);  // the list keeps its lines

  maker::PuzzleGridDblClick(core, 2, 0, list);  // S of TEST
  maker::PuzzleGridDblClick(core, 5, 0, list);  // S of SO
  EXPECT_EQ(Labels(1), "A*C*D*B*");
  EXPECT_EQ(Labels(6), "A*E*");
  EXPECT_FALSE(core.SwapPending);
  ExpectTiesAgree();
}

TEST_F(Swaps, LockedAndLoneSquares) {
  core.Puzzle.Acrostic = "TS";
  core.Puzzle.SpareCount[static_cast<size_t>(maker::LetterIndex('E'))] = 1;
  core.Puzzle.SpareCount[static_cast<size_t>(maker::LetterIndex('S'))] = 1;  // an acrostic letter: never locked
  core.MarkLockedCells();
  EXPECT_TRUE(core.Puzzle.Cells[2].Locked);
  EXPECT_FALSE(core.Puzzle.Cells[3].Locked);

  maker::PuzzleGridDblClick(core, 1, 0, list);
  ASSERT_EQ(list.lines.size(), 5u);
  EXPECT_EQ(list.lines[1], "Cell: 2, Char: E (Locked, Legal)");
  EXPECT_EQ(list.lines[3], "");
  EXPECT_EQ(list.lines[4], "This cannot be swapped!  It is the only E!");
  EXPECT_FALSE(core.SwapPending);

  maker::PuzzleGridDblClick(core, 6, 0, list);  // the only O
  EXPECT_EQ(list.lines.back(), "No swaps are legal!");
  EXPECT_EQ(list.lines[list.lines.size() - 2], "");
  EXPECT_TRUE(core.SwapPending);
  EXPECT_EQ(core.SwapFrom, 7);
}

TEST_F(Swaps, BlankSquaresAndBadLinesChangeNothing) {
  maker::PuzzleGridDblClick(core, 4, 0, list);  // the space
  EXPECT_FALSE(list.visible);
  EXPECT_FALSE(core.SwapPending);
  maker::PuzzleGridDblClick(core, 2, 0, list);
  for (int index : {0, 1, 2}) maker::SwapListBoxDblClick(core, index, list);
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  list.lines.push_back("");
  list.lines.push_back("No swaps are legal!");
  maker::SwapListBoxDblClick(core, 4, list);
  maker::SwapListBoxDblClick(core, 5, list);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>(2, "Error in value in SwapListBoxDblClick")));
  EXPECT_EQ(Labels(1), "A*C*A*B*");
}

TEST_F(Swaps, IllegalListLineStillSwaps) {
  maker::PuzzleGridDblClick(core, 0, 0, list);
  maker::SwapListBoxDblClick(core, 3, list);  // "1,4. (Illegal Swap ..."
  EXPECT_EQ(Labels(1), "B*C*A*A*");
  EXPECT_TRUE(Illegal(3));
  EXPECT_TRUE(Illegal(4));
  ExpectTiesAgree();
}

TEST_F(Swaps, SwapWithAnUntiedSquareMovesTheTie) {
  core.UnmapCell('S', 6, 2, 3);  // S of SO untied
  maker::SwapCells(core, 3, 6);
  EXPECT_FALSE(core.Puzzle.Cells[3].Mapped);
  EXPECT_TRUE(core.Puzzle.Cells[6].Mapped);
  EXPECT_EQ(core.Puzzle.Cells[6].KeyLabel, "A");
  EXPECT_EQ(core.NumberGrid.Cell(3, 0), "6");
  EXPECT_EQ(core.NumberGrid.Cell(0, 0), "A");
  maker::SwapCells(core, 3, 6);  // and back
  EXPECT_EQ(core.NumberGrid.Cell(3, 0), "3");
  ExpectTiesAgree();
}

TEST_F(Swaps, ListPrefixIsPaddedToTen) {
  EXPECT_EQ(maker::LeftPad("5,123. ", 10), "   5,123. ");
}

TEST_F(Swaps, ListLinesPadOnlyLegalSwapsToTen) {
  core.Puzzle.Cells[3].CellNumber = 5;    // the S of TEST
  core.Puzzle.Cells[6].CellNumber = 123;  // the S of SO
  maker::PuzzleGridDblClick(core, 2, 0, list);
  ASSERT_EQ(list.lines.size(), 4u);
  EXPECT_EQ(list.lines[3], "   5,123. (Best 5 with cell: 123  SO Lbl: D)");
  maker::SwapListBoxDblClick(core, 3, list);  // the padded numbers still name the cells
  EXPECT_EQ(Labels(1), "A*C*D*B*");
  ExpectTiesAgree();

  // TEST now reads A C D B: its two T may trade labels, which is legal but
  // no best swap (each label is in the other's word).
  maker::PuzzleGridDblClick(core, 0, 0, list);
  ASSERT_EQ(list.lines.size(), 4u);
  EXPECT_EQ(list.lines[3], "     1,4. (Swap: 1 with cell: 4  TEST Lbl: B)");
}

// Free-form words, each letter tied to the answer its label names (one
// label per letter, blank-separated; "." leaves a letter untied).
class SwapWords : public MakerFixture {
 protected:
  void Build(const std::string& text, const std::string& labels) {
    core.ResetPuzzle();
    maker::Tpuzzle& p = core.Puzzle;
    p.NumCells = static_cast<int>(text.size());
    p.NumKeywords = 26;
    std::vector<std::string> tokens;
    std::istringstream words(labels);
    for (std::string t; words >> t;) tokens.push_back(t);
    std::vector<int> used(30, 0);
    size_t next = 0;
    int number = 0;
    for (int k = 1; k <= p.NumCells; ++k) {
      maker::TMasterCellRec& c = p.Cells[k];
      c.Char = text[static_cast<size_t>(k - 1)];
      c.Special = c.Char == ' ';
      c.CellNumber = c.Special ? 0 : ++number;
      if (c.Special) continue;
      const std::string label = tokens.at(next++);
      if (label == ".") continue;
      int row = 0;
      while (p.RowLabels[static_cast<size_t>(row + 1)] != label) ++row;
      const int col = 2 + used.at(static_cast<size_t>(row))++;
      c.Mapped = true;
      c.KeywordRow = row;
      c.KeywordCol = col;
      c.KeyLabel = label;
      core.NumberGrid.SetCell(col, row, std::to_string(k));
    }
    core.PuzzleGridCols = p.NumCells;
    core.PuzzleGridRows = 1;
    p.GridOffset = 0;
    core.SwapPending = false;
    core.SwapFrom = 0;
    list = {};
    maker::UpdateAllCellWords(core);
    maker::MarkIllegalCells(core);
  }
  // The kind of each swap line, from the fourth on: "best", "swap" or "illegal".
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (size_t i = 3; i < list.lines.size(); ++i) {
      const std::string& l = list.lines[i];
      kinds.push_back(l.find("(Best ") != std::string::npos    ? "best"
                      : l.find("(Swap: ") != std::string::npos ? "swap"
                      : l.find("(Illegal Swap cell ") != std::string::npos ? "illegal"
                                                                           : l);
    }
    return kinds;
  }
  int IllegalCount() const {
    int n = 0;
    for (int k = 1; k <= core.Puzzle.NumCells; ++k) n += core.Puzzle.Cells[k].Illegal;
    return n;
  }
  maker::SwapListState list;
};

TEST_F(SwapWords, ListCallsASwapLegalOnlyWhenItAddsNoRepeat) {
  struct Case {
    const char* what;
    const char* text;
    const char* labels;
    std::vector<std::string> kinds;  // of the picked first square's swaps
  };
  const std::vector<Case> cases = {
      // F moves into BETTER, which holds F already; C moves into THEY, which
      // holds C already: both words would end with a repeat.
      {"both words gain a repeat", "THEY BETTER", "F C A B D F C E G H", {"illegal", "illegal"}},
      // Only the picked word gains a repeat: C comes back into THEY.
      {"the picked word gains a repeat", "THEY BETTER", "F C A B D G C E I H", {"illegal", "best"}},
      // Only the other word gains one: F is already in BETTER.
      {"the other word gains a repeat", "THEY BETTER", "F J A B D F C E G H", {"illegal", "illegal"}},
      {"neither word gains one", "THEY BETTER", "F J A B D G C E I H", {"best", "best"}},
      // A square of the same answer: the word keeps its one A.
      {"the same label", "TO TA", "A B A C", {"swap"}},
      // Within one word the labels only trade places, and a word that
      // already repeats the label keeps its repeat.
      {"one word, no repeat", "TOT", "A B C", {"swap"}},
      {"one word, a repeat stays", "TOTA", "A B C A", {"illegal"}},
      // A square without a tie brings no label with it.
      {"untied target", "TO TA", "A B . C", {"best"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.text, c.labels);
    maker::PuzzleGridDblClick(core, 0, 0, list);
    EXPECT_EQ(Kinds(), c.kinds);
  }
}

TEST_F(SwapWords, ListedLegalSwapsLeaveNoIllegalSquare) {
  // Every "(Swap: " and "(Best " line of every pick, made from the list,
  // leaves the puzzle with no illegal square.
  const std::string text = "THEY BETTER TREE";
  const std::string labels = "F C A B D F C E G H K L M N";  // no repeats yet, many to make
  Build(text, labels);
  ASSERT_EQ(IllegalCount(), 0);
  int made = 0;
  for (int col = 0; col < static_cast<int>(text.size()); ++col) {
    if (text[static_cast<size_t>(col)] == ' ') continue;
    Build(text, labels);
    maker::PuzzleGridDblClick(core, col, 0, list);
    const std::vector<std::string> lines = list.lines;
    for (size_t i = 3; i < lines.size(); ++i) {
      if (lines[i].find("(Swap: ") == std::string::npos && lines[i].find("(Best ") == std::string::npos) continue;
      SCOPED_TRACE(lines[i]);
      Build(text, labels);
      maker::SwapListState trial;
      trial.lines = lines;
      maker::SwapListBoxDblClick(core, static_cast<int>(i), trial);
      EXPECT_EQ(IllegalCount(), 0);
      ++made;
    }
  }
  EXPECT_GT(made, 5);
}

TEST_F(SwapWords, SecondClickRefusesASwapThatAddsARepeat) {
  Build("THEY BETTER", "F J A B D F C E G H");
  maker::PuzzleGridDblClick(core, 0, 0, list);  // T of THEY (F)
  maker::PuzzleGridDblClick(core, 7, 0, list);  // T of BETTER (C): F would repeat there
  EXPECT_FALSE(core.SwapPending);
  EXPECT_EQ(core.Puzzle.Cells[1].KeyLabel, "F");
  EXPECT_EQ(core.Puzzle.Cells[8].KeyLabel, "C");
  EXPECT_EQ(IllegalCount(), 0);

  Build("THEY BETTER", "F C A B D G C E I H");
  maker::PuzzleGridDblClick(core, 0, 0, list);
  maker::PuzzleGridDblClick(core, 7, 0, list);  // C would come back into THEY
  EXPECT_EQ(core.Puzzle.Cells[1].KeyLabel, "F");

  Build("THEY BETTER", "F J A B D G C E I H");
  maker::PuzzleGridDblClick(core, 0, 0, list);
  maker::PuzzleGridDblClick(core, 7, 0, list);
  EXPECT_EQ(core.Puzzle.Cells[1].KeyLabel, "C");
  EXPECT_EQ(core.Puzzle.Cells[8].KeyLabel, "F");
  EXPECT_EQ(IllegalCount(), 0);
}

TEST_F(SwapWords, BestNeedsNeitherLabelInTheOtherWord) {
  struct Case {
    const char* what;
    const char* labels;
    const char* kind;
  };
  // Picking the T of TO offers the T of TA.
  const std::vector<Case> cases = {
      {"neither label there", "A B C D", "best"},
      // The picked label "A" is found inside the other word's "AA".
      {"picked label inside the other word", "A B C AA", "swap"},
      // The other square's label "C" is found inside the picked word's "CC".
      {"other label inside the picked word", "A CC C D", "swap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build("TO TA", c.labels);
    maker::PuzzleGridDblClick(core, 0, 0, list);
    EXPECT_EQ(Kinds(), std::vector<std::string>{c.kind});
  }
}

}  // namespace
