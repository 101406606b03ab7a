// The Heuristic Search and the Word Weeder used as a user uses them: a small
// puzzle with three empty answers, letter files in a temporary program folder,
// the fake ports answering the questions and standing in for the pump.
#include <gtest/gtest.h>

#include <cstdio>

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QTextEdit>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "common/lines.h"
#include "common/paths.h"
#include "common/random.h"
#include "maker/core/answers.h"
#include "maker/gui/form1.h"
#include "maker/gui/word_weeder_form.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using platform::MsgResult;
using Lines = std::vector<std::string>;

// Answers A, B and C; the pool after the initials is E O P T U X. The letter
// files give three solutions: APE BOX CUT, ATE BOX CUP, AXE BOP CUT.
class HeuristicGuiTest : public maker_test::MakerWindowFixture<> {
 public:
  // The case tables reach the window and the fakes from outside the fixture.
  using MakerWindowFixture::fake;
  using MakerWindowFixture::form;
  // Writes the three letter files, builds the window with the weeder as its list edit form, then
  // makes the puzzle by double-clicking the quote line, as a user does.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    Write('A', "ape\r\nate\r\naxe\r\napple\r\n");
    Write('B', "bet\r\nbop\r\nbox\r\n");
    Write('C', "cox\r\ncup\r\ncut\r\n");
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", Lines{});
    form->FormCreate();
    form->SetListEditForm(&weeder);
    form->show();
    auto* editor = Control<QTextEdit>("QuotesEditor");
    editor->setPlainText("Abc@@Cab toe pux\n");
    // The cursor is one character into the first block; clicking and then double-clicking at its
    // centre lands on the line's text.
    QTextCursor at(editor->document()->findBlockByNumber(0));
    at.movePosition(QTextCursor::Right);
    QPoint where = editor->cursorRect(at).center();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, where);
    // Confirms that the double-click built the puzzle before any test relies on its pool.
    ASSERT_EQ(form->Core().PoolLetters(), "EOPTUX");
    // The answer editing that follows a new puzzle checks the empty answers.
    form->Core().Views().CheckNumEmpty();
    // The button needs exactly three empty answers, which the check above has just counted.
    ASSERT_TRUE(Control<QPushButton>("HeuristicButton")->isEnabled());
    fake.dialogs.Clear();  // the start-up's questions about a missing settings file
  }
  // Each letter's words go to "<letter>.txt" in the program folder, one per CRLF line.
  void Write(char letter, const std::string& bytes) {
    ASSERT_TRUE(common::WriteFileAtomic(common::ProgramFolder() + letter + ".txt", bytes));
  }
  std::string Read(char letter) {
    std::string bytes;
    // A missing file is not an error here: the result is then empty.
    common::ReadFileBytes(common::ProgramFolder() + letter + ".txt", bytes);
    return bytes;
  }
  template <class T>
  T* Control(const char* name, QWidget* in = nullptr) {
    // Searches the main window unless another widget is given; EXPECT marks a missing name as a
    // failure but still returns null.
    T* c = (in ? in : form.get())->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  Lines Items(const char* name, QWidget* in = nullptr) {
    // A line list view gives its lines directly; any other name is read as a QListWidget.
    if (auto* lines = (in ? in : form.get())->findChild<platform::LineListView*>(name)) return lines->Lines().ToVector();
    return platform::ListItems(Control<QListWidget>(name, in));
  }
  // Runs the hook on every pump call of the loops (the log's start is in list 4).
  void DuringLoops(std::function<void(int)> hook) {
    // The hook fires only once list 4 begins with the loops' log line, so the preparation pumps
    // are not counted; the mutable counter numbers the loop pumps from 1.
    fake.pump.onProcess = [this, hook, calls = 0]() mutable {
      auto* list4 = form->findChild<platform::LineListView*>("Wordlist4");
      if (list4->count() && list4->ItemText(0) == "Beginning brute force search") hook(++calls);
    };
  }
  void Search() { QTest::mouseClick(Control<QPushButton>("HeuristicButton"), Qt::LeftButton); }
  std::string Panel3() { return Control<QLabel>("StatusBar1Panel3")->text().toStdString(); }

  maker_gui::TListEditForm weeder;
};

TEST_F(HeuristicGuiTest, SearchWritesTheSolutionsAndLaysOneIn) {
  // The single queued answer declines the prune question, so the search goes straight to the
  // loops.
  fake.dialogs.AnswerMessage(MsgResult::No);  // no weeding
  Search();
  EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"Do you want to prune the 3 lists?"}));
  EXPECT_EQ(Items("Wordlist4"), (Lines{"Beginning brute force search", "Use Right-click menu to EXIT",
                                       "APE * BOX * CUT", "ATE * BOX * CUP", "AXE * BOP * CUT",
                                       "Found 3 solutions"}));
  // Each solution is stored as a candidate: "!" followed by the words joined with "*".
  EXPECT_EQ(Items("Candidates"), (Lines{"!APE*BOX*CUT", "!ATE*BOX*CUP", "!AXE*BOP*CUT"}));
  // APPLE needs two P and is no candidate; the lists keep the candidates.
  EXPECT_EQ(Items("Wordlist1"), (Lines{"APE", "ATE", "AXE"}));
  EXPECT_FALSE(form->SearchRunning);
  EXPECT_TRUE(Control<QCheckBox>("ConditionsCheckbox")->isChecked());
  // The status bar shows the last triple of the right length tried.
  EXPECT_EQ(Control<QLabel>("SearchStatusBarPanel0")->text(), "AXE");
  EXPECT_EQ(Control<QLabel>("SearchStatusBarPanel2")->text(), "CUT");
  QImage shot = form->grab().toImage();
  {
    // The picture shows the six lines of list 4, each a row with text in it.
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    auto* list4 = Control<platform::LineListView>("Wordlist4");
    const QPoint origin = list4->viewport()->mapTo(form.get(), QPoint(0, 0));
    const qreal ratio = image.devicePixelRatio();
    for (int row = 0; row < 7; ++row) {
      SCOPED_TRACE(row);
      const QRect r = list4->RowRect(row).translated(origin);
      int ink = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= std::min(r.right(), r.left() + 150); ++x)
          ink += qGray(image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))) < 100;
      // Rows 0 to 5 hold the six lines and must show text, while row 6 must be blank.
      if (row < 6) EXPECT_GT(ink, 20);
      else EXPECT_EQ(ink, 0) << "no seventh line";
    }
  }
  if (const char* keep = std::getenv("QUILLET_SHOTS")) shot.save(QString(keep) + "/heuristic_search.png");

  // Lay in the second solution.
  auto* list4 = Control<platform::LineListView>("Wordlist4");
  // Row 3 is "ATE * BOX * CUP", because rows 0 and 1 hold the log's start.
  QRect row = list4->RowRect(3);
  QTest::mouseClick(list4->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list4->viewport(), Qt::LeftButton, {}, row.center());
  const maker::MakerCore& core = form->Core();
  // Each answer's three cells read back as the chosen solution's word.
  EXPECT_EQ(core.KeyWords.Cell(1, 0) + core.KeyWords.Cell(2, 0) + core.KeyWords.Cell(3, 0), "ATE");
  EXPECT_EQ(core.KeyWords.Cell(1, 1) + core.KeyWords.Cell(2, 1) + core.KeyWords.Cell(3, 1), "BOX");
  EXPECT_EQ(core.KeyWords.Cell(1, 2) + core.KeyWords.Cell(2, 2) + core.KeyWords.Cell(3, 2), "CUP");
  // The laid-in words use all six pool letters, so the pool empties and no empty answers are left
  // for the button.
  EXPECT_TRUE(core.PoolLetters().empty());
  EXPECT_FALSE(Control<QPushButton>("HeuristicButton")->isEnabled());
}

TEST_F(HeuristicGuiTest, ALetterFileThatCannotBeLoadedLeavesItsListToBeScanned) {
  // List 2 holds what the user had; the B file is gone.
  form->findChild<platform::SortedListBox*>("Wordlist2")->AddItems({"box", "bxx"});
  ASSERT_TRUE(QDir().remove(QString::fromStdString(common::ProgramFolder() + "B.txt")));
  fake.dialogs.AnswerMessage(MsgResult::No);
  Search();
  // The failed B file is reported first, and the search still goes on to ask about pruning.
  EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"Could not load file ", "Do you want to prune the 3 lists?"}));
  EXPECT_EQ(Items("Wordlist4"), (Lines{"Beginning brute force search", "Use Right-click menu to EXIT",
                                       "APE * BOX * CUT", "ATE * BOX * CUP", "Found 2 solutions"}));
  // The files that loaded fill their lists with their candidates only.
  EXPECT_EQ(Items("Wordlist1"), (Lines{"APE", "ATE", "AXE"}));
  // BXX needs two X where the pool has one, so only BOX survives the pruning, and the list is
  // uppercased like the others.
  EXPECT_EQ(Items("Wordlist2"), (Lines{"BOX"}));
  EXPECT_EQ(Items("Wordlist3"), (Lines{"COX", "CUP", "CUT"}));
}

TEST_F(HeuristicGuiTest, ListsAreSortedAndPrunedHoweverTheFileAndTheUserLeaveThem) {
  // The pool has 6 letters: a word of more than 3 letters is pruned.
  const struct {
    const char* name;
    std::string aFile;
    Lines addedInPump;  // to list 1, by the user, once it is filled
  } cases[] = {
      {"in order", "ape\r\nate\r\naxe\r\napple\r\n", {}},
      {"out of order", "axe\r\nate\r\napple\r\nape\r\n", {}},
      {"a long candidate", "apex\r\nate\r\nape\r\naxe\r\n", {}},
      {"the user adds to a filled list", "ape\r\nate\r\naxe\r\n", {"APEX", "", "ATE"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write('A', c.aFile);
    auto* list1 = Control<platform::SortedListBox>("Wordlist1");
    list1->clear();
    bool added = false;
    // Fires once, when list 1 has been filled and list 4 still shows the preparation line, which
    // is the moment a user could add words.
    fake.pump.onProcess = [&] {
      if (added || list1->count() == 0 || Items("Wordlist4").empty() ||
          Items("Wordlist4")[0] != "One moment please.....")
        return;
      added = true;
      for (const auto& w : c.addedInPump) list1->AddItem(w);
    };
    fake.dialogs.AnswerMessage(MsgResult::No);
    Search();
    fake.pump.onProcess = nullptr;
    // APEX is pruned and the empty line dropped, but the duplicate ATE stays and gives ATE * BOX *
    // CUP twice, so there are four solutions.
    EXPECT_EQ(Items("Wordlist1"), (c.addedInPump.empty() ? Lines{"APE", "ATE", "AXE"}
                                                         : Lines{"APE", "ATE", "ATE", "AXE"}));
    const Lines solutions = c.addedInPump.empty()
                                ? Lines{"APE * BOX * CUT", "ATE * BOX * CUP", "AXE * BOP * CUT", "Found 3 solutions"}
                                : Lines{"APE * BOX * CUT", "ATE * BOX * CUP", "ATE * BOX * CUP", "AXE * BOP * CUT",
                                        "Found 4 solutions"};
    const Lines list4 = Items("Wordlist4");
    ASSERT_GE(list4.size(), 2u);
    // The two log start lines are skipped before comparing the solutions.
    EXPECT_EQ(Lines(list4.begin() + 2, list4.end()), solutions);
  }
}

TEST_F(HeuristicGuiTest, SearchRunsUnderTheBusyCursorAndRestoresItHoweverItEnds) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::string lastMessage;
  };
  const Case cases[] = {
      {"to its end", [] {}, "Do you want to prune the 3 lists?"},
      {"ended early", [this] { std::remove((common::ProgramFolder() + "C.txt").c_str()); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    fake.dialogs.Clear();
    // A fresh fake per case, so the begin count and depth start at zero.
    fake.busy = platform::FakeBusyCursor();
    fake.dialogs.AnswerMessage(MsgResult::No);  // no weeding
    int pumps = 0, idlePumps = 0;
    // Counts every pump, and separately those that ran while the cursor was not busy.
    fake.pump.onProcess = [&] {
      ++pumps;
      idlePumps += fake.busy.Busy() ? 0 : 1;
    };
    Search();
    fake.pump.onProcess = nullptr;
    EXPECT_GT(pumps, 0);
    EXPECT_EQ(idlePumps, 0);
    EXPECT_FALSE(form->SearchRunning);
    EXPECT_GE(fake.busy.begins, 1);
    // A depth of zero after the search means that every begin was matched by an end, whichever way
    // the search ended.
    EXPECT_EQ(fake.busy.depth, 0);
    ASSERT_FALSE(fake.dialogs.Calls().empty());
    // Every dialog, including the load failure and the prune question, was asked while the cursor
    // was busy.
    for (const auto& call : fake.dialogs.Calls()) EXPECT_GE(call.busyDepth, 1) << call.text;
    if (!c.lastMessage.empty()) EXPECT_EQ(fake.dialogs.MessageTexts().back(), c.lastMessage);
  }
}

TEST_F(HeuristicGuiTest, DoubleClickNearTheEndOfABigSolutionListLaysThatSolutionIn) {
  fake.dialogs.AnswerMessage(MsgResult::No);
  Search();
  const Lines solutions = {"APE * BOX * CUT", "ATE * BOX * CUP", "AXE * BOP * CUT"};
  Lines lines;
  // Line i repeats solution i mod 3, so the 300000 lines end on the same cycle the solutions
  // started with.
  for (size_t i = 0; i < 300000; ++i) lines.push_back(solutions[i % 3]);
  auto* list4 = Control<platform::LineListView>("Wordlist4");
  list4->SetLines(lines);
  list4->scrollToBottom();
  // 299998 mod 3 is 1, the second solution.
  const int pick = 299998;  // "ATE * BOX * CUP"
  QRect row = list4->RowRect(pick);
  // Confirms that scrolling to the bottom put the chosen row in view, so the click hits it and not
  // a row mapped wrongly near the end.
  ASSERT_TRUE(list4->viewport()->rect().contains(row.center()));
  QTest::mouseClick(list4->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list4->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(list4->currentRow(), pick);
  const maker::MakerCore& core = form->Core();
  EXPECT_EQ(core.KeyWords.Cell(1, 0) + core.KeyWords.Cell(2, 0) + core.KeyWords.Cell(3, 0), "ATE");
  EXPECT_EQ(core.KeyWords.Cell(1, 1) + core.KeyWords.Cell(2, 1) + core.KeyWords.Cell(3, 1), "BOX");
  EXPECT_EQ(core.KeyWords.Cell(1, 2) + core.KeyWords.Cell(2, 2) + core.KeyWords.Cell(3, 2), "CUP");
  EXPECT_TRUE(core.PoolLetters().empty());
}

// Repeated words make 30,000 solutions, all found in one slice: their lines
// reach the lists in batches with pumps between, never in one long stretch.
TEST_F(HeuristicGuiTest, ManySolutionsOfOneSliceReachTheListsInBatches) {
  std::string a, b;
  // 100 APE lines times 100 BOX lines times 3 CUT lines gives 30000 solutions.
  for (int i = 0; i < 100; ++i) a += "ape\r\n", b += "box\r\n";
  Write('A', a);
  Write('B', b);
  Write('C', "cut\r\ncut\r\ncut\r\n");
  // A slice size of 2^30 lets every pair run in one slice, so batching must come from the line
  // output itself.
  form->SearchPairsPerSlice = 1u << 30;
  std::vector<int> counts;  // list 4's length at each pump of the loops
  DuringLoops([&](int) { counts.push_back(form->findChild<platform::LineListView*>("Wordlist4")->count()); });
  fake.dialogs.AnswerMessage(MsgResult::No);
  Search();
  const Lines log = Items("Wordlist4");
  // 30003 lines are the two start lines, the 30000 solutions and the count line.
  ASSERT_EQ(log.size(), 30003u);
  EXPECT_EQ(log[2], "APE * BOX * CUT");
  EXPECT_EQ(log[30001], "APE * BOX * CUT");
  EXPECT_EQ(log.back(), "Found 30000 solutions");
  EXPECT_EQ(Items("Candidates").size(), 30000u);
  ASSERT_GE(counts.size(), 3u);
  // Between consecutive pumps, and after the last one, fewer than 10000 lines arrive at a time.
  for (size_t i = 1; i < counts.size(); ++i) EXPECT_LT(counts[i] - counts[i - 1], 10000) << "pump " << i;
  EXPECT_LT(30003 - counts.back(), 10000);
}

TEST_F(HeuristicGuiTest, StopsSkipsAndAbortsDuringTheLoops) {
  struct Case {
    const char* name;
    std::function<void(HeuristicGuiTest&, int)> onPump;  // on the n-th pump of the loops
    Lines tail;                                           // list 4 after the log's start
  };
  const std::vector<Case> cases = {
      {"menu stop after the third pair",
       [](HeuristicGuiTest& t, int n) {
         if (n == 3) t.form->MenuItem("EndHeuristicSearchNow1")->trigger();
       },
       {"APE * BOX * CUT", "Found 1 solutions"}},
      {"status bar click skips the rest of APE",
       [](HeuristicGuiTest& t, int n) {
         if (n == 1) QTest::mouseClick(t.Control<QLabel>("SearchStatusBarPanel1"), Qt::LeftButton);
       },
       {"ATE * BOX * CUP", "AXE * BOP * CUT", "Found 2 solutions"}},
      {"Esc held down", [](HeuristicGuiTest& t, int n) { t.fake.keys.escDown = n >= 2; },
       {"", "User has aborted search.", "No Solutions found?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset per case, so a held Esc does not carry into the next search.
    fake.keys.escDown = false;
    // One pair per slice, so each loop pump follows exactly one pair and the hook's n counts
    // pairs.
    form->SearchPairsPerSlice = 1;
    fake.dialogs.AnswerMessage(MsgResult::No);
    DuringLoops([&](int n) { c.onPump(*this, n); });
    Search();
    Lines log = Items("Wordlist4");
    ASSERT_GE(log.size(), 2u);
    log.erase(log.begin(), log.begin() + 2);
    // "No Solutions found?" only marks this case: its log ends with a blank line and the abort
    // line, and the status panel is checked instead.
    if (c.tail.back() == "No Solutions found?") {
      EXPECT_EQ(log, (Lines{"", "User has aborted search."}));
      EXPECT_EQ(Panel3(), "No Solutions found");
    } else {
      EXPECT_EQ(log, c.tail);
    }
    EXPECT_FALSE(form->SearchRunning);
    EXPECT_TRUE(Control<QCheckBox>("ConditionsCheckbox")->isChecked());
    EXPECT_TRUE(Control<QPushButton>("HeuristicButton")->isEnabled());
    fake.pump.onProcess = nullptr;
  }
}

TEST_F(HeuristicGuiTest, SecondStartIsRefusedAndOnlyAnIndexNoLongerValidEndsTheLoops) {
  // One pair a slice; the pairs go APE with BET, BOP, BOX, then ATE ...
  const Lines all = {"APE * BOX * CUT", "ATE * BOX * CUP", "AXE * BOP * CUT", "Found 3 solutions"};
  // The status text shown when a list change leaves an index the loops go on to reach.
  const std::string ended = "Index out of range in Brute Force Search";
  auto list = [](HeuristicGuiTest& t, int n) {
    return t.form->findChild<platform::LineListView*>(("Wordlist" + std::to_string(n)).c_str());
  };
  struct Case {
    const char* name;
    int atPump;
    std::function<void(HeuristicGuiTest&)> change;
    Lines tail;  // list 4 after the log's start
    bool ends;
  };
  const std::vector<Case> cases = {
      {"a word added to list 3", 2,
       [](HeuristicGuiTest& t) { t.form->findChild<platform::SortedListBox*>("Wordlist3")->AddItem("CAT"); }, all,
       false},
      {"a word inserted at the top of list 1", 2, [&](HeuristicGuiTest& t) { list(t, 1)->InsertLine(0, "AAA"); },
       all, false},
      {"list 2 refilled with as many words", 2,
       [&](HeuristicGuiTest& t) { list(t, 2)->SetLines({"BAA", "BEE", "BII"}); }, all, false},
      {"a letter typed into an answer", 2, [](HeuristicGuiTest& t) { t.form->Core().KeyWords.SetCell(2, 0, "P"); },
       all, false},
      {"the pool changed", 2, [](HeuristicGuiTest& t) { --t.form->Core().Puzzle.PoolCount[5]; }, all, false},
      // List 3 is walked whole for every pair: its lost last word is an index
      // the next pair reaches.
      {"a word removed from list 3", 2, [&](HeuristicGuiTest& t) { list(t, 3)->RemoveRow(0); }, {}, true},
      // List 1 keeps APE: its solution comes, then ATE's index is gone.
      {"list 1 cut to its first word", 2, [&](HeuristicGuiTest& t) { list(t, 1)->SetLines({"APE"}); },
       {"APE * BOX * CUT"}, true},
      {"list 2 cut to two words", 1, [&](HeuristicGuiTest& t) { list(t, 2)->RemoveRow(2); }, {}, true},
      {"list 1 emptied", 2, [&](HeuristicGuiTest& t) { list(t, 1)->clear(); }, {}, true},
      // The next slice runs to the end: what it found past APE is not shown.
      {"list 1 cut while one slice runs to the end", 1,
       [&](HeuristicGuiTest& t) {
         list(t, 1)->SetLines({"APE"});
         t.form->SearchPairsPerSlice = 1000;
       },
       {"APE * BOX * CUT"}, true},
      {"list 2 cut while one slice runs to the end", 1,
       [&](HeuristicGuiTest& t) {
         list(t, 2)->RemoveRow(2);
         t.form->SearchPairsPerSlice = 1000;
       },
       {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->SearchPairsPerSlice = 1;
    // The pool is saved here and restored at the end of the case, because one case changes it.
    const maker::LetterTable pool = form->Core().Puzzle.PoolCount;
    fake.dialogs.Clear();
    fake.dialogs.AnswerMessage(MsgResult::No);
    // Cleared, so an earlier case's ended message cannot pass for this one.
    Control<QLabel>("StatusBar1Panel3")->setText("");
    int starts = 0;
    DuringLoops([&](int n) {
      if (n == 1) {
        ++starts;
        // The second start comes from inside the loops; starts counts it so the test can confirm
        // it ran exactly once.
        Search();  // refused: the loops keep their lists
      }
      if (n == c.atPump) c.change(*this);
    });
    Search();
    EXPECT_EQ(starts, 1);
    // The one queued answer was taken by the first start's prune question.
    EXPECT_EQ(fake.dialogs.PendingAnswers(), 0u);
    Lines log = Items("Wordlist4");
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Beginning brute force search");
    log.erase(log.begin(), log.begin() + 2);
    EXPECT_EQ(log, c.tail);
    // Only the cases that remove an index the loops still reach show the ended message; additions
    // and same-length refills do not.
    if (c.ends) EXPECT_EQ(Panel3(), ended);
    else EXPECT_NE(Panel3(), ended);
    EXPECT_FALSE(form->SearchRunning);
    EXPECT_TRUE(Control<QCheckBox>("ConditionsCheckbox")->isChecked());
    fake.pump.onProcess = nullptr;
    // Undo the typed letter and the pool change, so the next case starts from the same puzzle.
    form->Core().KeyWords.SetCell(2, 0, "");
    form->Core().Puzzle.PoolCount = pool;
  }
}

TEST_F(HeuristicGuiTest, ListsThatCannotMakeThePoolEndTheSearchBeforeTheLoops) {
  struct Case {
    const char* what;
    std::string a, b, c;  // the letter files
    std::string message;
  };
  const Case cases[] = {
      // Every word fits, but the longest three give 1 + 1 + 1 of the 6 pool letters.
      {"words too short", "ae\r\nat\r\n", "bo\r\n", "cu\r\nct\r\n",
       "Acrostic search failed because words in list are too short"},
      {"a pool letter in no list", "ape\r\nate\r\n", "bop\r\nbet\r\n", "cup\r\ncut\r\n",
       "Ooops! Letter(s) missing from the lists: X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write('A', c.a);
    Write('B', c.b);
    Write('C', c.c);
    fake.dialogs.Clear();
    fake.dialogs.AnswerMessage(MsgResult::No);
    Search();
    EXPECT_EQ(Panel3(), c.message);
    // List 4 still holds only the preparation lines, so the loops never began.
    EXPECT_EQ(Items("Wordlist4"), (Lines{"One moment please.....", "Preparing the brute force search"}))
        << "no loops ran";
    EXPECT_FALSE(form->SearchRunning);
    EXPECT_TRUE(Control<QCheckBox>("ConditionsCheckbox")->isChecked());
  }
}

TEST_F(HeuristicGuiTest, TheButtonIsOnInRedOnlyWithExactlyThreeEmptyAnswers) {
  auto* button = Control<QPushButton>("HeuristicButton");
  auto* keyWords = Control<QTableWidget>("KeyWords");
  // The button is red when its style sheet names #ff0000.
  auto red = [&] { return button->styleSheet().contains("#ff0000"); };
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(red());
  keyWords->setFocus();
  keyWords->setCurrentCell(0, 2);
  // A letter in the first answer's second cell leaves two empty answers, which turns the button
  // off.
  QTest::keyClick(keyWords, 'p');  // A P: two empty answers left
  ASSERT_EQ(form->NumEmpty(), 2);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(red());
  // The menu's way in says why it will not start.
  fake.dialogs.Clear();
  // The menu handler runs the same check but says why, instead of staying silent.
  form->HeuristicButtonClick();
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{" There must be 3 and only 3 empty Answers available "});
  EXPECT_FALSE(form->SearchRunning);
  // Backspace removes the letter, so there are three empty answers again and the button is back on
  // and red.
  QTest::keyClick(keyWords, Qt::Key_Backspace);
  ASSERT_EQ(form->NumEmpty(), 3);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(red());
}

TEST_F(HeuristicGuiTest, TheButtonStaysOffWithMoreThanThreeEmptyAnswers) {
  // Four answers A, B, C and D; the pool after the initials is A D E O P T U X.
  form->Core().QuotesEditorDblClick("Abcd@@Cab toe pux dad");
  ASSERT_EQ(form->Core().Puzzle.NumKeywords, 4);
  auto* button = Control<QPushButton>("HeuristicButton");
  auto* keyWords = Control<QTableWidget>("KeyWords");
  keyWords->setFocus();
  struct Step {
    int row;
    char key;  // '\b' takes back the letter before the cursor
    int empty;
    bool on;
  };
  // The button is on only at exactly three empty answers: for example, 'p' in row 0 makes 3 empty
  // and turns it on, and a second letter in row 1 makes 2 and turns it off.
  const Step steps[] = {{0, 'p', 3, true},  {0, '\b', 4, false}, {0, 'p', 3, true},
                        {1, 'o', 2, false}, {1, '\b', 3, true},  {0, '\b', 4, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "row " << s.row << " key " << int(s.key));
    // Letters are typed at the second cell; Backspace is sent from the third, so it takes back the
    // letter just before the cursor.
    keyWords->setCurrentCell(s.row, s.key == '\b' ? 3 : 2);
    QTest::keyClick(keyWords, s.key);
    ASSERT_EQ(form->NumEmpty(), s.empty);
    EXPECT_EQ(button->isEnabled(), s.on);
    EXPECT_EQ(button->styleSheet().contains("#ff0000"), s.on);
  }
}

TEST_F(HeuristicGuiTest, LayInNeedsExactlyThreeEmptyAnswers) {
  fake.dialogs.AnswerMessage(MsgResult::No);
  Search();
  auto* keyWords = Control<QTableWidget>("KeyWords");
  keyWords->setFocus();
  keyWords->setCurrentCell(1, 2);
  // Filling one answer's letter leaves two empty answers, so the lay-in that follows is refused.
  QTest::keyClick(keyWords, 'o');  // B O
  ASSERT_EQ(form->NumEmpty(), 2);
  fake.dialogs.Clear();
  auto* list4 = Control<platform::LineListView>("Wordlist4");
  const QRect row = list4->RowRect(2);  // APE * BOX * CUT
  QTest::mouseClick(list4->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list4->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{" There must be 3 and only 3 empty Answers available "});
  const maker::MakerCore& core = form->Core();
  // The refusal leaves every answer as it was, with only the typed O.
  EXPECT_EQ(maker::Keystring(core, 0), "A");
  EXPECT_EQ(maker::Keystring(core, 1), "BO");
  EXPECT_EQ(maker::Keystring(core, 2), "C");
  EXPECT_TRUE(Control<QCheckBox>("ConditionsCheckbox")->isChecked());
}

TEST_F(HeuristicGuiTest, LayInRefusesWhatNoLongerFitsOrIsNoSolution) {
  fake.dialogs.AnswerMessage(MsgResult::No);
  Search();
  auto* list4 = Control<platform::LineListView>("Wordlist4");
  // Row 6 uses two O and two X, which the pool cannot supply; row 7 lacks a middle word.
  list4->AppendLine("ATE * BOX * COX");
  list4->AppendLine("ATE * * CUP");
  // Row 0 is a log line, not a solution, and row 7 is malformed; both are refused silently, and
  // only row 6 gets the message.
  for (int rowIndex : {0, 6, 7}) {
    SCOPED_TRACE(rowIndex);
    fake.dialogs.Clear();
    QRect row = list4->RowRect(rowIndex);
    QTest::mouseClick(list4->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list4->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(form->NumEmpty(), 3);
    EXPECT_EQ(form->Core().PoolLetters(), "EOPTUX");
    EXPECT_EQ(fake.dialogs.MessageTexts(),
              rowIndex == 6 ? Lines{"These three words no longer complete the letter pool"} : Lines{});
  }
}

TEST_F(HeuristicGuiTest, WeederShowsItsCaptionsAndStatusPanels) {
  struct Text { const char* control; const char* text; };
  const Text texts[] = {
      {"TitleLabel", "Word Weeder - Exclude Checked"}, {"List1Button", "1."}, {"List2Button", "2."},
      {"List3Button", "3."}, {"DictionaryLookup", "Lookup"}, {"HelpButton", "Help"},
      {"CopyButton", "Copy Checks"}, {"BailOutButton", "Cancel"}, {"OkayButton", "OK"},
      {"ExpungeButton", "Expunge Checked Items from Dictionary - Caution!"},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.control);
    QWidget* w = Control<QWidget>(t.control, &weeder);
    ASSERT_NE(w, nullptr);
    // The title is a label and every other control is a button, so the cast picks the matching
    // text.
    const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                  : qobject_cast<QAbstractButton*>(w)->text();
    EXPECT_EQ(shown.toStdString(), t.text);
  }
  // All but the title are speed buttons: none takes the focus from the list.
  for (const Text& t : texts)
    if (qobject_cast<QAbstractButton*>(Control<QWidget>(t.control, &weeder)))
      EXPECT_EQ(Control<QWidget>(t.control, &weeder)->focusPolicy(), Qt::NoFocus) << t.control;
  EXPECT_TRUE(Control<QWidget>("BailOutButton", &weeder)->styleSheet().contains("#0000ff"));
  EXPECT_TRUE(Control<QWidget>("OkayButton", &weeder)->styleSheet().contains("#ff0000"));
  EXPECT_TRUE(Control<QWidget>("OkayButton", &weeder)->styleSheet().contains("bold"));
  struct Panel { const char* text; int width; };
  // The three status panels' texts and widths, in panel order.
  const Panel panels[] = {{"Deleting:", 150}, {"Index:", 100}, {"Count: ", 50}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* label = Control<QLabel>(("StatusBar1Panel" + std::to_string(i)).c_str(), &weeder);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), panels[i].text);
    EXPECT_EQ(label->width(), panels[i].width);
  }
  for (const char* item : {"LookupwordatMerriamWebster1", "LookupwordatMerriamWebster2", "LookupwordatMerriamWebster3"})
    EXPECT_EQ(weeder.findChild<QAction*>(item)->text().toStdString(), "Look up word at Merriam-Webster") << item;
}

TEST_F(HeuristicGuiTest, WeederHelpShowsItsFileOrSaysItIsMissing) {
  auto* help = Control<QTextEdit>("WordWeederHelp", &weeder);
  const std::string path = common::ProgramFolder() + "Help6.rtf";
  // With the help file removed, the button must report the full path.
  QFile::remove(QString::fromStdString(path));
  help->setPlainText("shown before");
  weeder.show();
  fake.dialogs.Clear();
  QTest::mouseClick(Control<QPushButton>("HelpButton", &weeder), Qt::LeftButton);
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"Cannot find help file " + path});
  EXPECT_EQ(help->toPlainText().toStdString(), "shown before");
  EXPECT_TRUE(help->isVisible());
  for (const char* list : {"List1Box", "List2Box", "List3Box"})
    EXPECT_FALSE(Control<QWidget>(list, &weeder)->isVisible()) << list;
  // A press in the help closes it and shows list 1.
  QTest::mouseClick(help->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(Control<QWidget>("List1Box", &weeder)->isVisible());

  // A minimal valid RTF is enough to load without a message.
  ASSERT_TRUE(common::WriteFileAtomic(path, "{\\rtf1\\ansi Weeding help\\par}"));
  fake.dialogs.Clear();
  QTest::mouseClick(Control<QPushButton>("HelpButton", &weeder), Qt::LeftButton);
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  EXPECT_NE(help->toPlainText().toStdString().find("Weeding help"), std::string::npos);
  weeder.hide();
}

TEST_F(HeuristicGuiTest, WeederDropsCheckedWordsAndCancelEndsTheSearch) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "Cancel" : "OK");
    fake.dialogs.AnswerMessage(MsgResult::Yes);  // weed the lists
    // onWait runs while the search waits on the weeder: it checks list 1, switches to list 2,
    // checks BOX (row 2 of BET BOP BOX), and then closes with OK or Cancel.
    fake.pump.onWait = [&] {
      EXPECT_TRUE(weeder.isVisible());
      EXPECT_EQ(Items("List1Box", &weeder), (Lines{"APE", "ATE", "AXE"}));
      auto* list2 = Control<platform::LineListView>("List2Box", &weeder);
      QTest::mouseClick(Control<QPushButton>("List2Button", &weeder), Qt::LeftButton);
      EXPECT_TRUE(list2->isVisible());
      list2->Model().setData(list2->Model().index(2), Qt::Checked, Qt::CheckStateRole);  // BOX
      if (const char* keep = std::getenv("QUILLET_SHOTS")) weeder.grab().save(QString(keep) + "/word_weeder.png");
      QTest::mouseClick(Control<QPushButton>(cancel ? "BailOutButton" : "OkayButton", &weeder), Qt::LeftButton);
    };
    Search();
    EXPECT_FALSE(weeder.isVisible());
    // Both OK and Cancel drop the checked BOX from list 2.
    EXPECT_EQ(Items("Wordlist2"), (Lines{"BET", "BOP"}));
    if (cancel) {
      // Cancel ends the search before the loops, so only the preparation lines are shown.
      EXPECT_EQ(Items("Wordlist4"), (Lines{"One moment please.....", "Preparing the brute force search"}));
    } else {
      EXPECT_EQ(Items("Wordlist4"), (Lines{"Beginning brute force search", "Use Right-click menu to EXIT",
                                           "AXE * BOP * CUT", "Found 1 solutions"}));
    }
    EXPECT_FALSE(form->SearchRunning);
  }
}

TEST_F(HeuristicGuiTest, WeederExpungeRemovesCheckedWordsFromTheLetterFiles) {
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // weed
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // expunge
  fake.pump.onWait = [&] {
    auto* list1 = Control<platform::LineListView>("List1Box", &weeder);
    // Row 1 of list 1 is ATE, which the expunge removes from the A file.
    list1->Model().setData(list1->Model().index(1), Qt::Checked, Qt::CheckStateRole);  // ATE
    QTest::mouseClick(Control<QPushButton>("ExpungeButton", &weeder), Qt::LeftButton);
    // Every list holds more than one word: A, B and C were each rewritten,
    // C last.
    EXPECT_EQ(Items("Worklist1", &weeder), (Lines{"cox", "cup", "cut"}));
    EXPECT_EQ(Control<QPlainTextEdit>("Memo1", &weeder)->toPlainText(), "Deleted ate");
    EXPECT_EQ(Items("List1Box", &weeder), (Lines{"APE", "AXE"}));
    QTest::mouseClick(Control<QPushButton>("OkayButton", &weeder), Qt::LeftButton);
  };
  Search();
  // ATE is gone from the A file, while APPLE stays because only the checked word is removed; the B
  // file keeps its words.
  EXPECT_EQ(Read('A'), "ape\r\naxe\r\napple\r\n");
  EXPECT_EQ(Read('B'), "bet\r\nbop\r\nbox\r\n");
  ASSERT_GE(fake.dialogs.MessageTexts().size(), 2u);
  // The second message is the expunge question, which names the checked word as its example.
  EXPECT_EQ(fake.dialogs.MessageTexts()[1],
            "This will expunge the rejected words in this list from the Dictionary!\r\rExample: ATE \r... etc. "
            "will be deleted \r\rGo ahead and Expunge?");
  // Without ATE, two solutions remain: APE * BOX * CUT and AXE * BOP * CUT.
  EXPECT_EQ(Items("Wordlist4").back(), "Found 2 solutions");
}

}  // namespace

namespace {

TEST_F(HeuristicGuiTest, ClosingTheWindowStopsTheLoopsAndTheWeeding) {
  // Queues No for the two questions the close may ask, so the window does not wait for an answer.
  auto answerCloseQuestions = [this] {
    fake.dialogs.AnswerMessage(MsgResult::No);
    fake.dialogs.AnswerMessage(MsgResult::No);
  };
  form->SearchPairsPerSlice = 1;
  fake.dialogs.AnswerMessage(MsgResult::No);  // no weeding
  // Closing at the first loop pump, after one pair per slice, ends the loops with only APE and BET
  // tried.
  DuringLoops([&](int n) {
    if (n != 1) return;
    answerCloseQuestions();
    form->close();
  });
  Search();
  EXPECT_FALSE(form->SearchRunning);
  EXPECT_EQ(Panel3(), "No Solutions found");  // only APE BET was tried

  fake.pump.onProcess = nullptr;
  // The closing questions may not all have been asked, so leftover answers are cleared before the
  // window is shown again.
  fake.dialogs.Clear();  // the close questions may not all have been asked
  form->show();
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // weed
  // Closing while the weeder waits makes it bail out, so the search ends before its loops.
  fake.pump.onWait = [&] {
    answerCloseQuestions();
    form->close();
  };
  Search();
  EXPECT_TRUE(weeder.WeederBailOut);
  EXPECT_FALSE(weeder.isVisible());
  EXPECT_FALSE(form->SearchRunning);
  EXPECT_EQ(Items("Wordlist4"), (Lines{"One moment please.....", "Preparing the brute force search"}));
}

TEST_F(HeuristicGuiTest, ExitProgramEndsTheLoopsAndTheWeeding) {
  form->SearchPairsPerSlice = 1;
  fake.dialogs.AnswerMessage(MsgResult::No);  // no weeding
  int pumpsAfterExit = -1;
  // pumpsAfterExit starts counting once Exit is triggered, to show that no further loop pump
  // follows it.
  DuringLoops([&](int n) {
    if (pumpsAfterExit >= 0) ++pumpsAfterExit;
    if (n == 1) {
      form->MenuItem("ExitProgram1")->trigger();
      pumpsAfterExit = 0;
    }
  });
  Search();
  EXPECT_FALSE(form->SearchRunning);
  // Zero means that Exit ended the loops before any further pump.
  EXPECT_EQ(pumpsAfterExit, 0);
  EXPECT_EQ(Panel3(), "No Solutions found");  // only APE BET was tried
  EXPECT_TRUE(Control<QCheckBox>("ConditionsCheckbox")->isChecked());

  fake.pump.onProcess = nullptr;
  fake.dialogs.Clear();
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // weed
  // Exit during the weeding bails the weeder out just as closing does, without asking any question
  // of its own.
  fake.pump.onWait = [&] { form->MenuItem("ExitProgram1")->trigger(); };
  Search();
  EXPECT_TRUE(weeder.WeederBailOut);
  EXPECT_FALSE(weeder.isVisible());
  EXPECT_FALSE(form->SearchRunning);
  // Exit asks nothing: only the weeding question came.
  EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"Do you want to prune the 3 lists?"}));
}

}  // namespace
