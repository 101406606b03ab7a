// Big lists of 1252 lines: a list model that holds the lines as plain 8-bit
// strings (converted only for the rows drawn) and the list view over it, with
// the list box calls the windows use (count, current row, add, remove, checks).
#pragma once
#include <QAbstractListModel>
#include <QAbstractItemView>
#include <QSize>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_lines.h"

namespace platform {

// One column of lines. Every change is one model signal: an append or an
// insert of many rows is one insert, a refill one reset.
class LineListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit LineListModel(QObject* parent = nullptr);

  // A row shows a line's first bytes only (a 50 MB line would take seconds and
  // gigabytes to lay out): the rest lies past any scroll range worth having.
  static constexpr size_t kShownBytes = size_t{1} << 16;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The lines, read in place.
  const common::PackedLines& Lines() const { return lines_; }
  int Count() const { return static_cast<int>(lines_.size()); }
  // Empty when the row is out of range.
  std::string_view Line(int row) const;

  void SetLines(const std::vector<std::string>& lines);
  // Takes the packed lines over, their buffer and all (pass an rvalue).
  void SetLines(common::PackedLines lines);
  // A refill of a checkable list with its check marks (one per line, non-zero
  // for checked; missing ones are unchecked).
  void SetLines(const std::vector<std::string>& lines, std::vector<char> checked);
  void SetLines(common::PackedLines lines, std::vector<char> checked);
  // A refill of n lines written over the lines held now, in one reset: line i
  // := textOf(i), checked when checkedOf(i). A list shown again after a
  // change keeps its storage instead of building every line anew.
  template <class TextOf, class CheckedOf>
  void Refill(int n, TextOf textOf, CheckedOf checkedOf) {
    beginResetModel();
    const size_t size = static_cast<size_t>(std::max(n, 0));
    if (size * 2 < lines_.size()) lines_ = common::PackedLines();  // no big storage kept for a few lines
    else lines_.clear();
    // Sized first: growing the text as it comes would copy it again and again
    // and hold twice its size at the last growth.
    size_t bytes = 0;
    for (size_t i = 0; i < size; ++i) bytes += std::string_view(textOf(static_cast<int>(i))).size();
    lines_.reserve(size, bytes);
    for (size_t i = 0; i < size; ++i) lines_.push_back(textOf(static_cast<int>(i)));
    checked_.assign(checkable_ ? size : 0, 0);
    for (size_t i = 0; i < checked_.size(); ++i) checked_[i] = checkedOf(static_cast<int>(i)) ? 1 : 0;
    endResetModel();
  }
  // Copies the lines in; takes packed lines over (pass an rvalue to move them
  // in, not copy).
  void Append(const std::vector<std::string>& lines);
  void Append(common::PackedLines lines);
  void Append(std::string_view line);
  // Appends n lines made in place by make(i), i = 0 .. n - 1, in one insert.
  template <class Make>
  void AppendMade(size_t n, Make make) {
    if (n == 0) return;
    BeginAppend(n, 0);
    for (size_t i = 0; i < n; ++i) lines_.push_back(make(i));
    EndAppend();
  }
  // Row clamped to [0, count].
  void Insert(int row, std::string_view line);
  // Many lines at one row, in one insert (row clamped to [0, count]).
  void InsertLines(int row, const std::vector<std::string>& lines);
  // Lines already in the order less gives go to their sorted places in a
  // list kept in that order, each after its equals. A batch that falls into
  // a few gaps is a few inserts; one spread all over is one merge and reset.
  // less compares std::string_views.
  template <class Less>
  void MergeSorted(std::vector<std::string>&& sorted, Less less);
  void Remove(int row);
  void Clear();

  // Check boxes beside the lines (off by default); every line starts unchecked.
  void SetCheckable(bool checkable);
  bool Checkable() const { return checkable_; }
  bool Checked(int row) const;
  void SetChecked(int row, bool checked);

  // The size every row reports (invalid: the delegate measures the first row).
  void SetRowSize(QSize size);

  // Room for this many lines in all (of kReservedBytesPerLine bytes each on
  // average), so appends up to it never move the lines already there; the
  // room beyond the lines is address space until appends reach it.
  void Reserve(size_t lines);
  static constexpr size_t kReservedBytesPerLine = 64;

 private:
  // Around every append of many lines: the insert signal, the room for them
  // and the check marks.
  void BeginAppend(size_t added, size_t addedBytes);
  void EndAppend();
  common::PackedLines lines_;
  std::vector<char> checked_;  // one per line while checkable
  bool checkable_ = false;
  QSize rowSize_;
};

template <class Less>
void LineListModel::MergeSorted(std::vector<std::string>&& sorted, Less less) {
  constexpr int kMaxInserts = 4;
  std::vector<std::pair<size_t, size_t>> runs;  // [from, to) of sorted, each going into one gap
  auto after = [&](const std::string& line) {
    return std::upper_bound(lines_.begin(), lines_.end(), std::string_view(line), less);
  };
  for (size_t i = 0; i < sorted.size() && runs.size() <= kMaxInserts;) {
    const auto at = after(sorted[i]);
    size_t j = i + 1;
    while (j < sorted.size() && (at == lines_.end() || less(std::string_view(sorted[j]), *at))) ++j;
    runs.push_back({i, j});
    i = j;
  }
  if (runs.size() <= kMaxInserts) {
    for (const auto& [from, to] : runs) {
      const auto at = after(sorted[from]);
      InsertLines(static_cast<int>(at - lines_.begin()),
                  std::vector<std::string>(std::make_move_iterator(sorted.begin() + static_cast<std::ptrdiff_t>(from)),
                                           std::make_move_iterator(sorted.begin() + static_cast<std::ptrdiff_t>(to))));
    }
    return;
  }
  common::PackedLines merged;
  std::vector<char> checks;
  size_t bytes = lines_.text().size();
  for (const std::string& line : sorted) bytes += line.size();
  merged.reserve(lines_.size() + sorted.size(), bytes);
  if (checkable_) checks.reserve(lines_.size() + sorted.size());
  for (size_t a = 0, b = 0; a < lines_.size() || b < sorted.size();) {
    if (b == sorted.size() || (a < lines_.size() && !less(std::string_view(sorted[b]), lines_[a]))) {
      merged.push_back(lines_[a]);
      if (checkable_) checks.push_back(checked_[a]);
      ++a;
    } else {
      merged.push_back(sorted[b++]);
      if (checkable_) checks.push_back(0);
    }
  }
  SetLines(std::move(merged), std::move(checks));
}

// A list box over a LineListModel: single selection, rows of one size. Row
// n sits at n times the row height, so an append, a scroll or a paint costs
// the rows drawn, never a layout of every row (which a QListView redoes at
// each insert).
class LineListView : public QAbstractItemView {
  Q_OBJECT
 public:
  explicit LineListView(QWidget* parent = nullptr);

  int RowHeight() const;

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;

  LineListModel& Model() { return *model_; }
  const LineListModel& Model() const { return *model_; }
  const common::PackedLines& Lines() const { return model_->Lines(); }

  int count() const { return model_->Count(); }
  void clear();
  // -1 when there is no current row.
  int currentRow() const;
  // -1 clears the current row; any other row becomes current and selected.
  void setCurrentRow(int row);
  bool IsSelected(int row) const;
  // Empty when the row is out of range.
  std::string ItemText(int row) const { return std::string(model_->Line(row)); }
  QRect RowRect(int row) const;

  // Adds at the end, in the order given, in one model signal.
  void AppendLines(const std::vector<std::string>& lines);
  void AppendLine(const std::string& line);
  void InsertLine(int row, const std::string& line);
  void RemoveRow(int row);
  void SetLines(const std::vector<std::string>& lines);
  void SetLines(common::PackedLines lines);
  // Scrolls to the last row when the event loop next runs: many appends in
  // between cost one layout and one scroll.
  void ScrollToEndLater();

  // Plain rows (not selected, not the focused current row, no check box) are
  // drawn straight from their text, looking as the style's item drawing makes
  // them at a fraction of its cost; on by default, off for comparisons.
  void SetPlainRowsDrawnDirectly(bool direct);
  // Rows drawn that way since the view was made (for tests).
  int RowsDrawnDirectly() const { return rowsDrawnDirectly_; }

  void SetCheckable(bool checkable) { model_->SetCheckable(checkable); }
  bool IsChecked(int row) const { return model_->Checked(row); }
  void SetChecked(int row, bool checked) { model_->SetChecked(row, checked); }

 protected:
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  void changeEvent(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;

 signals:
  void currentRowChanged(int row);
  // A row was double-clicked.
  void rowDoubleClicked(int row);
  // A row's check box was turned by the user or the program.
  void checkChanged(int row, bool checked);

 private:
  int ContentWidth() const;
  void SizesChanged();
  // Whether this paint can draw plain rows itself: the style's item drawing
  // is the common one, left to right, default alignment, no check boxes.
  bool CanDrawPlainRows(const QStyleOptionViewItem& option) const;
  // Draws a plain row's text as the style would; false (nothing drawn) when
  // the text needs what only the style does: eliding, several lines.
  bool DrawPlainRow(QPainter& painter, const QStyleOptionViewItem& option, const QRect& rect, int row) const;
  bool plainRowsDirect_ = true;
  int rowsDrawnDirectly_ = 0;
  QAbstractItemDelegate* ownDelegate_ = nullptr;
  bool scrollPending_ = false;
  mutable int rowHeight_ = 0;  // 0: measure again
  LineListModel* model_;  // a child, so it outlives the view's own teardown
};

}  // namespace platform
