// Formatted printing on the fake measure (every character half as wide as
// the font is high): clue records, page geometry, paging, and Print Now's
// order of questions and messages on the fake printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../maker_core/maker_fixture.h"
#include "common/text.h"
#include "maker/core/printing.h"

namespace {

using maker::PrintOptions;
using maker::PrintPage;
using maker::PrintWhat;
using platform::DrawList;
using platform::DrawOp;
using platform::MsgResult;

// Splits a draw list into pages at each PageBreak op, dropping the breaks themselves. The result
// always has at least one page, so a list with no break gives one page and a break at the very end
// leaves an empty last page.
std::vector<DrawList> Pages(const DrawList& ops) {
  std::vector<DrawList> pages(1);
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::PageBreak)
      pages.emplace_back();
    else
      pages.back().push_back(op);
  }
  return pages;
}

// Collects the text ops drawn in one font, in draw order. The tests use the font to tell the roles
// apart: number and blank lines, clue text, square labels, key letters and instructions.
std::vector<DrawOp> Texts(const DrawList& ops, const common::FontSpec& font) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Text && op.font == font) out.push_back(op);
  return out;
}

// Returns the first text op whose text matches exactly, or null. The pointer points into ops, so
// it is only valid while that list lives unchanged.
const DrawOp* FindText(const DrawList& ops, const std::string& text) {
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
  return nullptr;
}

// Counts the text ops whose text matches exactly, so a header line drawn twice or not at all can
// be caught.
int CountText(const DrawList& ops, const std::string& text) {
  return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
    return op.kind == DrawOp::Kind::Text && op.text == text;
  }));
}

// Fixture that builds a puzzle through the core, fills the print options and lays out pages with
// the fake measure, collecting the dialog calls the layout makes.
class PrintingTest : public maker_test::MakerFixture {
 protected:
  // Builds the puzzle the way a double click on the quotes editor does. The assertion only leaves
  // this helper, not the test, when it fails. Dialogs are cleared afterwards so later checks see
  // only calls made by the code under test.
  void Build(const std::string& line) {
    core.QuotesEditorDblClick(line);
    ASSERT_TRUE(core.PuzzleActive);
    dialogs.Clear();
  }
  // Clue lines "A. clue" for every answer.
  void SetClues(const std::string& clue) {
    // Clearing first means each call gives exactly one clue line per answer. RowLabels is indexed
    // from 1, matching the clue records, while the grids' answer rows start at 0.
    options.ClueLines.clear();
    for (int i = 1; i <= core.Puzzle.NumKeywords; ++i)
      options.ClueLines.push_back(core.Puzzle.RowLabels[static_cast<size_t>(i)] + ". " + clue);
  }
  // Ties answer row's letters 1..n to the squares numbered in order.
  void TieRow(int row, const std::vector<int>& squareNumbers) {
    // Every letter column of the row is emptied first, so ties left over from an earlier call or
    // from Build cannot trail after the new ones.
    for (int c = 1; c <= maker::kMaxAnswerLetters; ++c) core.NumberGrid.SetCell(c, row, "");
    for (size_t j = 0; j < squareNumbers.size(); ++j) {
      // NumberGrid holds the cell index as text, not the square number, and KeyWords takes that
      // cell's character, so the key letters always agree with the grid.
      int cell = core.CellOfNumber(squareNumbers[j]);
      core.NumberGrid.SetCell(static_cast<int>(j) + 1, row, common::IntToStr(cell));
      core.KeyWords.SetCell(static_cast<int>(j) + 1, row, std::string(1, core.Puzzle.Cells[cell].Char));
    }
  }
  // Lays out one page size with the fixture's options, fake measure and dialogs, returning every
  // draw op, page breaks included.
  DrawList Lay(const PrintPage& page) { return maker::LayOutPrint(core, options, page, measure, dialogs); }

  // Fake measure on which each character is half as wide as the font is high, so widths in the
  // tests are character counts times that half height.
  platform::FakeTextMeasure measure;
  PrintOptions options;
};

// The grid's squeeze step, as the window gives it.
void Squeeze(maker::MakerCore& core) {
  // Stops at 8 columns. Otherwise one column is dropped and rows are added until the grid has more
  // squares than cells. Example: 9 columns, 3 rows, 27 cells gives 8 columns; 24 is at most 27, so
  // rows become 4 and the grid holds 32, an extra of 5.
  if (core.PuzzleGridCols <= 8) return;
  --core.PuzzleGridCols;
  while (core.PuzzleGridCols * core.PuzzleGridRows <= core.Puzzle.NumCells) ++core.PuzzleGridRows;
  maker::Tpuzzle& p = core.Puzzle;
  p.GridExtra = core.PuzzleGridCols * core.PuzzleGridRows - p.NumCells;
  // The offset is half the extra, rounded down, and the tail takes the rest. For an extra of 5
  // that is 2 blank squares before the quotation and 3 after.
  p.GridOffset = p.GridExtra / 2;
  p.GridTail = p.GridExtra - p.GridOffset;
}

// ---------------------------------------------------------------- text routines

TEST(PrintTextRoutines, PaddingCountingAndAnswerLines) {
  // Each case gives an input, its PadNumber result, its UnpadNumbers result and its word count.
  struct Case { std::string in, padded, unpadded; int words; };
  // PadNumber fills numbers shorter than three characters with '@' on the left and leaves longer
  // ones as they are. The empty string becomes three '@'. UnpadNumbers turns a padded line back
  // into spaced numbers, as the cases pin down.
  const Case cases[] = {
      {"5", "@@5", "5", 1},
      {"12", "@12", "12", 1},
      {"123", "123", "123", 1},
      {"1234", "1234", "1234", 1},
      {"", "@@@", "", 0},
      {"  @12 @@5 123", "  @12 @@5 123", " 12   5 123", 3},
      {" @@5", " @@5", "  5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text [" + c.in + "]");
    EXPECT_EQ(maker::PadNumber(c.in), c.padded);
    EXPECT_EQ(maker::UnpadNumbers(c.in), c.unpadded);
    EXPECT_EQ(maker::CountWords(c.in), c.words);
  }
  // Each blank field is three underscores and a space, four characters, the same width as a key
  // field " T  ".
  EXPECT_EQ(maker::BlankAnswerLine(3), "___ ___ ___ ");
  EXPECT_EQ(maker::BlankAnswerLine(0), "");

  maker::StringGrid keys(maker::kGridColumns, maker::kMaxAnswers);
  keys.SetCell(1, 2, "T");
  keys.SetCell(2, 2, "E");
  keys.SetCell(3, 2, "A");
  // Columns 1 and 2 of answer row 2 give two four-character key fields. Starting at column 3 with
  // a count of 2 yields only "A", because column 4 is empty. An answer row with no letters gives
  // an empty line.
  EXPECT_EQ(maker::KeyAnswerLine(keys, 2, 1, 2), " T   E  ");
  EXPECT_EQ(maker::KeyAnswerLine(keys, 2, 3, 2), " A  ") << "a letter past the answer's end is skipped";
  EXPECT_EQ(maker::KeyAnswerLine(keys, 5, 50, 2), "");
}

// ---------------------------------------------------------------- clue records

TEST_F(PrintingTest, NumberLineOfTheExampleAlignsUnderItsBlanks) {
  // Answer row 0 of the grids is clue record 1. Ties are to squares 12, 5 and 123 in that order,
  // not sorted.
  Build("Tim@@" + Letters(150));
  TieRow(0, {12, 5, 123});
  // A width of 2160 is wide enough for the three numbers to share one line and for the label alone
  // to make the clue line.
  maker::FillclueRecs(core, core.ClueRecords, measure, options.Fonts, {"A."}, 2160, dialogs);
  const maker::TClueRecord& rec = core.ClueRecords[1];
  ASSERT_EQ(rec.NumberLineCount, 1);
  EXPECT_EQ(rec.NumberLines[0], " 12   5 123");
  EXPECT_EQ(maker::BlankAnswerLine(maker::CountWords(rec.NumberLines[0])), "___ ___ ___ ");
  ASSERT_EQ(rec.ClueLineCount, 1);
  EXPECT_EQ(rec.ClueLines[0], " A.") << "a clue line holding only its label";
  // Each number line counts three times the 83-pixel line height, and each clue line counts once:
  // 1*83 + 3*1*83 = 332.
  EXPECT_EQ(rec.BlockHeight, 1 * 83 + 3 * 1 * 83);
  EXPECT_TRUE(dialogs.Calls().empty());
}

// Wrapping breaks when a word would bring the line to the width or past it, not only past it. A
// first word as wide as the width leaves an empty first line. An empty clue still gives one empty
// line.
TEST_F(PrintingTest, ClueTextWrapsWhenTheLineWouldReachTheWidth) {
  Build("Tim@@I met a man");
  // 41 pixels a character: 410 is ten characters.
  struct Case { std::string clue; std::vector<std::string> lines; };
  const std::vector<Case> cases = {
      {"AB CDEFG HI", {" AB CDEFG", "HI"}},
      {"AB CDEFG H", {" AB CDEFG", "H"}},   // ten characters reach the width
      {"AB CDEF H", {" AB CDEF H"}},        // " AB CDEF" + "H" is nine
      {"ABCDEFGHIJ KL", {"", "ABCDEFGHIJ", "KL"}},  // a first word as wide as the width
      {"", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("clue [" + c.clue + "]");
    maker::FillclueRecs(core, core.ClueRecords, measure, options.Fonts, {c.clue}, 410, dialogs);
    const maker::TClueRecord& rec = core.ClueRecords[1];
    EXPECT_EQ(rec.ClueLines, c.lines);
    EXPECT_EQ(rec.ClueLineCount, static_cast<int>(c.lines.size()));
  }
}

// 40 ties to squares 3, 6, ... 120 and a 60-word clue at width 410 force more than twelve lines of
// each kind. The test checks that every word and number survives the wrapping.
TEST_F(PrintingTest, LongAnswersAndCluesWrapWithoutLosingAnything) {
  Build("Tim@@" + Letters(150));
  std::vector<int> numbers;
  for (int n = 1; n <= 40; ++n) numbers.push_back(n * 3);
  TieRow(0, numbers);
  std::string clue;
  for (int i = 0; i < 60; ++i) clue += "word" + std::to_string(i) + " ";
  maker::FillclueRecs(core, core.ClueRecords, measure, options.Fonts, {clue}, 410, dialogs);
  const maker::TClueRecord& rec = core.ClueRecords[1];
  EXPECT_GT(rec.ClueLineCount, 12);
  EXPECT_GT(rec.NumberLineCount, 12);
  std::string joined;
  for (const std::string& l : rec.ClueLines) joined += l + " ";
  EXPECT_EQ(maker::CountWords(joined), 60);
  int words = 0;
  for (const std::string& l : rec.NumberLines) {
    words += maker::CountWords(l);
    // Every field stays three characters wide, so numbers stand under blanks.
    EXPECT_EQ((l.size() + 1) % 4, 0u) << "[" << l << "]";
  }
  EXPECT_EQ(words, 40);
  // The height rule holds after wrapping too: clue lines once, number lines three times, at 83
  // pixels each.
  EXPECT_EQ(rec.BlockHeight, rec.ClueLineCount * 83 + 3 * rec.NumberLineCount * 83);
}

// Four bad entries sit after two good ties. Exactly two messages come up, and none of the four
// adds a number to the line, so only 12 and 5 are left.
TEST_F(PrintingTest, BadNumberGridEntriesAreReportedOnceEachAndGiveNoNumber) {
  Build("Tim@@" + Letters(150));
  TieRow(0, {12, 5});
  core.NumberGrid.SetCell(3, 0, "x7");
  core.NumberGrid.SetCell(4, 0, "9999");  // names no cell: silently no number
  core.NumberGrid.SetCell(5, 0, "-3");
  core.NumberGrid.SetCell(6, 0, " 1 2");
  maker::FillclueRecs(core, core.ClueRecords, measure, options.Fonts, {"A. x"}, 2160, dialogs);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Val error in FillclueRecs", "Val error in FillclueRecs"}));
  EXPECT_EQ(core.ClueRecords[1].NumberLines, (std::vector<std::string>{" 12   5"}));
}

// ---------------------------------------------------------------- page geometry

TEST_F(PrintingTest, PortraitPageOf4800HasTheGridAcrossAndTwoClueColumns) {
  // A 4800 by 5700 portrait page fits this short puzzle and its three clues on one page.
  Build("Tim@@I met a man");
  options.Title = "Demo";
  options.Byline = "by Anonymous";
  options.CopyrightText = "Club puzzle 7";
  // A clue font 40 pixels a character wide: 2160 is 54 characters.
  options.Fonts.Clue.pixelHeight = 80;
  options.ClueLines = {"A. " + std::string(51, 'x'), "B. " + std::string(50, 'x'), "C."};
  DrawList ops = Lay(PrintPage{4800, 5700, false});
  ASSERT_EQ(Pages(ops).size(), 1u);
  // Portrait pages split into two clue columns, each half the page width.
  EXPECT_EQ(core.ClueColumnWidth, 2400);

  // The grid's line ops span from the 50-pixel left margin to 4750, 50 short of the right edge.
  int minX = 1 << 30, maxX = 0;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Line) {
      minX = std::min({minX, op.x, op.x2});
      maxX = std::max({maxX, op.x, op.x2});
    }
  EXPECT_EQ(minX, 50);
  EXPECT_EQ(maxX, 4750);
  // 21 columns of 223 pixels; the last one takes the remainder up to 4750.
  EXPECT_EQ(core.PuzzleGridCols, 21);
  // A square fill at column 20 starts at 50 + 20 * 223 = 4510. Its width of 240 is more than 100,
  // which tells it apart from smaller fills.
  const DrawOp* lastSquare = nullptr;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::FillRect && op.x == 50 + 20 * 223 && op.x2 - op.x > 100) lastSquare = &op;
  ASSERT_NE(lastSquare, nullptr);
  EXPECT_EQ(lastSquare->x2, 4750);

  // " A." and 51 x measure 54 characters, 2160: wrapped; with 50 x, 2120: joined.
  EXPECT_EQ(core.ClueRecords[1].ClueLines, (std::vector<std::string>{" A.", std::string(51, 'x')}));
  EXPECT_EQ(core.ClueRecords[2].ClueLineCount, 1);
  EXPECT_EQ(core.ClueRecords[3].ClueLineCount, 1);

  // Header: title centred at y 20, byline under it, copyright under that.
  const DrawOp* title = FindText(ops, "Demo");
  const DrawOp* byline = FindText(ops, "by Anonymous");
  const DrawOp* copyright = FindText(ops, "Club puzzle 7");
  ASSERT_TRUE(title && byline && copyright);
  // "Demo" has four characters of 100 pixels, 400 in all, so centring puts it at (4800 - 400) / 2
  // = 2200. The byline's twelve characters of 50 pixels give 2100.
  EXPECT_EQ(title->x, (4800 - 4 * 100) / 2);
  EXPECT_EQ(title->y, 20);
  EXPECT_EQ(byline->x, (4800 - 12 * 50) / 2);
  EXPECT_EQ(byline->y, 220);
  EXPECT_EQ(copyright->y, 320 + 67 / 2);
  // The grid's top is 100 under the header.
  int minY = 1 << 30;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Line) minY = std::min(minY, op.y);
  // The grid starts at 353 + 67 + 100 = 520.
  EXPECT_EQ(minY, 353 + 67 + 100);
}

TEST_F(PrintingTest, SquaresShowNumbersLabelsKeyLettersAndHyphensOnTheBlockColour) {
  Build("Tim@@I met-a man");
  options.BlockColor = common::kClRed;
  options.PrintKey = true;
  SetClues("clue");
  DrawList ops = Lay(PrintPage{4800, 5700, false});
  // Square 1 holds cell "I" (number 1) tied to answer B.
  const auto tiny = Texts(ops, options.Fonts.Tiny);
  ASSERT_FALSE(tiny.empty());
  EXPECT_EQ(tiny[0].text, "1");
  // Square 1 sits in column 5, so five blank squares come before it. Its number starts 10 pixels
  // inside the square's left edge.
  EXPECT_EQ(tiny[0].x, 50 + 5 * 223 + 10);
  EXPECT_EQ(tiny[1].text, core.Puzzle.Cells[1].KeyLabel);
  // The key label is right-aligned 10 pixels inside the square's right edge, on the 25-pixel tiny
  // characters, and it sits 2 pixels above the number.
  EXPECT_EQ(tiny[1].x, 50 + 5 * 223 + 223 - 25 * static_cast<int>(tiny[1].text.size()) - 10);
  EXPECT_EQ(tiny[1].y, 0 + Texts(ops, options.Fonts.Tiny)[0].y - 2);
  int numbers = 0;
  for (const DrawOp& op : tiny)
    if (!op.text.empty() && std::all_of(op.text.begin(), op.text.end(), ::isdigit)) ++numbers;
  EXPECT_EQ(numbers, 8);
  // The hyphen stands on a fill of the block colour, in the key font.
  auto it = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == "-"; });
  ASSERT_NE(it, ops.end());
  ASSERT_NE(it, ops.begin());
  EXPECT_EQ(it->font, options.Fonts.Key);
  EXPECT_EQ((it - 1)->kind, DrawOp::Kind::FillRect);
  EXPECT_EQ((it - 1)->color, common::kClRed);
  // Key letters sit no higher than just under the square number.
  for (const DrawOp& op : Texts(ops, options.Fonts.Key))
    if (op.text.size() == 1 && op.text != "-") EXPECT_GE(op.y - (tiny[0].y - 3), 2 + 50);
  // Blank squares before the quotation and the space squares take the block colour.
  int blockFills = 0;
  // Only fills at least one column wide count, which leaves out the smaller fills.
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::FillRect && op.color == common::kClRed && op.x2 - op.x >= 223) ++blockFills;
  EXPECT_EQ(blockFills, 10 + 2);
}

// 26 + 26 answers and a 6000 by 3000 landscape page force continuation pages.
TEST_F(PrintingTest, LandscapeUsesThreeColumnsAndContinuationPagesStartAtOne) {
  Build("ABCDEFGHIJKLMNOPQRSTUVWXYZ@ABCDEFGHIJKLMNOPQRSTUVWXYZ@" + Letters(60));
  options.Title = "T";
  options.Byline = "B";
  options.CopyrightText = "(c) me";
  SetClues("a clue of a few words");
  DrawList ops = Lay(PrintPage{6000, 3000, true});
  // Landscape splits into three clue columns, each a third of the width.
  EXPECT_EQ(core.ClueColumnWidth, 2000);
  auto pages = Pages(ops);
  ASSERT_GE(pages.size(), 2u);
  // The distinct x positions of number-font texts on a page mark where its clue columns start.
  auto columnStarts = [&](const DrawList& page) {
    std::vector<int> xs;
    for (const DrawOp& op : Texts(page, options.Fonts.Number))
      if (std::find(xs.begin(), xs.end(), op.x) == xs.end()) xs.push_back(op.x);
    return xs;
  };
  EXPECT_EQ(columnStarts(pages[0]), (std::vector<int>{50, 2050, 4050}));
  // On later pages the columns start at 1 and 2001, not at the 50-pixel margin of the first page.
  EXPECT_EQ(columnStarts(pages[1]).front(), 1);
  if (columnStarts(pages[1]).size() > 1) EXPECT_EQ(columnStarts(pages[1])[1], 2001);

  // Later pages repeat title and byline, without the copyright, and carry the heading.
  const DrawOp* heading = FindText(pages[1], "Puzzle Clues (continued)");
  ASSERT_NE(heading, nullptr);
  const DrawOp* byline = FindText(pages[1], "B");
  ASSERT_NE(byline, nullptr);
  EXPECT_EQ(heading->x, 1);
  EXPECT_EQ(heading->y, byline->y + 100);
  EXPECT_EQ(CountText(pages[0], "(c) me"), 1);
  EXPECT_EQ(CountText(pages[1], "(c) me"), 0);
  EXPECT_EQ(CountText(pages[1], "T"), 1);
  const auto clueTexts = Texts(pages[1], options.Fonts.Clue);
  ASSERT_GE(clueTexts.size(), 2u);
  // Index 1 skips the heading, which comes first in the clue font. The column top lies three
  // 83-pixel lines under the heading.
  EXPECT_EQ(clueTexts[1].y, byline->y + 100 + 3 * 83) << "the column top of later pages";
  EXPECT_EQ(FindText(pages[0], "Puzzle Clues (continued)"), nullptr);
}

// A 4000-pixel page with 52 answers and 300 letters needs at least two pages.
TEST_F(PrintingTest, CopyrightOnTheLastPageComesOnceAndBlocksLeaveRoomForIt) {
  Build("ABCDEFGHIJKLMNOPQRSTUVWXYZ@ABCDEFGHIJKLMNOPQRSTUVWXYZ@" + Letters(300));
  options.CopyrightText = "(c) me";
  options.CopyrightOnLastPage = true;
  SetClues("a clue");
  DrawList ops = Lay(PrintPage{4800, 4000, false});
  auto pages = Pages(ops);
  ASSERT_GE(pages.size(), 2u);
  // Under the byline on page 1, and at the foot of the last page.
  EXPECT_EQ(CountText(pages.front(), "(c) me"), 1);
  const DrawOp* foot = FindText(pages.back(), "(c) me");
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->y, 4000 - 67 - 4);
  EXPECT_EQ(CountText(ops, "(c) me"), 2);
  for (const auto& page : pages)
    for (const DrawOp& op : Texts(page, options.Fonts.Number)) EXPECT_LT(op.y + 83, 4000 - 67 - 4 + 1);
}

// A page 1000 wide and 40000 tall keeps everything on one page, with two clue columns of 500.
TEST_F(PrintingTest, KeyLineAndInstructionsComeBeforeTheClues) {
  Build("Tim@Art@" + Letters(150));
  options.PrintKey = true;
  options.PrintHelp = true;
  SetClues("clue");
  TieRow(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // Ten ties fill answer A, so its key line wraps on this narrow page.
  DrawList ops = Lay(PrintPage{1000, 40000, false});
  int gridBottom = 0;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Line) gridBottom = std::max({gridBottom, op.y, op.y2});
  const DrawOp* key = FindText(ops, "The Acrostic is: Tim Art");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->x, 50);
  EXPECT_EQ(key->y, gridBottom + 60);

  // The instructions: a word joins the line while word + " " and the line
  // stay under 450 (0.9 of the 500 column).
  const auto help = Texts(ops, options.Fonts.Help);
  ASSERT_GT(help.size(), 3u);
  EXPECT_EQ(help[0].y, gridBottom + 60 + 2 * 83 + 60);
  std::string words;
  // Help characters are 29 pixels wide. Each line stays under 450, and the next line's first word
  // plus a space would have taken it to 450 or more, which shows the lines are filled greedily.
  for (size_t i = 0; i < help.size(); ++i) {
    words += help[i].text + " ";
    if (i + 1 < help.size()) {
      std::string next = help[i + 1].text, first;
      maker::GetNextWord(next, first);
      EXPECT_GE(29 * static_cast<int>(first.size() + 1) + 29 * static_cast<int>(help[i].text.size()), 450) << i;
    }
    EXPECT_LT(29 * static_cast<int>(help[i].text.size()), 450);
  }
  EXPECT_EQ(help[0].text[0], ' ');
  EXPECT_EQ(maker::CountWords(words), maker::CountWords(maker::InstructionsText));

  // Key letter lines: 1000 wide pages wrap the ten numbers two, then three a line,
  // and the letters carry on from line to line.
  const maker::TClueRecord& rec = core.ClueRecords[1];
  ASSERT_GE(rec.NumberLineCount, 3);
  ASSERT_EQ(rec.NumberLineCount, 4);
  EXPECT_EQ(maker::CountWords(rec.NumberLines[0]), 2);
  EXPECT_EQ(maker::CountWords(rec.NumberLines[1]), 3);
  std::string expected;
  // Each key field is a space, the letter and two spaces, so the expected text strings all ten
  // tied letters in order.
  for (int c = 1; c <= 10; ++c) expected += " " + core.KeyWords.Cell(c, 0) + "  ";
  std::string allKey;
  const auto numberOps = Texts(ops, options.Fonts.Number);
  // With the key printed, each number line draws two number-font texts with the letter line first,
  // so even indices hold the letter lines.
  for (int l = 0; l < rec.NumberLineCount; ++l) allKey += numberOps[static_cast<size_t>(2 * l)].text;
  EXPECT_EQ(allKey, expected);
  // The first clue column starts under the instructions.
  const auto clue = Texts(ops, options.Fonts.Clue);
  ASSERT_GE(clue.size(), 2u);
  // Two 58-pixel help lines separate the last instruction line from the first clue line.
  EXPECT_EQ(clue[1].y, help.back().y + 2 * 58);
}

// A grid shape from a file can name squares outside the quotation; they
// print as blank squares and the clue list may lack lines.
TEST_F(PrintingTest, SquaresOutsideTheQuotationPrintBlankAndMissingCluesAreEmpty) {
  Build("Tim@@I met a man");
  options.BlockColor = common::kClRed;
  struct Case { int offset, tail, extraRows; };
  // Offsets and tails, some negative or far past the quotation, with extra rows, name squares that
  // hold no cell.
  const Case cases[] = {{5, 5, 2}, {-7, 0, 0}, {30, 0, 1}, {0, -4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    core.Puzzle.GridOffset = c.offset;
    core.Puzzle.GridTail = c.tail;
    core.PuzzleGridRows = 1 + c.extraRows;
    options.ClueLines.clear();
    DrawList ops = Lay(PrintPage{4800, 5700, false});
    int blank = 0, numbered = 0;
    for (const DrawOp& op : ops) {
      if (op.kind == DrawOp::Kind::FillRect && op.color == common::kClRed && op.x2 - op.x >= 223) ++blank;
      if (op.kind == DrawOp::Kind::Text && op.font == options.Fonts.Tiny && !op.text.empty() && std::isdigit(static_cast<unsigned char>(op.text[0])))
        ++numbered;
    }
    // Each square must come out either blank-filled or numbered, 21 per row, however the offset
    // and tail fall.
    EXPECT_EQ(blank + numbered, 21 * core.PuzzleGridRows) << "every square blank or numbered";
    // At most the quotation's 8 letters can carry a number.
    EXPECT_LE(numbered, 8);
  }
  // With no clue lines given, each of the three records holds one empty line.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(core.ClueRecords[static_cast<size_t>(i)].ClueLines, std::vector<std::string>{""});
}

TEST_F(PrintingTest, ATallGridSendsTheClueBlocksWholeToTheNextPage) {
  // Squeezing 600 letters down to 8 columns makes the grid tall enough to fill the first page.
  Build("Tim@@" + Letters(600));
  while (core.PuzzleGridCols > 8) Squeeze(core);
  SetClues("clue");
  DrawList ops = Lay(PrintPage{4800, 5700, false});
  auto pages = Pages(ops);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(Texts(pages[0], options.Fonts.Number).empty());
  EXPECT_NE(FindText(pages[1], "Puzzle Clues (continued)"), nullptr);
  // All three clue blocks move whole to page 2, two number-font texts each, and none is split
  // across pages.
  EXPECT_EQ(Texts(pages[1], options.Fonts.Number).size(), 2u * 3);
}

// Clues-only prints no grid lines, so the key line follows the header directly.
TEST_F(PrintingTest, CluesAloneStartUnderTheHeader) {
  Build("Tim@@I met a man");
  options.What = PrintWhat::CluesOnly;
  options.PrintKey = true;
  options.CopyrightText = "(c)";
  SetClues("clue");
  DrawList ops = Lay(PrintPage{4800, 5700, false});
  EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::Line; }));
  // The header layout is worked out separately with the same options and measure, so its bottom
  // can be compared.
  const maker::HeaderLayout hd = maker::LayOutHeader(options, 4800, measure);
  const DrawOp* key = FindText(ops, "The Acrostic is: Tim ");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->y, hd.Bottom + 60);
  EXPECT_EQ(key->x, 50);
}

// Finds where block A sits on a tall page, then shrinks the page around that block's bottom edge.
TEST_F(PrintingTest, ABlockEndingExactlyAtThePageLimitGoesToTheNextColumn) {
  Build("Tim@@I met a man");
  options.What = PrintWhat::CluesOnly;
  SetClues("clue");
  DrawList ops = Lay(PrintPage{4800, 5700, false});
  const DrawOp* first = FindText(ops, " A. clue");
  ASSERT_NE(first, nullptr);
  const int top = first->y, left = first->x;
  const int height = core.ClueRecords[1].BlockHeight;
  ASSERT_GT(height, 0);
  struct Case { int pageHeight; bool nextColumn; };
  // The block stays in its column only when the page height is strictly greater than its bottom.
  // Equal or smaller sends it to the next column at the same top.
  const Case cases[] = {{top + height + 1, false}, {top + height, true}, {top + height - 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageHeight - top - height);
    ops = Lay(PrintPage{4800, c.pageHeight, false});
    first = FindText(ops, " A. clue");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, top);
    if (c.nextColumn) EXPECT_EQ(first->x, left + core.ClueColumnWidth);
    else EXPECT_EQ(first->x, left);
  }
}

TEST_F(PrintingTest, GridAloneHasNoClueBlocksButKeyAndInstructions) {
  // 500 letters on a 2000-pixel page. With the grid alone nothing spills onto a second page.
  Build("Tim@@" + Letters(3000 / 6));
  options.What = PrintWhat::GridOnly;
  options.PrintKey = true;
  options.PrintHelp = true;
  SetClues("clue");
  DrawList ops = Lay(PrintPage{4800, 2000, false});
  EXPECT_EQ(Pages(ops).size(), 1u);
  EXPECT_TRUE(Texts(ops, options.Fonts.Number).empty());
  EXPECT_NE(FindText(ops, "The Acrostic is: Tim "), nullptr);
  EXPECT_FALSE(Texts(ops, options.Fonts.Help).empty());
}

// Page sizes and puzzles: every block once, in order, starting on its page,
// every square accounted for.
TEST_F(PrintingTest, LayoutTableOfPagesAndPuzzles) {
  // Each case gives a page size and a puzzle line, from one short answer to 52 answers and 1000
  // cells.
  struct Case { const char* name; std::string line; PrintPage page; };
  const std::string ab = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::vector<Case> cases = {
      {"1 answer short", "T@@I met a man", {4800, 5700, false}},
      {"3 answers short", "Tim@@I met a man", {4800, 5700, false}},
      {"1 answer, 1000 cells", "T@@" + Letters(834), {4800, 5700, false}},
      {"26 answers", ab + "@@" + Letters(200), {4800, 5700, false}},
      {"26 answers landscape", ab + "@@" + Letters(200), {5700, 4800, true}},
      {"52 answers short", ab + "@" + ab + "@" + Letters(60), {4800, 5700, false}},
      {"52 answers, 1000 cells", ab + "@" + ab + "@" + Letters(834), {4800, 5700, false}},
      {"52 answers small page", ab + "@" + ab + "@" + Letters(300), {2400, 3000, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.line);
    // Options are reset each case so one case's settings cannot leak into the next.
    options = PrintOptions{};
    options.Title = "Title";
    options.Byline = "by Someone";
    options.CopyrightText = "(c)";
    SetClues("a clue of some words that run on for a while");
    // Column 2 of every answer is tied to cell 1, so every block has at least one number line.
    for (int r = 0; r < core.Puzzle.NumKeywords; ++r) core.NumberGrid.SetCell(2, r, "1");
    DrawList ops = Lay(c.page);
    auto pages = Pages(ops);
    int blocks = 0, numberLines = 0, squares = 0;
    for (size_t pg = 0; pg < pages.size(); ++pg) {
      for (const DrawOp& op : pages[pg]) {
        if (op.kind != DrawOp::Kind::Text) continue;
        EXPECT_GE(op.x, 0);
        EXPECT_LT(op.x, c.page.Width);
        // Without the key, each number line has one blank line with underscores, so those texts
        // count the number lines.
        if (op.font == options.Fonts.Number && op.text.find('_') != std::string::npos) ++numberLines;
        // Tiny texts that start with a digit are square numbers. They must match the cells that
        // have a nonzero CellNumber.
        if (op.font == options.Fonts.Tiny && std::isdigit(static_cast<unsigned char>(op.text[0]))) ++squares;
      }
    }
    int expectedLines = 0;
    for (int i = 1; i <= core.Puzzle.NumKeywords; ++i) {
      const maker::TClueRecord& rec = core.ClueRecords[static_cast<size_t>(i)];
      EXPECT_GE(rec.ClueLineCount, 1);
      expectedLines += rec.NumberLineCount;
      ++blocks;
      // Each block's first line appears once, and after the previous one.
    }
    EXPECT_EQ(blocks, core.Puzzle.NumKeywords);
    EXPECT_EQ(numberLines, expectedLines);
    int letters = 0;
    for (int k = 1; k <= core.Puzzle.NumCells; ++k) letters += core.Puzzle.Cells[k].CellNumber != 0;
    EXPECT_EQ(squares, letters);
    // Blocks in answer order; each starts above the page's foot.
    std::vector<std::string> firstLines;
    for (const auto& page : pages)
      for (const DrawOp& op : Texts(page, options.Fonts.Clue))
        if (op.text.size() > 3 && op.text[0] == ' ' && op.text.find(". a clue") != std::string::npos) {
          // The untrimmed text has one leading space, so the '.' position minus one is the label's
          // length after trimming.
          firstLines.push_back(common::Trim(op.text).substr(0, op.text.find('.') - 1));
          EXPECT_LT(op.y, c.page.Height);
        }
    ASSERT_EQ(static_cast<int>(firstLines.size()), core.Puzzle.NumKeywords);
    for (int i = 1; i <= core.Puzzle.NumKeywords; ++i)
      EXPECT_EQ(firstLines[static_cast<size_t>(i - 1)], core.Puzzle.RowLabels[static_cast<size_t>(i)]);
  }
}

// ---------------------------------------------------------------- Print Now

class PrintNowTest : public PrintingTest {
 protected:
  // The squeeze and stretch hooks record each use in events before reshaping, so the tests can see
  // whether and when the grid was changed.
  void SetUp() override {
    PrintingTest::SetUp();
    host.SqueezeGrid = [this] {
      events.push_back("squeeze");
      Squeeze(core);
    };
    host.StretchGrid = [this] {
      events.push_back("stretch");
      core.StretchGrid1Click();
    };
    host.PdfDialog = &pdfDialog;
    // The puzzle is built after the hooks are set, with one clue per answer.
    Build("Tim@@" + Letters(150));
    SetClues("clue");
  }
  // ready tells PrintNow whether the printer is ready. False leads to the offline question first.
  bool Print(bool ready) { return maker::PrintNow(core, options, ready, printer, dialogs, host); }

  platform::FakePrinter printer;
  platform::FileDialog pdfDialog;
  maker::PrintHost host;
  std::vector<std::string> events;
};

// Answering No to the offline question ends with the exit message and sends no job.
TEST_F(PrintNowTest, NoPrinterAnsweredNoStopsAtOnce) {
  dialogs.AnswerMessage(MsgResult::No);
  EXPECT_FALSE(Print(false));
  ASSERT_EQ(dialogs.Calls().size(), 2u);
  EXPECT_EQ(dialogs.Calls()[0].text,
            "Printer appears to be off line!\rDo you want to try printing anyway? This may produce an error.\rTry "
            "anyway?");
  EXPECT_EQ(dialogs.Calls()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(dialogs.Calls()[1].text, "Exiting the Print function. Connect printer and try again.");
  EXPECT_TRUE(printer.jobs.empty());
}

// A fixed cell size would reshape the grid, so this shows the PDF file is asked for first.
TEST_F(PrintNowTest, NoPrinterAsksForThePdfBeforeTheGridIsReshaped) {
  options.FixedCellSize = true;
  options.CellSizeText = "100";
  const int cols = core.PuzzleGridCols;
  dialogs.AnswerMessage(MsgResult::Yes);
  // Cancelling the save dialog returns false with the grid untouched and no hook called.
  dialogs.AnswerFile(false);
  EXPECT_FALSE(Print(false));
  EXPECT_EQ(dialogs.CountOf(platform::DialogCall::Kind::Save), 1);
  EXPECT_TRUE(dialogs.Calls().back().confirmOverwrite);  // the dialog asks before replacing a PDF
  EXPECT_EQ(core.PuzzleGridCols, cols) << "Cancel changes nothing";
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(printer.jobs.empty());

  dialogs.Clear();
  // The second run answers Yes and picks a file, so the job is written to that PDF.
  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(true, "/tmp/quillet-print-test-never.pdf");
  EXPECT_TRUE(Print(false));
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].pdfPath, "/tmp/quillet-print-test-never.pdf");
  EXPECT_FALSE(events.empty());
  // The page of no printer: 4800 x 5700.
  int maxX = 0;
  for (const DrawOp& op : printer.jobs[0].pages[0])
    if (op.kind == DrawOp::Kind::Line) maxX = std::max(maxX, op.x2);
  // With no printer the page is 4800 by 5700, so grid lines end at 4750 and the columns are 2400
  // wide.
  EXPECT_EQ(maxX, 4750);
  EXPECT_EQ(core.ClueColumnWidth, 2400);
}

TEST_F(PrintNowTest, AReadyPrinterPrintsOnItsOwnPage) {
  // A ready landscape printer's 6600-wide page gives three clue columns of 2200, with no question
  // asked.
  printer.info.pageWidth = 6600;
  printer.info.pageHeight = 5100;
  printer.info.landscape = true;
  EXPECT_TRUE(Print(true));
  EXPECT_TRUE(dialogs.Calls().empty());
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].pdfPath, "");
  EXPECT_EQ(core.ClueColumnWidth, 2200);
}

TEST_F(PrintNowTest, FixedCellSizeShapesTheGridWithinItsLimits) {
  options.FixedCellSize = true;
  struct Case { std::string size; int cols; bool prints; std::string message; };
  // Cell sizes that are not plain numbers, including one with a trailing space, are refused and
  // the grid keeps 21 columns. Sizes too large to fit stop at 8 columns with a warning and print
  // nothing.
  const std::vector<Case> cases = {
      {"abc", 21, false, "Error in Cell Size edit box! Not a number.."},
      {"200 ", 21, false, "Error in Cell Size edit box! Not a number.."},
      {"300", 16, true, ""},
      {"100", 50, true, ""},
      {"0", 52, true, ""},
      {"-5", 52, true, ""},
      {"2000000000", 8, false, "WARNING: At this cell size puzzle grid will not fit on page. Lower the cell size."},
      {"900", 8, false, "WARNING: At this cell size puzzle grid will not fit on page. Lower the cell size."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size [" + c.size + "]");
    Build("Tim@@" + Letters(150));
    printer.jobs.clear();
    options.CellSizeText = c.size;
    EXPECT_EQ(Print(true), c.prints);
    EXPECT_EQ(core.PuzzleGridCols, c.cols);
    EXPECT_EQ(printer.jobs.size(), c.prints ? 1u : 0u);
    EXPECT_EQ(dialogs.MessageTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    // Whatever the size, the reshaped grid still holds every cell.
    EXPECT_GE(core.PuzzleGridCols * core.PuzzleGridRows, core.Puzzle.NumCells);
  }
}

TEST_F(PrintNowTest, AFailedPrintJobIsReportedNotDone) {
  // The fake printer reports failure, so PrintNow returns false and shows the failure message
  // once.
  printer.result = false;
  EXPECT_FALSE(Print(true));
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{maker::kPrintFailedMessage});
  EXPECT_EQ(std::string(maker::kPrintFailedMessage),
            "Could not print the puzzle. Check printer and printer cable.\rIf printer is on a network, check network "
            "connections.");
}

}  // namespace
