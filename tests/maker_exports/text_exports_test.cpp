// The puzzle text, the key text and the information file as the core builds
// them: the example puzzle file against committed texts, and the squares and
// answer entries a hand-made or damaged puzzle gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lines.h"
#include "common/rtf/document.h"
#include "maker/core/text_exports.h"
#include "tests/maker_pfile/pfile_fixture.h"

namespace {

using maker::TextExportTexts;

// Builds the full path of a committed export file.
std::string ExportData(const std::string& name) {
  return std::string(QUILLET_TEST_DATA) + "/maker_exports/" + name;
}

// Gives the byte size of the lines once each line is followed by a CRLF pair, the same form the
// exports write.
size_t Bytes(const std::vector<std::string>& lines) { return common::JoinLinesCrLf(lines).size(); }

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Each test reads its own fresh copy of the example puzzle, so changes one test makes to cells or
// entries never reach another.
class TextExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m.Read(pfile_test::ReadBytes(pfile_test::DataPath("example.qlt")), "example.qlt"));
  }
  // Gives the clue lines, title and byline in the order TextExportTexts takes them.
  TextExportTexts Texts() const { return {m.steps.clueLines, m.steps.title, m.steps.byline}; }
  pfile_test::Maker m;
};

// The example is one row of 21 squares, so the puzzle text has 3 + 4 + 1 + 4 × 3 = 20 lines. The
// key adds two lines to make 22. Every text ends with an empty line.
TEST_F(TextExportsTest, ExampleTextsMatchTheCommittedFixtures) {
  ASSERT_EQ(m.steps.byline, "by Anonymous");
  ASSERT_EQ(m.core.PuzzleGridCols, 21);
  ASSERT_EQ(m.core.PuzzleGridRows, 1);
  struct Case {
    const char* fixture;
    std::vector<std::string> lines;
    size_t count, bytes;
  };
  const Case cases[] = {
      {"puzzle_text.txt", maker::BuildPuzzleText(m.core, Texts(), true), 20, 1003},
      {"puzzle_text_no_grid.txt", maker::BuildPuzzleText(m.core, Texts(), false), 12, 126},
      {"key_text.txt", maker::BuildKeyText(m.core, Texts()), 22, 1028},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_EQ(c.lines.size(), c.count);
    EXPECT_EQ(Bytes(c.lines), c.bytes);
    EXPECT_TRUE(c.lines.back().empty());
    EXPECT_EQ(common::JoinLinesCrLf(c.lines), pfile_test::ReadBytes(ExportData(c.fixture)));
  }
}

TEST_F(TextExportsTest, GridAndAnswerLinesOfTheExample) {
  const std::vector<std::string> text = maker::BuildPuzzleText(m.core, Texts(), true);
  const std::vector<std::string> key = maker::BuildKeyText(m.core, Texts());
  const std::string separator = "+" + Repeat("-------+", 21);
  // The separator is one bar plus 21 squares of 8 characters each: 1 + 168 = 169.
  ASSERT_EQ(separator.size(), 169u);
  EXPECT_EQ(text[0], "Demo");
  EXPECT_EQ(text[1], "by Anonymous");
  EXPECT_EQ(text[2], separator);
  // Squares 1 to 5 are blocks, and square 6 holds cell number 1 with key label B. Square 7 is a
  // block and square 8 is "2 C". The rest of the line comes from the text itself, starting at
  // offset 1 + 8 × 8.
  EXPECT_EQ(text[3], "|" + Repeat("#######|", 5) + "1 B    |#######|2 C    |" + text[3].substr(1 + 8 * 8));
  // In the puzzle text, the two lower lines of a square are alike because the letter is hidden.
  // The key shows the letter on the bottom line, for example "   I   ".
  EXPECT_EQ(text[4], text[5]);
  EXPECT_EQ(text[4].substr(0, 1 + 8 * 7), "|" + Repeat("#######|", 5) + "       |#######|");
  EXPECT_EQ(text[6], separator);
  EXPECT_EQ(text[8], "A. Group of players");
  // Each answer gets one "___" per letter and, below it, that letter's cell number, right-aligned
  // in four characters.
  EXPECT_EQ(text[9], " ___ ___ ___ ___");
  EXPECT_EQ(text[10], "   4   3   5   6");
  EXPECT_EQ(text[12], "B. At home");

  EXPECT_EQ(key[4].substr(0, 1 + 8 * 7), "|" + Repeat("#######|", 5) + "       |#######|");
  EXPECT_EQ(key[5].substr(0, 1 + 8 * 7), "|" + Repeat("#######|", 5) + "   I   |#######|");
  EXPECT_EQ(key[8], "Acrostic Text is TIM ");
  EXPECT_EQ(key[11], "   T   E   A   M");
  EXPECT_EQ(key[12], "   4   3   5   6");
  // Without the grid the text starts with answer A's clue.
  EXPECT_EQ(maker::BuildPuzzleText(m.core, Texts(), false).front(), "A. Group of players");
}

TEST_F(TextExportsTest, LabelCellsOfUnusualSquares) {
  maker::Tpuzzle& p = m.core.Puzzle;
  p.Cells[1].CellNumber = 123;
  p.Cells[1].KeyLabel = "ZZ";
  p.Cells[4].KeyLabel = "";
  p.Cells[4].CellNumber = 12;
  struct Case {
    int cell;
    const char* shown;
  };
  const Case cases[] = {
      {1, "123 ZZ |"},   // three digits and two letters fill six of the seven
      {4, "12     |"},   // a letter tied to no answer
      {2, "#######|"},   // a space of the quotation
      {0, "#######|"},   // before the first cell
      {12, "#######|"},  // after the last cell
      {-3, "#######|"},
      {5000, "#######|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(maker::TextGridCell(m.core, c.cell), c.shown);
    EXPECT_EQ(maker::KeyTextGridCell(m.core, c.cell), c.shown);
  }
}

// 3 rows of 21 give 63 squares. With an offset of 30, cell 1 falls on square 31, the tenth square
// of row 2. Cell 11 falls on square 41, so all of row 3 is past the cells.
TEST_F(TextExportsTest, SquaresPastTheCellsAreBlocks) {
  // A shape from a file may hold more squares than the quotation has cells.
  m.core.PuzzleGridRows = 3;
  m.core.Puzzle.GridOffset = 30;
  const std::vector<std::string> key = maker::BuildKeyText(m.core, Texts());
  // The key's line count is 3 header lines, 4 lines for each of the 3 rows, 3 more lines, then 4
  // lines for each of the 3 answers.
  ASSERT_EQ(key.size(), 3u + 4 * 3 + 3 + 12);
  const std::string blocks = "|" + Repeat("#######|", 21);
  EXPECT_EQ(key[3], blocks);  // squares 1..21 come before the offset
  EXPECT_EQ(key[7].substr(0, 1 + 8 * 10), "|" + Repeat("#######|", 9) + "1 B    |");
  EXPECT_EQ(key[13], blocks);  // past cell 11
}

TEST(TextExportsHyphen, HyphenIsABlockInBothGrids) {
  pfile_test::Maker m;
  m.Build("Tim@@I met-a man");
  const TextExportTexts texts{m.steps.clueLines, "", ""};
  const int offset = m.core.Puzzle.GridOffset;
  // "I MET-A MAN": the hyphen is cell 6.
  ASSERT_EQ(m.core.Puzzle.Cells[6].Char, '-');
  const std::string square = "#######|";
  for (const auto& lines : {maker::BuildPuzzleText(m.core, texts, true), maker::BuildKeyText(m.core, texts)}) {
    for (int line = 3; line <= 5; ++line) {
      SCOPED_TRACE(line);
      // Cell k sits in square offset + k, which starts at character 1 + 8 × (offset + k − 1). The
      // hyphen's cell 6 must be a block, and cell 5 before it must not be.
      EXPECT_EQ(lines[static_cast<size_t>(line)].substr(1 + 8 * static_cast<size_t>(offset + 5), 8), square);
      EXPECT_NE(lines[static_cast<size_t>(line)].substr(1 + 8 * static_cast<size_t>(offset + 4), 8), square);
    }
  }
}

// Answer A's second entry is replaced and its third is cleared, so A has two letters. The number
// line keeps the entry's own text right-aligned in four characters. The letter line shows a letter
// only when the entry names a cell.
TEST_F(TextExportsTest, AnswerEntriesThatNameNoCell) {
  struct Case {
    const char* entry;
    const char* letters;
    const char* numbers;
  };
  const Case cases[] = {
      {"x7", "   T    ", "   4  x7"},      // not a number: its own text, no letter
      {"99", "   T    ", "   4  99"},      // no such cell
      {"0", "   T    ", "   4   0"},
      {"-1", "   T    ", "   4  -1"},
      {" 7", "   T   A", "   4   5"},      // leading blanks read
      {"1234", "   T    ", "   4 1234"},  // wider than three stays whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    m.core.NumberGrid.SetCell(2, 0, c.entry);
    m.core.NumberGrid.SetCell(3, 0, "");
    const std::vector<std::string> key = maker::BuildKeyText(m.core, Texts());
    EXPECT_EQ(key[11], c.letters);
    EXPECT_EQ(key[12], c.numbers);
    const std::vector<std::string> text = maker::BuildPuzzleText(m.core, Texts(), false);
    EXPECT_EQ(text[1], " ___ ___");
    EXPECT_EQ(text[2], c.numbers);
  }
}

TEST_F(TextExportsTest, MissingClueLineGivesAnEmptyClue) {
  // With only two clue lines, answer C still gets its four lines, and its clue line is empty.
  m.steps.clueLines.resize(2);
  const std::vector<std::string> text = maker::BuildPuzzleText(m.core, Texts(), false);
  ASSERT_EQ(text.size(), 12u);
  EXPECT_EQ(text[4], "B. At home");
  EXPECT_EQ(text[8], "");
  EXPECT_EQ(text[9], " ___ ___");
}

TEST_F(TextExportsTest, InformationFileLinesAndFonts) {
  // Each checked line is a single run in its own font and size. Joined with CRLF, the ten lines
  // come to 79 bytes, the same as the plain file the window writes.
  const common::RtfDocument doc = maker::BuildInfoDocument(m.core, "Demo");
  const std::vector<std::string> lines = common::ParagraphLines(doc);
  EXPECT_EQ(lines, (std::vector<std::string>{"Demo", "Club puzzle 7", "", "Acrostic: Tim ", "", "I met a man", "",
                                             "A. TEAM", "B. IN", "C. MA"}));
  EXPECT_EQ(Bytes(lines), 79u);
  struct Font {
    size_t line;
    const char* name;
    int points;
  };
  for (const Font& f : {Font{0, "Times New Roman", 20}, Font{1, "Arial", 11}, Font{3, "Arial", 12},
                        Font{5, "Times New Roman", 12}, Font{7, "Courier", 12}, Font{9, "Courier", 12}}) {
    SCOPED_TRACE(f.line);
    ASSERT_EQ(doc.paragraphs[f.line].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[f.line].runs[0].format.fontName, f.name);
    EXPECT_EQ(doc.paragraphs[f.line].runs[0].format.halfPoints, f.points * 2);
  }
}

TEST(TextExportsInfo, NoPuzzleAndAnUnfilledAnswer) {
  pfile_test::Maker fresh;
  // With no puzzle, the lines are an empty title, the default notice, and the acrostic label
  // followed by two blanks.
  EXPECT_EQ(common::ParagraphLines(maker::BuildInfoDocument(fresh.core, "")),
            (std::vector<std::string>{"", "Puzzle \xA9 2003 by", "", "Acrostic:  ", "", "", ""}));
  fresh.Build("Tim@@I met a man");
  // Only answer A has a letter typed. The information lines show each answer's first letter
  // followed by whatever letters are typed so far.
  fresh.TypeAnswer(0, "E");
  const std::vector<std::string> lines = common::ParagraphLines(maker::BuildInfoDocument(fresh.core, "T"));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[7], "A. TE");
  EXPECT_EQ(lines[8], "B. I");
  EXPECT_EQ(maker::DefaultCopyright(2024), "\xA9 2024");
}

}  // namespace
