// The distribution bars' widths and the letters of an answer with a gap.
#include <gtest/gtest.h>

#include "maker/core/distribution.h"
#include "maker/core/grid_view.h"
#include "tests/maker_pfile/pfile_fixture.h"

namespace {

TEST(DistributionBarWidths, FollowTheLineRulesAndLimits) {
  struct Case {
    int answers, letters;
    int barWidth, answerLeft, answerWidth;
  };
  // Columns of 15 and 14 with lines of 1; the bar starts at 50.
  const Case cases[] = {
      {3, 4, 47, 107, 60},   {26, 21, 415, 475, 315}, {26, 22, 415, 475, 315},
      {46, 4, 735, 795, 0},  {52, 4, 740, 800, 0},    {0, 0, 0, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.answers << " answers, " << c.letters << " letters");
    const int width = maker::DistributionBarWidth(c.answers, 15, 1);
    EXPECT_EQ(width, c.barWidth);
    const maker::AnswerBarPlace place = maker::AnswerBarGeometry(50, width, c.letters, 14, 1);
    EXPECT_EQ(place.left, c.answerLeft);
    EXPECT_EQ(place.width, c.answerWidth);
  }
}

TEST(DistributionBarLetters, AnswerWithAGapKeepsItsColumnsAndHighlightsQuietly) {
  pfile_test::Maker m;
  m.Build("Tim@@I met a man");
  pfile_test::TieAnswer(m.core, 0, "TEAM", {5, 4, 7, 9});
  // Move A and M one column right: column 3 is empty.
  for (int c : {5, 4}) {
    m.core.KeyWords.SetCell(c, 0, m.core.KeyWords.Cell(c - 1, 0));
    m.core.NumberGrid.SetCell(c, 0, m.core.NumberGrid.Cell(c - 1, 0));
  }
  m.core.KeyWords.SetCell(3, 0, "");
  m.core.NumberGrid.SetCell(3, 0, "");
  EXPECT_EQ(maker::AnswerLetterColumns(m.core, 0), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(maker::TiedCell(m.core, 4, 0), 7);
  m.dialogs.Clear();
  maker::HighlightWord(m.core, 0);
  EXPECT_TRUE(m.dialogs.MessageTexts().empty());
  for (int k : {5, 4, 7, 9}) EXPECT_TRUE(m.core.Puzzle.Cells[k].WordHighlight) << k;

  // A letter whose entry is no number keeps its message.
  m.core.NumberGrid.SetCell(2, 0, "x");
  maker::HighlightWord(m.core, 0);
  EXPECT_EQ(m.dialogs.MessageTexts(), (std::vector<std::string>{"Err in value HighlightWord"}));
}

TEST(DistributionBarLetters, TiedCellNamesOnlyCellsOfThePuzzle) {
  pfile_test::Maker m;
  m.Build("Tim@@I met a man");
  for (const char* entry : {"", "0", "12", "1001", "-3", "x"}) {
    SCOPED_TRACE(entry);
    m.core.NumberGrid.SetCell(1, 0, entry);
    EXPECT_EQ(maker::TiedCell(m.core, 1, 0), 0);
  }
  m.core.NumberGrid.SetCell(1, 0, " 11 ");
  EXPECT_EQ(maker::TiedCell(m.core, 1, 0), 11);
}

}  // namespace
