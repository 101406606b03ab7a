// The puzzle file writer: the example file to the byte, the layout rules of
// the grid, number, label and answer lines, and the refusal of markers.
#include "maker/core/answers.h"
#include "pfile_fixture.h"

namespace pfile_test {
namespace {

using maker::IsBlockRow;

TEST(PuzzleFileWriter, ExampleIsByteIdenticalToTheFixture) {
  Maker m;
  MakeExample(m);
  std::string bytes = m.Write();
  EXPECT_EQ(bytes, ReadBytes(DataPath("example.qlt")));
  EXPECT_EQ(bytes.size(), 369u);
  EXPECT_EQ(common::SplitLines(bytes).size(), 29u);
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "1500\r\n");
  // The blank edits show what was written for them.
  EXPECT_EQ(m.steps.byline, "by Anonymous");
  EXPECT_EQ(m.steps.title, "Demo");
  EXPECT_TRUE(m.dialogs.MessageTexts().empty());
}

TEST(PuzzleFileWriter, BlankTitleAndBylineAreWrittenAsTheirDefaults) {
  Maker m;
  MakeExample(m);
  m.steps.title = "   ";
  m.steps.byline = "  Ann Smith ";
  std::vector<std::string> lines = common::SplitLines(m.Write());
  EXPECT_EQ(lines[10], "Untitled");
  EXPECT_EQ(m.steps.title, "Untitled");
  EXPECT_EQ(m.core.Puzzle.Title, "Untitled");
  EXPECT_EQ(lines[12], "Ann Smith");
  EXPECT_EQ(m.steps.byline, "  Ann Smith ");  // a non-blank byline stays as typed
}

TEST(PuzzleFileWriter, MarkersAndBracketsInTitleBylineOrCopyrightAreRefused) {
  struct Case {
    std::string title, byline, copyright;
    std::string message;  // a part of the refusal; empty when the file is written
  };
  const char* const kSection = "the puzzle file would read it as a section";
  const Case cases[] = {
      {"A [Labels] puzzle", "", "c", kSection},
      {"Demo", "by [KEYWORDS]", "c", kSection},
      {"Demo", "", "(c) [randseed] 7", kSection},
      {"x[numgrid]", "", "c", kSection},
      // A lone "[" would be read back as "Untitled", "by Anonymous" or the
      // old copyright, so it is refused too, naming the field.
      {"Demo [2]", "", "c", "The title cannot hold the character \"[\""},
      {"[GRID", "", "c", "The title cannot hold the character \"[\""},
      {"Demo", "by [me]", "c", "The byline cannot hold the character \"[\""},
      {"Demo", "", "[c] 1999", "The copyright text cannot hold the character \"[\""},
      {"Demo 2]", "by me]", "c] 1999", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " / " + c.byline + " / " + c.copyright);
    Maker m;
    MakeExample(m);
    m.steps.title = c.title;
    m.steps.byline = c.byline;
    m.core.CopyrightText = c.copyright;
    std::string bytes = m.Write();
    const bool refused = !c.message.empty();
    EXPECT_EQ(bytes.empty(), refused);
    EXPECT_EQ(m.dialogs.MessageTexts().size(), refused ? 1u : 0u);
    if (refused) {
      EXPECT_EQ(m.steps.byline, c.byline);  // nothing was replaced
      EXPECT_EQ(m.core.CopyrightText, c.copyright);
      EXPECT_TRUE(common::Contains(m.dialogs.MessageTexts()[0], c.message)) << m.dialogs.MessageTexts()[0];
    }
  }
}

// A clue read from a file that holds a marker would move a section when the
// saved file is opened: the save is refused, naming the answer and the marker.
TEST(PuzzleFileWriter, AClueHoldingAMarkerIsRefused) {
  Maker m;
  MakeExample(m);
  m.steps.clueLines[2] = "C. Mother [Title] of all";
  EXPECT_EQ(m.Write(), "");
  EXPECT_EQ(m.dialogs.MessageTexts(),
            std::vector<std::string>{
                "The clue of answer C cannot hold [TITLE]: the puzzle file would read it as a section."});
}

TEST(PuzzleFileWriter, OnlyTiedLettersAreWrittenAndTheThreeLinesAgree) {
  Maker m;
  MakeExample(m);
  // E loses its tie, A's entry is typed over with junk, M's names a blank.
  m.core.NumberGrid.SetCell(2, 0, "");
  m.core.NumberGrid.SetCell(3, 0, "x7");
  m.core.NumberGrid.SetCell(4, 0, "2");
  // A stale entry past the answer's end has no letter.
  m.core.NumberGrid.SetCell(3, 1, "4");
  std::vector<std::string> lines = common::SplitLines(m.Write());
  EXPECT_EQ(lines[6], "5 ");
  EXPECT_EQ(lines[7], "1 11 ");
  EXPECT_EQ(lines[19], "T");
  EXPECT_EQ(lines[20], "4 ");
  EXPECT_EQ(lines[22], "IN");
  EXPECT_EQ(m.dialogs.MessageTexts(), std::vector<std::string>{"Err in value writing number grid "});
}

TEST(PuzzleFileWriter, LabelLinesHoldTwentyCellIndexesEach) {
  struct Case {
    std::string quote;
    std::vector<std::string> labelLines;
  };
  const Case cases[] = {
      // 20 cells: the section ends with an empty line.
      {"Al@@ABCDEFGHIJKLMNOPQRST", {"1 A|2 |3 |4 |5 |6 |7 |8 |9 |10 |11 |12 B|13 |14 |15 |16 |17 |18 |19 |20 |", ""}},
      // 21 cells: the pair of cell 21 stands alone.
      {"Al@@ABCDEFGHIJKLMNOPQRSTU",
       {"1 A|2 |3 |4 |5 |6 |7 |8 |9 |10 |11 |12 B|13 |14 |15 |16 |17 |18 |19 |20 |", "21 |"}},
      // Blanks and hyphens get no pair but count towards the twenty.
      {"Al@@ABCDEFGHI-JKLMNOP QRST", {"1 A|2 |3 |4 |5 |6 |7 |8 |9 |10 |11 |12 B|13 |14 |15 |16 |17 |18 |", "19 |20 |"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote);
    Maker m;
    m.Build(c.quote);
    m.TieAnswer(0, "A", {1});
    int l = m.core.Puzzle.Cells[12].Char == 'L' ? 12 : 13;
    m.TieAnswer(1, "L", {l});
    std::vector<std::string> lines = common::SplitLines(m.Write());
    auto at = std::find(lines.begin(), lines.end(), "[labels]");
    ASSERT_NE(at, lines.end());
    std::vector<std::string> got(at + 1, std::find(at, lines.end(), "[keywords]"));
    EXPECT_EQ(got, c.labelLines);
  }
}

TEST(PuzzleFileWriter, GridRowsOfBlanksOnlyAreLeftOut) {
  Maker m;
  MakeExample(m);
  m.core.PuzzleGridCols = 8;
  m.core.PuzzleGridRows = 4;
  m.core.Puzzle.GridOffset = 10;  // the quotation starts on the second row
  std::vector<std::string> lines = common::SplitLines(m.Write());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 6),
            (std::vector<std::string>{"[GRID]", "##I#MET#", "A#MAN###"}));
  for (const std::string& s : {std::string(), std::string("###"), std::string("#")}) EXPECT_TRUE(IsBlockRow(s));
  for (const std::string& s : {std::string("#-#"), std::string(" "), std::string("A")}) EXPECT_FALSE(IsBlockRow(s));
}

TEST(PuzzleFileWriter, SavesTheQuoteLineOfThePuzzleNotOfThePreview) {
  Maker m;
  MakeExample(m);
  m.core.QuotesEditorClick("Other@Work@A different line");
  std::vector<std::string> lines = common::SplitLines(m.Write());
  EXPECT_EQ(lines[2], "Tim@@I met a man");
  EXPECT_EQ(lines.back(), "1500");
}

// A square emptied inside an answer cannot be kept by the file: the answer is
// written closed up, with one message before the save naming the answers that
// will open so, and the file opens as that message said.
TEST(PuzzleFileWriter, AnswersWithAnEmptySquareAreNamedAndWrittenClosedUp) {
  struct Case {
    std::string name;
    std::vector<std::pair<int, int>> emptied;  // (row, column) spaced out
    std::vector<std::string> answers, numberLines, squareLines, messages;
  };
  const Case cases[] = {
      {"TEAM's third letter",
       {{0, 3}},
       {"TEM", "IN", "MA"},
       {"5 4 9 ", "1 11 ", "3 10 "},
       {"4 3 6 ", "1 8 ", "2 7 "},
       {"Answer A holds an empty square: it is saved closed up, as \"TEM\", and will open so."}},
      {"two squares of TEAM and one of MA (whose last letter then stands alone)",
       {{0, 2}, {0, 3}, {2, 2}},
       {"TM", "IN", "M"},
       {"5 9 ", "1 11 ", "3 "},
       {"4 6 ", "1 8 ", "2 "},
       {"Answer A holds an empty square: it is saved closed up, as \"TM\", and will open so."}},
      {"the last letter only: nothing moves", {{0, 4}}, {"TEA", "IN", "MA"}, {"5 4 7 ", "1 11 ", "3 10 "},
       {"4 3 5 ", "1 8 ", "2 7 "}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Maker m;
    MakeExample(m);
    for (auto [row, col] : c.emptied) {
      maker::GridCursor cursor{col, row};
      maker::KeyWordsKeyPress(m.core, ' ', cursor);
    }
    m.dialogs.Clear();
    const std::vector<std::string> lines = common::SplitLines(m.Write());
    EXPECT_EQ(m.dialogs.MessageTexts(), c.messages);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(lines[static_cast<size_t>(6 + r)], c.numberLines[static_cast<size_t>(r)]) << r;
      EXPECT_EQ(lines[static_cast<size_t>(19 + 3 * r)], c.answers[static_cast<size_t>(r)]) << r;
      EXPECT_EQ(lines[static_cast<size_t>(20 + 3 * r)], c.squareLines[static_cast<size_t>(r)]) << r;
    }
    Maker again;
    ASSERT_TRUE(again.Read(common::JoinLinesCrLf(lines)));
    EXPECT_TRUE(again.dialogs.MessageTexts().empty());
    for (int r = 0; r < 3; ++r) EXPECT_EQ(again.Answer(r), c.answers[static_cast<size_t>(r)]) << r;
  }

  // Answers of two rows; a letter whose tie was lost leaves a gap as well.
  Maker m;
  MakeExample(m);
  m.core.KeyWords.SetCell(1, 1, "");  // IN's acrostic letter, untied by hand
  m.core.UnmapCell('I', 1, 1, 1);
  m.core.NumberGrid.SetCell(2, 0, "");  // E of TEAM keeps its letter, loses its tie
  m.dialogs.Clear();
  const std::vector<std::string> lines = common::SplitLines(m.Write());
  EXPECT_EQ(m.dialogs.MessageTexts(),
            std::vector<std::string>{
                "Answers A, B hold an empty square: they are saved closed up, as \"TAM\", \"N\", and will open so."});
  EXPECT_EQ(lines[19], "TAM");
  EXPECT_EQ(lines[22], "N");
}

}  // namespace
}  // namespace pfile_test
