// The distribution bars of the print layout view: the acrostic letters in a
// bar under the grid, the clicked answer's letters beside it, and the squares
// they fill painted yellow, the clicked letter's square lime.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/text.h"
#include "maker/core/distribution.h"
#include "maker/core/grid_view.h"
#include "maker/gui/form1.h"
#include "platform/qt/keyboard_click.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {

// Column widths and grid lines of the two bars; Qt draws a column's line
// inside its section, so a section is the column and its line.
constexpr int kBarColumn = 15;
// Each answer-bar section is 14 + 1 = 15 px wide, and each distribution-bar section 15 + 1 = 16
// px.
constexpr int kAnswerColumn = 14;
constexpr int kLine = 1;
// Both binding and every FillAnswerBar reuse this fixed top and height; only the answer bar's left
// and width change.
constexpr int kAnswerBarTop = 495;
constexpr int kAnswerBarHeight = 17;

// One row of letters, one per column, centred.
void FillBar(QTableWidget* bar, const std::vector<std::string>& letters) {
  // The column count follows the letters, so an empty list leaves no columns. Items can be
  // selected but not edited.
  bar->setColumnCount(static_cast<int>(letters.size()));
  for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
    auto* item = new QTableWidgetItem(platform::ToQString(letters[static_cast<size_t>(i)]));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    bar->setItem(0, i, item);
  }
}

}  // namespace

// Both bars have a single row and no scroll bars, so the width set from the letter count decides
// what is seen.
void TForm1::bindDistributionHandlers() {
  for (QTableWidget* bar : {DistributionBar, AnswerBar}) {
    bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setSelectionMode(QAbstractItemView::SingleSelection);
    bar->setRowCount(1);
  }
  DistributionBar->horizontalHeader()->setDefaultSectionSize(kBarColumn + kLine);
  AnswerBar->horizontalHeader()->setDefaultSectionSize(kAnswerColumn + kLine);
  AnswerBar->verticalHeader()->setDefaultSectionSize(20);
  AnswerBar->setFont(platform::PixelFont("Courier", 13));
  AnswerBar->setToolTip("Click on a letter to see its location in grid");
  // Only the top and height are set here; FillAnswerBar later sets the left and width.
  AnswerBar->setGeometry(AnswerBar->x(), kAnswerBarTop, AnswerBar->width(), kAnswerBarHeight);
  platform::SetBackgroundColor(AnswerBar, common::kClMoneyGreen);
  DistributionBar->setFont(platform::PixelFont("Comic Sans MS", 13, true));
  connect(DistributionBar, &QTableWidget::cellClicked, this, &TForm1::DistributionBarClick);
  connect(AnswerBar, &QTableWidget::cellClicked, this, &TForm1::AnswerBarClick);
  // Keyboard moves act like clicks on both bars.
  platform::ClickOnKeyMove(DistributionBar, [this] { DistributionBarClick(); });
  platform::ClickOnKeyMove(AnswerBar, [this] { AnswerBarClick(); });
  connect(DistributionButton, &QPushButton::clicked, this, &TForm1::DistributionButtonClick);
  EnableCommand("ShowAcrosticDistribution1");
  if (QAction* item = MenuItem("ShowAcrosticDistribution1"))
    connect(item, &QAction::triggered, this, &TForm1::ShowAcrosticDistribution1Click);
}

// row is an answer-grid row, the one picked in the distribution bar. Each letter is the trimmed
// text of the answer-grid cell that AnswerLetterColumns names. The bar's left and width come from
// the distribution bar's x and width, the letter count and the column sizes.
void TForm1::FillAnswerBar(int row) {
  const std::vector<int> columns = maker::AnswerLetterColumns(*core_, row);
  std::vector<std::string> letters;
  for (int c : columns) letters.push_back(common::Trim(core_->KeyWords.Cell(c, row)));
  platform::SetBackgroundColor(AnswerBar, maker::AnswerBarColor);
  FillBar(AnswerBar, letters);
  const maker::AnswerBarPlace place = maker::AnswerBarGeometry(
      DistributionBar->x(), DistributionBar->width(), static_cast<int>(letters.size()), kAnswerColumn, kLine);
  AnswerBar->setGeometry(place.left, kAnswerBarTop, place.width, kAnswerBarHeight);
}

// The button flips between the title controls and the two bars, which share the space; its caption
// names the next action. DistributionShown is flipped only at the end, so the branch follows the
// state from before the click.
void TForm1::DistributionButtonClick() {
  const std::initializer_list<QWidget*> titleControls = {TitleLabel,       TitleEdit,        CopyrightButton,
                                                         BylineEditLabel,  BylineEdit,       BlockColorButton,
                                                         QuotesViewButton, OutPutViewButton, GridButton};
  if (DistributionShown) {
    DistributionBar->setVisible(false);
    AnswerBar->setVisible(false);
    DistributionButton->setText("Distribution");
    for (QWidget* w : titleControls) w->setVisible(true);
    UnHighlightWords();
    PrintToScreen();
    RepaintPuzzleGrid();
  } else {
    DistributionButton->setText("Set Title");
    for (QWidget* w : titleControls) w->setVisible(false);
    const maker::Tpuzzle& p = core_->Puzzle;
    std::vector<std::string> acrostic;
    // One letter per keyword, stopping at the shorter of NumKeywords and the acrostic string.
    for (int r = 0; r < p.NumKeywords && r < static_cast<int>(p.Acrostic.size()); ++r)
      acrostic.push_back(std::string(1, p.Acrostic[static_cast<size_t>(r)]));
    platform::SetBackgroundColor(DistributionBar, maker::DistributionBarColor);
    FillBar(DistributionBar, acrostic);
    // The width comes from the letter count. With 10 letters it is whatever DistributionBarWidth
    // gives for 10 columns of 15 px plus 1 px lines.
    DistributionBar->setGeometry(
        DistributionBar->x(), DistributionBar->y(),
        maker::DistributionBarWidth(static_cast<int>(acrostic.size()), kBarColumn, kLine), DistributionBar->height());
    // Selects the first letter when none is current, so the answer bar has a row to show.
    if (DistributionBar->currentColumn() < 0 && !acrostic.empty()) DistributionBar->setCurrentCell(0, 0);
    FillAnswerBar(DistributionBar->currentColumn());
    UnHighlightWords();
    // Old highlights are cleared first, so only the acrostic's squares are marked.
    maker::HighlightAcrostic(*core_);
    DistributionBar->setVisible(true);
    AnswerBar->setVisible(true);
    DistributionBar->raise();
    AnswerBar->raise();
    PrintToScreen();
    RepaintPuzzleGrid();
    DistributionBar->viewport()->update();
  }
  DistributionShown = !DistributionShown;
}

// The bars are always hidden, but highlights are cleared only when they were shown.
void TForm1::CloseDistributionBars() {
  DistributionBar->setVisible(false);
  AnswerBar->setVisible(false);
  DistributionButton->setText("Distribution");
  if (DistributionShown) UnHighlightWords();
  DistributionShown = false;
}

// A distribution column is an answer row, and one outside the keyword count is ignored. The first
// answer letter is selected and AnswerBarClick runs, so the word's first square is located at
// once.
void TForm1::DistributionBarClick() {
  const int row = DistributionBar->currentColumn();
  if (row < 0 || row >= core_->Puzzle.NumKeywords) return;
  FillAnswerBar(row);
  if (AnswerBar->columnCount() > 0) AnswerBar->setCurrentCell(0, 0);
  UnHighlightWords();
  maker::HighlightWord(*core_, row);
  AnswerBar->setVisible(true);
  AnswerBar->raise();
  RepaintPuzzleGrid();
  AnswerBarClick();
}

// The row comes from the distribution bar and the letter from the answer bar. clearCursor runs
// before the tied cell is marked Located, and the repaint then shows that mark.
void TForm1::AnswerBarClick() {
  const int row = DistributionBar->currentColumn();
  const int letter = AnswerBar->currentColumn();
  const std::vector<int> columns = maker::AnswerLetterColumns(*core_, row);
  if (letter < 0 || letter >= static_cast<int>(columns.size())) return;
  // An untied letter, or an entry naming no cell, leaves the marks as they are.
  const int cell = maker::TiedCell(*core_, columns[static_cast<size_t>(letter)], row);
  if (cell == 0) return;
  maker::clearCursor(*core_);
  core_->Puzzle.Cells[cell].Located = true;
  RepaintPuzzleGrid();
}

// This resets the answer bar's selection to its first letter and puts the acrostic highlight back.
void TForm1::ShowAcrosticDistribution1Click() {
  if (AnswerBar->columnCount() > 0) AnswerBar->setCurrentCell(0, 0);
  UnHighlightWords();
  maker::HighlightAcrostic(*core_);
  RepaintPuzzleGrid();
}

}  // namespace maker_gui
