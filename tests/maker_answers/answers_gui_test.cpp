// The answer grid, clue list, puzzle grid and swap list in the main window,
// used headless as a user uses them: keys typed into either grid, popup
// commands, clicks on squares and double-clicks on swap lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdlib>
#include <memory>

#include "common/paths.h"
#include "common/random.h"
#include "maker/core/answers.h"
#include "maker/core/grid_view.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using platform::MsgResult;

// Each test gets a shown main window whose core has loaded the same quotation the core fixture
// uses, giving three answer rows. The answer grid and puzzle grid are looked up by object name
// once, so tests drive them directly.
class AnswersWindowTest : public maker_test::MakerWindowFixture<> {
 protected:
  void SetUp() override {
    // If the base fixture fails fatally, setup stops here rather than building a window on top of
    // it.
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    // FormCreate runs before the window is shown and before the core takes the quotation.
    form->FormCreate();
    form->show();
    form->Core().QuotesEditorDblClick("Sam@@The best test is a simple one as said Sam");
    // Clearing the dialog log here means Calls() and MessageTexts() hold only what the test itself
    // triggers. The clue test relies on this when it expects exactly one call.
    fake.dialogs.Clear();
    keyWords = Control<QTableWidget>("KeyWords");
    puzzleGrid = Control<QTableWidget>("PuzzleGrid");
    // Lets queued layout and paint events run, so later visualRect and grab calls see the final
    // geometry.
    QApplication::processEvents();
  }
  // A cell with no item reads as an empty string, so never-filled and emptied cells compare the
  // same.
  std::string Text(QTableWidget* t, int row, int col) {
    QTableWidgetItem* item = t->item(row, col);
    return item ? item->text().toStdString() : std::string();
  }
  QAction* Action(const char* name) { return Control<QAction>(name); }
  // Scrolls the square into view first, because a scrolled-out index has no clickable point in the
  // viewport. Note that model indexes take (row, col), the reverse of this helper's arguments.
  void ClickSquare(int col, int row) {
    puzzleGrid->scrollTo(puzzleGrid->model()->index(row, col));
    QRect r = puzzleGrid->visualRect(puzzleGrid->model()->index(row, col));
    QTest::mouseClick(puzzleGrid->viewport(), Qt::LeftButton, {}, r.center());
  }
  // A square showing the cell.
  std::pair<int, int> SquareOf(int cell) {
    const maker::MakerCore& core = form->Core();
    // Cells are numbered from 1 and laid out row-major after GridOffset leading squares. For
    // example, with 10 columns and offset 0, cell 12 gives n = 11, which is column 1 of row 1.
    int n = cell - 1 + core.Puzzle.GridOffset;
    return {n % core.PuzzleGridCols, n / core.PuzzleGridCols};
  }

  // Owned by the form; both are set in SetUp.
  QTableWidget* keyWords = nullptr;
  QTableWidget* puzzleGrid = nullptr;
};

// Column 1 of the answer grid holds the acrostic letter, so typing starts from there and the first
// key only moves the cursor on.
TEST_F(AnswersWindowTest, KeysInEitherGridGoToTheAnswerGridsCell) {
  keyWords->setFocus();
  keyWords->setCurrentCell(0, 1);
  QTest::keyClicks(keyWords, "xet");  // the x only leaves the acrostic column
  EXPECT_EQ(Text(keyWords, 0, 2), "E");
  EXPECT_EQ(Text(keyWords, 0, 3), "T");
  EXPECT_EQ(keyWords->currentColumn(), 4);
  // A tied letter gets its cell number at the same position in the number grid.
  EXPECT_FALSE(Text(Control<QTableWidget>("NumberGrid"), 0, 3).empty());
  // The status bar counts rows from 0.
  EXPECT_EQ(Control<QLabel>("StatusBar1Panel0")->text().toStdString(), "Row 0");

  // The puzzle grid passes letters on, even with the answer grid hidden.
  keyWords->hide();
  // Letters typed into the puzzle grid still edit the answer grid's current row. Here that is row
  // 0, where the cursor was left at column 4 after S, E, T.
  puzzleGrid->setFocus();
  QTest::keyClick(puzzleGrid, 'a');
  EXPECT_EQ(maker::Keystring(form->Core(), 0), "SETA");
  QTest::keyClick(puzzleGrid, Qt::Key_Backspace);
  EXPECT_EQ(maker::Keystring(form->Core(), 0), "SET");
  keyWords->show();

  // Return moves to column 2 of the next row, skipping the acrostic column.
  QTest::keyClick(keyWords, Qt::Key_Return);
  EXPECT_EQ(keyWords->currentRow(), 1);
  EXPECT_EQ(keyWords->currentColumn(), 2);
  // With AutoRowAdvance on, Escape steps to the next row and wraps from the last row (2) back to
  // row 0.
  form->Core().AutoRowAdvance = true;
  QTest::keyClick(keyWords, Qt::Key_Escape);
  EXPECT_EQ(keyWords->currentRow(), 2);
  QTest::keyClick(keyWords, Qt::Key_Escape);
  EXPECT_EQ(keyWords->currentRow(), 0);

  // Column 51 is the last answer column; a letter typed there stays in that column instead of
  // stepping on.
  keyWords->setCurrentCell(1, 51);
  QTest::keyClick(keyWords, 't');
  EXPECT_EQ(Text(keyWords, 1, 51), "T");
  EXPECT_EQ(keyWords->currentColumn(), 51);
  // Arrows stay with the grid.
  QTest::keyClick(keyWords, Qt::Key_Left);
  EXPECT_EQ(keyWords->currentColumn(), 50);
  // Any answer edit marks the puzzle as changed.
  EXPECT_TRUE(form->Core().PuzzleChanged);
  // Scrolls back to the top-left so the optional screenshot shows the start of the grid.
  // Screenshots are saved only when QUILLET_SHOTS names a folder.
  keyWords->scrollToItem(keyWords->item(0, 0));
  if (const char* dir = std::getenv("QUILLET_SHOTS"))
    form->grab().save(QString::fromStdString(std::string(dir) + "/maker-answers-window.png"));
}

// The cases run in order on one window and share its state. After the space case unties T, every
// later case expects the answer "SE".
TEST_F(AnswersWindowTest, KeysMoveTheAnswerGridsCurrentCellAsTheyShould) {
  keyWords->setFocus();
  struct Case {
    const char* what;
    int row, col;  // where the key is typed
    Qt::Key key;
    int rowAfter, colAfter;
    std::string answerAfter;  // of row 0
  };
  // Row 0 starts as S E T (E and T typed).
  const Case cases[] = {
      {"a letter in the acrostic column only moves on", 0, 1, Qt::Key_X, 0, 2, "SET"},
      {"a letter steps right", 0, 4, Qt::Key_A, 0, 5, "SETA"},
      {"backspace removes the letter before and stays there", 0, 5, Qt::Key_Backspace, 0, 4, "SET"},
      {"backspace in column 2 does nothing", 0, 2, Qt::Key_Backspace, 0, 2, "SET"},
      {"space unties the letter and steps right", 0, 3, Qt::Key_Space, 0, 4, "SE"},
      {"space on an empty cell stays", 0, 6, Qt::Key_Space, 0, 6, "SE"},
      {"enter goes to column 2 of the next row", 0, 7, Qt::Key_Return, 1, 2, "SE"},
      {"enter in the last row stays in it", 2, 9, Qt::Key_Return, 2, 2, "SE"},
      {"a letter in the last column stays there", 1, 51, Qt::Key_T, 1, 51, "SE"},
      // The arrows move the grid's cursor and type nothing.
      {"right arrow", 1, 3, Qt::Key_Right, 1, 4, "SE"},
      {"left arrow", 1, 3, Qt::Key_Left, 1, 2, "SE"},
      {"down arrow", 0, 3, Qt::Key_Down, 1, 3, "SE"},
      {"up arrow", 2, 3, Qt::Key_Up, 1, 3, "SE"},
      {"up arrow in the first row", 0, 3, Qt::Key_Up, 0, 3, "SE"},
  };
  // Builds S E T before the cases; ASSERT stops the loop from running on a wrong start.
  keyWords->setCurrentCell(0, 2);
  QTest::keyClicks(keyWords, "et");
  ASSERT_EQ(maker::Keystring(form->Core(), 0), "SET");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case places the cursor itself, so only the key's own movement is measured. The answer
    // text still carries over from the previous case.
    keyWords->setCurrentCell(c.row, c.col);
    QTest::keyClick(keyWords, c.key);
    EXPECT_EQ(keyWords->currentRow(), c.rowAfter);
    EXPECT_EQ(keyWords->currentColumn(), c.colAfter);
    EXPECT_EQ(maker::Keystring(form->Core(), 0), c.answerAfter);
  }
}

// Checks painted pixels rather than item data, because the colours come from the grid's own
// painting.
TEST_F(AnswersWindowTest, AnswerGridPaintsLabelsTiedAndUntiedPositionsInTheirColours) {
  keyWords->setFocus();
  keyWords->setCurrentCell(0, 2);
  QTest::keyClicks(keyWords, "et");  // S E T: E and T tied
  // Moves the current cell away so its selection highlight does not tint the cells being sampled.
  keyWords->setCurrentCell(1, 8);  // the current cell away from the cells looked at
  QApplication::processEvents();
  // Converted to RGB32 so pixel() values compare directly with opaque QColors.
  const QImage shot = keyWords->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Cell rects are in logical coordinates; the ratio scales them into image pixels on high-DPI
  // screens.
  const qreal ratio = shot.devicePixelRatio();
  auto colourAt = [&](int row, int col) {
    const QRect r = keyWords->visualRect(keyWords->model()->index(row, col));
    // Samples 3 pixels in from the bottom-right corner, away from gridlines and centred text.
    return QColor(shot.pixel(static_cast<int>((r.right() - 3) * ratio), static_cast<int>((r.bottom() - 3) * ratio)));
  };
  // Does any black text stand in the cell?
  auto hasText = [&](int row, int col) {
    const QRect r = keyWords->visualRect(keyWords->model()->index(row, col));
    // Scans the cell's inside, trimmed from its borders, and treats any pixel with a grey level
    // under 80 as text.
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 4; x < r.right() - 1; ++x)
        if (qGray(shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))) < 80) return true;
    return false;
  };
  // Expected colours: column-0 labels are cream with text, tied letters are white with text, and
  // empty positions are grey with none.
  struct Case { int row, col; QColor background; bool text; };
  const Case cases[] = {
      {0, 0, QColor(0xFF, 0xFB, 0xF0), true},   // label, cream
      {1, 0, QColor(0xFF, 0xFB, 0xF0), true},
      {0, 2, QColor(Qt::white), true},          // tied E
      {0, 3, QColor(Qt::white), true},          // tied T
      {0, 4, QColor(0x80, 0x80, 0x80), false},  // empty: grey
      {1, 2, QColor(0x80, 0x80, 0x80), false},
      {2, 5, QColor(0x80, 0x80, 0x80), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(colourAt(c.row, c.col), c.background);
    EXPECT_EQ(hasText(c.row, c.col), c.text);
  }
  if (const char* dir = std::getenv("QUILLET_SHOTS")) shot.save(QString(dir) + "/maker-answer-colours.png");
}

TEST_F(AnswersWindowTest, ClearPuzzleAsksKeepsTheAcrosticAndEmptiesTheClues) {
  auto* clues = Control<QTextEdit>("Cluelist");
  keyWords->setCurrentCell(0, 2);
  QTest::keyClicks(keyWords, "et");
  // Queues an accepted input of "Put down" for the next input dialog.
  fake.dialogs.AnswerInput(true, "Put down");
  keyWords->setCurrentCell(0, 2);
  // Writes the clue for the current row. The prompt names the label and the row's answer, and
  // afterwards the cursor moves on to row 1.
  Action("WriteClue1")->trigger();
  EXPECT_EQ(platform::GetLines(clues), (std::vector<std::string>{"A. Put down", "B.", "C."}));
  EXPECT_EQ(keyWords->currentRow(), 1);
  ASSERT_EQ(fake.dialogs.Calls().size(), 1u);
  EXPECT_EQ(fake.dialogs.Calls()[0].text, "Enter the clue for A.  SET");

  // Keeps the acrostic cell's number so it can be compared after the clear.
  const std::string acrostic = Text(Control<QTableWidget>("NumberGrid"), 0, 1);
  // No Yes answer is queued before this trigger, and the E stays, so the clear was declined.
  Action("ClearPuzzle1")->trigger();  // No
  EXPECT_EQ(Text(keyWords, 0, 2), "E");
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  // Once confirmed, the clear empties every answer except its acrostic letter and number. It
  // resets the clue list to bare labels and leaves the cursor on row 2.
  Action("ClearPuzzle1")->trigger();
  EXPECT_EQ(Text(keyWords, 0, 2), "");
  EXPECT_EQ(Text(keyWords, 0, 1), "S");
  EXPECT_EQ(Text(Control<QTableWidget>("NumberGrid"), 0, 1), acrostic);
  EXPECT_EQ(platform::GetLines(clues), (std::vector<std::string>{"A.", "B.", "C."}));
  EXPECT_EQ(keyWords->currentRow(), 2);
}

TEST_F(AnswersWindowTest, WriteClueFromTheClueListTakesTheLineWhereTheSelectionStarts) {
  auto* clues = Control<QTextEdit>("Cluelist");
  struct Case {
    const char* what;
    int anchorLine, caretLine;  // the selection runs from the anchor to the caret
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"caret only", 1, 1, {"A.", "B. Clue", "C."}},
      {"selected downwards", 0, 2, {"A. Clue", "B.", "C."}},
      {"selected upwards", 2, 1, {"A.", "B. Clue", "C."}},
  };
  // Each case resets the clue lines and the dialog log, so earlier clues and queued answers do not
  // leak into it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SetLines(clues, {"A.", "B.", "C."});
    QTextCursor cursor(clues->document()->findBlockByNumber(c.anchorLine));
    cursor.setPosition(clues->document()->findBlockByNumber(c.caretLine).position() + 1, QTextCursor::KeepAnchor);
    clues->setTextCursor(cursor);
    fake.dialogs.Clear();
    fake.dialogs.AnswerInput(true, "Clue");
    Action("WriteClue2")->trigger();
    EXPECT_EQ(platform::GetLines(clues), c.after);
  }
}

TEST_F(AnswersWindowTest, ClickingSquaresListsAndMakesSwaps) {
  maker::MakerCore& core = form->Core();
  keyWords->setCurrentCell(0, 2);
  // Row 0 becomes S T A T S S, so column 5 holds the first S after the initial and column 6 a
  // second S.
  QTest::keyClicks(keyWords, "tatss");  // S T A T S S: two S of one answer
  // The first S of answer A after its initial.
  const int picked = std::stoi(Text(Control<QTableWidget>("NumberGrid"), 0, 5));
  auto [col, row] = SquareOf(picked);
  // Clicking that cell's square opens the swap list, with an instruction line above the candidate
  // lines.
  ClickSquare(col, row);
  auto* swaps = Control<QListWidget>("SwapListBox");
  ASSERT_TRUE(swaps->isVisible());
  // At least four lines are needed so that item(3) exists.
  ASSERT_GE(swaps->count(), 4);
  EXPECT_EQ(swaps->item(0)->text().toStdString(), "DOUBLECLICK THE SWAP YOU WANT TO MAKE!");
  EXPECT_TRUE(core.SwapPending);

  const int pool = core.PoolSize();
  const std::string before = maker::Keystring(core, 0);
  QListWidgetItem* line = swaps->item(3);
  QRect r = swaps->visualItemRect(line);
  // A single click comes first to select the line, then the double-click makes the swap.
  QTest::mouseClick(swaps->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(swaps->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(swaps->count(), 1);
  EXPECT_EQ(swaps->item(0)->text().toStdString(), "CLICK ON A CELL TO SWAP");
  EXPECT_FALSE(core.SwapPending);
  // A swap trades which square a letter is tied to, not the letters themselves. The answer text
  // and the pool size stay the same while column 5 gets another cell.
  EXPECT_EQ(maker::Keystring(core, 0), before);
  EXPECT_EQ(core.PoolSize(), pool);
  EXPECT_NE(std::stoi(Text(Control<QTableWidget>("NumberGrid"), 0, 5)), picked);
  EXPECT_FALSE(core.Puzzle.Cells[picked].Mapped && core.Puzzle.Cells[picked].KeywordCol == 5 &&
               core.Puzzle.Cells[picked].KeywordRow == 0);
}

TEST_F(AnswersWindowTest, PuzzleGridPaintsSquaresFromThePuzzle) {
  maker::MakerCore& core = form->Core();
  keyWords->setCurrentCell(0, 2);
  QTest::keyClicks(keyWords, "tatss");
  keyWords->setCurrentCell(2, 2);
  QTest::keyClicks(keyWords, "ile");
  // Sets each cell's word and the common-word and word-highlight marks, which the painting below
  // reads.
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) core.UpdateCellWord(k);
  maker::MarkCommonWords(core);
  maker::HighlightWord(core, 2);
  keyWords->hide();
  puzzleGrid->show();
  // Sizes the grid to hold every square plus a 4-pixel margin, and widens the form, so the grab
  // shows every square without scrolling.
  puzzleGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  puzzleGrid->setMinimumSize(core.PuzzleGridCols * core.PuzzleGridSquare + 4, core.PuzzleGridRows * core.PuzzleGridSquare + 4);
  form->resize(puzzleGrid->minimumWidth() + 500, form->height());
  QApplication::processEvents();
  auto [col, row] = SquareOf(std::stoi(Text(Control<QTableWidget>("NumberGrid"), 0, 5)));
  ClickSquare(col, row);  // picks an S: its letter is highlighted, the best targets red
  QApplication::processEvents();
  QImage shot = puzzleGrid->grab().toImage();
  if (const char* dir = std::getenv("QUILLET_SHOTS")) {
    shot.save(QString::fromStdString(std::string(dir) + "/maker-puzzle-grid.png"));
    form->grab().save(QString::fromStdString(std::string(dir) + "/maker-swaps-window.png"));
  }

  // A space is a block square; an untied square is grey.
  auto pixel = [&](int cell) {
    auto [sc, sr] = SquareOf(cell);
    QRect r = puzzleGrid->visualRect(puzzleGrid->model()->index(sr, sc));
    return shot.pixelColor(r.bottomRight() - QPoint(4, 4));
  };
  // Cell 4 is the space after the quotation's first word, drawn as a black block square.
  EXPECT_EQ(pixel(4), QColor(Qt::black));  // after THE
  // Only the first cell with no flag set is checked; it must be plain grey.
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) {
    const maker::TMasterCellRec& c = core.Puzzle.Cells[k];
    if (c.Special || c.Mapped || c.CommonWord || c.Highlighted || c.Illegal || c.WordHighlight) continue;
    EXPECT_EQ(pixel(k), QColor(0xA5, 0xA9, 0xA9)) << k;
    break;
  }
}

}  // namespace

namespace {

TEST_F(AnswersWindowTest, ShortcutsActInTheirOwnGrid) {
  // Shortcuts reach the grids only in an active window, so the test waits for activation.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  keyWords->setFocus();
  keyWords->setCurrentCell(0, 2);
  QTest::keyClicks(keyWords, "et");
  // The sound log is cleared so only the shortcut's sound is checked.
  fake.sound.played.clear();
  form->Core().SoundsOn = true;
  // Ctrl+C strips row 0 back to its acrostic S and, with sounds on, plays "whip".
  QTest::keyClick(keyWords, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(maker::Keystring(form->Core(), 0), "S");
  EXPECT_EQ(fake.sound.Names(), (std::vector<std::string>{"whip"}));

  fake.dialogs.AnswerInput(true, "first");
  keyWords->setCurrentCell(2, 3);
  // Insert writes the clue for the current row. Row 2 is the last, so the cursor stays there.
  QTest::keyClick(keyWords, Qt::Key_Insert);
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("Cluelist"))[2], "C. first");
  EXPECT_EQ(keyWords->currentRow(), 2);  // the last answer stays

  const int cols = form->Core().PuzzleGridCols;
  puzzleGrid->show();
  puzzleGrid->setFocus();
  form->Core().SuppressFitWarning = true;
  // In the puzzle grid, Ctrl+Z takes one column off the grid and Ctrl+X puts it back.
  QTest::keyClick(puzzleGrid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->Core().PuzzleGridCols, cols - 1);
  QTest::keyClick(puzzleGrid, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form->Core().PuzzleGridCols, cols);
}

}  // namespace

namespace {

TEST_F(AnswersWindowTest, DoubleClickedCandidateFillsTheRowOfItsInitial) {
  auto* candidates = Control<platform::LineListView>("Candidates");
  candidates->show();
  candidates->raise();
  // MIST starts with M, the third answer's initial, so it lands in row 2 even though the cursor is
  // on row 0.
  candidates->AppendLines({"SEAT", "MIST"});
  keyWords->setCurrentCell(0, 2);
  QApplication::processEvents();
  QRect r = candidates->RowRect(1);
  QTest::mouseClick(candidates->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(candidates->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(maker::Keystring(form->Core(), 2), "MIST");
  EXPECT_EQ(keyWords->currentRow(), 2);
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

// A candidate laid into another answer's row moves the grid there, and the
// status lines speak of that row, not of the one the user left.
TEST_F(AnswersWindowTest, StatusLinesFollowACandidateIntoItsRow) {
  auto* candidates = Control<platform::LineListView>("Candidates");
  candidates->show();
  candidates->raise();
  candidates->AppendLines({"SEAT", "MIST"});
  // Looks up labels such as "CharStatus1Panel2" and reads "(none)" when a label is missing, so the
  // failure message names the missing label.
  auto panel = [this](const char* bar, int i) {
    auto* label = form->findChild<QLabel*>(QString("%1Panel%2").arg(bar).arg(i));
    return label ? label->text().toStdString() : std::string("(none)");
  };
  struct Case {
    int fromRow, candidate, toRow;
    const char *label, *letter;
  };
  const Case cases[] = {{0, 1, 2, "Row C", "Char I"}, {1, 0, 0, "Row A", "Char E"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.candidate);
    keyWords->setCurrentCell(c.fromRow, 2);
    QApplication::processEvents();
    QRect r = candidates->RowRect(c.candidate);
    QTest::mouseClick(candidates->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(candidates->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(keyWords->currentRow(), c.toRow);
    EXPECT_EQ(panel("CharStatus1", 2), c.label);
    EXPECT_EQ(panel("CharStatus1", 1), c.letter);
    EXPECT_EQ(panel("StatusBar1", 0), "Row " + std::to_string(c.toRow));
    EXPECT_EQ(panel("StatusBar1", 1), "Col 2");
  }
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

}  // namespace

namespace {

TEST_F(AnswersWindowTest, StringWindowEnterWritesTheCurrentClue) {
  maker_gui::TGetString getString;
  // Enter in the string window hands its text to the form, which writes it as the clue for the
  // current row.
  getString.onEnter = [this](const std::string& text) { form->GetStringEntered(text); };
  auto* edit = getString.findChild<QLineEdit*>("Edit1");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(getString.EnteredText.empty());
  keyWords->setCurrentCell(1, 2);
  getString.show();
  // EnteredText keeps the surrounding spaces, but the clue line is written trimmed. The cursor
  // then moves on from row 1 to row 2.
  QTest::keyClicks(edit, " Opening ");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(getString.isVisible());
  EXPECT_EQ(getString.EnteredText, " Opening ");
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("Cluelist")), (std::vector<std::string>{"A.", "B. Opening", "C."}));
  EXPECT_EQ(keyWords->currentRow(), 2);

  getString.show();
  edit->setText("Later");
  // Escape hides the window without writing, so C. stays empty.
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(getString.isVisible());
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("Cluelist"))[2], "C.");
}

}  // namespace

namespace {

TEST(AnswersWindowStart, PrinterWithoutAResolutionKeepsTheDefault) {
  QTemporaryDir folder;
  // A temporary program folder keeps startup files out of any real install.
  common::SetProgramFolder(folder.path().toStdString());
  const QString saved = QDir::currentPath();
  platform::FakePorts fake;
  fake.printer.info.ready = true;
  // A ready printer reporting 0 dpi leaves PrinterPixelsPerInch at 600.
  fake.printer.info.dpiX = 0;
  maker_gui::TForm1 form(fake.ports(), "/opt/quillet/Quillet3", {});
  form.FormCreate();
  EXPECT_EQ(form.Core().PrinterPixelsPerInch, 600);
  // Restores the working directory so later tests run where they started.
  QDir::setCurrent(saved);
}

}  // namespace
