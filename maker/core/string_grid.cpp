// The maker's Qt-free string grid.
#include "maker/core/string_grid.h"

#include <algorithm>

namespace maker {

namespace {
const std::string kEmpty;
}

// Storage is sized once as columns × rows empty strings; the shown counts start at the full
// storage shape, and later count changes never resize cells_.
StringGrid::StringGrid(int storageCols, int storageRows)
    : storageCols_(storageCols),
      storageRows_(storageRows),
      colCount_(storageCols),
      rowCount_(storageRows),
      cells_(static_cast<size_t>(storageCols) * storageRows) {}

// Clamped to 1..storageCols_: with 10 storage columns, 0 gives 1 and 15 gives 10.
void StringGrid::SetColCount(int n) { colCount_ = std::clamp(n, 1, storageCols_); }
void StringGrid::SetRowCount(int n) { rowCount_ = std::clamp(n, 1, storageRows_); }

const std::string& StringGrid::Cell(int col, int row) const {
  if (!InRange(col, row)) return kEmpty;
  // Row-major: cell (3, 2) in a grid 10 columns wide is element 23.
  return cells_[static_cast<size_t>(row) * storageCols_ + col];
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  if (!InRange(col, row)) return;
  cells_[static_cast<size_t>(row) * storageCols_ + col] = text;
}

void StringGrid::ClearAll() {
  for (auto& c : cells_) c.clear();
}

}  // namespace maker
