// The word list, quotes and output commands of the main window, headless:
// menu items and keys as a user uses them, real files in a temporary program
// folder, the fake dialogs answering and recording.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "tests/maker_common/maker_window_fixture.h"
#include "tests/maker_lists/unwritable.h"

namespace {

using platform::DialogCall;
using platform::MsgResult;
using maker_gui::SaveOutcome;

// The window with its close-time quotes save reachable from the test.
class ListsForm : public maker_gui::TForm1 {
 public:
  // The window runs on the fake ports, so every dialog is answered from the queued answers and
  // recorded.
  explicit ListsForm(platform::FakePorts& fake) : TForm1(fake.ports(), "/opt/quillet/Quillet3", {}) {}
  // Calls the handler directly to get its SaveOutcome, which triggering the menu item cannot
  // return.
  SaveOutcome SaveQuotes() { return Quotes2Click(); }
};

class ListsTest : public maker_test::MakerWindowFixture<ListsForm> {
 protected:
  void SetUp() override {
    // A failure in the base set-up stops here, before a window is built on a half-ready fixture.
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    // The program folder ends in a separator; Write puts every file under it.
    folder = common::ProgramFolder();
    form = std::make_unique<ListsForm>(fake);
    form->FormCreate();
    form->show();
    form->activateWindow();
    // Key clicks and focus checks need the window active, so the test fails here if it never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Dialogs raised while the window was created are dropped, so each test sees only its own.
    fake.dialogs.Clear();
  }
  void Run(const char* item) {
    // A missing or disabled item fails here. A gtest ASSERT returns only from this helper, so the
    // test goes on and its later checks fail too.
    QAction* a = form->MenuItem(item);
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    // Creates the folders in a name such as "sub/q2.txt", writes the bytes unchanged in binary
    // mode and returns the full path.
    std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
    std::ofstream(folder + name, std::ios::binary) << bytes;
    return folder + name;
  }
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  platform::SortedListBox* List(int n) {
    return Control<platform::SortedListBox>(("Wordlist" + std::to_string(n)).c_str());
  }
  std::vector<std::string> Items(int n) { return platform::ListItems(List(n)); }
  QTextEdit* Quotes() { return Control<QTextEdit>("QuotesEditor"); }
  QTextEdit* Output() { return Control<QTextEdit>("OutputEditor"); }
  std::vector<std::string> Messages() { return fake.dialogs.MessageTexts(); }
  // Searches from the newest call for an Open or Save dialog; if there is none it records a
  // failure and returns a static empty call, so the reference stays valid.
  const DialogCall& LastFileDialog() {
    const auto& calls = fake.dialogs.Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->kind == DialogCall::Kind::Open || it->kind == DialogCall::Kind::Save) return *it;
    static DialogCall none;
    ADD_FAILURE() << "no file dialog";
    return none;
  }
  // Types at the end of the quotes editor, as a user edits it.
  void TypeAtEnd(const char* text) {
    Quotes()->moveCursor(QTextCursor::End);
    Quotes()->insertPlainText(text);
  }
  std::vector<std::string> QuoteLines() { return platform::GetLines(Quotes()); }
  // The list buttons act beside an editor: the quotes view first.
  void ClickListButton(int n) {
    QTest::mouseClick(Control<QPushButton>("QuotesViewButton"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(("Wordlist" + std::to_string(n) + "Button").c_str()), Qt::LeftButton);
  }
  // Appends as the search does to its log in list 4, out of order.
  void AppendUnsorted(int n, const std::vector<std::string>& items) { List(n)->AppendLines(items); }
  void Select(platform::LineListView* list, int row) {
    list->setFocus();
    list->setCurrentRow(row);
  }

  std::string folder;
};

// ---------------------------------------------------------------- quotes

TEST_F(ListsTest, OpenQuotesAsksAboutUnsavedEditsAndKeepsThemOnYes) {
  const std::string first = Write("q1.txt", "A@W@one\r\n");
  const std::string second = Write("sub/q2.txt", "B@V@two\r\n");
  for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
    // q1.txt is restored each round, so both answers start from the same file.
    Write("q1.txt", "A@W@one\r\n");
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(true, first);
    Run("Quotes1");
    TypeAtEnd("C@U@edited\n");
    ASSERT_TRUE(form->Core().QuotesChanged);

    fake.dialogs.AnswerFile(true, second);
    fake.dialogs.AnswerMessage(answer);
    Run("Quotes1");
    const auto& calls = fake.dialogs.Calls();
    // Three calls: the first open, the second open preset with q1.txt, and then the question,
    // asked only after the new file has been chosen.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].text, "File q1.txt has been modified! Save it first? ");
    EXPECT_EQ(calls[2].msgKind, platform::MsgKind::Warning);
    EXPECT_EQ(calls[1].text, first);  // preset with the current quotes file
    // Yes appends the typed line with a CRLF end before q2.txt is read; No leaves q1.txt as
    // written.
    EXPECT_EQ(Read(first), answer == MsgResult::Yes ? "A@W@one\r\nC@U@edited\r\n" : "A@W@one\r\n");
    EXPECT_EQ(QuoteLines(), std::vector<std::string>{"B@V@two"});
    EXPECT_EQ(form->QuotesFile, second);
    // The puzzle folder follows the folder of the file opened, here sub/.
    EXPECT_EQ(form->PuzzleFolder, folder + "sub/");
    EXPECT_FALSE(form->Core().QuotesChanged);
    EXPECT_TRUE(Quotes()->isVisible());
  }
}

TEST_F(ListsTest, OpenQuotesStopsWhenTheEditsCannotBeSaved) {
  const std::string first = Write("ro/q1.txt", "A@W@one\r\n");
  const std::string second = Write("q2.txt", "B@V@two\r\n");
  fake.dialogs.AnswerFile(true, first);
  Run("Quotes1");
  TypeAtEnd("kept");
  const std::string folderBefore = form->PuzzleFolder;
  // The folder is locked after q1.txt was opened from it, so only the save fails; where locking
  // cannot be done the test is skipped.
  lists_test::UnwritableFolder locked(folder + "ro");
  if (!locked.ok()) GTEST_SKIP() << "cannot lock the folder here";
  fake.dialogs.AnswerFile(true, second);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Run("Quotes1");
  // Yes could not save, so nothing opens: the quotes, their name, the folder and the changed mark
  // stay as they were.
  EXPECT_EQ(Messages().back(), "Cannot save file " + first);
  EXPECT_EQ(QuoteLines(), (std::vector<std::string>{"A@W@one", "kept"}));
  EXPECT_EQ(form->QuotesFile, first);
  EXPECT_EQ(form->PuzzleFolder, folderBefore);
  EXPECT_TRUE(form->Core().QuotesChanged);
}

TEST_F(ListsTest, ChoosingTheSameQuotesFileReloadsWithoutAQuestion) {
  const std::string file = Write("q1.txt", "A@W@one\r\n");
  fake.dialogs.AnswerFile(true, file);
  Run("Quotes1");
  TypeAtEnd("lost");
  fake.dialogs.AnswerFile(true, file);
  Run("Quotes1");
  // Choosing the file already open asks nothing and rereads it, so the typed "kept" text is
  // dropped.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(QuoteLines(), std::vector<std::string>{"A@W@one"});
}

TEST_F(ListsTest, BadQuotesFilesAreRefusedAndNothingOpenIsLost) {
  const std::string good = Write("q1.txt", "A@W@one\r\n");
  fake.dialogs.AnswerFile(true, good);
  Run("Quotes1");
  const std::string folderBefore = form->PuzzleFolder;
  std::filesystem::create_directories(folder + "other/afolder");
  // A missing file and a folder both fail with a message that names no file; the open quotes,
  // their name and their folder stay.
  for (const std::string& bad : {folder + "other/missing.txt", folder + "other/afolder"}) {
    SCOPED_TRACE(bad);
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(true, bad);
    Run("Quotes1");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load file "});
    EXPECT_EQ(QuoteLines(), std::vector<std::string>{"A@W@one"});
    EXPECT_EQ(form->QuotesFile, good);
    EXPECT_EQ(form->PuzzleFolder, folderBefore);
  }
}

TEST_F(ListsTest, UnreadableFilesAreRefusedAndReloadNamesThem) {
  // Root reads every file it may open: a read that fails stands in for a
  // file without read rights there.
  std::string unreadable = "/proc/self/mem";
  if (geteuid() != 0) {
    unreadable = Write("secret.txt", "x\r\n");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
  }
  List(2)->AddItem("kept");
  Quotes()->setPlainText("quote");
  form->Core().QuotesChanged = false;
  // The quotes, word list 2 and the output editor each refuse the file with the same message and
  // keep their content.
  for (const char* item : {"Quotes1", "Wordlist21", "OutPut3"}) {
    SCOPED_TRACE(item);
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(true, unreadable);
    Run(item);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load file "});
  }
  EXPECT_EQ(Items(2), std::vector<std::string>{"kept"});
  EXPECT_EQ(QuoteLines(), std::vector<std::string>{"quote"});

  fake.dialogs.Clear();
  // Reload names the unreadable file but goes on: list 2 keeps "kept" and list 3 still loads.
  form->WordListFiles[2] = unreadable;
  form->WordListFiles[3] = Write("w3.txt", "next\r\n");
  Run("ReloadWordLists1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load: " + unreadable});
  EXPECT_EQ(Items(2), std::vector<std::string>{"kept"});
  EXPECT_EQ(Items(3), std::vector<std::string>{"next"});
}

TEST_F(ListsTest, QuotesKeepHighBytesAndLoneCarriageReturnsAndSaveCrLf) {
  const std::string file = Write("q1.txt", "Caf\xE9@W@\x93one\x94\rtwo\nthree\r\n");
  fake.dialogs.AnswerFile(true, file);
  Run("Quotes1");
  // Bytes from 0x80 up come through unchanged, and the lone CR splits the first line from "two".
  EXPECT_EQ(platform::GetLines(Quotes()), (std::vector<std::string>{"Caf\xE9@W@\x93one\x94", "two", "three"}));
  const std::string copy = folder + "copy.txt";
  fake.dialogs.AnswerFile(true, copy);
  EXPECT_EQ(form->SaveQuotes(), SaveOutcome::Saved);
  // Every line, the last one included, is saved with CRLF.
  EXPECT_EQ(Read(copy), "Caf\xE9@W@\x93one\x94\r\ntwo\r\nthree\r\n");
}

TEST_F(ListsTest, SaveQuotesAsksOnlyForAnExistingFile) {
  Quotes()->setPlainText("A@W@one");
  ASSERT_TRUE(form->Core().QuotesChanged);
  form->PuzzleFolder = folder;
  const std::string fresh = folder + "new.txt";
  fake.dialogs.AnswerFile(true, fresh);
  // A file that does not exist yet is written without a question, and the dialog opens in the
  // puzzle folder.
  Run("Quotes2");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(LastFileDialog().caption, "Save Quotes File");
  EXPECT_EQ(LastFileDialog().initialDir, folder);
  EXPECT_EQ(Read(fresh), "A@W@one\r\n");
  EXPECT_EQ(form->QuotesFile, fresh);
  EXPECT_FALSE(form->Core().QuotesChanged);

  const std::string old = Write("old.txt", "old\r\n");
  Quotes()->setPlainText("B@V@two");
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, old);
  fake.dialogs.AnswerMessage(MsgResult::No);
  // No to the overwrite question returns Cancelled: the old file, the quotes name and the changed
  // mark all stay.
  EXPECT_EQ(form->SaveQuotes(), SaveOutcome::Cancelled);
  EXPECT_EQ(Messages(), std::vector<std::string>{"File " + old + " exists! Overwrite?"});
  EXPECT_EQ(Read(old), "old\r\n");
  EXPECT_EQ(form->QuotesFile, fresh);
  EXPECT_TRUE(form->Core().QuotesChanged);

  fake.dialogs.AnswerFile(true, old);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  EXPECT_EQ(form->SaveQuotes(), SaveOutcome::Saved);
  EXPECT_EQ(Read(old), "B@V@two\r\n");

  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, folder + "nofolder/q.txt");
  // A path in a missing folder fails with a message that names no file, and QuotesFile keeps
  // old.txt.
  EXPECT_EQ(form->SaveQuotes(), SaveOutcome::Failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not save file "});
  EXPECT_EQ(form->QuotesFile, old);
}

TEST_F(ListsTest, ClosingSavesChangedQuotesThroughSaveQuotes) {
  Quotes()->setPlainText("A@W@one");
  const std::string file = folder + "closing.txt";
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // quotes changed: save?
  fake.dialogs.AnswerFile(true, file);
  // FormClose asks to save the changed quotes, saves them through the save dialog, and returns
  // true once they are written.
  EXPECT_TRUE(form->FormClose());
  EXPECT_EQ(Read(file), "A@W@one\r\n");
  EXPECT_FALSE(form->Core().QuotesChanged);
}

// ---------------------------------------------------------------- output editor

TEST_F(ListsTest, OutputEditorReadsRtfAsRichTextAndOtherFilesAsText) {
  const std::string rtf = Write("out.rtf", "{\\rtf1\\ansi {\\b Bold} plain\\par}");
  fake.dialogs.AnswerFile(true, rtf);
  Run("OutPut3");
  // The .rtf file is read as rich text: the markup is gone, and position 2, inside "Bold", is
  // bold.
  EXPECT_EQ(Output()->toPlainText().toStdString(), "Bold plain");
  QTextCursor at(Output()->document());
  at.setPosition(2);
  EXPECT_GT(at.charFormat().fontWeight(), QFont::Normal);
  EXPECT_EQ(form->OutputFile, rtf);
  EXPECT_TRUE(Output()->isVisible());
  // The open dialog is preset with the default output name.
  EXPECT_EQ(LastFileDialog().text, "output.txt");

  const std::string text = Write("out.txt", "{not rtf}\rline \xE9\r\n");
  fake.dialogs.AnswerFile(true, text);
  Run("OutPut3");
  // out.txt begins with a brace yet is read as text: the braces stay and the lone CR splits the
  // lines.
  EXPECT_EQ(platform::GetLines(Output()), (std::vector<std::string>{"{not rtf}", "line \xE9"}));

  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, folder + "missing.txt");
  Run("OutPut3");
  // A missing file changes neither the editor nor OutputFile.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load file "});
  EXPECT_EQ(form->OutputFile, text);
  EXPECT_EQ(platform::GetLines(Output()), (std::vector<std::string>{"{not rtf}", "line \xE9"}));
}

TEST_F(ListsTest, OutputFileWithContentTheEditorCannotKeep) {
  // The test document is copied into the program folder, so the saves over it stay inside the
  // test's own folder.
  const std::string path =
      Write("pic.rtf", Read(std::string(QUILLET_TEST_DATA) + "/rtf/losses/picture.rtf"));
  const std::string before = Read(path);
  fake.dialogs.AnswerFile(true, path);
  Run("OutPut3");
  // Opening warns once and shows the text on both sides of the content that is dropped.
  EXPECT_EQ(Messages(), std::vector<std::string>{"This document holds pictures that this editor cannot keep; "
                                                 "saving it will drop them."});
  EXPECT_EQ(Output()->toPlainText().toStdString(), "Before the picture.\n\nAfter it.");

  // Over the same file: the overwrite question, then this one; No keeps the file.
  form->OutputEditorRich = true;
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, path);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerMessage(MsgResult::No);
  Run("Output2");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File " + path + " exists! Overwrite ?",
                                                  path + " holds pictures that this editor cannot keep. Save over "
                                                         "it all the same?"}));
  // The file keeps every byte, including the content the editor dropped.
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(form->OutputFile, path);

  // A document without such content asks only the overwrite question.
  const std::string plain = Write("plain.rtf", Read(std::string(QUILLET_TEST_DATA) + "/rtf/losses/nothing.rtf"));
  fake.dialogs.AnswerFile(true, plain);
  Run("OutPut3");
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, plain);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Run("Output2");
  EXPECT_EQ(Messages(), std::vector<std::string>{"File " + plain + " exists! Overwrite ?"});
  // The overwrite wrote RTF, since the editor is in rich mode.
  EXPECT_EQ(Read(plain).rfind("{\\rtf1", 0), 0u);
}

TEST_F(ListsTest, OutputEditorSavesInItsModeAndAsksBeforeOverwriting) {
  // This save writes plain text with CRLF ends under a name chosen in a dialog preset with
  // output.txt.
  platform::SetLines(Output(), {"first", "second \xE9"});
  const std::string plain = folder + "plain.txt";
  fake.dialogs.AnswerFile(true, plain);
  Run("Output2");
  EXPECT_EQ(LastFileDialog().caption, "Save Output File");
  EXPECT_EQ(LastFileDialog().text, "output.txt");
  EXPECT_EQ(Read(plain), "first\r\nsecond \xE9\r\n");
  EXPECT_EQ(form->OutputFile, plain);

  // A text file read and saved again is the same file.
  const std::string text = Write("text.txt", "one\r\n\r\nthree \x80\r\n");
  fake.dialogs.AnswerFile(true, text);
  Run("OutPut3");
  fake.dialogs.AnswerFile(true, folder + "again.txt");
  Run("Output2");
  EXPECT_EQ(Read(folder + "again.txt"), Read(text));

  form->OutputEditorRich = true;
  const std::string rich = folder + "rich.rtf";
  fake.dialogs.AnswerFile(true, rich);
  // In rich mode the save writes RTF, and OutputFile follows the new file.
  Run("SaveOutputFile1");
  EXPECT_EQ(Read(rich).rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(form->OutputFile, rich);

  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, plain);
  fake.dialogs.AnswerMessage(MsgResult::No);
  // No to overwriting keeps plain.txt as it was, and OutputFile stays rich.rtf.
  Run("Output2");
  EXPECT_EQ(Messages(), std::vector<std::string>{"File " + plain + " exists! Overwrite ?"});
  EXPECT_EQ(Read(plain), "first\r\nsecond \xE9\r\n");
  EXPECT_EQ(form->OutputFile, rich);

  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, folder + "nofolder/x.txt");
  // A path in a missing folder fails, and OutputFile stays rich.rtf.
  Run("Output2");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not save file "});
  EXPECT_EQ(form->OutputFile, rich);
}

// Typed text that 8-bit text cannot hold: every plain save of the output and
// quotes editors asks after its overwrite question. No writes nothing and
// leaves the names and the changed mark; Yes writes "?" for those characters.
TEST_F(ListsTest, PlainSavesOfTypedTextAskBeforeWritingQuestionMarks) {
  // The six Cyrillic letters lie outside Windows-1252 while é is inside it, so the question counts
  // 6, and Yes writes six "?" and keeps é as byte E9.
  const QString typed = QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442, caf\u00e9");
  const std::string question =
      "6 characters of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
      "as \"?\". Save all the same?";
  const std::string target = folder + "typed.txt";
  const std::string other = Write("other.txt", "O@X@other\r\n");
  struct Case {
    const char* name;
    std::function<void()> type;
    std::function<void(MsgResult)> save;  // answers and runs the save
    std::vector<std::string> before;      // the messages before the question
    std::function<void(bool yes)> check;  // the window after the answer
  };
  bool closed = false;
  // Each case fills an editor and then queues every answer its save will use: a file name, Yes to
  // the overwrite question, and the answer under test to the Windows-1252 question.
  const Case cases[] = {
      {"output file",
       [&] {
         form->OutputEditorRich = false;
         Output()->setPlainText(typed);
         form->OutputFile = "earlier.txt";
       },
       [&](MsgResult answer) {
         fake.dialogs.AnswerFile(true, target);
         fake.dialogs.AnswerMessage(MsgResult::Yes);
         fake.dialogs.AnswerMessage(answer);
         Run("Output2");
       },
       {"File " + target + " exists! Overwrite ?"},
       [&](bool yes) {
         EXPECT_EQ(form->OutputFile, yes ? target : "earlier.txt");
         EXPECT_EQ(Output()->toPlainText(), typed);
       }},
      {"quotes file",
       [&] {
         Quotes()->setPlainText(typed);
         form->QuotesFile = "earlier.txt";
       },
       [&](MsgResult answer) {
         fake.dialogs.AnswerFile(true, target);
         fake.dialogs.AnswerMessage(MsgResult::Yes);
         fake.dialogs.AnswerMessage(answer);
         Run("Quotes2");
       },
       {"File " + target + " exists! Overwrite?"},
       [&](bool yes) {
         EXPECT_EQ(form->QuotesFile, yes ? target : "earlier.txt");
         EXPECT_EQ(Quotes()->toPlainText(), typed);
         // What was written as "?" is still only in the editor.
         EXPECT_TRUE(form->Core().QuotesChanged);
       }},
      {"quotes at closing",
       [&] { Quotes()->setPlainText(typed); },
       [&](MsgResult answer) {
         fake.dialogs.AnswerMessage(MsgResult::Yes);  // save the changed quotes
         fake.dialogs.AnswerFile(true, target);
         fake.dialogs.AnswerMessage(MsgResult::Yes);
         fake.dialogs.AnswerMessage(answer);
         closed = form->FormClose();
       },
       {"Quotes file has changed.  Save it?", "File " + target + " exists! Overwrite?"},
       [&](bool yes) {
         // No keeps the window open with the edits.
         EXPECT_EQ(closed, yes);
         EXPECT_EQ(Quotes()->toPlainText(), typed);
       }},
      {"quotes before opening others",
       [&] {
         Quotes()->setPlainText(typed);
         // QuotesFile names typed.txt, so the first question names it, and Yes saves the edits
         // there before other.txt opens.
         form->QuotesFile = target;
       },
       [&](MsgResult answer) {
         fake.dialogs.AnswerFile(true, other);
         fake.dialogs.AnswerMessage(MsgResult::Yes);  // save the edits first
         fake.dialogs.AnswerMessage(answer);
         Run("Quotes1");
       },
       {"File typed.txt has been modified! Save it first? "},
       [&](bool yes) {
         // No opens nothing: the edits stay.
         EXPECT_EQ(form->QuotesFile, yes ? other : target);
         if (yes)
           EXPECT_EQ(QuoteLines(), std::vector<std::string>{"O@X@other"});
         else
           EXPECT_EQ(Quotes()->toPlainText(), typed);
       }},
  };
  for (const Case& c : cases) {
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE(std::string(c.name) + (answer == MsgResult::Yes ? " Yes" : " No"));
      // typed.txt is rewritten each round so that it exists and the overwrite question is asked.
      Write("typed.txt", "old\r\n");
      c.type();
      fake.dialogs.Clear();
      c.save(answer);
      std::vector<std::string> expected = c.before;
      expected.push_back(question);
      EXPECT_EQ(Messages(), expected);
      // No queued answer is left, so exactly the expected questions were asked and each one took
      // its answer.
      EXPECT_EQ(fake.dialogs.PendingAnswers(), 0u);
      EXPECT_EQ(Read(target), answer == MsgResult::Yes ? "??????, caf\xE9\r\n" : "old\r\n");
      c.check(answer == MsgResult::Yes);
    }
  }
}

TEST_F(ListsTest, BoldAndUnderlineActOnTheOutputEditorsSelection) {
  // The selection covers "words", characters 6 to 10.
  platform::SetLines(Output(), {"plain words"});
  QTextCursor cursor(Output()->document());
  cursor.setPosition(6);
  cursor.setPosition(11, QTextCursor::KeepAnchor);
  Output()->setTextCursor(cursor);
  Run("Bold1");
  Run("Underline1");
  QTextCursor at(Output()->document());
  for (int pos : {3, 9}) {
    SCOPED_TRACE(pos);
    at.setPosition(pos);
    // charFormat reports the character before the cursor: position 3 reads "a", outside the
    // selection, and 9 reads "r", inside it, hence pos > 6.
    const bool inSelection = pos > 6;
    EXPECT_EQ(at.charFormat().fontWeight() > QFont::Normal, inSelection);
    EXPECT_EQ(at.charFormat().fontUnderline(), inSelection);
  }
}

// ---------------------------------------------------------------- word list files

TEST_F(ListsTest, EachWordListOpensSortedFromMenuAndPopUp) {
  // Mixed CRLF, CR and LF ends, a blank line and a comment: the list shows them sorted ignoring
  // case, the blank first, five items in all.
  const std::string file = Write("lists/mine.txt", "pear\r\nApple\rbanana@fruit\n\nCherry");
  const std::vector<std::string> sorted = {"", "Apple", "banana@fruit", "Cherry", "pear"};
  for (int n = 1; n <= 4; ++n) {
    // Both the main menu item and the list's pop-up item open the file.
    for (const std::string& item : {"Wordlist" + std::to_string(n) + "1", "LoadList" + std::to_string(n) + "1"}) {
      SCOPED_TRACE(item);
      List(n)->clear();
      form->WordListFiles[n] = "words.txt";
      fake.dialogs.AnswerFile(true, file);
      Run(item.c_str());
      // The open dialog is preset with the list's current file name.
      EXPECT_EQ(LastFileDialog().text, "words.txt");
      EXPECT_EQ(LastFileDialog().caption, "Open File");
      EXPECT_EQ(Items(n), sorted);
      EXPECT_EQ(form->WordListFiles[n], file);
      // Opening a file shows only the list that was loaded.
      for (int other = 1; other <= 4; ++other) EXPECT_EQ(List(other)->isVisible(), other == n);
      // The label counts every item, the blank one too: 5.
      EXPECT_EQ(Control<QLabel>("ListLabel")->text().toStdString(), "mine.txt - 5 items ");
      EXPECT_EQ(form->PuzzleFolder, folder + "lists/");  // the dialog's folder change
    }
  }
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, folder + "missing.txt");
  Run("Wordlist31");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load file "});
  // A missing file leaves the list's items and its file name.
  EXPECT_EQ(Items(3), sorted);
  EXPECT_EQ(form->WordListFiles[3], file);
}

TEST_F(ListsTest, EachWordListSavesWithoutAskingFromMenuAndPopUp) {
  for (int n = 1; n <= 4; ++n) {
    // The added items sort as "", A, b\xE9, which is the order they are saved in.
    List(n)->AddItems({"b\xE9", "A", ""});
    for (const std::string& item : {"Wordlist" + std::to_string(n) + "2", "SaveList" + std::to_string(n) + "1"}) {
      SCOPED_TRACE(item);
      const std::string target = Write("exists.txt", "old\r\n");
      form->WordListFiles[n] = "list.txt";
      fake.dialogs.Clear();
      fake.dialogs.AnswerFile(true, target);
      Run(item.c_str());
      EXPECT_EQ(LastFileDialog().caption, "Save Wordlist " + std::to_string(n));
      EXPECT_EQ(LastFileDialog().text, "list.txt");
      // An existing file is overwritten without a question, each item ending in CRLF.
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(Read(target), "\r\nA\r\nb\xE9\r\n");
      EXPECT_EQ(form->WordListFiles[n], target);
      EXPECT_TRUE(List(n)->isVisible());
    }
  }
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, folder + "nofolder/x.txt");
  Run("Wordlist22");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not save file "});
  // The failed save keeps the name of the last file saved.
  EXPECT_EQ(form->WordListFiles[2], folder + "exists.txt");
}

TEST_F(ListsTest, ReloadReadsBareNamesFromTheProgramFolderAndSkipsMissingFiles) {
  Write("w1.txt", "zeta\r\nalpha\r\n");
  const std::string other = Write("lists/w3.txt", "gamma\r\n");
  std::filesystem::create_directories(folder + "elsewhere");
  // The working directory moves away so that a bare name cannot be found relative to it by chance.
  QDir::setCurrent(QString::fromStdString(folder + "elsewhere"));
  List(2)->AddItem("kept");
  List(4)->AddItem("kept too");
  form->WordListFiles[1] = "w1.txt";
  form->WordListFiles[2] = "missing.txt";
  form->WordListFiles[3] = other;
  form->WordListFiles[4] = folder + "lists";  // a folder is no file to load
  // missing.txt and the folder are skipped without a message, and their lists keep their items.
  Run("ReloadWordLists1");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Items(1), (std::vector<std::string>{"alpha", "zeta"}));
  EXPECT_EQ(Items(2), std::vector<std::string>{"kept"});
  EXPECT_EQ(Items(3), std::vector<std::string>{"gamma"});
  EXPECT_EQ(Items(4), std::vector<std::string>{"kept too"});
  // After the reload the working directory is the program folder again.
  EXPECT_EQ(common::IncludeTrailingSlash(common::GetCurrentDir()), folder);
}

// ---------------------------------------------------------------- editing the lists

TEST_F(ListsTest, AddItemsGoToTheListLastChosenWithItsButton) {
  // Its button makes list 2 the target of added items, before list 4 is opened and shown.
  ClickListButton(2);
  fake.dialogs.AnswerFile(true, Write("four.txt", "x\r\n"));
  Run("Wordlist41");
  ASSERT_TRUE(List(4)->isVisible());
  List(2)->AddItems({"apple", "pear"});
  Run("AddItem2");  // list 4's pop-up
  auto* edit = Control<QLineEdit>("AddListItemEdit");
  EXPECT_TRUE(edit->isVisible());
  // Showing the edit hides the candidates and the list label.
  EXPECT_FALSE(Control("Candidates")->isVisible());
  EXPECT_FALSE(Control("ListLabel")->isVisible());
  QTest::keyClicks(edit, "Banana split");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Return);  // an empty entry is added too
  // The typed entry joins list 2 in sorted order; list 4, the one showing, is untouched.
  EXPECT_EQ(Items(2), (std::vector<std::string>{"", "apple", "Banana split", "pear"}));
  EXPECT_EQ(Items(4), std::vector<std::string>{"x"});
  EXPECT_TRUE(edit->text().isEmpty());
  // The edit clears after each entry and stays open for the next one.
  EXPECT_TRUE(edit->isVisible());
}

TEST_F(ListsTest, BackgroundDoubleClickAndEveryAddItemsItemShowTheEdit) {
  auto* edit = Control<QLineEdit>("AddListItemEdit");
  // Each of these items, whichever menu holds it, shows the edit and hides the candidates.
  for (const char* item : {"AddanItem1", "addword2", "AddItem1", "AddItem2"}) {
    SCOPED_TRACE(item);
    edit->setVisible(false);
    Control("Candidates")->setVisible(true);
    Run(item);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_FALSE(Control("Candidates")->isVisible());
  }
  edit->setVisible(false);
  // A double-click on the window background shows the edit as well.
  QTest::mouseDClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(300, 40));
  EXPECT_TRUE(edit->isVisible());
}

TEST_F(ListsTest, AListLeftUnsortedBySearchSortsAgainWhenItemsAreAdded) {
  AppendUnsorted(4, {"log 2", "log 1"});
  ASSERT_EQ(Items(4), (std::vector<std::string>{"log 2", "log 1"}));
  ClickListButton(4);
  Run("AddItem2");
  auto* edit = Control<QLineEdit>("AddListItemEdit");
  QTest::keyClicks(edit, "a word");
  QTest::keyClick(edit, Qt::Key_Return);
  // Adding one item sorts the whole list, the appended log included.
  EXPECT_EQ(Items(4), (std::vector<std::string>{"a word", "log 1", "log 2"}));

  // A file opened into a list left unsorted shows sorted all the same.
  AppendUnsorted(4, {"log 0"});
  fake.dialogs.AnswerFile(true, Write("four.txt", "zz\r\nAA\r\n"));
  Run("Wordlist41");
  EXPECT_EQ(Items(4), (std::vector<std::string>{"AA", "zz"}));
}

TEST_F(ListsTest, AddFromOutputEditorAddsEveryLineToItsList) {
  // items[0] is unused, so the index matches the list number.
  const char* items[5] = {"", "AddFromOutput", "AddToWord2", "AddfromOutputEditor1", "AddfromOutputEditor2"};
  Output()->clear();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(items[n]);
    Run(items[n]);  // an empty editor adds nothing
    EXPECT_TRUE(Items(n).empty());
  }
  platform::SetLines(Output(), {"pear", "", "Apple"});
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(items[n]);
    if (n == 4)
      AppendUnsorted(4, {"pear", "mango"});  // the search's log, out of order
    else
      List(n)->AddItem("mango");
    Run(items[n]);
    std::vector<std::string> expected = {"", "Apple", "mango", "pear"};
    // Existing items are kept beside the added ones, so list 4 holds pear twice: duplicates are
    // not merged.
    if (n == 4) expected.push_back("pear");
    EXPECT_EQ(Items(n), expected);
  }
}

TEST_F(ListsTest, AddThisItemAppendsTheSelectedEntryToTheOutputEditor) {
  List(4)->AddItems({"one", "two"});
  Output()->clear();
  Run("AddThisItemtoOutputEditor1");  // nothing selected
  EXPECT_TRUE(platform::GetLines(Output()).empty());
  Select(List(4), 1);
  Run("AddThisItemtoOutputEditor1");
  Select(List(4), 0);
  Run("AddThisItemtoOutputEditor1");
  // Each add appends its item as the new last line, in the order added.
  EXPECT_EQ(platform::GetLines(Output()), (std::vector<std::string>{"two", "one"}));
}

// However the editor was filled, the item becomes its new last line: a
// closing line break opens no empty line before it, a real empty line stays.
TEST_F(ListsTest, AddThisItemFollowsTheLastLineHoweverTheEditorWasFilled) {
  List(4)->AddItems({"", "one"});  // sorted: the empty entry first
  struct Case {
    const char* fill;
    std::function<void()> fillEditor;
    std::vector<int> rows;  // the entries added, in turn
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"lines with a closing break", [&] { platform::SetLines(Output(), {"x", "y"}); }, {1}, {"x", "y", "one"}},
      {"an empty last line of its own", [&] { platform::SetLines(Output(), {"x", ""}); }, {1}, {"x", "", "one"}},
      {"text typed to a closing break", [&] { Output()->setPlainText("x\ny\n"); }, {1, 1}, {"x", "y", "one", "one"}},
      {"text without a closing break", [&] { Output()->setPlainText("x"); }, {1}, {"x", "one"}},
      {"an empty entry added", [&] { platform::SetLines(Output(), {"x"}); }, {0, 1}, {"x", "", "one"}},
      {"empty editor", [&] { Output()->clear(); }, {1, 0, 1}, {"one", "", "one"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    // Each case sets its own fill, so no output carries over from the case before.
    c.fillEditor();
    for (int row : c.rows) {
      Select(List(4), row);
      Run("AddThisItemtoOutputEditor1");
    }
    EXPECT_EQ(platform::GetLines(Output()), c.lines);
  }
}

TEST_F(ListsTest, DeleteKeyRemovesTheSelectedEntryAndSelectsTheNext) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    platform::LineListView* list = List(n);
    list->setVisible(true);
    List(n)->AddItems({"a", "b", "c"});
    Select(list, 1);
    // Delete removes "b" and selects "c", which now sits at the same row.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(Items(n), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(list->IsSelected(list->currentRow()));
    // Deleting the entry in the last row leaves nothing selected.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(Items(n), std::vector<std::string>{"a"});
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    QTest::keyClick(list, Qt::Key_Delete);  // nothing selected: nothing goes
    EXPECT_EQ(Items(n), std::vector<std::string>{"a"});
    // The list keeps the focus after every press.
    EXPECT_TRUE(list->hasFocus());
  }
}

TEST_F(ListsTest, ClearEmptiesOnlyItsListAndTouchesNoFile) {
  const char* items[5] = {"", "ClearList1", "Clearlist2", "Clearlist3", "ClearList4"};
  const std::string file = Write("words.txt", "a\r\n");
  for (int n = 1; n <= 4; ++n) {
    // Every list gets an item, so each Clear can be seen to empty only its own list.
    for (int m = 1; m <= 4; ++m) List(m)->AddItem("x");
    form->WordListFiles[n] = file;
    Run(items[n]);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(Items(m).empty(), m == n) << items[n];
    for (int m = 1; m <= 4; ++m) List(m)->clear();
  }
  // No dialog and no write: Clear leaves the file untouched although WordListFiles[n] names it.
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  EXPECT_EQ(Read(file), "a\r\n");
}

TEST_F(ListsTest, CopyPutsTheSelectedEntryOnTheClipboardThroughTheWorkEdit) {
  const std::pair<const char*, platform::LineListView*> copies[] = {{"List1Copy", List(1)},
                                                         {"List2copy", List(2)},
                                                         {"List3copy", List(3)},
                                                         {"List4copy", List(4)},
                                                         {"CandidateCopy", Control<platform::LineListView>("Candidates")}};
  for (const auto& [item, list] : copies) {
    SCOPED_TRACE(item);
    fake.clipboard.text.clear();
    list->clear();
    list->AppendLine("first");
    list->AppendLine("caf\xE9 au lait");
    list->clearSelection();
    list->setCurrentRow(-1);
    Run(item);
    // With no current row and no selection, nothing is copied into the cleared clipboard.
    EXPECT_EQ(fake.clipboard.text, "");
    Select(list, 1);
    Run(item);
    EXPECT_EQ(fake.clipboard.text, "caf\xE9 au lait");
    // The entry passes through Workedit1, which shows the byte E9 as é, while the clipboard gets
    // the bytes unchanged.
    EXPECT_EQ(Control<QLineEdit>("Workedit1")->text(), QString::fromLatin1("caf\xE9 au lait"));
  }
  // Word list 1's Copy also answers Ctrl+C in the list.
  fake.clipboard.text.clear();
  List(1)->setVisible(true);
  Select(List(1), 0);
  QTest::keyClick(List(1), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(fake.clipboard.text, "first");
}

// ---------------------------------------------------------------- dictionary

TEST_F(ListsTest, DeleteFromDictionaryTakesTheCandidateOutOfFileAndList) {
  // The letter file mixes case, is unsorted and carries a comment on tree.
  const std::string letters = Write("dict/T.txt", "tulip\ntree@plant\nTEA\n");
  form->Core().DictionaryFolder = folder + "dict/";
  auto* candidates = Control<platform::LineListView>("Candidates");
  candidates->AppendLines({"TEA", "TREE", "TULIP"});
  Run("Dictionary");  // nothing selected
  EXPECT_TRUE(fake.dialogs.Calls().empty());

  Select(candidates, 1);
  Run("Dictionary");
  // TREE misses because the file holds the line "tree@plant", comment included.
  EXPECT_EQ(Messages(), std::vector<std::string>{"TREE was not in the Dictionary"});
  EXPECT_EQ(Read(letters), "tulip\ntree@plant\nTEA\n");

  fake.dialogs.Clear();
  Select(candidates, 2);
  Run("Dictionary");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Deleted! TULIP"});
  // The kept lines are written sorted with CRLF ends, the comment line unchanged.
  EXPECT_EQ(Read(letters), "TEA\r\ntree@plant\r\n");
  EXPECT_EQ(platform::ListItems(candidates), (std::vector<std::string>{"TEA", "TREE"}));
  // TempDictList shows the lines as written, comments included.
  EXPECT_EQ(platform::ListItems(Control<QListWidget>("TempDictList")),
            (std::vector<std::string>{"TEA", "tree@plant"}));
}

TEST_F(ListsTest, TheCommandsAreWired) {
  // Each of these items must exist and be enabled on a fresh window.
  for (const char* item : {"Quotes1", "Quotes2", "OutPut3", "Output2", "SaveOutputFile1", "ReloadWordLists1",
                           "Dictionary", "CandidateCopy", "AddThisItemtoOutputEditor1"}) {
    SCOPED_TRACE(item);
    ASSERT_NE(form->MenuItem(item), nullptr);
    EXPECT_TRUE(form->MenuItem(item)->isEnabled());
  }
  EXPECT_EQ(form->MenuItem("Quotes2")->shortcut(), QKeySequence("Ctrl+Alt+Q"));
  EXPECT_EQ(form->MenuItem("Wordlist31")->shortcut(), QKeySequence("Ctrl+F3"));
  // A fresh window's output file name is output.txt, the name the output dialogs are preset with.
  EXPECT_EQ(form->OutputFile, "output.txt");
}

}  // namespace
