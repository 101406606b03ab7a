// The manual entry window used as a user uses it: opened from the menu after
// a click on a quote line, typed into, and each button pressed, with the
// dialog fake answering; the puzzle model, the controls and the saved file read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/manual_entry_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/line_list.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using platform::MsgResult;
using Lines = std::vector<std::string>;

// Fixture that drives the real main window with a TManualEntry attached, so every step goes
// through the same clicks, menu actions and dialog fake that a user's session would use. form and
// fake come from the fixture.
class ManualEntryTest : public maker_test::MakerWindowFixture<> {
 protected:
  void SetUp() override {
    // The fixture's own set-up runs first. ASSERT_NO_FATAL_FAILURE stops this set-up if that one
    // failed, since form and fake would then be unusable.
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", Lines{});
    // FormCreate runs before the manual entry window is attached. Clear then drops whatever
    // dialogs start-up showed, so each test's MessageTexts() holds only the questions that test
    // caused.
    form->FormCreate();
    form->AttachManualEntry(&entry);
    form->show();
    fake.dialogs.Clear();
  }
  maker::MakerCore& Core() { return form->Core(); }

  // A single click, then optionally a double-click, on a line of the quotes editor.
  void ClickQuoteLine(int line, bool twice = false) {
    auto* editor = Control<QTextEdit>("QuotesEditor");
    // The help text or a built puzzle may cover the quotes editor: the user goes to the Quotes view first.
    if (editor->isHidden()) QTest::mouseClick(Control<QWidget>("QuotesViewButton"), Qt::LeftButton);
    // findBlockByNumber takes a zero-based line. The cursor is then moved one character into that
    // block so the click lands inside the line's text rather than on its left edge.
    QTextCursor at(editor->document()->findBlockByNumber(line));
    at.movePosition(QTextCursor::Right);
    const QPoint where = editor->cursorRect(at).center();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, where);
    // The double click is the road that builds a puzzle from the line: BothRoads and QuoteLineRoad
    // read the result. The single click alone is what Manual Entry later shows in its fields.
    if (twice) QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, where);
  }
  // Sets the three fields directly, without key events, for tests that only need the values in
  // place. Each call replaces all three fields, so no CLEAR is needed before it.
  void Type(const Lines& quote, const std::string& author, const std::string& work) {
    platform::SetLines(entry.ManualQuote, quote);
    entry.AuthorEdit->setText(QString::fromStdString(author));
    entry.QuoteSourceEdit->setText(QString::fromStdString(work));
  }
  // One left click through QTest, so the button's clicked signal runs as it would for a user.
  void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  std::string QuoteWindowText() { return Control<QTextEdit>("QuoteWindow")->toPlainText().toStdString(); }
  // Saves the puzzle to a file in the test folder and gives the line after "[QUOTE]".
  std::string SavedQuoteLine() {
    // The old file is removed first, so a save that writes nothing cannot hand back a file left by
    // an earlier case. In that case ReadLines fails, the lines stay empty and the result is
    // "(none)".
    const std::string path = common::ProgramFolder() + "saved.qlt";
    std::remove(path.c_str());
    // The queued answer accepts the Save Puzzle dialog with this path. It must be queued before
    // Trigger, because the dialog is asked during the action.
    fake.dialogs.AnswerFile(true, path);
    Trigger("Puzzle2");
    Lines lines;
    EXPECT_TRUE(common::ReadLines(path, lines));
    // The bound i + 1 < size keeps lines[i + 1] in range, so a "[QUOTE]" on the very last line is
    // not matched.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == "[QUOTE]") return lines[i + 1];
    return "(none)";
  }
  // What a refused or declined Make Puzzle must leave as it was.
  struct PuzzleState {
    // Everything a refused or declined Make Puzzle could touch: the quote line, master quote, pool
    // letters, file name and answer count, plus the second column of KeyWords and of NumberGrid
    // for each answer.
    std::string quoteLine, master, pool, fileName;
    int answers;
    Lines answerStarts, ties;
    // Defaulted equality compares member by member, so EXPECT_EQ(State(), before) fails on any
    // single change.
    bool operator==(const PuzzleState&) const = default;
  };
  PuzzleState State() {
    PuzzleState s{Core().Puzzle.QuoteLine, Core().Puzzle.MasterQuote, Core().PoolLetters(), Core().PuzzleFileName,
                  Core().Puzzle.NumKeywords, {}, {}};
    // Rows are read only up to NumKeywords, so grid rows past the puzzle's answers never enter the
    // comparison.
    for (int r = 0; r < Core().Puzzle.NumKeywords; ++r) {
      s.answerStarts.push_back(Core().KeyWords.Cell(1, r));
      s.ties.push_back(Core().NumberGrid.Cell(1, r));
    }
    return s;
  }

  // Owned by the fixture and attached to form in SetUp. The tests read its controls and its
  // Strings directly.
  maker_gui::TManualEntry entry;
};

TEST_F(ManualEntryTest, OpensWithTheClickedQuoteLineThenEachButtonActs) {
  Control<QTextEdit>("QuotesEditor")->setPlainText("Anonymous (attrib.)@Proverbs@Look before you leap\n");
  ClickQuoteLine(0);
  Trigger("ManualEntry1");
  EXPECT_TRUE(entry.isVisible());
  EXPECT_EQ(entry.AuthorEdit->text(), "Anonymous (attrib.)");
  EXPECT_EQ(entry.QuoteSourceEdit->text(), "Proverbs");
  EXPECT_EQ(platform::GetLines(entry.ManualQuote), (Lines{"Look before you leap"}));
  // A screenshot is written only when QUILLET_SHOTS names a folder. Otherwise nothing is written.
  if (const char* shots = std::getenv("QUILLET_SHOTS"))
    entry.grab().save(QString::fromStdString(std::string(shots) + "/manual-entry.png"));
  EXPECT_TRUE(entry.testAttribute(Qt::WA_WState_Visible));
  // Not modal, so the main window stays usable while it is open. The search test below relies on
  // this when it presses Make Puzzle while the main window's search runs.
  EXPECT_FALSE(entry.isModal());

  // CLEAR empties the box, the edits and the strings.
  entry.Strings = {"Q", "A", "W", "D"};
  // Strings were seeded with markers so the checks can tell which were emptied. SpeedButton1,
  // CLEAR, empties quote, author and work but leaves ManualDisplayLine at "D".
  Press(entry.SpeedButton1);
  EXPECT_EQ(entry.ManualQuote->toPlainText(), "");
  EXPECT_EQ(entry.AuthorEdit->text(), "");
  EXPECT_EQ(entry.QuoteSourceEdit->text(), "");
  EXPECT_EQ(entry.Strings.ManualQuoteText + entry.Strings.ManualAuthor + entry.Strings.ManualWork, "");
  EXPECT_EQ(entry.Strings.ManualDisplayLine, "D");

  // Add Quote: a part empty is refused, the window staying.
  QTest::keyClicks(entry.ManualQuote, "Be brief");
  // Quote and author are typed but the work is left empty, so Add Quote must refuse with
  // "Incomplete Data!" and stay open.
  QTest::keyClicks(entry.AuthorEdit, "Anonymous");
  Press(entry.AddQuoteButton);
  EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"Incomplete Data!"}));
  EXPECT_TRUE(entry.isVisible());

  // Complete: the quote line and an empty line appended; nothing saved.
  fake.dialogs.Clear();
  // QuotesChanged is reset first so that the next check proves Add Quote set it.
  Core().QuotesChanged = false;
  QTest::keyClicks(entry.QuoteSourceEdit, "Sayings");
  // With all three parts filled, the new line is author@work@quote. It goes after the line already
  // there and is followed by an empty line, and no dialog at all is shown.
  Press(entry.AddQuoteButton);
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  EXPECT_FALSE(entry.isVisible());
  EXPECT_TRUE(Core().QuotesChanged);
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")),
            (Lines{"Anonymous (attrib.)@Proverbs@Look before you leap", "Anonymous@Sayings@Be brief", ""}));
  // Adding only marks the quotes as changed. No quotes.txt appears in the program folder.
  EXPECT_FALSE(common::FileExists(common::ProgramFolder() + "quotes.txt"));

  // EXIT closes without making anything.
  Trigger("ManualEntry1");
  // EXIT hides the window and leaves PuzzleActive false, so no puzzle was built on the way out.
  Press(entry.ManualExitButton);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_FALSE(Core().PuzzleActive);
}

TEST_F(ManualEntryTest, MakePuzzleBuildsTheTypedPuzzleAndKeepsTheFileName) {
  // A file name and caption are set first to prove that Make Puzzle, unlike an open, leaves both
  // as they were.
  Core().PuzzleFileName = "/puzzles/old.qlt";
  form->SetCaption("/puzzles/old.qlt");
  const QString caption = form->windowTitle();
  Trigger("ManualEntry1");
  Press(entry.SpeedButton1);
  QTest::keyClicks(entry.ManualQuote, "I met a man");
  QTest::keyClicks(entry.AuthorEdit, "Tim");
  QTest::keyClicks(entry.QuoteSourceEdit, "Ma");
  // Yes is queued for the erase question that Make Puzzle asks before it replaces the current
  // puzzle.
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Press(entry.MakePuzzleButton);

  EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"This will erase any current puzzle. Continue?"}));
  EXPECT_FALSE(entry.isVisible());
  const maker::Tpuzzle& p = Core().Puzzle;
  EXPECT_EQ(p.Quote, "I met a man");
  EXPECT_EQ(p.Author, "Tim");
  EXPECT_EQ(p.Work, "Ma");
  EXPECT_EQ(p.QuoteText, "I MET A MAN");
  EXPECT_EQ(p.Acrostic, "TIMMA");
  EXPECT_EQ(p.NumCells, 11);
  int last = 0;
  // Cells are 1-based. Only letter cells carry a number, counting up from 1 in order, so the 8
  // letters I, M, E, T, A, M, A, N get 1 to 8 and the blanks stay 0.
  for (int k = 1; k <= p.NumCells; ++k)
    if (p.Cells[k].CellNumber) EXPECT_EQ(p.Cells[k].CellNumber, ++last);
  EXPECT_EQ(last, 8);
  Lines starts;
  // Each answer row joins its label in column 0 with its first letter in column 1. Answers A to E
  // take T, I, M, M, A from the acrostic in turn.
  for (int r = 0; r < p.NumKeywords; ++r) starts.push_back(Core().KeyWords.Cell(0, r) + Core().KeyWords.Cell(1, r));
  EXPECT_EQ(starts, (Lines{"AT", "BI", "CM", "DM", "EA"}));
  // Pool letters: the quote's letters I, M, E, T, A, M, A, N minus the acrostic's T, I, M, M, A
  // leave E, A, N. They are given sorted as "AEN".
  EXPECT_EQ(Core().PoolLetters(), "AEN");
  EXPECT_TRUE(Core().PuzzleActive);
  EXPECT_FALSE(Core().PuzzleChanged);
  // The quote window and the window's display line both read "quote - author work".
  EXPECT_EQ(QuoteWindowText(), "I met a man - Tim Ma");
  EXPECT_EQ(entry.Strings.ManualDisplayLine, "I met a man - Tim Ma");
  EXPECT_EQ(Core().PuzzleFileName, "/puzzles/old.qlt");
  EXPECT_EQ(form->windowTitle(), caption);
  // Make Puzzle does not add the typed quote to the quotes editor, which stays empty.
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), Lines{});
  // The saved [QUOTE] line is built as author@work@quote, not from the display line.
  EXPECT_EQ(SavedQuoteLine(), "Tim@Ma@I met a man");
}

TEST_F(ManualEntryTest, QuoteBoxLinesJoinWithoutASeparator) {
  struct Case {
    const char* name;
    std::function<void(QTextEdit*)> type;
    int cells;
    const char* quote;
  } cases[] = {
      {"one line", [](QTextEdit* e) { QTest::keyClicks(e, "I met a man"); }, 11, "I met a man"},
      {"two lines",
       [](QTextEdit* e) {
         QTest::keyClicks(e, "I met");
         QTest::keyClick(e, Qt::Key_Return);
         QTest::keyClicks(e, "a man");
       },
       10, "I meta man"},
      {"a break inside a line",
       [](QTextEdit* e) {
         QTest::keyClicks(e, "I met");
         QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
         QTest::keyClicks(e, "a man");
       },
       10, "I meta man"},
      {"a blank ending the line",
       [](QTextEdit* e) {
         QTest::keyClicks(e, "I met ");
         QTest::keyClick(e, Qt::Key_Return);
         QTest::keyClicks(e, "a man ");
       },
       11, "I met a man"},
      // The quote line splits at its first two "@": the quotation keeps one.
      {"an @ in the quotation", [](QTextEdit* e) { QTest::keyClicks(e, "I met @ a man"); }, 12, "I met @ a man"},
  };
  // Each case starts from CLEAR in a freshly triggered window and answers Yes to the erase
  // question, so no earlier case's text or puzzle carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.Clear();
    Trigger("ManualEntry1");
    Press(entry.SpeedButton1);
    c.type(entry.ManualQuote);
    QTest::keyClicks(entry.AuthorEdit, "Tim");
    QTest::keyClicks(entry.QuoteSourceEdit, "Ma");
    fake.dialogs.AnswerMessage(MsgResult::Yes);
    Press(entry.MakePuzzleButton);
    EXPECT_EQ(Core().Puzzle.Quote, c.quote);
    EXPECT_EQ(Core().Puzzle.NumCells, c.cells);
    // The quote is read back from a saved file, so the joined text must survive writing too.
    EXPECT_EQ(SavedQuoteLine(), std::string("Tim@Ma@") + c.quote);
  }
}

TEST_F(ManualEntryTest, AnsweredNoClosesAndKeepsThePuzzle) {
  Core().QuotesEditorDblClick("Tim@@I met a man");
  Core().PuzzleFileName = "/puzzles/tim.qlt";
  const PuzzleState before = State();
  Trigger("ManualEntry1");
  Type({"Be brief"}, "Eb", "B");
  // No to the erase question still closes the window, but the puzzle and the file it saves stay as
  // they were.
  fake.dialogs.AnswerMessage(MsgResult::No);
  Press(entry.MakePuzzleButton);
  EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"This will erase any current puzzle. Continue?"}));
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(State(), before);
  EXPECT_EQ(SavedQuoteLine(), "Tim@@I met a man");
}

TEST_F(ManualEntryTest, RefusedDataKeepsTheWindowOpenAndThePuzzleWhole) {
  const std::string section = ": the puzzle file would read it as a section.";
  struct Case {
    Lines quote;
    std::string author, work, message;
  } cases[] = {
      {{"", "I met a man"}, "Tim", "Ma", "Incomplete Data! All fields required."},
      {{"I met a man"}, "", "Ma", "Incomplete Data! All fields required."},
      {{"I met a man"}, "Tim", "", "Incomplete Data! All fields required."},
      {{"I met a man"}, "Quin", "X",
       "Impossible Acrostic: Letter Q appears 1 times in Author/Work but only 0 times in Quote"},
      {{std::string(1001, 'A')}, "A", "A", "The quotation has 1001 characters; a puzzle holds at most 1000."},
      {{std::string(60, 'E')}, std::string(52, 'E'), "E",
       "Author and work have 53 letters; a puzzle holds at most 52 answers."},
      {{"!!!"}, "(a)", "(b)", "The quotation has no letters."},
      {{"I met a man"}, "T@im", "Ma", "Author and Work may not contain @"},
      {{"I met a man"}, "Tim", "M@a", "Author and Work may not contain @"},
      {{"I met [quote] a man"}, "Tim", "Ma", "The quotation cannot hold [QUOTE]" + section},
      {{"I met a man"}, "Tim [Title]", "Ma", "The author cannot hold [TITLE]" + section},
  };
  // Worked cases: "Quin" + "X" needs a Q that the quote lacks. 1001 characters pass the 1000
  // limit. 52 E's plus one give 53 acrostic letters against 52 answers. "!!!" has no letters
  // although "(a)" and "(b)" do. Markers are matched without regard to case, so "[quote]" is
  // reported as "[QUOTE]".
  Core().QuotesEditorDblClick("Tim@@I met a man");
  Core().PuzzleFileName = "/puzzles/tim.qlt";
  const PuzzleState before = State();
  // Every case must leave the window open and State() unchanged, so all cases start from the same
  // puzzle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " " + c.author);
    fake.dialogs.Clear();
    Trigger("ManualEntry1");
    // Type overwrites all three fields, so a case needs no CLEAR after the one before.
    Type(c.quote, c.author, c.work);
    Press(entry.MakePuzzleButton);
    EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{c.message});
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(State(), before);
  }
  // Add Quote refuses an "@" in author or work too: the line would split there.
  fake.dialogs.Clear();
  Type({"Be brief"}, "Anon@ymous", "Sayings");
  Press(entry.AddQuoteButton);
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"Author and Work may not contain @"});
  EXPECT_TRUE(entry.isVisible());
  // The refused Add Quote leaves the quotes editor with no line.
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), Lines{});
}

TEST_F(ManualEntryTest, BothRoadsGiveTheSameSparesLocksAndSingles) {
  // Packs into one string the spare count for each letter 1..kLetters, the single letters, and an
  // 'L' or '.' for each cell. One comparison then covers all three.
  auto snapshot = [this] {
    std::string s;
    const maker::Tpuzzle& p = Core().Puzzle;
    for (int i = 1; i <= maker::kLetters; ++i) s += std::to_string(p.SpareCount[i]);
    s += "|" + p.SingleLetters + "|";
    for (int k = 1; k <= p.NumCells; ++k) s += p.Cells[k].Locked ? 'L' : '.';
    return s;
  };
  Trigger("ManualEntry1");
  Type({"I met a man"}, "Tim", "Ma");
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Press(entry.MakePuzzleButton);
  const std::string manual = snapshot();
  EXPECT_EQ(Core().Puzzle.SingleLetters, "E*N*");

  // The same author, work and quote, given as a quote line and double-clicked, must give the same
  // spare counts, single letters and locked cells as the manual road.
  Control<QTextEdit>("QuotesEditor")->setPlainText("Tim@Ma@I met a man\n");
  ClickQuoteLine(0, true);
  EXPECT_EQ(Core().Puzzle.QuoteLine, "Tim@Ma@I met a man");
  EXPECT_EQ(snapshot(), manual);
}

TEST_F(ManualEntryTest, QuoteLineRoadFillsTheWindowAndRefusesMarkers) {
  Control<QTextEdit>("QuotesEditor")->setPlainText("Tim@Ma@I met a man\nTim@Ma@I met [quote] a man\n");
  ClickQuoteLine(0, true);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(entry.QuoteSourceEdit->text(), "Ma");
  EXPECT_EQ(entry.AuthorEdit->text(), "Tim");
  EXPECT_EQ(platform::GetLines(entry.ManualQuote), Lines{"I met a man"});

  const PuzzleState before = State();
  fake.dialogs.Clear();
  ClickQuoteLine(1, true);
  EXPECT_EQ(fake.dialogs.MessageTexts(),
            Lines{"The quotation cannot hold [QUOTE]: the puzzle file would read it as a section."});
  EXPECT_EQ(State(), before);
  EXPECT_EQ(platform::GetLines(entry.ManualQuote), Lines{"I met a man"});
}

TEST_F(ManualEntryTest, MakePuzzleDuringTheHeuristicSearchEndsItAndTheNewPuzzleStands) {
  // Answers A, B and C with three solutions in the letter files (as the search's own tests use).
  for (const auto& [letter, words] : {std::pair{'A', "ape\r\nate\r\naxe\r\n"}, std::pair{'B', "bet\r\nbop\r\nbox\r\n"},
                                      std::pair{'C', "cox\r\ncup\r\ncut\r\n"}})
    ASSERT_TRUE(common::WriteFileAtomic(common::ProgramFolder() + letter + ".txt", words));
  // The quote line "Abc@@Cab toe pux" gives answers A, B and C, matching the letter files just
  // written. CheckNumEmpty is called before the search button is required to be enabled.
  Control<QTextEdit>("QuotesEditor")->setPlainText("Abc@@Cab toe pux\n");
  ClickQuoteLine(0, true);
  Core().Views().CheckNumEmpty();
  ASSERT_TRUE(Control<QPushButton>("HeuristicButton")->isEnabled());
  Trigger("ManualEntry1");
  Type({"I met a man"}, "Tim", "Ma");
  fake.dialogs.Clear();
  fake.dialogs.AnswerMessage(MsgResult::No);   // no pruning of the lists
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // erase the puzzle
  // SearchPairsPerSlice is set to 1 to keep each slice of search work small, so that the event
  // pump, and with it onProcess, runs while the search is still under way.
  form->SearchPairsPerSlice = 1;
  int presses = 0;
  // The pump hook presses Make Puzzle once: the first time Wordlist4's top line reads "Beginning
  // brute force search". The presses count keeps later pumps from pressing again.
  fake.pump.onProcess = [&] {
    auto* list4 = form->findChild<platform::LineListView*>("Wordlist4");
    if (presses == 0 && list4->count() && list4->ItemText(0) == "Beginning brute force search") {
      ++presses;
      Press(entry.MakePuzzleButton);
    }
  };
  // The search runs inside this press. The hook is cleared afterwards so that later pumping in
  // this test does nothing.
  Press(Control<QPushButton>("HeuristicButton"));
  fake.pump.onProcess = nullptr;

  EXPECT_EQ(presses, 1);
  // Both queued answers were used: No to pruning and Yes to erasing the puzzle.
  EXPECT_EQ(fake.dialogs.PendingAnswers(), 0u);
  EXPECT_FALSE(form->SearchRunning);
  // The typed puzzle stands after the search. Its display line and pool "AEN" are present, and
  // each answer holds only its acrostic letter in column 1, with no letter or tie left in column
  // 2.
  EXPECT_EQ(Core().Puzzle.QuoteLine, "I met a man - Tim Ma");
  EXPECT_EQ(Core().PoolLetters(), "AEN");
  for (int r = 0; r < Core().Puzzle.NumKeywords; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Core().KeyWords.Cell(1, r), std::string(1, "TIMMA"[r]));
    EXPECT_EQ(Core().KeyWords.Cell(2, r), "");
    EXPECT_EQ(Core().NumberGrid.Cell(2, r), "");
  }
}

}  // namespace
