// The main window's look-up items and Tools programs used as a user uses
// them: each item answered OK, OK empty or Cancel, their keys in the answer
// grid, the candidate list and elsewhere, the programs started through the
// fake shell and, once, through the real one, and the real shell's opener
// replaced by a stand-in that succeeds or fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include "platform/qt/line_list.h"
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>

#include "common/paths.h"
#include "maker/core/answers.h"
#include "maker/gui/form1.h"
#include "maker/gui/word_weeder_form.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_shell.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using platform::DialogCall;

// Look-up address prefixes; each case expects one of them followed by the encoded word.
const std::string kDictionary = "https://www.merriam-webster.com/cgi-bin/dictionary?book=Dictionary&va=";
const std::string kThesaurus = "https://www.merriam-webster.com/cgi-bin/thesaurus?book=Thesaurus&va=";
const std::string kGoogle = "https://www.google.com/search?hl=en&ie=UTF-8&oe=UTF-8&q=";
const std::string kBritannica = "https://www.britannica.com/search?query=";

// What the user answers in a box, and the address that follows ("" none).
struct Answer { bool ok; std::string typed; std::string address; };

// Fixture holding the main window on fake ports. Forget clears the recorded dialogs, opened
// addresses and started programs so that each check sees only its own command.
class WebWindowTest : public maker_test::MakerWindowFixture<> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    // Tests that need the real shell call Open again, which replaces the window.
    Open(fake.ports());
  }
  void Open(const platform::Ports& ports) {
    form = std::make_unique<maker_gui::TForm1>(ports, "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->show();
    // Start-up messages are cleared so they do not count against the first command.
    Forget();
  }
  void Forget() {
    fake.dialogs.Clear();
    fake.shell.urls.clear();
    fake.shell.programs.clear();
  }
  // A puzzle whose first answer is TEAM, made by typing it.
  void MakeTeam() {
    // A quote makes a puzzle whose answers start with the acrostic letters.
    form->Core().QuotesEditorDblClick("Tom@@Tom ate a meal at the team meeting");
    auto* keyWords = Control<QTableWidget>("KeyWords");
    keyWords->setFocus();
    keyWords->setCurrentCell(0, 1);
    QTest::keyClicks(keyWords, "xeam");  // the x only leaves the acrostic column
    // Pins the outcome of the four keys: the first answer reads TEAM.
    ASSERT_EQ(maker::Keystring(form->Core(), 0), "TEAM");
    // The current cell is set back so the answer-grid items look up this answer.
    keyWords->setCurrentCell(0, 1);
    Forget();
  }
  void Run(const char* item) { Control<QAction>(item)->trigger(); }
  // Messages are recorded alongside input boxes; only the boxes are kept.
  std::vector<DialogCall> Boxes() const {
    std::vector<DialogCall> boxes;
    for (const DialogCall& c : fake.dialogs.Calls())
      if (c.kind == DialogCall::Kind::InputBox) boxes.push_back(c);
    return boxes;
  }
  // Exactly one box, with its caption, its prompt and the text it offered.
  void ExpectOneBox(const std::string& caption, const std::string& prompt, const std::string& offered) {
    const std::vector<DialogCall> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, caption);
    EXPECT_EQ(boxes[0].text, prompt);
    EXPECT_EQ(boxes[0].offered, offered);
  }
  // Runs the item once per answer, each time checking its one box and the
  // address opened.
  void ExpectAnswers(const char* item, const std::string& caption, const std::string& prompt,
                     const std::string& offered, const std::vector<Answer>& answers) {
    // For each answer: fresh records, the answer queued, the item run, then its one box and the
    // addresses opened. An empty address means nothing may be opened.
    for (const Answer& a : answers) {
      SCOPED_TRACE(std::string(item) + (a.ok ? " OK [" : " Cancel [") + a.typed + "]");
      Forget();
      fake.dialogs.AnswerInput(a.ok, a.typed);
      Run(item);
      ExpectOneBox(caption, prompt, offered);
      EXPECT_EQ(fake.shell.urls, a.address.empty() ? Lines{} : Lines{a.address});
    }
  }
  // The file's mode is set after writing; the default 0755 makes it executable, and a test can
  // pass another mode to make it not so.
  std::string MakeProgram(const std::string& name, const std::string& body = "#!/bin/sh\n", int mode = 0755) {
    const std::string path = common::ProgramFolder() + name;
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body.c_str());
    f.close();
    chmod(path.c_str(), static_cast<mode_t>(mode));
    return path;
  }
};

TEST_F(WebWindowTest, InternetItemsAskAndOpenTheirAddress) {
  struct Case {
    std::vector<const char*> items;  // the menu item and the hidden one it calls
    std::string caption, prompt;
    std::vector<Answer> answers;
  };
  // The rules the cases pin down. OK with text opens the address with spaces and signs
  // percent-encoded, not trimmed (" C# " keeps both spaces). The search wraps the words in encoded
  // quotes. The movie look-up lowercases. OK with an empty box and Cancel open nothing, except for
  // the last look-up, which opens its empty query either way, trims a trailing space and keeps a
  // double space inside.
  const Case cases[] = {
      {{"MerriamWebsterDictionaryLookup1", "MainMerriamLookup"}, "Merriam-Webster Website Lookup", "Word to look up: ",
       {{true, "Serendipity", kDictionary + "Serendipity"}, {true, "", ""}, {false, "", ""},
        {true, " C# ", kDictionary + "%20C%23%20"}}},
      {{"MerriamThesaurus", "ThesaurusLookup"}, "Merriam-Webster Thesaurus Lookup", "Word to look up: ",
       {{true, "Big", kThesaurus + "Big"}, {true, "", ""}, {false, "", ""}}},
      {{"GoogleWebLookup", "GoogleLookup1"}, "Google Lookup", "Word or phrase to look up: ",
       {{true, "two words", kGoogle + "%22two%20words%22"}, {true, "", ""}, {false, "", ""},
        {true, "AT&T", kGoogle + "%22AT%26T%22"}}},
      {{"MovieDatabase", "MovieDataBaseLookup"}, "INTERNET MOVIE DATABASE", "Enter movie title, actor or actress : ",
       {{true, "Casablanca", "https://www.imdb.com/Find?casablanca"}, {true, "", ""}, {false, "", ""}}},
      {{"BritannicaLookup"}, "Britannica Lookup", "Word or phrase to look up: ",
       {{true, "two  words", kBritannica + "two%20%20words&ct=&fuzzy=N"},
        {true, "word ", kBritannica + "word&ct=&fuzzy=N"},
        {true, "", kBritannica + "&ct=&fuzzy=N"},
        {false, "", kBritannica + "&ct=&fuzzy=N"}}},
  };
  for (const Case& c : cases) {
    // Menu item and hidden item are checked separately with the same expectations.
    for (const char* item : c.items) ExpectAnswers(item, c.caption, c.prompt, "", c.answers);
  }
}

// With no puzzle the answer is empty: the dictionary item opens nothing, while the thesaurus opens
// its bare prefix.
TEST_F(WebWindowTest, AnswerGridItemsLookUpTheCurrentAnswer) {
  // No puzzle yet: the current answer is empty.
  Run("KeywordMerriamLookup");
  EXPECT_EQ(fake.shell.urls, Lines{});
  Run("hesaurusLookup1");
  EXPECT_EQ(fake.shell.urls, Lines{kThesaurus});
  Forget();
  Run("GoogleLookup2");  // cancelled, with nothing offered
  ExpectOneBox("GOOGLE LOOKUP", "Put SPACES between words, if necessary : ", "");
  EXPECT_EQ(fake.shell.urls, Lines{});

  // After TEAM, both items open the answer in lower case without asking.
  ASSERT_NO_FATAL_FAILURE(MakeTeam());
  Run("KeywordMerriamLookup");
  Run("hesaurusLookup1");
  EXPECT_EQ(fake.shell.urls, (Lines{kDictionary + "team", kThesaurus + "team"}));
  EXPECT_TRUE(Boxes().empty());

  // Here Cancel still searches, using the answer that was offered.
  ExpectAnswers("GoogleLookup2", "GOOGLE LOOKUP", "Put SPACES between words, if necessary : ", "TEAM",
                {
                    {false, "", kGoogle + "%22team%22"},  // Cancel searches the offered answer
                    {true, "Team Spirit", kGoogle + "%22team%20spirit%22"},
                    {true, "", ""},
                });
}

TEST_F(WebWindowTest, CandidateItemsLookUpTheSelectedCandidate) {
  // Lines added to the list are not selected by that alone.
  auto* candidates = Control<platform::LineListView>("Candidates");
  candidates->AppendLines({"TEAMS", "Tea Set"});
  Run("MerriamWebsterLookup1");
  Run("GoogleLookup3");
  EXPECT_EQ(fake.shell.urls, Lines{});
  // No selection means no box either.
  EXPECT_TRUE(Boxes().empty());  // nothing selected: no box either

  candidates->setCurrentRow(1);
  Run("MerriamWebsterLookup1");
  // The candidate is lowercased and its space encoded.
  EXPECT_EQ(fake.shell.urls, Lines{kDictionary + "tea%20set"});
  // This prompt has no comma, unlike the answer grid's.
  ExpectAnswers("GoogleLookup3", "GOOGLE LOOKUP", "Put SPACES between words if necessary : ", "Tea Set",
                {
                    {false, "", kGoogle + "%22tea%20set%22"},
                    {true, "Tea  Sets", kGoogle + "%22tea%20%20sets%22"},
                    {true, "", ""},
                });
}

TEST_F(WebWindowTest, EachKeyRunsItsOwnItemOnce) {
  ASSERT_NO_FATAL_FAILURE(MakeTeam());
  auto* candidates = Control<platform::LineListView>("Candidates");
  candidates->AppendLines({"TEAMS"});
  candidates->setCurrentRow(0);
  // The window must be active for key events to reach the focused control.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

  struct Case {
    const char* control;
    QKeyCombination key;
    std::string boxCaption;  // "" when no box is asked
    Lines urls;              // with every box cancelled
  };
  // F5, F6, F7 and Ctrl+M each run one item. In the answer grid and the list, a cancelled search
  // still opens the offered word. The conditions box uses the general boxes, which open nothing on
  // Cancel.
  const Case cases[] = {
      {"KeyWords", QKeyCombination(Qt::Key_F5), "", {kDictionary + "team"}},
      {"KeyWords", QKeyCombination(Qt::Key_F6), "", {kThesaurus + "team"}},
      {"KeyWords", QKeyCombination(Qt::Key_F7), "GOOGLE LOOKUP", {kGoogle + "%22team%22"}},
      {"Candidates", QKeyCombination(Qt::Key_F5), "", {kDictionary + "teams"}},
      {"Candidates", QKeyCombination(Qt::Key_F7), "GOOGLE LOOKUP", {kGoogle + "%22teams%22"}},
      {"Conditions", QKeyCombination(Qt::Key_F5), "Merriam-Webster Website Lookup", {}},
      {"Conditions", QKeyCombination(Qt::Key_F7), "Google Lookup", {}},
      {"Conditions", QKeyCombination(Qt::ControlModifier, Qt::Key_M), "INTERNET MOVIE DATABASE", {}},
      {"KeyWords", QKeyCombination(Qt::ControlModifier, Qt::Key_M), "INTERNET MOVIE DATABASE", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + QKeySequence(c.key).toString().toStdString());
    Forget();
    QWidget* control = Control<QWidget>(c.control);
    control->setFocus();
    // Lets the focus change take effect before the key is sent.
    QApplication::processEvents();
    QTest::keyClick(control, c.key.key(), c.key.keyboardModifiers());
    const std::vector<DialogCall> boxes = Boxes();
    if (c.boxCaption.empty()) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, c.boxCaption);
    }
    EXPECT_EQ(fake.shell.urls, c.urls);
  }
}

TEST_F(WebWindowTest, AnAddressThatCannotBeOpenedIsReported) {
  ASSERT_NO_FATAL_FAILURE(MakeTeam());
  auto* candidates = Control<platform::LineListView>("Candidates");
  candidates->AppendLines({"TEAMS"});
  candidates->setCurrentRow(0);
  struct Case { const char* item; bool ok; std::string typed; std::string address; };
  const Case cases[] = {
      {"MainMerriamLookup", true, "Serendipity", kDictionary + "Serendipity"},
      {"BritannicaLookup", false, "", kBritannica + "&ct=&fuzzy=N"},
      {"KeywordMerriamLookup", true, "", kDictionary + "team"},
      {"hesaurusLookup1", true, "", kThesaurus + "team"},
      {"MerriamWebsterLookup1", true, "", kDictionary + "teams"},
      {"GoogleLookup3", false, "", kGoogle + "%22teams%22"},
  };
  // Every item is run with the shell first succeeding, then failing.
  for (const bool opens : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.item) + (opens ? " opens" : " fails"));
      Forget();
      // The result the recorded open reports; false must produce "Could not open" with the
      // address.
      fake.shell.openResult = opens;
      fake.dialogs.AnswerInput(c.ok, c.typed);
      Run(c.item);
      EXPECT_EQ(fake.shell.urls, Lines{c.address});
      EXPECT_EQ(fake.dialogs.MessageTexts(), opens ? Lines{} : Lines{"Could not open " + c.address});
    }
  }
}

// The item only shows a message and opens nothing.
TEST_F(WebWindowTest, WebsiteSaysThereIsNoPageYet) {
  Run("Website1");
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"This program has no web page yet."});
  EXPECT_EQ(fake.shell.urls, Lines{});
}

// The Tools items start programs from the program folder. Only the solver is given an argument:
// the puzzle file, space and all, which need not exist.
TEST_F(WebWindowTest, ToolsItemsStartTheirProgramsFromTheProgramFolder) {
  const std::string folder = common::ProgramFolder();
  for (const char* name : {"lexbin", "penloft", "harvex", "threadle"}) MakeProgram(name);
  form->Core().PuzzleFileName = folder + "My Puzzles/a b.qlt";  // need not exist
  struct Case { const char* item; std::string path; Lines args; };
  const Case cases[] = {
      {"WordLists1", folder + "lexbin", {}},
      {"extEditor1", folder + "penloft", {}},
      {"PuzzleManager1", folder + "harvex", {}},
      {"Solver1", folder + "threadle", {folder + "My Puzzles/a b.qlt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Forget();
    Run(c.item);
    ASSERT_EQ(fake.shell.programs.size(), 1u);
    EXPECT_EQ(fake.shell.programs[0].path, c.path);
    EXPECT_EQ(fake.shell.programs[0].args, c.args);
    // A start that succeeds asks nothing and shows nothing.
    EXPECT_TRUE(fake.dialogs.Calls().empty());
  }
  Forget();
  // With no puzzle file, the solver starts without arguments.
  form->Core().PuzzleFileName.clear();
  Run("Solver1");
  ASSERT_EQ(fake.shell.programs.size(), 1u);
  EXPECT_EQ(fake.shell.programs[0].args, Lines{});

  // A start the system refuses is reported as a missing program.
  Forget();
  // When the shell refuses the start, the message is the same as for a missing program.
  fake.shell.startResult = false;
  Run("extEditor1");
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"Program not found: " + folder + "penloft"});
}

// Each case leaves something at the program's path that cannot be run. The check comes before the
// shell is asked, since no start is recorded.
TEST_F(WebWindowTest, WhatCannotBeStartedIsReportedAndNothingStarts) {
  const std::string lexbin = common::ProgramFolder() + "lexbin";
  struct Case { const char* name; std::function<void()> make; };
  const Case cases[] = {
      {"missing", [] {}},
      {"a folder", [&] { QDir().mkpath(QString::fromStdString(lexbin)); }},
      {"not executable", [&] { MakeProgram("lexbin", "#!/bin/sh\n", 0644); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both a folder and a file are removed so each case starts from nothing at that path.
    QDir(QString::fromStdString(lexbin)).removeRecursively();
    QFile::remove(QString::fromStdString(lexbin));
    c.make();
    Forget();
    Run("WordLists1");
    EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"Program not found: " + lexbin});
    EXPECT_TRUE(fake.shell.programs.empty());
  }
}

TEST_F(WebWindowTest, SolverGetsThePuzzleFileAsOneArgumentThroughTheRealShell) {
  const std::string out = common::ProgramFolder() + "args.txt";
  // Writes the argument count and each argument on a line, then renames, so
  // that a whole file shows the run has ended.
  MakeProgram("threadle", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out + ".tmp' && mv '" + out + ".tmp' '" +
                              out + "'\n");
  platform::QtShell shell;
  // The fake ports, with the shell swapped for the real one.
  platform::Ports ports = fake.ports();
  ports.shell = &shell;
  // The window is rebuilt so it uses these ports.
  Open(ports);
  const std::string puzzle = common::ProgramFolder() + "My Puzzles/a b.qlt";
  form->Core().PuzzleFileName = puzzle;
  Run("Solver1");
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(QString::fromStdString(out)) && waited.elapsed() < 20000) QThread::msleep(20);
  QFile f(QString::fromStdString(out));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A count of 1 shows the path with its space arrived as one argument.
  EXPECT_EQ(f.readAll().toStdString(), "1\n" + puzzle + "\n");
}

TEST_F(WebWindowTest, WeederLooksUpTheSelectedWordAsListed) {
  // The word weeder is given the fake ports and no other windows.
  maker_gui::TListEditForm weeder;
  weeder.Attach(fake.ports(), nullptr, nullptr);
  struct Case { const char* list; const char* item; const char* word; std::string address; };
  const Case cases[] = {
      {"List1Box", "LookupwordatMerriamWebster1", "Zebra", kDictionary + "Zebra"},
      {"List2Box", "LookupwordatMerriamWebster2", "AT&T", kDictionary + "AT%26T"},
      {"List3Box", "LookupwordatMerriamWebster3", "ice cream", kDictionary + "ice%20cream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Forget();
    auto* list = weeder.findChild<platform::LineListView*>(c.list);
    ASSERT_NE(list, nullptr);
    list->AppendLine(c.word);
    weeder.findChild<QAction*>(c.item)->trigger();
    // Appending alone selects nothing, so nothing is opened.
    EXPECT_EQ(fake.shell.urls, Lines{});  // no word selected
    list->setCurrentRow(0);
    weeder.findChild<QAction*>(c.item)->trigger();
    // Unlike the main window, the word keeps its case here.
    EXPECT_EQ(fake.shell.urls, Lines{c.address});
    EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
    fake.shell.openResult = false;
    weeder.findChild<QAction*>(c.item)->trigger();
    EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"Could not open " + c.address});
    // Restored for the next case.
    fake.shell.openResult = true;
  }
}

}  // namespace

namespace {

// The desktop's opener replaced on PATH by a script that waits a little (so
// that the look-up is seen to return first), writes the arguments it got and
// ends as told.
class StandInOpener {
 public:
  // Writes an executable "xdg-open" script in a bin folder and puts that folder first on PATH. The
  // script sleeps 0.2 s, writes its arguments to a temporary file and renames it, then runs the
  // given ending line. The destructor restores the saved PATH.
  StandInOpener(const std::string& folder, const std::string& ending)
      : out_(folder + "opener-args.txt"), oldPath_(qgetenv("PATH")) {
    QDir().mkpath(QString::fromStdString(folder + "bin"));
    const std::string script = folder + "bin/xdg-open";
    QFile f(QString::fromStdString(script));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\nsleep 0.2\nprintf '%s\\n' \"$#\" \"$@\" > '" + out_ + ".tmp' && mv '" + out_ + ".tmp' '" +
             out_ + "'\n" + ending + "\n")
                .c_str());
    f.close();
    chmod(script.c_str(), 0755);
    // A stale file from an earlier run would make HasRun true at once.
    QFile::remove(QString::fromStdString(out_));
    // Put first, so this script is found before any opener of the same name elsewhere on PATH.
    qputenv("PATH", QByteArray::fromStdString(folder + "bin:") + oldPath_);
  }
  ~StandInOpener() { qputenv("PATH", oldPath_); }
  // What the opener was given, once it has run ("" if it did not in time).
  std::string Arguments() const {
    QFile f(QString::fromStdString(out_));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  // The rename in the script means the file only appears once its content is complete.
  bool HasRun() const { return QFile::exists(QString::fromStdString(out_)); }

 private:
  // The file the script writes its argument count and arguments to.
  std::string out_;
  // PATH as it was at construction, put back by the destructor.
  QByteArray oldPath_;
};

// Lets the event loop run until done() holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  // Handles events for up to 20 ms, then sleeps 5 ms. done() is asked once more at the end so that
  // a last-moment success still counts.
  while (!done() && waited.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}

// Both windows open through the real shell with three endings of the opener: success, a failing
// exit code, and death by a signal. The look-up must return before the opener ends, and a failure
// is then reported once, through the event loop.
TEST_F(WebWindowTest, AnOpenerThatFailsAfterItStartedIsReportedWithoutTheWindowWaiting) {
  platform::QtShell shell;
  platform::Ports ports = fake.ports();
  ports.shell = &shell;
  maker_gui::TListEditForm weeder;
  weeder.Attach(ports, nullptr, nullptr);
  auto* list = weeder.findChild<platform::LineListView*>("List2Box");
  ASSERT_NE(list, nullptr);
  list->AppendLine("Zebra");
  list->setCurrentRow(0);
  struct Window { const char* name; std::function<void()> lookUp; std::string address; };
  const Window windows[] = {
      {"main window", [&] { fake.dialogs.AnswerInput(true, "Serendipity"); Run("MainMerriamLookup"); },
       kDictionary + "Serendipity"},
      {"Word Weeder", [&] { weeder.findChild<QAction*>("LookupwordatMerriamWebster2")->trigger(); },
       kDictionary + "Zebra"},
  };
  struct Ending { const char* script; bool fails; };
  const Ending endings[] = {{"exit 0", false}, {"exit 3", true}, {"kill -KILL $$", true}};
  // The main window is rebuilt on the real shell's ports.
  Open(ports);
  for (const Window& w : windows) {
    for (const Ending& e : endings) {
      SCOPED_TRACE(std::string(w.name) + ", opener ends with " + e.script);
      // A new opener for each case; leaving the scope restores PATH.
      StandInOpener opener(common::ProgramFolder(), e.script);
      Forget();
      w.lookUp();
      // The script is still asleep at this point, so any message here would mean the look-up
      // waited for it.
      EXPECT_TRUE(fake.dialogs.MessageTexts().empty()) << "the look-up waited for the opener";
      const Lines failed{"Could not open " + w.address};
      ASSERT_TRUE(PumpUntil([&] { return opener.HasRun(); }, 20000));
      EXPECT_EQ(opener.Arguments(), "1\n" + w.address + "\n");
      // The opener ends right after writing; a failure is shown once.
      PumpUntil([&] { return !fake.dialogs.MessageTexts().empty(); }, e.fails ? 20000 : 500);
      // 100 ms more, so that a second copy of the message would be caught.
      PumpUntil([] { return false; }, 100);
      EXPECT_EQ(fake.dialogs.MessageTexts(), e.fails ? failed : Lines{});
    }
  }
}

}  // namespace
