// The problem-letter scan used as a user uses it: the answer grid's menu item
// shows the problem search window, the test answers it through the pump fake,
// then reads the candidate list, word list 1 and the answer grid's row.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include "platform/qt/line_list.h"
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "maker/gui/form1.h"
#include "maker/gui/problems_form.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using List = std::vector<std::string>;

// Each test gets a dictionary folder with J and F letter files and a main window given the problem
// search window. Each test also gets a puzzle whose two answers are only their initials, J and F.
// The pump fake's onWait stands in for the user while the form waits on that window.
class ProblemScanTest : public maker_test::MakerWindowFixture<> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    dict_ = folder_.path().toStdString() + "/dict/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dict_)));
    // The letter files use CRLF line ends, and binary mode keeps them as written.
    WriteLetterFile("J.txt", "JAB\r\nJAM\r\nJAZZY\r\n");
    WriteLetterFile("F.txt", "FIG\r\nFISH\r\nFIZZ\r\n");
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->show();
    // The problem search window is handed over after FormCreate; the form keeps a pointer to this
    // fixture member.
    form->SetProblemsForm(&problems);
    // dict_ ends in a slash, so the missing-file message reads dict_ + "F.txt".
    form->Core().DictionaryFolder = dict_;
    // Answers J and F, each only its first letter; no frequency setting, so
    // the problem letters are the built-in ones.
    form->Core().QuotesEditorDblClick("JF@@JAZZY FIZZ JAB FISH GEM");
    fake.dialogs.Clear();
  }
  // The form is destroyed before the base fixture tears down.
  void TearDown() override {
    form.reset();
    MakerWindowFixture::TearDown();
  }
  // The ofstream is a temporary, so the file is flushed and closed at the end of the statement.
  void WriteLetterFile(const char* name, const char* text) { std::ofstream(dict_ + name, std::ios::binary) << text; }
  List Items(const char* name) { return platform::ListItems(Control<platform::LineListView>(name)); }
  // trigger runs the whole scan at once, including the wait on the window, which onWait answers.
  void StartScan() {
    QAction* item = Control<QAction>("MajorProblemScan");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
  }
  // Answers the window with these numbers and "Seach Now".
  void AnswerSearch(int threshold, int count) {
    // The pump fake calls this while the form waits. It sets the threshold and count spin boxes,
    // then clicks SpeedButton2. threshold and count are captured by value, so the callback
    // outlives this call.
    fake.pump.onWait = [this, threshold, count] {
      problems.SpinEdit1->setValue(threshold);
      problems.SpinEdit2->setValue(count);
      QTest::mouseClick(problems.SpeedButton2, Qt::LeftButton);
    };
  }
  void Scan(int threshold, int count) {
    AnswerSearch(threshold, count);
    StartScan();
  }

  std::string dict_;
  maker_gui::TProblemsForm problems;
};

TEST_F(ProblemScanTest, UndoneStartsStringTakesEachUnsolvedInitialOnce) {
  maker::MakerCore& core = form->Core();
  // Row 0 and row 2 hold only E, row 1 has more than its initial, row 3 holds only B and row 4 is
  // empty. So E is taken once, then B.
  const List answers = {"E", "EAGLE", "E", "B", ""};
  core.Puzzle.NumKeywords = static_cast<int32_t>(answers.size());
  core.KeyWords.SetRowCount(static_cast<int>(answers.size()));
  for (size_t r = 0; r < answers.size(); ++r)
    for (size_t i = 0; i < answers[r].size(); ++i)
      core.KeyWords.SetCell(static_cast<int>(i) + 1, static_cast<int>(r), answers[r].substr(i, 1));
  EXPECT_EQ(form->UndoneStartsString(), "EB");
}

TEST_F(ProblemScanTest, ScanTakesTheRichestWordsOfEachUnsolvedLetter) {
  struct Case {
    const char* what;
    // maxLength goes to MaxEdit; in these cases 0 keeps the five-letter JAZZY, while 4 drops it.
    int threshold, count, maxLength;
    bool conditionsOn;
    List expected;
  };
  const Case cases[] = {
      {"all words", 1, 18, 0, true, {"JAZZY", "FIZZ", "JAB", "FISH", "JAM", "FIG"}},
      // FISH's H is no primary problem letter: FIG's G wins the second F place.
      {"two a letter", 1, 2, 0, true, {"JAZZY", "FIZZ", "JAB", "FIG"}},
      // The initial letter counts: JAM and FIG hold only that one.
      {"threshold 2", 2, 18, 0, true, {"JAZZY", "FIZZ", "JAB", "FISH"}},
      {"threshold 0 takes every candidate", 0, 18, 0, true, {"JAZZY", "FIZZ", "JAB", "FISH", "JAM", "FIG"}},
      // The length limit applies with the conditions switched off.
      {"max 4, conditions off", 1, 18, 4, false, {"FIZZ", "JAB", "FISH", "JAM", "FIG"}},
      {"no words", 1, 0, 0, true, {"No words found for this search"}},
      {"negative count", 1, -3, 0, true, {"No words found for this search"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control<QSpinBox>("MaxEdit")->setValue(c.maxLength);
    Control<QCheckBox>("ConditionsCheckbox")->setChecked(c.conditionsOn);
    // The scan moves the current row to each letter's answer as it goes, so it ends on row 1, F's
    // answer.
    Control<QTableWidget>("KeyWords")->setCurrentCell(0, 1);
    Scan(c.threshold, c.count);
    EXPECT_EQ(Items("Candidates"), c.expected);
    EXPECT_EQ(Control<QTableWidget>("KeyWords")->currentRow(), 1);
    // Word list 1 is left holding the last letter's file, here F.
    EXPECT_EQ(Items("Wordlist1"), (List{"FIG", "FISH", "FIZZ"}));
    EXPECT_TRUE(Control<platform::LineListView>("Candidates")->isVisible());
    // The confirmed numbers are kept even when the count finds nothing.
    EXPECT_EQ(form->ProblemThreshold, c.threshold);
    EXPECT_EQ(form->ProblemWordCount, c.count);
    EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  }
}

// Checks that a missing letter file gives one message and the other letters are still scanned.
TEST_F(ProblemScanTest, MissingLetterFileIsReportedAndTheScanGoesOn) {
  std::remove((dict_ + "F.txt").c_str());
  Scan(1, 18);
  EXPECT_EQ(fake.dialogs.MessageTexts(), (List{"File does not exist: " + dict_ + "F.txt"}));
  // Only J's words remain, because F's file is gone.
  EXPECT_EQ(Items("Candidates"), (List{"JAZZY", "JAB", "JAM"}));
}

// Checks that the scan itself runs under the busy cursor, while the wait for the problem window
// runs with no busy cursor.
TEST_F(ProblemScanTest, ScanRunsUnderTheBusyCursorButTheWaitForTheWindowDoesNot) {
  std::remove((dict_ + "F.txt").c_str());  // a message half-way
  AnswerSearch(1, 18);
  // The scripted answer is kept and wrapped, so the busy depth is recorded at the moment of the
  // wait.
  const std::function<void()> answer = fake.pump.onWait;
  int depthInWait = -1, pumps = 0, idlePumps = 0;
  fake.pump.onWait = [&] {
    depthInWait = fake.busy.depth;
    answer();
  };
  // Every pump during the scan is counted, and any pump seen while not busy is counted separately.
  fake.pump.onProcess = [&] {
    ++pumps;
    idlePumps += fake.busy.Busy() ? 0 : 1;
  };
  StartScan();
  fake.pump.onProcess = nullptr;
  EXPECT_EQ(depthInWait, 0);
  EXPECT_GT(pumps, 0);
  EXPECT_EQ(idlePumps, 0);
  ASSERT_EQ(fake.dialogs.Calls().size(), 1u);
  // The missing-file message is shown while the busy cursor is on.
  EXPECT_GE(fake.dialogs.Calls()[0].busyDepth, 1);
  EXPECT_EQ(fake.busy.depth, 0);
  EXPECT_EQ(Items("Candidates"), (List{"JAZZY", "JAB", "JAM"}));
}

TEST_F(ProblemScanTest, EverySolvedAnswerFindsNothingAndKeepsWordList1) {
  maker::MakerCore& core = form->Core();
  // Filling column 2 of both rows solves both answers, so no initial is left to scan.
  core.KeyWords.SetCell(2, 0, "A");
  core.KeyWords.SetCell(2, 1, "I");
  Control<platform::LineListView>("Wordlist1")->AppendLine("KEPT");
  Scan(1, 18);
  EXPECT_EQ(Items("Candidates"), (List{"No words found for this search"}));
  EXPECT_EQ(Items("Wordlist1"), (List{"KEPT"}));
}

// Checks that the problem window shows the last confirmed numbers each time it opens.
TEST_F(ProblemScanTest, WindowOffersTheLastConfirmedNumbers) {
  int shownThreshold = 0, shownCount = 0;
  bool shown = false, modal = false;
  fake.pump.onWait = [&] {
    shown = problems.isVisible();
    modal = problems.windowModality() == Qt::ApplicationModal;
    shownThreshold = problems.SpinEdit1->value();
    shownCount = problems.SpinEdit2->value();
    problems.SpinEdit1->setValue(2);
    problems.SpinEdit2->setValue(5);
    QTest::mouseClick(problems.SpeedButton2, Qt::LeftButton);
  };
  StartScan();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(modal);
  // The first time, the window shows the defaults of 1 and 18.
  EXPECT_EQ(shownThreshold, 1);
  EXPECT_EQ(shownCount, 18);
  EXPECT_FALSE(problems.isVisible());
  // Threshold 2 drops JAM and FIG, which hold only their initial.
  EXPECT_EQ(Items("Candidates"), (List{"JAZZY", "FIZZ", "JAB", "FISH"}));
  if (const char* folder = std::getenv("QUILLET_SHOTS")) {
    problems.show();
    problems.grab().save(QString::fromStdString(std::string(folder) + "/maker-problems.png"));
    problems.hide();
  }

  // The second time, the window shows the 2 and 5 confirmed above, and closing it leaves them.
  fake.pump.onWait = [&] {
    shownThreshold = problems.SpinEdit1->value();
    shownCount = problems.SpinEdit2->value();
    problems.close();
  };
  StartScan();
  EXPECT_EQ(shownThreshold, 2);
  EXPECT_EQ(shownCount, 5);
}

TEST_F(ProblemScanTest, CancelledOrClosedWindowChangesNothing) {
  struct Case {
    const char* what;
    // Each answer is a way to leave the window without a confirmed search.
    std::function<void(maker_gui::TProblemsForm&)> answer;
  };
  auto click = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
  const Case cases[] = {
      {"Cancel, then the frame", [&](maker_gui::TProblemsForm& f) { click(f.SpeedButton1); f.close(); }},
      {"the frame alone", [](maker_gui::TProblemsForm& f) { f.close(); }},
      {"Esc", [](maker_gui::TProblemsForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"Cancel, then Seach Now", [&](maker_gui::TProblemsForm& f) { click(f.SpeedButton1); click(f.SpeedButton2); }},
  };
  // Both lists are filled first, so any change by a scan would show.
  Control<platform::LineListView>("Wordlist1")->AppendLine("KEPT");
  Control<platform::LineListView>("Candidates")->AppendLine("OLD");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // c is captured by reference; this is safe because the callback is replaced in the next
    // iteration before c goes out of scope.
    fake.pump.onWait = [&] {
      problems.SpinEdit1->setValue(7);
      problems.SpinEdit2->setValue(9);
      c.answer(problems);
    };
    StartScan();
    EXPECT_FALSE(problems.isVisible());
    // The cancel flag is clear again after every kind of leaving.
    EXPECT_FALSE(problems.ProblemsCancel);
    EXPECT_EQ(Items("Wordlist1"), (List{"KEPT"}));
    EXPECT_EQ(Items("Candidates"), (List{"OLD"}));
    // Even though 7 and 9 were typed, the stored numbers stay 1 and 18.
    EXPECT_EQ(form->ProblemThreshold, 1);
    EXPECT_EQ(form->ProblemWordCount, 18);
  }
  // "Seach Now" after "Cancel" stays set, yet a later close of the window is
  // still a cancel.
  EXPECT_TRUE(problems.ProblemsSearchNow);
  fake.pump.onWait = [&] { problems.close(); };
  StartScan();
  EXPECT_EQ(Items("Candidates"), (List{"OLD"}));
}

TEST_F(ProblemScanTest, SecondStartAndProgramEndDuringTheWait) {
  fake.pump.onWait = [&] {
    // The nested start is refused without waiting, so waitCalls stays 1.
    if (fake.pump.waitCalls == 1) StartScan();  // refused: still waiting
    // Setting terminated makes the wait end as if the program were closing.
    fake.pump.terminated = true;                 // the main window closes
  };
  Control<platform::LineListView>("Candidates")->AppendLine("OLD");
  StartScan();
  EXPECT_EQ(fake.pump.waitCalls, 1);
  EXPECT_FALSE(problems.isVisible());
  EXPECT_EQ(Items("Candidates"), (List{"OLD"}));
  EXPECT_EQ(form->ProblemThreshold, 1);
  // A later start works again.
  fake.pump.terminated = false;
  Scan(2, 18);
  EXPECT_EQ(Items("Candidates"), (List{"JAZZY", "FIZZ", "JAB", "FISH"}));
}

TEST_F(ProblemScanTest, PumpDuringTheScan) {
  struct Case {
    const char* what;
    // This runs at the first pump of the scan, which comes at its first letter.
    std::function<void()> atFirstLetter;
    List candidates;
    int row;
  };
  const Case cases[] = {
      // A start from the pump is refused; the scan goes on.
      {"second start", [this] { StartScan(); }, {"JAZZY", "FIZZ", "JAB", "FISH", "JAM", "FIG"}, 1},
      // The main window closes: the scan ends before the next letter.
      {"program end", [this] { fake.pump.terminated = true; }, {"JAZZY", "JAB", "JAM"}, 0},
      // Another puzzle: its answers start with neither J nor F, so both
      // letters are skipped and the row stays where it is.
      {"puzzle replaced", [this] { form->Core().QuotesEditorDblClick("AB@@ABBA"); }, {"No words found for this search"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The puzzle and the row are reset for each case, because earlier cases change them.
    form->Core().QuotesEditorDblClick("JF@@JAZZY FIZZ JAB FISH GEM");
    Control<QTableWidget>("KeyWords")->setCurrentCell(0, 1);
    fake.pump.terminated = false;
    int calls = 0;
    fake.pump.onProcess = [&] {
      if (++calls == 1) c.atFirstLetter();
    };
    AnswerSearch(1, 18);
    StartScan();
    fake.pump.onProcess = nullptr;
    // waitCalls adds up over the cases, one per StartScan in the loop: index + 1. The refused
    // nested start adds none.
    EXPECT_EQ(fake.pump.waitCalls, 1 + (&c - cases));
    EXPECT_EQ(Items("Candidates"), c.candidates);
    // In the first case the scan reaches F's row 1. A program end stops it after J's row 0, and a
    // replaced puzzle leaves the row unmoved.
    EXPECT_EQ(Control<QTableWidget>("KeyWords")->currentRow(), c.row);
  }
  fake.pump.terminated = false;
}

}  // namespace
