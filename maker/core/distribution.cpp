// The distribution bars' widths, letters and squares.
#include "maker/core/distribution.h"

#include <algorithm>

#include "common/text.h"

namespace maker {

namespace {
constexpr int kDistributionMaxWidth = 740;
constexpr int kAnswerBarRightLimit = 790;
constexpr int kBarGap = 10;
}  // namespace

// Example: 10 columns with w = 20 and g = 2 give 200 + 18 = 218; zero or fewer columns give 0.
int DistributionBarWidth(int columns, int w, int g) {
  if (columns <= 0) return 0;
  return std::min(w * columns + g * (columns - 1), kDistributionMaxWidth);
}

AnswerBarPlace AnswerBarGeometry(int distributionLeft, int distributionWidth, int columns, int w, int g) {
  AnswerBarPlace place;
  place.left = distributionLeft + distributionWidth + kBarGap;
  // Negative column counts count as 0, and the upper bound is never below 0, so clamp always gets
  // a valid range. Example: left 700 and 5 columns of 22 give 110, cut to 90.
  place.width = std::clamp(std::max(columns, 0) * (w + g), 0, std::max(kAnswerBarRightLimit - place.left, 0));
  return place;
}

std::vector<int> AnswerLetterColumns(const MakerCore& core, int row) {
  std::vector<int> columns;
  // A row outside the keywords gives no columns.
  if (row < 0 || row >= core.Puzzle.NumKeywords) return columns;
  for (int c = 1; c <= kMaxAnswerLetters; ++c)
    if (!common::Trim(core.KeyWords.Cell(c, row)).empty()) columns.push_back(c);
  return columns;
}

void clearCursor(MakerCore& core) {
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) core.Puzzle.Cells[k].Located = false;
}

}  // namespace maker
