// The main window's views and menus, headless: what each view shows and
// what lies on top in each region, the list captions, the output editor's
// toggles, the caption, and where the menu shortcuts act.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "common/colour.h"
#include "platform/qt/convert.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

// The window with the grid squeeze stood in for: one column fewer down to
// eight, recording whether the fit warning was held back meanwhile.
class MainForm : public maker_gui::TForm1 {
 public:
  // Hands the form the fake ports, a fixed program path and an empty third argument; the tests
  // then read what the form did through the fixture's fake dialogs, printer and sound.
  explicit MainForm(platform::FakePorts& fake) : TForm1(fake.ports(), "/opt/quillet/Quillet3", {}) {}
  // One entry per squeeze call, holding SuppressFitWarning as it stood during that call; the
  // reshape test expects exactly {true}, which means one squeeze made while the warning was held
  // back.
  std::vector<bool> squeezeSuppressed;
  // Counts calls of StretchGrid1Click; the reshape test resets it before each case so each count
  // covers one grid view only.
  int stretches = 0;

 protected:
  // Replaces the real squeeze. It records the warning flag, then lowers PuzzleGridCols by one but
  // never below 8: 12 becomes 11, and 8 stays 8.
  void SqueezeGrid1Click() override {
    squeezeSuppressed.push_back(Core().SuppressFitWarning);
    if (Core().PuzzleGridCols > 8) --Core().PuzzleGridCols;
  }
  // Counts the call and then runs the base stretch, so the real widening still happens and the
  // column count can come back.
  void StretchGrid1Click() override {
    ++stretches;
    TForm1::StretchGrid1Click();
  }
};

// The fixture supplies the fakes and the typed Control lookups by object name that every test
// uses; this subclass adds the form, menu lookups, clicks and region probes.
class MainWindowTest : public maker_test::MakerWindowFixture<MainForm> {
 protected:
  void SetUp() override {
    // Stops SetUp at once if the base setup failed, so no form is built on a broken fixture.
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    form = std::make_unique<MainForm>(fake);
    // FormCreate runs before show, so the window is fully built before it is first displayed.
    form->FormCreate();
    form->show();
    form->activateWindow();
    // Focus checks and key sequences need an active window; asserting here fails the test early
    // when activation never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Startup may already have used the dialogs, so clearing them makes each test's MessageTexts
    // and Calls hold only what that test triggered.
    fake.dialogs.Clear();
  }
  // Looks up a menu action by object name. A missing name is reported with the name in the failure
  // text, and the test carries on.
  QAction* Item(const char* name) {
    QAction* a = form->MenuItem(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // A real left click at the button's position, so the button gets the same press, toggle and
  // click signals it would get from a user.
  void Click(const char* button) { QTest::mouseClick(Control<QAbstractButton>(button), Qt::LeftButton); }
  // Runs the quotes editor's double-click handler on one line whose middle '@' field is empty; the
  // tests use this to get a loaded puzzle, without which the grid view is refused.
  void MakePuzzle() { form->Core().QuotesEditorDblClick("Tim@@I met a man"); }

  // The control that lies on top at a point of the window's client area.
  std::string OnTop(int x, int y) {
    // Coordinates are in the central widget's own space; each region constant near the tests is a
    // point in that space.
    QWidget* client = form->centralWidget();
    // childAt returns the deepest widget at the point, such as a viewport or a cell editor inside
    // a grid.
    QWidget* w = client->childAt(x, y);
    while (w && w->parentWidget() != client) w = w->parentWidget();
    // Walking up to the direct child of the central widget reports the whole control, such as
    // "PuzzleGrid", instead of an inner part. An empty name means nothing lies at that point.
    return w ? w->objectName().toStdString() : std::string();
  }
  // isVisible is true only when the widget and every ancestor are shown, so a control inside a
  // hidden panel counts as not shown.
  bool Shown(const char* name) { return Control(name)->isVisible(); }
  // Returns the label's text exactly, including leading and trailing spaces, which the caption
  // checks compare.
  std::string Caption(const char* name) { return Control<QLabel>(name)->text().toStdString(); }

  // Saves a screenshot only when QUILLET_SHOTS names a folder; the file is called
  // maker-<view>.png. Without the variable nothing is written.
  void Shot(const char* view) {
    if (const char* folder = std::getenv("QUILLET_SHOTS"))
      form->grab().save(QString::fromStdString(std::string(folder) + "/maker-" + view + ".png"));
  }

};

// The centre of each region: central panel, list area, pool area, list header.
constexpr QPoint kCentre{200, 300}, kWideCentre{560, 300}, kList{560, 300}, kPool{740, 300}, kHeader{500, 70};

// The bars and the list caption over the list area keep their own faces
// (silver or cream), whatever the window's colour.
TEST_F(MainWindowTest, StatusBarsAndListCaptionHaveTheirOwnFaces) {
  // One expected face: the control's object name and the colour its Window palette role must hold.
  struct Face {
    const char* control;
    common::WinColor color;
  };
  const Face faces[] = {{"CharStatus1", 0xC0C0C0},        {"CharStatus2", common::kClCream},
                        {"CandidateStatusBar", 0xC0C0C0}, {"SearchStatusBar", common::kClCream},
                        {"ListLabel", common::kClCream}};
  for (const Face& f : faces) {
    SCOPED_TRACE(f.control);
    QWidget* w = Control(f.control);
    // The palette colour is converted back to a WinColor so that it is compared in the same form
    // as the table.
    EXPECT_EQ(platform::QColorToWinColor(w->palette().color(QPalette::Window)), f.color);
    // Without autoFillBackground the Window colour is never painted, and the parent's colour would
    // show through whatever the palette says.
    EXPECT_TRUE(w->autoFillBackground());
  }
}

TEST_F(MainWindowTest, EachViewShowsItsControlsOnTop) {
  // At start the help text is alone in the panel; before any list command
  // the layout's own stacking shows word list 4 over the other lists.
  EXPECT_EQ(OnTop(kCentre.x(), kCentre.y()), "HelpFile");
  // Word list 4 is expected here before any list command has chosen a list.
  EXPECT_EQ(OnTop(kList.x(), kList.y()), "Wordlist4");

  // A puzzle is built first; without one the grid case would be refused with the "no puzzle"
  // message.
  MakePuzzle();
  // Three lines in the quotes editor and a short text in the output editor give those views some
  // content for the checks and the screenshots.
  Control<QTextEdit>("QuotesEditor")
      ->setPlainText("Tim@@I met a man\nMark Twain@The Innocents Abroad@Travel is fatal to prejudice, bigotry and "
                     "narrow-mindedness.\nAnon@@Well begun is half done.");
  Control<QTextEdit>("OutputEditor")->setPlainText("[QUOTE]\nI met a man\n[KEYWORDS]\nTIM");
  struct Case {
    const char* view;
    const char* button;
    // QPoint has no operator<, so the map takes an explicit comparator.
    std::map<QPoint, std::string, bool (*)(const QPoint&, const QPoint&)> top;
    std::vector<const char*> shown, hidden;
  };
  // The unary plus turns the captureless lambda into a plain function pointer, which matches the
  // map's comparator type. It orders points by x, then y.
  auto less = +[](const QPoint& a, const QPoint& b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); };
  // kList and kWideCentre are the same point, {560,300}, so a map holding both would keep only
  // one; each case therefore uses only one of them.
  Case cases[] = {
      {"puzzle", "PuzzleViewButton", {{{kCentre, "KeyWords"}, {kList, "Cluelist"}, {kPool, "CharPoolGrid"}, {kHeader, "ListLabel"}}, less},
       {"CharStatus1", "CharStatus2", "HeuristicButton", "Conditions", "Wordlist1Button", "SpeedButton2"},
       {"PuzzleGrid", "QuotesEditor", "OutputEditor", "PrintStatusBar1", "PrintStatusBar2", "OrentationButton",
        "TitleEdit", "CopyrightButton", "Wordlist4"}},
      {"grid", "GridButton", {{{kCentre, "PuzzleGrid"}, {kWideCentre, "PuzzleGrid"}, {kPool, "PuzzleGrid"}}, less},
       {"PrintStatusBar1", "PrintStatusBar2", "OrentationButton", "PrintNowButton", "PrintSettingsButton",
        "DistributionButton", "MakeKeyCheckbox", "CellSizeEdit", "GridStretchButton", "PrintBothButton", "TitleEdit",
        "BylineEdit", "BlockColorButton", "CopyrightButton"},
       {"KeyWords", "CharStatus1", "ListLabel", "CharPoolGrid", "Conditions", "Wordlist1Button", "SpeedButton1",
        "HeuristicButton", "LabeledEdit1"}},
      {"quotes", "QuotesViewButton", {{{kCentre, "QuotesEditor"}, {kWideCentre, "QuotesEditor"}, {kPool, "CharPoolGrid"}}, less},
       {"CharStatus1", "ListLabel", "Conditions", "PuzzleViewButton"},
       {"KeyWords", "Cluelist", "Candidates", "Wordlist4", "PrintStatusBar1", "OrentationButton"}},
      {"output", "OutPutViewButton", {{{kCentre, "OutputEditor"}, {kWideCentre, "OutputEditor"}, {kPool, "CharPoolGrid"}}, less},
       {"CharStatus1", "ListLabel", "Conditions"},
       {"KeyWords", "QuotesEditor", "Cluelist", "Wordlist1", "PrintStatusBar2", "CopyrightButton"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.view);
    Click(c.button);
    // Lets pending show, hide, raise and layout events run before childAt and isVisible are asked.
    QApplication::processEvents();
    // The failure text includes the point, because several points in one case can expect the same
    // control.
    for (const auto& [at, name] : c.top) EXPECT_EQ(OnTop(at.x(), at.y()), name) << at.x() << "," << at.y();
    for (const char* name : c.shown) EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(Shown(name)) << name;
    // The clicked view button must end up checked, whichever controls the view shows.
    EXPECT_TRUE(Control<QAbstractButton>(c.button)->isChecked());
    Shot(c.view);
  }
  // After the loop the output view is the last one chosen, and the edit's tag reads 0; right after
  // the grid view the tag reads 1.
  EXPECT_EQ(Control<QLineEdit>("LabeledEdit1")->property("tag").toInt(), 0);
}

// Before any puzzle exists, the puzzle view shows the quote line with all of its fields empty.
TEST_F(MainWindowTest, PuzzleViewShowsTheQuoteLineAndTheGridViewNeedsAPuzzle) {
  Click("PuzzleViewButton");
  EXPECT_EQ(Control<QTextEdit>("QuoteWindow")->toPlainText().toStdString(), "\"\" -  ");

  Click("QuotesViewButton");
  // The menu path to the grid is refused like the button: one message, and the quotes editor stays
  // on top.
  Item("Grid1")->trigger();
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"There is no puzzle loaded yet!"});
  EXPECT_TRUE(Shown("QuotesEditor"));
  EXPECT_FALSE(Shown("PuzzleGrid"));

  MakePuzzle();
  Item("Grid1")->trigger();
  EXPECT_TRUE(Shown("PuzzleGrid"));
  // Entering the grid view moves the keyboard focus onto the grid.
  EXPECT_TRUE(Control("PuzzleGrid")->hasFocus());
  // The same tag reads 1 here after the grid view and 0 after the output view.
  EXPECT_EQ(Control<QLineEdit>("LabeledEdit1")->property("tag").toInt(), 1);
  // In the print layout view the list buttons change nothing.
  for (const char* b : {"Wordlist1Button", "ClueListButton", "CandidateButton"}) {
    SCOPED_TRACE(b);
    // click() emits the click signals directly, so it works even though this view may hide the
    // button; a mouse click at its position would land on whatever lies there.
    form->findChild<QAbstractButton*>(b)->click();
    EXPECT_TRUE(Shown("PuzzleGrid"));
    EXPECT_FALSE(Control("Wordlist1")->isVisible());
  }
}

// Whichever way a view comes about, the pressed view button, the pressed
// list button and the list caption name what shows.
TEST_F(MainWindowTest, PressedButtonsAndListCaptionNameWhatShows) {
  // A two-line file with CRLF breaks; the caption expected after opening it is "quotes.txt 2 lines
  // ".
  const std::string quotes = common::ProgramFolder() + "quotes.txt";
  ASSERT_TRUE(common::WriteFileAtomic(quotes, "a@@b\r\nTim@@I met a man\r\n"));
  const char* views[] = {"PuzzleViewButton", "GridButton", "QuotesViewButton", "OutPutViewButton"};
  const char* lists[] = {"Wordlist1Button", "Wordlist2Button", "Wordlist3Button",
                         "Wordlist4Button", "ClueListButton",  "CandidateButton"};
  // Collects the checked buttons in the group's own order, so each comparison is exact in both
  // content and order.
  auto pressed = [this](const auto& group) {
    std::vector<std::string> names;
    for (const char* name : group)
      if (Control<QAbstractButton>(name)->isChecked()) names.push_back(name);
    return names;
  };
  using Names = std::vector<std::string>;
  struct Step {
    const char* what;
    std::function<void()> act;
    Names view, list;
    const char* caption;  // nullptr: not looked at
  };
  // The steps run in order, and each one starts from the state the previous one left. For example,
  // "grid without a puzzle" is refused and leaves the quotes view button pressed.
  const Step steps[] = {
      {"puzzle view", [&] { Click("PuzzleViewButton"); }, {"PuzzleViewButton"}, {"ClueListButton"}, " List of Clues "},
      {"quotes view", [&] { Click("QuotesViewButton"); }, {"QuotesViewButton"}, {}, nullptr},
      {"grid without a puzzle", [&] { Click("GridButton"); }, {"QuotesViewButton"}, {}, nullptr},
      {"quotes opened",
       [&] {
         Click("PuzzleViewButton");
         // The file dialog's answer is queued before the menu command opens the dialog. The
         // command is given from the puzzle view, and opening the file switches to the quotes
         // view.
         fake.dialogs.AnswerFile(true, quotes);
         Item("Quotes1")->trigger();
       },
       {"QuotesViewButton"}, {}, "quotes.txt 2 lines "},
      {"puzzle built", [&] { MakePuzzle(); }, {"PuzzleViewButton"}, {"ClueListButton"}, " List of Clues "},
      {"print layout", [&] { Click("GridButton"); }, {"GridButton"}, {}, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Runs the step's action; the checks that follow compare against that step's expected buttons
    // and caption.
    s.act();
    EXPECT_EQ(pressed(views), s.view);
    EXPECT_EQ(pressed(lists), s.list);
    if (s.caption) EXPECT_EQ(Caption("ListLabel"), s.caption);
  }
  // In the print layout view the list buttons change nothing, their own
  // pressed state included.
  for (const char* name : lists) {
    SCOPED_TRACE(name);
    Click(name);
    EXPECT_EQ(pressed(views), Names{"GridButton"});
    EXPECT_EQ(pressed(lists), Names{});
  }
  // Returning to the puzzle view presses the clue list button again, even though no list button
  // was pressed in the print layout.
  Click("PuzzleViewButton");
  EXPECT_EQ(pressed(lists), Names{"ClueListButton"});
}

// The help text and the settings text are no view of the view buttons: they
// leave the view button pressed that was, and so does a Grid refused over
// them. In the print layout a scan fills the candidate list under the grid,
// and no list button is pressed.
TEST_F(MainWindowTest, ARefusedGridAndAScanInThePrintLayoutPressNoButtonOfWhatIsHidden) {
  const char* views[] = {"PuzzleViewButton", "GridButton", "QuotesViewButton", "OutPutViewButton"};
  const char* lists[] = {"Wordlist1Button", "Wordlist2Button", "Wordlist3Button",
                         "Wordlist4Button", "ClueListButton",  "CandidateButton"};
  using Names = std::vector<std::string>;
  auto pressed = [this](const auto& group) {
    Names names;
    for (const char* name : group)
      if (Control<QAbstractButton>(name)->isChecked()) names.push_back(name);
    return names;
  };
  struct Way {
    const char* what;
    std::function<void()> refuse;
  };
  // The grid view can be asked for by its button or by the menu item, and both must be refused in
  // the same way.
  const Way ways[] = {{"the button", [&] { Click("GridButton"); }}, {"the menu", [&] { Item("Grid1")->trigger(); }}};
  // Basics1 shows the help text and IniFile2 the settings text; neither has a view button of its
  // own.
  for (const char* text : {"Basics1", "IniFile2"}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(text) + " then Grid by " + way.what);
      Click("QuotesViewButton");
      Item(text)->trigger();
      // Checks that the text really lies on top before Grid is tried over it.
      ASSERT_TRUE(Shown(text == std::string("Basics1") ? "HelpFile" : "IniFile"));
      EXPECT_EQ(pressed(views), Names{"QuotesViewButton"});
      // The list buttons' state is captured first, because a refused Grid must leave it exactly as
      // it was.
      const Names listsBefore = pressed(lists);
      // Clears earlier messages so the check that follows sees only the refusal.
      fake.dialogs.Clear();
      way.refuse();
      EXPECT_EQ(fake.dialogs.MessageTexts(), Names{"There is no puzzle loaded yet!"});
      EXPECT_EQ(pressed(views), Names{"QuotesViewButton"});
      EXPECT_EQ(pressed(lists), listsBefore);
    }
  }

  // Writes a two-word file into the program folder and points DictionaryFolder there before the
  // puzzle is built and scanned.
  ASSERT_TRUE(common::WriteFileAtomic(common::ProgramFolder() + "t.txt", "TIM\r\nTAME\r\n"));
  form->Core().DictionaryFolder = common::ProgramFolder();
  MakePuzzle();
  Click("GridButton");
  ASSERT_TRUE(Shown("PuzzleGrid"));
  fake.dialogs.Clear();
  Item("Scan1")->trigger();
  EXPECT_TRUE(Shown("PuzzleGrid"));
  // isHidden looks only at the list's own flag, so this passes even though the grid lies over it.
  EXPECT_FALSE(Control("Candidates")->isHidden()) << "the scan fills and shows the list, under the grid";
  // The scan neither changes the view button nor presses the candidate button while the print
  // layout shows.
  EXPECT_EQ(pressed(views), Names{"GridButton"});
  EXPECT_EQ(pressed(lists), Names{});
  Click("PuzzleViewButton");
  EXPECT_EQ(pressed(lists), Names{"ClueListButton"});
}

// The add-item edit shares its place with the list caption: a view that
// shows the caption takes the edit away, so no empty edit stands over it.
TEST_F(MainWindowTest, AViewThatShowsTheListCaptionTakesTheAddItemEditAway) {
  // The add-item edit and the list caption share one place in the header.
  auto* edit = Control<QLineEdit>("AddListItemEdit");
  struct Way {
    const char* what;
    std::function<void()> show;
  };
  const Way ways[] = {{"Output", [&] { Click("OutPutViewButton"); }},
                      {"Quotes", [&] { Click("QuotesViewButton"); }},
                      {"Puzzle", [&] { Click("PuzzleViewButton"); }},
                      {"a help topic", [&] { Item("Basics1")->trigger(); }}};
  // Two starting views are used, each followed by every way of leaving, so 2 × 4 = 8 traced runs.
  for (const char* from : {"PuzzleViewButton", "OutPutViewButton"}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(from) + " then Add Items, Enter, then " + way.what);
      Click(from);
      // The Add Item command brings up the edit.
      Item("AddanItem1")->trigger();
      ASSERT_TRUE(edit->isVisible());
      QTest::keyClicks(edit, "PEAR");
      // Enter adds the typed word; the edit must stay up for the next item.
      QTest::keyClick(edit, Qt::Key_Return);
      ASSERT_TRUE(edit->isVisible()) << "the edit stays for the next item";
      way.show();
      EXPECT_FALSE(edit->isVisible());
      EXPECT_TRUE(Shown("ListLabel"));
      // The header point must now show the caption, with no edit left above it.
      EXPECT_EQ(OnTop(kHeader.x(), kHeader.y()), "ListLabel");
    }
  }
}

TEST_F(MainWindowTest, PrintLayoutAsksThePrinterUntilItFails) {
  MakePuzzle();
  // The printer must count as ready at the start, or the first grid view would not ask it.
  ASSERT_TRUE(form->PrinterReady);
  // While the fake printer reports landscape, the orientation button is expected to read
  // "Portrait".
  fake.printer.info.landscape = true;
  Click("GridButton");
  EXPECT_EQ(Control<QAbstractButton>("OrentationButton")->text().toStdString(), "Portrait");
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());

  // The fake printer now fails. Leaving the print layout and entering it again makes the form ask
  // the printer once more.
  fake.printer.info.ready = false;
  fake.printer.info.landscape = false;
  Click("PuzzleViewButton");
  Click("GridButton");
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"error in showgridcontrolsonly"});
  // The failure clears PrinterReady.
  EXPECT_FALSE(form->PrinterReady);
  // The controls show all the same; the caption keeps its last text.
  EXPECT_TRUE(Shown("OrentationButton"));
  EXPECT_TRUE(Shown("PrintStatusBar1"));
  EXPECT_EQ(Control<QAbstractButton>("OrentationButton")->text().toStdString(), "Portrait");
  // A third entry adds no second message: once PrinterReady is false the printer is not asked
  // again, so the count stays 1.
  Click("PuzzleViewButton");
  Click("GridButton");
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u);
}

TEST_F(MainWindowTest, ListViewsAndFocusOfThePuzzleView) {
  Click("PuzzleViewButton");  // the first puzzle view leaves the focus alone
  EXPECT_FALSE(Control("KeyWords")->hasFocus());
  // Focus is moved away so that the second puzzle view click has to pull it back onto KeyWords.
  Control("Conditions")->setFocus();
  Click("PuzzleViewButton");
  EXPECT_TRUE(Control("KeyWords")->hasFocus());

  // List view 3 puts word list 3 on top in the list area and hides the clue list.
  form->SetListView(3);
  EXPECT_EQ(OnTop(kList.x(), kList.y()), "Wordlist3");
  EXPECT_FALSE(Shown("Cluelist"));
  form->SetListView(7);  // hides only the clue list, the candidates and the search bar
  EXPECT_TRUE(Shown("Wordlist3"));
  // The candidates view also shows its status bar and hides the list caption that shares the
  // header.
  form->CandidatesView();
  EXPECT_EQ(OnTop(kList.x(), kList.y()), "Candidates");
  EXPECT_TRUE(Shown("CandidateStatusBar"));
  EXPECT_FALSE(Shown("ListLabel"));
}

// Entering the grid view squeezes once with the warning held back. With 12 columns the override
// drops to 11 and one stretch follows; with 8 the squeeze changes nothing and no stretch follows.
// Either way the count ends where it began.
TEST_F(MainWindowTest, GridViewReshapeKeepsTheColumnCount) {
  MakePuzzle();
  struct Case {
    int cols;
    int stretches;
  } cases[] = {{12, 1}, {8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cols);
    form->Core().PuzzleGridCols = c.cols;
    // Resets the counters so each case sees only its own view change.
    form->stretches = 0;
    form->squeezeSuppressed.clear();
    // The puzzle view is entered first so that the grid button click is a fresh entry into the
    // grid view.
    Click("PuzzleViewButton");
    Click("GridButton");
    EXPECT_EQ(form->Core().PuzzleGridCols, c.cols);
    EXPECT_EQ(form->stretches, c.stretches);
    EXPECT_EQ(form->squeezeSuppressed, std::vector<bool>{true});
    // The warning is held back only during the squeeze and is released afterwards.
    EXPECT_FALSE(form->Core().SuppressFitWarning);
  }
}

TEST_F(MainWindowTest, ListCaptionsCountItemsAndLines) {
  Click("PuzzleViewButton");
  // The caption shows only the file's base name, "nouns.txt".
  form->WordListFiles[2] = "/lists/nouns.txt";
  auto* list2 = Control<platform::LineListView>("Wordlist2");
  struct Case {
    int items;
    const char* caption;
  } cases[] = {{0, "nouns.txt - 0 items "}, {1, "nouns.txt - 1 item "}, {2, "nouns.txt - 2 items "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    list2->clear();
    // Fills the list afresh for each case after clear, so the count equals c.items.
    for (int i = 0; i < c.items; ++i) list2->AppendLine("W" + std::to_string(i));
    Click("Wordlist2Button");
    EXPECT_EQ(Caption("ListLabel"), c.caption);
    // The list buttons and the view buttons are two groups.
    EXPECT_TRUE(Control<QAbstractButton>("Wordlist2Button")->isChecked());
    EXPECT_TRUE(Control<QAbstractButton>("PuzzleViewButton")->isChecked());
    EXPECT_EQ(OnTop(kList.x(), kList.y()), "Wordlist2");
    // The add-item edit's tag follows the chosen list's number, 2 here.
    EXPECT_EQ(Control<QLineEdit>("AddListItemEdit")->property("tag").toInt(), 2);
  }
  // Calling the label update with 5 leaves the word list 2 caption unchanged.
  form->UpdateListLabel(5);
  EXPECT_EQ(Caption("ListLabel"), "nouns.txt - 2 items ");

  Click("ClueListButton");
  EXPECT_EQ(Caption("ListLabel"), " List of Clues ");
  EXPECT_EQ(OnTop(kList.x(), kList.y()), "Cluelist");
  Click("CandidateButton");
  // Choosing the candidates unchecks the word list button, because the list buttons form one
  // exclusive group.
  EXPECT_FALSE(Control<QAbstractButton>("Wordlist2Button")->isChecked());
  EXPECT_FALSE(Shown("ListLabel"));
  EXPECT_TRUE(Shown("CandidateStatusBar"));
  EXPECT_EQ(OnTop(kList.x(), kList.y()), "Candidates");

  // Editor captions use the file's base name and a line count with no singular form: "out.txt 1
  // lines ".
  form->QuotesFile = "/q/quotes.txt";
  Control<QTextEdit>("QuotesEditor")->setPlainText("a@@b\nc@@d\ne@@f");
  Click("QuotesViewButton");
  EXPECT_EQ(Caption("ListLabel"), "quotes.txt 3 lines ");
  form->OutputFile = "/o/out.txt";
  Control<QTextEdit>("OutputEditor")->setPlainText("one");
  Click("OutPutViewButton");
  EXPECT_EQ(Caption("ListLabel"), "out.txt 1 lines ");

  // Lines as a memo counts them: none in an empty editor, and a closing line
  // break opens no further line.
  struct Count {
    const char* text;
    const char* quotes;
    const char* output;
  };
  // Empty text counts 0 lines, a closing break adds none ("a@@b\n" gives 1), and a blank line in
  // the middle counts (3 in total).
  const Count counts[] = {
      {"", "quotes.txt 0 lines ", "out.txt 0 lines "},
      {"a@@b\n", "quotes.txt 1 lines ", "out.txt 1 lines "},
      {"a@@b\n\nc@@d", "quotes.txt 3 lines ", "out.txt 3 lines "},
  };
  for (const Count& c : counts) {
    SCOPED_TRACE(c.text);
    // Each text goes to both editors, so the quotes count and the output count follow the same
    // rule.
    Control<QTextEdit>("QuotesEditor")->setPlainText(c.text);
    Click("QuotesViewButton");
    EXPECT_EQ(Caption("ListLabel"), c.quotes);
    Control<QTextEdit>("OutputEditor")->setPlainText(c.text);
    Click("OutPutViewButton");
    EXPECT_EQ(Caption("ListLabel"), c.output);
  }
}

TEST_F(MainWindowTest, OutputEditorWidthAndWrapToggles) {
  auto* output = Control<QTextEdit>("OutputEditor");
  QAction* shortItem = Item("Short1");
  QAction* wrap = Item("Wordwrap3");

  // Wide output view, then "1": narrowed, list 1 beside it, no answer grid.
  Click("OutPutViewButton");
  // 673 pixels is the wide width and 425 the short width; the lists take the space the short
  // editor frees.
  EXPECT_EQ(output->width(), 673);
  // AllListsAreInivisible is the form's own check that no list shows.
  EXPECT_TRUE(form->AllListsAreInivisible());
  // Choosing a list from the wide output view narrows the editor and sets OutputShort.
  Click("Wordlist1Button");
  EXPECT_EQ(output->width(), 425);
  EXPECT_TRUE(form->OutputShort);
  EXPECT_TRUE(Shown("Wordlist1"));
  EXPECT_TRUE(Shown("OutputEditor"));
  EXPECT_FALSE(Shown("KeyWords"));

  // The toggle: wide again hides the lists; short shows list 1 when none shows.
  shortItem->trigger();
  EXPECT_EQ(output->width(), 673);
  EXPECT_EQ(shortItem->text().toStdString(), "Short");
  EXPECT_TRUE(form->AllListsAreInivisible());
  shortItem->trigger();
  EXPECT_EQ(output->width(), 425);
  EXPECT_EQ(shortItem->text().toStdString(), "Wide");
  EXPECT_TRUE(Shown("Wordlist1"));

  // Short, then the output view: still short, list area empty; a list fills it.
  Click("PuzzleViewButton");
  Click("OutPutViewButton");
  EXPECT_EQ(output->width(), 425);
  EXPECT_TRUE(form->AllListsAreInivisible());
  Click("Wordlist3Button");
  EXPECT_EQ(output->width(), 425);
  EXPECT_EQ(OnTop(kList.x(), kList.y()), "Wordlist3");

  // The first text carries an '&' mnemonic marker; after two toggles the item reads "Wordwrap"
  // without it.
  EXPECT_EQ(wrap->text().toStdString(), "&Wordwrap");
  wrap->trigger();
  EXPECT_EQ(output->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_EQ(wrap->text().toStdString(), "No Wrap");
  wrap->trigger();
  EXPECT_EQ(output->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(wrap->text().toStdString(), "Wordwrap");
}

TEST_F(MainWindowTest, NumberMapSoundsCaptionAndDialogFolders) {
  Click("PuzzleViewButton");
  // The number map opens under the answer grid, so KeyWords is still on top at the centre.
  Item("NumberMap1")->trigger();
  // Under the answer grid; over the editors once the answer grid is gone.
  EXPECT_EQ(OnTop(kCentre.x(), kCentre.y()), "KeyWords");
  // Hiding the answer grid by hand shows what lies under it.
  Control("KeyWords")->hide();
  EXPECT_EQ(OnTop(kCentre.x(), kCentre.y()), "NumberGrid");
  // A double-click on the number map hides it.
  form->NumberGridDblClick();
  EXPECT_FALSE(Shown("NumberGrid"));

  QAction* sound = Item("SoundToggle1");
  sound->trigger();
  EXPECT_TRUE(form->Core().SoundsOn);
  EXPECT_EQ(sound->text().toStdString(), "Sounds Off");
  Click("QuotesViewButton");
  // With sounds on, the view change plays exactly one sound, "chimes".
  EXPECT_EQ(fake.sound.Names(), std::vector<std::string>{"chimes"});
  sound->trigger();
  EXPECT_FALSE(form->Core().SoundsOn);
  EXPECT_EQ(sound->text().toStdString(), "Sounds On");

  // The window title shows the program name and version, then the puzzle's full path.
  form->SetCaption("/puzzles/week 3.qlt");
  EXPECT_EQ(form->windowTitle().toStdString(), "Quillet 3.1 - Puzzle: /puzzles/week 3.qlt");

  // The working directory is read first so the test can show that the dialogs' folder changes
  // leave it alone.
  const std::string cwd = common::GetCurrentDir();
  form->OpenDialog1.onFolderChange("/home/ann/puzzles");
  // The chosen folder is stored with a trailing slash added, and either dialog writes to the same
  // PuzzleFolder.
  EXPECT_EQ(form->PuzzleFolder, "/home/ann/puzzles/");
  form->SaveDialog1.onFolderChange("/srv/out");
  EXPECT_EQ(form->PuzzleFolder, "/srv/out/");
  EXPECT_EQ(common::GetCurrentDir(), cwd);
}

TEST_F(MainWindowTest, AppearanceCommandsApplyOnOkOnly) {
  auto* quoteWindow = Control<QTextEdit>("QuoteWindow");
  const QColor before = quoteWindow->palette().color(QPalette::Base);
  // A cancelled colour dialog must leave the quote window's background as it was.
  fake.dialogs.AnswerColor(false);
  Item("Color1")->trigger();
  EXPECT_EQ(quoteWindow->palette().color(QPalette::Base), before);
  fake.dialogs.AnswerColor(true, common::kClYellow);
  Item("Color1")->trigger();
  EXPECT_EQ(quoteWindow->palette().color(QPalette::Base), QColor(Qt::yellow));

  common::FontSpec arial;
  arial.name = "Arial";
  arial.size = 14;
  // Font4 applies only the size checked here to word list 1; the name is not checked.
  fake.dialogs.AnswerFont(true, arial);
  Item("Font4")->trigger();
  EXPECT_EQ(Control("Wordlist1")->font().pointSize(), 14);
}

TEST_F(MainWindowTest, EachColourCommandColoursItsOwnControlFromTheLastChoice) {
  struct Case {
    const char* item;
    const char* target;
    QPalette::ColorRole role;
    // The dialog is preset from the control's own colour only for Color1.
    bool presetFromControl;  // else the dialog starts from the last choice
  };
  const Case cases[] = {
      {"Color1", "QuoteWindow", QPalette::Base, true},
      {"Color2", "OutputEditor", QPalette::Base, false},
      {"Color8", "QuotesEditor", QPalette::Base, false},
      {"Color3", "Wordlist1", QPalette::Base, false},
      {"Color4", "Wordlist2", QPalette::Base, false},
      {"Color5", "Wordlist3", QPalette::Base, false},
      {"Color6", "Wordlist4", QPalette::Base, false},
      {"ClueColorMenuItem", "Cluelist", QPalette::Base, false},
      {"Color7", "PuzzleGrid", QPalette::Base, false},
      {"extColor1", "QuoteWindow", QPalette::Text, false},
      {"extColor2", "OutputEditor", QPalette::Text, false},
      // The window's own colour goes on to every control that has none of
      // its own, so it comes last.
      {"Form1Popup", "Form1Client", QPalette::Window, false},
  };
  // Reads the colour that the case's role holds in the target's palette, as a WinColor.
  auto colourOf = [&](const Case& c) { return platform::QColorToWinColor(Control(c.target)->palette().color(c.role)); };
  // last holds the previous accepted colour; it starts at 0, and each case after Color1 expects
  // the dialog preset to it.
  common::WinColor last = 0x000000;
  // Each case adds 0x030507, so the first choice is 0x133537 and the next 0x16383E; no two cases
  // pick the same colour.
  common::WinColor next = 0x102030;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    std::vector<common::WinColor> others;
    // Snapshots every case's colour before this command runs, for the untouched check at the end.
    for (const Case& o : cases) others.push_back(colourOf(o));
    const common::WinColor own = colourOf(c);
    // Cancel changes nothing.
    fake.dialogs.Clear();
    fake.dialogs.AnswerColor(false);
    Item(c.item)->trigger();
    EXPECT_EQ(colourOf(c), own);
    next += 0x030507;
    fake.dialogs.AnswerColor(true, next);
    Item(c.item)->trigger();
    EXPECT_EQ(colourOf(c), next);
    ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
    // Both the cancelled call and the accepted call must start from the same preset, written as a
    // decimal string.
    const std::string preset = std::to_string(c.presetFromControl ? own : last);
    EXPECT_EQ(fake.dialogs.Calls()[0].text, preset);
    EXPECT_EQ(fake.dialogs.Calls()[1].text, preset);
    last = next;
    // The window colour spreads to other controls, so its case skips the untouched check.
    if (std::string(c.item) == "Form1Popup") continue;
    // Every case with a different target or role must keep its snapshot colour; QuoteWindow Base
    // and QuoteWindow Text count as different.
    for (size_t i = 0; i < std::size(cases); ++i)
      if (std::string(cases[i].target) != c.target || cases[i].role != c.role)
        EXPECT_EQ(colourOf(cases[i]), others[i]) << "touched " << cases[i].item << "'s control";
  }
}

TEST_F(MainWindowTest, EachFontCommandSetsItsOwnControlsFont) {
  struct Case { const char* item; const char* target; };
  // Font3 and QuoteEdFont1 both set the quotes editor's font.
  const Case cases[] = {{"Font3", "QuotesEditor"}, {"QuoteEdFont1", "QuotesEditor"}, {"Font4", "Wordlist1"},
                        {"Font5", "Wordlist2"},    {"Font6", "Wordlist3"},          {"Font7", "Wordlist4"},
                        {"ClueFontMenuItem", "Cluelist"}, {"Font1", "QuoteWindow"}};
  const char* const targets[] = {"QuotesEditor", "Wordlist1", "Wordlist2", "Wordlist3",
                                 "Wordlist4",    "Cluelist",  "QuoteWindow"};
  // The first dialog is expected to start from a default FontSpec's name; after that, from the
  // last chosen name.
  std::string lastName = common::FontSpec{}.name;
  // size starts at 9 and rises by one per case, reaching 18 at the eighth case, Font1, which is
  // why the quote font label must hold 18 afterwards.
  int size = 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    std::map<std::string, QFont> before;
    for (const char* t : targets) before[t] = Control(t)->font();
    fake.dialogs.Clear();
    fake.dialogs.AnswerFont(false);
    Item(c.item)->trigger();
    EXPECT_EQ(Control(c.target)->font(), before[c.target]);
    // A braced initializer runs left to right, so size is raised before size % 2 is read: 10 is
    // bold, 11 is not, and so on.
    common::FontSpec chosen{"Courier New", ++size, 0, size % 2 == 0};
    fake.dialogs.AnswerFont(true, chosen);
    Item(c.item)->trigger();
    EXPECT_EQ(Control(c.target)->font().family(), "Courier New");
    EXPECT_EQ(Control(c.target)->font().pointSize(), size);
    EXPECT_EQ(Control(c.target)->font().bold(), chosen.bold);
    // The font dialog starts from the last choice.
    ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
    EXPECT_EQ(fake.dialogs.Calls()[0].text, lastName);
    lastName = chosen.name;
    for (const char* t : targets)
      if (std::string(t) != c.target) EXPECT_EQ(Control(t)->font(), before[t]) << "touched " << t;
  }
  // The quote window's font goes to its holder label as well.
  EXPECT_EQ(Control("QuoteFontLabel")->font().pointSize(), size);

  // The output editor's command sets the selected text's font.
  auto* output = Control<QTextEdit>("OutputEditor");
  // The whole text is selected, because the output command applies the font to the selection.
  platform::SetLines(output, {"plain text"});
  QTextCursor all(output->document());
  all.select(QTextCursor::Document);
  output->setTextCursor(all);
  fake.dialogs.AnswerFont(true, common::FontSpec{"Times New Roman", 17, 0, true, true});
  Item("Font2")->trigger();
  QTextCursor at(output->document());
  // Position 3 lies inside "plain text", so the format read there is the one the command applied.
  at.setPosition(3);
  EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), "Times New Roman");
  EXPECT_EQ(at.charFormat().fontPointSize(), 17);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
  EXPECT_TRUE(at.charFormat().fontItalic());
}

TEST_F(MainWindowTest, TheQuoteWindowKeepsItsChosenFontThroughQuoteClicksAndNewPuzzles) {
  auto* quoteWindow = Control<QTextEdit>("QuoteWindow");
  const common::FontSpec chosen{"Courier New", 15, 0, true, true};
  fake.dialogs.AnswerFont(true, chosen);
  // The quote window's font is chosen first; the clicks and the new puzzle that follow must keep
  // it.
  Item("Font1")->trigger();
  auto expectChosen = [&] {
    EXPECT_EQ(quoteWindow->font().family(), "Courier New");
    EXPECT_EQ(quoteWindow->font().pointSize(), 15);
    EXPECT_TRUE(quoteWindow->font().bold());
    EXPECT_TRUE(quoteWindow->font().italic());
  };
  expectChosen();
  // A quote line clicked in the quotes editor, then built into a puzzle.
  auto* quotes = Control<QTextEdit>("QuotesEditor");
  platform::SetLines(quotes, {"Tim@@I met a man"});
  Click("QuotesViewButton");
  // The click point is the centre of the cursor rectangle one character into the first line, so
  // the click lands on the quote text.
  QTextCursor at(quotes->document()->findBlockByNumber(0));
  at.movePosition(QTextCursor::Right);
  const QPoint where = quotes->cursorRect(at).center();
  QTest::mouseClick(quotes->viewport(), Qt::LeftButton, {}, where);
  expectChosen();
  // A double-click on the quote line builds a puzzle, which fills the quote window with the quote.
  QTest::mouseDClick(quotes->viewport(), Qt::LeftButton, {}, where);
  ASSERT_TRUE(form->Core().PuzzleActive);
  EXPECT_NE(quoteWindow->toPlainText().toStdString().find("I met a man"), std::string::npos);
  expectChosen();
  Click("PuzzleViewButton");
  expectChosen();
}

// Captions and shortcuts of the main menu, in order per menu.
TEST_F(MainWindowTest, MainMenuHoldsEveryCommand) {
  // Items are listed in menu order with shortcut text; "&&" is how a literal '&' appears in an
  // action's text.
  const std::map<std::string, std::vector<std::pair<std::string, std::string>>> expected = {
      {"Open", {{"New Puzzle (Manual Entry)", ""}, {"Puzzle", ""}, {"Recent Puzzles", ""},
                {"Puzzle by Browsing Info", ""}, {"Quotes", ""}, {"Output Editor", ""}, {"Wordlist 1", "Ctrl+F1"},
                {"Wordlist 2", "Ctrl+F2"}, {"Wordlist 3", "Ctrl+F3"}, {"Wordlist 4", "Ctrl+F4"}, {"IniFile", ""},
                {"Exit Program", ""}}},
      {"Save", {{"Quotes", "Ctrl+Alt+Q"}, {"Puzzle", "Ctrl+S"}, {"Output Editor", ""}, {"Wordlist 1", ""},
                {"Wordlist 2", ""}, {"Wordlist 3", ""}, {"Wordlist 4", ""}, {"Init File", "Ctrl+Alt+I"},
                {"Save Puzzle as Text", "Ctrl+Alt+T"}, {"Save Puzzle Key as Text", "Ctrl+Alt+S"},
                {"Save Puzzle Information File", ""}}},
      {"View", {{"Puzzle", "Ctrl+W"}, {"Grid", "Ctrl+E"}, {"Quotes", "Ctrl+Q"}, {"Output", "Ctrl+R"},
                {"Number Map", ""}, {"Ini File", "Ctrl+I"}, {"Bitmap View", ""}}},
      {"Tools", {{"Make Grid Bitmap", "Ctrl+B"}, {"Solver", ""}, {"Word Lists", ""}, {"Text Editor", ""},
                 {"Puzzle Manager", ""}, {"Reload Word Lists", ""}, {"Toggle Conditons", "Ctrl+D"},
                 {"Set Rarity Colors to Dict", ""}, {"Merriam-Webster Lookup", ""}, {"Thesaurus Lookup", ""},
                 {"Google Lookup", ""}, {"Search Internet Movie Database", "Ctrl+M"}}},
      {"Internet", {{"Merriam-Webster Dictionary Lookup", "F5"}, {"Merriam-Webster Thesaurus Lookup", ""},
                    {"Google Search", "F7"}, {"Internet Movie Database Lookup", ""}, {"Britannica Lookup", ""}}},
      {"Settings", {{"General Settings", ""}, {"Print Settings", ""}, {"Puzzle Hotkeys", "Ctrl+H"},
                    {"Sounds On", ""}, {"Set Letter Frequency", ""}, {"Set rarity colors to Dictionary", ""}}},
      {"Print", {{"As Text", ""}, {"Formatted", ""}, {"To Bitmap", ""}, {"Printer Setup", ""},
                 {"Print Info Sheet", ""}}},
      {"Help", {{"Basics", ""}, {"The Process", ""}, {"Advanced", ""}, {"More Tips && Shortcuts", ""},
                {"Website", ""}}},
  };
  std::vector<std::string> order;
  for (QAction* top : form->menuBar()->actions()) {
    order.push_back(top->text().toStdString());
    SCOPED_TRACE(order.back());
    std::vector<std::pair<std::string, std::string>> items;
    // Separators are skipped, so only commands are compared.
    for (QAction* a : top->menu()->actions())
      if (!a->isSeparator())
        items.push_back({a->text().toStdString(), a->shortcut().toString(QKeySequence::PortableText).toStdString()});
    // at() throws for a top menu name missing from the table, which fails the test.
    EXPECT_EQ(items, expected.at(order.back()));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Open", "Save", "View", "Tools", "Internet", "Settings", "Print", "Help"}));
  // The hidden ToggleConditonsX lives in the menu named "ools1" and carries the Ctrl+D that acts
  // in the lists and editors.
  EXPECT_EQ(Item("ToggleConditonsX")->parent()->objectName().toStdString(), "ools1");
  EXPECT_FALSE(Item("ToggleConditonsX")->isVisible());
  EXPECT_TRUE(Item("Puzzle2")->isEnabled());  // the puzzle writer wires it
  EXPECT_TRUE(Item("Quotes3")->isEnabled());
}

// No two shortcuts that can act at the same place share a key.
TEST_F(MainWindowTest, NoShortcutIsAmbiguous) {
  // Keys are grouped by scope: "window" for menu bar and form actions, and each other menu's own
  // object name.
  std::map<std::string, std::set<std::string>> scopes;  // scope -> keys
  auto add = [&](const std::string& scope, QAction* a) {
    if (a->shortcut().isEmpty()) return;
    std::string key = a->shortcut().toString(QKeySequence::PortableText).toStdString();
    // insert().second is false when the key is already in that scope, and the failure names the
    // key, the scope and the action.
    EXPECT_TRUE(scopes[scope].insert(key).second) << key << " twice in " << scope << " (" << a->objectName().toStdString() << ")";
  };
  for (QAction* top : form->menuBar()->actions())
    for (QAction* a : top->menu()->actions())
      if (a->isVisible()) add("window", a);
  for (QAction* a : form->actions()) add("window", a);
  for (QMenu* m : form->findChildren<QMenu*>()) {
    // Menus on the menu bar were counted above; only the other menus get scopes of their own.
    if (form->menuBar()->actions().contains(m->menuAction())) continue;
    for (QAction* a : m->actions()) {
      if (!a->shortcut().isEmpty()) {
        // A widget-scoped shortcut fires only while its widget has focus, which is what lets one
        // key live safely in several scopes.
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetShortcut) << a->objectName().toStdString();
      }
      add(m->objectName().toStdString(), a);
    }
  }
}

TEST_F(MainWindowTest, ShortcutsActWhereTheyBelong) {
  MakePuzzle();
  std::map<std::string, int> runs;
  auto count = [&](const char* name) {
    QAction* a = Item(name);
    // Each counted command is enabled so the key can reach it.
    form->EnableCommand(name);
    // The counter captures runs by reference and name by value; it counts each trigger under the
    // command's name.
    QObject::connect(a, &QAction::triggered, form.get(), [&runs, name] { ++runs[name]; });
  };
  for (const char* n : {"ClearWord1", "StretchGrid1", "SqueezeGrid1", "WriteClue1", "WriteClue2",
                        "KeywordMerriamLookup", "MerriamWebsterDictionaryLookup1", "ToggleConditons1",
                        "ToggleConditonsX", "MovieDataBaseLookup"})
    count(n);

  struct Case {
    const char* focus;
    QKeySequence key;
    const char* runs;  // "" for none of the counted items
  } cases[] = {
      {"KeyWords", QKeySequence("Ctrl+C"), "ClearWord1"},
      {"KeyWords", QKeySequence("Ins"), "WriteClue1"},
      {"KeyWords", QKeySequence("F5"), "KeywordMerriamLookup"},
      {"KeyWords", QKeySequence("Ctrl+D"), "ToggleConditons1"},
      {"Cluelist", QKeySequence("Ins"), "WriteClue2"},
      {"QuotesEditor", QKeySequence("Ctrl+C"), ""},
      {"QuotesEditor", QKeySequence("Ctrl+X"), ""},
      {"QuotesEditor", QKeySequence("F5"), "MerriamWebsterDictionaryLookup1"},
      {"Wordlist2", QKeySequence("Ctrl+D"), "ToggleConditonsX"},
      {"Wordlist2", QKeySequence("Ctrl+M"), "MovieDataBaseLookup"},
      {"Wordlist2", QKeySequence("Ctrl+C"), ""},
      {"QuotesEditor", QKeySequence("Ins"), ""},
      {"QuotesEditor", QKeySequence("Ctrl+M"), "MovieDataBaseLookup"},
      {"QuotesEditor", QKeySequence("Ctrl+D"), "ToggleConditonsX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + " " + c.key.toString().toStdString());
    // The focused widget decides which widget-scoped shortcut fires, so each focus target is
    // shown, raised and focused first.
    Control(c.focus)->show();
    Control(c.focus)->raise();
    Control(c.focus)->setFocus();
    runs.clear();
    QTest::keySequence(Control(c.focus), c.key);
    std::map<std::string, int> want;
    // An empty runs string leaves want empty, so the key must trigger none of the counted
    // commands.
    if (*c.runs) want[c.runs] = 1;
    EXPECT_EQ(runs, want);
  }

  // The puzzle grid's keys, in the print layout view; Ctrl+Q anywhere.
  Click("GridButton");
  // In the print layout the grid has focus, and Ctrl+X runs the stretch command while Ctrl+Z runs
  // the squeeze command.
  for (const auto& [key, name] : {std::pair("Ctrl+X", "StretchGrid1"), std::pair("Ctrl+Z", "SqueezeGrid1")}) {
    SCOPED_TRACE(key);
    runs.clear();
    Control("PuzzleGrid")->setFocus();
    QTest::keySequence(Control("PuzzleGrid"), QKeySequence(key));
    EXPECT_EQ(runs, (std::map<std::string, int>{{name, 1}}));
  }
  // Ctrl+Q switches to the quotes view even from the grid, matching the View menu's Quotes
  // shortcut.
  QTest::keySequence(Control("PuzzleGrid"), QKeySequence("Ctrl+Q"));
  EXPECT_TRUE(Shown("QuotesEditor"));
  EXPECT_FALSE(Shown("PuzzleGrid"));
}

// With the fonts the system ships, no caption of a label, button or check
// box is cut off.
TEST_F(MainWindowTest, NoCaptionIsClipped) {
  // Only direct children of the central widget are checked; controls nested inside panels are not
  // reached.
  for (QWidget* w : form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QString text;
    int need = 0;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
      need = l->fontMetrics().horizontalAdvance(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // '&' mnemonic markers are removed because they are not drawn.
      text = b->text().remove('&');
      // Check boxes and radio buttons use sizeHint, which includes the indicator; other buttons
      // need the text width plus 4 pixels.
      need = qobject_cast<QCheckBox*>(w) || w->inherits("QRadioButton") ? b->sizeHint().width()
                                                                          : b->fontMetrics().horizontalAdvance(text) + 4;
    }
    if (text.isEmpty()) continue;
    EXPECT_LE(need, w->width()) << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
  }
}

}  // namespace

namespace {

// Captions that the fixed widths once cut: each must fit as its control draws it.
TEST_F(MainWindowTest, FixedSizeCaptionsFitTheirControls) {
  MakePuzzle();
  auto* button = Control<QAbstractButton>("HeuristicButton");
  // The caption is measured both disabled and enabled, because it is drawn in a different colour
  // in each state.
  for (bool enabled : {false, true}) {  // the two caption colours
    SCOPED_TRACE(enabled);
    // CheckNumEmpty runs on each pass, and the enabled pass asserts that it left the button on
    // after the disabled pass.
    form->Core().Views().CheckNumEmpty();
    if (!enabled) form->Core().Views().TurnOffHeuristicButton();
    ASSERT_EQ(button->isEnabled(), enabled);
    EXPECT_LE(button->sizeHint().width(), button->width());
  }
  auto* letter = Control<QLabel>("CharStatus1Panel1");
  for (const char* text : {"No char", "Char W"}) {
    SCOPED_TRACE(text);
    // Both texts must fit the label's fixed width.
    letter->setText(text);
    EXPECT_LE(letter->sizeHint().width(), letter->width());
  }
  for (const char* name : {"CharPoolGrid", "RankGrid", "PoolNumSortGrid"}) {
    SCOPED_TRACE(name);
    auto* grid = Control<QTableWidget>(name);
    ASSERT_NE(grid->item(0, 2), nullptr);
    ASSERT_EQ(grid->item(0, 2)->text(), "Rank");
    // A cell draws its text inside the grid line and the style's margins.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    EXPECT_LE(grid->fontMetrics().horizontalAdvance("Rank"), grid->columnWidth(2) - 1 - 2 * margin);
    int columns = 0;
    // The columns' total width must fit the viewport, so no column is pushed out of view.
    for (int col = 0; col < grid->columnCount(); ++col) columns += grid->columnWidth(col);
    EXPECT_LE(columns, grid->viewport()->width());
  }
}

}  // namespace

namespace {

TEST_F(MainWindowTest, HighlightCommonWordsItemNamesTheOtherStateFromTheStart) {
  // The item's text names the state a trigger would switch to.
  QAction* item = Item("HighLightCommon");
  // Highlighting is on at start, so the item reads OFF before it has ever been used.
  ASSERT_TRUE(form->Core().HighlightCommonOn);
  EXPECT_EQ(item->text().toStdString(), "Highlight Common Words OFF");
  item->trigger();
  EXPECT_FALSE(form->Core().HighlightCommonOn);
  EXPECT_EQ(item->text().toStdString(), "Highlight Common Words ON");
  item->trigger();
  EXPECT_TRUE(form->Core().HighlightCommonOn);
  EXPECT_EQ(item->text().toStdString(), "Highlight Common Words OFF");
}

}  // namespace
