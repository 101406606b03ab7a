// The fixed first column of a grid: an overlay view sharing the grid's
// model and selection, kept in step with its rows, scrolling and looks.
#include "platform/qt/fixed_column_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <utility>

namespace platform {

// The overlay shares the grid's model and selection model, so a selection made in the grid shows
// in both views. The overlay takes no focus and never edits, so keys and editors stay with the
// grid.
FixedColumnGrid::FixedColumnGrid(int rows, int columns, QWidget* parent) : Grid(rows, columns, parent) {
  fixed_ = new QTableView(this);
  fixed_->setObjectName(QStringLiteral("FixedColumn"));
  fixed_->setModel(model());
  fixed_->setSelectionModel(selectionModel());
  fixed_->setFocusPolicy(Qt::NoFocus);
  fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixed_->horizontalHeader()->hide();
  fixed_->verticalHeader()->hide();
  fixed_->setFrameShape(QFrame::NoFrame);
  fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The same scroll mode keeps the two vertical scroll bars in the same units. Otherwise a
  // mirrored value would land on a different row.
  fixed_->setVerticalScrollMode(verticalScrollMode());
  // The mouse goes to the grid beneath, whose indexAt names column 0 there,
  // so that its click, double-click and menu handlers see every cell.
  fixed_->setAttribute(Qt::WA_TransparentForMouseEvents);
  fixed_->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Only column 0 is shown. Columns inserted later are hidden by the handler that follows.
  for (int c = 1; c < columns; ++c) fixed_->setColumnHidden(c, true);
  connect(model(), &QAbstractItemModel::columnsInserted, this, [this] {
    for (int c = 1; c < model()->columnCount(); ++c) fixed_->setColumnHidden(c, true);
  });
  // Copying column 0's width and reshaping the overlay keeps its right edge on the grid's own
  // column border.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section == 0) {
      fixed_->setColumnWidth(0, size);
      PlaceOverlay();
    }
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) { fixed_->setRowHeight(section, size); });
  // Only vertical scrolling is mirrored, because the fixed column does not move sideways.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(), &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { Follow(); });
  // The overlay is stacked above the viewport, so it paints over whatever column has scrolled
  // under it.
  viewport()->stackUnder(fixed_);
  Follow();
  PlaceOverlay();
}

// A hidden column 0 gives zero width. That hides the overlay and turns off the special cases in
// indexAt and scrollTo.
int FixedColumnGrid::FixedWidth() const { return isColumnHidden(0) ? 0 : columnWidth(0); }

// Follow runs on every paint, so each property is set only when it differs. When everything
// already matches, a call changes nothing.
void FixedColumnGrid::Follow() {
  if (fixed_->itemDelegate() != itemDelegate()) fixed_->setItemDelegate(itemDelegate());
  if (fixed_->font() != font()) fixed_->setFont(font());
  if (fixed_->palette() != palette()) fixed_->setPalette(palette());
  if (fixed_->showGrid() != showGrid()) fixed_->setShowGrid(showGrid());
  for (auto [mine, theirs] : {std::pair{fixed_->verticalHeader(), verticalHeader()},
                              std::pair{fixed_->horizontalHeader(), horizontalHeader()}}) {
    if (mine->minimumSectionSize() != theirs->minimumSectionSize())
      mine->setMinimumSectionSize(theirs->minimumSectionSize());
    if (mine->defaultSectionSize() != theirs->defaultSectionSize())
      mine->setDefaultSectionSize(theirs->defaultSectionSize());
  }
  if (fixed_->columnWidth(0) != columnWidth(0)) fixed_->setColumnWidth(0, columnWidth(0));
  // The overlay's own range can lag behind the grid's, and setValue clamps to the range. Widening
  // the range first keeps the copied value from being cut short.
  if (fixed_->verticalScrollBar()->maximum() < verticalScrollBar()->maximum())
    fixed_->verticalScrollBar()->setRange(0, verticalScrollBar()->maximum());
  fixed_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FixedColumnGrid::PlaceOverlay() {
  const QRect area = viewport()->geometry();
  fixed_->setGeometry(area.x(), area.y(), FixedWidth(), area.height());
  fixed_->setVisible(FixedWidth() > 0);
}

// A point inside the overlay strip names column 0 of the row under it, even when another column
// lies beneath after horizontal scrolling. For example, with FixedWidth 60, x = 10 gives column 0.
QModelIndex FixedColumnGrid::indexAt(const QPoint& point) const {
  if (point.x() >= 0 && point.x() < FixedWidth()) {
    const int row = rowAt(point.y());
    return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
  }
  return Grid::indexAt(point);
}

// After the base scroll, a cell can end up under the overlay. The horizontal bar is stepped back
// one unit at a time until the cell's left edge clears FixedWidth or the bar reaches its minimum.
void FixedColumnGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  Grid::scrollTo(index, hint);
  if (index.column() == 0) return;
  // Column 0 covers the viewport's left edge: the cell moves out from under it.
  QScrollBar* bar = horizontalScrollBar();
  while (columnViewportPosition(index.column()) < FixedWidth() && bar->value() > bar->minimum())
    bar->setValue(bar->value() - 1);
}

bool FixedColumnGrid::viewportEvent(QEvent* event) {
  // Fonts, colours and the delegate may be set after the grid is made.
  if (event->type() == QEvent::Paint) Follow();
  return Grid::viewportEvent(event);
}

void FixedColumnGrid::resizeEvent(QResizeEvent* event) {
  Grid::resizeEvent(event);
  PlaceOverlay();
}

// updateGeometries can run before the constructor has made the overlay, and the check skips that
// case.
void FixedColumnGrid::updateGeometries() {
  Grid::updateGeometries();
  if (fixed_) {
    Follow();
    PlaceOverlay();
  }
}

}  // namespace platform
