// The settings file through the main window, headless: the start-up flow
// with its questions, the default file, the menu and pop-up commands on the
// settings text, the save at close and each command's failure message.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "common/lines.h"
#include "common/paths.h"
#include "common/random.h"
#include "maker/core/settings.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "tests/maker_settings/settings_window_fixture.h"

namespace {

using platform::MsgResult;
using Lines = std::vector<std::string>;

// Fixture for the settings tests; each helper below reads state through the main window's
// controls, by object name, so a check sees what a user would see.
class SettingsWindowTest : public maker_test::SettingsFixture {
 protected:
  // The default settings file kept with the test data. The first-start and default-file tests
  // compare what the program writes with it byte for byte, so any change to the default text shows
  // up as a failure here.
  std::string Fixture() { return Bytes(std::string(QUILLET_TEST_DATA) + "/maker_settings/quillet.ini"); }

  // Looks the command up by object name among the main window's children. The two expectations
  // report a missing or greyed-out command under its own name, so a trigger in a test only stands
  // for a command a user could actually choose.
  QAction* Item(const char* name) {
    QAction* a = form->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    if (a) EXPECT_TRUE(a->isEnabled()) << name;
    return a;
  }
  // The lines of the settings text control, where the program keeps the settings it reads and from
  // which it writes the file.
  Lines Ini() { return platform::GetLines(Control<QTextEdit>("IniFile")); }
  // The quotes editor's base colour, converted to the integer form the settings file stores, so it
  // compares directly with a [qeditorcolor] value such as "255".
  common::WinColor QuotesEditorColour() {
    return platform::QColorToWinColor(Control<QWidget>("QuotesEditor")->palette().color(QPalette::Base));
  }
};

// The settings of a working file, with a note of the user's own.
Lines WorkingFile(const std::string& folder) {
  // Each bracketed key is followed by its value on the next line. Index 12 holds the
  // [qeditorcolor] value, which the text-commands test edits. The leading note line is one the
  // program does not know, so the close test can see that such lines survive a write.
  return {"; my note",         "[quotefile]",     "quotes.txt", "[wordlist1]",       "words1.txt",
          "[loadlastfile]",    "TRUE",            "[launch at startup]", "TRUE",      "[dictionary directory]",
          folder,              "[qeditorcolor]",  "255",        "[quotewincolor]",   "16699345"};
}

// ---------------------------------------------------------------- start-up

TEST_F(SettingsWindowTest, FirstStartAnsweredYesTwiceSavesAndAppliesTheDefaultFile) {
  // Three questions follow a start without a settings file, in this order. Their answers are
  // queued before Start because the questions are asked during it.
  Write("quotes.txt", {"Tim@@I met a man"});
  Write("words1.txt", {"ZEBRA", "apple"});
  fake.dialogs.AnswerMessage(MsgResult::Ok);   // not found
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // make a default file
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // save it as the default
  Start();
  // The fourth message comes from reading the newly made default text: it reports an empty value
  // for [QUOTEWINCOLOR], and the test pins that message too.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"IniFile " + IniPath() + " not found",
                                                   "Could not load INI file. Make default file?",
                                                   "Save as your default INI file?",
                                                   "err in getinivalue [QUOTEWINCOLOR]    str:"}));
  EXPECT_EQ(Bytes(IniPath()), Fixture());
  EXPECT_TRUE(form->SettingsLoaded);
  // The default text goes both into the settings text and into the output editor, 38 lines in
  // each.
  EXPECT_EQ(Ini().size(), 38u);
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("OutputEditor")).size(), 38u);
  EXPECT_EQ(platform::GetLines(Control<QTextEdit>("QuotesEditor")), Lines{"Tim@@I met a man"});
  // The list is not kept in the file's order: "ZEBRA" then "apple" become "apple" then "ZEBRA",
  // which byte order would not give, since 'Z' sorts before 'a'.
  EXPECT_EQ(platform::ListItems(Control<platform::LineListView>("Wordlist1")), (Lines{"apple", "ZEBRA"}));
  // The relative name from the file is joined to the program folder.
  EXPECT_EQ(form->WordListFiles[1], Folder() + "words1.txt");
  // The default file's letter order, which differs from the built-in one in the next test (H
  // moves).
  EXPECT_EQ(form->Core().Puzzle.Frequency, "ETAOINSRDLUCMFGHYPWBVKXJQZ");
  // The colour comes from the default file that was just written, not from a built-in value.
  EXPECT_EQ(QuotesEditorColour(), 15532030);
  // The help shows; the list caption names the empty word list 4 on top of
  // the list area, not the 38 lines of the output editor under the help.
  EXPECT_TRUE(Control<QWidget>("HelpFile")->isVisible());
  EXPECT_TRUE(Control<QWidget>("Wordlist4")->isVisible());
  EXPECT_TRUE(Control<QWidget>("ListLabel")->isVisible());
  // The trailing space is part of the caption the program builds.
  EXPECT_EQ(Control<QLabel>("ListLabel")->text().toStdString(), "words4.txt - 0 items ");
}

// With no answers queued, the second question is not taken as Yes. The run goes on with built-in
// values, writes no file and asks nothing more.
TEST_F(SettingsWindowTest, FirstStartAnsweredNoGoesOnWithTheBuiltInValues) {
  Start();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"IniFile " + IniPath() + " not found",
                                                   "Could not load INI file. Make default file?"}));
  EXPECT_FALSE(form->SettingsLoaded);
  // The settings text keeps its single start line; nothing was read into it.
  EXPECT_EQ(Ini(), Lines{"IniFile"});
  EXPECT_FALSE(common::FileExists(IniPath()));
  // The built-in letter order, differing from the default file's in where H stands.
  EXPECT_EQ(form->Core().Puzzle.Frequency, "ETAOINSHRDLUCMFGYPWBVKXJQZ");
}

// A directory at the settings path gets the same "not found" message and the same question as no
// file at all.
TEST_F(SettingsWindowTest, AFolderInThePlaceOfTheFileCountsAsMissing) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(IniPath())));
  Start();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"IniFile " + IniPath() + " not found",
                                                   "Could not load INI file. Make default file?"}));
  EXPECT_FALSE(form->SettingsLoaded);
  EXPECT_EQ(Ini(), Lines{"IniFile"});
}

// A FIFO would block the start for ever, a device may never end: the
// message says what is there instead of calling the file missing.
// A link whose target is gone is missing like no file at all.
TEST_F(SettingsWindowTest, ASettingsFileThatIsNoRegularFileIsNamedAsSuch) {
  // One start per kind of entry at the settings path; each case removes the entry the previous one
  // made.
  enum Kind { kFifo, kDeviceLink, kDanglingLink };
  struct Case {
    const char* what;
    Kind kind;
    const char* said;
  } cases[] = {{"a FIFO", kFifo, " is not a regular file"},
               {"a link to a device", kDeviceLink, " is not a regular file"},
               {"a dangling link", kDanglingLink, " not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(IniPath().c_str());
    if (c.kind == kFifo) {
      ASSERT_EQ(::mkfifo(IniPath().c_str(), 0600), 0);
    } else {
      // The dangling link's target "gone.ini" is relative to the link's folder and is never
      // created.
      ASSERT_EQ(::symlink(c.kind == kDeviceLink ? "/dev/null" : "gone.ini", IniPath().c_str()), 0);
    }
    // Cleared so that Messages shows only what this start said.
    fake.dialogs.Clear();
    Start();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"IniFile " + IniPath() + c.said,
                                                     "Could not load INI file. Make default file?"}));
    EXPECT_FALSE(form->SettingsLoaded);
    EXPECT_EQ(Ini(), Lines{"IniFile"});
    // Both windows are dropped so the next Start builds new ones, as a fresh run of the program
    // would.
    settingsForm.reset();
    form.reset();
  }
}

// A settings file holds a few dozen short lines. One far beyond that is left
// alone: not read (the start would take minutes), no default file offered in
// its place, and the close does not write the run's settings over it.
TEST_F(SettingsWindowTest, ASettingsFileFarBeyondAnyRealOneIsRefusedAndKept) {
  // The head holds real settings. A read that applied them would set the quotes colour to 255 and
  // the problem count to 3, and the checks below see neither.
  const std::string head = "[qeditorcolor]\r\n255\r\n[NumProblems]\r\n3\r\n";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {{"one long line", head + std::string(size_t{3} << 20, 'x')},
               {"many short lines", head + [] {
                  std::string many;
                  // 400000 lines of 3 bytes come to 1,200,000 bytes after the head. This is past
                  // the limit even though no single line is long.
                  for (int i = 0; i < 400000; ++i) many += "a\r\n";
                  return many;
                }()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Raw bytes, since Write would join lines and cannot make one 3 MiB line plus a head exactly.
    ASSERT_TRUE(common::WriteFileAtomic(IniPath(), c.bytes));
    fake.dialogs.Clear();
    Start();
    // A single message: the refusal does not lead on to the make-default question.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "IniFile " + IniPath() + " is larger than 1 MB, too large for a settings file: " +
                              "it is not read, and not written over when the program closes"}));
    EXPECT_FALSE(form->SettingsLoaded);
    // Compared whole, but never printed: a failure would print megabytes.
    EXPECT_TRUE(Ini() == Lines{"IniFile"}) << Ini().size() << " lines in the settings text";
    EXPECT_NE(QuotesEditorColour(), 255) << "nothing of it is applied";
    // 14 is the value in force without a file, not the head's 3.
    EXPECT_EQ(form->Core().Puzzle.NumProblems, 14);
    form->close();
    // The close ran before this read; the bytes must be unchanged.
    const std::string after = Bytes(IniPath());
    EXPECT_TRUE(after == c.bytes) << "the file now holds " << after.size() << " bytes, not " << c.bytes.size();
    settingsForm.reset();
    form.reset();
  }
}

// What a close writes, the next start reads: start, close, start, close
// writes the same file twice. A file near the size limit that the close
// would take past it is left as it was, with a message, and read again.
TEST_F(SettingsWindowTest, StartCloseStartCloseWritesTheSameFileTwice) {
  // The working settings joined with CRLF, as the program itself writes them.
  const std::string working = common::JoinLinesCrLf(WorkingFile(Folder()));
  // Padding lines after the settings, to make the file a given size.
  auto sized = [&](size_t size) {
    std::string bytes = working;
    // Each padding line is 998 bytes plus CRLF, 1000 in all, so the file grows in steps of 1000
    // bytes.
    const std::string line(998, 'p');
    while (bytes.size() + line.size() + 2 <= size) bytes += line + "\r\n";
    // The last line fills what is left exactly. For example, if 500 bytes remain after the loop,
    // it holds 498 'q' plus CRLF.
    bytes += std::string(size - bytes.size() - 2, 'q') + "\r\n";
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    // False when the close would take the file past the limit; the file is then kept as it was and
    // a message is shown.
    bool firstCloseWrites;
  } cases[] = {{"the default file", Fixture(), true},
               {"a working file", working, true},
               {"2 KB below the limit", sized(maker::kMaxSettingsFileBytes - 2048), true},
               {"exactly 1 MB", sized(maker::kMaxSettingsFileBytes), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(common::WriteFileAtomic(IniPath(), c.bytes));
    std::vector<std::string> written;
    // Three runs on the same file. The first close may rewrite the file with the run's values, so
    // stability is judged between the second and third closes.
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      fake.dialogs.Clear();
      Start();
      EXPECT_TRUE(form->SettingsLoaded);
      // No start mentions the limit, not even for a file of exactly the limit's size, so a file of
      // that size is still read.
      for (const std::string& m : Messages()) EXPECT_EQ(m.find("larger than 1 MB"), std::string::npos) << m;
      fake.dialogs.Clear();
      form->close();
      written.push_back(Bytes(IniPath()));
      // Every close leaves a file that a later start will read.
      EXPECT_TRUE(maker::SettingsFileFits(written.back().size())) << written.back().size() << " bytes";
      if (c.firstCloseWrites) {
        EXPECT_TRUE(Messages().empty()) << Messages().front();
      } else {
        EXPECT_TRUE(written.back() == c.bytes) << "the file holds " << written.back().size() << " bytes";
        ASSERT_EQ(Messages().size(), 1u);
        // rfind with position 0 is a prefix test; the size named after the prefix is not pinned.
        EXPECT_EQ(Messages().front().rfind("Could not save file " + IniPath() + ": the settings would take ", 0), 0u)
            << Messages().front();
      }
      settingsForm.reset();
      form.reset();
    }
    // Two closes after the first write the same bytes.
    EXPECT_TRUE(written[1] == written[2]) << written[1].size() << " and " << written[2].size() << " bytes";
  }
}

// The close names the file and the cause when the settings file is no file
// it may write; Open > IniFile and View > Ini File name the file and the size.
TEST_F(SettingsWindowTest, SettingsFailuresNameTheFileAndTheCause) {
  // Both cases decline the default file, so the close must write to the special entry itself.
  struct Case {
    const char* what;
    bool fifo;
    std::string cause;
  } cases[] = {{"a FIFO", true, ": it is not a regular file"},
               {"a link to a device", false, ": its target /dev/null is not a regular file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(IniPath().c_str());
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(IniPath().c_str(), 0600), 0);
    } else {
      ASSERT_EQ(::symlink("/dev/null", IniPath().c_str()), 0);
    }
    // Ok answers the first message, No answers the make-default question.
    fake.dialogs.AnswerMessage(MsgResult::Ok);
    fake.dialogs.AnswerMessage(MsgResult::No);  // no default file
    Start();
    // Only the close's messages are compared.
    fake.dialogs.Clear();
    form->close();
    // Exactly one message, naming the path and the cause.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Could not save file " + IniPath() + c.cause});
    settingsForm.reset();
    form.reset();
  }

  ::unlink(IniPath().c_str());
  // A normal start; the file is replaced only afterwards, so the refusals below come from the
  // commands, not from the start.
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  const Lines before = Ini();
  // One byte over the limit is enough to be refused.
  ASSERT_TRUE(common::WriteFileAtomic(IniPath(), std::string(maker::kMaxSettingsFileBytes + 1, 'x')));
  fake.dialogs.Clear();
  // Open > IniFile and then View > Ini File; their messages differ only in the prefix.
  Item("IniFile1")->trigger();
  Item("IniFile2")->trigger();
  const std::string why = IniPath() + ": larger than 1 MB, too large for a settings file";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Could not load file " + why, "Could not load: " + why}));
  // Neither refusal touches the settings text.
  EXPECT_EQ(Ini(), before);
}

TEST_F(SettingsWindowTest, StartReadsTheFileAndTheGeneralSettingsWindowShowsIt) {
  Write("quillet.ini", WorkingFile(Folder()));
  Write("quotes.txt", {"A@B@C"});
  Start();
  // A clean start: settings read, no message, and the text equal to the file's lines.
  EXPECT_TRUE(form->SettingsLoaded);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Ini(), WorkingFile(Folder()));
  // The [qeditorcolor] value is applied to the quotes editor at start.
  EXPECT_EQ(QuotesEditorColour(), 255);
  EXPECT_TRUE(settingsForm->findChild<QCheckBox*>("LoadLastCheck")->isChecked());
  EXPECT_TRUE(settingsForm->findChild<QCheckBox*>("LaunchAtStartupCheckbox")->isChecked());
  // The general settings window is filled from the file once it is attached.
  EXPECT_EQ(settingsForm->findChild<QLineEdit*>("DictDirEdit")->text().toStdString(), Folder());
  // The start-up's own reset of the flag follows the load.
  EXPECT_FALSE(form->Core().QuotesChanged);
}

// ---------------------------------------------------------------- close

TEST_F(SettingsWindowTest, ARelativeQuotesFileIsSavedWhereItWasLoadedAfterTheFolderMoved) {
  // The settings move the current directory to "other"; the quotes file was named relatively and
  // loaded from the program folder, and a save must go back there.
  const std::string other = Folder() + "other/";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(other)));
  Write("quotes.txt", {"Old quote"});
  Write("quillet.ini", {"[initial directory]", other, "[quotefile]", "quotes.txt", "[quotewincolor]", "0"});
  // The relative quotes name is resolved against this directory during the start.
  common::SetCurrentDir(Folder());
  Start();
  // The current directory carries no trailing slash, hence the appended "/".
  ASSERT_EQ(common::GetCurrentDir() + "/", other);
  auto* editor = Control<QTextEdit>("QuotesEditor");
  ASSERT_EQ(platform::GetLines(editor), Lines{"Old quote"});
  editor->setPlainText("New quote");
  fake.dialogs.AnswerFile(true);               // the preset name, as the user sees it
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // replace the file
  Item("Quotes2")->trigger();                  // Save > Quotes
  // The editor's text is saved with CRLF line ends.
  EXPECT_EQ(Bytes(Folder() + "quotes.txt"), "New quote\r\n");
  EXPECT_FALSE(common::FileExists(other + "quotes.txt"));
}

TEST_F(SettingsWindowTest, ClosingWritesTheSettingsTextBackWithTheCurrentValues) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  // The padded name is written back without its spaces.
  form->LastPuzzleFile = "  mine.qlt ";
  form->close();
  Lines written;
  ASSERT_TRUE(common::ReadLines(IniPath(), written));
  // The user's own note is still the first line.
  EXPECT_EQ(written[0], "; my note");
  EXPECT_EQ(maker::GetIniValue(written, "[lastfile]"), "mine.qlt");
  EXPECT_EQ(maker::GetIniValue(written, "[loadlastfile]"), "TRUE");
  EXPECT_EQ(maker::GetIniValue(written, "[launch at startup]"), "TRUE");
  EXPECT_EQ(maker::GetIniValue(written, "[dictionary directory]"), Folder());
  EXPECT_EQ(maker::GetIniValue(written, "[qeditorcolor]"), "255");
  EXPECT_EQ(maker::GetIniValue(written, "[wordlist1]"), "words1.txt") << "the file did not exist";
  // FindIniKey gives -1 when the key is absent. The working file has no [frequency], and the close
  // does not add one.
  EXPECT_EQ(maker::FindIniKey(written, "[frequency]"), -1);
  // After the close the settings text is shown in the place of the answer grid.
  EXPECT_FALSE(form->findChild<QWidget*>("KeyWords")->isVisibleTo(form.get()));
  EXPECT_TRUE(form->findChild<QWidget*>("IniFile")->isVisibleTo(form.get()));
}

TEST_F(SettingsWindowTest, ColoursAndFontsGoBackAsTheyWereRead) {
  // Pairs appended after the working file's own.
  Lines file = WorkingFile(Folder());
  // A system colour (button face) and a font of the answer grid.
  for (const char* l : {"[formcolor]", "-16777201", "[KEYFONT]", "Arial", "[KEYFONTSIZE]", "14"}) file.push_back(l);
  Write("quillet.ini", file);
  Start();
  // The font size is applied when the file is read.
  EXPECT_EQ(Control<QWidget>("KeyWords")->font().pointSize(), 14);
  form->close();
  Lines written;
  ASSERT_TRUE(common::ReadLines(IniPath(), written));
  // Values go back exactly as they were read, the negative colour included.
  EXPECT_EQ(maker::GetIniValue(written, "[formcolor]"), "-16777201");
  EXPECT_EQ(maker::GetIniValue(written, "[KEYFONT]"), "Arial");
  EXPECT_EQ(maker::GetIniValue(written, "[KEYFONTSIZE]"), "14");
  EXPECT_EQ(maker::GetIniValue(written, "[qeditorcolor]"), "255");
}

// No file and no answers queued. The close still writes a file, built from the settings text's
// start line and the values in force.
TEST_F(SettingsWindowTest, TheFirstCloseWithoutAFileWritesTheValuesInForce) {
  Start();
  form->close();
  Lines written;
  ASSERT_TRUE(common::ReadLines(IniPath(), written));
  EXPECT_EQ(written[0], "IniFile");
  EXPECT_EQ(maker::GetIniValue(written, "[loadlastfile]"), "TRUE");
  EXPECT_EQ(maker::GetIniValue(written, "[dictionary directory]"), Folder());
  EXPECT_EQ(maker::GetIniValue(written, "[quotefile]"), "quotes.txt");
  EXPECT_EQ(maker::GetIniValue(written, "[wordlist4]"), "words4.txt");
}

// Unticking the box and padding the folder name; the close writes "FALSE" and the trimmed folder,
// and the main window's flag follows as well.
TEST_F(SettingsWindowTest, TheCheckBoxesOfTheGeneralSettingsWindowAreWritten) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  settingsForm->findChild<QCheckBox*>("LoadLastCheck")->setChecked(false);
  settingsForm->findChild<QLineEdit*>("DictDirEdit")->setText("  /dict/ ");
  form->close();
  Lines written;
  ASSERT_TRUE(common::ReadLines(IniPath(), written));
  EXPECT_EQ(maker::GetIniValue(written, "[loadlastfile]"), "FALSE");
  EXPECT_EQ(maker::GetIniValue(written, "[dictionary directory]"), "/dict/");
  EXPECT_FALSE(form->LoadLastFile);
}

// The settings path points into a folder that does not exist. The typed key marks the quotes as
// changed, so the close both fails to write the settings and asks about the quotes, in that order.
TEST_F(SettingsWindowTest, AFolderThatTakesNoFileGetsItsMessageAndTheCloseGoesOn) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  form->SettingsFilePath = Folder() + "gone/quillet.ini";
  QTest::keyClicks(Control<QTextEdit>("QuotesEditor"), "x");
  fake.dialogs.Clear();
  form->close();
  const std::string gone = Folder() + "gone/";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Could not save file " + gone + "quillet.ini: no temporary file can be made in " +
                                                       gone + ": No such file or directory",
                                                   "Quotes file has changed.  Save it?"}));
  // The file at the old path is left untouched.
  EXPECT_EQ(Bytes(IniPath()), common::JoinLinesCrLf(WorkingFile(Folder())));
}

// ---------------------------------------------------------------- default file

TEST_F(SettingsWindowTest, MakeDefaultNoSavesPlainTextWhereTheUserChooses) {
  // Answering No to "Save as your default" asks for a file name, starting at the settings path,
  // and writes the default text there.
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  auto* output = Control<QTextEdit>("OutputEditor");
  // Rich text in the output editor. The file must still equal the default file byte for byte, so
  // no markup reaches it.
  output->setHtml("<b>rich</b> text");
  fake.dialogs.Clear();
  fake.dialogs.AnswerMessage(MsgResult::No);
  fake.dialogs.AnswerFile(true, Folder() + "other.ini");
  // An absolute quotes path; the default text names only "quotes.txt" on its fourth line.
  form->QuotesFile = "/some/where/quotes.txt";
  Item("MakeDefaultFile1")->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Save as your default INI file?"}));
  EXPECT_EQ(fake.dialogs.Calls().back().text, IniPath()) << "the dialog starts at the settings file";
  EXPECT_EQ(Bytes(Folder() + "other.ini"), Fixture());
  // Saving elsewhere does not move the settings path.
  EXPECT_EQ(form->SettingsFilePath, IniPath());
  EXPECT_EQ(platform::GetLines(output)[3], "quotes.txt");
  EXPECT_EQ(Bytes(IniPath()), common::JoinLinesCrLf(WorkingFile(Folder()))) << "the settings file stays";
  EXPECT_EQ(Ini(), WorkingFile(Folder())) << "the settings text stays";
}

// Both answers fail on a missing folder. Yes saves at the settings path and No at the chosen name,
// and each failure message names its own file and the cause.
TEST_F(SettingsWindowTest, MakeDefaultSaveFailuresAreReported) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  fake.dialogs.Clear();
  form->SettingsFilePath = Folder() + "gone/quillet.ini";
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  // Answers the message that reports the failed save.
  fake.dialogs.AnswerMessage(MsgResult::Ok);  // could not save
  Item("MakeDefaultFile1")->trigger();
  fake.dialogs.AnswerMessage(MsgResult::No);
  fake.dialogs.AnswerFile(true, Folder() + "gone/other.ini");
  Item("MakeDefaultFile1")->trigger();
  const std::string cause = ": no temporary file can be made in " + Folder() + "gone/: No such file or directory";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Save as your default INI file?",
                                                   "Could not save " + Folder() + "gone/quillet.ini" + cause,
                                                   "Save as your default INI file?",
                                                   "Could not save " + Folder() + "gone/other.ini" + cause}));
}

// ---------------------------------------------------------------- the settings text commands

TEST_F(SettingsWindowTest, TheSettingsTextIsShownEditedReReadAndSaved) {
  // The commands run in one sequence: view, hand edit and apply, save a copy, open the copy, open
  // the original, and load.
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  fake.dialogs.Clear();
  // View > Ini File shows the file without applying it.
  Lines changed = WorkingFile(Folder());
  // Index 12 is the [qeditorcolor] value.
  changed[12] = "65280";
  Write("quillet.ini", changed);
  // Viewing shows the changed file, but the colour stays at 255 because nothing is applied.
  Item("IniFile2")->trigger();
  EXPECT_TRUE(Control<QWidget>("IniFile")->isVisible());
  EXPECT_EQ(Ini(), changed);
  EXPECT_EQ(QuotesEditorColour(), 255);
  // A hand edit, applied by a double-click on the list caption.
  auto* ini = Control<QTextEdit>("IniFile");
  Lines edited = changed;
  edited[12] = "16711680";
  platform::SetLines(ini, edited);
  // A double-click on the list caption applies the settings text as it stands.
  QTest::mouseDClick(Control<QLabel>("ListLabel"), Qt::LeftButton);
  EXPECT_EQ(QuotesEditorColour(), 16711680);
  // Save Ini File writes the text as it stands.
  fake.dialogs.AnswerFile(true, Folder() + "copy.ini");
  // The settings path follows the name the text was saved under.
  Item("SaveIniFile1")->trigger();
  EXPECT_EQ(Bytes(Folder() + "copy.ini"), common::JoinLinesCrLf(edited));
  EXPECT_EQ(form->SettingsFilePath, Folder() + "copy.ini");
  // Open > IniFile loads and applies the file.
  Item("IniFile1")->trigger();
  EXPECT_EQ(QuotesEditorColour(), 16711680);
  form->SettingsFilePath = IniPath();
  Item("IniFile1")->trigger();
  EXPECT_EQ(QuotesEditorColour(), 65280);
  // Load Ini File reads it again.
  Write("quillet.ini", WorkingFile(Folder()));
  // Loading reads the settings file again, now back to the working values.
  Item("LoadIniFile1")->trigger();
  EXPECT_EQ(QuotesEditorColour(), 255);
  // None of these commands raised a message.
  EXPECT_TRUE(Messages().empty());
}

// The settings writers run before the save dialog. After a Cancel nothing is saved, yet the
// hand-edited text is applied all the same.
TEST_F(SettingsWindowTest, InitFileWritesSavesAndAppliesEvenAfterCancel) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  fake.dialogs.Clear();
  Lines edited = WorkingFile(Folder());
  edited.push_back("[frequency]");
  edited.push_back("ZYXWVUTSRQPONMLKJIHGFEDCBA");
  platform::SetLines(Control<QTextEdit>("IniFile"), edited);
  // Cancel in the file dialog.
  fake.dialogs.AnswerFile(false);
  Item("InitFile1")->trigger();
  const platform::DialogCall& call = fake.dialogs.Calls().back();
  EXPECT_EQ(call.caption, "Save Initialization File");
  EXPECT_EQ(call.text, IniPath());
  EXPECT_EQ(Bytes(IniPath()), common::JoinLinesCrLf(WorkingFile(Folder()))) << "nothing saved";
  // The edit's [frequency] was Z to A; reversed, it reads A to Z.
  EXPECT_EQ(form->Core().Puzzle.ReverseFrequency, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(form->Core().RankGrid.Cell(0, 1), "A");
  // The writers ran: the values are in the text.
  EXPECT_EQ(form->GetIniValue("[NUMPROBLEMS]"), "14");

  fake.dialogs.AnswerFile(true, Folder() + "init.ini");
  // With a name given, the text is saved as it now stands and the settings path follows.
  Item("InitFile1")->trigger();
  Lines saved;
  ASSERT_TRUE(common::ReadLines(Folder() + "init.ini", saved));
  EXPECT_EQ(saved, Ini());
  EXPECT_EQ(form->SettingsFilePath, Folder() + "init.ini");
  EXPECT_TRUE(Messages().empty());
}

// Four commands in a row, each failing once; the messages come in command order.
TEST_F(SettingsWindowTest, EachCommandReportsItsFailure) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  fake.dialogs.Clear();
  const Lines before = Ini();
  form->SettingsFilePath = Folder() + "missing.ini";
  Item("IniFile1")->trigger();
  Item("IniFile2")->trigger();
  fake.dialogs.AnswerFile(true, Folder() + "gone/x.ini");
  Item("InitFile1")->trigger();
  fake.dialogs.AnswerFile(true, Folder() + "gone/y.ini");
  Item("SaveIniFile1")->trigger();
  // Each names the file and the cause.
  const std::string missing = Folder() + "missing.ini: No such file or directory";
  const std::string cause = ": no temporary file can be made in " + Folder() + "gone/: No such file or directory";
  // The two save commands word their messages differently: "Could not save file" and "Could not
  // save".
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Could not load file " + missing, "Could not load: " + missing,
                                                   "Could not save file " + Folder() + "gone/x.ini" + cause,
                                                   "Could not save " + Folder() + "gone/y.ini" + cause}));
  // Failed saves do not move the settings path.
  EXPECT_EQ(form->SettingsFilePath, Folder() + "missing.ini");
  // InitFile1's writers run before its save, as the previous test shows, so only the first line is
  // held to what it was.
  EXPECT_EQ(Ini().front(), before.front());
}

TEST_F(SettingsWindowTest, ReadingInTheMiddleOfARunOffersToSaveChangedQuotes) {
  Write("quillet.ini", WorkingFile(Folder()));
  Write("quotes.txt", {"A@B@C"});
  Start();
  fake.dialogs.Clear();
  auto* quotes = Control<QTextEdit>("QuotesEditor");
  // The typed text goes in at the front of the first line, as the final check shows, and marks the
  // quotes as changed.
  QTest::keyClicks(quotes, "edit ");
  ASSERT_TRUE(form->Core().QuotesChanged);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  // Applying the settings text while the quotes are changed asks first; Yes saves the editor's
  // lines to the quotes file.
  QTest::mouseDClick(Control<QLabel>("ListLabel"), Qt::LeftButton);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File quotes.txt has been modified! Save it first? "}));
  Lines saved;
  ASSERT_TRUE(common::ReadLines(Folder() + "quotes.txt", saved));
  EXPECT_EQ(saved, platform::GetLines(quotes));
  EXPECT_EQ(saved.front().substr(0, 5), "edit ");
}

TEST_F(SettingsWindowTest, SettingsTextViewAndGeneralSettingsWindowScreenshots) {
  Write("quillet.ini", WorkingFile(Folder()));
  Start();
  settingsForm->show();
  // Dark pixels (text) inside a widget's area of a picture of its window.
  auto inkIn = [](const QImage& image, QWidget* window, QWidget* w) {
    // Converted so that pixel() yields plain RGB values for qGray.
    const QImage shot = image.convertToFormat(QImage::Format_RGB32);
    // The grab may hold more pixels than logical points. With a ratio of 2, point (10, 5) reads
    // pixel (20, 10).
    const qreal ratio = shot.devicePixelRatio();
    // The widget's rectangle in its window's coordinates, the coordinates the grab uses.
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += qGray(shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))) < 80;
    return n;
  };
  const QImage settingsShot = settingsForm->grab().toImage();
  // The quotes file edit shows its file's name.
  auto* quotesName = settingsForm->findChild<QLineEdit*>("QuotenameEdit");
  ASSERT_NE(quotesName, nullptr);
  ASSERT_FALSE(quotesName->text().isEmpty());
  // More than 30 dark pixels means the file name was drawn.
  EXPECT_GT(inkIn(settingsShot, settingsForm.get(), quotesName), 30);
  // The settings text view of the main window.
  Item("IniFile2")->trigger();
  EXPECT_TRUE(Control<QWidget>("IniFile")->isVisible());
  EXPECT_TRUE(Control<QWidget>("Cluelist")->isVisible());
  EXPECT_FALSE(Control<QWidget>("KeyWords")->isVisible());
  // Lets the switch to the settings text view be painted before the grab.
  QApplication::processEvents();
  const QImage viewShot = form->grab().toImage();
  // The settings lines draw far more ink than a single name, hence the higher threshold.
  EXPECT_GT(inkIn(viewShot, form.get(), Control<QWidget>("IniFile")), 200) << "the settings lines are shown";
  // The pictures are only kept when QUILLET_SHOTS names a folder.
  if (const char* dir = std::getenv("QUILLET_SHOTS")) {
    settingsShot.save(QString(dir) + "/maker-settings-window.png");
    viewShot.save(QString(dir) + "/maker-settings-text-view.png");
  }
}

}  // namespace
