// The shortcut keys window: its layout, what each control's change does to
// the main window's keys, where a new key acts, and two items on one key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <map>

#include "maker/gui/secondary_windows.h"
#include "tests/maker_help/help_fixture.h"

namespace {

using platform::HotKeyEdit;

class ShortcutKeysTest : public maker_test::HelpWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(HelpWindowFixture::SetUp());
    windows = maker_gui::CreateSecondaryWindows();
    StartWithWindow();
  }
  void TearDown() override {
    form.reset();
    windows = {};
    HelpWindowFixture::TearDown();
  }
  void StartWithWindow() {
    Start();
    form->AttachShortCutsForm(windows.ShortCutsForm.get());
    Activate(form.get());
  }
  void Activate(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  maker_gui::TShortCutsForm& Keys() { return *windows.ShortCutsForm; }
  HotKeyEdit* Edit(const char* name) {
    auto* e = Keys().findChild<HotKeyEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  // Types a combination into a control of the window, as the user does.
  void TypeInto(const char* control, const QKeySequence& key) {
    form->PuzzleHotkeys1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Keys()));
    Edit(control)->setFocus();
    QTest::keySequence(Edit(control), key);
    QTest::mouseClick(Keys().ShortCutsExitButton, Qt::LeftButton);
    Activate(form.get());
  }
  std::string Key(const char* item) {
    return form->MenuItem(item)->shortcut().toString(QKeySequence::PortableText).toStdString();
  }
  // Counts the runs of the items from now on.
  void Count(std::initializer_list<const char*> items) {
    for (const char* name : items)
      QObject::connect(form->MenuItem(name), &QAction::triggered, form.get(), [this, name] { ++runs[name]; });
  }
  // Presses a key in a control of the main window; returns what ran.
  std::map<std::string, int> Press(const char* control, const QKeySequence& key) {
    runs.clear();
    QWidget* w = Control(control);
    w->show();
    w->setFocus();
    QTest::keySequence(w, key);
    return runs;
  }
  maker_gui::SecondaryWindows windows;
  std::map<std::string, int> runs;
};

TEST_F(ShortcutKeysTest, WindowLayout) {
  maker_gui::TShortCutsForm& w = Keys();
  EXPECT_EQ(w.windowTitle(), "Short Cut Keys");
  EXPECT_EQ(w.size(), QSize(590, 456));
  EXPECT_EQ(w.pos(), QPoint(123, 70));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
  std::vector<std::string> texts;
  for (QLabel* l : w.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
  EXPECT_EQ(texts.at(0), "Puzzle Shortcuts");
  EXPECT_EQ(texts.at(1), "Go to each box and press the key combination  you want to use. (No duplicates)");
  const auto edits = w.findChildren<HotKeyEdit*>();
  ASSERT_EQ(edits.size(), 26);
  for (int i = 0; i < 26; ++i) {
    SCOPED_TRACE(i);
    const QRect want(i < 13 ? 144 : 424, 64 + 24 * (i % 13), 121, 19);
    EXPECT_EQ(edits[i]->geometry(), want);
    QLabel* label = w.findChildren<QLabel*>().at(2 + i);
    EXPECT_EQ(label->x(), i < 13 ? 28 : 296);
    EXPECT_EQ(label->buddy(), edits[i]);
  }
  EXPECT_EQ(edits[0]->objectName(), "ClueEditHotKey");
  EXPECT_EQ(edits[0]->HotKey(), QKeySequence("Ins"));
  EXPECT_EQ(edits[13]->objectName(), "HotkeyHotkey");
  EXPECT_EQ(edits[25]->objectName(), "HotKey13");
  EXPECT_EQ(w.ShortCutsExitButton->text(), "OK");
  EXPECT_EQ(w.ShortCutsExitButton->pos(), QPoint(24, 392));
  w.show();
  if (const char* folder = std::getenv("QUILLET_SHOTS"))
    w.grab().save(QString::fromStdString(std::string(folder) + "/maker-shortcut-keys.png"));
  QTest::mouseClick(w.ShortCutsExitButton, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
}

// The start values are shown, not applied; a change sets its own item.
TEST_F(ShortcutKeysTest, EachControlSetsItsItem) {
  EXPECT_EQ(Key("Puzzle3"), "Ctrl+W");
  EXPECT_EQ(Key("Grid1"), "Ctrl+E");
  EXPECT_EQ(Key("Puzzle1"), "");
  struct Case {
    const char* control;
    const char* item;
  } cases[] = {
      {"ClueEditHotKey", "Copy1"},        {"ScanSimpleHotkey", "Scan1"},
      {"ScanConditionsHotkey", "ScanConditional"}, {"ClearWordHotKey", "ClearWord1"},
      {"Scan1Hotkey", "ScanList11"},      {"Scan4Hotkey", "ScanList41"},
      {"SavePuzzleHotkey", "Puzzle2"},    {"OpenPuzzleHotkey", "Puzzle1"},
      {"StretchGridHotKey", "StretchGrid1"}, {"SqueezeGridHotkey", "SqueezeGrid1"},
      {"HotkeyHotkey", "PuzzleHotkeys1"}, {"SavePuzzleTextHotkey", "SavePuzzleasText1"},
      {"SavePuzzleKeyHotKey", "SavePuzzleKey1"}, {"SaveSettingsHotkey", "InitFile1"},
      {"ToggleConditionsHotkey", "ToggleConditonsX"}, {"PuzzleViewHotkey", "Puzzle3"},
      {"GridViewHotkey", "Grid1"},        {"QuotesViewHotkey", "Quotes3"},
      {"OutPutHotKey", "Output1"},        {"IniFileHotkey", "IniFile2"},
      {"RowAdvanceHotkey", "RowAdvance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Edit(c.control)->SetHotKey(QKeySequence("Ctrl+Alt+F9"));
    emit Edit(c.control)->hotKeyChanged(QKeySequence("Ctrl+Alt+F9"));
    EXPECT_EQ(Key(c.item), "Ctrl+Alt+F9");
  }
  // The hidden item's key is on its window twin.
  auto* twin = form->findChild<QAction*>("ToggleConditonsXKey");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->shortcut(), QKeySequence("Ctrl+Alt+F9"));
  // The three controls without effect change no item's key.
  std::map<std::string, std::string> before;
  for (QAction* a : form->findChildren<QAction*>()) before[a->objectName().toStdString()] = a->shortcut().toString().toStdString();
  for (const char* control : {"PrintTextPuzzle", "SettingsHotkey", "HotKey13"}) TypeInto(control, QKeySequence("Ctrl+Alt+J"));
  for (QAction* a : form->findChildren<QAction*>())
    EXPECT_EQ(a->shortcut().toString().toStdString(), before[a->objectName().toStdString()]) << a->objectName().toStdString();
}

TEST_F(ShortcutKeysTest, NewKeysActWhereTheItemsKeysDid) {
  form->Core().QuotesEditorDblClick("Tim@@I met a man");
  Count({"Puzzle1", "Puzzle2", "Puzzle3", "Grid1", "ClearWord1", "RowAdvance"});
  EXPECT_TRUE(Press("QuotesEditor", QKeySequence("Ctrl+O")).empty());

  TypeInto("OpenPuzzleHotkey", QKeySequence("Ctrl+O"));
  EXPECT_EQ(Press("QuotesEditor", QKeySequence("Ctrl+O")), (std::map<std::string, int>{{"Puzzle1", 1}}));
  EXPECT_EQ(Press("QuotesEditor", QKeySequence("Ctrl+S")), (std::map<std::string, int>{{"Puzzle2", 1}}));

  // The view controls show the other view's key: Ctrl+W now goes to the
  // puzzle view twice over, and the grid keeps Ctrl+E.
  TypeInto("PuzzleViewHotkey", QKeySequence("Ctrl+W"));
  EXPECT_EQ(Key("Puzzle3"), "Ctrl+W");
  EXPECT_EQ(Key("Grid1"), "Ctrl+E");

  // A pop-up item's new key acts in its control only.
  TypeInto("ClearWordHotKey", QKeySequence("Ctrl+K"));
  EXPECT_EQ(Press("KeyWords", QKeySequence("Ctrl+K")), (std::map<std::string, int>{{"ClearWord1", 1}}));
  EXPECT_TRUE(Press("QuotesEditor", QKeySequence("Ctrl+K")).empty());
  EXPECT_TRUE(Press("KeyWords", QKeySequence("Ctrl+C")).empty());
  // A disabled item's key runs nothing.
  form->EnableCommand("ClearWord1", false);
  EXPECT_TRUE(Press("KeyWords", QKeySequence("Ctrl+K")).empty());
  form->EnableCommand("ClearWord1");
  // The hidden row advance gets its first key.
  TypeInto("RowAdvanceHotkey", QKeySequence("F8"));
  EXPECT_EQ(Press("KeyWords", QKeySequence("F8")), (std::map<std::string, int>{{"RowAdvance", 1}}));

  // Ctrl+S typed into a control sets a key and runs nothing.
  runs.clear();
  TypeInto("SavePuzzleHotkey", QKeySequence("Ctrl+S"));
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(Edit("SavePuzzleHotkey")->HotKey(), QKeySequence("Ctrl+S"));
}

TEST_F(ShortcutKeysTest, OneKeyOnTwoItemsRunsOne) {
  Count({"Puzzle3", "Grid1", "Quotes3", "ClearWord1", "ScanList11", "Scan1"});
  // Both main-menu items show the key; the one that took it last runs.
  TypeInto("GridViewHotkey", QKeySequence("Ctrl+Q"));
  EXPECT_EQ(Key("Grid1"), "Ctrl+Q");
  EXPECT_EQ(Key("Quotes3"), "Ctrl+Q");
  EXPECT_EQ(Press("Wordlist2", QKeySequence("Ctrl+Q")), (std::map<std::string, int>{{"Grid1", 1}}));
  TypeInto("QuotesViewHotkey", QKeySequence("Ctrl+Q"));  // the same key again counts
  EXPECT_EQ(Press("Wordlist2", QKeySequence("Ctrl+Q")), (std::map<std::string, int>{{"Quotes3", 1}}));

  // The focused control's pop-up item comes before a main-menu item.
  TypeInto("ClearWordHotKey", QKeySequence("Ctrl+W"));
  EXPECT_EQ(Press("KeyWords", QKeySequence("Ctrl+W")), (std::map<std::string, int>{{"ClearWord1", 1}}));
  EXPECT_EQ(Press("Wordlist2", QKeySequence("Ctrl+W")), (std::map<std::string, int>{{"Puzzle3", 1}}));
  // Two items of one pop-up menu: the later one.
  TypeInto("ScanSimpleHotkey", QKeySequence("F1"));
  EXPECT_EQ(Press("KeyWords", QKeySequence("F1")), (std::map<std::string, int>{{"Scan1", 1}}));
}

TEST_F(ShortcutKeysTest, KeysSetInOneRunAreGoneAtTheNextStart) {
  TypeInto("OpenPuzzleHotkey", QKeySequence("Ctrl+O"));
  TypeInto("SavePuzzleHotkey", QKeySequence("Ctrl+K"));
  EXPECT_EQ(Key("Puzzle1"), "Ctrl+O");
  form.reset();
  windows = maker_gui::CreateSecondaryWindows();
  StartWithWindow();
  EXPECT_EQ(Key("Puzzle1"), "");
  EXPECT_EQ(Key("Puzzle2"), "Ctrl+S");
  EXPECT_EQ(Edit("SavePuzzleHotkey")->HotKey(), QKeySequence("Ctrl+S"));
}

// A key alone or with Shift alone takes the control's own modifiers; any
// other combination is kept as typed.
TEST_F(ShortcutKeysTest, ModifiersOfTheTypedKey) {
  struct Case {
    const char* control;
    const char* typed;
    const char* taken;
  } cases[] = {
      {"ScanSimpleHotkey", "F8", "F8"},         {"ScanSimpleHotkey", "Shift+F8", "F8"},
      {"ScanSimpleHotkey", "Ctrl+F8", "Ctrl+F8"}, {"SavePuzzleHotkey", "K", "Ctrl+K"},
      {"SavePuzzleHotkey", "Shift+K", "Ctrl+K"}, {"SavePuzzleHotkey", "Alt+K", "Alt+K"},
      {"SavePuzzleTextHotkey", "U", "Ctrl+Alt+U"}, {"SavePuzzleHotkey", "Ctrl+Shift+K", "Ctrl+Shift+K"},
      {"SavePuzzleHotkey", "Meta+K", "Ctrl+K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.typed);
    TypeInto(c.control, QKeySequence(c.typed));
    EXPECT_EQ(Edit(c.control)->HotKey(), QKeySequence(c.taken));
  }
  // A modifier alone changes nothing; Tab moves on.
  form->PuzzleHotkeys1Click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Keys()));
  HotKeyEdit* edit = Edit("Scan1Hotkey");
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(edit->HotKey(), QKeySequence("F1"));
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(edit->HotKey(), QKeySequence("F1"));
  EXPECT_EQ(QApplication::focusWidget(), Edit("Scan2Hotkey"));
}

}  // namespace
