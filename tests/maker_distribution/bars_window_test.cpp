// The distribution bars of the print layout view used as a user uses them:
// the "Distribution" button, clicks on the two bars and the pop-up command,
// then the cell flags, the bars' texts and the pixels of the grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <set>

#include "maker/gui/form1.h"
#include "tests/maker_common/maker_window_fixture.h"
#include "tests/maker_pfile/pfile_fixture.h"

namespace {

using Cells = std::set<int>;
using List = std::vector<std::string>;

// Records each redraw of the clue preview.
class PreviewCountingForm : public maker_gui::TForm1 {
 public:
  using TForm1::TForm1;
  // Counts redraws of the clue preview in place of drawing it.
  int previews = 0;

 protected:
  void PrintToScreen() override { ++previews; }
};

// The title controls of the print layout view, which are hidden while the bars are shown and come
// back once they close.
const char* const kTitleControls[] = {"TitleLabel",       "TitleEdit",        "CopyrightButton",
                                      "BylineEditLabel",  "BylineEdit",       "BlockColorButton",
                                      "QuotesViewButton", "OutPutViewButton", "GridButton"};

class DistributionBarsTest : public maker_test::MakerWindowFixture<PreviewCountingForm> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    form = std::make_unique<PreviewCountingForm>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->resize(800, 600);
    form->show();
    // The file example: answers TEAM, IN and MA.
    maker::MakerCore& core = form->Core();
    core.QuotesEditorDblClick("Tim@@I met a man");
    ASSERT_TRUE(core.PuzzleActive);
    pfile_test::TieAnswer(core, 0, "TEAM", {5, 4, 7, 9});
    pfile_test::TieAnswer(core, 1, "IN", {1, 11});
    pfile_test::TieAnswer(core, 2, "MA", {3, 10});
    core.Views().GridsChanged();
    Control<QPushButton>("GridButton")->click();
    fake.dialogs.Clear();
    bar = Control<QTableWidget>("DistributionBar");
    answerBar = Control<QTableWidget>("AnswerBar");
    button = Control<QPushButton>("DistributionButton");
  }
  // Clicks the middle of the row 0 cell of the given column, as a user would.
  void ClickBar(QTableWidget* grid, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, col)).center());
  }
  // A column with no item gives an empty string, so the list keeps one entry per column.
  List Letters(QTableWidget* grid) {
    List letters;
    for (int c = 0; c < grid->columnCount(); ++c) letters.push_back(grid->item(0, c) ? grid->item(0, c)->text().toStdString() : "");
    return letters;
  }
  // The member pointer lets one loop gather either flag over cells 1 to NumCells.
  Cells Flagged(bool maker::TMasterCellRec::*flag) {
    Cells cells;
    const maker::Tpuzzle& p = form->Core().Puzzle;
    for (int k = 1; k <= p.NumCells; ++k)
      if (p.Cells[k].*flag) cells.insert(k);
    return cells;
  }
  Cells Yellow() { return Flagged(&maker::TMasterCellRec::WordHighlight); }
  Cells Lime() { return Flagged(&maker::TMasterCellRec::Located); }
  // The background of the square showing a cell, as painted.
  QColor SquareColour(const QImage& shot, int cell) {
    const maker::MakerCore& core = form->Core();
    // Cell k sits at grid index k - 1 + GridOffset, read row by row over PuzzleGridCols columns.
    // The colour is taken 3 pixels inside the square's bottom-right corner.
    const int n = cell - 1 + core.Puzzle.GridOffset;
    auto* grid = Control<QTableWidget>("PuzzleGrid");
    QRect r = grid->visualRect(grid->model()->index(n / core.PuzzleGridCols, n % core.PuzzleGridCols));
    return shot.pixelColor(r.bottomRight() - QPoint(3, 3));
  }
  QImage GridShot() {
    // Pending paint events run first, so the grab shows the current flags.
    QApplication::processEvents();
    return Control<QTableWidget>("PuzzleGrid")->viewport()->grab().toImage();
  }

  QTableWidget* bar = nullptr;
  QTableWidget* answerBar = nullptr;
  QPushButton* button = nullptr;
};

const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);

TEST_F(DistributionBarsTest, ButtonShowsTheBarsAndClicksMarkTheSquares) {
  const int previews = form->previews;
  button->click();
  EXPECT_EQ(form->previews, previews + 1);
  EXPECT_TRUE(form->DistributionShown);
  EXPECT_EQ(button->text(), "Set Title");
  for (const char* name : kTitleControls) EXPECT_FALSE(Control(name)->isVisible()) << name;
  ASSERT_TRUE(bar->isVisible());
  ASSERT_TRUE(answerBar->isVisible());
  EXPECT_EQ(Letters(bar), (List{"T", "I", "M"}));
  EXPECT_EQ(Letters(answerBar), (List{"T", "E", "A", "M"}));
  EXPECT_EQ(bar->geometry(), QRect(50, 492, 47, 22));
  EXPECT_EQ(answerBar->geometry(), QRect(107, 495, 60, 17));
  EXPECT_EQ(Yellow(), (Cells{5, 1, 3}));
  EXPECT_EQ(Lime(), Cells{});
  QImage shot = GridShot();
  for (int k : {5, 1, 3}) EXPECT_EQ(SquareColour(shot, k), kYellow) << k;
  EXPECT_NE(SquareColour(shot, 4), kYellow);

  ClickBar(bar, 1);  // I
  EXPECT_EQ(Letters(answerBar), (List{"I", "N"}));
  EXPECT_EQ(answerBar->geometry(), QRect(107, 495, 30, 17));
  EXPECT_EQ(Yellow(), (Cells{1, 11}));
  EXPECT_EQ(Lime(), Cells{1});
  shot = GridShot();
  EXPECT_EQ(SquareColour(shot, 1), kLime);
  EXPECT_EQ(SquareColour(shot, 11), kYellow);
  EXPECT_NE(SquareColour(shot, 5), kYellow);
  // Saves a shot of the window only when QUILLET_SHOTS names a folder.
  if (const char* folder = std::getenv("QUILLET_SHOTS"))
    form->grab().save(QString::fromStdString(std::string(folder) + "/maker-distribution.png"));

  // Clicking N in the answer bar moves the lime mark to cell 11, and cell 1 turns back to yellow.
  ClickBar(answerBar, 1);  // N
  EXPECT_EQ(Yellow(), (Cells{1, 11}));
  EXPECT_EQ(Lime(), Cells{11});
  shot = GridShot();
  EXPECT_EQ(SquareColour(shot, 1), kYellow);
  EXPECT_EQ(SquareColour(shot, 11), kLime);

  QAction* showAcrostic = Control<QAction>("ShowAcrosticDistribution1");
  ASSERT_TRUE(showAcrostic->isEnabled());
  // The pop-up command puts the first letters' cells back in yellow and clears lime, while the
  // answer bar keeps IN with its first column current.
  showAcrostic->trigger();
  EXPECT_EQ(answerBar->currentColumn(), 0);
  EXPECT_EQ(Letters(answerBar), (List{"I", "N"}));
  EXPECT_EQ(Yellow(), (Cells{5, 1, 3}));
  EXPECT_EQ(Lime(), Cells{});
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());

  // The button again: the bars go, the title controls come back.
  button->click();
  // The second click redraws the preview once more and clears every highlight.
  EXPECT_EQ(form->previews, previews + 2);
  EXPECT_FALSE(form->DistributionShown);
  EXPECT_EQ(button->text(), "Distribution");
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(answerBar->isVisible());
  for (const char* name : kTitleControls) EXPECT_TRUE(Control(name)->isVisible()) << name;
  EXPECT_EQ(Yellow(), Cells{});
}

TEST_F(DistributionBarsTest, OneLetterAnswerAndUntiedLetters) {
  maker::MakerCore& core = form->Core();
  // Cutting MA to M ties only cell 3.
  pfile_test::TieAnswer(core, 2, "M", {3});
  button->click();
  ClickBar(bar, 2);
  EXPECT_EQ(Letters(answerBar), (List{"M"}));
  EXPECT_EQ(Lime(), Cells{3});

  // A click on N whose entry names no cell keeps the lime mark of I.
  for (const char* entry : {"", "0", "1001"}) {
    SCOPED_TRACE(entry);
    // Column 2 of key row 1 is the N of IN. Empty, zero and out-of-range entries tie no cell, so
    // neither click can move lime off cell 1.
    core.NumberGrid.SetCell(2, 1, entry);
    ClickBar(bar, 1);
    ASSERT_EQ(Letters(answerBar), (List{"I", "N"}));
    EXPECT_EQ(Lime(), Cells{1});
    ClickBar(answerBar, 1);
    EXPECT_EQ(Lime(), Cells{1});
  }
}

TEST_F(DistributionBarsTest, GapAnswerMarksTheClickedLettersSquare) {
  maker::MakerCore& core = form->Core();
  // TEAM with an empty column between E and A.
  for (int c : {5, 4}) {
    core.KeyWords.SetCell(c, 0, core.KeyWords.Cell(c - 1, 0));
    core.NumberGrid.SetCell(c, 0, core.NumberGrid.Cell(c - 1, 0));
  }
  core.KeyWords.SetCell(3, 0, "");
  core.NumberGrid.SetCell(3, 0, "");
  button->click();
  ClickBar(bar, 1);
  ClickBar(bar, 0);
  EXPECT_EQ(Letters(answerBar), (List{"T", "E", "A", "M"}));
  EXPECT_EQ(Yellow(), (Cells{5, 4, 7, 9}));
  // Answer bar column 2 is A, which now sits in grid column 4 and is tied to cell 7.
  ClickBar(answerBar, 2);  // A
  EXPECT_EQ(Lime(), Cells{7});
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

TEST_F(DistributionBarsTest, ViewsCloseTheBars) {
  struct Case {
    const char* what;
    const char* action;
  };
  const Case cases[] = {
      {"Puzzle button", "Puzzle3"}, {"Grid with the bars shown", "Grid1"},
      {"Quotes view", "Quotes3"},   {"Output view", "Output1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control<QAction>("Grid1")->trigger();
    button->click();
    ClickBar(bar, 1);
    ASSERT_TRUE(form->DistributionShown);
    // Each of these actions, Grid1 included, closes the bars and clears both highlights.
    Control<QAction>(c.action)->trigger();
    EXPECT_FALSE(form->DistributionShown);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(answerBar->isVisible());
    EXPECT_EQ(button->text(), "Distribution");
    EXPECT_EQ(Yellow(), Cells{});
    EXPECT_EQ(Lime(), Cells{});
    // The next print layout view has its own controls.
    Control<QAction>("Grid1")->trigger();
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(Control<QStatusBar>("PrintStatusBar1")->isVisible());
    EXPECT_TRUE(Control<QLineEdit>("TitleEdit")->isVisible());
    EXPECT_FALSE(answerBar->isVisible());
  }
}

}  // namespace
