// The print preview's layout on a screen measure of 10-pixel characters and
// 15-pixel lines: records, number lines, the three columns and their ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../maker_core/maker_fixture.h"
#include "common/text.h"
#include "maker/core/print_preview.h"
#include "tests/maker_common/print_fixtures.h"

namespace {

using platform::DrawList;
using platform::DrawOp;

const common::FontSpec kClue{"Times New Roman", 10};
const common::FontSpec kNumber{"Courier New", 10, 0, true};

class PreviewTest : public maker_test::MakerFixture {
 protected:
  // n answers of one clue line each and no ties, on a grid of one 34-px row.
  void Answers(int n) {
    core.Puzzle.NumKeywords = n;
    input.ClueLines.clear();
    for (int i = 1; i <= n; ++i) input.ClueLines.push_back("C" + common::IntToStr(i) + ". x");
  }
  DrawList Lay() { return maker::LayOutPreview(core, input, measure, dialogs); }
  // Where the clue line of answer i was drawn; (-1, -1) when it was not.
  std::pair<int, int> BlockAt(const DrawList& ops, int i) {
    const std::string clue = " C" + common::IntToStr(i) + ". x";
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::Kind::Text && op.text == clue) return {op.x, op.y};
    return {-1, -1};
  }

  maker_test::TenByFifteenMeasure measure;
  maker::PreviewInput input{kClue, kNumber, {}, 1, 34, 0x00FFFF};
};

TEST(PreviewTextRoutines, DigitsPaddingAndUnpadding) {
  EXPECT_EQ(maker::DigitsOnly("a1@2-3 "), "123");
  EXPECT_EQ(maker::DigitsOnly("@@@"), "");
  EXPECT_EQ(maker::PreviewPadNumber("7"), "@@7");
  EXPECT_EQ(maker::PreviewBlankAnswerLine(2), "___ ___ ");
  EXPECT_EQ(maker::PreviewCountWords(" 12   5 123"), 3);
  platform::FakeDialogs dialogs;
  EXPECT_EQ(maker::PreviewUnpadNumbers("   12 @@5", dialogs), "12   5");
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(maker::PreviewUnpadNumbers("", dialogs), "");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{maker::kPreviewNumberLineError});
}

TEST_F(PreviewTest, NumberLinesNameSquaresOnlyForCellsOfTheQuotation) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  ASSERT_TRUE(core.PuzzleActive);
  dialogs.Clear();
  const int cells = core.Puzzle.NumCells;
  ASSERT_GE(cells, 10);
  // Square numbers are set apart from the cell indexes to tell them apart.
  for (int k = 1; k <= cells; ++k) core.Puzzle.Cells[static_cast<size_t>(k)].CellNumber = 100 + k;
  core.Puzzle.Cells[2].CellNumber = 12;
  core.Puzzle.Cells[3].CellNumber = 5;
  struct Case { std::vector<std::string> entries; std::string line; };
  const Case cases[] = {
      {{"2", "3", "4"}, " 12   5 104"},
      {{" 3 ", "x2"}, "  5  12"},  // trimmed; the non-digits of a word are dropped
      {{"0", "3"}, "  0   5"},     // no cell 0: the digits stand
      {{common::IntToStr(cells + 1), "3"}, " " + common::IntToStr(cells + 1) + "   5"},
      {{"99999999999", "3"}, "99999999999   5"},  // no whole number at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    for (int col = 1; col <= maker::kMaxAnswerLetters; ++col) core.NumberGrid.SetCell(col, 0, "");
    for (size_t j = 0; j < c.entries.size(); ++j) core.NumberGrid.SetCell(static_cast<int>(j) + 1, 0, c.entries[j]);
    maker::InitClueRecords(core.ClueRecords);
    maker::FillPreviewClueRecs(core, core.ClueRecords, measure, kClue, kNumber, {"A. Group of players"}, 213,
                               dialogs);
    const maker::TClueRecord& rec = core.ClueRecords[1];
    ASSERT_EQ(rec.NumberLineCount, 1);
    EXPECT_EQ(rec.NumberLines[0], c.line);
    EXPECT_EQ(rec.ClueLines, std::vector<std::string>{" A. Group of players"});
    EXPECT_EQ(rec.BlockHeight, 60);
  }
  // The entries after the first empty one are not read.
  core.NumberGrid.SetCell(1, 0, "2");
  core.NumberGrid.SetCell(2, 0, "");
  core.NumberGrid.SetCell(3, 0, "3");
  maker::FillPreviewClueRecs(core, core.ClueRecords, measure, kClue, kNumber, {}, 213, dialogs);
  EXPECT_EQ(core.ClueRecords[1].NumberLines, std::vector<std::string>{" 12"});
  EXPECT_EQ(core.ClueRecords[1].ClueLines, std::vector<std::string>{""}) << "a missing clue line is empty";
}

TEST_F(PreviewTest, NumberLinesWrapAt239AndAnEmptyLineIsReported) {
  core.Puzzle.NumKeywords = 2;
  core.Puzzle.NumCells = 30;
  for (int k = 1; k <= 30; ++k) core.Puzzle.Cells[static_cast<size_t>(k)].CellNumber = k;
  // Eight numbers of 3 characters and a blank each: 6 stay below 239 pixels.
  for (int c = 1; c <= 8; ++c) core.NumberGrid.SetCell(c, 0, common::IntToStr(20 + c));
  maker::FillPreviewClueRecs(core, core.ClueRecords, measure, kClue, kNumber, {"A. a", "B. b"}, 213, dialogs);
  const maker::TClueRecord& first = core.ClueRecords[1];
  EXPECT_EQ(first.NumberLines, (std::vector<std::string>{" 21  22  23  24  25  26", " 27  28"}));
  EXPECT_EQ(first.BlockHeight, 15 + 3 * 2 * 15);
  // Answer 2 has no ties: its one number line is empty, and said so.
  EXPECT_EQ(core.ClueRecords[2].NumberLines, std::vector<std::string>{""});
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{maker::kPreviewNumberLineError});
}

TEST_F(PreviewTest, NumberLinesStandAsThePrintedOnes) {
  core.QuotesEditorDblClick("Tim@@" + Letters(150));
  ASSERT_TRUE(core.PuzzleActive);
  dialogs.Clear();
  struct Case { std::vector<int> cells; };
  const Case cases[] = {{{5, 12, 123}}, {{12, 5, 123}}, {{123, 5}}, {{7}}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  for (const Case& c : cases) {
    for (int col = 1; col <= maker::kMaxAnswerLetters; ++col) core.NumberGrid.SetCell(col, 0, "");
    std::string name;
    for (size_t j = 0; j < c.cells.size(); ++j) {
      core.NumberGrid.SetCell(static_cast<int>(j) + 1, 0, common::IntToStr(c.cells[j]));
      name += common::IntToStr(c.cells[j]) + " ";
    }
    SCOPED_TRACE(name);
    maker::InitClueRecords(core.ClueRecords);
    maker::FillclueRecs(core, core.ClueRecords, measure, maker::PrintFonts{}, {"A."}, 239, dialogs);
    const std::vector<std::string> printed = core.ClueRecords[1].NumberLines;
    maker::InitClueRecords(core.ClueRecords);
    maker::FillPreviewClueRecs(core, core.ClueRecords, measure, kClue, kNumber, {"A."}, 213, dialogs);
    const std::vector<std::string>& shown = core.ClueRecords[1].NumberLines;
    EXPECT_EQ(shown, printed);
    // Each number ends under the end of its blank "___ ".
    for (const std::string& line : shown) {
      const std::string blanks = maker::PreviewBlankAnswerLine(maker::PreviewCountWords(line));
      for (size_t at = 2; at < line.size(); at += 4) EXPECT_NE(line[at], ' ') << line;
      EXPECT_LE(line.size(), blanks.size());
    }
  }
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(PreviewTest, BlocksFillThreeColumnsAndTheRestIsNotDrawn) {
  Answers(52);
  const DrawList ops = Lay();
  EXPECT_EQ(core.ClueColumnWidth, 266);
  struct Case { int answer, x, y; };
  const Case cases[] = {{1, 1, 64},    {2, 1, 124},   {3, 1, 184},   {12, 1, 724}, {13, 267, 64},
                        {14, 267, 139}, {24, 267, 739}, {25, 533, 64}, {26, 533, 139}, {36, 533, 739},
                        {37, -1, -1},   {52, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("answer " + std::to_string(c.answer));
    EXPECT_EQ(BlockAt(ops, c.answer), std::make_pair(c.x, c.y));
  }
  // Blank line and number line follow the clue line, each text on the grid's colour.
  int texts = 0;
  for (size_t k = 0; k < ops.size(); ++k) {
    if (ops[k].kind != DrawOp::Kind::Text) continue;
    ++texts;
    if (ops[k].text == " C2. x") {
      // No ties: an empty blank line and an empty number line.
      EXPECT_EQ(ops[k + 1].y, 124 + 15);
      EXPECT_EQ(ops[k + 2].y, 124 + 30);
    }
    ASSERT_GT(k, 0u);
    if (!ops[k].text.empty()) {
      EXPECT_EQ(ops[k - 1].kind, DrawOp::Kind::FillRect);
      EXPECT_EQ(ops[k - 1].color, input.GridColor);
    }
  }
  EXPECT_EQ(texts, 36 * 3);
  // The records of every answer are filled, drawn or not.
  EXPECT_EQ(core.ClueRecords[52].ClueLines, std::vector<std::string>{" C52. x"});
}

TEST_F(PreviewTest, TallBlocksOpenAColumnOrEndThePreview) {
  std::string tall = "T.";
  for (int w = 0; w < 100; ++w) tall += " wwwwwwwwww";  // two words a line: 51 lines
  {
    SCOPED_TRACE("taller than the column: drawn at the next column's top");
    Answers(3);
    input.ClueLines[0] = tall;
    const DrawList ops = Lay();
    EXPECT_EQ(core.ClueRecords[1].ClueLineCount, 51) << "no line of a long clue is lost";
    ASSERT_NE(ops.size(), 0u);
    const DrawOp* first = nullptr;
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::Kind::Text && !first) first = &op;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::make_pair(first->x, first->y), std::make_pair(267, 64));
    EXPECT_EQ(BlockAt(ops, 2), std::make_pair(533, 64)) << "the block below the limit ends column 2";
    EXPECT_EQ(BlockAt(ops, 3), std::make_pair(533, 139));
  }
  {
    SCOPED_TRACE("a block that fits no more at the foot of column 3 ends the preview");
    Answers(40);
    input.ClueLines[35] = "T. " + std::string(10, 'w') + " " + std::string(10, 'w') + " " + std::string(10, 'w') +
                          " " + std::string(10, 'w') + " " + std::string(10, 'w') + " " + std::string(10, 'w');
    const DrawList ops = Lay();
    EXPECT_EQ(BlockAt(ops, 35), std::make_pair(533, 679));
    // Answer 37 would fit where answer 36 did not.
    EXPECT_EQ(BlockAt(ops, 37), std::make_pair(-1, -1)) << "smaller blocks after it are not drawn";
  }
}

TEST_F(PreviewTest, APrintAfterThePreviewRefillsTheRecords) {
  Answers(2);
  Lay();
  EXPECT_EQ(core.ClueColumnWidth, 266);
  maker::PrintOptions options;
  options.ClueLines = input.ClueLines;
  platform::FakeTextMeasure printMeasure;
  maker::LayOutPrint(core, options, maker::PrintPage{}, printMeasure, dialogs);
  EXPECT_EQ(core.ClueColumnWidth, 4800 / 2);
  EXPECT_EQ(core.ClueRecords[1].BlockHeight,
            printMeasure.TextHeight(options.Fonts.Clue, "M") + 3 * printMeasure.TextHeight(options.Fonts.Number, "M"));
}

}  // namespace
