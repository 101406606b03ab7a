// The state a maker core starts a core test in: a fixed random seed, an empty
// puzzle and cleared letter tables, grids and labels.
#pragma once

#include "common/random.h"
#include "maker/core/maker.h"

namespace maker_test {

inline void StartFresh(maker::MakerCore& core) {
  common::RandomSeed = 0;
  core.InitPuzzle();
  core.ClearLetterTables();
  core.InitPoolGrids();
  core.InitRowLabels();
  core.InitNumberGrid();
}

}  // namespace maker_test
