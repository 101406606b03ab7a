// A grid whose first column stays at the left edge while the others scroll,
// as a string grid's fixed column does: a second view of the same cells
// lies over that edge and shows column 0 alone.
#pragma once
#include "platform/qt/controls.h"

class QTableView;

namespace platform {

class FixedColumnGrid : public Grid {
 public:
  FixedColumnGrid(int rows, int columns, QWidget* parent = nullptr);

  // Where the fixed column lies, a point names a cell of column 0: clicks,
  // double-clicks and pop-up menus there reach column 0 as the user sees it.
  QModelIndex indexAt(const QPoint& point) const override;
  // A cell of another column is scrolled clear of the fixed column.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;

 private:
  // The overlay takes the grid's delegate, font, palette and sizes.
  void Follow();
  void PlaceOverlay();
  int FixedWidth() const;
  QTableView* fixed_ = nullptr;
};

}  // namespace platform
