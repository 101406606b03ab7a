// The puzzle browser used as a user uses it, headless: shown from the menu at
// the puzzle folder, a click on a file showing its synopsis, Open and a
// double-click answered through the dialog fake, and folder changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/puzzle_browse_form.h"
#include "platform/qt/controls.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using platform::MsgResult;
using Lines = std::vector<std::string>;

const Lines kExampleSynopsis = {"Demo",    "by Anonymous", "", "Acrostic: Tim ", "", "\"I met a man\"", "",
                                "------------------", "A. TEAM", "B. IN", "C. MA", "",
                                "There are 2 Answers left to be completed."};

class BrowserTest : public maker_test::MakerWindowFixture<> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    ASSERT_TRUE(puzzles_.isValid());
    folder = QDir(puzzles_.path()).canonicalPath().toStdString();
    std::string bytes;
    ASSERT_TRUE(common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes));
    Write("demo.qlt", bytes);
    Write("notes.txt", "Just a note\r\n");
    // Rich text with a picture, which the output editor cannot keep.
    Write("letter.rtf",
          "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ! This file made by \\b Quillet\\b0\\par"
          "{\\pict\\pngblip 89504e470d0a1a0a}\\par}");
    Write("empty.qlt", "");
    Write("binary.bin", std::string("\x00\x01\xff\xfe", 4));
    ASSERT_TRUE(QDir(QString::fromStdString(folder)).mkdir("sub"));

    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", Lines{});
    form->FormCreate();
    form->AttachBrowseForm(&browser);
    form->show();
    form->PuzzleFolder = folder + "/";
    fake.dialogs.Clear();
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(common::WriteFileAtomic(folder + "/" + name, bytes));
  }
  QTextEdit* Output() { return Control<QTextEdit>("OutputEditor"); }
  QPoint ItemCentre(const std::string& name) {
    EXPECT_TRUE(browser.FileListBox1->SelectName(name)) << name;
    return browser.FileListBox1->visualItemRect(browser.FileListBox1->currentItem()).center();
  }
  void ClickFile(const std::string& name) {
    QTest::mouseClick(browser.FileListBox1->viewport(), Qt::LeftButton, {}, ItemCentre(name));
  }
  void DoubleClickFile(const std::string& name) {
    const QPoint at = ItemCentre(name);
    QTest::mouseClick(browser.FileListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(browser.FileListBox1->viewport(), Qt::LeftButton, {}, at);
  }

  QTemporaryDir puzzles_;
  std::string folder;
  maker_gui::TBrowseForm browser;
};

TEST_F(BrowserTest, MenuShowsTheBrowserAtThePuzzleFolderAndAClickShowsTheSynopsis) {
  Trigger("PuzzlebyBrowsing1");
  EXPECT_TRUE(browser.isVisible());
  EXPECT_EQ(browser.DirectoryListBox1->Directory(), folder);
  EXPECT_EQ(browser.FileListBox1->FileNames(),
            (Lines{"binary.bin", "demo.qlt", "empty.qlt", "letter.rtf", "notes.txt"}));
  EXPECT_EQ(QDir::currentPath().toStdString(), folder);

  Output()->setPlainText("held before");
  form->OutputEditorRich = false;
  ClickFile("demo.qlt");
  EXPECT_EQ(platform::GetLines(browser.InfoOut), kExampleSynopsis);
  Lines file;
  ASSERT_TRUE(common::ReadLines(folder + "/demo.qlt", file));
  EXPECT_EQ(platform::GetLines(Output()), file);
  EXPECT_TRUE(form->OutputEditorRich);
  EXPECT_TRUE(fake.dialogs.Calls().empty());
  if (const char* shots = std::getenv("QUILLET_SHOTS"))
    browser.grab().save(QString::fromStdString(std::string(shots) + "/maker-browser.png"));

  // Files that are no puzzle. The rich one is read as rich text: its text
  // holds the signature, which its source splits with a bold switch.
  const std::pair<const char*, const char*> others[] = {{"notes.txt", "This is not a puzzle file!"},
                                                        {"letter.rtf", "Not an Acrostic puzzle."},
                                                        {"empty.qlt", "This is not a puzzle file!"},
                                                        {"binary.bin", "This is not a puzzle file!"}};
  for (const auto& [name, message] : others) {
    SCOPED_TRACE(name);
    ClickFile(name);
    EXPECT_EQ(platform::GetLines(browser.InfoOut), Lines{message});
  }
  ClickFile("letter.rtf");
  EXPECT_EQ(platform::GetLines(Output()), Lines{"! This file made by Quillet"});
  EXPECT_TRUE(fake.dialogs.Calls().empty());  // only shown: no notice of what the load dropped
}

// A file that is no puzzle file is known by its first lines: it is not
// loaded, so the output editor keeps its text, and a file beyond what a read
// may hold (a big program file, sparse here) is answered all the same.
TEST_F(BrowserTest, AFileWithoutTheSignatureIsAnsweredWithoutLoadingIt) {
  const std::string program = folder + "/program";
  {
    const std::string head("\x7f" "ELF\x02\x01\x01\x00\n\x00\x03\x00\x3e\n", 14);
    ASSERT_TRUE(common::WriteFileAtomic(program, head));
    ASSERT_EQ(::truncate(program.c_str(), static_cast<off_t>(common::kMaxReadBytes) + 4096), 0);
  }
  Trigger("PuzzlebyBrowsing1");
  for (const char* name : {"notes.txt", "binary.bin", "empty.qlt", "program"}) {
    SCOPED_TRACE(name);
    Output()->setPlainText("held before");
    ClickFile(name);
    EXPECT_EQ(platform::GetLines(browser.InfoOut), Lines{"This is not a puzzle file!"});
    EXPECT_EQ(Output()->toPlainText(), "held before");
    EXPECT_TRUE(fake.dialogs.Calls().empty());
  }
  // A puzzle file whose signature stands on its second line is still read whole.
  std::string demo;
  ASSERT_TRUE(common::ReadFileBytes(folder + "/demo.qlt", demo));
  Write("second.qlt", "\r\n" + demo);
  Trigger("PuzzlebyBrowsing1");
  ClickFile("second.qlt");
  EXPECT_EQ(platform::GetLines(browser.InfoOut), kExampleSynopsis);
  EXPECT_EQ(platform::GetLines(Output()).size(), common::SplitLines(demo).size() + 1);
}

TEST_F(BrowserTest, AFileGoneSinceItWasListedCannotLoad) {
  Trigger("PuzzlebyBrowsing1");
  ClickFile("demo.qlt");
  Output()->setPlainText("kept");
  std::remove((folder + "/notes.txt").c_str());
  ClickFile("notes.txt");
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"Cannot load " + folder + "/notes.txt"});
  EXPECT_EQ(browser.InfoOut->toPlainText(), "");
  EXPECT_EQ(Output()->toPlainText(), "kept");
}

TEST_F(BrowserTest, OpenAnsweredYesLoadsTheFileAndNoChangesNothing) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    fake.dialogs.Clear();
    Trigger("PuzzlebyBrowsing1");
    const QString caption = form->windowTitle();
    fake.dialogs.AnswerMessage(yes ? MsgResult::Yes : MsgResult::No);
    DoubleClickFile("demo.qlt");
    ASSERT_FALSE(fake.dialogs.MessageTexts().empty());
    EXPECT_EQ(fake.dialogs.MessageTexts()[0], "This will REPLACE current puzzle. Continue?");
    EXPECT_FALSE(browser.isVisible());
    if (yes) {
      EXPECT_EQ(form->windowTitle().toStdString(), "Quillet 3.1 - Puzzle: " + folder + "/demo.qlt");
      EXPECT_EQ(form->Core().PuzzleFileName, folder + "/demo.qlt");
      EXPECT_TRUE(form->Core().PuzzleActive);
      EXPECT_EQ(form->Core().Puzzle.Author, "Tim");
      EXPECT_TRUE(Control<QWidget>("KeyWords")->isVisible());
    } else {
      EXPECT_EQ(form->windowTitle(), caption);
      EXPECT_FALSE(form->Core().PuzzleActive);
      EXPECT_EQ(form->Core().Puzzle.NumKeywords, 0);
    }
  }
}

// A file the reader refuses leaves the puzzle in hand, so the puzzle keeps
// its name and caption: Save proposes the puzzle's own file, never the
// refused one.
TEST_F(BrowserTest, OpenOfARefusedFileKeepsThePuzzlesNameAndCaption) {
  std::string damaged;
  ASSERT_TRUE(common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/answer_tied_to_other_letter.qlt",
                                    damaged));
  Write("damaged.qlt", damaged);
  const std::pair<const char*, const char*> cases[] = {
      {"notes.txt", "This is not a Puzzle File!"},
      {"damaged.qlt",
       "Error in value in set keywords for answer A \"TEXM\": letter 3 (X) is tied to cell 7, which holds A."}};
  for (const auto& [name, refusal] : cases) {
    SCOPED_TRACE(name);
    fake.dialogs.Clear();
    Trigger("PuzzlebyBrowsing1");
    fake.dialogs.AnswerMessage(MsgResult::Yes);
    DoubleClickFile("demo.qlt");
    ASSERT_EQ(form->Core().PuzzleFileName, folder + "/demo.qlt");
    const QString caption = form->windowTitle();

    fake.dialogs.Clear();
    Trigger("PuzzlebyBrowsing1");
    fake.dialogs.AnswerMessage(MsgResult::Yes);
    DoubleClickFile(name);
    EXPECT_EQ(fake.dialogs.MessageTexts(), (Lines{"This will REPLACE current puzzle. Continue?", refusal}));
    EXPECT_EQ(form->Core().PuzzleFileName, folder + "/demo.qlt");
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(form->Core().Puzzle.Author, "Tim");

    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(false);
    Trigger("Puzzle2");
    ASSERT_EQ(fake.dialogs.CountOf(platform::DialogCall::Kind::Save), 1);
    EXPECT_EQ(fake.dialogs.Calls().back().text, folder + "/demo.qlt");
  }
}

TEST_F(BrowserTest, OpenWithNothingSelectedKeepsThePuzzleButNotItsName) {
  form->Core().QuotesEditorDblClick("Tim@@I met a man");
  form->Core().PuzzleFileName = "/puzzles/tim.qlt";
  Trigger("PuzzlebyBrowsing1");
  browser.FileListBox1->setCurrentItem(nullptr);
  fake.dialogs.Clear();
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  QTest::mouseClick(browser.OpenButton, Qt::LeftButton);
  EXPECT_EQ(fake.dialogs.MessageTexts(), Lines{"This will REPLACE current puzzle. Continue?"});
  EXPECT_FALSE(browser.isVisible());
  EXPECT_EQ(form->Core().PuzzleFileName, "");
  EXPECT_EQ(form->windowTitle(), "Quillet 3.1 - Puzzle: ");
  EXPECT_EQ(form->Core().Puzzle.QuoteLine, "Tim@@I met a man");
}

TEST_F(BrowserTest, AChosenFolderStaysAfterCancelAndAGoneOneOpensTheProgramFolder) {
  Trigger("PuzzlebyBrowsing1");
  const std::string sub = folder + "/sub";
  ASSERT_TRUE(browser.DirectoryListBox1->SetDirectory(sub));
  EXPECT_EQ(form->PuzzleFolder, sub + "/");
  EXPECT_EQ(QDir::currentPath().toStdString(), sub);
  QTest::mouseClick(browser.CancelButton, Qt::LeftButton);
  EXPECT_FALSE(browser.isVisible());
  EXPECT_EQ(form->PuzzleFolder, sub + "/");
  EXPECT_EQ(QDir::currentPath().toStdString(), sub);

  Trigger("PuzzlebyBrowsing1");
  EXPECT_EQ(browser.DirectoryListBox1->Directory(), sub);
  EXPECT_TRUE(browser.FileListBox1->FileNames().empty());
  browser.close();
  EXPECT_FALSE(browser.isVisible());

  QDir::setCurrent(QString::fromStdString(folder));
  ASSERT_TRUE(QDir(QString::fromStdString(sub)).removeRecursively());
  Trigger("PuzzlebyBrowsing1");
  const std::string program = QDir(QString::fromStdString(common::ProgramFolder())).canonicalPath().toStdString();
  EXPECT_EQ(QDir(QString::fromStdString(browser.DirectoryListBox1->Directory())).canonicalPath().toStdString(),
            program);
  EXPECT_EQ(QDir(QString::fromStdString(form->PuzzleFolder)).canonicalPath().toStdString(), program);
  EXPECT_TRUE(fake.dialogs.Calls().empty());
}

}  // namespace

// A click shows its file at once. Moves by key show the file the keys stop
// on, once they rest: the files passed over are never loaded (one gone since
// it was listed says nothing), so holding the arrow down over big files
// loads one of them. Closing the browser before the keys rest loads none.
TEST_F(BrowserTest, AClickLoadsAtOnceAndArrowingLoadsOnlyTheFileStoppedOn) {
  std::string demo;
  ASSERT_TRUE(common::ReadFileBytes(folder + "/demo.qlt", demo));
  for (const char* title : {"p1", "p2", "p3", "p4"}) {
    std::string bytes = demo;
    bytes.replace(bytes.find("Demo"), 4, std::string("Title ") + title);
    Write(std::string(title) + ".qlt", bytes);
  }
  Trigger("PuzzlebyBrowsing1");
  auto synopsisTitle = [&] {
    const Lines shown = platform::GetLines(browser.InfoOut);
    return shown.empty() ? std::string() : shown[0];
  };
  auto outputTitle = [&] {
    const Lines text = platform::GetLines(Output());
    return text.size() > 10 ? text[10] : std::string();
  };
  ClickFile("p1.qlt");
  EXPECT_EQ(synopsisTitle(), "Title p1");
  EXPECT_EQ(outputTitle(), "Title p1");

  std::remove((folder + "/p2.qlt").c_str());
  browser.FileListBox1->setFocus();
  QTest::keyClick(browser.FileListBox1, Qt::Key_Down);
  QTest::keyClick(browser.FileListBox1, Qt::Key_Down);
  EXPECT_EQ(browser.FileListBox1->FileName(), folder + "/p3.qlt");
  EXPECT_EQ(synopsisTitle(), "Title p1");
  EXPECT_EQ(outputTitle(), "Title p1");
  QTRY_COMPARE(synopsisTitle(), std::string("Title p3"));
  EXPECT_EQ(outputTitle(), "Title p3");
  EXPECT_TRUE(fake.dialogs.Calls().empty());

  // A click after a key shows the clicked file, and the key's file never follows.
  QTest::keyClick(browser.FileListBox1, Qt::Key_Down);
  ClickFile("p1.qlt");
  EXPECT_EQ(synopsisTitle(), "Title p1");
  QTest::qWait(500);
  EXPECT_EQ(synopsisTitle(), "Title p1");
  EXPECT_EQ(outputTitle(), "Title p1");

  QTest::keyClick(browser.FileListBox1, Qt::Key_End);
  QTest::mouseClick(browser.CancelButton, Qt::LeftButton);
  QTest::qWait(500);
  EXPECT_EQ(synopsisTitle(), "Title p1");
  EXPECT_EQ(outputTitle(), "Title p1");
  EXPECT_TRUE(fake.dialogs.Calls().empty());
}
