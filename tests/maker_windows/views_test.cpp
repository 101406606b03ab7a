// The main window's views as a user works them, headless: speed buttons
// that leave the focus alone, labels' double-clicks, keyboard moves that
// run the click handlers, the start-up help, and the answer grid's current cell.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/paths.h"
#include "common/font.h"
#include "maker/core/pool_status.h"
#include "maker/gui/puzzle_browse_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "tests/maker_pfile/pfile_fixture.h"
#include "tests/maker_windows/windows_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Helpers for finding the main window's controls by object name through the fixture's Control
// lookup.
class ViewsTest : public maker_test::WindowsFixture {
 protected:
  void Click(const char* name) { QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton); }
  QTableWidget* Answers() { return Control<QTableWidget>("KeyWords"); }
  // The name is joined from the bar's name and the panel's index, e.g. ("StatusBar1", 0) looks up
  // "StatusBar1Panel0".
  std::string Panel(const char* bar, int i) {
    return Control<QLabel>((std::string(bar) + "Panel" + std::to_string(i)).c_str())->text().toStdString();
  }
  // The example puzzle's answers TEAM, IN and MA tied to their squares.
  void MakeExamplePuzzle() {
    MakePuzzle();
    maker::MakerCore& core = form->Core();
    // An ASSERT inside a helper returns from the helper only, so the test goes on without the ties
    // when no puzzle was made.
    ASSERT_TRUE(core.PuzzleActive);
    pfile_test::TieAnswer(core, 0, "TEAM", {5, 4, 7, 9});
    pfile_test::TieAnswer(core, 1, "IN", {1, 11});
    pfile_test::TieAnswer(core, 2, "MA", {3, 10});
    core.Views().GridsChanged();
  }
};

// ---------------------------------------------------------------- speed buttons

TEST_F(ViewsTest, TheBottomRowsSpeedButtonsLeaveTheFocusWhereItWas) {
  Start();
  MakePuzzle();
  Click("PuzzleViewButton");
  QTableWidget* answers = Answers();
  const char* const buttons[] = {"Wordlist1Button", "Wordlist2Button", "Wordlist3Button", "Wordlist4Button",
                                 "ClueListButton",  "CandidateButton", "RankSortButton",  "SpeedButton1",
                                 "SortPoolButton",  "PuzzleViewButton"};
  for (const char* name : buttons) {
    SCOPED_TRACE(name);
    // The focus is put back on the answer grid before each click, so every button is judged from
    // the same start.
    answers->setFocus();
    ASSERT_TRUE(answers->hasFocus());
    Click(name);
    EXPECT_TRUE(answers->hasFocus());
  }
  // After "1", typed letters still go into the answer.
  answers->setFocus();
  // The grid's (row 0, column 2) is the core's KeyWords.Cell(2, 0): the core's index takes the
  // column first.
  answers->setCurrentCell(0, 2);
  Click("Wordlist1Button");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
  EXPECT_EQ(form->Core().KeyWords.Cell(2, 0), "E");
  // After Rank, Space is no second click: the pool view stays by rank and
  // Space reaches the answer grid instead.
  Click("RankSortButton");
  // Space goes to whatever has the focus after the Rank click; the check is that this is still the
  // answer grid.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(answers->hasFocus());
}

// The search and distribution buttons above the lists are speed buttons too.
TEST_F(ViewsTest, TheSearchAndDistributionButtonsTakeNoFocus) {
  Start();
  MakePuzzle();
  // The distribution hides the title row the user may type in; the button
  // itself still never takes the focus.
  Click("GridButton");
  Click("DistributionButton");
  // Both the focus after the click and the focus policy are checked, because a NoFocus button
  // could still be handed the focus some other way.
  EXPECT_NE(QApplication::focusWidget(), Control("DistributionButton"));
  EXPECT_EQ(Control("DistributionButton")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Control("HeuristicButton")->focusPolicy(), Qt::NoFocus);
}

TEST_F(ViewsTest, GridWithoutAPuzzleLeavesTheFocusAlone) {
  Start();
  QWidget* help = Control("HelpFile");
  help->setFocus();
  ASSERT_TRUE(help->hasFocus());
  Click("GridButton");
  // The fake dialogs record every message, so this checks that exactly one message came up and
  // what it said.
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"There is no puzzle loaded yet!"});
  EXPECT_TRUE(help->hasFocus());
}

// ---------------------------------------------------------------- labels

TEST_F(ViewsTest, ALabelsDoubleClickNeverReachesTheWindowBackground) {
  Start();
  MakePuzzle();
  Click("PuzzleViewButton");
  QWidget* addItem = Control("AddListItemEdit");
  // The point (3, 3) lies inside each label, so the double-click lands on the label and not next
  // to it.
  auto doubleClick = [](QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(3, 3)); };
  // WListLabel is shown by hand, since the view does not show it on its own.
  Control("WListLabel")->show();
  for (const char* name : {"ConditionsLabel", "WListLabel", "ListLabel"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Control(name)->isVisible());
    doubleClick(Control(name));
    EXPECT_FALSE(addItem->isVisible());
  }
  Click("GridButton");
  ASSERT_TRUE(Control("TitleLabel")->isVisible());
  doubleClick(Control("TitleLabel"));
  EXPECT_FALSE(addItem->isVisible());
  // The bare background does show the add-item edit.
  QTest::mouseDClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(436, 200));
  EXPECT_TRUE(addItem->isVisible());
}

// ---------------------------------------------------------------- keyboard moves

TEST_F(ViewsTest, ArrowKeysInTheAnswerGridRunItsClickHandler) {
  Start();
  MakePuzzle();
  Click("PuzzleViewButton");
  QTableWidget* answers = Answers();
  answers->setFocus();
  answers->setCurrentCell(0, 2);
  struct Case {
    Qt::Key key;
    const char* row;
    const char* col;
  };
  // The trace starts at (0, 2), and the panels name the row and column numbers as they stand: Down
  // gives Row 1 Col 2, Right gives Col 3, Down gives Row 2, Left gives Col 2, Up gives Row 1.
  const Case cases[] = {{Qt::Key_Down, "Row 1", "Col 2"},
                        {Qt::Key_Right, "Row 1", "Col 3"},
                        {Qt::Key_Down, "Row 2", "Col 3"},
                        {Qt::Key_Left, "Row 2", "Col 2"},
                        {Qt::Key_Up, "Row 1", "Col 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.col);
    QTest::keyClick(answers, c.key);
    EXPECT_EQ(Panel("StatusBar1", 0), c.row);
    EXPECT_EQ(Panel("StatusBar1", 1), c.col);
  }
  // The cell panels follow the answer moved to.
  EXPECT_EQ(Panel("CharStatus1", 2), "Row B");
}

TEST_F(ViewsTest, ArrowKeysInTheCandidateListShowTheStatisticsOfTheWordArrowedTo) {
  Start();
  MakePuzzle();
  Click("CandidateButton");
  // The list is filled directly rather than by a scan, so the three words are known in advance.
  auto* list = Control<platform::LineListView>("Candidates");
  platform::SetListItems(list, Lines{"TEAM", "TAME", "TEN"});
  ASSERT_TRUE(list->isVisible());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  // The expected panels come from the core's own CandidateStatistics for answer 0, so the test
  // checks that the view shows them, not the numbers themselves.
  const maker::CandidateStats first = maker::CandidateStatistics(form->Core(), 0, "TEAM");
  EXPECT_EQ(Panel("CandidateStatusBar", 3), first.candidateStatus[3]);
  for (const char* word : {"TAME", "TEN"}) {
    SCOPED_TRACE(word);
    QTest::keyClick(list, Qt::Key_Down);
    const maker::CandidateStats s = maker::CandidateStatistics(form->Core(), 0, word);
    EXPECT_EQ(Panel("CharStatus2", 4), s.vowelPanel);
    // All five candidate panels must match, not just the one checked after the click.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Panel("CandidateStatusBar", i), s.candidateStatus[static_cast<size_t>(i)]);
  }
}

TEST_F(ViewsTest, ArrowKeysInTheDistributionBarRefillTheAnswerBar) {
  Start();
  MakeExamplePuzzle();
  Click("GridButton");
  Click("DistributionButton");
  auto* bar = Control<QTableWidget>("DistributionBar");
  auto* answerBar = Control<QTableWidget>("AnswerBar");
  ASSERT_TRUE(bar->isVisible());
  // Clicking the first distribution cell fills the answer bar with the first answer; its four
  // columns show that answer is TEAM.
  QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, bar->visualRect(bar->model()->index(0, 0)).center());
  ASSERT_EQ(answerBar->columnCount(), 4);  // TEAM
  // Reads row 0 of the answer bar as one string, counting a cell with no item as empty.
  auto letters = [answerBar] {
    std::string s;
    for (int c = 0; c < answerBar->columnCount(); ++c) s += answerBar->item(0, c) ? answerBar->item(0, c)->text().toStdString() : "";
    return s;
  };
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Right);
  // Each Right moves to the next answer in order, TEAM then IN then MA, and the bar is refilled at
  // once.
  EXPECT_EQ(letters(), "IN");
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(letters(), "MA");
  // The answer bar's own arrows follow the answer shown now.
  answerBar->setFocus();
  QTest::keyClick(answerBar, Qt::Key_Right);
  // The answer bar now holds the two columns of MA, and Right moves its current column on to 1.
  EXPECT_EQ(answerBar->currentColumn(), 1);
}

TEST_F(ViewsTest, ArrowKeysInThePuzzleBrowserShowTheSynopsisOfTheFileArrowedToOnceTheyRest) {
  QTemporaryDir puzzles;
  ASSERT_TRUE(puzzles.isValid());
  // The canonical path resolves any symlinks in the temporary folder, so the folder string is in
  // canonical form.
  const std::string folder = QDir(puzzles.path()).canonicalPath().toStdString() + "/";
  std::string bytes;
  ASSERT_TRUE(common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes));
  ASSERT_TRUE(common::WriteFileAtomic(folder + "a.qlt", bytes));
  std::string other = bytes;
  // The replaced text is 8 bytes long, the title line with its CR LF on both sides, so b.qlt
  // differs from a.qlt only in its title.
  other.replace(other.find("\r\nDemo\r\n"), 8, "\r\nOther\r\n");
  ASSERT_TRUE(common::WriteFileAtomic(folder + "b.qlt", other));
  Start();
  form->PuzzleFolder = folder;
  Trigger("PuzzlebyBrowsing1");
  maker_gui::TBrowseForm& browser = *windows.BrowseForm;
  ASSERT_TRUE(browser.isVisible());
  auto* files = browser.FileListBox1;
  ASSERT_EQ(files->count(), 2);
  // A mouse click selects a.qlt and shows its synopsis; that first line must read "Demo" before
  // the arrow keys are tried.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
  ASSERT_EQ(platform::GetLines(browser.InfoOut).at(0), "Demo");
  // Shown once the keys rest.
  auto title = [&] { return platform::GetLines(browser.InfoOut).at(0); };
  QTest::keyClick(files, Qt::Key_Down);
  // QTRY_COMPARE polls until the title matches or times out, since the synopsis is only shown once
  // the keys rest.
  QTRY_COMPARE(title(), std::string("Other"));
  QTest::keyClick(files, Qt::Key_Up);
  QTRY_COMPARE(title(), std::string("Demo"));
}

// ---------------------------------------------------------------- start-up help

TEST_F(ViewsTest, TheStartUpHelpOpensAtItsTop) {
  std::string rtf = "{\\rtf1\\ansi ";
  // 300 paragraphs make the help taller than its box, so a scroll range exists and a zero scroll
  // value shows the top, not a short text.
  for (int i = 1; i <= 300; ++i) rtf += "Help line " + std::to_string(i) + "\\par ";
  rtf += "}";
  // The file is written into the program folder before Start, so the start-up help is loaded from
  // it.
  ASSERT_TRUE(common::WriteFileAtomic(common::ProgramFolder() + "help1.rtf", rtf));
  Start();
  QApplication::processEvents();
  auto* help = Control<QTextEdit>("HelpFile");
  ASSERT_TRUE(help->isVisible());
  ASSERT_GT(help->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(help->verticalScrollBar()->value(), 0);
  // The text block under a point near the top-left corner must be the first paragraph.
  EXPECT_EQ(help->cursorForPosition(QPoint(5, 5)).block().text().toStdString(), "Help line 1");
}

// ---------------------------------------------------------------- current answer cell

TEST_F(ViewsTest, AfterAPuzzleIsMadeTheFirstAnswerIsCurrent) {
  Start();
  MakePuzzle();
  QTableWidget* answers = Answers();
  EXPECT_EQ(answers->currentRow(), 0);
  // Column 0 is the label column, so the first answer's first cell is (0, 1).
  EXPECT_EQ(answers->currentColumn(), 1);
  EXPECT_EQ(Panel("StatusBar1", 0), "Row 0");
  EXPECT_EQ(Panel("CharStatus1", 2), "Row A");
  // The commands on the current answer act on it: a scan finds its words.
  Click("Wordlist1Button");
  Control<platform::SortedListBox>("Wordlist1")->AddItems(Lines{"TEAM"});
  // The scan acts on the current answer, so finding TEAM shows that answer 0 was current without
  // any click.
  Trigger("ScanList11");
  EXPECT_EQ(platform::ListItems(Control<platform::LineListView>("Candidates")), Lines{"TEAM"});
}

TEST_F(ViewsTest, AfterAPuzzleIsLoadedTheFirstAnswerIsCurrent) {
  std::string bytes;
  ASSERT_TRUE(common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes));
  const std::string path = common::ProgramFolder() + "example.qlt";
  ASSERT_TRUE(common::WriteFileAtomic(path, bytes));
  Start();
  // The message is answered Yes and the file dialog returns the copied path, so Puzzle1 loads that
  // file with no real dialog.
  fake.dialogs.AnswerMessage(platform::MsgResult::Yes);
  fake.dialogs.AnswerFile(true, path);
  Trigger("Puzzle1");
  ASSERT_TRUE(form->Core().PuzzleActive);
  QTableWidget* answers = Answers();
  EXPECT_EQ(answers->currentRow(), 0);
  EXPECT_EQ(answers->currentColumn(), 1);
  EXPECT_EQ(Panel("StatusBar1", 0), "Row 0");
  EXPECT_EQ(Panel("CharStatus1", 2), "Row A");
}

// The label column is fixed: however far a long answer takes the grid to
// the right, column 0 stays at its left edge, where a click still names it,
// and no answer cell hides under it.
TEST_F(ViewsTest, TheLabelColumnStaysAtTheLeftWhileALongAnswerScrolls) {
  Start();
  MakePuzzle("Tim@@abcdefghijklmnopqrstuvwxyz");
  Click("PuzzleViewButton");
  QTableWidget* answers = Answers();
  QApplication::processEvents();
  // The strip is column 0's width across three row heights, at the grid's top-left.
  const QRect strip(0, 0, answers->columnWidth(0), answers->rowHeight(0) * 3);
  // What the grid shows there, whatever lies over its viewport.
  auto stripShown = [&] { return answers->grab(strip.translated(answers->viewport()->pos())).toImage(); };
  const QImage before = stripShown();
  answers->setFocus();
  answers->setCurrentCell(0, 2);
  const std::string letters = "BCDEFGHJKLNOPQRSUVWXYZ";  // the pool less the acrostics T, I, M
  // Typing starts at (0, 2), and each key advances one cell, so 22 letters end at column 24.
  for (char c : letters) QTest::keyClick(answers, static_cast<Qt::Key>(Qt::Key_A + (c - 'A')));
  QApplication::processEvents();
  const int last = 2 + static_cast<int>(letters.size());
  ASSERT_EQ(answers->currentColumn(), last);
  ASSERT_GT(answers->horizontalScrollBar()->value(), 0) << "the answer is longer than the grid is wide";
  const int fixedWidth = answers->columnWidth(0);
  // The last cell must start right of the fixed column and end inside the viewport, so it is fully
  // in view and not under column 0.
  EXPECT_GE(answers->columnViewportPosition(last), fixedWidth);
  EXPECT_LE(answers->columnViewportPosition(last) + answers->columnWidth(last), answers->viewport()->width());
  const QImage after = stripShown();
  EXPECT_TRUE(after == before) << "column 0 shows at the left edge as before the scroll";
  // Setting QUILLET_SHOTS to a folder saves the strips and the scrolled grid there for viewing.
  if (const char* dir = std::getenv("QUILLET_SHOTS")) {
    before.save(QString(dir) + "/strip-before.png");
    after.save(QString(dir) + "/strip-after.png");
    answers->grab().save(QString(dir) + "/answers-scrolled.png");
  }
  EXPECT_EQ(answers->indexAt(QPoint(5, 5)).column(), 0);
  // Back to the answer's start by keyboard: each cell comes out from under column 0.
  for (int col = last; col > 2; --col) {
    QTest::keyClick(answers, Qt::Key_Left);
    EXPECT_GE(answers->columnViewportPosition(answers->currentColumn()), fixedWidth) << answers->currentColumn();
  }
  EXPECT_EQ(answers->currentColumn(), 2);
  // A click on the label column makes a label cell current.
  QTest::mouseClick(answers->viewport(), Qt::LeftButton, {}, QPoint(5, answers->rowHeight(0) + 5));
  EXPECT_EQ(answers->currentRow(), 1);
  EXPECT_EQ(answers->currentColumn(), 0);
}

TEST_F(ViewsTest, TheCurrentAnswerCellShowsAsTheGridShowsItWithoutAPuzzle) {
  Start();
  QTableWidget* answers = Answers();
  Click("PuzzleViewButton");
  answers->setFocus();
  answers->setCurrentCell(1, 3);
  QApplication::processEvents();
  // The look of a current cell is sampled first with no puzzle, 7 pixels below the cell's centre.
  const QRect plainCell = answers->visualRect(answers->model()->index(1, 3));
  const QColor plainMark = answers->grab().toImage().pixelColor(plainCell.center() + QPoint(0, 7));
  MakeExamplePuzzle();
  Click("PuzzleViewButton");
  answers->setFocus();
  struct Case {
    int row, col;
    const char* what;
  };
  const Case cases[] = {{0, 1, "acrostic letter"}, {0, 2, "tied letter"}, {1, 3, "empty position"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect cell = answers->visualRect(answers->model()->index(c.row, c.col));
    ASSERT_EQ(cell.size(), plainCell.size());
    // Not current: painted by the puzzle's colours.
    answers->setCurrentCell(c.row == 2 ? 1 : 2, 5);
    QApplication::processEvents();
    const QColor before = answers->grab().toImage().pixelColor(cell.center() + QPoint(0, 7));
    answers->setCurrentCell(c.row, c.col);
    QApplication::processEvents();
    const QColor now = answers->grab().toImage().pixelColor(cell.center() + QPoint(0, 7));
    // Being current must change the cell's look, and it must look just as a current cell did with
    // no puzzle, whatever the puzzle colours it.
    EXPECT_NE(now, before);
    EXPECT_EQ(now, plainMark) << now.name().toStdString() << " against " << plainMark.name().toStdString();
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- print preview

TEST_F(ViewsTest, ThePrintPreviewStaysUnderTheGridThroughDistributionAndSwapClicks) {
  Start();
  MakeExamplePuzzle();
  Click("GridButton");
  ASSERT_FALSE(form->PreviewOps().empty());
  // The number of preview drawing steps after the grid is shown is the baseline; no later step may
  // add or drop any.
  const size_t drawn = form->PreviewOps().size();
  auto* grid = Control<QTableWidget>("PuzzleGrid");
  auto* bar = Control<QTableWidget>("DistributionBar");
  auto clickCell = [](QTableWidget* g, int row, int col) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, col)).center());
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // The steps run in order, so the swap clicks come after the distribution has been closed again.
  const Step steps[] = {
      {"Distribution shown", [&] { Click("DistributionButton"); }},
      {"a distribution bar click", [&] { clickCell(bar, 0, 1); }},
      {"Distribution closed", [&] { Click("DistributionButton"); }},
      {"a swap click on a square", [&] { clickCell(grid, 0, 5); }},
      {"a second swap click", [&] { clickCell(grid, 0, 7); }},
      {"Grid again", [&] { Click("GridButton"); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    // ASSERT stops the test at the first step that hides the grid, before the preview count is
    // compared.
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(form->PreviewOps().size(), drawn);
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- side picture

TEST_F(ViewsTest, TheSidePictureShowsWholeAndOnlyInThePuzzleView) {
  Start();
  MakeExamplePuzzle();
  Click("PuzzleViewButton");
  Trigger("BitmapView1");
  auto* side = Control<QLabel>("SideBitMap");
  ASSERT_TRUE(side->isVisible());
  const QImage picture = windows.BitmapForm->Picture();
  // The fitting aims a little wider than the box: the picture is wider.
  ASSERT_GT(picture.width(), side->width()) << picture.width() << "x" << picture.height();
  // The side picture keeps the picture as drawn and shows it whole, scaled
  // down in proportion to its box.
  EXPECT_EQ(side->pixmap().toImage().convertToFormat(picture.format()), picture);
  const QPixmap fitted = maker_gui::FitSidePicture(side->pixmap(), side->size());
  EXPECT_LE(fitted.width(), side->width());
  EXPECT_LE(fitted.height(), side->height());
  // The fitted height follows the width in proportion, to within one pixel. For example, a 400 by
  // 300 picture fitted to 200 wide must be about 150 high.
  EXPECT_NEAR(fitted.height(), picture.height() * double(fitted.width()) / picture.width(), 1.0);
  const QImage shown = side->grab().toImage();
  const QImage expected = fitted.toImage().convertToFormat(shown.format());
  // Only the top-left area the size of the fitted image is compared, since the box may be larger
  // than the image.
  EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), expected.size())), expected);

  struct Case {
    const char* view;
    const char* command;
  };
  const Case views[] = {{"settings text", "IniFile2"}, {"help", "Basics1"}, {"quotes", "Quotes3"},
                        {"grid", "Grid1"}, {"output", "Output1"}};
  for (const Case& c : views) {
    SCOPED_TRACE(c.view);
    // The side picture is opened again before each command, so each view change is tested from a
    // visible picture.
    Click("PuzzleViewButton");
    Trigger("BitmapView1");
    ASSERT_TRUE(side->isVisible());
    Trigger(c.command);
    EXPECT_FALSE(side->isVisible());
  }
}

}  // namespace

namespace {

TEST_F(ViewsTest, TheSidePictureFittingSetsTheFontsFaceAndSizeAndKeepsTheirStyle) {
  Start();
  MakeExamplePuzzle();
  Click("PuzzleViewButton");
  maker_gui::TBitmapForm& picture = *windows.BitmapForm;
  struct Case {
    const char* button;
    common::FontSpec chosen;
    // A pointer to the form's font member that the button sets, so both cases can read their font
    // the same way.
    common::FontSpec maker_gui::TBitmapForm::*font;
    const char* face;
    int size;
  };
  const Case cases[] = {
      {"LabelFontButton", {"DejaVu Serif", 14, 0, true, true, false, false, 0x0000FF},
       &maker_gui::TBitmapForm::LabelFont, "Small Fonts", 5},
      {"KeyFontButton", {"DejaVu Sans", 9, 0, false, true, true, false, 0xFF0000}, &maker_gui::TBitmapForm::KeyFont,
       "Arial", 10},
  };
  for (const Case& c : cases) {
    // The fake font dialog returns the chosen spec, and the button click must store it unchanged.
    fake.dialogs.AnswerFont(true, c.chosen);
    QTest::mouseClick(picture.findChild<QPushButton*>(c.button), Qt::LeftButton);
    ASSERT_EQ(picture.*c.font, c.chosen) << c.button;
  }
  Trigger("BitmapView1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    common::FontSpec expected = c.chosen;
    // After BitmapView1, the name and size become fixed values for each font, and every other
    // field keeps the value chosen in the dialog.
    expected.name = c.face;
    expected.size = c.size;
    EXPECT_EQ(picture.*c.font, expected);
  }
}

}  // namespace

namespace {

TEST_F(ViewsTest, TheSqueezeAndStretchButtonsShowPicturesOfWhatTheyDo) {
  Start();
  MakePuzzle();
  Click("GridButton");
  // Ink in the outer and the inner quarters of a button's picture.
  struct Ink {
    int outer = 0, inner = 0;
  };
  // Counts the pixels of a button's icon with alpha of at least 128. Columns in the left or right
  // quarter count as outer and the rest as inner, leaving out the middle column. For example, with
  // w = 16, columns 0–3 and 12–15 are outer, and 4–11 less column 8 are inner.
  auto inkOf = [this](const char* name) {
    auto* b = Control<QPushButton>(name);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->text().isEmpty()) << "a picture, not a character";
    EXPECT_FALSE(b->icon().isNull());
    const QImage image = b->icon().pixmap(b->iconSize()).toImage();
    Ink ink;
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < w; ++x) {
        if (qAlpha(image.pixel(x, y)) < 128) continue;
        if (x < w / 4 || x >= w - w / 4) ++ink.outer;
        else if (x != w / 2) ++ink.inner;
      }
    return ink;
  };
  // Squeeze: arrowheads pointing in, broad at the edges. Stretch: pointing out.
  const Ink squeeze = inkOf("GridSqueezeButton");
  const Ink stretch = inkOf("GridStretchButton");
  // The squeeze picture has more ink at its edges than in its middle, and the stretch picture has
  // the reverse.
  EXPECT_GT(squeeze.outer, squeeze.inner);
  EXPECT_GT(stretch.inner, stretch.outer);
}

}  // namespace
