// The main window used as a user uses it: double-clicks on quote lines, the
// start-up rules, the shut-down questions and Exit Program, with the fake
// ports answering and recording.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/paths.h"
#include "common/random.h"
#include "maker/gui/form1.h"
#include "maker/gui/program_wiring.h"
#include "maker/gui/word_weeder_form.h"
#include "platform/qt/line_list.h"
#include "maker/gui/secondary_windows.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using platform::MsgResult;
using maker_gui::SaveOutcome;

// The main window with the later work stood in for, recording what it was
// asked and how many dialogs had been shown by then.
class TestForm : public maker_gui::TForm1 {
 public:
  // The program path is fixed, and args stand for the command-line arguments the start-up reads.
  TestForm(platform::FakePorts& fake, std::vector<std::string> args)
      : TForm1(fake.ports(), "/opt/quillet/Quillet3", std::move(args)), fake_(fake) {}

  // The calls the overrides record, in the order they were made.
  std::vector<std::string> events;
  bool settingsSaveOk = true;
  SaveOutcome quotesSave = SaveOutcome::Saved;
  SaveOutcome puzzleSave = SaveOutcome::Saved;
  bool loadLastFileSetting = true;

 protected:
  // Stands in for reading the settings file; only LoadLastFile is set, from the value the test
  // chose.
  void LoadIniFile1Click() override { LoadLastFile = loadLastFileSetting; }
  bool SimplySaveIniFile() override {
    // Notes how many dialogs came before the settings save, so the shut-down test can check that
    // settings are saved before any question is asked.
    events.push_back("settings after " + std::to_string(fake_.dialogs.Calls().size()) + " dialogs");
    return settingsSaveOk;
  }
  SaveOutcome Quotes2Click() override {
    // Records the save dialog title the window set before calling, then returns the outcome the
    // test chose.
    events.push_back(SaveDialog1.title);
    return quotesSave;
  }
  SaveOutcome Puzzle2Click() override {
    events.push_back(SaveDialog1.title);
    return puzzleSave;
  }
  // Records the file name the window is about to load, instead of loading it.
  void SimplyLoadPuzzle() override { events.push_back("load " + Core().PuzzleFileName); }

 private:
  // Owned by the fixture, which must outlive the form.
  platform::FakePorts& fake_;
};

class Form1Test : public maker_test::MakerWindowFixture<TestForm> {
 protected:
  // Ends with a separator, as the string joins below and the comparison with GetCurrentDir()+"/"
  // rely on.
  std::string Folder() const { return common::ProgramFolder(); }
  void Touch(const std::string& path) {
    // Creates any missing folders, then leaves an empty file when f closes.
    QDir().mkpath(QString::fromStdString(common::ExtractFilePath(path)));
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  TestForm& Start(std::vector<std::string> args = {}, bool loadLastFile = true) {
    // Replaces any earlier form, so each case in a loop starts with a fresh window.
    form = std::make_unique<TestForm>(fake, std::move(args));
    // Set before FormCreate, so the settings override sees the test's choice when start-up reads
    // it.
    form->loadLastFileSetting = loadLastFile;
    form->FormCreate();
    form->show();
    return *form;
  }

  // Double-clicks line n (from 0) of the quotes editor: a click, then the
  // double-click, as a user's double-click arrives.
  void DoubleClickLine(int n) {
    auto* editor = Control<QTextEdit>("QuotesEditor");
    // The start shows the help: the user goes to the quotes first.
    if (editor->isHidden()) QTest::mouseClick(Control<QWidget>("QuotesViewButton"), Qt::LeftButton);
    QTextCursor at(editor->document()->findBlockByNumber(n));
    // Moves one character in, so the point lies within the line's text rather than at its very
    // start.
    at.movePosition(QTextCursor::Right);
    QPoint where = editor->cursorRect(at).center();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, where);
  }
  // Unlike DoubleClickLine, this does not switch from the help, so the quotes editor must already
  // be shown.
  void ClickLine(int n) {
    auto* editor = Control<QTextEdit>("QuotesEditor");
    QTextCursor at(editor->document()->findBlockByNumber(n));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, editor->cursorRect(at).center());
  }
  std::string Text(QTableWidget* t, int row, int col) {
    QTableWidgetItem* item = t->item(row, col);
    // A missing cell reads as an empty string, not a null dereference.
    return item ? item->text().toStdString() : std::string();
  }

};

TEST_F(Form1Test, DoubleClickOnAQuoteLineShowsTheNewPuzzle) {
  Start();
  Control<QTextEdit>("QuotesEditor")->setPlainText("Zed@Book@Another quote\nTim@@I met a man\n");
  DoubleClickLine(1);
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());

  auto* keyWords = Control<QTableWidget>("KeyWords");
  auto* numbers = Control<QTableWidget>("NumberGrid");
  // One key-word row for each letter of Tim.
  EXPECT_EQ(keyWords->rowCount(), 3);
  const char* labels[] = {"A", "B", "C"};
  const char* letters[] = {"T", "I", "M"};
  const char* cells[] = {"5", "1", "3"};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Text(keyWords, r, 0), labels[r]);
    EXPECT_EQ(Text(keyWords, r, 1), letters[r]);
    EXPECT_EQ(Text(keyWords, r, 2), "");
    EXPECT_EQ(Text(numbers, r, 0), labels[r]);
    EXPECT_EQ(Text(numbers, r, 1), cells[r]);
  }
  auto* alpha = Control<QTableWidget>("CharPoolGrid");
  EXPECT_EQ(Text(alpha, 0, 1), "Pool");
  EXPECT_EQ(Text(alpha, 1, 0), "A");
  EXPECT_EQ(Text(alpha, 1, 1), "2");
  EXPECT_EQ(Text(alpha, 5, 1), "1");   // E
  EXPECT_EQ(Text(alpha, 20, 1), "0");  // T is used up
  auto* sorted = Control<QTableWidget>("PoolNumSortGrid");
  std::string top;
  for (int r = 1; r <= 5; ++r) top += Text(sorted, r, 0);
  EXPECT_EQ(top, "ANMEZ");
  EXPECT_TRUE(alpha->isVisible());
  EXPECT_FALSE(sorted->isVisible());

  EXPECT_EQ(Control<QTextEdit>("QuoteWindow")->toPlainText().toStdString(), "\"I met a man\" - Tim ");
  EXPECT_EQ(form->Core().PuzzleFileName, "noname.txt");
  // The exact seed after the build, so any change in how random numbers are used shows up.
  EXPECT_EQ(common::RandomSeed, 87174488u);
  auto* puzzleGrid = Control<QTableWidget>("PuzzleGrid");
  EXPECT_EQ(puzzleGrid->columnCount(), 21);
  EXPECT_EQ(puzzleGrid->rowCount(), 1);
  // When QUILLET_SHOTS is set, saves a picture of the window into that folder.
  if (const char* shot = std::getenv("QUILLET_SHOTS")) form->grab().save(QString::fromStdString(std::string(shot) + "/form1.png"));
}

TEST_F(Form1Test, BadLineShowsItsMessageAndKeepsThePuzzle) {
  Start();
  Control<QTextEdit>("QuotesEditor")->setPlainText("Tim@@I met a man\nQuincy@@I met a man\nno separator\n");
  DoubleClickLine(0);
  // Clears the messages from the first build, so only the ones that follow are compared.
  fake.dialogs.Clear();

  // A single click on the Quincy line shows the impossibility in the status panel and opens no
  // dialog: Quincy's C is not in the quote.
  ClickLine(1);
  EXPECT_EQ(Control<QLabel>("StatusBar1Panel3")->text().toStdString(),
            "IMPOSSIBLE ACROSTIC! Letter C appears 1 times in Author/Work but only 0 times in Quote");
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());

  DoubleClickLine(1);
  DoubleClickLine(2);
  EXPECT_EQ(fake.dialogs.MessageTexts(),
            (std::vector<std::string>{
                "IMPOSSIBLE ACROSTIC! Letter C appears 1 times in Author/Work but only 0 times in Quote",
                " Could not create blank puzzle. Check Puzzle Data ",
                "Could not parse Quote line. Check formatting."}));
  auto* keyWords = Control<QTableWidget>("KeyWords");
  EXPECT_EQ(keyWords->rowCount(), 3);
  EXPECT_EQ(Text(keyWords, 2, 1), "M");
  EXPECT_EQ(Text(Control<QTableWidget>("NumberGrid"), 2, 1), "3");
  EXPECT_EQ(Text(Control<QTableWidget>("CharPoolGrid"), 1, 1), "2");
  EXPECT_EQ(form->Core().Puzzle.QuoteLine, "Tim@@I met a man");
}

TEST_F(Form1Test, PoolViewDoubleClicksEditTheMustHaveLettersAndLockingShows) {
  Start();
  Control<QTextEdit>("QuotesEditor")->setPlainText("Tim@@I met a man\n");
  DoubleClickLine(0);
  auto* alpha = Control<QTableWidget>("CharPoolGrid");
  auto* conditions = Control<QLineEdit>("Conditions");
  // processEvents gives the newly shown grid its geometry, and scrollToItem brings the cell inside
  // the viewport before its centre is clicked.
  auto dblClick = [](QTableWidget* grid, int row, int col) {
    QApplication::processEvents();  // lay out the grid that was just shown
    grid->scrollToItem(grid->item(row, col));
    // As a user's double-click arrives: press and release, then the double-click.
    QPoint at = grid->visualItemRect(grid->item(row, col)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  };
  // The background colour of a letter that is in the must-have string.
  const QColor skyBlue(0xA6, 0xCA, 0xF0);
  // A double-click in the count column appends the letter, duplicates included: E, A, E gives
  // "EAE".
  dblClick(alpha, 5, 1);  // E, count column
  dblClick(alpha, 1, 1);  // A
  dblClick(alpha, 5, 1);
  EXPECT_EQ(conditions->text().toStdString(), "EAE");
  EXPECT_EQ(alpha->item(5, 1)->background().color(), skyBlue);
  EXPECT_EQ(alpha->item(2, 1)->background().style(), Qt::NoBrush);
  // A double-click in the rank column removes the letter's first occurrence. T is not in the
  // string, so nothing changes.
  dblClick(alpha, 5, 2);  // rank column: the first E goes
  dblClick(alpha, 20, 2); // no T: nothing
  EXPECT_EQ(conditions->text().toStdString(), "AE");

  Control<QPushButton>("RankSortButton")->click();
  auto* rank = Control<QTableWidget>("RankGrid");
  EXPECT_TRUE(rank->isVisible());
  EXPECT_EQ(rank->item(1, 0)->text().toStdString(), "Z");
  // Z is added even though the pool has none, and its red text marks that. FixConditions then
  // drops it and clears the highlight.
  dblClick(rank, 1, 1);
  EXPECT_EQ(conditions->text().toStdString(), "AEZ");
  EXPECT_EQ(rank->item(1, 1)->background().color(), skyBlue);
  EXPECT_EQ(rank->item(1, 1)->foreground().color(), QColor(Qt::red));
  form->FixConditions();  // no Z in the pool
  EXPECT_EQ(conditions->text().toStdString(), "AE");
  EXPECT_EQ(rank->item(1, 1)->background().style(), Qt::NoBrush);

  Control<QPushButton>("SpeedButton1")->click();
  alpha->setCurrentCell(26, 0);
  // Emitting the signal directly opens the menu, which is closed before the action is triggered,
  // as a user's choice would close it.
  emit alpha->customContextMenuRequested(QPoint(4, 4));
  auto* lock = form->findChild<QAction*>("LockPopup");
  EXPECT_EQ(lock->text().toStdString(), "Lock Character");
  form->findChild<QMenu*>("CharPoolPopup")->close();
  lock->trigger();
  // The action's text flips to the opposite choice, the locked row 26 turns red on white in the
  // rank column, and the same letter in RankGrid stays unpainted.
  EXPECT_EQ(lock->text().toStdString(), "Free Character");
  EXPECT_TRUE(form->Core().LockedLetters[26]);
  EXPECT_EQ(alpha->item(26, 2)->background().color(), QColor(Qt::red));
  EXPECT_EQ(alpha->item(26, 2)->foreground().color(), QColor(Qt::white));
  EXPECT_EQ(rank->item(1, 2) ? rank->item(1, 2)->background().style() : Qt::NoBrush, Qt::NoBrush);
}

TEST_F(Form1Test, ThePoolSortButtonOfTheShownGridHasRedText) {
  Start();
  Control<QTextEdit>("QuotesEditor")->setPlainText("Tim@@I met a man\n");
  DoubleClickLine(0);
  struct Case { const char* button; const char* grid; };
  // Ends on RankSortButton again, so switching back to a grid already shown is checked too.
  const Case cases[] = {{"RankSortButton", "RankGrid"},
                        {"SortPoolButton", "PoolNumSortGrid"},
                        {"SpeedButton1", "CharPoolGrid"},
                        {"RankSortButton", "RankGrid"}};
  auto redPixels = [](QWidget* w) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        // Counts strongly red pixels: red above 180, green and blue below 90.
        n += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
      }
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QTest::mouseClick(Control<QPushButton>(c.button), Qt::LeftButton);
    EXPECT_TRUE(Control<QTableWidget>(c.grid)->isVisible());
    for (const char* b : {"RankSortButton", "SortPoolButton", "SpeedButton1"}) {
      SCOPED_TRACE(b);
      auto* button = Control<QPushButton>(b);
      const bool shown = std::string(b) == c.button;
      // Checks both the palette and the drawn pixels, since the palette alone need not show in the
      // painted caption.
      EXPECT_EQ(button->palette().color(QPalette::ButtonText), shown ? QColor(Qt::red) : QColor(Qt::black));
      // The caption is drawn in it.
      if (shown) EXPECT_GT(redPixels(button), 0);
      else EXPECT_EQ(redPixels(button), 0);
    }
  }
}

TEST_F(Form1Test, ShutDownSavesSettingsThenAsksAboutQuotesThenPuzzle) {
  Start();
  form->QuotesFile = "/q/quotes.txt";
  // Typing in the editor is what marks the quotes as changed here, not setting the flag.
  QTest::keyClicks(Control<QTextEdit>("QuotesEditor"), "x");
  form->Core().PuzzleChanged = true;
  form->Core().PuzzleFileName = "/p/a.qlt";
  fake.dialogs.Clear();
  // Two Yes answers are queued, one for each question in order.
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerMessage(MsgResult::Yes);

  EXPECT_TRUE(form->close());
  // The settings are saved before either question, and the quotes are saved before the puzzle.
  EXPECT_EQ(form->events, (std::vector<std::string>{"settings after 0 dialogs", "Save Quotes file: /q/quotes.txt",
                                                    "Save Puzzle file: /p/a.qlt"}));
  ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
  for (const platform::DialogCall& call : fake.dialogs.Calls()) {
    EXPECT_EQ(call.msgKind, platform::MsgKind::Confirmation);
    EXPECT_EQ(call.buttons, platform::MsgButtons::YesNo);
  }
  EXPECT_EQ(fake.dialogs.MessageTexts(),
            (std::vector<std::string>{"Quotes file has changed.  Save it?", "Puzzle file has changed.  Save it?"}));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Form1Test, ShutDownOutcomes) {
  struct Case {
    const char* name;
    bool settingsOk;
    SaveOutcome quotes;
    std::vector<MsgResult> answers;
    std::vector<std::string> messages;
    bool closes;
  } cases[] = {
      {"quotes save fails", true, SaveOutcome::Failed, {MsgResult::Yes},
       {"Quotes file has changed.  Save it?"}, false},
      {"quotes save cancelled", true, SaveOutcome::Cancelled, {MsgResult::Yes, MsgResult::No},
       {"Quotes file has changed.  Save it?", "Puzzle file has changed.  Save it?"}, true},
      {"nothing to save", true, SaveOutcome::NothingToSave, {MsgResult::Yes, MsgResult::No},
       {"Quotes file has changed.  Save it?", "Puzzle file has changed.  Save it?"}, true},
      {"settings fail, answers No", false, SaveOutcome::Saved, {MsgResult::No, MsgResult::No},
       {"Could not save ini file", "Quotes file has changed.  Save it?", "Puzzle file has changed.  Save it?"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh form, so the flags and answers do not carry over.
    Start();
    form->settingsSaveOk = c.settingsOk;
    form->quotesSave = c.quotes;
    form->Core().QuotesChanged = true;
    form->Core().PuzzleChanged = true;
    fake.dialogs.Clear();
    for (MsgResult a : c.answers) fake.dialogs.AnswerMessage(a);
    EXPECT_EQ(form->close(), c.closes);
    EXPECT_EQ(fake.dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(form->isVisible(), !c.closes);
  }
}

TEST_F(Form1Test, ExitProgramAsksNothingAndWritesNothing) {
  Start();
  form->Core().QuotesChanged = true;
  form->Core().PuzzleChanged = true;
  fake.dialogs.Clear();
  // After Exit Program, closing asks nothing and saves nothing, although both the quotes and the
  // puzzle are marked as changed.
  form->findChild<QAction*>("ExitProgram1")->trigger();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  EXPECT_TRUE(form->events.empty());
}

TEST_F(Form1Test, StartUpPuzzleFileFollowsTheCommandLineRules) {
  const std::string spaced = Folder() + "My Puzzles/a.qlt";
  Touch(spaced);
  Touch(Folder() + "b.qlt");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool loadLastFile;
    std::string file;
    bool loaded;
  } cases[] = {
      {"joined arguments", {Folder() + "My", "Puzzles/a.qlt"}, true, spaced, true},
      {"loading not allowed", {spaced}, false, spaced, false},
      {"bare name in the program folder", {"b.qlt"}, true, Folder() + "b.qlt", true},
      {"missing file", {"none.qlt"}, true, Folder() + "none.qlt", false},
      {"last file from the settings", {}, true, Folder() + "puzzle1.qlt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts elsewhere, so the check below shows that start-up moved the current folder to the
    // program folder.
    QDir::setCurrent(QDir::tempPath());
    Start(c.args, c.loadLastFile);
    EXPECT_EQ(form->Core().PuzzleFileName, c.file);
    EXPECT_EQ(form->events, c.loaded ? std::vector<std::string>{"load " + c.file} : std::vector<std::string>{});
    EXPECT_EQ(form->windowTitle().toStdString(), "Quillet 3.1 - Puzzle: " + c.file);
    EXPECT_EQ(common::GetCurrentDir() + "/", Folder());
  }
}

TEST_F(Form1Test, StartUpReportsRefusedRegistrationAndMissingPrinterAndGoesOn) {
  // The registration is refused and the printer reports itself not ready.
  fake.fileTypes.result = false;
  fake.printer.info.ready = false;
  Touch(Folder() + "b.qlt");
  Start({"b.qlt"});
  EXPECT_EQ(fake.dialogs.MessageTexts(),
            (std::vector<std::string>{"Could not save file /xdg/applications",
                                      "WARNING NOTE: Printer appears to be off line"}));
  // The start-up file still opens after the refusal.
  EXPECT_EQ(form->events, std::vector<std::string>{"load " + Folder() + "b.qlt"});
  EXPECT_EQ(form->windowTitle().toStdString(), "Quillet 3.1 - Puzzle: " + Folder() + "b.qlt");
  EXPECT_FALSE(form->PrinterReady);
  // With the printer not ready, these fixed figures are used: 600 per inch and a 4800 page width.
  EXPECT_EQ(form->Core().PrinterPixelsPerInch, 600);
  EXPECT_EQ(form->Core().PrinterPageWidth, 4800);
  ASSERT_EQ(fake.fileTypes.registrations.size(), 1u);
  EXPECT_EQ(fake.fileTypes.registrations[0].extension, ".qlt");
  EXPECT_EQ(fake.fileTypes.registrations[0].programPath, "/opt/quillet/Quillet3");
  EXPECT_EQ(fake.fileTypes.registrations[0].className, "Quillet3");
  EXPECT_FALSE(fake.fileTypes.registrations[0].iconPng.empty());
}

TEST_F(Form1Test, StartUpTakesThePrinterFiguresAndTheQuoteWindowText) {
  QFile rtf(QString::fromStdString(Folder() + "QuoteWindow.rtf"));
  ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
  // A one-line RTF in the program folder, whose plain text the quote window must show.
  rtf.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Welcome \\b back\\b0\\par}");
  rtf.close();
  fake.printer.info.ready = true;
  fake.printer.info.dpiX = 300;
  fake.printer.info.pageWidth = 2550;
  fake.printer.info.pageHeight = 3300;
  Start();
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  EXPECT_EQ(form->Core().PrinterPixelsPerInch, 300);
  EXPECT_EQ(form->Core().PrinterPageWidth, 2550);
  EXPECT_EQ(form->Core().PrinterPageHeight, 3300);
  EXPECT_EQ(Control<QTextEdit>("QuoteWindow")->toPlainText().toStdString(), "Welcome back");
  EXPECT_EQ(Control<QLineEdit>("CellSizeEdit")->text().toStdString(), "200");
  EXPECT_FALSE(form->Core().QuotesChanged);
  EXPECT_TRUE(Control<QTableWidget>("CharPoolGrid")->isVisible());
}

// Notes each parentless window as its constructor gives it its title or
// first child, which tells the order the windows were really made in.
class CreationRecorder : public QObject {
 public:
  std::vector<std::string> names;

 protected:
  // Watches ChildAdded and WindowTitleChange because a constructor causes them while the window is
  // still being built. That gives the creation order even if the list is assembled later.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ChildAdded || type == QEvent::WindowTitleChange) && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      const std::string name = w->objectName().toStdString();
      // Only named, parentless windows are counted, each once at its first event.
      if (w->isWindow() && !w->parentWidget() && !name.empty() &&
          std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    }
    // Never consumes an event, so the windows are built as usual.
    return false;
  }
};

TEST(SecondaryWindows, AreCreatedOnceInOrderAndHidden) {
  CreationRecorder recorder;
  // Installed only while the windows are created, so no other window reaches the list.
  qApp->installEventFilter(&recorder);
  maker_gui::SecondaryWindows windows = maker_gui::CreateSecondaryWindows();
  qApp->removeEventFilter(&recorder);
  std::vector<std::string> names, titles;
  for (QWidget* w : windows.InOrder()) {
    names.push_back(w->objectName().toStdString());
    titles.push_back(w->windowTitle().toStdString());
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"GetString", "ShortCutsForm", "PrintSettingsForm", "ManualEntry",
                                             "YesNoForm1", "SettingsForm", "BitmapForm", "ListEditForm",
                                             "InputForm1", "SplashForm", "BrowseForm", "ProblemsForm"}));
  EXPECT_EQ(titles[3], "Manual Entry Form");
  EXPECT_EQ(titles[11], "ProblemsForm");
  // The recorded order must equal InOrder(), so the list reflects the real creation order.
  EXPECT_EQ(recorder.names, names) << "made in the order listed";
}

class ProgramWiringTest : public maker_test::MakerWindowFixture<> {};

TEST_F(ProgramWiringTest, TheStartNamesTheProgramAndAttachingEnablesTheWindowsItems) {
  const QString before = QApplication::applicationName();
  // A different name first, so the assertion proves SetUpMakerApplication sets it, and the old
  // name is restored afterwards.
  QApplication::setApplicationName("something else");
  maker_gui::SetUpMakerApplication();
  EXPECT_EQ(QApplication::applicationName().toStdString(), "Quillet 3");
  QApplication::setApplicationName(before);

  form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
  form->FormCreate();
  maker_gui::SecondaryWindows windows = maker_gui::CreateSecondaryWindows();
  auto enabled = [&] {
    std::vector<std::string> names;
    for (QAction* a : form->findChildren<QAction*>())
      if (a->isEnabled() && !a->objectName().isEmpty()) names.push_back(a->objectName().toStdString());
    // Sorted, because the comparison below uses binary_search on this list.
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> alone = enabled();
  maker_gui::AttachSecondaryWindows(*form, windows);
  std::vector<std::string> gained;
  // Keeps only the actions that AttachSecondaryWindows enabled.
  for (const std::string& name : enabled())
    if (!std::binary_search(alone.begin(), alone.end(), name)) gained.push_back(name);
  EXPECT_EQ(gained, (std::vector<std::string>{"BitmapView1", "DecreaseCellsize1", "GeneralSettings1",
                                              "IncreaseCellsize1", "MajorProblemScan", "MakeGridBitmap1",
                                              "ManualEntry1", "Narrower1", "PrintToBitmap", "PuzzleHotkeys1",
                                              "PuzzleMode1", "PuzzlebyBrowsing1", "Wider1"}));

  // The print settings window opens from its button.
  form->show();
  form->findChild<QPushButton*>("PrintSettingsButton")->click();
  EXPECT_TRUE(windows.PrintSettingsForm->isVisible());
  windows.PrintSettingsForm->hide();
  // The Word Weeder works on the main window's ports: its look-up opens.
  auto* list1 = windows.ListEditForm->findChild<platform::LineListView*>("List1Box");
  ASSERT_NE(list1, nullptr);
  list1->AppendLine("Zebra");
  list1->setCurrentRow(0);
  windows.ListEditForm->findChild<QAction*>("LookupwordatMerriamWebster1")->trigger();
  // The look-up goes through the main window's fake shell, which records one URL.
  EXPECT_EQ(fake.shell.urls.size(), 1u);
  // The input window's Enter reaches the main window.
  ASSERT_TRUE(windows.GetString->onEnter);
  // Destroys the main window while the attached windows still exist.
  form.reset();
}

}  // namespace
