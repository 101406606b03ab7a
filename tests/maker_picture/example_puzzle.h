// The puzzle of the file example for the picture tests: "I met a man" with
// TEAM, IN and MA tied to the squares the file lists.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "maker/core/maker.h"

namespace picture_test {

inline void BuildExamplePuzzle(maker::MakerCore& core) {
  core.QuotesEditorDblClick("Tim@@I met a man");
  ASSERT_TRUE(core.PuzzleActive);
  const std::vector<std::vector<int>> ties = {{5, 4, 7, 9}, {1, 11}, {3, 10}};
  for (size_t r = 0; r < ties.size(); ++r)
    for (int cell : ties[r]) {
      maker::TMasterCellRec& c = core.Puzzle.Cells[static_cast<size_t>(cell)];
      c.Mapped = true;
      c.KeyLabel = core.Puzzle.RowLabels[r + 1];
    }
}

}  // namespace picture_test
