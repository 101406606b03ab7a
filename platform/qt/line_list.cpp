// The list model over 8-bit lines and its list view.
#include "platform/qt/line_list.h"

#include <QItemSelectionModel>
#include <QTimer>
#include <algorithm>

#include "platform/qt/convert.h"

namespace platform {

LineListModel::LineListModel(QObject* parent) : QAbstractListModel(parent) {}

int LineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const auto row = static_cast<size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQString(lines_[row]);
    case Qt::CheckStateRole:
      if (!checkable_) return {};
      return checked_[row] ? Qt::Checked : Qt::Unchecked;
    case Qt::SizeHintRole:
      if (rowSize_.isValid()) return rowSize_;
      return {};
    default:
      return {};
  }
}

bool LineListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!checkable_ || role != Qt::CheckStateRole || !index.isValid() || index.row() >= Count()) return false;
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags LineListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (checkable_) f |= Qt::ItemIsUserCheckable;
  return f;
}

const std::string& LineListModel::Line(int row) const {
  static const std::string kNone;
  return row >= 0 && row < Count() ? lines_[static_cast<size_t>(row)] : kNone;
}

void LineListModel::SetLines(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  checked_.assign(checkable_ ? lines_.size() : 0, 0);
  endResetModel();
}

void LineListModel::SetLines(std::vector<std::string> lines, std::vector<char> checked) {
  beginResetModel();
  lines_ = std::move(lines);
  checked_ = std::move(checked);
  checked_.resize(checkable_ ? lines_.size() : 0, 0);
  endResetModel();
}

void LineListModel::Append(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  beginInsertRows(QModelIndex(), Count(), Count() + static_cast<int>(lines.size()) - 1);
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  if (checkable_) checked_.resize(lines_.size(), 0);
  endInsertRows();
}

void LineListModel::Append(std::string line) { Insert(Count(), std::move(line)); }

void LineListModel::Insert(int row, std::string line) {
  row = std::clamp(row, 0, Count());
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(lines_.begin() + row, std::move(line));
  if (checkable_) checked_.insert(checked_.begin() + row, 0);
  endInsertRows();
}

void LineListModel::Remove(int row) {
  if (row < 0 || row >= Count()) return;
  beginRemoveRows(QModelIndex(), row, row);
  lines_.erase(lines_.begin() + row);
  if (checkable_) checked_.erase(checked_.begin() + row);
  endRemoveRows();
}

void LineListModel::Clear() { SetLines({}); }

void LineListModel::SetCheckable(bool checkable) {
  if (checkable == checkable_) return;
  beginResetModel();
  checkable_ = checkable;
  checked_.assign(checkable_ ? lines_.size() : 0, 0);
  endResetModel();
}

bool LineListModel::Checked(int row) const {
  return checkable_ && row >= 0 && row < Count() && checked_[static_cast<size_t>(row)];
}

void LineListModel::SetChecked(int row, bool checked) {
  if (!checkable_ || row < 0 || row >= Count()) return;
  char& mark = checked_[static_cast<size_t>(row)];
  if ((mark != 0) == checked) return;
  mark = checked ? 1 : 0;
  const QModelIndex at = index(row);
  emit dataChanged(at, at, {Qt::CheckStateRole});
}

void LineListModel::SetRowSize(QSize size) {
  if (size == rowSize_) return;
  rowSize_ = size;
  if (Count() > 0) emit dataChanged(index(0), index(Count() - 1), {Qt::SizeHintRole});
}

// ---- The view

LineListView::LineListView(QWidget* parent) : QListView(parent), model_(new LineListModel(this)) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setModel(model_);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    if (at.isValid()) emit rowDoubleClicked(at.row());
  });
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            if (!roles.contains(Qt::CheckStateRole)) return;
            for (int row = from.row(); row <= to.row(); ++row) emit checkChanged(row, model_->Checked(row));
          });
}

void LineListView::clear() { model_->Clear(); }

int LineListView::currentRow() const {
  const QModelIndex at = currentIndex();
  return at.isValid() ? at.row() : -1;
}

void LineListView::setCurrentRow(int row) {
  selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

bool LineListView::IsSelected(int row) const {
  return row >= 0 && row < count() && selectionModel()->isRowSelected(row, QModelIndex());
}

QRect LineListView::RowRect(int row) const { return visualRect(model_->index(row)); }

void LineListView::AppendLines(const std::vector<std::string>& lines) { model_->Append(lines); }
void LineListView::AppendLine(const std::string& line) { model_->Append(line); }
void LineListView::InsertLine(int row, const std::string& line) { model_->Insert(row, line); }
void LineListView::RemoveRow(int row) { model_->Remove(row); }
void LineListView::SetLines(std::vector<std::string> lines) { model_->SetLines(std::move(lines)); }

void LineListView::ScrollToEndLater() {
  if (scrollPending_) return;
  scrollPending_ = true;
  QTimer::singleShot(0, this, [this] {
    scrollPending_ = false;
    scrollToBottom();
  });
}

}  // namespace platform
