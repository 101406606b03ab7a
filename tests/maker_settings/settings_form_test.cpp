// The general settings window, headless with the fake dialogs: what it shows
// at creation and at each show, browsing, colours, the answer font, "Close",
// every step of "Save Ini", and that no older copy of a setting is written back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/settings.h"
#include "maker/gui/form1.h"
#include "maker/gui/settings_form.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "tests/maker_settings/settings_window_fixture.h"

namespace {

using platform::MsgResult;
using Lines = std::vector<std::string>;

class GeneralSettingsTest : public maker_test::SettingsFixture {
 protected:
  // mkpath also makes every missing parent, so "base/sub" creates both levels under Folder(); the
  // ASSERT only ends this helper, not the calling test.
  void MakeFolder(const std::string& name) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder() + name))); }
  // A failed read is reported with its path but does not stop the test, which then goes on with
  // whatever lines holds.
  Lines Read(const std::string& path) {
    Lines lines;
    EXPECT_TRUE(common::ReadLines(path, lines)) << path;
    return lines;
  }
  // The default settings file, as the program makes it.
  void WriteDefaultFile() {
    // Slot 0 stays empty so that indexes 1 to 4 line up with the List1 to List4 edits and with
    // WordListFiles[1] to [4], as the later tests use them.
    const std::string lists[5] = {"", "words1.txt", "words2.txt", "words3.txt", "words4.txt"};
    Write("quillet.ini", maker::DefaultSettingsLines("quotes.txt", lists));
  }

  // Started, with the start's own dialogs forgotten.
  maker_gui::TForm1& StartQuiet() {
    Start();
    fake.dialogs.Clear();
    return *form;
  }
  // The window is opened through the main form's "GeneralSettings1" action, the same path a menu
  // choice takes, so each show runs the form's own show code.
  void ShowWindow() { Trigger("GeneralSettings1"); }

  // findChild searches the whole widget tree of the settings window by object name. A missing
  // control is a non-fatal failure that names the control.
  template <class T = QWidget>
  T* Setting(const char* name) {
    T* c = settingsForm->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // EditText, SetEdit, Click and DoubleClick take the same object names as Setting. Click and
  // DoubleClick send real mouse events through QTest, so the handlers the window connects to those
  // events run as they would for a user.
  std::string EditText(const char* name) { return platform::FromQString(Setting<QLineEdit>(name)->text()); }
  void SetEdit(const char* name, const std::string& text) { Setting<QLineEdit>(name)->setText(platform::ToQString(text)); }
  void Click(const char* name) { QTest::mouseClick(Setting<QPushButton>(name), Qt::LeftButton); }
  void DoubleClick(const char* name) { QTest::mouseDClick(Setting<QLineEdit>(name), Qt::LeftButton); }
};

// ---------------------------------------------------------------- creation and show

TEST_F(GeneralSettingsTest, CreationShowsTheValuesInForceAndTheCountAfterStart) {
  WriteDefaultFile();
  Lines file = Read(IniPath());
  // GetIniLine gives the index of the value line under a key, so assigning there replaces the
  // value and leaves the key line as it is.
  file[maker::GetIniLine(file, "[NumProblems]")] = "20";
  file[maker::GetIniLine(file, "[launch at startup]")] = "FALSE";
  Write("quillet.ini", file);
  StartQuiet();
  EXPECT_EQ(EditText("QuotenameEdit"), "quotes.txt");
  EXPECT_EQ(EditText("List1NameEdit"), "words1.txt");
  EXPECT_EQ(EditText("List4NameEdit"), "words4.txt");
  EXPECT_EQ(EditText("StartupEdit"), form->PuzzleFolder);
  EXPECT_EQ(EditText("DictDirEdit"), form->Core().DictionaryFolder);
  EXPECT_EQ(EditText("LetFreqLabel"), "ETAOINSRDLUCMFGHYPWBVKXJQZ");
  // The file says 20, but the count edit is filled after the start has already put the count back
  // to 14.
  EXPECT_EQ(EditText("NumProbsEdit"), "14") << "the start sets the count back to 14";
  EXPECT_EQ(EditText("CopyrightEdit"), "Puzzle \xA9 2003 by");
  EXPECT_TRUE(Setting<QCheckBox>("LoadLastCheck")->isChecked());
  EXPECT_FALSE(Setting<QCheckBox>("LaunchAtStartupCheckbox")->isChecked());
  EXPECT_TRUE(Setting<QCheckBox>("CopyrightUnderByline")->isChecked());
  EXPECT_FALSE(Setting<QCheckBox>("CopyrightOnLastPage")->isChecked());
}

TEST_F(GeneralSettingsTest, TheWindowIsFramelessMoneyGreenAndHoldsEveryControlInItsClientArea) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  EXPECT_TRUE(settingsForm->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(settingsForm->size(), QSize(579, 425));
  EXPECT_EQ(platform::QColorToWinColor(settingsForm->palette().color(QPalette::Window)), common::kClMoneyGreen);
  // Only direct children of the window are checked, because a nested control's geometry is
  // relative to its own parent rather than to the window.
  for (QWidget* w : settingsForm->findChildren<QWidget*>()) {
    if (w->parentWidget() != settingsForm.get()) continue;
    SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
    EXPECT_GE(w->x(), 0);
    EXPECT_GE(w->y(), 0);
    // geometry().right() is x + width - 1, so on a 579-pixel-wide window the last allowed column
    // is 578; the bottom bound works the same way with 425.
    EXPECT_LE(w->geometry().right(), 579 - 1);
    EXPECT_LE(w->geometry().bottom(), 425 - 1);
  }
  auto* heading = Setting<QLabel>("HeadingLabel");
  EXPECT_EQ(heading->text(), "General Settings in Initialization File");
  EXPECT_EQ(heading->font().pixelSize(), 27);
  EXPECT_EQ(Setting<QPushButton>("SaveIniButton")->font().pixelSize(), 21);
  EXPECT_EQ(Setting<QPushButton>("SpeedButton1")->font().pixelSize(), 24);
  EXPECT_TRUE(Setting<QWidget>("DirectoryListBox1")->isHidden());
  EXPECT_TRUE(Setting<QWidget>("AcceptButton")->isHidden());
  EXPECT_TRUE(Setting<QWidget>("Accept2Button")->isHidden());
  // The picture shows the green window, the heading's red text and the blue Save Ini caption.
  const QImage shot = settingsForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = shot.devicePixelRatio();
  auto count = [&](QWidget* w, const std::function<bool(QRgb)>& wanted) {
    const QRect r = w->geometry();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += wanted(shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
    return n;
  };
  // Pixel (1, 1) is near the top-left corner, outside every control, so it shows the bare window
  // background.
  EXPECT_EQ(platform::QColorToWinColor(QColor(shot.pixel(1, 1))), common::kClMoneyGreen);
  // A pixel counts as red when its red channel is above 180 and its green and blue channels are
  // below 80. More than 50 such pixels inside the heading's rectangle means its letters were
  // painted in red. The blue test below works the same way.
  EXPECT_GT(count(heading, [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; }), 50)
      << "the heading's letters";
  EXPECT_GT(count(Setting<QPushButton>("SaveIniButton"),
                  [](QRgb p) { return qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80; }),
            20)
      << "the blue caption";
  // The screenshot is written only when QUILLET_SHOTS names a folder; otherwise the test has no
  // side effects on disk.
  if (const char* dir = std::getenv("QUILLET_SHOTS")) shot.save(QString(dir) + "/maker-general-settings-window.png");
}

// The edits are filled once, at creation; each show refreshes the launch
// check box alone.
TEST_F(GeneralSettingsTest, EachShowCentresTheWindowAndRefreshesTheLaunchBoxAlone) {
  WriteDefaultFile();
  StartQuiet();
  form->Core().LaunchAtStartup = false;
  form->QuotesFile = Folder() + "other.txt";
  form->Core().CopyrightText = "from a puzzle";
  ShowWindow();
  EXPECT_TRUE(settingsForm->isVisible());
  // Manhattan length within 2 pixels leaves room for the rounding of odd sizes when the window's
  // centre is computed.
  EXPECT_LE((settingsForm->geometry().center() - form->frameGeometry().center()).manhattanLength(), 2);
  EXPECT_FALSE(Setting<QCheckBox>("LaunchAtStartupCheckbox")->isChecked());
  EXPECT_EQ(EditText("QuotenameEdit"), "quotes.txt");
  EXPECT_EQ(EditText("CopyrightEdit"), "Puzzle \xA9 2003 by");
  SetEdit("QuotenameEdit", "typed.txt");
  // Only the launch flag is changed before the second show. The box follows it while the typed
  // quote name survives, which shows that the refresh covers that box alone.
  form->Core().LaunchAtStartup = true;
  ShowWindow();
  EXPECT_EQ(EditText("QuotenameEdit"), "typed.txt");
  EXPECT_TRUE(Setting<QCheckBox>("LaunchAtStartupCheckbox")->isChecked());
}

// What the user typed stays in the edits through Close, a new show and a
// settings read; a second Close stores the typed folder again, not the
// puzzle folder.
TEST_F(GeneralSettingsTest, TypedEditsStayThroughCloseReopeningAndASettingsRead) {
  WriteDefaultFile();
  StartQuiet();
  const std::string order = "ZYXWVUTSRQPONMLKJIHGFEDCBA";
  ShowWindow();
  SetEdit("StartupEdit", "typed/start/");
  SetEdit("LetFreqLabel", order);
  SetEdit("NumProbsEdit", "9");
  SetEdit("List2NameEdit", "typed2.txt");
  // Each step is a label plus an action. After every action the loop checks the same four typed
  // values, and SCOPED_TRACE names the step that broke them.
  const struct Step {
    const char* what;
    std::function<void()> act;
  } steps[] = {{"Close and reopening", [&] { Click("SpeedButton1"); ShowWindow(); }},
               {"Load Ini File", [&] { Trigger("LoadIniFile1"); }},
               {"Open > IniFile", [&] { Trigger("IniFile1"); }},
               {"a second Close and reopening", [&] { Click("SpeedButton1"); ShowWindow(); }}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(EditText("StartupEdit"), "typed/start/");
    EXPECT_EQ(EditText("LetFreqLabel"), order);
    EXPECT_EQ(EditText("NumProbsEdit"), "9");
    EXPECT_EQ(EditText("List2NameEdit"), "typed2.txt");
  }
  // Without this guard, the check on StartupFolder could pass even if Close copied the puzzle
  // folder rather than the edit's text.
  ASSERT_NE(form->PuzzleFolder, "typed/start/");
  Click("SpeedButton1");
  EXPECT_EQ(form->StartupFolder, "typed/start/");
  EXPECT_EQ(form->WordListFiles[2], "typed2.txt");
}

// ---------------------------------------------------------------- browsing

TEST_F(GeneralSettingsTest, AFileEditsDoubleClickBrowsesAndOkPutsTheFileInForceAtOnce) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  struct Case {
    const char* edit;
    std::string* value;
  };
  const Case cases[] = {{"QuotenameEdit", &form->QuotesFile},     {"List1NameEdit", &form->WordListFiles[1]},
                        {"List2NameEdit", &form->WordListFiles[2]}, {"List3NameEdit", &form->WordListFiles[3]},
                        {"List4NameEdit", &form->WordListFiles[4]}};
  // Each edit is tried twice. First a cancelled dialog must leave both the value in force and the
  // edit untouched. Then an accepted one must change both at once, with no Close or Save Ini in
  // between.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    const std::string before = *c.value;
    const std::string shown = EditText(c.edit);
    fake.dialogs.AnswerFile(false);
    DoubleClick(c.edit);
    EXPECT_EQ(fake.dialogs.Calls().back().kind, platform::DialogCall::Kind::Open);
    // The dialog is preset from the value in force (before), which can differ from what the edit
    // shows.
    EXPECT_EQ(fake.dialogs.Calls().back().text, before) << "preset with the value in force";
    EXPECT_EQ(*c.value, before);
    EXPECT_EQ(EditText(c.edit), shown);

    const std::string chosen = Folder() + "chosen-" + c.edit + ".txt";
    fake.dialogs.AnswerFile(true, chosen);
    DoubleClick(c.edit);
    EXPECT_EQ(*c.value, chosen);
    EXPECT_EQ(EditText(c.edit), chosen);
  }
  // In force without Close or Save Ini.
  EXPECT_TRUE(settingsForm->isVisible());
  // Zero answers left over shows that each double-click used up exactly the answer queued for it.
  EXPECT_EQ(fake.dialogs.PendingAnswers(), 0u);
}

TEST_F(GeneralSettingsTest, TheFolderEditsUseTheFolderListWithTheirOwnAcceptButton) {
  WriteDefaultFile();
  MakeFolder("base/sub");
  StartQuiet();
  ShowWindow();
  // The folder list is one shared control for both folder edits. Which accept button is shown
  // tells which edit it is writing to.
  auto* list = Setting<platform::FolderListBox>("DirectoryListBox1");
  struct Case {
    const char* edit;
    const char* shownButton;
    const char* hiddenButton;
    const char* otherEdit;
  };
  const Case cases[] = {{"StartupEdit", "AcceptButton", "Accept2Button", "DictDirEdit"},
                        {"DictDirEdit", "Accept2Button", "AcceptButton", "StartupEdit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    const std::string other = EditText(c.otherEdit);
    DoubleClick(c.edit);
    EXPECT_FALSE(list->isHidden());
    EXPECT_FALSE(Setting<QWidget>(c.shownButton)->isHidden());
    EXPECT_TRUE(Setting<QWidget>(c.hiddenButton)->isHidden());
    // Changing the list's directory writes the edit at once, without the accept button. A trailing
    // separator is shown only for the root, "/".
    ASSERT_TRUE(list->SetDirectory(Folder() + "base/sub"));
    EXPECT_EQ(EditText(c.edit), Folder() + "base/sub") << "without a final separator";
    ASSERT_TRUE(list->SetDirectory("/"));
    EXPECT_EQ(EditText(c.edit), "/");
    // The other folder edit keeps its text, so the list writes only to the edit that opened it.
    EXPECT_EQ(EditText(c.otherEdit), other);
    // The accept button hides the list and itself, ready for the next case to open the list from
    // the other edit.
    Click(c.shownButton);
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(Setting<QWidget>(c.shownButton)->isHidden());
  }
}

// ---------------------------------------------------------------- colours, font, ©

TEST_F(GeneralSettingsTest, TheColourButtonsPresetWithTheirControlsColourAndOkColoursIt) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  struct Case {
    const char* button;
    maker::SettingsColor which;
    const char* control;
  };
  const Case cases[] = {{"FormColorButton", maker::SettingsColor::kForm, "Form1Client"},
                        {"QuotesColorButton", maker::SettingsColor::kQuotesEditor, "QuotesEditor"},
                        {"EditorColorButton", maker::SettingsColor::kOutputEditor, "OutputEditor"},
                        {"QuoteWindowColor", maker::SettingsColor::kQuoteWindow, "QuoteWindow"},
                        {"GridColorButton", maker::SettingsColor::kPuzzleGrid, "PuzzleGrid"},
                        {"CluesColorButton", maker::SettingsColor::kClueList, "Cluelist"}};
  // Each case gets its own colour, 0x102030 stepped by 0x010101, so a colour written by the wrong
  // button would not match. The accepted colour is next + 1, which keeps it apart from the preset.
  common::WinColor next = 0x102030;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    form->SetSettingsColor(c.which, next);
    fake.dialogs.AnswerColor(false);
    Click(c.button);
    // ColorDialog1 keeps the preset even when the dialog is cancelled. That is how the test can
    // see which colour was offered.
    EXPECT_EQ(settingsForm->ColorDialog1, next) << "preset with the control's colour";
    fake.dialogs.AnswerColor(true, next + 1);
    Click(c.button);
    EXPECT_EQ(form->SettingsColorOf(c.which), next + 1);
    QWidget* control = Control<QWidget>(c.control);
    // The control's background role colour is read back, so the new colour must actually reach the
    // widget and not only the stored setting.
    EXPECT_EQ(platform::QColorToWinColor(control->palette().color(control->backgroundRole())), next + 1);
    next += 0x010101;
  }
  // What the settings file gets is the colour chosen here.
  form->SetColorSettings();
  // The quotes editor is the second case. Its colour was 0x102030 + 0x010101 = 0x112131, and the
  // accepted one is 0x112132, which SetColorSettings must store under this key.
  EXPECT_EQ(form->GetIniValue("[qeditorcolor]"), common::IntToStr(0x102030 + 0x010101 + 1));
}

TEST_F(GeneralSettingsTest, AnswersFontSetsTheAnswerGridAndTheKeyPrintFontOnly) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  auto* keyButton = Control<QPushButton>("KeyFontButton");
  const QFont buttonFont = keyButton->font();
  const common::FontSpec gridKeyFont = form->Core().GridKeyFont;
  fake.dialogs.AnswerFont(false);
  Click("KeywordColorButton");
  // The font dialog is preset with the family of the KeyWords table's font.
  EXPECT_EQ(settingsForm->FontDialog1.name,
            platform::FromQString(Control<QTableWidget>("KeyWords")->font().family()));
  common::FontSpec chosen;
  chosen.name = "Courier New";
  chosen.size = 15;
  chosen.bold = true;
  fake.dialogs.AnswerFont(true, chosen);
  Click("KeywordColorButton");
  EXPECT_EQ(Control<QTableWidget>("KeyWords")->font().pointSize(), 15);
  EXPECT_TRUE(Control<QTableWidget>("KeyWords")->font().bold());
  EXPECT_EQ(form->KeyPrintFont, chosen);
  // The key font button's own look and the grid key font stay as they were, so the chosen font
  // reaches only the KeyWords table and KeyPrintFont.
  EXPECT_EQ(keyButton->font(), buttonFont);
  EXPECT_EQ(form->Core().GridKeyFont, gridKeyFont);
  // "Clues Font" and "Puzzle Grid Font" have no command.
  Click("CluefontButton");
  Click("GridFontButton");
  // Two calls means only the two font dialogs opened by KeywordColorButton. The clues and grid
  // font buttons opened nothing.
  EXPECT_EQ(fake.dialogs.Calls().size(), 2u);
}

TEST_F(GeneralSettingsTest, TheCopyrightButtonPutsTheSignInFrontWithoutABlank) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  SetEdit("CopyrightEdit", "2024 by Me");
  Click("CopyrightSymbolButton");
  // The sign is joined straight to the typed text, with no blank between them.
  EXPECT_EQ(EditText("CopyrightEdit"), "\xA9" "2024 by Me");
  EXPECT_EQ(form->Core().CopyrightText, "Puzzle \xA9 2003 by") << "taken over by Close or Save Ini only";
}

// ---------------------------------------------------------------- Close

TEST_F(GeneralSettingsTest, CloseTakesTheNamesFoldersAndCopyrightOver) {
  WriteDefaultFile();
  StartQuiet();
  struct Case {
    std::string dictionary, storedDictionary;
  };
  // The dictionary folder is trimmed, and a "/" is added unless the result is empty, is blanks
  // only, or already ends in "/". So " base/e " becomes "base/e/", while "   " and "" are kept as
  // typed.
  const Case cases[] = {{"base/d", "base/d/"}, {"base/d/", "base/d/"}, {"   ", "   "}, {"", ""}, {"/", "/"},
                        {" base/e ", "base/e/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.dictionary + "]");
    ShowWindow();
    SetEdit("QuotenameEdit", "q.txt");
    SetEdit("List1NameEdit", "l1.txt");
    SetEdit("List4NameEdit", "l4.txt");
    SetEdit("StartupEdit", "start");
    SetEdit("DictDirEdit", c.dictionary);
    SetEdit("CopyrightEdit", " (c) typed ");
    SetEdit("NumProbsEdit", "3");
    Click("SpeedButton1");
    EXPECT_FALSE(settingsForm->isVisible());
    EXPECT_EQ(form->QuotesFile, "q.txt");
    EXPECT_EQ(form->WordListFiles[1], "l1.txt");
    EXPECT_EQ(form->WordListFiles[4], "l4.txt");
    EXPECT_EQ(form->StartupFolder, "start");
    EXPECT_EQ(form->Core().DictionaryFolder, c.storedDictionary);
    EXPECT_EQ(EditText("DictDirEdit"), c.storedDictionary);
    EXPECT_EQ(form->Core().CopyrightText, " (c) typed ");
    EXPECT_EQ(form->Core().Puzzle.NumProblems, 14) << "the count is Save Ini's";
  }
  // No dialog opens in any case: Close never asks and never browses.
  EXPECT_TRUE(fake.dialogs.Calls().empty());
}

TEST_F(GeneralSettingsTest, CloseSetsTheQuotesFileBackToTheNameItsEditShows) {
  WriteDefaultFile();
  Write("other.txt", {"X@Y@Z"});
  StartQuiet();
  ShowWindow();
  fake.dialogs.AnswerFile(true, Folder() + "other.txt");
  // The "Quotes1" action loads another quotes file and puts it in force, while the window's edit
  // still shows "quotes.txt".
  Trigger("Quotes1");
  ASSERT_EQ(form->QuotesFile, Folder() + "other.txt");
  Click("SpeedButton1");
  // Close copies the edit's text over QuotesFile, so the file loaded through the menu is replaced
  // by the name the window shows.
  EXPECT_EQ(form->QuotesFile, "quotes.txt");
}

// ---------------------------------------------------------------- Save Ini

TEST_F(GeneralSettingsTest, TheStepsThatTakeAnEditOverKeepWhatTheyTook) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  maker_gui::TSettingsForm& w = *settingsForm;
  // Letter frequency: the box comes back until 26 characters are given.
  const std::string order = "ZYXWVUTSRQPONMLKJIHGFEDCBA";
  // Five answers are queued: an empty text, 25 characters, 27 characters, a cancel, and finally 26
  // letters with blanks around them. The first four each bring the box back, a cancel included,
  // and only the fifth is accepted.
  fake.dialogs.AnswerInput(true, "");
  fake.dialogs.AnswerInput(true, order.substr(1));
  fake.dialogs.AnswerInput(true, order + "A");
  fake.dialogs.AnswerInput(false);
  fake.dialogs.AnswerInput(true, "  " + order + " ");
  SetEdit("LetFreqLabel", " ABC ");
  w.TakeFrequencyEdit();
  EXPECT_EQ(fake.dialogs.CountOf(platform::DialogCall::Kind::InputBox), 5);
  for (const platform::DialogCall& call : fake.dialogs.Calls()) {
    EXPECT_EQ(call.caption, "Letter Frequency");
    EXPECT_EQ(call.text, "Enter 26 letters exaclty");
    // The offered text is the edit's text trimmed (" ABC " gives "ABC"). It stays the same on
    // every repeat and does not take on the last answer.
    EXPECT_EQ(call.offered, "ABC") << "the same default each time";
  }
  // The accepted answer is trimmed before it is stored, and it is also written back into the edit.
  EXPECT_EQ(EditText("LetFreqLabel"), order);
  EXPECT_EQ(form->Core().FrequencySetting, order);
  // Any 26 characters pass, digits too.
  fake.dialogs.Clear();
  // The text already has 26 characters once its leading blank is trimmed, so no box is shown at
  // all.
  SetEdit("LetFreqLabel", " 12345678901234567890123456");
  w.TakeFrequencyEdit();
  EXPECT_EQ(form->Core().FrequencySetting, "12345678901234567890123456");
  EXPECT_TRUE(fake.dialogs.Calls().empty());

  // Problem count.
  struct Count {
    std::string typed, shown;
    int32_t count;
  };
  // An empty edit is refilled with "14" while the count in force stays 20. Text that is not a
  // number is left in the edit and sets the count to 14. "$1A" is read as hexadecimal 1A, that is
  // 26. Negative counts and counts above 26 are taken as they are.
  const Count counts[] = {{"", "14", 20},   {" 7 ", "7", 7},   {"abc", "abc", 14},
                          {"$1A", "$1A", 26}, {"-3", "-3", -3}, {"99", "99", 99}};
  for (const Count& c : counts) {
    SCOPED_TRACE("count [" + c.typed + "]");
    form->Core().Puzzle.NumProblems = 20;
    SetEdit("NumProbsEdit", c.typed);
    w.TakeProblemCountEdit();
    EXPECT_EQ(EditText("NumProbsEdit"), c.shown);
    EXPECT_EQ(form->Core().Puzzle.NumProblems, c.count);
  }

  // The two folders.
  struct Folder {
    std::string typed, startup, dictionary;
  };
  // The startup folder always gets a "/", so blanks only become "   /". The dictionary folder
  // keeps blanks only and empty as typed. Both leave "/" and "" unchanged.
  const Folder folders[] = {{"base/x", "base/x/", "base/x/"}, {"/", "/", "/"}, {"   ", "   /", "   "}, {"", "", ""}};
  for (const Folder& c : folders) {
    SCOPED_TRACE("folder [" + c.typed + "]");
    SetEdit("StartupEdit", c.typed);
    SetEdit("DictDirEdit", c.typed);
    w.TakeStartupEdit();
    w.TakeDictionaryEdit();
    EXPECT_EQ(EditText("StartupEdit"), c.startup);
    EXPECT_EQ(form->StartupFolder, c.startup);
    EXPECT_EQ(EditText("DictDirEdit"), c.dictionary);
    EXPECT_EQ(form->Core().DictionaryFolder, c.dictionary);
  }
}

TEST_F(GeneralSettingsTest, SaveIniSavesReappliesAndReloadsTheListsAndQuotes) {
  WriteDefaultFile();
  MakeFolder("new");
  Write("new/quotes2.txt", {"Ann@Work@A new quote"});
  Write("words2.txt", {"PEAR"});
  StartQuiet();
  ShowWindow();
  SetEdit("QuotenameEdit", Folder() + "new/quotes2.txt");
  SetEdit("NumProbsEdit", "20");
  SetEdit("LetFreqLabel", "ZYXWVUTSRQPONMLKJIHGFEDCBA");
  fake.dialogs.AnswerFile(true, Folder() + "saved.ini");
  // The file dialog is answered with saved.ini, so the settings are written there rather than over
  // the default file.
  Click("SaveIniButton");

  const platform::DialogCall& save = fake.dialogs.Calls().front();
  EXPECT_EQ(save.kind, platform::DialogCall::Kind::Save);
  EXPECT_EQ(save.caption, "Save Initialization File");
  // The save dialog is preset with the settings file path currently in force.
  EXPECT_EQ(save.text, IniPath());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const Lines saved = Read(Folder() + "saved.ini");
  EXPECT_EQ(maker::GetIniValue(saved, "[quotefile]"), Folder() + "new/quotes2.txt");
  EXPECT_EQ(maker::GetIniValue(saved, "[NumProblems]"), "20");
  // FindIniKey points at the key line itself, and the line after it holds the value that
  // GetIniValue returns.
  EXPECT_EQ(saved[maker::FindIniKey(saved, "[NumProblems]")], "[NumProblems]");
  EXPECT_EQ(form->SettingsFilePath, Folder() + "saved.ini");

  maker::MakerCore& core = form->Core();
  // Save Ini ends by reading the settings back, and the file's own [Frequency] order replaces the
  // order typed in the window.
  EXPECT_EQ(core.FrequencySetting, "ETAOINSRDLUCMFGHYPWBVKXJQZ") << "the file's order wins";
  EXPECT_EQ(core.Puzzle.NumProblems, 20);
  // With 20 problems the set holds 26 - 20 = 6 letters fewer than the alphabet. The letters left
  // out are the first six of the file's order, ETAOIN, written here in alphabetical order.
  for (char c = 'A'; c <= 'Z'; ++c) {
    SCOPED_TRACE(std::string(1, c));
    EXPECT_EQ(core.Puzzle.ProblemSet.Has(c), std::string("AEINOT").find(c) == std::string::npos);
  }
  EXPECT_EQ(platform::ListItems(Control<platform::LineListView>("Wordlist2")), Lines{"PEAR"});
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), Lines{"Ann@Work@A new quote"});
  // The puzzle folder becomes the folder of the new quotes file, ending in a separator.
  EXPECT_EQ(form->PuzzleFolder, Folder() + "new/");
  EXPECT_FALSE(settingsForm->isVisible());
  // The button must not stay pressed after the window hides during its own click.
  EXPECT_FALSE(Setting<QPushButton>("SaveIniButton")->isDown());
}

// The re-read at the end of Save Ini leaves the edits alone: they keep what
// the steps gave them, on the next shows too.
TEST_F(GeneralSettingsTest, SaveIniLeavesTheTypedStartupFolderCountAndOrderInTheirEdits) {
  WriteDefaultFile();
  StartQuiet();
  const std::string order = "ZYXWVUTSRQPONMLKJIHGFEDCBA";
  struct Case {
    const char* edit;
    std::string typed, shown;
  } cases[] = {{"StartupEdit", " start", " start/"}, {"NumProbsEdit", "  ", "14"}, {"LetFreqLabel", order, order}};
  form->Core().Puzzle.NumProblems = 20;
  ShowWindow();
  for (const Case& c : cases) SetEdit(c.edit, c.typed);
  fake.dialogs.AnswerFile(false);
  Click("SaveIniButton");
  ASSERT_FALSE(settingsForm->isVisible());
  // What is in force differs from what the edits show.
  ASSERT_EQ(form->PuzzleFolder, Folder());
  ASSERT_EQ(form->Core().Puzzle.NumProblems, 20);
  ASSERT_EQ(form->Core().FrequencySetting, "ETAOINSRDLUCMFGHYPWBVKXJQZ");
  // Nor does a value changed since reach them: they were filled at creation.
  for (const bool shownAgain : {false, true, true}) {
    if (shownAgain) {
      Click("SpeedButton1");
      form->PuzzleFolder = Folder() + "elsewhere/";
      form->Core().Puzzle.NumProblems = 9;
      ShowWindow();
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.edit) + (shownAgain ? ", shown again" : ""));
      EXPECT_EQ(EditText(c.edit), c.shown);
    }
  }
}

TEST_F(GeneralSettingsTest, SaveIniAfterACancelledOrFailedSaveStillReloads) {
  WriteDefaultFile();
  Write("quotes.txt", {"Ann@Work@A quote"});
  Write("words1.txt", {"FIG"});
  StartQuiet();
  const Lines before = Read(IniPath());
  struct Case {
    bool ok;
    std::string file;
    std::vector<std::string> messages;
  };
  const Case cases[] = {{false, "", {}},
                        {true,
                         Folder() + "gone/x.ini",
                         {"Could not save file " + Folder() + "gone/x.ini: no temporary file can be made in " + Folder() +
                          "gone/: No such file or directory"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fake.dialogs.Clear();
    // The quotes editor and word list 1 are emptied first, so the contents checked below can only
    // have come from the reload at the end of Save Ini.
    platform::SetLines(Control<QTextEdit>("QuotesEditor"), {});
    platform::SetListItems(Control<platform::LineListView>("Wordlist1"), {});
    // Clearing the flag keeps Save Ini from asking about unsaved quotes, so the only messages are
    // those from the save itself.
    form->Core().QuotesChanged = false;
    ShowWindow();
    SetEdit("NumProbsEdit", "9");
    fake.dialogs.AnswerFile(c.ok, c.file);
    Click("SaveIniButton");
    EXPECT_EQ(Messages(), c.messages);
    // Neither a cancelled save nor a failed one writes anything, and neither changes which file
    // counts as the settings file. The count typed in the window is applied all the same.
    EXPECT_EQ(Read(IniPath()), before) << "nothing written";
    EXPECT_FALSE(common::FileExists(Folder() + "gone/x.ini"));
    EXPECT_EQ(form->SettingsFilePath, IniPath());
    EXPECT_EQ(form->Core().Puzzle.NumProblems, 9) << "applied all the same";
    EXPECT_EQ(platform::ListItems(Control<platform::LineListView>("Wordlist1")), Lines{"FIG"});
    EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), Lines{"Ann@Work@A quote"});
    EXPECT_FALSE(settingsForm->isVisible());
  }
}

// The settings text view is editable and saved as plain text: a line typed
// there that 8-bit text cannot hold is asked about; No writes nothing.
TEST_F(GeneralSettingsTest, SettingsTextSavesAskBeforeWritingTypedCharactersAsQuestionMarks) {
  WriteDefaultFile();
  Write("quotes.txt", {"Ann@Work@A quote"});
  StartQuiet();
  const std::string question =
      "4 characters of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
      "as \"?\". Save all the same?";
  auto* ini = Control<QTextEdit>("IniFile");
  const QString typed = QString::fromUtf8("\u0421\u0435\u0442\u044c");
  const QString base = ini->toPlainText();
  for (const char* command : {"SaveIniFile1", "InitFile1"}) {
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE(std::string(command) + (answer == MsgResult::Yes ? " Yes" : " No"));
      const std::string target = Folder() + command + ".ini";
      Write(std::string(command) + ".ini", {"old"});
      // A line of text that cannot be held as Windows-1252 is added to the view, and the expected
      // message counts those 4 characters.
      ini->setPlainText(base + typed + QLatin1Char('\n'));
      const std::string before = form->SettingsFilePath;
      fake.dialogs.Clear();
      fake.dialogs.AnswerFile(true, target);
      // Two answers are queued: the file dialog gives the target, and the message box gets the Yes
      // or No under test.
      fake.dialogs.AnswerMessage(answer);
      Trigger(command);
      EXPECT_EQ(Messages(), Lines{question});
      // The line typed stays in the view as typed.
      EXPECT_TRUE(ini->toPlainText().contains(typed)) << ini->toPlainText().toStdString();
      if (answer == MsgResult::No) {
        EXPECT_EQ(Read(target), Lines{"old"});
        EXPECT_EQ(form->SettingsFilePath, before);
      } else {
        const Lines written = Read(target);
        EXPECT_NE(std::find(written.begin(), written.end(), "????"), written.end());
        EXPECT_EQ(form->SettingsFilePath, target);
      }
    }
  }
}

TEST_F(GeneralSettingsTest, QuotesReadAgainBySaveIniAreNotChanged) {
  WriteDefaultFile();
  Write("quotes.txt", {"Ann@Work@A quote"});
  StartQuiet();
  // The file has been loaded and nobody has edited it, so the flag starts false. Each Save Ini
  // below reloads the same text, and the flag must stay false after it.
  ASSERT_FALSE(form->Core().QuotesChanged);
  struct Case { const char* what; bool ok; };
  for (const Case& c : {Case{"saved", true}, Case{"cancelled", false}}) {
    SCOPED_TRACE(c.what);
    ShowWindow();
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(c.ok, IniPath());
    Click("SaveIniButton");
    EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), Lines{"Ann@Work@A quote"});
    EXPECT_FALSE(form->Core().QuotesChanged);
  }
  // The close asks nothing about a quotes file nobody edited.
  fake.dialogs.Clear();
  // Closing the main form is where unsaved quotes would be asked about. Here there must be no such
  // question, and the file must keep its content.
  form->close();
  for (const std::string& m : Messages()) EXPECT_NE(m, "Quotes file has changed.  Save it?");
  EXPECT_EQ(Read(Folder() + "quotes.txt"), Lines{"Ann@Work@A quote"});
}

TEST_F(GeneralSettingsTest, AMissingQuotesFileAtTheEndShowsTheSettingsText) {
  WriteDefaultFile();
  Write("quotes.txt", {"Ann@Work@A quote"});
  StartQuiet();
  const std::string folder = form->PuzzleFolder;
  const Lines editor = platform::GetLines(Control<QTextEdit>("QuotesEditor"));
  ShowWindow();
  SetEdit("QuotenameEdit", Folder() + "missing.txt");
  fake.dialogs.AnswerFile(false);
  Click("SaveIniButton");
  // The missing quotes file is reported when Save Ini reloads at its end. The settings text view
  // is then shown, while the editor and the puzzle folder keep what they had.
  EXPECT_EQ(Messages(), Lines{"Could not load file " + Folder() + "missing.txt: No such file or directory"});
  EXPECT_TRUE(Control<QWidget>("IniFile")->isVisible());
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), editor);
  EXPECT_EQ(form->PuzzleFolder, folder);
  EXPECT_FALSE(settingsForm->isVisible());
}

TEST_F(GeneralSettingsTest, UnsavedQuotesEditsAreAskedAboutOnceAndKeptWhenTheirSaveFails) {
  WriteDefaultFile();
  Write("quotes.txt", {"Ann@Work@A quote"});
  StartQuiet();
  auto* quotes = Control<QTextEdit>("QuotesEditor");
  struct Case {
    MsgResult answer;
    bool saveFails;
    Lines editorAfter, fileAfter;
  };
  const Lines edited = {"Edited@Work@A quote"};
  const Lines original = {"Ann@Work@A quote"};
  const Case cases[] = {{MsgResult::No, false, original, original},
                        {MsgResult::Yes, false, edited, edited},
                        {MsgResult::Yes, true, edited, original}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saveFails ? "save fails" : c.answer == MsgResult::Yes ? "saved" : "let go");
    Write("quotes.txt", original);
    // Setting new lines in the editor marks the quotes as changed. That is what makes Save Ini ask
    // before it reloads.
    platform::SetLines(quotes, edited);
    ASSERT_TRUE(form->Core().QuotesChanged);
    ShowWindow();
    // A quotes file that cannot be written: a folder in the way of its temporary file.
    SetEdit("QuotenameEdit", c.saveFails ? Folder() + "nofolder/quotes.txt" : Folder() + "quotes.txt");
    fake.dialogs.Clear();
    fake.dialogs.AnswerMessage(c.answer);
    fake.dialogs.AnswerFile(false);
    Click("SaveIniButton");
    const std::string name = c.saveFails ? Folder() + "nofolder/quotes.txt" : Folder() + "quotes.txt";
    // The question names the file by its bare name even when the path points into another folder.
    // A failed save adds a second message with the full path.
    Lines expected = {"File quotes.txt has been modified! Save it first? "};
    if (c.saveFails) expected.push_back("Cannot save file " + name);
    EXPECT_EQ(Messages(), expected);
    // No lets the edits go, and the reload restores the file's text. After a failed save the edits
    // stay in the editor and the file is left as it was.
    EXPECT_EQ(platform::GetLines(quotes), c.editorAfter);
    EXPECT_EQ(Read(Folder() + "quotes.txt"), c.fileAfter);
  }
}

TEST_F(GeneralSettingsTest, UnsavedQuotesEditsPlainTextCannotHoldAreAskedAboutBeforeTheirSave) {
  WriteDefaultFile();
  Write("quotes.txt", {"Ann@Work@A quote"});
  StartQuiet();
  auto* quotes = Control<QTextEdit>("QuotesEditor");
  const QString typed = QString::fromUtf8("\u041a\u043e\u0442@Work@A quote");
  for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
    Write("quotes.txt", {"Ann@Work@A quote"});
    quotes->setPlainText(typed);
    ShowWindow();
    SetEdit("QuotenameEdit", Folder() + "quotes.txt");
    fake.dialogs.Clear();
    // The first answer says yes to saving the edits first. The second is the answer to the
    // Windows-1252 question that this save then raises for the 3 characters that cannot be held.
    fake.dialogs.AnswerMessage(MsgResult::Yes);  // save them first
    fake.dialogs.AnswerMessage(answer);
    fake.dialogs.AnswerFile(false);
    Click("SaveIniButton");
    EXPECT_EQ(Messages(), (Lines{"File quotes.txt has been modified! Save it first? ",
                                 "3 characters of this text are outside Windows-1252 and cannot be written as plain "
                                 "text: they would be saved as \"?\". Save all the same?"}));
    if (answer == MsgResult::No) {
      // The edits stay, unsaved, and no reload drops them.
      EXPECT_EQ(Read(Folder() + "quotes.txt"), Lines{"Ann@Work@A quote"});
      EXPECT_EQ(quotes->toPlainText(), typed);
      EXPECT_TRUE(form->Core().QuotesChanged);
    } else {
      // After Yes, the file is written with "?" for each character that cannot be held, and the
      // editor then shows what was written.
      EXPECT_EQ(Read(Folder() + "quotes.txt"), Lines{"???@Work@A quote"});
      EXPECT_EQ(platform::GetLines(quotes), Lines{"???@Work@A quote"});
    }
  }
}

// ---------------------------------------------------------------- settings read later

TEST_F(GeneralSettingsTest, ADictionaryFolderReadLaterIsWhatEverySaveWritesAndTheNextStartUses) {
  WriteDefaultFile();
  MakeFolder("dict");
  ASSERT_TRUE(common::WriteLines(Folder() + "dict/a.txt", {"APPLE"}));
  const std::string dict = Folder() + "dict/";
  StartQuiet();
  // The user edits the settings text view and saves and loads it from its pop-up.
  Trigger("IniFile2");
  auto* ini = Control<QTextEdit>("IniFile");
  Lines text = platform::GetLines(ini);
  text[maker::GetIniLine(text, "[dictionary directory]")] = dict;
  platform::SetLines(ini, text);
  fake.dialogs.AnswerFile(true, IniPath());
  Trigger("SaveIniFile1");
  Trigger("LoadIniFile1");
  EXPECT_EQ(form->Core().DictionaryFolder, dict);
  fake.dialogs.AnswerFile(true, IniPath());
  // "InitFile1" writes the settings again, and the folder read earlier must be what it writes.
  Trigger("InitFile1");
  EXPECT_EQ(maker::GetIniValue(Read(IniPath()), "[dictionary directory]"), dict);
  ShowWindow();
  EXPECT_EQ(EditText("DictDirEdit"), dict);
  Click("SpeedButton1");
  // Closing the main form writes the settings once more, and the folder must survive that write
  // too.
  form->close();
  EXPECT_EQ(maker::GetIniValue(Read(IniPath()), "[dictionary directory]"), dict);
  EXPECT_TRUE(Messages().empty()) << Messages().front();

  // The next run reads the folder without the warning.
  settingsForm.reset();
  form.reset();
  fake.dialogs.Clear();
  Start();
  EXPECT_EQ(form->Core().DictionaryFolder, dict);
  EXPECT_EQ(EditText("DictDirEdit"), dict);
  for (const std::string& m : fake.dialogs.MessageTexts()) EXPECT_EQ(m.find("Cannot find Dictionary"), std::string::npos);
}

// A read that changes the folder or the flag that every save writes from the
// window puts it there; the file names stay as the window shows them.
TEST_F(GeneralSettingsTest, OpenIniFilePutsTheValuesEverySaveWritesIntoTheWindow) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  Lines file = Read(IniPath());
  // The file on disk is changed while the window is open. "IniFile1" then reads it, so the window
  // picks up the load-last flag from the file.
  file[maker::GetIniLine(file, "[loadlastfile]")] = "FALSE";
  file[maker::GetIniLine(file, "[wordlist3]")] = "other3.txt";
  Write("other3.txt", {"KIWI"});
  Write("quillet.ini", file);
  Trigger("IniFile1");
  EXPECT_FALSE(Setting<QCheckBox>("LoadLastCheck")->isChecked());
  EXPECT_EQ(form->WordListFiles[3], Folder() + "other3.txt");
  // The word list in force becomes the full path of other3.txt, while the window's edit keeps the
  // name it showed before.
  EXPECT_EQ(EditText("List3NameEdit"), "words3.txt");
  // SetIniVariables writes from the window's check box, so the FALSE read from the file is what it
  // stores.
  form->SetIniVariables();
  EXPECT_EQ(form->GetIniValue("[loadlastfile]"), "FALSE");
}

TEST_F(GeneralSettingsTest, ADigitOrderReadsNoLetterTableInTheNextPuzzleAndTheRankView) {
  WriteDefaultFile();
  StartQuiet();
  ShowWindow();
  SetEdit("LetFreqLabel", "12345678901234567890123456");
  SetEdit("NumProbsEdit", "-3");
  fake.dialogs.AnswerFile(false);
  Click("SaveIniButton");
  maker::MakerCore& core = form->Core();
  // The re-read at the end puts the file's order back, but the count of -3 is kept. With -3 the
  // problem set holds no letters at all.
  ASSERT_EQ(core.FrequencySetting, "ETAOINSRDLUCMFGHYPWBVKXJQZ") << "the file's own order";
  EXPECT_EQ(core.Puzzle.NumProblems, -3);
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_FALSE(core.Puzzle.ProblemSet.Has(c)) << c;

  // Without an order of its own in the file, the digits stay in force.
  Lines text = platform::GetLines(Control<QTextEdit>("IniFile"));
  const int key = maker::FindIniKey(text, "[Frequency]");
  ASSERT_GE(key, 0);
  // The erase removes the key line and the value line after it, so the next re-read finds no order
  // in the file.
  text.erase(text.begin() + key, text.begin() + key + 2);
  platform::SetLines(Control<QTextEdit>("IniFile"), text);
  ShowWindow();
  SetEdit("LetFreqLabel", "12345678901234567890123456");
  SetEdit("NumProbsEdit", "99");
  fake.dialogs.AnswerFile(false);
  Click("SaveIniButton");
  ASSERT_EQ(core.FrequencySetting, "12345678901234567890123456");
  // This time the typed digits remain in force, and the re-read caps the count of 99 at 26.
  EXPECT_EQ(core.Puzzle.NumProblems, 26) << "the re-read keeps 26 at most";
  // Double-clicking a quote starts a new puzzle that uses the digit order. Every row of column 2
  // in the character pool grid then shows "0", and sorting by rank puts "6" in the first data row
  // of both the core grid and the on-screen table.
  core.QuotesEditorDblClick("Tim@@I met a man");
  EXPECT_EQ(core.Puzzle.Frequency, "12345678901234567890123456");
  for (int r = 1; r <= maker::kLetters; ++r) EXPECT_EQ(core.CharPoolGrid.Cell(2, r), "0") << r;
  Control<QPushButton>("RankSortButton")->click();
  EXPECT_EQ(core.RankGrid.Cell(0, 1), "6");
  EXPECT_EQ(Control<QTableWidget>("RankGrid")->item(1, 0)->text(), "6");
}

}  // namespace
