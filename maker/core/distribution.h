// The distribution bars under the print layout grid: the widths of the two
// bars, the answer letters each answer bar column shows, and the square a
// clicked letter fills.
#pragma once
#include <vector>

#include "maker/core/answers.h"  // TiedCell, which the bars use
#include "maker/core/maker.h"

namespace maker {

// The distribution bar's width: columns of width w with lines of g between
// them, at most 740.
int DistributionBarWidth(int columns, int w, int g);

// The answer bar beside the distribution bar: columns of w + g each, its
// left edge 10 past the distribution bar, its right edge at most 790 (a width
// of 0 when the left edge is already past it).
struct AnswerBarPlace {
  int left = 0;
  int width = 0;
};
AnswerBarPlace AnswerBarGeometry(int distributionLeft, int distributionWidth, int columns, int w, int g);

// The answer grid columns (1..51) of the row's letters, in order; empty
// columns of an answer with a gap are left out.
std::vector<int> AnswerLetterColumns(const MakerCore& core, int row);

// Located := false for every cell.
void clearCursor(MakerCore& core);

}  // namespace maker
