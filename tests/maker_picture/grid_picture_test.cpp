// The grid picture's drawing list on the fake measure (every character half
// as wide as the font is high), the reading of its edits, and the fitting's
// end on stand-in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "../maker_core/maker_fixture.h"
#include "common/text.h"
#include "tests/maker_picture/example_puzzle.h"
#include "maker/core/grid_picture.h"

namespace {

using platform::DrawList;
using platform::DrawOp;

// Block colour given to the core by BuildExample; the fill checks tell blocked squares from white
// ones by this colour, so it must differ from white.
constexpr common::WinColor kBlock = 0x224466;

// Fixture that lays out the grid picture through the fake measure held in measure; each test
// builds its own puzzle and style before calling LayOut.
class GridPictureTest : public maker_test::MakerFixture {
 protected:
  // ASSERT_NO_FATAL_FAILURE ends the test here when the puzzle did not become active, since the
  // ASSERT inside BuildExamplePuzzle only returns from that helper.
  void BuildExample() {
    ASSERT_NO_FATAL_FAILURE(picture_test::BuildExamplePuzzle(core));
    core.BlockColor = kBlock;
  }

  // Lays out at the core's current columns and rows with 23-pixel squares and 1-pixel lines; the
  // canvas is taken by reference, so the brush and font it holds afterwards can be checked and
  // carried into the next call.
  DrawList LayOut(const maker::PictureStyle& style, maker::PictureCanvas& canvas) {
    const maker::PictureDimensions d{core.PuzzleGridCols, core.PuzzleGridRows, 23, 1};
    return maker::LayOutGridPicture(core, d, style, canvas, measure);
  }
  // Keeps the ops of one kind in the order the layout emitted them, so indexes into the result
  // follow the drawing order.
  static std::vector<DrawOp> OfKind(const DrawList& ops, DrawOp::Kind kind) {
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [kind](const DrawOp& op) { return op.kind == kind; });
    return out;
  }
  platform::FakeTextMeasure measure;
};

TEST_F(GridPictureTest, ExampleDrawsFillersBlanksNumbersLabelsAndKeyLetters) {
  BuildExample();
  // The measure gets the picture's resolution before anything is measured, so the expected
  // positions below use the same widths and heights as the layout.
  measure.dpi = maker::kPictureDpi;
  ASSERT_EQ(core.PuzzleGridCols, 21);
  ASSERT_EQ(core.PuzzleGridRows, 1);
  // Width is columns times square plus the line width, 21 × 23 + 1 = 484; height is 1 × 23 + 1 =
  // 24.
  const maker::PictureGeometry g = maker::GeometryOf({21, 1, 23, 1});
  EXPECT_EQ(g.Width, 484);
  EXPECT_EQ(g.Height, 24);

  maker::PictureStyle style;
  style.Key = true;
  maker::PictureCanvas canvas;
  const DrawList ops = LayOut(style, canvas);

  // The first fill clears the whole picture; then one fill per square.
  const std::vector<DrawOp> fills = OfKind(ops, DrawOp::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u + 21u);
  EXPECT_EQ(fills[0].x2, 484);
  EXPECT_EQ(fills[0].y2, 24);
  EXPECT_EQ(fills[0].color, common::kClWhite);
  // These 13 squares and the 8 letter squares listed below make up all 21 squares of the single
  // row.
  const std::vector<int> blocked = {1, 2, 3, 4, 5, 7, 11, 13, 17, 18, 19, 20, 21};
  for (int k = 1; k <= 21; ++k) {
    SCOPED_TRACE(k);
    const DrawOp& f = fills[static_cast<size_t>(k)];
    // Square k spans (k − 1) × 23 to k × 23; square 6, for example, runs from 115 to 138.
    EXPECT_EQ(f.x, (k - 1) * 23);
    EXPECT_EQ(f.x2, k * 23);
    const bool block = std::find(blocked.begin(), blocked.end(), k) != blocked.end();
    EXPECT_EQ(f.color, block ? kBlock : common::kClWhite);
  }

  // Numbers, labels and key letters of the letter squares, in order.
  const std::vector<int> letterSquares = {6, 8, 9, 10, 12, 14, 15, 16};
  const std::string labels = "BCAAAACB";
  const std::string letters = "IMETAMAN";
  const std::vector<DrawOp> texts = OfKind(ops, DrawOp::Kind::Text);
  // Each letter square gives three texts in a fixed order: its number, its label, then its key
  // letter.
  ASSERT_EQ(texts.size(), 3 * letterSquares.size());
  const int hM = measure.TextHeight(style.KeyFont, "M");
  for (size_t i = 0; i < letterSquares.size(); ++i) {
    SCOPED_TRACE(i);
    const int x = (letterSquares[i] - 1) * 23;
    const DrawOp& number = texts[3 * i];
    const DrawOp& label = texts[3 * i + 1];
    const DrawOp& key = texts[3 * i + 2];
    EXPECT_EQ(number.text, common::IntToStr(static_cast<int>(i) + 1));
    EXPECT_EQ(number.x, x + 1);
    EXPECT_EQ(number.y, 1);
    EXPECT_EQ(number.font, style.LabelFont);
    EXPECT_EQ(label.text, std::string(1, labels[i]));
    // The label is right-aligned: the square's right edge, less the label's width, a 2-pixel
    // indent and the 1-pixel line.
    EXPECT_EQ(label.x, x + 23 - measure.TextWidth(style.LabelFont, label.text) - 2 - 1);
    EXPECT_EQ(label.y, 1);
    EXPECT_EQ(key.text, std::string(1, letters[i]));
    // The key letter is centred on 11, half of 23, less half its width; vertically it goes to half
    // the square plus 3, less half the height of M, so all key letters share one baseline whatever
    // their own height.
    EXPECT_EQ(key.x, x + 11 - measure.TextWidth(style.KeyFont, key.text) / 2);
    EXPECT_EQ(key.y, 11 + 3 - hM / 2);
    EXPECT_EQ(key.font, style.KeyFont);
  }

  // The lines, twice: before the squares and over them.
  const std::vector<DrawOp> lines = OfKind(ops, DrawOp::Kind::Line);
  // One row gives 2 horizontal lines and 22 vertical ones (columns 0 to 21), and the whole set
  // appears twice.
  ASSERT_EQ(lines.size(), 2u * (2 + 22));
  for (size_t pass = 0; pass < 2; ++pass) {
    // Each pass starts 24 ops further on: the top line at y 0, the bottom at y 23 reaching x 484,
    // then the verticals at 23 × c.
    const size_t at = pass * 24;
    EXPECT_EQ(lines[at].y, 0);
    EXPECT_EQ(lines[at + 1].y, 23);
    EXPECT_EQ(lines[at + 1].x2, 484);
    for (int c = 0; c <= 21; ++c) {
      const DrawOp& v = lines[at + 2 + static_cast<size_t>(c)];
      EXPECT_EQ(v.x, 23 * c);
      EXPECT_EQ(v.x2, 23 * c);
      EXPECT_EQ(v.y2, 24);
      EXPECT_EQ(v.color, common::kClBlack);
    }
  }
  // The second pass of lines is the last op, so nothing is drawn over the grid lines.
  EXPECT_TRUE(ops.back().kind == DrawOp::Kind::Line);
}

TEST_F(GridPictureTest, SwitchesLeaveOutNumbersLabelsOrKeyLetters) {
  BuildExample();
  struct Case { bool labels, key; size_t texts; };
  // With 8 letter squares, labels alone give number and label, 16 texts; the key alone gives 8;
  // neither gives none.
  const Case cases[] = {{true, false, 16}, {false, true, 8}, {false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.labels << c.key);
    maker::PictureStyle style;
    style.Labels = c.labels;
    style.Key = c.key;
    maker::PictureCanvas canvas;
    EXPECT_EQ(OfKind(LayOut(style, canvas), DrawOp::Kind::Text).size(), c.texts);
  }
}

TEST_F(GridPictureTest, ShiftsFarOutsideThePictureStayInRange) {
  BuildExample();
  maker::PictureStyle style;
  style.Key = true;
  // The largest and smallest int as shifts; every text position must still be at most twice
  // kMaxPictureSide.
  style.KeyVertical = std::numeric_limits<int>::max();
  style.LabelIndentLeft = std::numeric_limits<int>::max();
  style.LabelIndentRight = std::numeric_limits<int>::min();
  maker::PictureCanvas canvas;
  const std::vector<DrawOp> texts = OfKind(LayOut(style, canvas), DrawOp::Kind::Text);
  ASSERT_FALSE(texts.empty());
  for (const DrawOp& t : texts) {
    EXPECT_LE(t.x, 2 * maker::kMaxPictureSide);
    EXPECT_LE(t.y, 2 * maker::kMaxPictureSide);
  }
}

TEST_F(GridPictureTest, ClearingColourIsTheLastSquaresBrushAndHyphensUseTheLastFont) {
  core.QuotesEditorDblClick("Ab@@AB-CD");
  ASSERT_TRUE(core.PuzzleActive);
  core.BlockColor = kBlock;
  maker::PictureStyle style;
  style.BkgdColor = 0x00CCEE;
  maker::PictureCanvas canvas;
  // The tail squares are fillers: the brush ends white.
  DrawList ops = LayOut(style, canvas);
  EXPECT_EQ(canvas.Brush, common::kClWhite);
  EXPECT_EQ(canvas.Font, style.LabelFont);
  // The hyphen of "AB-CD" is a text op of its own, drawn in the label font.
  const auto hyphen = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "-"; });
  ASSERT_NE(hyphen, ops.end());
  EXPECT_EQ(hyphen->font, style.LabelFont);

  // A grid with no tail ends on a letter square: the next drawing clears in its brush.
  core.PuzzleGridCols = 5;
  core.PuzzleGridRows = 1;
  core.Puzzle.GridOffset = 0;
  core.Puzzle.GridTail = 0;
  ops = LayOut(style, canvas);
  EXPECT_EQ(canvas.Brush, style.BkgdColor);
  // A second layout on the same canvas: its first op, the clear, uses the brush the previous
  // layout left, not white.
  ops = LayOut(style, canvas);
  EXPECT_EQ(ops.front().color, style.BkgdColor);
}

TEST_F(GridPictureTest, TheHyphenTakesTheFontOfTheTextDrawnBeforeIt) {
  core.QuotesEditorDblClick("Ab@@AB-CD");
  ASSERT_TRUE(core.PuzzleActive);
  maker::PictureStyle style;
  style.LabelFont = {"Small Fonts", 5};
  // Distinct label and key fonts, so the hyphen's font shows which text was drawn just before it.
  style.KeyFont = {"Arial", 12, 0, true};
  const common::FontSpec before{"Times New Roman", 20};
  struct Case { const char* what; bool labels, key; const common::FontSpec* font; };
  // The key letter is drawn after the square's number and label.
  const Case cases[] = {{"labels and key", true, true, &style.KeyFont},
                        {"key only", false, true, &style.KeyFont},
                        {"labels only", true, false, &style.LabelFont},
                        {"neither: the canvas's font as it came", false, false, &before}};
  // Each case starts from a fresh canvas whose font is before, so in the case with neither labels
  // nor key no earlier text has set a font.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    style.Labels = c.labels;
    style.Key = c.key;
    maker::PictureCanvas canvas;
    canvas.Font = before;
    const DrawList ops = LayOut(style, canvas);
    const auto hyphen = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "-"; });
    ASSERT_NE(hyphen, ops.end());
    EXPECT_EQ(hyphen->font, *c.font);
    // Centred in its square by that font's measure.
    EXPECT_EQ((hyphen->x + measure.TextWidth(*c.font, "-") / 2 - 23 / 2) % 23, 0);
    // Vertically it sits at half of 23 less half its height in that font.
    EXPECT_EQ(hyphen->y, 23 / 2 - measure.TextHeight(*c.font, "-") / 2);
  }
}

TEST_F(GridPictureTest, SquaresPastTheQuotationAreFillers) {
  BuildExample();
  // A stored shape larger than the quotation, with no filler squares given.
  core.PuzzleGridCols = 8;
  core.PuzzleGridRows = 3;
  core.Puzzle.GridOffset = 0;
  core.Puzzle.GridTail = 0;
  maker::PictureStyle style;
  maker::PictureCanvas canvas;
  const maker::PictureDimensions d{8, 3, 20, 1};
  const std::vector<DrawOp> fills = OfKind(maker::LayOutGridPicture(core, d, style, canvas, measure), DrawOp::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u + 24u);
  // Squares 12 to 24 lie past the 11 characters and are filled in the block colour even though
  // GridTail is 0.
  for (int k = 12; k <= 24; ++k) EXPECT_EQ(fills[static_cast<size_t>(k)].color, kBlock) << k;
}

// The drawing is its four steps in order: the clear in the canvas's brush,
// the lines, the squares, the lines again.
TEST_F(GridPictureTest, DrawingIsClearLinesSquaresLines) {
  BuildExample();
  // Line width 2 this time, so the clear reaches 23 × 21 + 2 = 485 by 23 + 2 = 25.
  const maker::PictureDimensions d{21, 1, 23, 2};
  maker::PictureStyle style;
  style.Key = true;
  style.LineColor = 0x0000FF;
  maker::PictureCanvas canvas;
  canvas.Brush = 0x123456;
  // Copy taken before the whole drawing, so the separate steps start from the same brush and font.
  maker::PictureCanvas stepsCanvas = canvas;
  const DrawList whole = maker::LayOutGridPicture(core, d, style, canvas, measure);

  DrawList clear, lines, squares;
  // The steps share stepsCanvas in the same order as the whole drawing, so FillGrid starts from
  // the brush ClearCanvas left.
  maker::ClearCanvas(clear, maker::GeometryOf(d), stepsCanvas);
  maker::Drawgridlines(lines, d, style.LineColor);
  maker::FillGrid(squares, core, d, style, stepsCanvas, measure);
  ASSERT_EQ(clear.size(), 1u);
  EXPECT_EQ(clear[0].kind, DrawOp::Kind::FillRect);
  EXPECT_EQ(clear[0].color, 0x123456);
  EXPECT_EQ(clear[0].x2, 23 * 21 + 2);
  EXPECT_EQ(clear[0].y2, 23 + 2);
  ASSERT_EQ(lines.size(), 2u + 22u);
  for (const DrawOp& op : lines) {
    EXPECT_EQ(op.kind, DrawOp::Kind::Line);
    EXPECT_EQ(op.color, 0x0000FF);
  }
  EXPECT_EQ(OfKind(squares, DrawOp::Kind::Line).size(), 0u);
  EXPECT_EQ(OfKind(squares, DrawOp::Kind::FillRect).size(), 21u);

  DrawList steps = clear;
  // The expected list: the clear, the lines, the squares, then the same lines again.
  for (const DrawList* part : {&lines, &squares, &lines}) steps.insert(steps.end(), part->begin(), part->end());
  ASSERT_EQ(whole.size(), steps.size());
  // Compared op by op on position, kind, colour and text; fonts are not compared.
  for (size_t i = 0; i < whole.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(whole[i].kind, steps[i].kind);
    EXPECT_EQ(whole[i].x, steps[i].x);
    EXPECT_EQ(whole[i].y, steps[i].y);
    EXPECT_EQ(whole[i].x2, steps[i].x2);
    EXPECT_EQ(whole[i].y2, steps[i].y2);
    EXPECT_EQ(whole[i].color, steps[i].color);
    EXPECT_EQ(whole[i].text, steps[i].text);
  }
  // The squares leave the canvas as the whole drawing does.
  EXPECT_EQ(stepsCanvas.Brush, canvas.Brush);
  EXPECT_EQ(stepsCanvas.Font, canvas.Font);
}

TEST(PictureDimensionsTest, EditsReadAsNumbersOrRefuseThePicture) {
  struct Case { const char* rows; const char* cols; const char* size; const char* width; bool ok; };
  // Spaces around a number are accepted and width 0 is valid; an empty, non-numeric, negative or
  // too large width, an empty column count and 300 rows of 120 are refused; 1 × 1 at size 8 takes
  // width 32759, while 8 × 45 refuses 32767.
  const Case cases[] = {
      {"2", "8", "45", "1", true},      {" 2 ", "8", "45", " 3", true}, {"2", "8", "45", "0", true},
      {"2", "8", "45", "", false},      {"2", "8", "45", "x", false},   {"2", "8", "45", "-5", false},
      {"2", "8", "45", "100000", false}, {"2", "", "45", "1", false},   {"300", "52", "120", "1", false},
      {"2", "8", "45", "32767", false}, {"1", "1", "8", "32759", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << "/" << c.cols << "/" << c.size << "/" << c.width);
    const auto d = maker::GetDimensions(c.rows, c.cols, c.size, c.width);
    EXPECT_EQ(d.has_value(), c.ok);
    // Every accepted case must also give a picture no wider than kMaxPictureSide.
    if (d && c.ok) EXPECT_LE(maker::GeometryOf(*d).Width, maker::kMaxPictureSide);
  }
}

// Steps on plain numbers: a grid of a given cell count whose columns move
// between 8 and 52, and a redraw that may start failing.
class CountingSteps : public maker::PictureFitSteps {
 public:
  // Starts as the example's 21 × 1 grid of 11 cells with 23-pixel squares and a key shift of 3.
  int cols = 21, rows = 1, cells = 11, size = 23, keyVertical = 3;
  bool labels = true;
  int redraws = 0;
  // Any value of 0 or less means no redraw fails.
  int failFrom = -1;  // the redraw (counted from 1) from which redraws fail
  maker::PictureGeometry g;
  void StartFitting() override {}
  int Columns() const override { return cols; }
  // Columns stay within 8 to 52, and each change recomputes the rows.
  void OneColumnMore() override { cols = std::min(cols + 1, 52); Shape(); }
  void OneColumnLess() override { cols = std::max(cols - 1, 8); Shape(); }
  int CellSize() const override { return size; }
  // The square size is clamped to 8 to 120, so the fitting cannot push it past either end.
  void SetCellSize(int s) override { size = std::clamp(s, 8, 120); }
  void SetLabels(bool on) override { labels = on; }
  void SetKeyVertical(int v) override { keyVertical = v; }
  // A failing redraw leaves g as the geometry of the last successful one.
  bool Redraw() override {
    ++redraws;
    if (failFrom > 0 && redraws >= failFrom) return false;
    g = maker::GeometryOf({cols, rows, size, 1});
    return true;
  }
  maker::PictureGeometry Geometry() const override { return g; }
  // Rows round up: 11 cells on 8 columns give (11 + 7) / 8 = 2 rows.
  void Shape() { rows = (cells + cols - 1) / cols; }
};

TEST(FitSidePictureTest, StopsAtTheFirstFailingRedraw) {
  for (int failFrom : {1, 2, 5}) {
    SCOPED_TRACE(failFrom);
    CountingSteps steps;
    steps.failFrom = failFrom;
    // The fitting must stop at the first false Redraw; failing from the 5th gives exactly 5
    // redraws.
    maker::FitSidePicture(steps, 360, 430, steps.cells);
    EXPECT_EQ(steps.redraws, failFrom);
  }
}

TEST(FitSidePictureTest, GrowingStopsAtTheLargestSquare) {
  // A box no square size reaches: without the cap the growing would not end.
  CountingSteps steps;
  steps.cells = 8;
  // The box is 100000 pixels each way; SetCellSize clamps at 120, so the fitting has to end once
  // the size stops growing.
  maker::FitSidePicture(steps, 100000, 100000, steps.cells);
  EXPECT_EQ(steps.size, 120);
}

TEST(FitSidePictureTest, ShrinkingStopsAtTheSmallestSquare) {
  CountingSteps steps;
  steps.cells = 1000;
  // Gives rows = (1000 + 20) / 21 = 48 before the fitting starts.
  steps.Shape();
  // In a 10 × 10 box the size shrinks to 8, the clamp's floor, and by then the labels are off and
  // the key shift is 0.
  maker::FitSidePicture(steps, 10, 10, 10);
  EXPECT_EQ(steps.size, 8);
  EXPECT_FALSE(steps.labels);
  EXPECT_EQ(steps.keyVertical, 0);
}

}  // namespace
