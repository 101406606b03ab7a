// lexbin's window driven as a user would: controls found by name, typed into
// and clicked with QTest, dialogs answered by the fake.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>

#include "common/paths.h"
#include "lexbin/gui/list_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "temp_folder.h"

using common_test::TempFolder;
using platform::MsgResult;

namespace {

class WindowTest : public ::testing::Test {
 protected:
  TempFolder dir;
  std::string oldCwd = common::GetCurrentDir();
  platform::FakePorts fake;
  std::unique_ptr<lexbin::TForm1> form;

  void SetUp() override {
    common::SetProgramFolder(dir.path());
    common::SetCurrentDir(dir.path());
    form = std::make_unique<lexbin::TForm1>(fake.ports());
    form->show();
  }
  void TearDown() override {
    form.reset();
    common::SetCurrentDir(oldCwd);
  }
  template <typename T>
  T* Find(const char* name) {
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Trigger(const char* action) {
    QAction* a = Find<QAction>(action);
    ASSERT_NE(a, nullptr);
    a->trigger();
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  std::string Text(const char* label) { return Find<QLabel>(label)->text().toStdString(); }
  std::vector<std::string> Shown(const char* list) { return Find<platform::LineListView>(list)->Lines(); }
  void TypeInto(const char* edit, const QString& text) {
    QLineEdit* e = Find<QLineEdit>(edit);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  std::vector<std::string> Messages() { return fake.dialogs.MessageTexts(); }
  void SetList(int n, std::vector<std::string> items) {
    (n == 1 ? form->List1() : form->List2()).SetTexts(std::move(items));
    form->RefreshLists();
  }
  QColor TextColour(const char* button) { return Find<QPushButton>(button)->palette().color(QPalette::ButtonText); }
};

TEST_F(WindowTest, StartsWithItsCaptionsCountsAndBrowsePanel) {
  EXPECT_EQ(form->windowTitle(), "Quillet 3.0 - Wordlist Manager");
  EXPECT_EQ(Text("List1CountLabel"), "0 items");
  EXPECT_EQ(Text("List2CountLabel"), "0 items");
  EXPECT_EQ(Text("Label1"), "List 1");
  EXPECT_EQ(Text("Label3"), "Memo");
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text(), "List is Not Sorted");
  EXPECT_EQ(Find<QPushButton>("PlainRichButton")->text(), "Plain");
  EXPECT_EQ(Find<QPushButton>("WrapButton")->text(), "No Wrap");
  EXPECT_EQ(form->BrowseTarget, 1);
  EXPECT_EQ(form->DialogFolder, dir.path());
  EXPECT_EQ(form->HelpFilePath, dir / "LHelp1.rtf");
  EXPECT_TRUE(Find<QWidget>("FileListBox1")->isVisible());
  EXPECT_EQ(TextColour("BrowseButton1"), QColor(Qt::red));
  EXPECT_EQ(TextColour("MemoButton"), QColor(Qt::black));
  EXPECT_EQ(common::IncludeTrailingSlash(form->DictionaryFolder()), dir.path());
  EXPECT_FALSE(form->PunctSet.Has('-'));
  EXPECT_FALSE(form->PunctSet.Has('.'));
}

TEST_F(WindowTest, TypingAddsItemsAndCountsAndSortCaptionsFollow) {
  TypeInto("Edit1", "pear");
  TypeInto("Edit1", "Apple");
  QTest::keyClick(Find<QLineEdit>("Edit1"), Qt::Key_Return);  // an empty item too
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"pear", "Apple", ""}));
  EXPECT_EQ(Text("List1CountLabel"), "3 items");
  EXPECT_TRUE(Find<QLineEdit>("Edit1")->text().isEmpty());
  Click("Sort1Button");
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text(), "List is Sorted");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"", "Apple", "pear"}));
  TypeInto("Edit1", "banana");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"", "Apple", "banana", "pear"}));
  Click("Sort1Button");
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text(), "List is Not Sorted");
  TypeInto("Edit2", "x");
  EXPECT_EQ(Text("List2CountLabel"), "1 items");
}

TEST_F(WindowTest, CheckMarksSetByTheUserDriveTheCommands) {
  SetList(1, {"a", "  ", "b", "c", "c"});
  platform::LineListView* box = Find<platform::LineListView>("CheckListBox1");
  box->Model().setData(box->Model().index(2), Qt::Checked, Qt::CheckStateRole);
  Trigger("SendChecke1");
  EXPECT_EQ(Shown("CheckListBox2"), std::vector<std::string>{"b"});
  EXPECT_EQ(Text("List2CountLabel"), "1 items");
  Trigger("DeleteBlanks1");  // the blank one and the checked one go
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"a", "c", "c"}));
  Trigger("RemoveDuplicates1");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Messages().back(), "Removed 1 duplicates ");
  Trigger("CheckAll1");
  EXPECT_TRUE(box->IsChecked(1));
  Trigger("SendCheckedtoMemo1");
  EXPECT_EQ(platform::GetLines(Find<QTextEdit>("Textmemo")), (std::vector<std::string>{"a", "c"}));
  Trigger("ReverseChecks1");
  EXPECT_FALSE(box->IsChecked(0));
  Trigger("UpperCase1");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"A", "C"}));
  box->setCurrentRow(0);
  fake.dialogs.AnswerInput(true, "first");
  Trigger("Edit3");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"first", "C"}));
  EXPECT_EQ(fake.dialogs.Calls().back().text, "Edit item 0");
  Trigger("AddtoList21");
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"b", "a", "c"}));
  Trigger("Clear2");
  EXPECT_EQ(Text("List2CountLabel"), "0 items");
}

TEST_F(WindowTest, YesNoFilterAsksItemByItem) {
  SetList(1, {"apple", "mango", "melon", "nut"});
  SetList(2, {"gone"});
  fake.dialogs.AnswerInput(true, "m");
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerMessage(MsgResult::Cancel);
  Trigger("YesNoFilter1");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"apple", "nut"}));
  EXPECT_EQ(Text("List2CountLabel"), "0 items");
  EXPECT_EQ(Messages().back(), "Deleted 2 items ");
  EXPECT_EQ(fake.dialogs.Calls()[1].buttons, platform::MsgButtons::YesNoCancel);
}

TEST_F(WindowTest, OpenAndSaveListsThroughTheDialogs) {
  dir.Write("words.txt", "one\r\ntwo\r\nthree\r\n");
  fake.dialogs.AnswerFile(true, dir / "words.txt");
  Trigger("OpenFile1");
  const platform::DialogCall& call = fake.dialogs.Calls().back();
  EXPECT_EQ(call.text, "list1.txt");
  EXPECT_EQ(call.initialDir, dir.path());
  EXPECT_EQ(call.filter, "All Files|*.*|Text Files|*.txt|Ini Files|*.ini|No Extension|*.");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Text("Label1"), dir / "words.txt");
  EXPECT_EQ(Text("List1CountLabel"), "3 items");
  platform::LineListView* box = Find<platform::LineListView>("CheckListBox1");
  EXPECT_EQ(platform::HorizontalExtent(box), platform::WidestItemWidth(box) + 100);

  // A failed load names no file and keeps the list.
  fake.dialogs.AnswerFile(true, dir / "missing.txt");
  Trigger("OpenFile1");
  EXPECT_EQ(Messages().back(), "Could not load file ");
  EXPECT_EQ(Text("List1CountLabel"), "3 items");
  EXPECT_EQ(form->List1FileName, dir / "words.txt");

  // Saving in a sub-folder moves every dialog there.
  std::filesystem::create_directory(dir / "sub");
  fake.dialogs.AnswerFile(true, dir / "sub/saved.txt");
  Trigger("SaveList11");
  EXPECT_EQ(dir.Read("sub/saved.txt"), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(Text("Label1"), dir / "sub/saved.txt");
  EXPECT_EQ(fake.dialogs.Calls().back().filter, "All Files|*.*|Text Files|*.txt");
  fake.dialogs.AnswerFile(false);
  Trigger("OpenFile3");
  EXPECT_EQ(fake.dialogs.Calls().back().initialDir, dir / "sub/");
  EXPECT_EQ(fake.dialogs.Calls().back().text, "memo.txt");

  fake.dialogs.AnswerFile(true, dir / "nofolder/x.txt");
  Trigger("SaveFile2");
  EXPECT_EQ(Messages().back(), "Could not save file ");
}

TEST_F(WindowTest, OpeningIntoASortedListSortsIt) {
  dir.Write("l.txt", "b\r\nA\r\nc\r\n");
  Click("Sort2Button");
  fake.dialogs.AnswerFile(true, dir / "l.txt");
  Trigger("OpenFile2");
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"A", "b", "c"}));
}

TEST_F(WindowTest, RichTextListsDropTheirFirstParagraphOnlyWhenTheyAreRtf) {
  std::filesystem::copy_file(QUILLET_TEST_DATA "/lexbin/ten_paragraphs.rtf", dir / "ten.rtf");
  fake.dialogs.AnswerFile(true, dir / "ten.rtf");
  Trigger("OpenFile2");
  EXPECT_EQ(Text("List2CountLabel"), "9 items");
  EXPECT_EQ(Shown("CheckListBox2").front(), "alpha");
  EXPECT_EQ(form->DialogFolder, dir.path());  // List 2 leaves the dialog folder
  EXPECT_EQ(Text("Label2"), dir / "ten.rtf");

  // Saved as plain text under the same name and opened again: nothing lost.
  fake.dialogs.AnswerFile(true, dir / "ten.rtf");
  Trigger("SaveFile2");
  fake.dialogs.AnswerFile(true, dir / "ten.rtf");
  Trigger("OpenFile2");
  EXPECT_EQ(Text("List2CountLabel"), "9 items");

  fake.dialogs.AnswerFile(true, dir / "absent.rtf");
  Trigger("OpenFile1");
  EXPECT_EQ(Messages().back(), "Could not load " + (dir / "absent.rtf"));
  EXPECT_EQ(Text("Label1"), "List 1");
}

TEST_F(WindowTest, RichTextListWithContentAListCannotKeep) {
  std::filesystem::copy_file(QUILLET_TEST_DATA "/rtf/losses/table.rtf", dir / "table.rtf");
  const std::string before = dir.Read("table.rtf");
  const std::string notice = "This document holds tables that this editor cannot keep; saving it will drop them.";
  fake.dialogs.AnswerFile(true, dir / "table.rtf");
  Trigger("OpenFile1");
  EXPECT_EQ(Messages(), std::vector<std::string>{notice});
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"One", "Two", "Three", "Four", "After it."}));

  // Saving over it asks; No keeps the file as it was.
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, dir / "table.rtf");
  fake.dialogs.AnswerMessage(MsgResult::No);
  Trigger("SaveList11");
  EXPECT_EQ(Messages(), std::vector<std::string>{(dir / "table.rtf") + " holds tables that this editor cannot "
                                                                       "keep. Save over it all the same?"});
  EXPECT_EQ(dir.Read("table.rtf"), before);

  // The double click into List 2 tells too; a list without such content says nothing.
  auto* files = form->findChild<platform::FileListBox*>("FileListBox1");
  ASSERT_NE(files, nullptr);
  std::filesystem::copy_file(QUILLET_TEST_DATA "/rtf/losses/nothing.rtf", dir / "nothing.rtf");
  files->Refresh();
  Click("BrowseButton2");
  fake.dialogs.Clear();
  ASSERT_TRUE(files->SelectName("table.rtf"));
  form->FileListBox1DblClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{notice});
  ASSERT_TRUE(files->SelectName("nothing.rtf"));
  form->FileListBox1DblClick();
  fake.dialogs.AnswerFile(true, dir / "nothing.rtf");
  Trigger("SaveList21");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(dir.Read("nothing.rtf"), "Second line.\r\n");
}

TEST_F(WindowTest, DoubleClickLoadsIntoTheBrowseTarget) {
  dir.Write("pick.txt", "x\r\ny\r\n");
  dir.Write("gone.txt", "z\r\n");
  auto* files = form->findChild<platform::FileListBox*>("FileListBox1");
  ASSERT_NE(files, nullptr);
  files->Refresh();
  Click("BrowseButton2");
  EXPECT_EQ(form->BrowseTarget, 2);
  EXPECT_EQ(TextColour("BrowseButton2"), QColor(Qt::red));
  ASSERT_TRUE(files->SelectName("pick.txt"));
  QListWidgetItem* item = files->currentItem();
  // A click first: the view only takes a double click on the item it saw pressed.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Text("Label2"), dir / "pick.txt");
  EXPECT_EQ(form->DialogFolder, dir.path());

  ASSERT_TRUE(files->SelectName("gone.txt"));
  std::filesystem::remove(dir / "gone.txt");
  form->FileListBox1DblClick();
  EXPECT_EQ(Messages().back(), "Cannot load " + (dir / "gone.txt"));
  EXPECT_EQ(Text("Label2"), dir / "gone.txt");
  EXPECT_EQ(form->List2FileName, dir / "pick.txt");
  EXPECT_EQ(Text("List2CountLabel"), "2 items");
}

TEST_F(WindowTest, DoubleClickedRtfFileDropsItsFirstParagraph) {
  std::filesystem::copy_file(QUILLET_TEST_DATA "/lexbin/ten_paragraphs.rtf", dir / "ten.rtf");
  dir.Write("other.txt", "x\r\n");
  auto* files = form->findChild<platform::FileListBox*>("FileListBox1");
  ASSERT_NE(files, nullptr);
  files->Refresh();
  const std::string folder = form->DialogFolder;

  // Into List 2: the name follows the file, the label keeps its text.
  Click("BrowseButton2");
  const std::string label2 = Text("Label2");
  ASSERT_TRUE(files->SelectName("ten.rtf"));
  QListWidgetItem* item = files->currentItem();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
  EXPECT_EQ(Shown("CheckListBox2").size(), 9u);
  EXPECT_EQ(Shown("CheckListBox2").front(), "alpha");
  EXPECT_EQ(Text("List2CountLabel"), "9 items");
  EXPECT_EQ(form->List2FileName, dir / "ten.rtf");
  EXPECT_EQ(Text("Label2"), label2);
  EXPECT_EQ(form->DialogFolder, folder);
  EXPECT_TRUE(Shown("CheckListBox1").empty());
  EXPECT_TRUE(Messages().empty());

  // A file that cannot be read leaves list, name and label as they were.
  dir.Write("gone.rtf", "{\\rtf1 x}");
  files->Refresh();
  ASSERT_TRUE(files->SelectName("gone.rtf"));
  std::filesystem::remove(dir / "gone.rtf");
  form->FileListBox1DblClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load " + (dir / "gone.rtf")});
  EXPECT_EQ(Shown("CheckListBox2").size(), 9u);
  EXPECT_EQ(form->List2FileName, dir / "ten.rtf");
  EXPECT_EQ(Text("Label2"), label2);

  // Into List 1 the label shows the path.
  Click("BrowseButton1");
  ASSERT_TRUE(files->SelectName("ten.rtf"));
  form->FileListBox1DblClick();
  EXPECT_EQ(Text("List1CountLabel"), "9 items");
  EXPECT_EQ(Text("Label1"), dir / "ten.rtf");
  EXPECT_EQ(form->DialogFolder, folder);
}

TEST_F(WindowTest, FileExitClosesAtOnceWithoutAsking) {
  SetList(1, {"unsaved"});
  ASSERT_TRUE(form->isVisible());
  Trigger("Exit1");
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(fake.dialogs.Calls().empty());
}

TEST_F(WindowTest, CullThroughTheButton) {
  SetList(1, {"the", "and"});
  QTextEdit* memo = Find<QTextEdit>("Textmemo");
  memo->setPlainText("The cat, the CAT and the dog.");
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Click("CullTextButton");
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"", "cat", "dog"}));
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text(), "List is Sorted");
  EXPECT_EQ(Find<QPushButton>("Sort2Button")->text(), "List is Sorted");
  EXPECT_EQ(Text("List2CountLabel"), "3 items");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Do you want to CLEAR list 2 first?");
  EXPECT_TRUE(fake.pump.processCalls > 0);

  Trigger("CommaformatCulledWords1");
  EXPECT_EQ(platform::GetLines(Find<QTextEdit>("BuildMemo")), (std::vector<std::string>{"", ", cat, dog."}));

  memo->clear();
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("CullTextButton");
  EXPECT_EQ(Messages().back(), "Memo is Empty!");
}

TEST_F(WindowTest, MergeThroughTheButtonIntoTheBrowsedFolder) {
  SetList(1, {"apple", "Apricot", "banana"});
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("Spit26button");
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\nApricot\r\n");
  EXPECT_EQ(dir.Read("B.txt"), "banana\r\n");
  EXPECT_EQ(Messages().back(), "Added 3 words to dictionary files");
  EXPECT_FALSE(Find<platform::LineListView>("Worklist1")->isVisible());
  EXPECT_EQ(Shown("CheckListBox2"), std::vector<std::string>{"banana"});
  EXPECT_EQ(Find<QPushButton>("Sort2Button")->text(), "List is Sorted");
  EXPECT_FALSE(form->Running());
}

TEST_F(WindowTest, MergeProgressListShowsEachRunsLinesInOrder) {
  using Lines = std::vector<std::string>;
  std::vector<Lines> seen;  // the progress list at each pump while it is shown
  int lastRow = -1;         // its current row then: the line last added
  fake.pump.onProcess = [&] {
    auto* log = Find<platform::LineListView>("Worklist1");
    if (log->isVisible() && (seen.empty() || seen.back() != log->Lines())) seen.push_back(log->Lines());
    if (log->isVisible()) lastRow = log->currentRow();
  };
  const Lines second = {"In List: apple", "Added: cherry"};
  for (const Lines& expected : {Lines{"Added: apple", "In List: apple", "Added: Apricot", "Added: banana"}, second}) {
    SCOPED_TRACE(expected.front());
    seen.clear();
    SetList(1, expected == second ? Lines{"cherry", "apple"} : Lines{"banana", "apple", "Apricot", "apple"});
    fake.dialogs.AnswerMessage(MsgResult::Ok);
    Click("Spit26button");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), (Lines{"Normalizing List1", "Please wait ...."}));
    EXPECT_EQ(seen.back(), expected);
    EXPECT_EQ(lastRow, static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(Find<platform::LineListView>("Worklist1")->count(), 0);  // emptied when the merge ends
  }
}

TEST_F(WindowTest, ListCommandsAreDisabledWhileAMergeRunsAndCloseStopsIt) {
  SetList(1, {"apple", "avocado", "banana", "cherry"});
  bool sawDisabled = false, sawProgress = false;
  fake.pump.onProcess = [&] {
    if (!form->Running()) return;
    sawDisabled = !Find<QAction>("Clear1")->isEnabled() && !Find<QWidget>("Edit1")->isEnabled();
    sawProgress = sawProgress || Find<platform::LineListView>("Worklist1")->isVisible();
    form->Clear1Click();  // refused while running
    form->close();
  };
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("Spit26button");
  EXPECT_TRUE(sawDisabled);
  EXPECT_TRUE(sawProgress);
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\navocado\r\n");
  EXPECT_FALSE(dir.Exists("B.txt"));
  EXPECT_TRUE(Find<QAction>("Clear1")->isEnabled());
  EXPECT_EQ(form->List1().Count(), 4);
}

TEST_F(WindowTest, WideViewsFollowEachOther) {
  QWidget* l1 = Find<QWidget>("CheckListBox1");
  QWidget* l2 = Find<QWidget>("CheckListBox2");
  Trigger("Wide1");
  EXPECT_EQ(l1->width(), 493);
  EXPECT_FALSE(l2->isVisible());
  EXPECT_EQ(Find<QAction>("Wide3")->text(), "Narrow");
  Trigger("Wide2");  // nothing while List 1 is wide
  EXPECT_FALSE(form->List2Wide);
  Trigger("Wide3");
  EXPECT_EQ(l1->width(), 244);
  EXPECT_TRUE(l2->isVisible());
  Trigger("Wide4");
  EXPECT_EQ(l2->x(), l1->x());
  EXPECT_EQ(l2->width(), 493);
  EXPECT_FALSE(l1->isVisible());
  Trigger("Wide1");  // nothing while List 2 is wide
  EXPECT_FALSE(form->List1Wide);
  QWidget* memo = Find<QWidget>("Textmemo");
  Trigger("Wide5");
  EXPECT_EQ(memo->width(), 786);
  EXPECT_FALSE(l2->isVisible());
  Trigger("Wide5");
  EXPECT_TRUE(l2->isVisible());
  EXPECT_FALSE(l1->isVisible());
  EXPECT_EQ(memo->x(), 502);
  EXPECT_EQ(Find<QAction>("Wide5")->text(), "Wide");
  Trigger("Wide2");
  EXPECT_EQ(l2->x(), 255);
  EXPECT_TRUE(l1->isVisible());
}

TEST_F(WindowTest, MemoColumnViewsAndHelpPane) {
  QWidget* memo = Find<QWidget>("Textmemo");
  QWidget* folders = Find<QWidget>("DirectoryListBox1");
  EXPECT_EQ(memo->geometry().bottom() + 1, folders->y() - 4);
  Click("MemoButton");
  EXPECT_FALSE(folders->isVisible());
  EXPECT_EQ(memo->height(), 459);
  EXPECT_EQ(TextColour("MemoButton"), QColor(Qt::red));
  EXPECT_EQ(form->BrowseTarget, 1);
  QTest::mouseClick(Find<QLabel>("Memo2Label"), Qt::LeftButton);
  EXPECT_FALSE(memo->isVisible());
  EXPECT_TRUE(Find<QWidget>("BuildMemo")->isVisible());
  QTest::mouseClick(Find<QLabel>("Label3"), Qt::LeftButton);
  EXPECT_TRUE(memo->isVisible());
  Click("WrapButton");
  EXPECT_EQ(Find<QPushButton>("WrapButton")->text(), "Word Wrap");
  EXPECT_EQ(Find<QAction>("WordWrap1")->text(), "Word Wrap");
  Click("PlainRichButton");
  EXPECT_EQ(Find<QPushButton>("PlainRichButton")->text(), "Rich");

  auto* help = Find<QTextEdit>("HelpFile");
  Trigger("Help1");
  EXPECT_TRUE(help->isVisible());
  QTest::mousePress(help->viewport(), Qt::LeftButton);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(WindowTest, MemoFilesFollowThePaneMode) {
  fake.dialogs.AnswerFile(true, dir / "m.rtf");
  Find<QTextEdit>("Textmemo")->setPlainText("caf\u00e9 text");
  Trigger("SaveFile3");
  EXPECT_EQ(dir.Read("m.rtf").rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(form->MemoFileName, dir / "m.rtf");
  Trigger("Clear3");
  fake.dialogs.AnswerFile(true, dir / "m.rtf");
  Trigger("OpenFile3");
  EXPECT_EQ(platform::GetLines(Find<QTextEdit>("Textmemo")), std::vector<std::string>{"caf\xE9 text"});
  EXPECT_EQ(Text("Label3"), dir / "m.rtf");
  Click("PlainRichButton");  // plain: the source shows as text
  fake.dialogs.AnswerFile(true, dir / "m.rtf");
  Trigger("OpenFile3");
  EXPECT_EQ(Find<QTextEdit>("Textmemo")->toPlainText().left(5), "{\\rtf");
  fake.dialogs.AnswerFile(true, dir / "missing.txt");
  Trigger("OpenFile3");
  EXPECT_EQ(Messages().back(), "Could not load file ");
}

TEST_F(WindowTest, ReadsItsHelpTextAtStartAndSavesIt) {
  std::filesystem::copy_file(QUILLET_TEST_DATA "/../../lexbin/res/LHelp1.rtf", dir / "LHelp1.rtf");
  lexbin::TForm1 other(fake.ports());
  auto* help = other.findChild<QTextEdit*>("HelpFile");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->toPlainText().contains("Split 26"));
  std::filesystem::remove(dir / "LHelp1.rtf");
  other.SaveHelpFile1Click();
  EXPECT_EQ(dir.Read("LHelp1.rtf").rfind("{\\rtf", 0), 0u);
  other.HelpFilePath = dir / "no/LHelp1.rtf";
  other.SaveHelpFile1Click();
  EXPECT_EQ(Messages().back(), "Error saving");
}

TEST_F(WindowTest, Screenshot) {
  SetList(1, {"apple", "Apricot", "banana", "cherry"});
  SetList(2, {"", "cat", "dog"});
  Find<QTextEdit>("Textmemo")->setPlainText("The cat, the CAT and the dog.");
  QApplication::processEvents();
  QImage shot = form->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_GE(shot.width(), 790);
  // Text drawn in a widget's area: each list's rows and the text memo.
  const QImage image = shot.convertToFormat(QImage::Format_RGB32);
  const qreal ratio = image.devicePixelRatio();
  auto ink = [&](QWidget* w, QRect r) {
    r.translate(w->mapTo(form.get(), QPoint(0, 0)));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += qGray(image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))) < 100;
    return n;
  };
  auto* list1 = Find<platform::LineListView>("CheckListBox1");
  for (int row = 0; row < 4; ++row)
    EXPECT_GT(ink(list1->viewport(), list1->RowRect(row)), 10) << "list 1 row " << row;
  EXPECT_EQ(ink(list1->viewport(), list1->RowRect(4)), 0) << "no fifth row";
  auto* memo = Find<QTextEdit>("Textmemo");
  EXPECT_GT(ink(memo->viewport(), memo->viewport()->rect()), 100) << "the memo's text";
  if (const char* dir = std::getenv("QUILLET_SHOTS")) shot.save(QString(dir) + "/lexbin.png");
}

}  // namespace
