// lexbin's window driven as a user would: controls found by name, typed into
// and clicked with QTest, dialogs answered by the fake.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "lexbin/core/list_commands.h"
#include "lexbin/gui/list_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"
#include "platform/qt/testing/real_file_dialogs.h"
#include "temp_folder.h"

using common_test::TempFolder;
using platform::MsgResult;

namespace {

// Each test runs with a fresh temporary folder as both program folder and working directory, so
// the help file path and the dialog folder start there. The window is built on fake ports whose
// dialogs answer from queued replies.
class WindowTest : public ::testing::Test {
 protected:
  TempFolder dir;
  // Taken when the fixture is built, before SetUp changes the working directory, and put back in
  // TearDown.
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
    // The window is destroyed before the working directory is restored, while the temporary folder
    // is still current.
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
  std::vector<std::string> Shown(const char* list) { return Find<platform::LineListView>(list)->Lines().ToVector(); }
  // The Return after the text is what adds it to the list.
  void TypeInto(const char* edit, const QString& text) {
    QLineEdit* e = Find<QLineEdit>(edit);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  std::vector<std::string> Messages() { return fake.dialogs.MessageTexts(); }
  // Writes the list model, then has the window refresh its views so they show it.
  void SetList(int n, std::vector<std::string> items) {
    (n == 1 ? form->List1() : form->List2()).SetTexts(std::move(items));
    form->RefreshLists();
  }
  // The browse and memo buttons show which one is active by a red text colour.
  QColor TextColour(const char* button) { return Find<QPushButton>(button)->palette().color(QPalette::ButtonText); }
};

TEST_F(WindowTest, StartsWithItsCaptionsCountsAndBrowsePanel) {
  // At start both counts read "0 items" and List 1 is unsorted. Double clicks in the browse panel
  // load into List 1, and the dialog, help and dictionary paths all point at the program folder.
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
  // The startup punctuation set is in use, with hyphen and point taken out.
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
  // Sorting puts the empty item first, and an item typed into a sorted list lands in its place.
  Click("Sort1Button");
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text().toStdString(), "List is Sorted");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"", "Apple", "pear"}));
  TypeInto("Edit1", "banana");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"", "Apple", "banana", "pear"}));
  Click("Sort1Button");
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text(), "List is Not Sorted");
  // Typing into the second edit adds to List 2, and the caption reads "1 items".
  TypeInto("Edit2", "x");
  EXPECT_EQ(Text("List2CountLabel"), "1 items");
}

TEST_F(WindowTest, CheckMarksSetByTheUserDriveTheCommands) {
  SetList(1, {"a", "  ", "b", "c", "c"});
  platform::LineListView* box = Find<platform::LineListView>("CheckListBox1");
  // The check is set through the view's model, as a click would set it. This shows that a mark
  // made in the view reaches the commands.
  box->Model().setData(box->Model().index(2), Qt::Checked, Qt::CheckStateRole);
  Trigger("SendChecke1");
  EXPECT_EQ(Shown("CheckListBox2"), std::vector<std::string>{"b"});
  EXPECT_EQ(Text("List2CountLabel"), "1 items");
  Trigger("DeleteBlanks1");  // the blank one and the checked one go
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"a", "c", "c"}));
  // The two "c" items are neighbours after the deletion, so one of them goes.
  Trigger("RemoveDuplicates1");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Messages().back(), "Removed 1 duplicates ");
  Trigger("CheckAll1");
  EXPECT_TRUE(box->IsChecked(1));
  Trigger("SendCheckedtoMemo1");
  EXPECT_EQ(platform::GetLines(Find<QTextEdit>("Textmemo")), (std::vector<std::string>{"a", "c"}));
  // All items were checked, so reversing leaves none.
  Trigger("ReverseChecks1");
  EXPECT_FALSE(box->IsChecked(0));
  Trigger("UpperCase1");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"A", "C"}));
  // The current row is the selection that Edit3 changes, and its prompt uses the row index.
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
  // The same walk as in the core test, driven by the menu action. List 2 is emptied and its
  // caption follows.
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
  // The open dialog offers "list1.txt" in the dialog folder with four filters. The loaded path
  // becomes the label, and the caption counts the items.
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
  // The horizontal extent is the widest item plus 100 pixels.
  EXPECT_EQ(platform::HorizontalExtent(box), platform::WidestItemWidth(box) + 100);

  // A failed load names no file and keeps the list.
  fake.dialogs.AnswerFile(true, dir / "missing.txt");
  // A failed load shows a message without a file name and leaves list, caption and file name as
  // they were.
  Trigger("OpenFile1");
  EXPECT_EQ(Messages().back(), "Could not load file ");
  EXPECT_EQ(Text("List1CountLabel"), "3 items");
  EXPECT_EQ(form->List1FileName, dir / "words.txt");

  // Saving in a sub-folder moves every dialog there.
  std::filesystem::create_directory(dir / "sub");
  // Saving into a sub-folder makes it the dialog folder, so the memo's open dialog then starts
  // there, with a trailing slash and "memo.txt" offered. The save dialog has only two filters.
  fake.dialogs.AnswerFile(true, dir / "sub/saved.txt");
  Trigger("SaveList11");
  EXPECT_EQ(dir.Read("sub/saved.txt"), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(Text("Label1"), dir / "sub/saved.txt");
  EXPECT_EQ(fake.dialogs.Calls().back().filter, "All Files|*.*|Text Files|*.txt");
  fake.dialogs.AnswerFile(false);
  Trigger("OpenFile3");
  EXPECT_EQ(fake.dialogs.Calls().back().initialDir, dir / "sub/");
  EXPECT_EQ(fake.dialogs.Calls().back().text, "memo.txt");

  // A folder that does not exist makes the save fail with its own message.
  fake.dialogs.AnswerFile(true, dir / "nofolder/x.txt");
  Trigger("SaveFile2");
  EXPECT_EQ(Messages().back(), "Could not save file ");
}

TEST_F(WindowTest, OpeningIntoASortedListSortsIt) {
  dir.Write("l.txt", "b\r\nA\r\nc\r\n");
  // List 2 is sorted before the load, so the loaded "b", "A", "c" arrive in dictionary order.
  Click("Sort2Button");
  fake.dialogs.AnswerFile(true, dir / "l.txt");
  Trigger("OpenFile2");
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"A", "b", "c"}));
}

TEST_F(WindowTest, RichTextListsDropTheirFirstParagraphOnlyWhenTheyAreRtf) {
  // An .rtf list drops its first paragraph, so ten paragraphs give nine items. Loading into List 2
  // leaves the dialog folder as it was.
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
  // A missing .rtf file gives a message naming it, unlike the nameless one for plain text, and
  // List 1's label stays as it was.
  Trigger("OpenFile1");
  EXPECT_EQ(Messages().back(), "Could not load " + (dir / "absent.rtf"));
  EXPECT_EQ(Text("Label1"), "List 1");
}

TEST_F(WindowTest, RichTextListWithContentAListCannotKeep) {
  std::filesystem::copy_file(QUILLET_TEST_DATA "/rtf/losses/table.rtf", dir / "table.rtf");
  // The notice that tables cannot be kept is the only message on load.
  const std::string before = dir.Read("table.rtf");
  const std::string notice = "This document holds tables that this editor cannot keep; saving it will drop them.";
  fake.dialogs.AnswerFile(true, dir / "table.rtf");
  Trigger("OpenFile1");
  EXPECT_EQ(Messages(), std::vector<std::string>{notice});
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"One", "Two", "Three", "Four", "After it."}));

  // Saving over it asks; No keeps the file as it was.
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, dir / "table.rtf");
  // Saving over the file asks first, and No leaves its bytes unchanged.
  fake.dialogs.AnswerMessage(MsgResult::No);
  Trigger("SaveList11");
  EXPECT_EQ(Messages(), std::vector<std::string>{(dir / "table.rtf") + " holds tables that this editor cannot "
                                                                       "keep. Save over it all the same?"});
  EXPECT_EQ(dir.Read("table.rtf"), before);

  // The double click into List 2 tells too; a list without such content says nothing.
  auto* files = form->findChild<platform::FileListBox*>("FileListBox1");
  ASSERT_NE(files, nullptr);
  std::filesystem::copy_file(QUILLET_TEST_DATA "/rtf/losses/nothing.rtf", dir / "nothing.rtf");
  // The file list is refreshed so it shows the copied file, and List 2 is made the browse target.
  files->Refresh();
  Click("BrowseButton2");
  fake.dialogs.Clear();
  ASSERT_TRUE(files->SelectName("table.rtf"));
  // A double click on the table file shows the same notice. One on nothing.rtf shows none, and
  // saving that list writes only its second line as plain text.
  form->FileListBox1DblClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{notice});
  ASSERT_TRUE(files->SelectName("nothing.rtf"));
  form->FileListBox1DblClick();
  fake.dialogs.AnswerFile(true, dir / "nothing.rtf");
  Trigger("SaveList21");
  // The one message is the table notice; loading and saving nothing.rtf added none.
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(dir.Read("nothing.rtf"), "Second line.\r\n");
}

TEST_F(WindowTest, DoubleClickLoadsIntoTheBrowseTarget) {
  dir.Write("pick.txt", "x\r\ny\r\n");
  dir.Write("gone.txt", "z\r\n");
  auto* files = form->findChild<platform::FileListBox*>("FileListBox1");
  ASSERT_NE(files, nullptr);
  // Refresh reads the folder so the two files just written appear in the browse panel.
  files->Refresh();
  Click("BrowseButton2");
  // The button made the browse target turns red.
  EXPECT_EQ(form->BrowseTarget, 2);
  EXPECT_EQ(TextColour("BrowseButton2"), QColor(Qt::red));
  ASSERT_TRUE(files->SelectName("pick.txt"));
  QListWidgetItem* item = files->currentItem();
  // A click first: the view only takes a double click on the item it saw pressed.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
  // A .txt file double-clicked into List 2 loads and puts its path in List 2's label.
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Text("Label2"), dir / "pick.txt");
  EXPECT_EQ(form->DialogFolder, dir.path());

  ASSERT_TRUE(files->SelectName("gone.txt"));
  // The file is removed after being selected, so the load fails with "Cannot load" and its path.
  // The label already shows that path, while the list and its file name keep the earlier file.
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
  // Loads into either list from the browse panel never move the dialog folder.
  const std::string folder = form->DialogFolder;

  // Into List 2: the name follows the file, the label keeps its text.
  Click("BrowseButton2");
  // Double-clicked into List 2, an .rtf file sets the list's file name but leaves its label
  // unchanged, and no message is shown.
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
  // An unsaved list does not hold up File > Exit, and no dialog is shown.
  SetList(1, {"unsaved"});
  ASSERT_TRUE(form->isVisible());
  Trigger("Exit1");
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(fake.dialogs.Calls().empty());
}

TEST_F(WindowTest, CullThroughTheButton) {
  SetList(1, {"the", "and"});
  QTextEdit* memo = Find<QTextEdit>("Textmemo");
  // List 1's words are taken out of the memo's words ignoring case, and "cat" and "CAT" become one
  // item.
  memo->setPlainText("The cat, the CAT and the dog.");
  // The first answer is for the OK dialog that starts the cull, the second for the question about
  // clearing List 2 first.
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Click("CullTextButton");
  // Both lists end sorted, and the pump ran while the cull worked.
  EXPECT_EQ(Shown("CheckListBox2"), (std::vector<std::string>{"", "cat", "dog"}));
  EXPECT_EQ(Find<QPushButton>("Sort1Button")->text().toStdString(), "List is Sorted");
  EXPECT_EQ(Find<QPushButton>("Sort2Button")->text().toStdString(), "List is Sorted");
  EXPECT_EQ(Text("List2CountLabel"), "3 items");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Do you want to CLEAR list 2 first?");
  EXPECT_TRUE(fake.pump.processCalls > 0);

  // The comma format is built from List 2 into the second memo.
  Trigger("CommaformatCulledWords1");
  EXPECT_EQ(platform::GetLines(Find<QTextEdit>("BuildMemo")), (std::vector<std::string>{"", ", cat, dog."}));

  memo->clear();
  // An empty memo stops the cull after the OK dialog, with its own message.
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("CullTextButton");
  EXPECT_EQ(Messages().back(), "Memo is Empty!");
}

TEST_F(WindowTest, MergeThroughTheButtonIntoTheBrowsedFolder) {
  // The dictionary folder is the program folder here, so the letter files land in dir. Afterwards
  // the progress list is hidden, List 2 holds the last letter file touched and is sorted, and the
  // window is no longer running.
  SetList(1, {"apple", "Apricot", "banana"});
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("Spit26button");
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\nApricot\r\n");
  EXPECT_EQ(dir.Read("B.txt"), "banana\r\n");
  EXPECT_EQ(Messages().back(), "Added 3 words to dictionary files");
  EXPECT_FALSE(Find<platform::LineListView>("Worklist1")->isVisible());
  EXPECT_EQ(Shown("CheckListBox2"), std::vector<std::string>{"banana"});
  EXPECT_EQ(Find<QPushButton>("Sort2Button")->text().toStdString(), "List is Sorted");
  EXPECT_FALSE(form->Running());
}

TEST_F(WindowTest, MergeProgressListKeepsEachRunsLinesSorted) {
  using Lines = std::vector<std::string>;
  std::vector<Lines> seen;  // the progress list at each pump while it is shown
  int lastRow = -1;         // its current row then: the line last added
  // At every pump, records each change in the progress list while it is visible, along with its
  // current row.
  fake.pump.onProcess = [&] {
    auto* log = Find<platform::LineListView>("Worklist1");
    if (log->isVisible() && (seen.empty() || seen.back() != log->Lines())) seen.push_back(log->Lines().ToVector());
    if (log->isVisible()) lastRow = log->currentRow();
  };
  const Lines second = {"Added: cherry", "In List: apple"};
  for (const Lines& expected : {Lines{"Added: apple", "Added: Apricot", "Added: banana", "In List: apple"}, second}) {
    SCOPED_TRACE(expected.front());
    seen.clear();
    // The first run has "apple" twice, so its second copy is found. In the second run "apple" is
    // found in the A.txt written by the first.
    SetList(1, expected == second ? Lines{"cherry", "apple"} : Lines{"banana", "apple", "Apricot", "apple"});
    fake.dialogs.AnswerMessage(MsgResult::Ok);
    Click("Spit26button");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), (Lines{"Normalizing List1", "Please wait ...."}));
    EXPECT_EQ(seen.back(), expected);
    // At every change the shown lines are in dictionary order, so "Added" lines always come before
    // "In List" lines.
    for (const Lines& lines : seen)
      for (size_t i = 1; i < lines.size(); ++i) EXPECT_LE(common::CompareDict(lines[i - 1], lines[i]), 0) << lines[i];
    EXPECT_EQ(lastRow, static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(Find<platform::LineListView>("Worklist1")->count(), 0);  // emptied when the merge ends
  }
}

TEST_F(WindowTest, ListCommandsAreDisabledWhileAMergeRunsAndCloseStopsIt) {
  SetList(1, {"apple", "avocado", "banana", "cherry"});
  bool sawDisabled = false, sawProgress = false;
  // At the first pump of a run, the commands and the first edit box must be disabled and
  // Clear1Click is refused. Closing the window then makes the merge stop.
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
  // Stopping waits for the whole A file, so both A words are written and B.txt never is. List 1
  // keeps its four items, and the commands are enabled again.
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\navocado\r\n");
  EXPECT_FALSE(dir.Exists("B.txt"));
  EXPECT_TRUE(Find<QAction>("Clear1")->isEnabled());
  EXPECT_EQ(form->List1().Count(), 4);
}

TEST_F(WindowTest, WideViewsFollowEachOther) {
  QWidget* l1 = Find<QWidget>("CheckListBox1");
  QWidget* l2 = Find<QWidget>("CheckListBox2");
  // Widening List 1 hides List 2, and Wide3 then reads "Narrow". While one list is wide, the
  // other's wide action does nothing.
  Trigger("Wide1");
  EXPECT_EQ(l1->width(), 493);
  EXPECT_FALSE(l2->isVisible());
  EXPECT_EQ(Find<QAction>("Wide3")->text(), "Narrow");
  Trigger("Wide2");  // nothing while List 1 is wide
  EXPECT_FALSE(form->List2Wide);
  Trigger("Wide3");
  EXPECT_EQ(l1->width(), 244);
  EXPECT_TRUE(l2->isVisible());
  // List 2, when wide, moves to List 1's place and takes the same width.
  Trigger("Wide4");
  EXPECT_EQ(l2->x(), l1->x());
  EXPECT_EQ(l2->width(), 493);
  EXPECT_FALSE(l1->isVisible());
  Trigger("Wide1");  // nothing while List 2 is wide
  EXPECT_FALSE(form->List1Wide);
  QWidget* memo = Find<QWidget>("Textmemo");
  // The wide memo hides List 2, and the second Wide5 narrows it again. That brings List 2 back but
  // not List 1, which stays hidden until Wide2 narrows List 2.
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
  // Below the memo is a gap of four pixels above the folder list.
  EXPECT_EQ(memo->geometry().bottom() + 1, folders->y() - 4);
  // The memo button makes the memo take the folder panel's height and turns the button red. The
  // browse target stays List 1.
  Click("MemoButton");
  EXPECT_FALSE(folders->isVisible());
  EXPECT_EQ(memo->height(), 459);
  EXPECT_EQ(TextColour("MemoButton"), QColor(Qt::red));
  EXPECT_EQ(form->BrowseTarget, 1);
  // The two labels switch between the memo and the build memo.
  QTest::mouseClick(Find<QLabel>("Memo2Label"), Qt::LeftButton);
  EXPECT_FALSE(memo->isVisible());
  EXPECT_TRUE(Find<QWidget>("BuildMemo")->isVisible());
  QTest::mouseClick(Find<QLabel>("Label3"), Qt::LeftButton);
  EXPECT_TRUE(memo->isVisible());
  // The wrap button and the menu item share one caption. The plain/rich button names the mode a
  // click switches to.
  Click("WrapButton");
  EXPECT_EQ(Find<QPushButton>("WrapButton")->text(), "Word Wrap");
  EXPECT_EQ(Find<QAction>("WordWrap1")->text(), "Word Wrap");
  Click("PlainRichButton");
  EXPECT_EQ(Find<QPushButton>("PlainRichButton")->text(), "Rich");

  auto* help = Find<QTextEdit>("HelpFile");
  Trigger("Help1");
  EXPECT_TRUE(help->isVisible());
  // A mouse press in the help pane closes it.
  QTest::mousePress(help->viewport(), Qt::LeftButton);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(WindowTest, MemoFilesFollowThePaneMode) {
  // In rich mode a save writes RTF. Opening the file again gives the text back in the single-byte
  // form GetLines returns.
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
  // In plain mode the same file opens as its RTF source.
  Click("PlainRichButton");  // plain: the source shows as text
  fake.dialogs.AnswerFile(true, dir / "m.rtf");
  Trigger("OpenFile3");
  EXPECT_EQ(Find<QTextEdit>("Textmemo")->toPlainText().left(5), "{\\rtf");
  // A missing file gives the same nameless message as for lists.
  fake.dialogs.AnswerFile(true, dir / "missing.txt");
  Trigger("OpenFile3");
  EXPECT_EQ(Messages().back(), "Could not load file ");
}

TEST_F(WindowTest, ReadsItsHelpTextAtStartAndSavesIt) {
  // The help text is read from the program folder when the window is built. Saving writes RTF
  // again even after the file is removed, and a path in a missing folder gives "Error saving".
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

TEST_F(WindowTest, LongWorkRunsUnderTheBusyCursorAndRestoresItHoweverItEnds) {
  struct Case {
    const char* name;
    std::function<void()> work;
    std::string message;  // the start of one asked during the work, under the busy cursor ("" for none)
  };
  std::vector<std::string> many;
  // 200 distinct two-letter words for the merge case.
  for (int i = 0; i < 200; ++i) many.push_back({static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26)});
  const Case cases[] = {
      {"merge", [&] {
         SetList(1, many);
         fake.dialogs.AnswerMessage(MsgResult::Ok);
         Click("Spit26button");
       }, "Added 200 words to dictionary files"},
      {"merge ended by a letter file it cannot read", [&] {
         // Z.txt is a file left by the case before. It is replaced by a folder the merge cannot
         // read, then removed again afterwards.
         std::filesystem::remove(dir / "Z.txt");
         std::filesystem::create_directory(dir / "Z.txt");
         SetList(1, {"zebra"});
         fake.dialogs.AnswerMessage(MsgResult::Ok);
         Click("Spit26button");
         std::filesystem::remove(dir / "Z.txt");
       }, "Could not "},
      {"merge cancelled", [&] {
         SetList(1, {"apple"});
         fake.dialogs.AnswerMessage(MsgResult::Cancel);
         Click("Spit26button");
       }, ""},
      {"cull", [&] {
         SetList(1, {"the"});
         Find<QTextEdit>("Textmemo")->setPlainText("the cat and the dog");
         fake.dialogs.AnswerMessage(MsgResult::Ok);
         fake.dialogs.AnswerMessage(MsgResult::Yes);
         Click("CullTextButton");
       }, ""},
      {"list load", [&] {
         dir.Write("l.txt", "one\r\ntwo\r\n");
         fake.dialogs.AnswerFile(true, dir / "l.txt");
         Trigger("OpenFile1");
       }, ""},
      {"list load that fails", [&] {
         fake.dialogs.AnswerFile(true, dir / "missing.txt");
         Trigger("OpenFile2");
       }, "Could not load file "},
      {"memo load", [&] {
         dir.Write("m.txt", "the text to cull\r\n");
         fake.dialogs.AnswerFile(true, dir / "m.txt");
         Trigger("OpenFile3");
         EXPECT_EQ(Find<QTextEdit>("Textmemo")->toPlainText().toStdString(), "the text to cull");
       }, ""},
      {"memo load that fails", [&] {
         fake.dialogs.AnswerFile(true, dir / "missing.txt");
         Trigger("OpenFile3");
       }, "Could not load file "},
      {"list load by a double click in the browse panel", [&] {
         dir.Write("d.txt", "three\r\n");
         auto* files = Find<platform::FileListBox>("FileListBox1");
         files->Refresh();
         ASSERT_TRUE(files->SelectName("d.txt"));
         form->FileListBox1DblClick();
         EXPECT_EQ(form->List1().Texts(), std::vector<std::string>{"three"});
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.Clear();
    // Fresh busy-cursor and pump counters for each case.
    fake.busy = platform::FakeBusyCursor();
    int pumps = 0, idlePumps = 0;
    fake.pump.onProcess = [&] {
      ++pumps;
      // A pump while the cursor is not busy would mean work ran outside the busy section.
      if (!fake.busy.Busy()) ++idlePumps;
    };
    c.work();
    fake.pump.onProcess = nullptr;
    // At least one busy section began and all of them ended, whether the work succeeded, failed or
    // was cancelled.
    EXPECT_GE(fake.busy.begins, 1);
    EXPECT_EQ(fake.busy.depth, 0);
    EXPECT_EQ(idlePumps, 0) << pumps << " pumps";
    if (!c.message.empty()) {
      bool asked = false;
      for (const auto& call : fake.dialogs.Calls())
        if (call.text.rfind(c.message, 0) == 0) {
          asked = true;
          EXPECT_GE(call.busyDepth, 1);
        }
      EXPECT_TRUE(asked) << c.message;
    }
  }
}

TEST_F(WindowTest, MergeShowsList1AsMergedAndTheEntryBeingMerged) {
  // Unsorted, with blanks and entries the normal form changes.
  std::vector<std::string> items;
  // 300 distinct entries ending in a point, generated in falling order, with a blank after each
  // multiple of 50. The six blanks go, leaving 300.
  for (int i = 299; i >= 0; --i) {
    items.push_back({static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26), '.'});
    if (i % 50 == 0) items.push_back("   ");
  }
  SetList(1, items);
  std::set<int> rows;  // current rows seen while the view showed the merged list
  int stale = 0;
  fake.pump.onProcess = [&] {
    // Only pumps during a run with a row selected are checked. At those points the view must
    // already show List 1 as the model holds it.
    if (!form->Running() || form->List1().Selected() < 0) return;
    auto* box = Find<platform::LineListView>("CheckListBox1");
    if (box->Lines() != form->List1().Texts()) {
      ++stale;
      return;
    }
    const int row = box->currentRow();
    if (row >= 0) rows.insert(row);
  };
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("Spit26button");
  EXPECT_EQ(stale, 0);
  // Each report moves the current row on to the entry then merged.
  EXPECT_GE(rows.size(), 4u);
  EXPECT_EQ(form->List1().Count(), 300);
}

// Showing a long List 1 again once it is normalised and sorted lets
// messages through as it goes, like the sort before it.
TEST_F(WindowTest, MergeShowsALongList1AgainBetweenPumps) {
  std::vector<std::string> items;
  // 50000 distinct entries starting with 'q', built as in the core merge test and highest first,
  // so normalising and sorting both reorder them.
  for (int i = 49999; i >= 0; --i)
    items.push_back({'q', static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26),
                     static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 17576)});
  SetList(1, items);
  auto* box = Find<platform::LineListView>("CheckListBox1");
  int whileStale = 0;  // pumps with List 1 sorted and its view not yet showing it
  fake.pump.onProcess = [&] {
    // Counts pumps after List 1 is sorted but before its view shows the new order. At least six
    // such pumps mean the view is refilled in slices, with pumps between them.
    if (form->Running() && form->List1().Sorted() && form->List1().Selected() < 0 &&
        box->Lines().size() == items.size() && box->Lines() != form->List1().Texts())
      ++whileStale;
  };
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("Spit26button");
  fake.pump.onProcess = nullptr;
  EXPECT_GE(whileStale, 6);
  EXPECT_EQ(Shown("CheckListBox1"), form->List1().Texts());
  EXPECT_EQ(Messages().back(), "Added 50000 words to dictionary files");
}

TEST_F(WindowTest, MergeShowsInList2TheLetterFileBeingMerged) {
  // Three letter files with old lines between the new entries, and 200 new
  // entries for each letter.
  const std::map<char, std::vector<std::string>> old = {
      {'a', {"abz", "amz", "Azz"}}, {'b', {"bbz", "BMZ"}}, {'c', {"cfz", "cqz", "crz", "czz"}}};
  // Each old line is written to its letter's upper-case file. The old words end in "z" and sit
  // among the new entries, which end in "e".
  for (const auto& [letter, lines] : old) {
    std::string file;
    for (const auto& line : lines) file += line + "\r\n";
    dir.Write(std::string(1, common::UpCase(letter)) + ".txt", file);
  }
  std::vector<std::string> items;
  // 200 distinct entries per letter, listed c first so List 1 has to be sorted.
  for (char letter : {'c', 'a', 'b'})
    for (int i = 0; i < 200; ++i)
      items.push_back({letter, static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26), 'e'});
  SetList(1, items);
  auto* box1 = Find<platform::LineListView>("CheckListBox1");
  auto* box2 = Find<platform::LineListView>("CheckListBox2");
  std::set<char> letters;  // the letter files seen in List 2 during the run
  int looks = 0;
  fake.pump.onProcess = [&] {
    const int row = box1->currentRow();
    // Only pumps during the run where List 1's view has all its items and a current row are
    // checked.
    if (!form->Running() || row < 0 || box1->Lines().size() != items.size()) return;
    ++looks;
    const std::string entry = box1->ItemText(row);
    const char letter = entry[0];
    const std::vector<std::string> shown = Shown("CheckListBox2");
    SCOPED_TRACE(entry);
    auto holds = [&shown](const std::string& line) { return std::find(shown.begin(), shown.end(), line) != shown.end(); };
    // List 2 must show just the current letter file. Its caption counts it, it is sorted, every
    // line starts with the letter, all the file's old lines are in it, and the entry being merged
    // is its current row.
    EXPECT_EQ(Text("List2CountLabel"), lexbin::CountCaption(static_cast<int>(shown.size())));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), common::DictLess));
    for (const auto& line : shown) EXPECT_EQ(common::UpCase(line[0]), common::UpCase(letter)) << line;
    for (const auto& line : old.at(letter)) EXPECT_TRUE(holds(line)) << line;
    // The entry being merged, added to the file and selected there; every
    // entry of its letter before it is in the file too.
    EXPECT_EQ(box2->ItemText(box2->currentRow()), entry);
    for (int i = 0; i <= row; ++i)
      if (box1->ItemText(i)[0] == letter) EXPECT_TRUE(holds(box1->ItemText(i))) << box1->ItemText(i);
    // Saves one screenshot, at the first pump on a B entry, when QUILLET_SHOTS names a folder.
    if (letters.insert(letter).second && letter == 'b')
      if (const char* shots = std::getenv("QUILLET_SHOTS")) form->grab().save(QString(shots) + "/lexbin-merging.png");
  };
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  Click("Spit26button");
  fake.pump.onProcess = nullptr;
  EXPECT_GE(looks, 6);
  EXPECT_EQ(letters, (std::set<char>{'a', 'b', 'c'}));
  // C.txt is touched last and holds its 4 old lines plus 200 added.
  EXPECT_EQ(Text("List2CountLabel"), "204 items");  // C.txt, the last one touched
  EXPECT_EQ(Messages().back(), "Added 600 words to dictionary files");
}

// The message that ends a merge is read with the lists in their end state
// behind it: List 1 merged, List 2 the last letter file as the model holds
// it (all its added entries, not those of the last progress report), the
// counts and sort captions to match and the progress list gone.
TEST_F(WindowTest, MergeShowsTheListsAsTheyEndBeforeItsMessage) {
  // With zIsAFolder set, Y.txt is merged and the run ends at Z.txt with a "Could not" message.
  struct Case {
    const char* name;
    bool zIsAFolder;  // Z.txt cannot be read: the merge ends there with its message
    std::string message;
  } cases[] = {
      {"all merged", false, "Added 400 words to dictionary files"},
      {"ended by a letter file it cannot read", true, "Could not "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string zOld;
    // 266 old Z lines, distinct by their last two letters. With the 200 new ones Z.txt ends with
    // 466.
    for (int i = 0; i < 266; ++i) zOld += "zold" + std::string{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)} + "\r\n";
    std::filesystem::remove_all(dir / "Z.txt");
    if (c.zIsAFolder)
      std::filesystem::create_directory(dir / "Z.txt");
    else
      dir.Write("Z.txt", zOld);
    dir.Write("Y.txt", "yold\r\n");
    std::vector<std::string> items;
    for (char letter : {'y', 'z'})
      for (int i = 0; i < 200; ++i)
        items.push_back({letter, 'n', static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)});
    SetList(1, items);
    int looked = 0;
    // Runs when the closing message is shown. At that moment both views, both captions and both
    // sort buttons must already match the models, and the progress list must be gone.
    fake.dialogs.onCall = [&](const platform::DialogCall& call) {
      if (call.text.rfind(c.message, 0) != 0) return;
      ++looked;
      EXPECT_EQ(Shown("CheckListBox1"), form->List1().Texts());
      EXPECT_EQ(Text("List1CountLabel"), lexbin::CountCaption(form->List1().Count()));
      EXPECT_EQ(Shown("CheckListBox2"), form->List2().Texts());
      EXPECT_EQ(Text("List2CountLabel"), lexbin::CountCaption(form->List2().Count()));
      EXPECT_EQ(Find<QPushButton>("Sort1Button")->text().toStdString(), "List is Sorted");
      EXPECT_EQ(Find<QPushButton>("Sort2Button")->text().toStdString(), "List is Sorted");
      EXPECT_FALSE(Find<QWidget>("Worklist1")->isVisible());
      if (!c.zIsAFolder) {
        std::vector<std::string> file;
        ASSERT_TRUE(common::ReadLines(dir / "Z.txt", file));
        EXPECT_EQ(file.size(), 466u);
        // List 2 shows the whole Z file, not only the lines of the last report.
        EXPECT_EQ(Shown("CheckListBox2"), file);
      }
    };
    fake.dialogs.AnswerMessage(MsgResult::Ok);
    Click("Spit26button");
    fake.dialogs.onCall = nullptr;
    // The closing message is shown exactly once.
    EXPECT_EQ(looked, 1) << testing::PrintToString(Messages());
    std::filesystem::remove_all(dir / "Z.txt");
  }
}

TEST_F(WindowTest, CullShowsTheWordsAddedSoFar) {
  SetList(1, {"the"});
  std::string text;
  std::vector<std::string> words;
  for (int i = 0; i < 120; ++i) {
    // 120 distinct words, each followed by "the", which List 1 removes.
    words.push_back({static_cast<char>('a' + i * 7 % 26), static_cast<char>('a' + i / 26), 'x'});
    text += words.back() + " the ";
  }
  Find<QTextEdit>("Textmemo")->setPlainText(QString::fromStdString(text));
  std::vector<size_t> sizes;
  int unsorted = 0;
  fake.pump.onProcess = [&] {
    if (!form->Running()) return;
    const std::vector<std::string> shown = Shown("CheckListBox2");
    // Records List 2's size each time it changes while the cull runs. The list must stay sorted,
    // and its caption must match.
    if (sizes.empty() || sizes.back() != shown.size()) sizes.push_back(shown.size());
    for (size_t i = 1; i < shown.size(); ++i) unsorted += common::CompareDict(shown[i - 1], shown[i]) > 0;
    EXPECT_EQ(Text("List2CountLabel"), lexbin::CountCaption(static_cast<int>(shown.size())));
  };
  fake.dialogs.AnswerMessage(MsgResult::Ok);
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  Click("CullTextButton");
  EXPECT_EQ(unsorted, 0);
  // The list grew during the run, word by word, not only at its end.
  EXPECT_GE(sizes.size(), 10u);
  EXPECT_EQ(Shown("CheckListBox2").size(), 121u);
}

TEST_F(WindowTest, HelpOpensAtItsTop) {
  std::filesystem::copy_file(QUILLET_TEST_DATA "/../../lexbin/res/LHelp1.rtf", dir / "LHelp1.rtf");
  lexbin::TForm1 other(fake.ports());
  other.show();
  auto* help = other.findChild<QTextEdit*>("HelpFile");
  ASSERT_NE(help, nullptr);
  // Opened twice: the second opening, after reading to the end and closing, must start at the top
  // again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    other.Help1Click();
    // Lets the pane lay out so its scroll bar has a range.
    QApplication::processEvents();
    EXPECT_GT(help->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(help->verticalScrollBar()->value(), 0);
    // Read down to the end and closed: the next opening is at the top again.
    help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum());
    help->moveCursor(QTextCursor::End);
    // Closes the help pane as a mouse press in it does.
    other.HelpFileMouseDown();
  }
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
  // Counts dark pixels (grey below 100) in a widget's rectangle. The rectangle is moved into
  // window coordinates and scaled by the device pixel ratio to reach the image's pixels.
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
  // The fifth row must be empty, since List 1 has four items.
  EXPECT_EQ(ink(list1->viewport(), list1->RowRect(4)), 0) << "no fifth row";
  auto* memo = Find<QTextEdit>("Textmemo");
  EXPECT_GT(ink(memo->viewport(), memo->viewport()->rect()), 100) << "the memo's text";
  // The screenshot is saved only when QUILLET_SHOTS names a folder.
  if (const char* dir = std::getenv("QUILLET_SHOTS")) shot.save(QString(dir) + "/lexbin.png");
}

}  // namespace

namespace {

// A rich-text list whose words are Cyrillic: "Кот" and "Мышь" after the heading.
const char kCyrillicList[] =
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Words\\par "
    "\\u1050?\\u1086?\\u1090?\\par \\u1052?\\u1099?\\u1096?\\u1100?\\par cat\\par}";

}  // namespace

TEST_F(WindowTest, EverySaveDialogAsksBeforeReplacingAFile) {
  // Every save action, with its dialog cancelled, makes one Save call that asks before replacing a
  // file.
  const char* saves[] = {"SaveFile1", "SaveList11", "SaveFile2", "SaveList21", "SaveFile3", "SaveMemo1"};
  for (const char* save : saves) {
    SCOPED_TRACE(save);
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(false);
    Trigger(save);
    ASSERT_EQ(fake.dialogs.Calls().size(), 1u);
    EXPECT_EQ(fake.dialogs.Calls()[0].kind, platform::DialogCall::Kind::Save);
    EXPECT_TRUE(fake.dialogs.Calls()[0].confirmOverwrite);
  }
}

TEST_F(WindowTest, RichTextListTellsHowManyCharactersItCannotHold) {
  // Seven characters of the items cannot be held and show as "?", and the load tells how many in
  // one message.
  const std::string path = dir.Write("cyr.rtf", kCyrillicList);
  fake.dialogs.AnswerFile(true, path);
  Trigger("OpenFile1");
  EXPECT_EQ(Shown("CheckListBox1"), (std::vector<std::string>{"???", "????", "cat"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"7 characters of this file are outside Windows-1252: they show as "
                                                 "\"?\", and saving writes them so."});

  // Saving over it asks; No keeps the file, Yes writes what the list holds.
  struct Case {
    MsgResult answer;
    std::string expected;
  } cases[] = {{MsgResult::No, kCyrillicList}, {MsgResult::Yes, "???\r\n????\r\ncat\r\n"}};
  // No keeps the rich file as it was. Yes replaces it with the list's plain lines, "?" included.
  for (const Case& c : cases) {
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(true, path);
    fake.dialogs.AnswerMessage(c.answer);
    Trigger("SaveList11");
    EXPECT_EQ(Messages(), std::vector<std::string>{path + " holds 7 characters outside Windows-1252 that this editor "
                                                          "cannot keep. Save over it all the same?"});
    EXPECT_EQ(dir.Read("cyr.rtf"), c.expected);
  }
  // The double click tells as well.
  auto* files = form->findChild<platform::FileListBox*>("FileListBox1");
  ASSERT_NE(files, nullptr);
  dir.Write("cyr2.rtf", kCyrillicList);
  files->Refresh();
  Click("BrowseButton2");
  fake.dialogs.Clear();
  ASSERT_TRUE(files->SelectName("cyr2.rtf"));
  // Loading into List 2 by double click shows the count message too, once.
  form->FileListBox1DblClick();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Shown("CheckListBox2").size(), 3u);
}

TEST_F(WindowTest, MemoPaneGuardsItsRichAndPlainSaves) {
  // Rich: the drop notice on load, and the question before saving over it.
  std::filesystem::copy_file(QUILLET_TEST_DATA "/rtf/losses/table.rtf", dir / "table.rtf");
  const std::string before = dir.Read("table.rtf");
  // Rich mode gives the table notice on load, and No to the question before saving over the file
  // keeps its bytes.
  fake.dialogs.AnswerFile(true, dir / "table.rtf");
  Trigger("OpenFile3");
  EXPECT_EQ(Messages(), std::vector<std::string>{"This document holds tables that this editor cannot keep; saving "
                                                 "it will drop them."});
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, dir / "table.rtf");
  fake.dialogs.AnswerMessage(MsgResult::No);
  Trigger("SaveMemo1");
  EXPECT_EQ(Messages(), std::vector<std::string>{(dir / "table.rtf") + " holds tables that this editor cannot "
                                                                       "keep. Save over it all the same?"});
  EXPECT_EQ(dir.Read("table.rtf"), before);

  // Plain: characters plain text cannot hold are counted and asked about.
  QTextEdit* memo = Find<QTextEdit>("Textmemo");
  // Three characters here are outside Windows-1252. In plain mode the save asks, No writes nothing
  // and Yes writes them as "?".
  memo->setPlainText(QString::fromUtf8("\u041a\u043e\u0442 caf\u00e9"));
  Click("PlainRichButton");
  ASSERT_FALSE(form->MemoRich);
  const std::string question =
      "3 characters of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
      "as \"?\". Save all the same?";
  struct Case {
    MsgResult answer;
    bool written;
  } cases[] = {{MsgResult::No, false}, {MsgResult::Yes, true}};
  for (const Case& c : cases) {
    fake.dialogs.Clear();
    fake.dialogs.AnswerFile(true, dir / "memo.txt");
    fake.dialogs.AnswerMessage(c.answer);
    Trigger("SaveFile3");
    EXPECT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_EQ(dir.Exists("memo.txt"), c.written);
    if (c.written) EXPECT_EQ(dir.Read("memo.txt"), "??? caf\xe9\r\n");
  }
  // Text that plain text holds whole is saved without a question.
  memo->setPlainText(QStringLiteral("plain words"));
  // Text that Windows-1252 holds whole is saved without a question.
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, dir / "memo.txt");
  Trigger("SaveFile3");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(dir.Read("memo.txt"), "plain words\r\n");
}

// The real file dialog: Enter on the name it offers (the list's own file)
// replaces that file only after a Yes.
TEST_F(WindowTest, RealSaveDialogReplacesTheOpenedListOnlyAfterYes) {
  // The window is rebuilt with real save dialogs over the fake ports. A script presses Enter on
  // the offered name and answers the replace question.
  platform::RealFileDialogs real(fake.dialogs);
  form.reset();
  form = std::make_unique<lexbin::TForm1>(platform::WithRealFileDialogs(fake, real));
  form->show();
  const std::string words = "aardvark\r\nabacus\r\nabandon\r\n";
  const std::string path = dir.Write("american-english-insane", words);
  // The list's file name is the name the save dialog offers.
  form->List1FileName = path;
  SetList(1, {"one", "two", "three", "four", "five", "six", "seven"});
  struct Case {
    bool replace;
    std::string expected;
  } cases[] = {{false, words}, {true, "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replace ? "Yes" : "No");
    platform::SaveDialogScript script(c.replace);
    Trigger("SaveFile1");
    EXPECT_TRUE(script.dialogShown);
    EXPECT_FALSE(script.gaveUp);
    // The dialog offers the list's own file name and asks before replacing it. Only Yes writes the
    // list over the old words, and the window shows no message of its own.
    EXPECT_EQ(script.offered, QStringLiteral("american-english-insane"));
    EXPECT_TRUE(script.asked);
    EXPECT_EQ(dir.Read("american-english-insane"), c.expected);
  }
  EXPECT_TRUE(Messages().empty());
  form.reset();
}

// A line of a megabyte with no space: the memo wraps it anywhere (Qt would
// take minutes to break it at word bounds) in both modes, shows it as it came
// and saves it again; an ordinary file wraps at words again.
TEST_F(WindowTest, MemoOpensALineWithNoSpaceWrappedAnywhereAndSavesItAsItCame) {
  std::string line(1'000'000, 'a');
  // The letters follow i*7 % 26, so there is no space anywhere in the line.
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('a' + (i * 7) % 26);
  const std::string path = dir.Write("long.txt", line + "\r\n");
  QTextEdit* memo = Find<QTextEdit>("Textmemo");
  auto wrap = [&] { return memo->document()->defaultTextOption().wrapMode(); };
  struct Case {
    const char* name;
    bool rich;
  } cases[] = {{"rich", true}, {"plain", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Switches mode only when needed, so each case runs in the mode it names.
    if (form->MemoRich != c.rich) Click("PlainRichButton");
    ASSERT_EQ(form->MemoRich, c.rich);
    fake.dialogs.AnswerFile(true, path);
    Trigger("OpenFile3");
    // Grabbing forces layout and painting before the wrap mode is read.
    form->grab();  // laid out and painted
    EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
    EXPECT_EQ(memo->toPlainText().toStdString(), line);
    // Word wrap turned off and on again: still anywhere.
    Click("WrapButton");
    form->grab();
    Click("WrapButton");
    form->grab();
    EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
    // Saved, and the saved file opened and saved again, it is the same file;
    // as plain text it is the file opened.
    fake.dialogs.AnswerFile(true, dir / "once");
    // The saved file, opened and saved again, gives identical bytes. In plain mode those are the
    // original file's bytes.
    Trigger("SaveFile3");
    fake.dialogs.AnswerFile(true, dir / "once");
    Trigger("OpenFile3");
    EXPECT_EQ(memo->toPlainText().toStdString(), line);
    fake.dialogs.AnswerFile(true, dir / "twice");
    Trigger("SaveFile3");
    EXPECT_EQ(dir.Read("twice"), dir.Read("once"));
    if (!c.rich) EXPECT_EQ(dir.Read("once"), dir.Read("long.txt"));
    // An ordinary file brings back wrapping at word boundaries.
    fake.dialogs.AnswerFile(true, dir.Write("words.txt", "a few words\r\n"));
    Trigger("OpenFile3");
    EXPECT_EQ(wrap(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
  EXPECT_TRUE(Messages().empty());
}

// Memo > Open File holds a text too big to edit, in either mode: every edit
// of the memo (typing, paste, Send Checked to Memo of either list) shows the
// one message at the first and changes nothing; Clear replaces it.
TEST_F(WindowTest, TheMemoHoldsATextTooBigToEditAndItsEditsSayWhy) {
  std::string many;
  // 150001 short lines; the second file instead has one line of 1048577 characters. Each is too
  // big to edit and is held as lines, with its own message.
  for (int i = 0; i < 150001; ++i) many += "w" + std::to_string(i) + "\r\n";
  const struct File {
    const char* name;
    std::string bytes;
    std::string message;
  } files[] = {
      {"many.txt", many, platform::TooLongToEditMessage(150001)},
      {"long.txt", "first\r\n" + std::string(1048577, 'w') + "\r\n", platform::TooLongToEditMessage(2, 1048577)},
  };
  SetList(1, {"one", "two"});
  SetList(2, {"three"});
  // Both lists have a checked item, so each Send Checked to Memo has a line to send.
  form->List1().SetChecked(0, true);
  form->List2().SetChecked(0, true);
  auto* memo = Find<QTextEdit>("Textmemo");
  const struct Edit {
    const char* name;
    std::function<void()> run;
  } edits[] = {
      {"a letter", [&] { QTest::keyClick(memo, Qt::Key_Q); }},
      {"Return", [&] { QTest::keyClick(memo, Qt::Key_Return); }},
      {"paste", [&] {
         QApplication::clipboard()->setText("pasted");
         QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
       }},
      {"Send Checked to Memo, list 1", [&] { Trigger("SendCheckedtoMemo1"); }},
      {"Send Checked to Memo, list 2", [&] { Trigger("SendCheckedtoMemo2"); }},
  };
  for (const bool rich : {true, false}) {
    if (form->MemoRich != rich) Click("PlainRichButton");
    for (const File& f : files) {
      ASSERT_TRUE(common::WriteFileAtomic(dir / f.name, f.bytes));
      for (const Edit& e : edits) {
        SCOPED_TRACE(std::string(rich ? "rich, " : "plain, ") + f.name + ", " + e.name);
        fake.dialogs.AnswerFile(true, dir / f.name);
        Trigger("OpenFile3");
        ASSERT_NE(platform::HeldLines(*memo), nullptr);
        const std::string saved = platform::qt::SaveTextBytes(*memo, platform::qt::TextMode::kPlain);
        // The held text saves as the file's exact bytes.
        EXPECT_TRUE(saved == f.bytes);
        memo->setFocus();
        fake.dialogs.Clear();
        // Each edit runs twice, yet only one message is expected and the held text stays
        // unchanged.
        e.run();
        e.run();
        EXPECT_NE(platform::HeldLines(*memo), nullptr);
        EXPECT_TRUE(platform::qt::SaveTextBytes(*memo, platform::qt::TextMode::kPlain) == saved);
        EXPECT_EQ(Messages(), std::vector<std::string>{f.message});
      }
    }
  }
  // Clear drops the held text, after which Send Checked to Memo edits the memo normally.
  Trigger("Clear3");
  EXPECT_EQ(platform::HeldLines(*memo), nullptr);
  EXPECT_EQ(platform::LineCount(memo), 0);
  Trigger("SendCheckedtoMemo1");
  EXPECT_EQ(platform::GetLines(memo), std::vector<std::string>{"one"});

  // Unwrapped, a text of fewer lines is held until its first edit, which
  // Send Checked to Memo is: the lines go after the text's own.
  Click("WrapButton");
  // With wrapping off, 120000 lines are held but are not too big to edit. The first edit puts them
  // into the document and appends the checked line after them.
  std::vector<std::string> lines;
  for (int i = 0; i < 120000; ++i) lines.push_back("w" + std::to_string(i));
  ASSERT_TRUE(common::WriteFileAtomic(dir / "held.txt", common::JoinLinesCrLf(lines)));
  fake.dialogs.AnswerFile(true, dir / "held.txt");
  Trigger("OpenFile3");
  ASSERT_NE(platform::HeldLines(*memo), nullptr);
  fake.dialogs.Clear();
  Trigger("SendCheckedtoMemo1");
  lines.push_back("one");
  EXPECT_TRUE(platform::GetLines(memo) == lines);
  EXPECT_TRUE(Messages().empty());
}

// A memo holding its text saves and wraps by what it holds, not by its empty
// document: a rich text too big to edit, saved as plain text, asks before its
// characters outside Windows-1252 become "?"; Word Wrap puts a text held
// until its first edit into the document, and refuses one too big to edit
// with the one message, its button as it was.
TEST_F(WindowTest, TheMemoSavesAndWrapsWhatItHolds) {
  QTextEdit* memo = Find<QTextEdit>("Textmemo");
  auto* holder = qobject_cast<platform::LinesTextEdit*>(memo);
  ASSERT_NE(holder, nullptr);
  // A rich text of 150001 paragraphs with one character outside Windows-1252, held unedited in
  // rich mode.
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252 \\u1050? caf\\'e9\\par ";
  for (int i = 0; i < 150001; ++i) rtf += "r\\par ";
  rtf += "}";
  ASSERT_TRUE(common::WriteFileAtomic(dir / "big.rtf", rtf));
  if (!form->MemoRich) Click("PlainRichButton");
  fake.dialogs.AnswerFile(true, dir / "big.rtf");
  Trigger("OpenFile3");
  ASSERT_NE(holder->HeldRichText(), nullptr);
  // Switched to plain and saved, the held text asks about its one character, and No writes
  // nothing.
  Click("PlainRichButton");
  ASSERT_FALSE(form->MemoRich);
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(true, dir / "big.txt");
  fake.dialogs.AnswerMessage(MsgResult::No);
  Trigger("SaveFile3");
  EXPECT_EQ(Messages(), std::vector<std::string>{platform::qt::PlainTextLossQuestion(1)});
  EXPECT_FALSE(dir.Exists("big.txt"));

  // Word Wrap over a held text.
  Click("WrapButton");
  // Wrapping is off for the next load, so the text is held.
  ASSERT_FALSE(form->MemoWraps);
  std::vector<std::string> lines;
  for (int i = 0; i < 120000; ++i) lines.push_back("w" + std::to_string(i));
  ASSERT_TRUE(common::WriteFileAtomic(dir / "held.txt", common::JoinLinesCrLf(lines)));
  fake.dialogs.AnswerFile(true, dir / "held.txt");
  Trigger("OpenFile3");
  ASSERT_NE(platform::HeldLines(*memo), nullptr);
  fake.dialogs.Clear();
  // Word Wrap on a held text of 120000 lines puts it into the document and turns wrapping on
  // without a message.
  Click("WrapButton");
  EXPECT_EQ(platform::HeldLines(*memo), nullptr);
  EXPECT_TRUE(form->MemoWraps);
  EXPECT_EQ(memo->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_EQ(Find<QPushButton>("WrapButton")->text(), "No Wrap");
  EXPECT_TRUE(platform::GetLines(memo) == lines);
  EXPECT_TRUE(Messages().empty());

  Click("WrapButton");
  // 150001 lines makes the text too big to edit. Word Wrap then keeps it held, leaves wrapping off
  // and the button caption unchanged, and shows the one message.
  lines.resize(150001, "w");
  ASSERT_TRUE(common::WriteFileAtomic(dir / "many.txt", common::JoinLinesCrLf(lines)));
  fake.dialogs.AnswerFile(true, dir / "many.txt");
  Trigger("OpenFile3");
  ASSERT_NE(platform::HeldLines(*memo), nullptr);
  fake.dialogs.Clear();
  Click("WrapButton");
  EXPECT_NE(platform::HeldLines(*memo), nullptr);
  EXPECT_FALSE(form->MemoWraps);
  EXPECT_EQ(memo->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(Find<QPushButton>("WrapButton")->text(), "Word Wrap");
  EXPECT_EQ(Messages(), std::vector<std::string>{platform::TooLongToEditMessage(150001)});
}
