// The puzzle grid's shape (stretch and squeeze), the square size from the
// printer figures, the colours of a square in their order of precedence,
// the number line of small squares and common-word marking.
#include <gtest/gtest.h>

#include "maker/core/grid_view.h"
#include "maker_fixture.h"

namespace {

using maker_test::MakerFixture;
using Kind = platform::DrawOp::Kind;

// Shape sets the cell count and grid size directly. ExpectShape reads back the size together with
// the extra, offset and tail figures that a stretch or squeeze computes.
class GridShape : public MakerFixture {
 protected:
  void Shape(int cells, int cols, int rows) {
    core.Puzzle.NumCells = cells;
    core.PuzzleGridCols = cols;
    core.PuzzleGridRows = rows;
  }
  void ExpectShape(int cols, int rows, int extra, int offset, int tail) {
    EXPECT_EQ(core.PuzzleGridCols, cols);
    EXPECT_EQ(core.PuzzleGridRows, rows);
    EXPECT_EQ(core.Puzzle.GridExtra, extra);
    EXPECT_EQ(core.Puzzle.GridOffset, offset);
    EXPECT_EQ(core.Puzzle.GridTail, tail);
  }
};

// 100 cells squeezed from 10 columns to 9 need 12 rows. That makes 108 squares with 8 spare, split
// 4 before and 4 after. Stretching back gives 10 by 10 with none spare.
TEST_F(GridShape, SqueezeAndStretchGiveTheFewestRowsThatHoldTheCells) {
  Shape(100, 10, 10);
  // The page warning is suppressed so the message list stays empty. The flag is still set at the
  // stretch below.
  core.SuppressFitWarning = true;
  core.SqueezeGrid1Click();
  ExpectShape(9, 12, 8, 4, 4);
  EXPECT_EQ(core.PrintStatusBar2, (std::array<std::string, 3>{"Columns 9", "Rows 12", "Extra 8"}));
  core.StretchGrid1Click();
  ExpectShape(10, 10, 0, 0, 0);

  // 101 cells stretched to 11 columns need 10 rows, which makes 110 squares with 9 spare. Four go
  // before the quotation and the odd one goes after, making the tail 5.
  Shape(101, 10, 11);
  core.StretchGrid1Click();
  ExpectShape(11, 10, 9, 4, 5);
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(GridShape, SquareSizeFollowsThePrinterFigures) {
  Shape(200, 20, 11);
  core.StretchGrid1Click();
  EXPECT_EQ(core.PuzzleGridCols, 21);
  EXPECT_EQ(core.PuzzleGridSquare, 34);  // 4800 div 21 at 600 ppi shown at 90 per inch

  // A printer that reports no resolution keeps the default one.
  for (int ppi : {0, -300}) {
    SCOPED_TRACE(ppi);
    // A resolution of zero or below falls back to the default, so the square comes out at the same
    // 34.
    core.PrinterPixelsPerInch = ppi;
    Shape(200, 20, 11);
    core.StretchGrid1Click();
    EXPECT_EQ(core.PuzzleGridSquare, 34);
  }
}

TEST_F(GridShape, LimitsAreNeverPassedAndSoundsOnlyWhenMoved) {
  // A separate core with its own fake sound and sounds switched on, so each click's sound can be
  // counted.
  platform::FakeSound sound;
  maker::MakerCore loud{dialogs, views, &sound};
  loud.SoundsOn = true;
  // Squeeze stops at 8 columns and never widens a narrower grid. Stretch stops at 52 and never
  // narrows a wider one. So 9 squeezes to 8 and 51 stretches to 52.
  struct Case {
    int cols;
    bool squeeze;
    int expectCols;
  } cases[] = {{8, true, 8}, {5, true, 5}, {52, false, 52}, {60, false, 60}, {9, true, 8}, {51, false, 52}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cols);
    sound.played.clear();
    loud.Puzzle.NumCells = 30;
    loud.PuzzleGridCols = c.cols;
    // Rows are set so the 30 cells fit before the click; for example, 8 columns get 4 rows.
    loud.PuzzleGridRows = 30 / c.cols + 1;
    loud.SuppressFitWarning = true;
    c.squeeze ? loud.SqueezeGrid1Click() : loud.StretchGrid1Click();
    EXPECT_EQ(loud.PuzzleGridCols, c.expectCols);
    // A sound plays only when the column count actually changed.
    EXPECT_EQ(sound.played.size(), c.cols == c.expectCols ? 0u : 1u);
  }
}

TEST_F(GridShape, SqueezeWarnsWhenTheGridOutgrowsThePage) {
  Shape(100, 10, 10);
  core.SqueezeGrid1Click();  // 12 rows of 533 pixels > 5700
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"WARNING: Grid will not fit on the page at this size!"}));
  dialogs.Clear();
  // With the flag set, the same squeeze stays silent.
  core.SuppressFitWarning = true;
  core.SqueezeGrid1Click();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

class SquarePaint : public MakerFixture {
 protected:
  // "AB CD" in a 6 x 1 grid with one blank square before it.
  void SetUp() override {
    MakerFixture::SetUp();
    maker::Tpuzzle& p = core.Puzzle;
    // The space and hyphen are special squares with no number, so the letters A, B, C and D are
    // numbered 1 to 4.
    const std::string text = "AB C-D";
    p.NumCells = static_cast<int>(text.size());
    int number = 0;
    for (int k = 1; k <= p.NumCells; ++k) {
      p.Cells[k].Char = text[static_cast<size_t>(k - 1)];
      p.Cells[k].Special = p.Cells[k].Char == ' ' || p.Cells[k].Char == '-';
      p.Cells[k].CellNumber = p.Cells[k].Special ? 0 : ++number;
    }
    core.PuzzleGridCols = 7;
    core.PuzzleGridRows = 1;
    // Offset 1 leaves column 0 as a blank square ahead of the quotation, so column c shows cell c,
    // as SquareCell confirms below.
    p.GridOffset = 1;
  }
  // Paints the square in column col of row 0 into a size-by-size rectangle whose top-left corner
  // is (10, 20).
  platform::DrawList Paint(int col, int size = 29) {
    return maker::DrawCell(core, col, 0, {10, 20, 10 + size, 20 + size}, measure);
  }
  platform::FakeTextMeasure measure;
};

TEST_F(SquarePaint, BlankSquaresTakeTheBlockColour) {
  core.BlockColor = 0x123456;
  for (int col : {0, 3}) {  // before the quotation, and the space
    SCOPED_TRACE(col);
    platform::DrawList ops = Paint(col);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Kind::FillRect);
    EXPECT_EQ(ops[0].color, 0x123456);
  }
  EXPECT_EQ(maker::SquareCell(core, 1, 0), 1);
  EXPECT_EQ(maker::SquareCell(core, 6, 0), 6);
}

TEST_F(SquarePaint, ColoursFollowTheFlagsInOrder) {
  using maker::TMasterCellRec;
  // Every case resets cell 2 to a tied B numbered 2 with label AA, then sets its flags. The four
  // ops are the background, the letter, the number and the label, and number and label share one
  // colour. Cases that set several flags pin which flag decides the colours.
  struct Case {
    const char* name;
    void (*set)(TMasterCellRec&);
    common::WinColor background, letter, number;
  } cases[] = {
      {"tied", [](TMasterCellRec&) {}, common::kClWhite, common::kClRed, common::kClRed},
      {"tied locked", [](TMasterCellRec& c) { c.Locked = true; }, common::kClWhite, maker::kClBlue, maker::kClBlue},
      {"untied locked", [](TMasterCellRec& c) { c.Mapped = false; c.Locked = true; }, maker::UnmappedCellColor,
       maker::kClBlue, common::kClWhite},
      {"marked beats all", [](TMasterCellRec& c) { c.Marked = c.Located = c.WordHighlight = c.Illegal = true; },
       common::kClRed, common::kClWhite, common::kClWhite},
      {"located", [](TMasterCellRec& c) { c.Located = c.Illegal = true; }, maker::LocatedCellColor,
       common::kClBlack, common::kClRed},
      {"word highlight on illegal", [](TMasterCellRec& c) { c.WordHighlight = c.Illegal = true; },
       maker::DistributionBarColor, maker::kClBlue, maker::kClBlue},
      {"illegal", [](TMasterCellRec& c) { c.Illegal = c.Highlighted = true; }, common::kClSkyBlue,
       maker::DistributionBarColor, maker::DistributionBarColor},
      {"picked letter", [](TMasterCellRec& c) { c.Highlighted = true; }, maker::PickedLetterColor,
       maker::DistributionBarColor, maker::DistributionBarColor},
      {"tied common", [](TMasterCellRec& c) { c.CommonWord = true; }, maker::CommonWordColor, common::kClRed,
       common::kClRed},
      {"untied common", [](TMasterCellRec& c) { c.Mapped = false; c.CommonWord = true; c.Highlighted = true; },
       maker::CommonWordColor, maker::DistributionBarColor, maker::DistributionBarColor},
      {"untied", [](TMasterCellRec& c) { c.Mapped = false; }, maker::UnmappedCellColor, common::kClRed,
       common::kClWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMasterCellRec& cell = core.Puzzle.Cells[2];
    // Resetting the cell keeps the flags of the previous case from carrying into the next.
    cell = TMasterCellRec{};
    cell.Char = 'B';
    cell.CellNumber = 2;
    cell.Mapped = true;
    cell.KeyLabel = "AA";
    c.set(cell);
    platform::DrawList ops = Paint(2);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].color, c.background);
    EXPECT_EQ(ops[1].text, "B");
    EXPECT_EQ(ops[1].font.color, c.letter);
    EXPECT_EQ(ops[2].text, "2");
    EXPECT_EQ(ops[2].font.color, c.number);
    EXPECT_EQ(ops[3].text, "AA");
    EXPECT_EQ(ops[3].font.color, c.number);
  }
  // With common words not highlighted, an untied common square is plain.
  core.Puzzle.Cells[2].CommonWord = true;
  EXPECT_EQ(Paint(2)[0].color, maker::CommonWordColor);
  core.HighlightCommonOn = false;
  EXPECT_EQ(Paint(2)[0].color, maker::UnmappedCellColor);
}

TEST_F(SquarePaint, PlacesNumberLabelAndLetter) {
  core.Puzzle.Cells[1].KeyLabel = "AB";
  core.Puzzle.Cells[1].Mapped = true;
  platform::DrawList ops = Paint(1);  // tiny font 8 px, key font 11 px, 4 px and 5 px a character
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].x, 10);
  EXPECT_EQ(ops[0].y2, 49);
  // The letter's x is 10 + (29 - 5) / 2 = 22, centred on its 5-pixel width. Its y is 20 + 8 + (29
  // - 11 - 8) / 2 = 33, centred in the room below the 8-pixel number line.
  EXPECT_EQ(ops[1].x, 10 + (29 - 5) / 2);
  EXPECT_EQ(ops[1].y, 20 + 8 + (29 - 11 - 8) / 2);
  // The number sits one pixel in from the left, at the top edge.
  EXPECT_EQ(ops[2].x, 11);
  EXPECT_EQ(ops[2].y, 20);
  // The label AB is 2 × 4 = 8 pixels wide and ends one pixel short of the right edge at 39, so it
  // starts at 30.
  EXPECT_EQ(ops[3].x, 39 - 8 - 1);
  EXPECT_EQ(ops[3].font.name, "Small Fonts");
  EXPECT_EQ(ops[1].font.name, "Arial");

  // The hyphen shows no number or label.
  EXPECT_EQ(Paint(5).size(), 2u);
  EXPECT_EQ(Paint(5)[1].text, "-");
}

TEST_F(SquarePaint, SmallSquaresShowOnlyTheLetter) {
  // THt + THk = 19: a number line needs more than 15 pixels, the letter's
  // upper offset more than 14.
  struct Case {
    int size;
    size_t ops;
    int letterY;
  } cases[] = {{16, 4, 20 + 8 + (16 - 11 - 8) / 2}, {15, 2, 20 + 8 + (15 - 11 - 8) / 2}, {14, 2, 20 + (14 - 11) / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Division truncates toward zero. Size 16 gives y = 28 + (-3) / 2 = 27 and still shows number
    // and label. At 15 they go, but the letter keeps the 8-pixel offset: 28 + (-4) / 2 = 26. At 14
    // the offset goes too: 20 + 3 / 2 = 21.
    platform::DrawList ops = Paint(1, c.size);
    EXPECT_EQ(ops.size(), c.ops);
    EXPECT_EQ(ops[1].y, c.letterY);
  }
}

TEST_F(MakerFixture, CommonWordsAreFoundInsideTheListText) {
  core.QuotesEditorDblClick("Tea@@He saw ere the ash fell, the end");
  maker::Tpuzzle& p = core.Puzzle;
  // Each cell's word is filled in before marking, and the checks then read each letter cell's word
  // together with its common flag.
  for (int k = 1; k <= p.NumCells; ++k) core.UpdateCellWord(k);
  maker::MarkCommonWords(core);
  std::map<std::string, bool> seen;
  for (int k = 1; k <= p.NumCells; ++k)
    if (!p.Cells[k].Special) seen[p.Cells[k].Wordstr] = p.Cells[k].CommonWord;
  EXPECT_TRUE(seen["HE"]);
  EXPECT_TRUE(seen["ERE"]);
  EXPECT_TRUE(seen["THE"]);
  EXPECT_TRUE(seen["SAW"] == false);
  EXPECT_FALSE(seen["ASH"]);
  EXPECT_FALSE(seen["FELL"]);
  EXPECT_TRUE(seen["END"] == false);

  // Each call flips common-word highlighting and returns text naming the new state.
  EXPECT_EQ(maker::HighLightCommonClick(core), "Highlight Common Words ON");
  EXPECT_EQ(maker::HighLightCommonClick(core), "Highlight Common Words OFF");
}

TEST_F(MakerFixture, AnswerAndAcrosticHighlights) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  maker::HighlightAcrostic(core);
  int lit = 0;
  // The acrostic highlight lights three cells.
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) lit += core.Puzzle.Cells[k].WordHighlight;
  EXPECT_EQ(lit, 3);
  maker::UnHighlightWords(core);
  // After UnHighlightWords, highlighting answer 0 lights one cell alone, which shows the acrostic
  // highlights were all cleared.
  maker::HighlightWord(core, 0);
  EXPECT_TRUE(core.Puzzle.Cells[5].WordHighlight);  // the T of answer A
  lit = 0;
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) lit += core.Puzzle.Cells[k].WordHighlight;
  EXPECT_EQ(lit, 1);
}

}  // namespace
