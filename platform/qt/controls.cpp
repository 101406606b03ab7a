// The shared control helpers and the list and hot-key controls.
#include "platform/qt/controls.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <array>
#include "common/text.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"

namespace platform {

namespace {
// Runs the handler on each double click on the watched object, then passes the event to QObject's
// default filter, which returns false, so the widget still gets the double click.
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick && handler_) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};
}  // namespace

// The filter is parented to the widget, so it is deleted with it. A null widget drops the handler.
// Each call installs one more filter, so two calls on one widget run both handlers.
void OnDoubleClick(QWidget* w, std::function<void()> handler) {
  if (w) w->installEventFilter(new DoubleClickFilter(w, std::move(handler)));
}

// Sets both Window and Base, so the colour shows on plain widgets and also on views and edits that
// paint their content with Base. Compare SetWindowColor, which leaves Base alone.
void SetBackgroundColor(QWidget* w, common::WinColor color) {
  QPalette pal = w->palette();
  const QColor shown = WinColorToQColor(color);
  pal.setColor(QPalette::Window, shown);
  pal.setColor(QPalette::Base, shown);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// Delivers the window's posted update request at once, so pending repaints happen before a long
// step goes on without returning to the event loop.
void PaintPendingNow(QWidget* w) {
  // The changes of a window's controls wait as one update request to the window.
  QCoreApplication::sendPostedEvents(w->window(), QEvent::UpdateRequest);
}

// Only the Window role changes: a text area or list inside keeps its own Base colour. Auto-fill
// makes the widget paint that role itself.
void SetWindowColor(QWidget* w, common::WinColor color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, WinColorToQColor(color));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// ---- Text controls

std::vector<std::string> GetLines(const QTextDocument* doc) {
  // Each text block is one line, in document order.
  std::vector<std::string> lines;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines.push_back(FromQString(b.text()));
  // Text that ends in a line break leaves an empty last block, and only that one is dropped.
  // "a\nb\n" gives blocks "a", "b", "" and so {"a","b"}; "a\n\n" gives {"a",""}.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> GetLines(const QTextEdit* edit) {
  // While the edit holds lines, they come from the held vector, cut to CountedLines of it, and not
  // from its document.
  if (const std::vector<std::string>* held = HeldLines(*edit))
    return std::vector<std::string>(held->begin(), held->begin() + static_cast<std::ptrdiff_t>(CountedLines(*held)));
  return GetLines(edit->document());
}
std::vector<std::string> GetLines(const QPlainTextEdit* edit) { return GetLines(edit->document()); }

namespace {
// Every line, the last included, is followed by '\n'. With GetLines dropping the final empty block
// this round-trips: {"a","b"} becomes "a\nb\n" and reads back as {"a","b"}.
QString JoinForEdit(const std::vector<std::string>& lines) {
  QString text;
  for (const auto& line : lines) {
    text += ToQString(line);
    text += QLatin1Char('\n');
  }
  return text;
}

template <class Edit>
void MoveCaret(Edit* edit, int line, int column) {
  QTextDocument* doc = edit->document();
  QTextBlock block = doc->findBlockByNumber(std::clamp(line, 0, doc->blockCount() - 1));
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::clamp(column, 0, block.length() - 1));
  edit->setTextCursor(cursor);
  // Scrolls the edit so the moved caret is in view.
  edit->ensureCursorVisible();
}
}  // namespace

void SetLines(QTextEdit* edit, const std::vector<std::string>& lines) {
  // Through the one fill of a text control; every line ends in a line break.
  std::vector<std::string> text;
  // One slot more than the lines, for the empty entry that stands for the final line break.
  text.reserve(lines.size() + 1);
  text.assign(lines.begin(), lines.end());
  text.emplace_back();
  qt::SetPlainLines(*edit, std::move(text));
}
// The plain edit is filled through its document, each line ending in '\n'.
void SetLines(QPlainTextEdit* edit, const std::vector<std::string>& lines) { edit->setPlainText(JoinForEdit(lines)); }

// Builds the whole line list just to count it, so the count follows GetLines' rule on the trailing
// empty block.
int LineCount(const QTextDocument* doc) { return static_cast<int>(GetLines(doc).size()); }
int LineCount(const QTextEdit* edit) {
  if (const std::vector<std::string>* held = HeldLines(*edit)) return static_cast<int>(CountedLines(*held));
  return LineCount(edit->document());
}

int CaretLine(const QTextEdit* edit) {
  // A held view reports the caret as it is shown. Otherwise this is the 0-based number of the
  // block holding the caret.
  if (const auto* held = qobject_cast<const LinesTextEdit*>(edit); held && held->HoldsLines()) return held->CaretLineShown();
  return edit->textCursor().blockNumber();
}
int CaretColumn(const QTextEdit* edit) {
  if (const auto* held = qobject_cast<const LinesTextEdit*>(edit); held && held->HoldsLines())
    return held->CaretColumnShown();
  return edit->textCursor().positionInBlock();
}
int CaretLine(const QPlainTextEdit* edit) { return edit->textCursor().blockNumber(); }
namespace {
// Yields the LinesTextEdit only while it holds lines; a null result sends callers back to the
// document.
const LinesTextEdit* Holder(const QTextEdit* edit) {
  const auto* held = qobject_cast<const LinesTextEdit*>(edit);
  return held && held->HoldsLines() ? held : nullptr;
}
}  // namespace

int SelectionStartLine(const QTextEdit* edit) {
  if (const LinesTextEdit* held = Holder(edit)) return held->SelectionStartLineShown();
  // selectionStart is the lower end whatever way the user dragged, so this is the block of the
  // selection's first character.
  return edit->document()->findBlock(edit->textCursor().selectionStart()).blockNumber();
}
int SelectionStart(const QTextEdit* edit) {
  if (const LinesTextEdit* held = Holder(edit)) return held->SelectionStartShown();
  // A character position in the whole document, not a column within a line.
  return edit->textCursor().selectionStart();
}
int SelectionEnd(const QTextEdit* edit) {
  if (const LinesTextEdit* held = Holder(edit)) return held->SelectionEndShown();
  return edit->textCursor().selectionEnd();
}
int CaretColumn(const QPlainTextEdit* edit) { return edit->textCursor().positionInBlock(); }

void SetCaret(QTextEdit* edit, int line, int column) {
  // The held text's document is empty: its caret is the held view's.
  if (auto* held = qobject_cast<LinesTextEdit*>(edit); held && held->HoldsLines()) {
    held->PlaceHeldCaret(line, column);
    return;
  }
  MoveCaret(edit, line, column);
}
void SetCaret(QPlainTextEdit* edit, int line, int column) { MoveCaret(edit, line, column); }

// The document position of the line's first character, or -1 when no block has that number
// (negative or past the last).
int LineStart(const QTextDocument* doc, int line) {
  QTextBlock b = doc->findBlockByNumber(line);
  return b.isValid() ? b.position() : -1;
}

int LineFromPosition(const QTextDocument* doc, int position) { return doc->findBlock(position).blockNumber(); }

namespace {
// The inset is the root frame's four margins.
void ApplyInset(QTextEdit* edit, int left, int top, int right, int bottom) {
  QTextFrame* root = edit->document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  // The equality test also makes the text-change handler below do nothing when the margins already
  // match.
  if (format.leftMargin() == left && format.topMargin() == top && format.rightMargin() == right &&
      format.bottomMargin() == bottom)
    return;  // also ends the re-application that setting the format triggers
  format.setLeftMargin(left);
  format.setTopMargin(top);
  format.setRightMargin(right);
  format.setBottomMargin(bottom);
  root->setFrameFormat(format);
}
}  // namespace

void SetTextInset(QTextEdit* edit, int left, int top, int right, int bottom) {
  static const char* kKeeper = "quilletTextInsetKeeper";
  // The connection lives on a named child "keeper". Deleting the previous keeper ends its
  // connection, so repeated calls leave exactly one handler holding the latest values.
  if (QObject* old = edit->findChild<QObject*>(QLatin1String(kKeeper), Qt::FindDirectChildrenOnly)) delete old;
  auto* keeper = new QObject(edit);
  keeper->setObjectName(QLatin1String(kKeeper));
  ApplyInset(edit, left, top, right, bottom);
  // Re-applies after every text change, so a fill that resets the root frame's format gets the
  // margins back.
  QObject::connect(edit, &QTextEdit::textChanged, keeper,
                   [edit, left, top, right, bottom] { ApplyInset(edit, left, top, right, bottom); });
}

// ---- List boxes

std::vector<std::string> ListItems(const QListWidget* list) {
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(list->count()));
  for (int i = 0; i < list->count(); ++i) items.push_back(FromQString(list->item(i)->text()));
  return items;
}

// The strings are converted first and then swapped in as one batch. clear() also drops the
// selection and the current row.
void SetListItems(QListWidget* list, const std::vector<std::string>& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& s : items) texts << ToQString(s);
  list->clear();
  list->addItems(texts);
}

// The widest text advance in the list's font; 0 for an empty list. Item padding and icons are not
// counted.
int WidestItemWidth(const QListWidget* list) {
  QFontMetrics fm(list->font());
  int widest = 0;
  for (int i = 0; i < list->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(list->item(i)->text()));
  return widest;
}

void SetHorizontalExtent(QListWidget* list, int width) {
  // Kept as a dynamic property so HorizontalExtent can read back what was asked. It reads 0 when
  // the extent was never set.
  list->setProperty("horizontalExtent", width);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // On an empty list only the property and the scroll policy are set. Items added later do not
  // carry the extent until this is called again.
  if (list->count() == 0) return;
  // The view's scroll range follows its widest item: the first item carries
  // the extent as its width.
  QListWidgetItem* first = list->item(0);
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.font = list->font();
  // The height is the delegate's own hint for row 0, so the widened row keeps its natural height.
  // Both sides are kept at least 1.
  int height = list->itemDelegate()->sizeHint(option, list->model()->index(0, 0)).height();
  first->setSizeHint(QSize(std::max(width, 1), std::max(height, 1)));
  // Lays the items out again so the scroll range takes the new width now.
  list->doItemsLayout();
}

int HorizontalExtent(const QListWidget* list) { return list->property("horizontalExtent").toInt(); }

std::vector<std::string> ListItems(const LineListView* list) { return list->Lines().ToVector(); }

void SetListItems(LineListView* list, const std::vector<std::string>& items) { list->SetLines(items); }

int WidestItemWidth(const LineListView* list) {
  // Only a line's first bytes are shown; the rest lies past any scroll range.
  static constexpr size_t kCut = LineListModel::kShownBytes;
  // Exact measures are dear (a 10 kB line takes a millisecond), so they go to
  // the few lines that could be the widest. A line's estimate is the sum of
  // its characters' own widths, which shaping and kerning change by a few per
  // cent; lines are taken longest first, and once n bytes of the widest
  // characters cannot beat the best estimate the rest are skipped (in a
  // fixed-pitch font, after the first few lines).
  QFontMetrics fm(list->font());
  const int widestChar = std::max(1, fm.maxWidth());
  std::array<int, 256> advance{};
  // The advance of each single byte as ToQString converts it; summing these is the per-character
  // estimate.
  for (int b = 0; b < 256; ++b) advance[static_cast<size_t>(b)] = fm.horizontalAdvance(ToQString(std::string(1, static_cast<char>(b))));
  const common::PackedLines& lines = list->Lines();
  auto shown = [](std::string_view line) { return std::min(line.size(), kCut); };
  size_t longest = 0;
  for (std::string_view line : lines) longest = std::max(longest, shown(line));
  // Lines of shown length L are counted at index longest-L+1. The running sum then makes
  // start[longest-L] the first slot for length L. Shown lengths 3,5,5 give counts [0,2,0,1,...],
  // sums [0,2,2,3,...], and order {0,1,2} with both 5-byte lines first.
  std::vector<size_t> start(longest + 2, 0);  // counting sort by length, longest first
  for (std::string_view line : lines) ++start[longest - shown(line) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<uint32_t> order(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) order[start[longest - shown(lines[i])]++] = static_cast<uint32_t>(i);
  // A bound is beaten when it lies below 90% of the best less 4 pixels. With best 1000 the limit
  // is 8960/10: 896 survives, 895 is beaten.
  auto beaten = [](long long bound, long long best) { return bound * 10 < best * 9 - 40; };  // 10% and a margin
  struct Estimated {
    long long width;
    std::string_view line;
  };
  std::vector<Estimated> candidates;
  long long bestEstimate = 0;
  for (uint32_t at : order) {
    const std::string_view line = lines[at];
    // The upper bound is shown bytes times the font's widest character. Lines come longest first,
    // so once one bound is beaten every later one is too, and the loop ends.
    if (beaten(static_cast<long long>(shown(line)) * widestChar, bestEstimate)) break;
    // Four sums side by side: the loop runs over every byte of a big list.
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const size_t n = shown(line);
    long long s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      s0 += advance[bytes[i]];
      s1 += advance[bytes[i + 1]];
      s2 += advance[bytes[i + 2]];
      s3 += advance[bytes[i + 3]];
    }
    for (; i < n; ++i) s0 += advance[bytes[i]];
    const long long width = s0 + s1 + s2 + s3;
    // A line whose estimate is beaten is skipped, but shorter lines may still hold wider
    // characters, so the loop goes on.
    if (beaten(width, bestEstimate)) continue;
    bestEstimate = std::max(bestEstimate, width);
    // Earlier candidates stay even when a later one raises the best; the exact pass below filters
    // them.
    candidates.push_back({width, line});
  }
  constexpr size_t kMeasured = 32;
  const size_t measured = std::min(candidates.size(), kMeasured);
  // Only the 32 largest estimates are measured exactly; partial_sort places them first, widest
  // first.
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(measured), candidates.end(),
                    [](const Estimated& a, const Estimated& b) { return a.width > b.width; });
  int widest = 0;
  for (size_t i = 0; i < measured; ++i) {
    // Estimates fall from here on, so the first one beaten by the exact widest ends the pass. An
    // empty list returns 0.
    if (beaten(candidates[i].width, widest)) break;
    widest = std::max(widest, fm.horizontalAdvance(ToQString(candidates[i].line.substr(0, kCut))));
  }
  return widest;
}

void SetHorizontalExtent(LineListView* list, int width) {
  list->setProperty("horizontalExtent", width);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Rows are of one size, so the view's scroll range follows that size: it
  // carries the extent as its width and the measured row height.
  LineListModel& model = list->Model();
  // The row size is cleared before the row is measured, and stays cleared when the list is empty.
  model.SetRowSize(QSize());
  if (model.Count() == 0) return;
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.font = list->font();
  const int height = list->itemDelegate()->sizeHint(option, model.index(0, 0)).height();
  model.SetRowSize(QSize(std::max(width, 1), std::max(height, 1)));
  list->doItemsLayout();
}

int HorizontalExtent(const LineListView* list) { return list->property("horizontalExtent").toInt(); }

SortedListBox::SortedListBox(QWidget* parent) : LineListView(parent) {}

int SortedListBox::AddItem(const std::string& text) {
  const common::PackedLines& lines = Lines();
  // After equal items.
  auto at = std::upper_bound(lines.begin(), lines.end(), std::string_view(text), common::DictLess);
  const int row = static_cast<int>(at - lines.begin());
  InsertLine(row, text);
  return row;
}

void SortedListBox::AddItems(const std::vector<std::string>& texts) {
  // Only an unsorted input is copied and sorted; an already sorted one merges directly.
  if (!std::is_sorted(texts.begin(), texts.end(), common::DictLess)) {
    std::vector<std::string> sorted = texts;
    common::SortDict(sorted);
    return AddSorted(sorted);
  }
  AddSorted(texts);
}

// texts must already be in DictLess order. An empty list takes them wholesale.
void SortedListBox::AddSorted(const std::vector<std::string>& texts) {
  if (count() == 0) {
    SetLines(texts);
    return;
  }
  const common::PackedLines& existing = Lines();
  common::PackedLines merged;
  size_t bytes = existing.text().size();
  for (const std::string& text : texts) bytes += text.size();
  // Reserves the final count and byte total, so the merge does not grow the store as it goes.
  merged.reserve(existing.size() + texts.size(), bytes);
  // After equal items, as std::merge puts them.
  size_t a = 0, b = 0;
  while (a < existing.size() || b < texts.size()) {
    // On a tie the existing item goes first. Existing {"a","c"} merged with {"a","b"} gives a
    // (existing), a (new), b, c.
    if (b == texts.size() || (a < existing.size() && !common::DictLess(texts[b], existing[a]))) merged.push_back(existing[a++]);
    else merged.push_back(texts[b++]);
  }
  SetLines(std::move(merged));
}

void SortedListBox::AddItems(common::PackedLines texts) {
  // Sorted in place. An empty list then takes the lines without copying; otherwise they are merged
  // as a vector.
  common::SortDict(texts);
  if (count() == 0) {
    SetLines(std::move(texts));
    return;
  }
  AddSorted(texts.ToVector());
}

// ---- Grid

void Grid::focusOutEvent(QFocusEvent*) {
  // What the widget and the item view do on losing the focus, less their
  // repaints of the whole grid.
  const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // Hides the input panel only when the application shows it automatically and the grid takes
  // input-method text.
  if (app && app->autoSipEnabled() && testAttribute(Qt::WA_InputMethodEnabled)) QGuiApplication::inputMethod()->hide();
  // Items of a view without the focus are drawn as for an inactive window.
  const QPalette& p = palette();
  bool sameLook = true;
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase, QPalette::Text, QPalette::Highlight,
                                   QPalette::HighlightedText, QPalette::Window, QPalette::WindowText})
    sameLook = sameLook && p.brush(QPalette::Active, role) == p.brush(QPalette::Inactive, role);
  // When any of these roles differs between active and inactive, every item changes look, so the
  // whole view repaints.
  if (!sameLook || !selectionModel()) {
    viewport()->update();
    update();
    return;
  }
  // Otherwise only the selected items and the current item, whose focus mark goes away, need a
  // repaint.
  QRegion changed = visualRegionForSelection(selectionModel()->selection());
  changed += visualRect(currentIndex());
  viewport()->update(changed);
  // The frame is drawn with the widget's focus state.
  update(QRegion(rect()).subtracted(QRegion(contentsRect())));
}

// ---- Folder list

namespace {
QString Absolute(const std::string& folder) {
  QString path = PathToQString(folder);
  // An empty folder means the current working directory. A relative one is resolved against it,
  // and cleanPath folds "." and ".." and doubled slashes: "/usr//x/../lib" gives "/usr/lib".
  if (path.isEmpty()) path = QDir::currentPath();
  return QDir::cleanPath(QDir(path).absolutePath());
}

// Item data role for the path bytes: a folder row's full encoded path, a file row's name bytes.
const int kPathRole = Qt::UserRole;
}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
  // Activating a row moves into its folder. The list starts in the current working directory.
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { OpenRow(row(it)); });
  SetDirectory(PathFromQString(QDir::currentPath()));
}

std::string FolderListBox::FolderAt(int r) const {
  // rowFolders_ runs parallel to the rows. A row out of range gives an empty string, which OpenRow
  // ignores.
  return r >= 0 && r < static_cast<int>(rowFolders_.size()) ? rowFolders_[static_cast<size_t>(r)] : std::string();
}

void FolderListBox::OpenRow(int r) {
  std::string folder = FolderAt(r);
  if (!folder.empty()) SetDirectory(folder);
}

bool FolderListBox::SetDirectory(const std::string& folder) {
  QString path = Absolute(folder);
  // A path that is not an existing directory returns false and changes nothing.
  if (!QFileInfo(path).isDir()) return false;
  std::string bytes = PathFromQString(path);
  bool changed = bytes != directory_;
  directory_ = bytes;
  // Refreshes and updates the linked file list even when the folder is the same, so a call also
  // rereads both lists.
  Refresh();
  if (files_) files_->SetDirectory(directory_);
  // Emitted only on a real change, with the absolute cleaned path.
  if (changed) emit directoryChanged(path);
  return true;
}

void FolderListBox::SetFileList(FileListBox* files) {
  files_ = files;
  // A linked list follows the current folder at once; null unlinks it.
  if (files_) files_->SetDirectory(directory_);
}

void FolderListBox::Refresh() {
  clear();
  rowFolders_.clear();
  const QString path = PathToQString(directory_);
  // The rows are the root at level 0, then each ancestor indented two spaces per level, then the
  // subfolders one level deeper. For "/usr/lib": "/", "  usr", "    lib", then each subfolder with
  // six spaces.
  QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString at = QStringLiteral("/");
  auto add = [this](const QString& label, const QString& full, int level) {
    auto* it = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + label);
    it->setData(kPathRole, QFile::encodeName(full));
    it->setToolTip(full);
    addItem(it);
    rowFolders_.push_back(PathFromQString(full));
  };
  add(QStringLiteral("/"), at, 0);
  int level = 1;
  for (const QString& part : parts) {
    // at starts as "/", so the first part joins without a second slash.
    at = at.endsWith(QLatin1Char('/')) ? at + part : at + QLatin1Char('/') + part;
    add(part, at, level++);
  }
  // The last ancestor row is the folder itself. It becomes current before the subfolders are
  // added.
  setCurrentRow(count() - 1);
  QDir dir(path);
  // Without the Hidden filter, hidden folders are left out.
  QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::vector<std::pair<std::string, QString>> sorted;
  for (const QString& s : subs) sorted.push_back({PathFromQString(s), s});
  // Sorted by the names' bytes with DictLess; stable_sort keeps the directory's order for names it
  // ranks equal.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return common::DictLess(a.first, b.first); });
  for (const auto& s : sorted) add(s.second, dir.filePath(s.second), level);
}

// ---- File list

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  SetDirectory(PathFromQString(QDir::currentPath()));
}

void FileListBox::SetDirectory(const std::string& folder) {
  directory_ = PathFromQString(Absolute(folder));
  Refresh();
}

void FileListBox::SetMask(const std::string& mask) {
  // An empty mask means every file.
  mask_ = mask.empty() ? "*.*" : mask;
  Refresh();
}

void FileListBox::SetMultiSelect(bool multi) {
  setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void FileListBox::Refresh() {
  QStringList patterns;
  // A mask may hold several patterns separated by ';'. Each is trimmed, and empty ones are
  // dropped.
  for (const QString& p : ToQString(mask_).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QString t = p.trimmed();
    if (t == QLatin1String("*.*")) t = QStringLiteral("*");  // every file, with or without an extension
    if (!t.isEmpty()) patterns << t;
  }
  QDir dir(PathToQString(directory_));
  const QStringList names = dir.entryList(patterns, QDir::Files);  // no hidden files, case ignored
  std::vector<std::pair<std::string, QString>> sorted;
  for (const QString& n : names) sorted.push_back({PathFromQString(n), n});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return common::DictLess(a.first, b.first); });
  clear();
  for (const auto& s : sorted) {
    auto* it = new QListWidgetItem(s.second);
    // The raw name bytes are kept, and those are what SelectedNames, CurrentName and SelectName
    // use, not the shown text.
    it->setData(kPathRole, QByteArray::fromStdString(s.first));
    addItem(it);
  }
}

std::vector<std::string> FileListBox::SelectedNames() const {
  std::vector<std::string> out;
  // Names come in row order.
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) out.push_back(item(i)->data(kPathRole).toByteArray().toStdString());
  return out;
}

std::string FileListBox::CurrentName() const {
  QListWidgetItem* it = currentItem();
  return it ? it->data(kPathRole).toByteArray().toStdString() : std::string();
}

std::string FileListBox::FileName() const {
  std::string name = CurrentName();
  if (name.empty()) return name;
  // Empty when no row is current. At the root the name joins without a double slash.
  return directory_ == "/" ? "/" + name : directory_ + "/" + name;
}

// Exact byte comparison. The first match becomes current; false when the name is not listed.
bool FileListBox::SelectName(const std::string& name) {
  for (int i = 0; i < count(); ++i) {
    if (item(i)->data(kPathRole).toByteArray().toStdString() == name) {
      setCurrentRow(i);
      return true;
    }
  }
  return false;
}

// ---- Hot-key edit

HotKeyEdit::HotKeyEdit(QWidget* parent) : QKeySequenceEdit(parent) {}

void HotKeyEdit::SetStartValue(const QKeySequence& combination) {
  // own_ keeps only the Ctrl, Alt and Shift held on the start value's first key; an empty value
  // keeps none.
  own_ = combination.isEmpty() ? Qt::NoModifier
                               : (combination[0].keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                                        Qt::ShiftModifier));
  SetHotKey(combination);
}

void HotKeyEdit::SetHotKey(const QKeySequence& combination) {
  // Only the first key of a multi-key sequence is kept.
  setKeySequence(combination.isEmpty() ? QKeySequence() : QKeySequence(combination[0]));
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  // Tab and Shift+Tab without Ctrl or Alt move the focus instead of being recorded. Forward only
  // for Tab without Shift.
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
    focusNextPrevChild(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
    return;
  }
  switch (key) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock: case Qt::Key_unknown: case 0:
      event->accept();
      return;  // a modifier alone is no combination yet
    default:
      break;
  }
  // A key typed bare or with Shift alone takes the start value's modifiers. With start Ctrl+Alt+K,
  // pressing P or Shift+P gives Ctrl+Alt+P. Meta is always masked out.
  if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) mods = own_;
  const QKeySequence combination(QKeyCombination(mods, static_cast<Qt::Key>(key)));
  event->accept();
  // The same combination typed again still counts as a change.
  setKeySequence(combination);
  emit hotKeyChanged(combination);
}

// Releases are accepted and go no further, so the base class's release handling never runs.
void HotKeyEdit::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

}  // namespace platform
