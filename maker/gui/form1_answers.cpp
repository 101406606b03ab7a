// The main window's answer entry, clue list, puzzle grid painting and swap
// list: key routing from both grids into the answer grid's cell, the popup
// commands, and the delegates that paint the two grids from the core.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>

#include "common/text.h"
#include "maker/core/clues.h"
#include "maker/core/grid_view.h"
#include "maker/gui/form1.h"
#include "platform/qt/keyboard_click.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/rich_load_guard.h"

namespace maker_gui {

namespace {

// Paints the puzzle grid's squares from the core; a 2-pixel gap on the
// right and bottom of each square stands for the grid lines.
class PuzzleGridDelegate : public QStyledItemDelegate {
 public:
  // The text measure is built on the view, so the core measures square text with the same widget
  // the squares are painted on.
  PuzzleGridDelegate(const maker::MakerCore& core, QWidget* view)
      : QStyledItemDelegate(view), core_(core), measure_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    painter->fillRect(r, QColor(0xC0, 0xC0, 0xC0));
    // The square stops 2 pixels short on each side that counts, so the grey fill shows as grid
    // lines; for a 20x20 cell at (0,0) the square is (0,0)-(18,18).
    maker::SquareRect square{r.left(), r.top(), r.left() + r.width() - 2, r.top() + r.height() - 2};
    platform::DrawList ops = maker::DrawCell(core_, index.column(), index.row(), square, measure_);
    // Save, clip and restore keep the core's drawing inside this cell and stop its pen, font or
    // clip from leaking into the next cell painted.
    painter->save();
    painter->setClipRect(r);
    platform::DrawPage(*painter, ops);
    painter->restore();
  }

 private:
  // A reference only: the core must outlive the grid that owns this delegate.
  const maker::MakerCore& core_;
  // mutable because paint() is const, but measuring goes through this object.
  mutable platform::QtTextMeasure measure_;
};

// Paints the answer grid: label column cream, the acrostic letter in its
// rarity colour, tied letters on white and untied positions on grey.
class AnswerGridDelegate : public QStyledItemDelegate {
 public:
  // The rarity colour comes through a callback, so a letter's colour is looked up at each paint
  // rather than fixed when the delegate is made.
  AnswerGridDelegate(const maker::MakerCore& core, std::function<common::WinColor(char)> rarity, QObject* parent)
      : QStyledItemDelegate(parent), core_(core), rarity_(std::move(rarity)) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int c = index.column(), r = index.row();
    // The core's answer grid is addressed column first, the reverse of the model index's row,
    // column order.
    const std::string text = core_.KeyWords.Cell(c, r);
    // The current cell keeps the grid's own mark, as without a puzzle, so
    // the user sees where the typing goes.
    if (!core_.PuzzleActive || (c == 1 && text.empty()) || (option.state & QStyle::State_Selected)) {
      // Returning here for an empty column 1 also keeps the text[0] read below from touching an
      // empty string.
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // Column 0, the label column, keeps cream; dy is the text's drop from the cell top.
    common::WinColor background = common::kClCream;
    int dy = 3;
    if (c == 1) {
      background = rarity_(text[0]);
    } else if (c >= 2) {
      // A position counts as tied when the number grid holds a non-blank entry at the same column
      // and row.
      const bool tied = !common::Trim(core_.NumberGrid.Cell(c, r)).empty();
      background = tied ? common::kClWhite : 0x808080;
      if (!tied) dy = 2;
    }
    const QRect rect = option.rect;
    painter->fillRect(rect, platform::WinColorToQColor(background));
    if (!text.empty()) {
      painter->setFont(option.font);
      painter->setPen(Qt::black);
      QFontMetrics fm(option.font);
      // The baseline is the top plus dy plus the ascent; with top 40, dy 3 and ascent 12 the text
      // sits on y 55.
      painter->drawText(QPoint(rect.left() + 5, rect.top() + dy + fm.ascent()), platform::ToQString(text));
    }
  }

 private:
  const maker::MakerCore& core_;
  std::function<common::WinColor(char)> rarity_;
};

// Sends character keys of a grid to the answer entry; the rest (arrows,
// shortcuts) stays with the grid.
class AnswerKeyFilter : public QObject {
 public:
  // The form is the parent, so the filter lives as long as the window.
  AnswerKeyFilter(TForm1* form) : QObject(form), form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Key code and modifiers go as one int; a true answer consumes the key so the grid never
      // sees it.
      if (form_->KeyWordsKeyPress(key->key() | static_cast<int>(key->modifiers()), key->text())) return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* form_;
};

}  // namespace

void TForm1::BindAnswerControls() {
  // The layout made the controls and the menus; their commands are wired here.
  auto item = [this](const char* name) {
    QAction* a = MenuItem(name);
    Q_ASSERT(a);
    return a;
  };
  HighLightCommon = item("HighLightCommon");
  HighLightCommon->setText(platform::ToQString(maker::HighLightCommonCaption(*core_)));
  // Copy Keyword and Copy1 share one handler.
  connect(item("CopyKeyword"), &QAction::triggered, this, &TForm1::CopyKeywordClick);
  connect(item("Copy1"), &QAction::triggered, this, &TForm1::CopyKeywordClick);
  connect(item("ClearWord1"), &QAction::triggered, this, &TForm1::ClearWord1Click);
  connect(item("RowAdvance"), &QAction::triggered, this, &TForm1::RowAdvanceClick);
  connect(item("WriteClue1"), &QAction::triggered, this, &TForm1::WriteClue1Click);
  connect(item("ClearPuzzle1"), &QAction::triggered, this, &TForm1::ClearPuzzle1Click);
  connect(item("WriteClue2"), &QAction::triggered, this, &TForm1::WriteClue2Click);
  connect(item("StretchGrid1"), &QAction::triggered, this, &TForm1::StretchGrid1Click);
  connect(item("SqueezeGrid1"), &QAction::triggered, this, &TForm1::SqueezeGrid1Click);
  connect(HighLightCommon, &QAction::triggered, this, &TForm1::HighLightCommonClick);

  // The swap list's look: blue fixed-pitch text on the info-tip colour.
  SwapListBox->setFont(platform::FontSpecToQFont(common::FontSpec{"Courier New", 8, 11}));
  // The palette is copied, changed and set back, as a widget's palette is not edited in place.
  QPalette swapColours = SwapListBox->palette();
  swapColours.setColor(QPalette::Base, platform::WinColorToQColor(common::SystemColor(common::kColorInfoBk)));
  swapColours.setColor(QPalette::Text, platform::WinColorToQColor(maker::kClBlue));
  SwapListBox->setPalette(swapColours);
  SwapListBox->setCursor(Qt::PointingHandCursor);

  // One filter serves both grids, so typing in the puzzle grid also goes to the answer grid's
  // current cell.
  auto* keys = new AnswerKeyFilter(this);
  KeyWords->installEventFilter(keys);
  PuzzleGrid->installEventFilter(keys);
  KeyWords->setItemDelegate(
      new AnswerGridDelegate(*core_, [this](char letter) { return RarityColorOf(letter); }, KeyWords));
  // The puzzle delegate measures on the viewport, the widget its cells are painted on.
  PuzzleGrid->setItemDelegate(new PuzzleGridDelegate(*core_, PuzzleGrid->viewport()));
  PuzzleGrid->setShowGrid(false);
  PuzzleGrid->setSelectionMode(QAbstractItemView::NoSelection);
  PuzzleGrid->setFocusPolicy(Qt::StrongFocus);
  PuzzleGrid->viewport()->setCursor(Qt::PointingHandCursor);

  // currentCellChanged passes the previous row and column last; KeyWordsSelectCell uses only
  // those.
  connect(KeyWords, &QTableWidget::currentCellChanged, this, &TForm1::KeyWordsSelectCell);
  connect(KeyWords, &QTableWidget::cellClicked, this, &TForm1::KeyWordsClick);
  connect(NumberGrid, &QTableWidget::cellClicked, this, &TForm1::KeyWordsClick);
  platform::ClickOnKeyMove(KeyWords, [this] { KeyWordsClick(); });
  platform::ClickOnKeyMove(NumberGrid, [this] { KeyWordsClick(); });
  // cellClicked passes row then column, the order PuzzleGridDblClick takes.
  connect(PuzzleGrid, &QTableWidget::cellClicked, this, &TForm1::PuzzleGridDblClick);
  connect(SwapListBox, &QListWidget::itemDoubleClicked, this, &TForm1::SwapListBoxDblClick);
  // UniqueConnection stops a second bind from connecting the handler twice.
  connect(Candidates, &platform::LineListView::rowDoubleClicked, this, &TForm1::CandidatesDblClick, Qt::UniqueConnection);
}

// ---------------------------------------------------------------- answer grid

maker::GridCursor TForm1::AnswerCursor() const {
  // The grid's fixed label column is never current: no cell means column 1.
  return {std::max(KeyWords->currentColumn(), 1), std::max(KeyWords->currentRow(), 0)};
}

// A cursor outside the grid is ignored; note setCurrentCell takes row before column.
void TForm1::SetAnswerCursor(const maker::GridCursor& cursor) {
  if (cursor.row < KeyWords->rowCount() && cursor.col < KeyWords->columnCount())
    KeyWords->setCurrentCell(cursor.row, cursor.col);
}

// Returns true when the key was used for the answer grid, false to leave it with the widget.
bool TForm1::KeyWordsKeyPress(int key, const QString& text) {
  // Ctrl, Alt or Meta keys stay shortcuts; Shift alone passes so capitals can be typed.
  if (key & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char ch = 0;
  // Modifiers are masked off so the named keys match with or without Shift.
  switch (key & ~Qt::KeyboardModifierMask) {
    case Qt::Key_Escape: ch = '\x1b'; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: ch = '\r'; break;
    case Qt::Key_Backspace: ch = '\b'; break;
    default:
      // Only one printable ASCII character is taken; Tab or an accented letter returns false.
      if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7E) return false;
      ch = static_cast<char>(text[0].unicode());
  }
  maker::GridCursor cursor = AnswerCursor();
  // The core may move the cursor, such as to the next cell or row, and the grid follows it.
  maker::KeyOutcome outcome = maker::KeyWordsKeyPress(*core_, ch, cursor);
  SetAnswerCursor(cursor);
  // After a row advance focus goes to the answer grid, even when typing started in the puzzle
  // grid.
  if (outcome == maker::KeyOutcome::RowAdvanced && KeyWords->isVisible()) KeyWords->setFocus();
  // The delegate paints from the core, so the viewport is repainted after the core changed.
  KeyWords->viewport()->update();
  return true;
}

void TForm1::MoveAnswerCursor(int col, int row) {
  SetAnswerCursor({col, row});
  // The selection event showed the cell being left.
  maker::UpdateRowCol(*core_, AnswerCursor());
}

// The selection event comes before the move, so the previous cell is the one reported.
void TForm1::KeyWordsSelectCell(int, int, int previousRow, int previousCol) {
  // Shows the cell being left, as the selection event comes before the move.
  maker::UpdateRowCol(*core_, {previousCol, previousRow});
}

void TForm1::KeyWordsClick() {
  maker::UpdateRowCol(*core_, AnswerCursor());
  UpdateCharStatus();
}

void TForm1::ClearWord1Click() {
  maker::ClearWord1Click(*core_, AnswerCursor().row, true);
  KeyWords->viewport()->update();
}

void TForm1::ClearPuzzle1Click() {
  maker::GridCursor cursor = AnswerCursor();
  // The cursor is moved only when the core says it changed it.
  if (maker::ClearPuzzle1Click(*core_, cursor)) SetAnswerCursor(cursor);
  KeyWords->viewport()->update();
}

void TForm1::CopyKeywordClick() {
  // Without a clipboard port the copy does nothing.
  if (ports_.clipboard) ports_.clipboard->SetText(maker::Keystring(*core_, AnswerCursor().row));
}

void TForm1::RowAdvanceClick() {
  maker::GridCursor cursor = AnswerCursor();
  maker::RowAdvanceClick(*core_, cursor);
  SetAnswerCursor(cursor);
  if (KeyWords->isVisible()) KeyWords->setFocus();
}

void TForm1::CandidatesDblClick() {
  if (!Candidates || Candidates->count() == 0) return;
  int selected = -1;
  // The first selected row wins; with none, an empty word and a false flag go to the core.
  for (int i = 0; i < Candidates->count() && selected < 0; ++i)
    if (Candidates->IsSelected(i)) selected = i;
  std::string word = selected >= 0 ? Candidates->ItemText(selected) : std::string();
  maker::GridCursor cursor = AnswerCursor();
  bool goOn = maker::CandidatesDblClick(*core_, word, selected >= 0, cursor);
  SetAnswerCursor(cursor);
  if (!goOn) return;
  if (KeyWords->isVisible()) {
    KeyWords->setFocus();
    // Auto advance stops at the last keyword: with 10 keywords, row 8 goes to 9 but row 9 stays.
    if (core_->AutoRowAdvance && cursor.row < core_->Puzzle.NumKeywords - 1) SetAnswerCursor({cursor.col, cursor.row + 1});
  }
  FixConditions();
  KeyWords->viewport()->update();
}

// ---------------------------------------------------------------- clue list

std::vector<std::string> TForm1::ClueLines() const { return platform::GetLines(Cluelist); }

// Counts what plain text cannot hold in the first clueCount clue lines, plus the title and byline
// when asked.
size_t TForm1::UnwritableInTypedTexts(int clueCount, bool titles) const {
  size_t lost = 0;
  QTextBlock block = Cluelist->document()->begin();
  // The walk stops early when the clue list has fewer lines than clueCount.
  for (int r = 0; r < clueCount && block.isValid(); ++r, block = block.next())
    lost += platform::qt::UnwritableAsPlainText(block.text());
  if (titles)
    lost += platform::qt::UnwritableAsPlainText(TitleEdit->text()) +
            platform::qt::UnwritableAsPlainText(BylineEdit->text());
  return lost;
}

void TForm1::SetClueLines(const std::vector<std::string>& lines) {
  platform::SetLines(Cluelist, lines);
  // Changed clues can change the print preview, so it is drawn again.
  FollowPrintPreview();
}

void TForm1::WriteClue1Click() {
  // The row is taken before the clues are written, and the caret and next row follow from it.
  const int r = AnswerCursor().row;
  std::vector<std::string> lines = ClueLines();
  if (!maker::WriteClue(*core_, lines, r)) return;
  SetClueLines(lines);
  platform::SetCaret(Cluelist, r, 0);
  // The cursor moves on only below the last keyword row.
  if (r < core_->Puzzle.NumKeywords - 1) SetAnswerCursor({AnswerCursor().col, r + 1});
}

void TForm1::WriteClue2Click() {
  Cluelist->raise();
  // The clue written is the one under the selection start, not the answer cursor's row.
  const int line = platform::SelectionStartLine(Cluelist);
  std::vector<std::string> lines = ClueLines();
  if (!maker::WriteClue(*core_, lines, line)) return;
  SetClueLines(lines);
  platform::SetCaret(Cluelist, line, 0);
}

void TForm1::WriteClue3Click() { WriteClue1Click(); }

void TForm1::GetStringEntered(const std::string& text) {
  const maker::GridCursor cursor = AnswerCursor();
  std::vector<std::string> lines = ClueLines();
  if (!maker::SetClueLine(*core_, lines, cursor.row, text)) return;
  SetClueLines(lines);
  // Here the limit is the grid's row count, not the keyword count.
  if (cursor.row < KeyWords->rowCount() - 1) SetAnswerCursor({cursor.col, cursor.row + 1});
}

// ---------------------------------------------------------------- puzzle grid

void TForm1::ShowSwapList() {
  // This only shows the box; hiding it is left to other code.
  if (swapList_.visible) SwapListBox->setVisible(true);
  SwapListBox->clear();
  for (const std::string& line : swapList_.lines) SwapListBox->addItem(platform::ToQString(line));
  // The core decides through handHursor whether the grid shows the hand or the arrow.
  PuzzleGrid->viewport()->setCursor(swapList_.handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm1::PuzzleGridDblClick(int row, int col) {
  // Visibility is cleared first, so the box shows only when the core sets it again.
  swapList_.visible = false;
  maker::PuzzleGridDblClick(*core_, col, row, swapList_);
  ShowSwapList();
  RepaintPuzzleGrid();
}

void TForm1::SwapListBoxDblClick() {
  swapList_.visible = false;
  // The current row goes to the core as it stands, -1 when no row is current.
  maker::SwapListBoxDblClick(*core_, SwapListBox->currentRow(), swapList_);
  ShowSwapList();
  RepaintPuzzleGrid();
}

void TForm1::HighLightCommonClick() {
  // The core toggles the highlight and returns the menu item's new caption; the screen is then
  // redrawn.
  HighLightCommon->setText(platform::ToQString(maker::HighLightCommonClick(*core_)));
  PrintToScreen();
}

void TForm1::RepaintPuzzleGrid() {
  // The print preview lies over the squares and stays through their
  // repaint (swap and highlight marks change no clue); what changes its
  // square numbers or clues draws it again (FollowPrintPreview).
  PuzzleGrid->viewport()->update();
}

// ---------------------------------------------------------------- later work

// The heuristic search button's state: the search work.
void TForm1::CheckNumEmpty() { SetHeuristicButton(NumEmpty() == 3); }
// Rarity colours of the letters: the letter frequency work.
common::WinColor TForm1::RarityColorOf(char letter) { return CandsRarityColor(letter); }

}  // namespace maker_gui
