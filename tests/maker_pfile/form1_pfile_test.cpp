// Open > Puzzle, the silent load and Save > Puzzle in the main window, run
// from the menu with the dialog fake answering: the files written, the
// questions asked, the caption, the names and the changed mark.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/lines.h"
#include "common/rtf/document.h"
#include "common/rtf/reader.h"
#include "common/paths.h"
#include "common/random.h"
#include "maker/gui/form1.h"
#include "maker/gui/puzzle_browse_form.h"
#include "pfile_fixture.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/line_list.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/testing/real_file_dialogs.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using maker_gui::SaveOutcome;
using pfile_test::DataPath;
using pfile_test::ReadBytes;
using platform::DialogCall;
using platform::MsgResult;

// Exposes Puzzle2Click and SimplyLoadPuzzle, and replaces the two hooks below with counters. Tests
// can then see that a word list reload and a search reset happened without doing that work.
class TestForm : public maker_gui::TForm1 {
 public:
  // The fake's ports supply the fake dialogs, and args take the place of the command line.
  explicit TestForm(platform::FakePorts& fake, std::vector<std::string> args = {})
      : TForm1(fake.ports(), "/opt/quillet/Quillet3", std::move(args)) {}
  // Builds from ports given directly, for the test that puts real file dialogs in front of the
  // fake.
  explicit TestForm(const platform::Ports& ports) : TForm1(ports, "/opt/quillet/Quillet3", {}) {}
  using TForm1::Puzzle2Click;
  using TForm1::SimplyLoadPuzzle;
  int reloads = 0, searchResets = 0;

 protected:
  void ReloadWordLists1Click() override { ++reloads; }
  void resetHeuristicSearch() override { ++searchResets; }
};

// Fixture over TestForm. SetUp runs FormCreate and show, then clears the dialogs start-up showed,
// so MessageTexts() holds only each test's own questions.
class PuzzleFileWindowTest : public maker_test::MakerWindowFixture<TestForm> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    form = std::make_unique<TestForm>(fake);
    form->FormCreate();
    form->show();
    fake.dialogs.Clear();
  }
  std::string Folder() const { return common::ProgramFolder(); }
  std::string Caption() const { return form->windowTitle().toStdString(); }
  std::vector<std::string> Lines(const char* control) { return platform::GetLines(Control<QTextEdit>(control)); }

  // The example puzzle, made in the window as a user would leave it.
  void MakeExample() {
    // Worked ties: "I MET A MAN" has I 1, M 3, E 4, T 5, A 7, M 9, A 10, N 11, with blanks at 2, 6
    // and 8. So TEAM ties to 5 4 7 9, IN to 1 11 and MA to 3 10.
    maker::MakerCore& core = form->Core();
    core.QuotesEditorDblClick("Tim@@I met a man");
    pfile_test::TieAnswer(core, 0, "TEAM", {5, 4, 7, 9});
    pfile_test::TieAnswer(core, 1, "IN", {1, 11});
    pfile_test::TieAnswer(core, 2, "MA", {3, 10});
    core.CopyrightText = "Club puzzle 7";
    // PuzzleChanged is set so that a save has to clear it and closing the window asks about
    // saving.
    core.PuzzleChanged = true;
    Control<QLineEdit>("TitleEdit")->setText("Demo");
    // A byline of one blank. The save writes "by Anonymous" in its place, as the first save test
    // checks.
    Control<QLineEdit>("BylineEdit")->setText(" ");
    platform::SetLines(Control<QTextEdit>("Cluelist"), {"A. Group of players", "B. At home", "C. Mother"});
  }

  // Opens a file through the menu: Yes to the question, the file in the dialog.
  void Open(const std::string& path) {
    // Yes answers the erase question and the path answers the Open dialog. Both are queued before
    // Trigger because they are asked during it.
    fake.dialogs.AnswerMessage(MsgResult::Yes);
    fake.dialogs.AnswerFile(true, path);
    Trigger("Puzzle1");
  }
  // The example followed by padding lines that no section reads ("pad" and,
  // when numbered, the line's number), written to big.qlt: its bytes.
  std::string WriteBigFile(size_t padding, bool numbered) {
    std::string bytes = ReadBytes(DataPath("example.qlt"));
    // Padding lines end in CRLF like the example. Numbered ones differ from one another, while
    // plain ones are all "pad".
    for (size_t i = 0; i < padding; ++i) bytes += numbered ? "pad " + std::to_string(i) + "\r\n" : "pad\r\n";
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(common::WriteFileAtomic(Folder() + "big.qlt", bytes));
    return bytes;
  }
  std::string Copy(const std::string& from, const std::string& name) {
    std::string to = Folder() + name;
    // Copies the bytes unchanged into the test folder, so the window opens and saves a copy rather
    // than the data file itself.
    common::WriteFileAtomic(to, ReadBytes(from));
    return to;
  }

};

TEST_F(PuzzleFileWindowTest, SaveWritesTheExampleAndFollowsTheName) {
  MakeExample();
  const std::string path = Folder() + "sub/demo.qlt";
  // The subfolder is made first. A save into a folder that does not exist fails, as a later test
  // shows.
  QDir().mkpath(QString::fromStdString(Folder() + "sub"));
  fake.dialogs.AnswerFile(true, path);
  Trigger("Puzzle2");

  EXPECT_EQ(ReadBytes(path), ReadBytes(DataPath("example.qlt")));
  ASSERT_EQ(fake.dialogs.Calls().size(), 1u);
  const DialogCall& dialog = fake.dialogs.Calls()[0];
  EXPECT_EQ(dialog.kind, DialogCall::Kind::Save);
  EXPECT_EQ(dialog.caption, "Save Puzzle File");
  EXPECT_EQ(dialog.filter, "Quillet3 Files|*.qlt|Text Files|*.txt|All Files|*.*");
  // The first save offers "noname.txt" for a puzzle not yet named, starting in the puzzle folder.
  EXPECT_EQ(dialog.text, "noname.txt");
  EXPECT_EQ(dialog.initialDir, Folder());  // the puzzle folder at start
  // SaveDialog1's own title stays "Save File". The caption passed to the dialog call is separate
  // from it.
  EXPECT_EQ(form->SaveDialog1.title, "Save File");

  maker::MakerCore& core = form->Core();
  EXPECT_EQ(core.PuzzleFileName, path);
  EXPECT_EQ(form->LastPuzzleFile, path);
  // The puzzle folder follows the saved file and ends with a slash.
  EXPECT_EQ(form->PuzzleFolder, Folder() + "sub/");
  EXPECT_FALSE(core.PuzzleChanged);
  EXPECT_EQ(Caption(), "Quillet 3.1 - Puzzle: " + path);
  EXPECT_EQ(Control<QLineEdit>("BylineEdit")->text().toStdString(), "by Anonymous");
  // After saving, the output editor shows the saved file's lines and is in rich mode.
  EXPECT_EQ(Lines("OutputEditor"), common::SplitLines(ReadBytes(path)));
  EXPECT_TRUE(form->OutputEditorRich);

  // The next save proposes the saved file in its own folder.
  fake.dialogs.AnswerFile(false);
  Trigger("Puzzle2");
  // The second save is cancelled and only its proposal is checked: the saved file's full path,
  // starting in its folder.
  EXPECT_EQ(fake.dialogs.Calls().back().text, path);
  EXPECT_EQ(fake.dialogs.Calls().back().initialDir, Folder() + "sub/");
}

// A square spaced out in the answer grid: the save says which answer it
// closes up, then asks for the name and writes; the file opens with the
// closed-up answer and no word. A file saved with a gap by another writer
// opens with its tie's letter laid in, said once.
TEST_F(PuzzleFileWindowTest, AnAnswerWithAnEmptySquareIsNamedAtSaveAndOpensClosedUp) {
  MakeExample();
  auto* keyWords = Control<QTableWidget>("KeyWords");
  keyWords->setFocus();
  keyWords->setCurrentCell(0, 3);
  // Space on row 0, column 3 empties the third square of TEAM, the A tied to cell 7.
  QTest::keyClick(keyWords, Qt::Key_Space);
  ASSERT_EQ(keyWords->item(0, 3) ? keyWords->item(0, 3)->text().toStdString() : "", "");
  fake.dialogs.Clear();
  const std::string path = Folder() + "gap.qlt";
  fake.dialogs.AnswerFile(true, path);
  Trigger("Puzzle2");
  // Two dialogs in order: the message naming the answer, then the save.
  ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
  EXPECT_EQ(fake.dialogs.Calls()[0].kind, DialogCall::Kind::Message);
  EXPECT_EQ(fake.dialogs.Calls()[0].text,
            "Answer A holds an empty square: it is saved closed up, as \"TEM\", and will open so.");
  EXPECT_EQ(fake.dialogs.Calls()[1].kind, DialogCall::Kind::Save);
  const std::vector<std::string> lines = common::SplitLines(ReadBytes(path));
  ASSERT_GT(lines.size(), 19u);
  // The ties line loses the 7 and reads "5 4 9 ", and the answer line reads "TEM".
  EXPECT_EQ(lines[6], "5 4 9 ");
  EXPECT_EQ(lines[19], "TEM");

  struct OpenCase {
    std::string path;
    std::vector<std::string> messages;
  };
  // The file just saved opens without a message. A file holding its gap, answer_with_gap.qlt,
  // opens closed up and says so once.
  const OpenCase opens[] = {
      {path, {}},
      {Copy(DataPath("answer_with_gap.qlt"), "other.qlt"),
       {"Answer A was saved with an empty square: its letters after it are laid in closed up, as \"TEM\"."}},
  };
  for (const OpenCase& c : opens) {
    SCOPED_TRACE(c.path);
    fake.dialogs.Clear();
    Open(c.path);
    std::vector<std::string> messages;
    // Only Plain messages are collected, which leaves out the Warning erase question that Open
    // asks.
    for (const DialogCall& call : fake.dialogs.Calls())
      if (call.kind == DialogCall::Kind::Message && call.msgKind == platform::MsgKind::Plain)
        messages.push_back(call.text);
    EXPECT_EQ(messages, c.messages);
    std::string answer;
    for (int col = 1; col <= 4; ++col)
      answer += keyWords->item(0, col) ? keyWords->item(0, col)->text().toStdString() : "";
    EXPECT_EQ(answer, "TEM");
    // After closing up, the third square is M, tied to cell 9.
    QTableWidgetItem* tie = Control<QTableWidget>("NumberGrid")->item(0, 3);
    EXPECT_EQ(tie ? tie->text().toStdString() : "", "9");
  }
}

TEST_F(PuzzleFileWindowTest, OverwriteIsAskedAndDecliningWritesNothing) {
  MakeExample();
  const std::string path = Folder() + "old.qlt";
  // A file is already at the path, holding other bytes.
  common::WriteFileAtomic(path, "old text\r\n");

  fake.dialogs.AnswerFile(true, path);
  fake.dialogs.AnswerMessage(MsgResult::No);
  // Puzzle2Click returns its outcome. No to the overwrite question gives Cancelled, and the file,
  // the changed mark and the "noname.txt" name stay as they were.
  EXPECT_EQ(form->Puzzle2Click(), SaveOutcome::Cancelled);
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"File " + path + " exists! Overwrite ?"});
  EXPECT_EQ(fake.dialogs.Calls().back().msgKind, platform::MsgKind::Confirmation);
  EXPECT_EQ(ReadBytes(path), "old text\r\n");
  EXPECT_TRUE(form->Core().PuzzleChanged);
  EXPECT_EQ(form->Core().PuzzleFileName, "noname.txt");
  EXPECT_FALSE(form->OutputEditorRich);  // left in plain mode

  fake.dialogs.AnswerFile(true, path);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  // The same path with Yes gives Saved, and the example's bytes replace the old text.
  EXPECT_EQ(form->Puzzle2Click(), SaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(path), ReadBytes(DataPath("example.qlt")));
  EXPECT_FALSE(form->Core().PuzzleChanged);
}

TEST_F(PuzzleFileWindowTest, FailedOrRefusedSavesKeepThePuzzleChanged) {
  MakeExample();
  // The folder does not exist, so the result is Failed with "Could not save file ". The changed
  // mark and the name are kept.
  fake.dialogs.AnswerFile(true, Folder() + "missing/folder/x.qlt");
  EXPECT_EQ(form->Puzzle2Click(), SaveOutcome::Failed);
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"Could not save file "});
  EXPECT_TRUE(form->Core().PuzzleChanged);
  EXPECT_EQ(form->Core().PuzzleFileName, "noname.txt");

  // A section marker in the title: refused before any dialog, and the close
  // handler keeps the window open.
  fake.dialogs.Clear();
  Control<QLineEdit>("TitleEdit")->setText("My [keywords]");
  fake.dialogs.AnswerMessage(MsgResult::Yes);  // "Puzzle file has changed.  Save it?"
  // FormClose returns false: Yes asks for a save, the save refuses the title, and closing stops.
  EXPECT_FALSE(form->FormClose());
  std::vector<std::string> messages = fake.dialogs.MessageTexts();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Puzzle file has changed.  Save it?");
  // The marker is typed as "[keywords]" and named in capitals in the message.
  EXPECT_TRUE(common::Contains(messages[1], "[KEYWORDS]"));
  EXPECT_EQ(fake.dialogs.CountOf(DialogCall::Kind::Save), 0);
}

TEST_F(PuzzleFileWindowTest, BracketInTitleBylineOrCopyrightLeavesTheSavedFileAlone) {
  struct Case {
    const char* field;  // the line edit, or null for the copyright text
    std::string text, message;
  };
  const Case cases[] = {
      {"TitleEdit", "Demo [draft", "The title cannot hold the character \"[\""},
      {"BylineEdit", "by [me", "The byline cannot hold the character \"[\""},
      {nullptr, "[c] 2003", "The copyright text cannot hold the character \"[\""},
  };
  // A good save is made first. Its bytes and output lines are what each refused case below must
  // leave untouched.
  MakeExample();
  const std::string path = Folder() + "kept.qlt";
  fake.dialogs.AnswerFile(true, path);
  ASSERT_EQ(form->Puzzle2Click(), SaveOutcome::Saved);
  const std::string saved = ReadBytes(path);
  const std::vector<std::string> output = Lines("OutputEditor");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MakeExample();
    if (c.field)
      Control<QLineEdit>(c.field)->setText(QString::fromStdString(c.text));
    else
      form->Core().CopyrightText = c.text;
    fake.dialogs.Clear();
    // Refused with exactly one message, before any Save dialog is shown.
    EXPECT_EQ(form->Puzzle2Click(), SaveOutcome::Failed);
    EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u);
    EXPECT_TRUE(common::Contains(fake.dialogs.MessageTexts().at(0), c.message));
    EXPECT_EQ(fake.dialogs.CountOf(DialogCall::Kind::Save), 0);
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_EQ(Lines("OutputEditor"), output);
    if (c.field) EXPECT_EQ(Control<QLineEdit>(c.field)->text().toStdString(), c.text);
    EXPECT_EQ(form->Core().CopyrightText, c.field ? "Club puzzle 7" : c.text);
    EXPECT_TRUE(form->Core().PuzzleChanged);
  }
}

TEST_F(PuzzleFileWindowTest, SaveWithoutAPuzzleDoesNothing) {
  // With no puzzle built, Save > Puzzle shows no dialog and the output editor keeps its text.
  platform::SetLines(Control<QTextEdit>("OutputEditor"), {"kept"});
  Trigger("Puzzle2");
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  EXPECT_EQ(Lines("OutputEditor"), std::vector<std::string>{"kept"});
}

TEST_F(PuzzleFileWindowTest, OpenMakesTheFilesFolderThePuzzleFolder) {
  QDir().mkpath(QString::fromStdString(Folder() + "week one"));
  const std::string path = Copy(DataPath("example.qlt"), "week one/demo.qlt");
  ASSERT_EQ(form->PuzzleFolder, Folder());
  // The whole path typed in the dialog: the window hears of no folder move.
  fake.dialogs.reportFolderChanges = false;
  Open(path);
  fake.dialogs.reportFolderChanges = true;
  ASSERT_TRUE(form->Core().PuzzleActive);
  // The puzzle folder follows the opened file's folder even though no folder change was reported.
  EXPECT_EQ(form->PuzzleFolder, Folder() + "week one/");
  // The next open starts there.
  fake.dialogs.Clear();
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  // The Open dialog is cancelled, and only the folder it starts in is checked.
  fake.dialogs.AnswerFile(false);
  Trigger("Puzzle1");
  ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
  EXPECT_EQ(fake.dialogs.Calls()[1].initialDir, Folder() + "week one/");
}

TEST_F(PuzzleFileWindowTest, OpenReadsTheFileIntoTheWindow) {
  const std::string path = Copy(DataPath("example.qlt"), "demo.qlt");
  // PuzzleChanged is set so that the erase question is asked, as a Warning, before the Open
  // dialog.
  form->Core().PuzzleChanged = true;
  Open(path);

  EXPECT_EQ(fake.dialogs.MessageTexts(),
            std::vector<std::string>{"This will erase the current puzzle! \rAre you sure you want to do that?"});
  EXPECT_EQ(fake.dialogs.Calls()[0].msgKind, platform::MsgKind::Warning);
  const DialogCall& dialog = fake.dialogs.Calls()[1];
  EXPECT_EQ(dialog.caption, "Open File");
  EXPECT_EQ(dialog.filter, "Quillet3 Files|*.qlt|Text Files|*.txt|All Files|*.*");

  maker::MakerCore& core = form->Core();
  EXPECT_TRUE(core.PuzzleActive);
  EXPECT_FALSE(core.PuzzleChanged);
  EXPECT_EQ(core.PuzzleFileName, path);
  EXPECT_EQ(form->LastPuzzleFile, path);
  EXPECT_EQ(form->PuzzleFolder, Folder());
  EXPECT_EQ(Caption(), "Quillet 3.1 - Puzzle: " + path);
  EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text().toStdString(), "Demo");
  EXPECT_EQ(Control<QLineEdit>("BylineEdit")->text().toStdString(), "by Anonymous");
  EXPECT_EQ(core.CopyrightText, "Club puzzle 7");
  EXPECT_EQ(Lines("Cluelist"), (std::vector<std::string>{"A. Group of players", "B. At home", "C. Mother"}));
  EXPECT_EQ(Lines("OutputEditor"), common::SplitLines(ReadBytes(path)));
  EXPECT_EQ(platform::HeldLines(*Control<QTextEdit>("OutputEditor")), nullptr);  // a puzzle's few lines: the document
  auto* keyWords = Control<QTableWidget>("KeyWords");
  std::string team;
  // TEAM fills row 0, columns 1 to 4. NumberGrid row 1, column 2 holds 11, the tie of the N in IN.
  for (int c = 1; c <= 4; ++c) team += keyWords->item(0, c)->text().toStdString();
  EXPECT_EQ(team, "TEAM");
  EXPECT_EQ(Control<QTableWidget>("NumberGrid")->item(1, 2)->text().toStdString(), "11");
  EXPECT_EQ(Control<QTableWidget>("PuzzleGrid")->columnCount(), 21);
  // Screenshots only when QUILLET_SHOTS names a folder. Each view switched to is switched back
  // afterwards.
  if (const char* shots = std::getenv("QUILLET_SHOTS")) {
    form->grab().save(QString::fromStdString(std::string(shots) + "/pfile-open.png"));
    form->GridButtonClick();
    form->grab().save(QString::fromStdString(std::string(shots) + "/pfile-open-grid.png"));
    form->PuzzleViewButtonClick();
  }

  // Saved again under another name: the same bytes.
  fake.dialogs.AnswerFile(true, Folder() + "again.qlt");
  Trigger("Puzzle2");
  EXPECT_EQ(ReadBytes(Folder() + "again.qlt"), ReadBytes(path));
}

TEST_F(PuzzleFileWindowTest, DeclinedCancelledAndRefusedOpensKeepThePuzzle) {
  maker::MakerCore& core = form->Core();
  core.QuotesEditorDblClick("Ann Lee@@Anyone can land a nice deal");
  core.PuzzleFileName = "/old/ann.qlt";
  form->SetCaption(core.PuzzleFileName);
  const std::string caption = Caption();
  // notes.txt contains a "[QUOTE]" line, yet it is still refused as "not a Puzzle File".
  const std::string notPuzzle = Copy(DataPath("example.qlt"), "notes.txt");
  common::WriteFileAtomic(notPuzzle, "just some notes\r\n[QUOTE]\r\n");
  const std::string set = "Error in value in set keywords for answer ";
  const std::string hugeAnswer = Folder() + "huge.qlt";
  {
    std::string bytes = ReadBytes(DataPath("example.qlt"));
    // "\r\nTEAM\r\n" is 8 bytes. It becomes S followed by 100000 K's, an answer line of 100001
    // letters.
    bytes.replace(bytes.find("\r\nTEAM\r\n"), 8, "\r\nS" + std::string(100000, 'K') + "\r\n");
    common::WriteFileAtomic(hugeAnswer, bytes);
  }

  struct Case {
    std::string name;
    std::function<void()> act;
    std::vector<std::string> messages;
  };
  const std::string ask = "This will erase the current puzzle! \rAre you sure you want to do that?";
  // An unloadable file reports two messages in order. Long answers are quoted as S plus 39 K's and
  // "...", whatever their length.
  const Case cases[] = {
      {"answered No",
       [&] {
         fake.dialogs.AnswerMessage(MsgResult::No);
         Trigger("Puzzle1");
       },
       {ask}},
      {"dialog cancelled",
       [&] {
         fake.dialogs.AnswerMessage(MsgResult::Yes);
         fake.dialogs.AnswerFile(false);
         Trigger("Puzzle1");
       },
       {ask}},
      {"not a puzzle file", [&] { Open(notPuzzle); }, {ask, "This is not a Puzzle File!"}},
      {"file cannot be loaded",
       [&] { Open(Folder() + "nowhere/x.qlt"); },
       {ask, "Could not load file ", "This is not a Puzzle File!"}},
      {"an answer of 201 letters",
       [&] { Open(Copy(DataPath("answer_201_letters.qlt"), "long.qlt")); },
       {ask, set + "A \"S" + std::string(39, 'K') + "...\": it has 201 letters; an answer holds at most 51."}},
      {"an answer line of 100 kB", [&] { Open(hugeAnswer); },
       {ask, set + "A \"S" + std::string(39, 'K') + "...\": it has 100001 letters; an answer holds at most 51."}},
      {"letters tied to cells of another letter",
       [&] { Open(Copy(DataPath("answer_tied_to_other_letter.qlt"), "texm.qlt")); },
       {ask, set + "A \"TEXM\": letter 3 (X) is tied to cell 7, which holds A."}},
      {"a NUL in an answer", [&] { Open(Copy(DataPath("answer_with_nul.qlt"), "nul.qlt")); },
       {ask, set + "B \"I?N\": letter 2 is not a letter from A to Z."}},
      {"fewer answer groups than answers", [&] { Open(Copy(DataPath("answer_groups_short.qlt"), "short.qlt")); },
       {ask, set + "C: the file ends before answer C; it holds 2 of the 3 answer groups."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.Clear();
    const int reloads = form->reloads;
    c.act();
    // The word lists are reloaded and a search stopped, whatever the answer.
    EXPECT_EQ(form->reloads, reloads + 1);
    EXPECT_EQ(form->searchResets, reloads + 1);
    EXPECT_EQ(fake.dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(core.Puzzle.QuoteLine, "Ann Lee@@Anyone can land a nice deal");
    // The name, the caption and LastPuzzleFile all stay. "puzzle1.qlt" is LastPuzzleFile's value
    // before any open in this test.
    EXPECT_EQ(core.PuzzleFileName, "/old/ann.qlt");
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(form->LastPuzzleFile, "puzzle1.qlt");
  }
}

TEST_F(PuzzleFileWindowTest, SilentLoadsAskNothingAndRestoreTheQuestion) {
  maker::MakerCore& core = form->Core();
  // SimplyLoadPuzzle loads core.PuzzleFileName without the erase question. For an absent file it
  // gives one message, leaves AskBeforeOpen true and builds no puzzle.
  core.PuzzleFileName = Folder() + "gone.qlt";
  form->SimplyLoadPuzzle();
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"File " + Folder() + "gone.qlt does not exist"});
  EXPECT_TRUE(form->AskBeforeOpen);
  EXPECT_FALSE(core.PuzzleActive);

  fake.dialogs.Clear();
  const std::string path = Copy(DataPath("example.qlt"), "demo.qlt");
  core.PuzzleFileName = path;
  form->SimplyLoadPuzzle();
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  EXPECT_TRUE(form->AskBeforeOpen);
  EXPECT_TRUE(core.PuzzleActive);
  EXPECT_EQ(form->LastPuzzleFile, path);
  EXPECT_EQ(Caption(), "Quillet 3.1 - Puzzle: " + path);

  // A folder by the file's name exists but cannot be read as a file.
  fake.dialogs.Clear();
  // A folder named dir.qlt is reported as not existing, and the puzzle loaded before it remains.
  QDir().mkpath(QString::fromStdString(Folder() + "dir.qlt"));
  core.PuzzleFileName = Folder() + "dir.qlt";
  form->SimplyLoadPuzzle();
  EXPECT_EQ(fake.dialogs.MessageTexts()[0], "File " + Folder() + "dir.qlt does not exist");
  EXPECT_EQ(core.Puzzle.QuoteLine, "Tim@@I met a man");
}

// A puzzle file of very many lines (the example, then lines that no section
// reads) shows in the output editor at once, held as lines: every reader gets
// the file's lines, the editor draws them, the first key press edits them,
// and the saves work as for any file.
TEST_F(PuzzleFileWindowTest, BigFileShowsAtOnceAndStaysWhole) {
  // kHeldLinesFrom + 20000 numbered padding lines put the text well over the size at which the
  // editor holds lines instead of a document.
  const std::string bytes = WriteBigFile(platform::LinesTextEdit::kHeldLinesFrom + 20000, true);
  const std::string path = Folder() + "big.qlt";
  const std::vector<std::string> fileLines = common::SplitLines(bytes);
  auto* output = Control<QTextEdit>("OutputEditor");
  Open(path);
  ASSERT_TRUE(form->Core().PuzzleActive);
  EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text().toStdString(), "Demo");
  ASSERT_NE(platform::HeldLines(*output), nullptr);
  // While the lines are held, the document is empty, yet GetLines returns every line of the file.
  EXPECT_TRUE(output->document()->isEmpty());
  EXPECT_EQ(Lines("OutputEditor"), fileLines);

  // Shown: text drawn over the editor's background, down to the last line.
  form->OutPutViewButtonClick();
  QApplication::processEvents();
  const QColor base = output->palette().color(QPalette::Base);
  // Counts the pixels in a 300 by 200 area at the viewport that differ from the Base colour. More
  // than 500 is taken to mean text was drawn.
  auto ink = [&] {
    const QImage shot = output->grab(QRect(output->viewport()->pos(), QSize(300, 200))).toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += shot.pixelColor(x, y) != base;
    return n;
  };
  EXPECT_GT(ink(), 500);
  if (const char* shots = std::getenv("QUILLET_SHOTS")) form->grab().save(QString::fromStdString(std::string(shots) + "/pfile-big.png"));
  output->setFocus();
  // Ctrl+End moves the caret to the last line and scrolls there, so the first shown line lies
  // within the last 40.
  QTest::keyClick(output, Qt::Key_End, Qt::ControlModifier);
  auto* held = static_cast<platform::LinesTextEdit*>(output);
  EXPECT_EQ(held->CaretLineShown(), static_cast<int>(fileLines.size()) - 1);
  EXPECT_GT(held->FirstShownLine(), static_cast<int>(fileLines.size()) - 40);
  EXPECT_GT(ink(), 500);
  if (const char* shots = std::getenv("QUILLET_SHOTS")) form->grab().save(QString::fromStdString(std::string(shots) + "/pfile-big-end.png"));

  // The output editor saved as text and as rich text: the file's lines, whole.
  fake.dialogs.Clear();
  // Output2 saves the output editor. Plain text must equal the bytes exactly, and rich text must
  // be RTF whose paragraphs are the file's lines.
  for (bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "rich" : "plain");
    const std::string saved = Folder() + (rich ? "out.rtf" : "out.txt");
    form->OutputEditorRich = rich;
    fake.dialogs.AnswerFile(true, saved);
    Trigger("Output2");
    const std::string written = ReadBytes(saved);
    if (rich) {
      EXPECT_EQ(common::ParagraphLines(common::ReadRtf(written)), fileLines);
    } else {
      EXPECT_EQ(written, bytes);
    }
  }
  form->OutputEditorRich = true;
  // Saving does not fill the document: the lines are still held.
  EXPECT_NE(platform::HeldLines(*output), nullptr);

  // A key press fills the document and lands at the caret, the end of the last line.
  QTest::keyClick(output, Qt::Key_X);
  EXPECT_EQ(platform::HeldLines(*output), nullptr);
  std::vector<std::string> typed = fileLines;
  // The caret is at the end of the last line after Ctrl+End, so the x lands there.
  typed.back() += "x";
  EXPECT_EQ(Lines("OutputEditor"), typed);

  // Opened again and saved as a puzzle: the puzzle's file, and the editor shows it.
  Open(path);
  ASSERT_NE(platform::HeldLines(*output), nullptr);
  fake.dialogs.AnswerFile(true, Folder() + "saved.qlt");
  Trigger("Puzzle2");
  EXPECT_EQ(ReadBytes(Folder() + "saved.qlt"), ReadBytes(DataPath("example.qlt")));
  EXPECT_EQ(platform::HeldLines(*output), nullptr);
  EXPECT_EQ(Lines("OutputEditor"), common::SplitLines(ReadBytes(DataPath("example.qlt"))));
}

// The output editor's commands that change its text in place find the big
// file's lines in its document, the selection made in the view with them.
TEST_F(PuzzleFileWindowTest, CommandsOnABigFileActOnItsLines) {
  // Exactly kHeldLinesFrom plain padding lines, enough to be held on open.
  const std::string bytes = WriteBigFile(platform::LinesTextEdit::kHeldLinesFrom, false);
  const std::string path = Folder() + "big.qlt";
  auto* output = Control<QTextEdit>("OutputEditor");
  // Reads the character format at position 2, which lies inside the three-character selection.
  auto selectedFormat = [&] {
    QTextCursor c(output->document());
    c.setPosition(2);
    return c.charFormat();
  };
  struct Case {
    const char* command;
    std::function<bool()> done;
  } cases[] = {
      {"Bold1", [&] { return selectedFormat().fontWeight() == QFont::Bold; }},
      {"Underline1", [&] { return selectedFormat().fontUnderline(); }},
      {"Wordwrap3", [&] { return output->lineWrapMode() == QTextEdit::WidgetWidth; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Wrapping is reset to NoWrap in each case, so that Wordwrap3 has something to change and
    // every case starts alike.
    output->setLineWrapMode(QTextEdit::NoWrap);
    Open(path);
    ASSERT_NE(platform::HeldLines(*output), nullptr);
    output->setFocus();
    // Three Shift+Right select the first three characters in the held view. After the command the
    // same selection must be found in the filled document.
    for (int i = 0; i < 3; ++i) QTest::keyClick(output, Qt::Key_Right, Qt::ShiftModifier);
    Trigger(c.command);
    EXPECT_EQ(platform::HeldLines(*output), nullptr);
    EXPECT_EQ(output->textCursor().selectedText().toStdString(), bytes.substr(0, 3));
    EXPECT_TRUE(c.done());
    EXPECT_EQ(Lines("OutputEditor"), common::SplitLines(bytes));
  }
}

// A puzzle file too long to edit shows, scrolls and saves as any big file;
// the first edit tried, a key typed or a command on the output editor, says
// why it is refused, once, and the text stays as it was.
TEST_F(PuzzleFileWindowTest, FileTooLongToEditIsRefusedOnceAndStaysWhole) {
  // kEditableLinesTo padding lines make the text too long to edit.
  const std::string bytes = WriteBigFile(platform::LinesTextEdit::kEditableLinesTo, false);
  const std::string path = Folder() + "big.qlt";
  const std::vector<std::string> fileLines = common::SplitLines(bytes);
  auto* output = Control<QTextEdit>("OutputEditor");
  Open(path);
  ASSERT_TRUE(form->Core().PuzzleActive);
  ASSERT_NE(platform::HeldLines(*output), nullptr);
  form->OutPutViewButtonClick();
  output->setFocus();
  fake.dialogs.Clear();
  QAction* wrap = form->findChild<QAction*>("Wordwrap3");
  // The action's text is kept to show that a refused Wordwrap3 does not change its label.
  const QString wrapText = wrap->text();
  struct Case {
    const char* edit;
    std::function<void()> act;
  } cases[] = {
      {"a key", [&] { QTest::keyClick(output, Qt::Key_X); }},
      {"Bold1", [&] { Trigger("Bold1"); }},
      {"Underline1", [&] { Trigger("Underline1"); }},
      {"Wordwrap3", [&] { Trigger("Wordwrap3"); }},
      {"Font2", [&] {
         // The font dialog is answered OK with a default FontSpec.
         fake.dialogs.AnswerFont(true, common::FontSpec());
         Trigger("Font2");
       }},
      {"AddThisItemtoOutputEditor1", [&] {
         // Wordlist4 is given an item so that Add This Item has something to add.
         auto* list = Control<platform::SortedListBox>("Wordlist4");
         list->AddItems(std::vector<std::string>{"one"});
         list->setCurrentRow(0);
         Trigger("AddThisItemtoOutputEditor1");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    c.act();
    EXPECT_NE(platform::HeldLines(*output), nullptr);
    EXPECT_EQ(Lines("OutputEditor"), fileLines);
    EXPECT_EQ(output->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(wrap->text(), wrapText);
  }
  // Six tries yield one message, built from the file's line count.
  EXPECT_EQ(fake.dialogs.MessageTexts(),
            std::vector<std::string>{platform::TooLongToEditMessage(fileLines.size())});

  // Output2 still writes the held bytes unchanged.
  fake.dialogs.AnswerFile(true, Folder() + "out.txt");
  Trigger("Output2");
  EXPECT_EQ(ReadBytes(Folder() + "out.txt"), bytes);
}

TEST_F(PuzzleFileWindowTest, EightBitTextSurvivesTheOutputEditor) {
  std::string bytes = ReadBytes(DataPath("example.qlt"));
  // "Club puzzle 7" is 13 bytes and "At home" 7 bytes. Both are replaced with text that includes
  // bytes above 0x7F, which must come back byte for byte.
  bytes.replace(bytes.find("Club puzzle 7"), 13, "Puzzle \xA9 2003 by \x81\x8D\x9D");
  bytes.replace(bytes.find("At home"), 7, "\xC0 la maison, d\xE9j\xE0");
  const std::string path = Folder() + "accents.qlt";
  common::WriteFileAtomic(path, bytes);
  Open(path);
  EXPECT_EQ(form->Core().CopyrightText, "Puzzle \xA9 2003 by \x81\x8D\x9D");
  fake.dialogs.AnswerFile(true, Folder() + "copy.qlt");
  Trigger("Puzzle2");
  EXPECT_EQ(ReadBytes(Folder() + "copy.qlt"), bytes);
}

// The edits hold the longest title and byline the reader takes, whole: saved
// again, the file is the same. One character more is refused on open.
TEST_F(PuzzleFileWindowTest, LongestTitleAndBylineSurviveOpenAndSave) {
  std::string bytes = ReadBytes(DataPath("example.qlt"));
  // 1 + 32765 + 1 gives 32767 characters each.
  const std::string title = "T" + std::string(32765, 'i') + "e";
  const std::string byline = "b" + std::string(32765, 'y') + "e";
  // "\r\nDemo\r\n" is 8 bytes and "\r\nby Anonymous\r\n" is 16. The line ends pin each match to a
  // whole line.
  bytes.replace(bytes.find("\r\nDemo\r\n"), 8, "\r\n" + title + "\r\n");
  bytes.replace(bytes.find("\r\nby Anonymous\r\n"), 16, "\r\n" + byline + "\r\n");
  const std::string path = Folder() + "long.qlt";
  common::WriteFileAtomic(path, bytes);
  Open(path);
  EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text().toStdString(), title);
  EXPECT_EQ(Control<QLineEdit>("BylineEdit")->text().toStdString(), byline);
  fake.dialogs.AnswerFile(true, Folder() + "copy.qlt");
  Trigger("Puzzle2");
  EXPECT_EQ(ReadBytes(Folder() + "copy.qlt"), bytes);

  fake.dialogs.Clear();
  std::string longer = bytes;
  // One character more makes 32768, which is refused. The title keeps its earlier value, and the
  // file name stays copy.qlt, the last save's name.
  longer.replace(longer.find(title), title.size(), title + "s");
  common::WriteFileAtomic(path, longer);
  Open(path);
  EXPECT_EQ(fake.dialogs.MessageTexts().back(),
            "The title of this puzzle file has 32768 characters; it can hold at most 32767.");
  EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text().toStdString(), title);
  EXPECT_EQ(form->Core().PuzzleFileName, Folder() + "copy.qlt");
}

TEST_F(PuzzleFileWindowTest, StartUpLoadsTheFileNamedOnTheCommandLine) {
  const std::string path = Copy(DataPath("example.qlt"), "start.qlt");
  // A separate FakePorts and form, since the fixture's form already exists. The path is the single
  // command-line argument.
  platform::FakePorts ports;
  TestForm started(ports, {path});
  started.FormCreate();
  // Only the start-up's own messages (the settings file) are shown.
  for (const std::string& m : ports.dialogs.MessageTexts()) {
    // Any message mentioning the path, "Puzzle File" or "ERROR" in any case fails the test and is
    // printed.
    EXPECT_FALSE(common::Contains(m, path) || common::Contains(m, "Puzzle File") ||
                 common::Contains(common::UpperCase(m), "ERROR"))
        << m;
  }
  EXPECT_TRUE(started.Core().PuzzleActive);
  EXPECT_EQ(started.Core().Puzzle.QuoteLine, "Tim@@I met a man");
  EXPECT_EQ(started.LastPuzzleFile, path);
  EXPECT_TRUE(started.AskBeforeOpen);
  EXPECT_EQ(started.windowTitle().toStdString(), "Quillet 3.1 - Puzzle: " + path);
}

}  // namespace

// Saves that ask their own question before replacing a file keep the save
// dialog from asking too; every other save dialog asks.
TEST_F(PuzzleFileWindowTest, OnlyTheSavesThatAskTheirOwnQuestionKeepTheDialogFromAsking) {
  // MakeExample gives Puzzle2 a puzzle to save. Without one it shows no dialog at all.
  MakeExample();
  struct Case {
    const char* command;
    bool dialogAsks;
  } cases[] = {
      {"Puzzle2", false},      {"Wordlist12", true},         {"Quotes2", false},       {"SaveIniFile1", true},
      {"Output2", false},      {"SaveHelpfile1", true},      {"SavePuzzleasText1", false},
      {"SaveList11", true},    {"SavePuzzleKey1", false},    {"SaveOutputFile1", false},
      {"SaveInfo", false},     {"Wordlist42", true},
  };
  // Each command's Save dialog is cancelled. Exactly one must be shown, and its confirmOverwrite
  // must match the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(false);
    Trigger(c.command);
    ASSERT_EQ(fake.dialogs.CountOf(DialogCall::Kind::Save), 1);
    for (const DialogCall& call : fake.dialogs.Calls())
      if (call.kind == DialogCall::Kind::Save) EXPECT_EQ(call.confirmOverwrite, c.dialogAsks);
  }
}

// The real file dialog: the puzzle save asks its own question alone, and a
// word list save has the dialog ask; neither replaces the file without a Yes.
TEST_F(PuzzleFileWindowTest, RealSaveDialogNeverReplacesAFileWithoutAYes) {
  // RealFileDialogs wraps the fake, and the window is rebuilt on ports whose file dialogs are
  // real. Its messages are still read from fake.dialogs below.
  platform::RealFileDialogs real(fake.dialogs);
  // The fixture's window is dropped first, so only the rebuilt one exists.
  form.reset();
  form = std::make_unique<TestForm>(platform::WithRealFileDialogs(fake, real));
  form->FormCreate();
  form->show();
  fake.dialogs.Clear();
  MakeExample();
  const std::string puzzle = Folder() + "old.qlt";
  common::WriteFileAtomic(puzzle, "old text\r\n");
  form->Core().PuzzleFileName = puzzle;
  {
    // No is for the window's own overwrite question. The script records that the dialog showed,
    // offered "old.qlt" and asked nothing, and the old bytes remain.
    fake.dialogs.AnswerMessage(MsgResult::No);
    platform::SaveDialogScript script(true);
    Trigger("Puzzle2");
    EXPECT_TRUE(script.dialogShown);
    EXPECT_FALSE(script.gaveUp);
    EXPECT_EQ(script.offered, QStringLiteral("old.qlt"));
    EXPECT_FALSE(script.asked);
    EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"File " + puzzle + " exists! Overwrite ?"});
    EXPECT_EQ(ReadBytes(puzzle), "old text\r\n");
  }
  const std::string words = Folder() + "words1.txt";
  common::WriteFileAtomic(words, "kept\r\n");
  form->WordListFiles[1] = words;
  // For the word list save the dialog itself asks and the window asks nothing. Only the script's
  // Yes replaces the file, which is then empty.
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    fake.dialogs.Clear();
    platform::SaveDialogScript script(replace);
    Trigger("Wordlist12");
    EXPECT_TRUE(script.dialogShown);
    EXPECT_FALSE(script.gaveUp);
    EXPECT_EQ(script.offered, QStringLiteral("words1.txt"));
    EXPECT_TRUE(script.asked);
    EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
    EXPECT_EQ(ReadBytes(words), replace ? std::string() : std::string("kept\r\n"));
  }
  // The window is dropped here, while real and the script's locals still exist.
  form.reset();
}

// Every way a file enters the output editor passes the same rule: a text of
// held size (150,001 lines, or a line of 1,048,577 characters) is held
// whichever way it came, its first edit tried says why once, and no edit,
// a key or Add This Item, changes it.
TEST_F(PuzzleFileWindowTest, EveryWayIntoTheOutputEditorHoldsATextTooBigToEdit) {
  // The example is followed by 150001 "pad" lines, and the second text by one line of 1048577 x's.
  std::string manyLines = ReadBytes(DataPath("example.qlt"));
  for (int i = 0; i < 150001; ++i) manyLines += "pad\r\n";
  std::string longLine = ReadBytes(DataPath("example.qlt")) + std::string(1048577, 'x') + "\r\n";
  const struct Text {
    const char* name;
    std::string bytes;
  } texts[] = {{"150,001 lines and more", manyLines}, {"a line of 1,048,577", longLine}};
  // The browser is attached so that MakeInfoReport is one of the ways in.
  maker_gui::TBrowseForm browser;
  form->AttachBrowseForm(&browser);
  const struct Way {
    const char* name;
    std::function<void(const std::string&)> load;
  } ways[] = {
      {"Open > Puzzle", [&](const std::string& path) { Open(path); }},
      {"Open > Output Editor", [&](const std::string& path) {
         fake.dialogs.AnswerFile(true, path);
         Trigger("OutPut3");
       }},
      {"the browser's click", [&](const std::string& path) { browser.MakeInfoReport(path); }},
  };
  auto* output = Control<QTextEdit>("OutputEditor");
  auto* list = Control<platform::SortedListBox>("Wordlist4");
  // Wordlist4 gets an item so that Add This Item has something to add.
  list->AddItems(std::vector<std::string>{"one"});
  for (const Text& text : texts) {
    SCOPED_TRACE(text.name);
    const std::string path = Folder() + "big.qlt";
    ASSERT_TRUE(common::WriteFileAtomic(path, text.bytes));
    const std::vector<std::string> fileLines = common::SplitLines(text.bytes);
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      way.load(path);
      ASSERT_NE(platform::HeldLines(*output), nullptr);
      form->OutPutViewButtonClick();
      output->setFocus();
      fake.dialogs.Clear();
      // A key and Add This Item are both tried. One message is expected, built from the line count
      // and the longest line.
      QTest::keyClick(output, Qt::Key_X);
      list->setCurrentRow(0);
      Trigger("AddThisItemtoOutputEditor1");
      EXPECT_NE(platform::HeldLines(*output), nullptr);
      // EXPECT_TRUE on == avoids printing these huge vectors if they differ.
      EXPECT_TRUE(Lines("OutputEditor") == fileLines);
      EXPECT_EQ(fake.dialogs.MessageTexts(),
                std::vector<std::string>{platform::TooLongToEditMessage(fileLines.size(),
                                                                        platform::LongestLine(fileLines))});
    }
  }
}

// The main window's other text controls pass the same rule whichever way
// their text comes: Open > Quotes, the quote shown for a clicked quote line,
// and the browser's synopsis. A text of held size (150,001 lines, or a line
// of 1,048,577 characters) is held; its first edit tried says why once, and
// no key changes it.
TEST_F(PuzzleFileWindowTest, EveryOtherWayIntoAMainWindowTextHoldsATextTooBigToEdit) {
  std::string manyQuotes;
  // 150001 quote lines, each numbered so that no two are the same.
  for (int i = 0; i < 150001; ++i) manyQuotes += "Ann@Work@Quote " + std::to_string(i) + "\r\n";
  // "Ann@Work@" is 9 characters, so the whole line is 1048577.
  const std::string longQuote = "Ann@Work@" + std::string(1048577 - 9, 'q') + "\r\n";
  std::string longTitle = ReadBytes(DataPath("example.qlt"));
  const size_t title = longTitle.find("[title]\r\n");
  ASSERT_NE(title, std::string::npos);
  // "[title]\r\n" is 9 bytes, so the t's go in at the start of the title line.
  longTitle.insert(title + 9, std::string(1048577, 't'));  // the title line, which the synopsis shows
  maker_gui::TBrowseForm browser;
  form->AttachBrowseForm(&browser);
  auto* quotes = Control<QTextEdit>("QuotesEditor");
  const struct Way {
    const char* name;
    std::string bytes;
    QTextEdit* edit;
    std::function<void(const std::string&)> load;
  } ways[] = {
      {"Open > Quotes, 150,001 lines", manyQuotes, quotes,
       [&](const std::string& path) {
         fake.dialogs.AnswerFile(true, path);
         Trigger("Quotes1");
       }},
      {"Open > Quotes, a line of 1,048,577", longQuote, quotes,
       [&](const std::string& path) {
         fake.dialogs.AnswerFile(true, path);
         Trigger("Quotes1");
       }},
      {"the quote shown", longQuote, Control<QTextEdit>("QuoteWindow"),
       [&](const std::string& path) {
         fake.dialogs.AnswerFile(true, path);
         Trigger("Quotes1");
         // A click on the quote line in the held view shows it.
         auto* view = quotes->viewport()->findChild<QAbstractScrollArea*>();
         ASSERT_NE(view, nullptr);
         QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
       }},
      {"the browser's synopsis", longTitle, browser.InfoOut,
       [&](const std::string& path) { browser.MakeInfoReport(path); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // QuotesChanged is reset before each way, so one way's load does not carry over into the next.
    form->Core().QuotesChanged = false;
    const std::string path = Folder() + "big.txt";
    ASSERT_TRUE(common::WriteFileAtomic(path, way.bytes));
    way.load(path);
    ASSERT_NE(platform::HeldLines(*way.edit), nullptr);
    const std::vector<std::string> shown = platform::GetLines(way.edit);
    fake.dialogs.Clear();
    way.edit->setFocus();
    // X, then Return: two edits tried, with a single message expected.
    QTest::keyClick(way.edit, Qt::Key_X);
    QTest::keyClick(way.edit, Qt::Key_Return);
    EXPECT_NE(platform::HeldLines(*way.edit), nullptr);
    // == under EXPECT_TRUE, so that a difference does not print the whole text.
    EXPECT_TRUE(platform::GetLines(way.edit) == shown);
    ASSERT_EQ(fake.dialogs.MessageTexts().size(), 1u);
    // The message is built from the counted lines and the longest line of what was shown.
    EXPECT_EQ(fake.dialogs.MessageTexts()[0],
              platform::TooLongToEditMessage(platform::CountedLines(shown), platform::LongestLine(shown)));
  }
}
