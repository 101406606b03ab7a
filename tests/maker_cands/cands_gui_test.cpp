// The candidate work of the main window used as a user uses it: a
// double-click on an answer row scans, a click on a candidate shows its
// statistics, the list scans and sorts run from their menu items, and the
// status lines follow the pool.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/lines.h"
#include "common/paths.h"
#include "common/random.h"
#include "maker/core/answers.h"
#include "maker/gui/form1.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using List = std::vector<std::string>;
// Ends with its separator because a letter file's path is the folder and the file name joined
// directly, so tests that swap in another folder append "/" themselves.
const std::string kDict = std::string(QUILLET_TEST_DATA) + "/maker_cands/dict/";

// Each test gets a freshly built, shown main window on the fixture's fake ports, with sounds on
// and the dictionary folder pointing at the test letter files.
class CandsWindowTest : public maker_test::MakerWindowFixture<> {
 protected:
  void SetUp() override {
    // A fatal failure in the base set-up returns from this set-up at once, so no window is built
    // on a half-prepared fixture.
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    fake.sound.played.clear();
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->show();
    // Sounds are on so that the scans play the DING or PSHEW the tests compare.
    form->Core().SoundsOn = true;
    form->Core().DictionaryFolder = kDict;
    // Answers A and O; the pool holds P E R L S F Z E B R A T U N E.
    form->Core().QuotesEditorDblClick("Ao@@Pearls of zebra tune");
    // Dialogs and sounds from building the puzzle are dropped: tests compare whole lists, such as
    // exactly {"DING"}, so only their own actions may appear.
    fake.dialogs.Clear();
    fake.sound.played.clear();
  }
  std::string Panel(const char* bar, int i) {
    // Panels are found by object name, bar plus "Panel" plus index, for example
    // "CandidateStatusBarPanel4".
    auto* label = form->findChild<QLabel*>(QString("%1Panel%2").arg(bar).arg(i));
    // A missing panel reads as "(no panel)", so the comparison fails with a readable value instead
    // of dereferencing a null label.
    return label ? label->text().toStdString() : std::string("(no panel)");
  }
  List Items(const char* name) {
    if (auto* lines = form->findChild<platform::LineListView*>(name)) return lines->Lines().ToVector();
    // A name that is no LineListView is read as a QListWidget.
    return platform::ListItems(Control<QListWidget>(name));
  }
  void Trigger(const char* action) {
    QAction* a = Control<QAction>(action);
    // ASSERT inside a helper returns from the helper only, so the test goes on after a disabled
    // item, and the failure names the action.
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }
  // A user's double-click arrives as a click, then the double-click.
  void DoubleClickCell(QTableWidget* grid, int row, int col) {
    // The cell centre in viewport coordinates; an item view takes its mouse input on its viewport,
    // so the events are sent there.
    QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  }
  // The colour painted near the top left corner of a cell.
  QColor CellColour(QTableWidget* grid, int row, int col) {
    // Selection and current cell are cleared so the selection highlight does not cover the colour
    // the cell itself paints.
    grid->clearSelection();
    grid->setCurrentCell(-1, -1);
    // Grabbing the viewport, not the whole table, lets the visualRect coordinates index the image
    // directly.
    QImage shot = grid->viewport()->grab().toImage();
    // Two pixels in from the corner keeps the sample off the grid lines.
    return shot.pixelColor(grid->visualRect(grid->model()->index(row, col)).topLeft() + QPoint(2, 2));
  }
  void ClickItem(platform::LineListView* list, int row) {
    // RowRect gives the row in viewport coordinates, like visualRect for the grid.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
  }

};

TEST_F(CandsWindowTest, DoubleClickOnTheAcrosticLetterScansAndAClickShowsStatistics) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  // Word list 1 starts with a line of its own so the test can see the scan replace it.
  Control<platform::LineListView>("Wordlist1")->AppendLine("to be replaced");
  form->WordListFiles[1] = "/lists/one.txt";
  // Row 0, column 1 is answer A's acrostic letter, so the scan reads the A letter file.
  DoubleClickCell(keyWords, 0, 1);
  EXPECT_EQ(form->WordListFiles[1], "/lists/one.txt");  // the list keeps its own file
  // The pool holds no X, so AXE fails, and only one P, so APPLE fails; APE and AZURE take P E and
  // Z U R E from it.
  EXPECT_EQ(Items("Candidates"), (List{"APE", "AZURE"}));
  // Word list 1 now holds the letter file, comments and all.
  EXPECT_EQ(Items("Wordlist1"), (List{"", "@only a comment", "ape", "Apple", "ax e", "azure", "rose@a flower"}));
  EXPECT_EQ(fake.sound.Names(), (List{"DING"}));
  // The candidates list is shown in place of word list 1 after the scan.
  EXPECT_TRUE(Control<platform::LineListView>("Candidates")->isVisible());
  EXPECT_FALSE(Control<platform::LineListView>("Wordlist1")->isVisible());

  auto* candidates = Control<platform::LineListView>("Candidates");
  // Row 1 is AZURE, whose statistics fill the candidate status bar.
  ClickItem(candidates, 1);
  // AZURE has three vowels in five letters: 3 / 5 = 0.6.
  EXPECT_EQ(Panel("CandidateStatusBar", 0), "Vow: 0.6");
  EXPECT_EQ(Panel("CandidateStatusBar", 1), "Prob: 1");
  EXPECT_EQ(Panel("CandidateStatusBar", 2), "Wrst: 1");
  EXPECT_EQ(Panel("CandidateStatusBar", 3), "Len 5");
  // 11 pool letters per empty answer, as a number (one significant digit
  // would give "1E+001").
  EXPECT_EQ(Panel("CandidateStatusBar", 4), "Avg 11");
  EXPECT_EQ(Panel("CharStatus2", 4), "33.3% Vowels -27.3");

  // A click with nothing selected leaves the statistics as they are.
  candidates->clearSelection();
  // Three pixels above the viewport's bottom edge lies below the two candidate rows, so the click
  // lands on no item.
  QTest::mouseClick(candidates->viewport(), Qt::LeftButton, {}, QPoint(5, candidates->viewport()->height() - 3));
  EXPECT_EQ(Panel("CandidateStatusBar", 3), "Len 5");
  // Only when QUILLET_SHOTS names a folder is a picture of the window saved there.
  if (const char* shot = std::getenv("QUILLET_SHOTS")) form->grab().save(QString::fromStdString(std::string(shot) + "/maker-candidates.png"));
}

TEST_F(CandsWindowTest, AClickThatLeavesNothingSelectedKeepsTheStatistics) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  DoubleClickCell(keyWords, 0, 1);
  auto* candidates = Control<platform::LineListView>("Candidates");
  ASSERT_EQ(Items("Candidates"), (List{"APE", "AZURE"}));
  ClickItem(candidates, 1);
  // The average from the old pool, kept to compare with after the pool changes.
  const std::string avg = Panel("CandidateStatusBar", 4);
  ASSERT_EQ(Panel("CandidateStatusBar", 3), "Len 5");
  // The pool changes (a letter typed into answer O), so statistics made
  // afresh would read otherwise.
  keyWords->setFocus();
  // Column 2 of row 1 is the first cell after answer O's acrostic letter.
  keyWords->setCurrentCell(1, 2);
  QTest::keyClick(keyWords, 'p');
  // Back on answer A's row, the row the candidates were scanned for.
  keyWords->setCurrentCell(0, 1);
  // Ctrl+click on the selected row takes its selection away: the click
  // arrives with nothing selected.
  QSignalSpy clicks(candidates, &QAbstractItemView::clicked);
  QTest::mouseClick(candidates->viewport(), Qt::LeftButton, Qt::ControlModifier, candidates->RowRect(1).center());
  ASSERT_EQ(clicks.count(), 1);
  ASSERT_FALSE(candidates->IsSelected(1));
  EXPECT_EQ(Panel("CandidateStatusBar", 4), avg);
  EXPECT_EQ(Panel("CandidateStatusBar", 3), "Len 5");
  // Selected again, the row's statistics follow the new pool.
  ClickItem(candidates, 1);
  // With a P gone from the pool, AZURE's figures are worked out anew and differ.
  EXPECT_NE(Panel("CandidateStatusBar", 4), avg);
}

TEST_F(CandsWindowTest, DoubleClickOnACandidateLaysItIn) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  DoubleClickCell(keyWords, 0, 1);
  auto* candidates = Control<platform::LineListView>("Candidates");
  ASSERT_EQ(Items("Candidates"), (List{"APE", "AZURE"}));
  QPoint at = candidates->RowRect(1).center();
  QTest::mouseClick(candidates->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(candidates->viewport(), Qt::LeftButton, {}, at);
  std::string row;
  // Cells 1 to 5 of answer A joined, a cell without an item counting as empty.
  for (int c = 1; c <= 5; ++c) row += keyWords->item(0, c) ? keyWords->item(0, c)->text().toStdString() : "";
  EXPECT_EQ(row, "AZURE");
  // The status lines follow at once: four letters fewer in the pool.
  EXPECT_EQ(Panel("CharStatus2", 1), "Pool 11");
  // Only answer O is empty now; the 11 letters left are A B E F L N P R S T, with E held twice.
  EXPECT_EQ(Panel("CharStatus1", 3), "1 Empty  Use up: ABEFLNPRST");
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

TEST_F(CandsWindowTest, AutoRowAdvanceMovesOnAfterALayInOnlyWhenOn) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  auto* candidates = Control<platform::LineListView>("Candidates");
  // The off pass runs first; the toggle in the on pass leaves the option on from then on.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    if (on) {
      Trigger("ScanConditional");
      ASSERT_TRUE(form->Core().AutoRowAdvance);
      EXPECT_EQ(Control<QAction>("ScanConditional")->text().toStdString(), "Auto Row Advance Off");
    }
    DoubleClickCell(keyWords, 0, 1);
    const List found = Items("Candidates");
    ASSERT_FALSE(found.empty());
    const QPoint at = candidates->RowRect(0).center();
    QTest::mouseClick(candidates->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(candidates->viewport(), Qt::LeftButton, {}, at);
    // Laying in the first candidate fills answer A with it, in both passes.
    ASSERT_EQ(maker::Keystring(form->Core(), 0), found[0]);
    // The current row moves to answer O only with the option on.
    EXPECT_EQ(keyWords->currentRow(), on ? 1 : 0);
  }
}

TEST_F(CandsWindowTest, StatusLinesFollowThePool) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  // Row 1, column 1 is answer O's acrostic letter, which the Char and Row panels report.
  keyWords->setCurrentCell(1, 1);
  // The status lines are refreshed explicitly through the MakerViews interface the form
  // implements.
  static_cast<maker::MakerViews&>(*form).UpdateCharStatus();
  // Five of the fifteen pool letters are vowels (E three times, A, U), giving 33.3%; ten are
  // consonants.
  EXPECT_EQ(Panel("CharStatus2", 1), "Pool 15");
  EXPECT_EQ(Panel("CharStatus2", 2), "Cons 10");
  EXPECT_EQ(Panel("CharStatus2", 3), "Vowels 5");
  EXPECT_EQ(Panel("CharStatus2", 4), "33.3% Vowels  ");
  // Fifteen pool letters shared by two answers give 7.5.
  EXPECT_EQ(Panel("CharStatus2", 0), "Avg wrd len 7.5");
  EXPECT_EQ(Panel("CharStatus1", 1), "Char O");
  EXPECT_EQ(Panel("CharStatus1", 2), "Row B");
  EXPECT_EQ(Panel("CharStatus1", 3), "2 Empty  Use up: ER");
  EXPECT_EQ(Panel("StatusBar1", 2), " Use up consonants!");
  EXPECT_EQ(Panel("StatusBar1", 3), "Problem Chars: BZ * F");
  // A double-click on the bottom status bar shows every pool letter instead.
  QTest::mouseDClick(Control<QStatusBar>("StatusBar1"), Qt::LeftButton);
  EXPECT_EQ(Panel("StatusBar1", 3), "Chars: ABEEEFLNPRRSTUZ");
  // Rarity colours paint the acrostic letters: A money green, O yellow.
  EXPECT_EQ(CellColour(keyWords, 0, 1), QColor(0xC0, 0xDC, 0xC0));
  EXPECT_EQ(CellColour(keyWords, 1, 1), QColor(0xFF, 0xFF, 0x00));
}

TEST_F(CandsWindowTest, MissingLetterFileEndsWithNoCandidatesFound) {
  QTemporaryDir empty;
  form->Core().DictionaryFolder = empty.path().toStdString() + "/";
  Control<platform::LineListView>("Wordlist1")->AppendLine("old");
  Control<QTableWidget>("KeyWords")->setCurrentCell(0, 1);
  // A double-click on the candidate status bar scans the dictionary for the current answer, here
  // A, whose file the empty folder lacks.
  QTest::mouseDClick(Control<QStatusBar>("CandidateStatusBar"), Qt::LeftButton);
  EXPECT_EQ(fake.dialogs.MessageTexts(), (List{"File does not exist: " + empty.path().toStdString() + "/A.txt"}));
  EXPECT_TRUE(Items("Wordlist1").empty());
  // The list shows a notice line instead of staying empty.
  EXPECT_EQ(Items("Candidates"), (List{"No candidates found"}));
  EXPECT_EQ(fake.sound.Names(), (List{"PSHEW"}));
}

TEST_F(CandsWindowTest, ScansListLoadsAndPuzzleOpenRunUnderTheBusyCursor) {
  QTemporaryDir empty;
  struct Case {
    const char* name;
    std::function<void()> work;
    std::string message;  // the start of one asked during the work ("" for none)
  };
  const Case cases[] = {
      {"dictionary scan", [&] { form->Scan1Click(); }, ""},
      {"dictionary scan without its letter file", [&] {
         form->Core().DictionaryFolder = empty.path().toStdString() + "/";
         form->Scan1Click();
         // Restored inside the case so that the later cases scan the test letter files again.
         form->Core().DictionaryFolder = kDict;
       }, "File does not exist: "},
      {"word list scan", [&] { Trigger("ScanList21"); }, ""},
      {"word list load", [&] {
         fake.dialogs.AnswerFile(true, kDict + "A.txt");
         form->Wordlist11Click();
       }, ""},
      {"word list load that fails", [&] {
         fake.dialogs.AnswerFile(true, empty.path().toStdString() + "/none.txt");
         form->Wordlist11Click();
       }, "Could not load file "},
      {"puzzle open of a file that is gone", [&] {
         form->Core().PuzzleFileName = empty.path().toStdString() + "/gone.qlt";
         // With asking turned off, the only message expected is the one about the missing file.
         form->AskBeforeOpen = false;
         form->Puzzle1Click();
       }, "File "},
      {"heuristic search that cannot start", [&] { form->HeuristicButtonClick(); }, " There must be 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Control<QTableWidget>("KeyWords")->setCurrentCell(0, 1);
    fake.dialogs.Clear();
    // A fresh fake cursor so that begins and depth count this case alone.
    fake.busy = platform::FakeBusyCursor();
    c.work();
    EXPECT_GE(fake.busy.begins, 1);
    // Depth 0 means every begin of the busy cursor was matched by an end, also when the work
    // failed.
    EXPECT_EQ(fake.busy.depth, 0);
    if (!c.message.empty()) {
      bool asked = false;
      for (const auto& call : fake.dialogs.Calls())
        if (call.kind == platform::DialogCall::Kind::Message && call.text.rfind(c.message, 0) == 0) {
          asked = true;
          // The message was shown while the busy cursor was still up.
          EXPECT_GE(call.busyDepth, 1) << call.text;
        }
      EXPECT_TRUE(asked) << c.message;
    }
  }
}

TEST_F(CandsWindowTest, ListScansConditionsAndSorts) {
  Control<QTableWidget>("KeyWords")->setCurrentCell(0, 1);
  // "ape@fruit eater" is cut at "@", giving APE; "bee" fails on its initial letter.
  platform::SetListItems(Control<platform::LineListView>("Wordlist2"), {"abe", "ape@fruit eater", "are", "azure", "bee"});
  form->WordListFiles[2] = "/lists/two.txt";
  Trigger("ScanList21");
  // The label shows the file name without its folder.
  EXPECT_EQ(Control<QLabel>("WListLabel")->text().toStdString(), "two.txt");
  EXPECT_TRUE(Control<QLabel>("WListLabel")->isVisible());
  EXPECT_EQ(Items("Candidates"), (List{"ABE", "APE", "ARE", "AZURE"}));
  Trigger("SortbyLength1");
  // Longest first; the three-letter words keep their order among themselves.
  EXPECT_EQ(Items("Candidates"), (List{"AZURE", "ABE", "APE", "ARE"}));
  Trigger("SortbyRarityScore1");
  EXPECT_EQ(Items("Candidates").front(), "AZURE");

  // Enter with Must Have letters switches the conditions on and scans the dictionary.
  auto* check = Control<QCheckBox>("ConditionsCheckbox");
  // The conditions were on, so this toggle switches them off.
  Trigger("ToggleConditons1");
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(check->text(), "Off");
  EXPECT_FALSE(form->Core().ConditionsOn);
  auto* conditions = Control<QLineEdit>("Conditions");
  conditions->setFocus();
  // Only AZURE holds a Z, so the dictionary scan with Must Have "z" keeps it alone.
  QTest::keyClicks(conditions, "z");
  QTest::keyClick(conditions, Qt::Key_Return);
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(check->text(), "On");
  EXPECT_EQ(Items("Candidates"), (List{"AZURE"}));

  // Nothing passes: the notice lines, trailing blanks included.
  conditions->setText("QZ");
  Trigger("ScanList21");
  // No length lines follow, since both limits are 0, meaning none.
  EXPECT_EQ(Items("Candidates"), (List{"No words found in word list 2", "(/lists/two.txt)", "meeting these conditions ", "",
                                       "Conditions: Must contain QZ"}));
  Trigger("ToggleConditons1");
  // Two toggles return the conditions to on, checkbox and text alike.
  Trigger("ToggleConditons1");
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(check->text(), "On");
}

TEST_F(CandsWindowTest, AnswerGridKeysRunTheScans) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  keyWords->setCurrentCell(0, 1);
  keyWords->setFocus();
  // F11 scans the dictionary for the current answer, F3 word list 3.
  QTest::keyClick(keyWords, Qt::Key_F11);
  EXPECT_EQ(Items("Candidates"), (List{"APE", "AZURE"}));
  platform::SetListItems(Control<platform::LineListView>("Wordlist3"), {"ale", "are"});
  // Focus is set again so that F3 reaches the grid whatever the first scan did with it.
  keyWords->setFocus();
  QTest::keyClick(keyWords, Qt::Key_F3);
  EXPECT_EQ(Items("Candidates"), (List{"ALE", "ARE"}));
}

TEST_F(CandsWindowTest, AutoRowAdvanceToggleNamesTheNextState) {
  QAction* item = Control<QAction>("ScanConditional");
  // The item names the state it would switch to, not the current one.
  EXPECT_EQ(item->text(), "Auto Row Advance On");
  item->trigger();
  EXPECT_TRUE(form->Core().AutoRowAdvance);
  EXPECT_EQ(item->text(), "Auto Row Advance Off");
  item->trigger();
  EXPECT_EQ(item->text(), "Auto Row Advance On");
}

TEST_F(CandsWindowTest, RarityColorsFromTheDictionaryOncePerRun) {
  QTemporaryDir dict;
  const std::string folder = dict.path().toStdString() + "/";
  // O has the fewest words (red), A the most (money green).
  for (char c = 'A'; c <= 'Z'; ++c) {
    // A gets 900 lines, O one, and every other letter 100 plus its place after A, so Z gets 125.
    int n = c == 'O' ? 1 : (c == 'A' ? 900 : 100 + (c - 'A'));
    ASSERT_TRUE(common::WriteLines(folder + c + ".txt", List(static_cast<size_t>(n), "w")));
  }
  form->Core().DictionaryFolder = folder;
  Trigger("SetraritycolorstoDict1");
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u);
  // 33 characters: the heading's 32 and the carriage return after it.
  EXPECT_EQ(fake.dialogs.MessageTexts()[0].substr(0, 33), "Rarity colors in the Answer grid\r");
  EXPECT_TRUE(form->Core().RarityFromDictionary);
  EXPECT_EQ(form->Core().DictWordCounts[1], 900);
  auto* keyWords = Control<QTableWidget>("KeyWords");
  EXPECT_EQ(CellColour(keyWords, 1, 1), QColor(0xFF, 0x00, 0x00));  // O: red
  EXPECT_EQ(CellColour(keyWords, 0, 1), QColor(0xC0, 0xDC, 0xC0));  // A: money green
  auto* lines = Control<QListWidget>("Templist3");
  EXPECT_FALSE(lines->isVisible());
  // The last count listed is Z's, 100 + 25.
  EXPECT_EQ(platform::ListItems(lines).back(), "Z : 125");

  // A second use in the same run does nothing.
  Trigger("SetraritycolorstoDict1");
  // No second message: the counts are read only once per run.
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u);
}

TEST_F(CandsWindowTest, UnreadableDictionaryKeepsTheColoursAndCanBeRetried) {
  QTemporaryDir dict;
  form->Core().DictionaryFolder = dict.path().toStdString() + "/";
  Trigger("SetraritycolorstoDict1");
  // The empty folder fails on A, the first letter file read.
  EXPECT_EQ(fake.dialogs.MessageTexts(), (List{"Could not load file " + dict.path().toStdString() + "/A.txt"}));
  EXPECT_FALSE(form->Core().RarityFromDictionary);
  // The counts stay the built-in ones and the option stays off, so the command can run again.
  EXPECT_EQ(form->Core().DictWordCounts, maker::MakerCore::kBuiltInDictWordCounts);
}

TEST_F(CandsWindowTest, LetterFrequencyCommandRetriesUntilValid) {
  // "ZYX" is refused, so the command asks again and takes the full 26-letter answer.
  fake.dialogs.AnswerInput(true, "ZYX");
  fake.dialogs.AnswerInput(true, "ZYXWVUTSRQPONMLKJIHGFEDCBA");
  Trigger("LetterFrequency1");
  EXPECT_EQ(fake.dialogs.CountOf(platform::DialogCall::Kind::InputBox), 2);
  // The reverse order is the answer read backwards.
  EXPECT_EQ(form->Core().Puzzle.ReverseFrequency, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  auto* rank = Control<QTableWidget>("RankGrid");
  EXPECT_EQ(rank->item(1, 0)->text().toStdString(), "A");
  // Cancelling leaves the frequency as the last valid answer set it.
  fake.dialogs.AnswerInput(false);
  Trigger("LetterFrequency1");
  EXPECT_EQ(form->Core().Puzzle.Frequency, "ZYXWVUTSRQPONMLKJIHGFEDCBA");
}

TEST_F(CandsWindowTest, EnterInTheMustHaveEditScansOnlyWithTextAndAPuzzle) {
  auto* conditions = Control<QLineEdit>("Conditions");
  auto* check = Control<QCheckBox>("ConditionsCheckbox");
  check->setChecked(false);
  conditions->setFocus();
  // Return with an empty edit neither turns the conditions on nor scans.
  QTest::keyClick(conditions, Qt::Key_Return);
  EXPECT_FALSE(check->isChecked());
  EXPECT_TRUE(Items("Candidates").empty());
  form->Core().PuzzleActive = false;
  QTest::keyClicks(conditions, "e");
  QTest::keyClick(conditions, Qt::Key_Return);
  EXPECT_TRUE(check->isChecked());  // the conditions go on, but there is no puzzle to scan
  EXPECT_TRUE(Items("Candidates").empty());
  // A double-click empties the Must Have letters.
  QTest::mouseDClick(conditions, Qt::LeftButton);
  EXPECT_TRUE(conditions->text().isEmpty());
}

TEST_F(CandsWindowTest, CandidateStatusBarDoubleClickScansTheDictionary) {
  auto* bar = Control<QStatusBar>("CandidateStatusBar");
  EXPECT_EQ(bar->toolTip().toStdString(),
            "Vowel  Percent - Problem Chars - Worst Problem chars - Length - New Avg Wrd Length");
  Control<QTableWidget>("KeyWords")->setCurrentCell(0, 1);
  QTest::mouseDClick(bar, Qt::LeftButton);
  EXPECT_EQ(Items("Candidates"), (List{"APE", "AZURE"}));
  EXPECT_EQ(fake.sound.Names(), (List{"DING"}));

  // A double-click on one of its panels scans as well.
  platform::SetListItems(Control<platform::LineListView>("Candidates"), {});
  // The panel is a child label; double-clicking it scans as double-clicking the bar does.
  auto* panel = form->findChild<QLabel*>("CandidateStatusBarPanel2");
  ASSERT_TRUE(panel);
  QTest::mouseDClick(panel, Qt::LeftButton);
  EXPECT_EQ(Items("Candidates"), (List{"APE", "AZURE"}));
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

TEST_F(CandsWindowTest, MinAndMaxAreSpinEditsThatHandTheFocusOn) {
  auto* keyWords = Control<QTableWidget>("KeyWords");
  auto* minEdit = Control<QSpinBox>("MinEdit");
  auto* maxEdit = Control<QSpinBox>("MaxEdit");
  ASSERT_TRUE(minEdit && maxEdit);
  form->activateWindow();
  // The focus checks below need the window active, since an inactive window reports no focused
  // widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (QSpinBox* spin : {minEdit, maxEdit}) {
    SCOPED_TRACE(spin->objectName().toStdString());
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 52);
    EXPECT_EQ(spin->value(), 0);  // no limit at start

    // Letters cannot stand in them.
    spin->setFocus();
    QTest::keyClicks(spin, "abc");
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(spin->text().toStdString(), "0");
    EXPECT_TRUE(spin->hasFocus());

    // A step is a change: the focus goes to the answer grid.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 1);
    EXPECT_TRUE(keyWords->hasFocus());

    // A typed number is taken whole, on Enter.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "12");
    EXPECT_TRUE(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(spin->value(), 12);
    EXPECT_TRUE(keyWords->hasFocus());

    // The limits hold, and a double-click resets to no limit.
    spin->setValue(60);
    // Values outside 0 to 52 are clamped to the nearest limit.
    EXPECT_EQ(spin->value(), 52);
    spin->setValue(-3);
    EXPECT_EQ(spin->value(), 0);
    spin->setValue(7);
    // The double-click goes to the spin box's line edit, the part a user clicks.
    QTest::mouseDClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(spin->value(), 0);
  }

  // The hidden answer grid takes no focus.
  keyWords->hide();
  minEdit->setFocus();
  // With the grid hidden, the focus stays on the spin edit after a step.
  QTest::keyClick(minEdit, Qt::Key_Up);
  EXPECT_TRUE(minEdit->hasFocus());
  keyWords->show();
  minEdit->setValue(0);

  // The scans read both limits.
  platform::SetListItems(Control<platform::LineListView>("Wordlist2"), {"abe", "ape", "are", "azure", "bee"});
  keyWords->setCurrentCell(0, 1);
  struct Case {
    int min, max;
    List expected;
  };
  // 3 to 4 drops AZURE for its five letters; 0 to 0 sets no limit at all.
  const Case cases[] = {{0, 3, {"ABE", "APE", "ARE"}}, {4, 0, {"AZURE"}}, {3, 4, {"ABE", "APE", "ARE"}}, {0, 0, {"ABE", "APE", "ARE", "AZURE"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << "-" << c.max);
    minEdit->setValue(c.min);
    maxEdit->setValue(c.max);
    Trigger("ScanList21");
    EXPECT_EQ(Items("Candidates"), c.expected);
  }
}

}  // namespace
