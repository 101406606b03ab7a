// The list model over 8-bit lines and its list view.
#include "platform/qt/line_list.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "platform/qt/convert.h"
#include "platform/qt/scroll_bar.h"

namespace platform {

LineListModel::LineListModel(QObject* parent) : QAbstractListModel(parent) {}

// A list model has no child rows, so any valid parent reports none; only the root reports the line
// count.
int LineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  // Rows at or past the count get an invalid variant, so views show nothing for them.
  if (!index.isValid() || index.row() >= Count()) return {};
  const auto row = static_cast<size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
      // Display text is cut to kShownBytes: a 100000-byte line shows its first 65536 bytes, while
      // EditRole below returns the whole line.
      return ToQString(lines_[row].substr(0, kShownBytes));
    case Qt::EditRole:
      return ToQString(lines_[row]);
    case Qt::CheckStateRole:
      if (!checkable_) return {};
      // checked_ holds one char per line, and any non-zero mark reads as Checked.
      return checked_[row] ? Qt::Checked : Qt::Unchecked;
    case Qt::SizeHintRole:
      // An invalid rowSize_ yields no hint here, so the delegate measures the row itself.
      if (rowSize_.isValid()) return rowSize_;
      return {};
    default:
      return {};
  }
}

bool LineListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only check marks can be written: text edits, and any role on a list that is not checkable, are
  // refused.
  if (!checkable_ || role != Qt::CheckStateRole || !index.isValid() || index.row() >= Count()) return false;
  // Returns true even when the mark was already set; SetChecked then emits nothing.
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags LineListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Every valid row is enabled and selectable; the check flag is added only while the list is
  // checkable.
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (checkable_) f |= Qt::ItemIsUserCheckable;
  return f;
}

std::string_view LineListModel::Line(int row) const {
  return row >= 0 && row < Count() ? lines_[static_cast<size_t>(row)] : std::string_view();
}

// Packs the strings once, then takes the moving overload so both refills share one reset path.
void LineListModel::SetLines(const std::vector<std::string>& lines) { SetLines(common::PackedLines(lines)); }

void LineListModel::SetLines(common::PackedLines lines) {
  // The reset brackets the swap so attached views drop every index and row at once.
  beginResetModel();
  lines_ = std::move(lines);
  // Marks restart all unchecked, and the vector stays empty when not checkable, keeping one mark
  // per line only while checks are on.
  checked_.assign(checkable_ ? lines_.size() : 0, 0);
  endResetModel();
}

void LineListModel::SetLines(const std::vector<std::string>& lines, std::vector<char> checked) {
  SetLines(common::PackedLines(lines), std::move(checked));
}

void LineListModel::SetLines(common::PackedLines lines, std::vector<char> checked) {
  beginResetModel();
  lines_ = std::move(lines);
  checked_ = std::move(checked);
  // resize pads missing marks with 0 (unchecked) and drops surplus ones; a list that is not
  // checkable keeps none.
  checked_.resize(checkable_ ? lines_.size() : 0, 0);
  endResetModel();
}

void LineListModel::Append(const std::vector<std::string>& lines) {
  // An empty batch returns before beginInsertRows, which would otherwise be given a last row below
  // the first.
  if (lines.empty()) return;
  size_t bytes = 0;
  // Summing the bytes first lets BeginAppend grow the text room once for the whole batch.
  for (const std::string& line : lines) bytes += line.size();
  BeginAppend(lines.size(), bytes);
  for (const std::string& line : lines) lines_.push_back(line);
  EndAppend();
}

void LineListModel::Append(common::PackedLines lines) {
  if (lines.empty()) return;
  BeginAppend(lines.size(), 0);  // taken whole: no room needed when the list is empty
  lines_.append(std::move(lines));
  EndAppend();
}

namespace {

// Lists from this many lines on grow by a factor of 8, not 2. Every growth
// moves the lines into fresh pages, and faulting those in is most of the
// cost of a long run of appends; the pages beyond the lines are only address
// space until appends reach them.
constexpr size_t kBigList = 65536;

// Example: capacity 1000, needed 1001 and not big gives 2000; capacity 70000 and big gives 560000;
// needed wins when it exceeds the multiple, as from an empty capacity of 0.
size_t GrownCapacity(size_t capacity, size_t needed, bool big) { return std::max(needed, (big ? 8 : 2) * capacity); }

}  // namespace

void LineListModel::BeginAppend(size_t added, size_t addedBytes) {
  // The insert signal goes out before storage changes, covering rows Count() to Count()+added-1:
  // with 10 lines and 3 added, rows 10 to 12.
  beginInsertRows(QModelIndex(), Count(), Count() + static_cast<int>(added) - 1);
  const size_t needed = lines_.size() + added;
  const size_t neededBytes = lines_.text().size() + addedBytes;
  // Both line slots and text bytes must fit; if either falls short the storage is reserved again.
  if (needed <= lines_.capacity() && neededBytes <= lines_.text_capacity()) return;
  // Bigness is judged by the lines held, not by capacity, and it sets the factor for both line
  // slots and text.
  const bool big = lines_.size() >= kBigList;
  // Each dimension grows only when it falls short; the other is passed at its present capacity.
  lines_.reserve(needed <= lines_.capacity() ? lines_.capacity() : GrownCapacity(lines_.capacity(), needed, big),
                 neededBytes <= lines_.text_capacity() ? lines_.text_capacity()
                                                       : GrownCapacity(lines_.text_capacity(), neededBytes, big));
}

void LineListModel::EndAppend() {
  // New rows get unchecked marks before endInsertRows, so views that query check state on the
  // signal find marks for them.
  if (checkable_) checked_.resize(lines_.size(), 0);
  endInsertRows();
}

void LineListModel::Reserve(size_t lines) {
  // max keeps Reserve from ever asking for less than is held now; text room is 64 bytes per line,
  // so 1000 lines reserve 64000 bytes.
  lines_.reserve(std::max(lines, lines_.capacity()),
                 std::max(lines * kReservedBytesPerLine, lines_.text_capacity()));
}

void LineListModel::Append(std::string_view line) { Insert(Count(), line); }

void LineListModel::Insert(int row, std::string_view line) {
  // Example: -5 becomes 0, and a row past the end becomes an append.
  row = std::clamp(row, 0, Count());
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(static_cast<size_t>(row), line);
  // The mark goes in at the same row so marks stay aligned with their lines.
  if (checkable_) checked_.insert(checked_.begin() + row, 0);
  endInsertRows();
}

void LineListModel::InsertLines(int row, const std::vector<std::string>& lines) {
  // The empty guard keeps beginInsertRows from getting last below first.
  if (lines.empty()) return;
  row = std::clamp(row, 0, Count());
  const int n = static_cast<int>(lines.size());
  beginInsertRows(QModelIndex(), row, row + n - 1);
  lines_.insert_lines(static_cast<size_t>(row), lines);
  if (checkable_) checked_.insert(checked_.begin() + row, lines.size(), 0);
  endInsertRows();
}

void LineListModel::Remove(int row) {
  // Out-of-range rows are ignored without any signal.
  if (row < 0 || row >= Count()) return;
  beginRemoveRows(QModelIndex(), row, row);
  lines_.erase(static_cast<size_t>(row));
  if (checkable_) checked_.erase(checked_.begin() + row);
  endRemoveRows();
}

// Goes through the reset overload, so views drop all rows in one signal.
void LineListModel::Clear() { SetLines(common::PackedLines()); }

void LineListModel::SetCheckable(bool checkable) {
  // An unchanged setting returns early; a real switch either way discards all marks inside a
  // reset.
  if (checkable == checkable_) return;
  beginResetModel();
  checkable_ = checkable;
  checked_.assign(checkable_ ? lines_.size() : 0, 0);
  endResetModel();
}

bool LineListModel::Checked(int row) const {
  // False for any row when not checkable, and for rows out of range.
  return checkable_ && row >= 0 && row < Count() && checked_[static_cast<size_t>(row)];
}

void LineListModel::SetChecked(int row, bool checked) {
  if (!checkable_ || row < 0 || row >= Count()) return;
  char& mark = checked_[static_cast<size_t>(row)];
  // An unchanged mark emits nothing, so the view's checkChanged fires only on real changes.
  if ((mark != 0) == checked) return;
  mark = checked ? 1 : 0;
  const QModelIndex at = index(row);
  // The view's dataChanged handler turns this CheckStateRole change into checkChanged.
  emit dataChanged(at, at, {Qt::CheckStateRole});
}

void LineListModel::SetRowSize(QSize size) {
  if (size == rowSize_) return;
  rowSize_ = size;
  // Every row reports the same size, so all rows change at once; the view sees SizeHintRole and
  // calls SizesChanged.
  if (Count() > 0) emit dataChanged(index(0), index(Count() - 1), {Qt::SizeHintRole});
}

// ---- The view

LineListView::LineListView(QWidget* parent) : QAbstractItemView(parent), model_(new LineListModel(this)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setModel(model_);
  // Kept so paintEvent draws rows directly only when they still use this default delegate, not one
  // set later.
  ownDelegate_ = itemDelegate();
  UseScrollBarsKeepingGroove(this);
  // Indexes are turned into row numbers, with -1 for no current row.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    if (at.isValid()) emit rowDoubleClicked(at.row());
  });
  // Size changes drop the cached row height, and check changes become one checkChanged per row in
  // the range.
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            if (roles.contains(Qt::SizeHintRole)) SizesChanged();
            if (!roles.contains(Qt::CheckStateRole)) return;
            for (int row = from.row(); row <= to.row(); ++row) emit checkChanged(row, model_->Checked(row));
          });
  // Removals and resets can change row 0, which RowHeight measures, so the cached height is
  // cleared.
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { SizesChanged(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { SizesChanged(); });
  verticalScrollBar()->setSingleStep(RowHeight());
}

int LineListView::RowHeight() const {
  if (rowHeight_ > 0) return rowHeight_;
  // Fallback for an empty list: the font's line height plus 2.
  int height = QFontMetrics(font()).height() + 2;
  if (model_->Count() > 0) {
    QStyleOptionViewItem option;
    // initViewItemOption is not const, so the cast lets this const measurement call it.
    const_cast<LineListView*>(this)->initViewItemOption(&option);
    height = itemDelegate()->sizeHint(option, model_->index(0)).height();
  }
  // Measured from a real row only, so an empty list measures again later.
  if (model_->Count() > 0) rowHeight_ = std::max(height, 1);
  // At least 1, so the divisions in indexAt, setSelection, moveCursor and paintEvent never divide
  // by zero.
  return std::max(height, 1);
}

int LineListView::ContentWidth() const {
  // The width comes from row 0's size hint, which is set only by SetRowSize; example: hint 800
  // wide in a 500-pixel viewport gives 800 and a horizontal range of 300.
  const QVariant size = model_->Count() > 0 ? model_->data(model_->index(0), Qt::SizeHintRole) : QVariant();
  const int extent = size.isValid() ? size.toSize().width() : 0;
  return std::max(viewport()->width(), extent);
}

void LineListView::SizesChanged() {
  // The cache is cleared before updateGeometries so scroll ranges use the new height.
  rowHeight_ = 0;
  updateGeometries();
  viewport()->update();
}

QRect LineListView::visualRect(const QModelIndex& index) const {
  // Indexes of another model, or invalid ones, get an empty rect.
  if (!index.isValid() || index.model() != model_) return {};
  const int h = RowHeight();
  // Example: row 5, height 20 and vertical offset 30 give a top of 70 in the viewport.
  return QRect(-horizontalOffset(), index.row() * h - verticalOffset(), ContentWidth(), h);
}

void LineListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int h = RowHeight();
  // Scroll bar values are pixel offsets, as updateGeometries sets them, so the row's top is row
  // times height.
  const int top = index.row() * h;
  const int view = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  switch (hint) {
    case PositionAtTop:
      bar->setValue(top);
      break;
    case PositionAtBottom:
      // Example: top 400, height 20 and viewport 300 give 120, which puts the row's bottom at the
      // viewport's bottom.
      bar->setValue(top + h - view);
      break;
    case PositionAtCenter:
      bar->setValue(top + h / 2 - view / 2);
      break;
    case EnsureVisible:
      // A row that is already fully shown leaves the bar alone; values out of range are clamped by
      // the scroll bar.
      if (top < bar->value()) bar->setValue(top);
      else if (top + h > bar->value() + view) bar->setValue(top + h - view);
      break;
  }
}

QModelIndex LineListView::indexAt(const QPoint& point) const {
  const int y = point.y() + verticalOffset();
  if (y < 0) return {};
  // Example: y 45 with row height 20 gives row 2; x is ignored, so any point across a row maps to
  // it.
  const int row = y / RowHeight();
  return row < model_->Count() ? model_->index(row) : QModelIndex();
}

QModelIndex LineListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
  const int count = model_->Count();
  // An empty list has no row to move to.
  if (count == 0) return {};
  // Whole rows that fit in the viewport, but at least one.
  const int page = std::max(1, viewport()->height() / RowHeight());
  int row = currentRow();
  switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
      // With no current row, both up and down land on row 0.
      row = row < 0 ? 0 : row - 1;
      break;
    case MoveDown:
    case MoveNext:
      row = row < 0 ? 0 : row + 1;
      break;
    case MovePageUp:
      row -= page;
      break;
    case MovePageDown:
      // With no current row, PageDown lands a page in; PageUp from -1 clamps to 0 below.
      row = row < 0 ? page : row + page;
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = count - 1;
      break;
    default:
      // Other actions leave the current index as it is.
      return currentIndex();
  }
  // Example: 10 rows, row 8 plus a page of 5 clamps to 9.
  return model_->index(std::clamp(row, 0, count - 1));
}

// Both offsets are the scroll bars' pixel values.
int LineListView::horizontalOffset() const { return horizontalScrollBar()->value(); }
int LineListView::verticalOffset() const { return verticalScrollBar()->value(); }

void LineListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const int count = model_->Count();
  if (count == 0) return;
  const int h = RowHeight();
  const QRect r = rect.normalized();
  // Rows are found from the rectangle's edges in content coordinates.
  const int first = (r.top() + verticalOffset()) / h;
  const int last = (r.bottom() + verticalOffset()) / h;
  // A rectangle wholly above or below the rows selects nothing, though the command is still
  // applied, so its clearing flags still take effect.
  if (last < 0 || first >= count) {
    selectionModel()->select(QItemSelection(), command);
    return;
  }
  selectionModel()->select(
      QItemSelection(model_->index(std::clamp(first, 0, count - 1)), model_->index(std::clamp(last, 0, count - 1))),
      command);
}

QRegion LineListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid()) continue;
    // Ranges are contiguous rows of equal width, so the bounding rect of the top and bottom rows
    // covers every row between them.
    region += visualRect(model_->index(range.top())).united(visualRect(model_->index(range.bottom())));
  }
  return region;
}

void LineListView::SetPlainRowsDrawnDirectly(bool direct) {
  // Repaints only on a real change.
  if (direct == plainRowsDirect_) return;
  plainRowsDirect_ = direct;
  viewport()->update();
}

bool LineListView::CanDrawPlainRows(const QStyleOptionViewItem& option) const {
  // Check boxes are left to the delegate.
  if (!plainRowsDirect_ || model_->Checkable()) return false;
  // A style sheet's style has no name of its own; other styles may draw items their own way.
  if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return false;
  // Any other direction, alignment, elision or wrapping falls back to the delegate.
  return option.direction == Qt::LeftToRight && option.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
         option.textElideMode == Qt::ElideRight && !(option.features & QStyleOptionViewItem::WrapText) &&
         option.showDecorationSelected;
}

bool LineListView::DrawPlainRow(QPainter& painter, const QStyleOptionViewItem& option, const QRect& rect,
                                int row) const {
  const QString text = model_->data(model_->index(row), Qt::DisplayRole).toString();
  // Empty text draws nothing yet counts as drawn, so the delegate is skipped.
  if (text.isEmpty()) return true;
  // The style shows a line break as a second line.
  if (text.contains(QLatin1Char('\n'))) return false;
  // The style's text layout: the item's rect less a margin each side, one
  // line at the top, centred as a block.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  // ManualWrap breaks only at explicit breaks, so a second line or text wider than the rect means
  // the style must elide or wrap.
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  QTextLayout layout(text, option.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  const bool more = layout.createLine().isValid();
  layout.endLayout();
  if (more || line.naturalTextWidth() > textRect.width()) return false;
  // The one-line block is aligned inside the text rect for its top; x starts at the text rect's
  // left edge.
  const QRect block = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                          layout.boundingRect().size().toSize(), textRect);
  // Disabled widgets use the Disabled group; enabled ones in an inactive window use Inactive.
  QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter.setPen(option.palette.color(group, QPalette::Text));
  // The clip keeps glyphs inside the row; the caller turns clipping off after each row.
  painter.setClipRect(rect);
  layout.draw(&painter, QPointF(textRect.x(), block.top()));
  return true;
}

void LineListView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int count = model_->Count();
  // An empty list paints nothing past the viewport's background.
  if (count == 0) return;
  const int h = RowHeight();
  const QRect area = event->rect();
  // Only rows meeting the exposed rect are drawn: area 0 to 99, offset 40 and height 20 give rows
  // 2 to 6.
  const int first = std::max(0, (area.top() + verticalOffset()) / h);
  const int last = std::min(count - 1, (area.bottom() + verticalOffset()) / h);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex current = currentIndex();
  const bool focus = hasFocus();
  // Decided once per paint, since the option and style are the same for every row.
  const bool direct = CanDrawPlainRows(option);
  for (int row = first; row <= last; ++row) {
    const QModelIndex at = model_->index(row);
    const bool selected = selectionModel()->isRowSelected(row, QModelIndex());
    const bool focused = focus && at == current;
    QAbstractItemDelegate* delegate = itemDelegateForIndex(at);
    const QRect rect = visualRect(at);
    // Selected rows, the focused current row and rows with another delegate go to the delegate.
    if (direct && !selected && !focused && delegate == ownDelegate_) {
      const bool drawn = DrawPlainRow(painter, option, rect, row);
      // Clipping is turned off whether or not the row was drawn, so a delegate painting this row
      // is not clipped to DrawPlainRow's rect.
      painter.setClipping(false);
      if (drawn) {
        ++rowsDrawnDirectly_;
        continue;
      }
    }
    QStyleOptionViewItem o = option;
    o.rect = rect;
    // Selection and focus are set per row rather than taken from the view-wide option.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selected) o.state |= QStyle::State_Selected;
    if (focused) o.state |= QStyle::State_HasFocus;
    delegate->paint(&painter, o, at);
  }
}

void LineListView::updateGeometries() {
  const int h = RowHeight();
  const int total = model_->Count() * h;
  QScrollBar* v = verticalScrollBar();
  v->setSingleStep(h);
  v->setPageStep(viewport()->height());
  // Example: 100 rows of 20 in a 500-pixel viewport give a range of 0 to 1500.
  v->setRange(0, std::max(0, total - viewport()->height()));
  QScrollBar* hbar = horizontalScrollBar();
  hbar->setSingleStep(h);
  hbar->setPageStep(viewport()->width());
  hbar->setRange(0, std::max(0, ContentWidth() - viewport()->width()));
  // The base runs after the ranges are set.
  QAbstractItemView::updateGeometries();
}

void LineListView::changeEvent(QEvent* event) {
  // Font and style changes alter the row height, so sizes are measured again.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) SizesChanged();
  QAbstractItemView::changeEvent(event);
}

void LineListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  // The scroll range grows before any repaint.
  updateGeometries();
  // Rows added below the visible ones change only the scroll bar.
  if (start * RowHeight() - verticalOffset() < viewport()->height()) viewport()->update();
}

void LineListView::clear() { model_->Clear(); }

int LineListView::currentRow() const {
  const QModelIndex at = currentIndex();
  return at.isValid() ? at.row() : -1;
}

void LineListView::setCurrentRow(int row) {
  // An out-of-range row, -1 included, gives an invalid index, clearing the current row and the
  // selection.
  selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

bool LineListView::IsSelected(int row) const {
  // Rows out of range are never selected.
  return row >= 0 && row < count() && selectionModel()->isRowSelected(row, QModelIndex());
}

QRect LineListView::RowRect(int row) const { return visualRect(model_->index(row)); }

// Thin forwards, so every change goes through the model's single signals.
void LineListView::AppendLines(const std::vector<std::string>& lines) { model_->Append(lines); }
void LineListView::SetLines(common::PackedLines lines) { model_->SetLines(std::move(lines)); }
void LineListView::AppendLine(const std::string& line) { model_->Append(line); }
void LineListView::InsertLine(int row, const std::string& line) { model_->Insert(row, line); }
void LineListView::RemoveRow(int row) { model_->Remove(row); }
void LineListView::SetLines(const std::vector<std::string>& lines) { model_->SetLines(lines); }

void LineListView::ScrollToEndLater() {
  // Appends made while a scroll is pending share that one scroll.
  if (scrollPending_) return;
  scrollPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // The flag is cleared first, so a call made during the scroll schedules a new one.
    scrollPending_ = false;
    scrollToBottom();
  });
}

}  // namespace platform
