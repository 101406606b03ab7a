// A Qt-free table of strings addressed (column, row), as the maker's string
// grids are; the windows mirror it into their table controls.
#pragma once
#include <string>
#include <vector>

namespace maker {

class StringGrid {
 public:
  // Storage is fixed at the largest shape the grid can take; ColCount and
  // RowCount are the shape shown, which a control never lets fall below 1.
  StringGrid(int storageCols, int storageRows);

  int StorageCols() const { return storageCols_; }
  int StorageRows() const { return storageRows_; }
  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetColCount(int n);
  void SetRowCount(int n);

  bool InRange(int col, int row) const {
    return col >= 0 && row >= 0 && col < storageCols_ && row < storageRows_;
  }
  // Reads outside the storage give "", writes there are dropped.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  void ClearAll();

 private:
  int storageCols_, storageRows_;
  int colCount_, rowCount_;
  std::vector<std::string> cells_;
};

}  // namespace maker
