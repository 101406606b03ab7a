// lexbin's window: two check-list panes, the memo pane, the browse panel and
// the help pane. The lists' state lives in core CheckList models that the
// list controls show; every handler calls a core operation and refreshes.
#pragma once
#include <QLabel>
#include <QListWidget>

#include "platform/qt/line_list.h"
#include <QMainWindow>
#include <QRect>
#include <string>
#include <vector>

#include "common/charset.h"
#include "lexbin/core/check_list.h"
#include "platform/ports/platform.h"
#include "platform/qt/rich_load_guard.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;

namespace platform {
class FolderListBox;
class FileListBox;
}

namespace lexbin {

// A label that reports a mouse click.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(platform::Ports ports, QWidget* parent = nullptr);

  // The models behind CheckListBox1 and CheckListBox2.
  lexbin::CheckList& List1() { return list1_; }
  lexbin::CheckList& List2() { return list2_; }
  // Shows the models again after a change made from outside the handlers.
  void RefreshLists();
  // A cull or a merge is running.
  bool Running() const { return running_; }
  // The folder of the browse panel's file list: where the letter files are.
  std::string DictionaryFolder() const;

  // Program-wide values.
  std::string ProgramFolder;
  std::string HelpFilePath;
  std::string List1FileName = "list1.txt";
  std::string List2FileName = "list2.txt";
  std::string MemoFileName = "memo.txt";
  std::string DialogFolder;
  int BrowseTarget = 1;
  int HelpMargin = 12;
  bool List1Wide = false;
  bool List2Wide = false;
  bool MemoWide = false;
  bool MemoRich = true;
  bool MemoWraps = true;
  QRect MemoBounds;
  int ListWidth = 244;
  int List2Left = 255;
  int ListGap = 3;
  common::CharSet PunctSet;
  platform::FileDialog OpenDialog1;
  platform::FileDialog SaveDialog1;

 public slots:
  void FormCreate();
  // Files.
  void OpenFile1Click();
  void SaveFile1Click();
  void OpenFile2Click();
  void SaveFile2Click();
  void OpenFile3Click();
  void SaveFile3Click();
  void List12Click();
  void List22Click();
  void Memo2Click();
  void List13Click();
  void List23Click();
  void Memo3Click();
  void Exit1Click();
  void SaveList11Click();
  void SaveList21Click();
  void SaveMemo1Click();
  void SaveHelpFile1Click();
  void FileListBox1DblClick();
  // List 1 commands.
  void SendChecke1Click();
  void SendCheckedtoList21Click();
  void SendCheckedtoMemo1Click();
  void SendCheckedtoMemo3Click();
  void CheckAll1Click();
  void UncheckAll1Click();
  void ReverseChecks1Click();
  void DeleteChecked1Click();
  void DeleteChecked3Click();
  void DeleteBlanks1Click();
  void DeleteSelected1Click();
  void RemoveDuplicates1Click();
  void LowerCase1Click();
  void UpperCase1Click();
  void YesNoFilter1Click();
  void Clear1Click();
  void Edit3Click();
  void NormalizeList1Click();
  void Sort1ButtonClick();
  void Edit1KeyDown();
  // List 2 commands.
  void SendCheckedtoList11Click();
  void SendCheckedtoList12Click();
  void SendCheckedtoMemo2Click();
  void SendCheckedtoMemo4Click();
  void CheckAll2Click();
  void UnCheckAll2Click();
  void ReverseChecked1Click();
  void DeleteChecked2Click();
  void DeleteChecked4Click();
  void DeleteBlanks21Click();
  void DeleteSelected2Click();
  void RemoveDuplicates2Click();
  void LowerCase2Click();
  void UpperCase2Click();
  void Clear2Click();
  void Edit4Click();
  void NormalizeList2Click();
  void Sort2ButtonClick();
  void Edit2KeyDown();
  void CommaformatCulledWords1Click();
  // Memo commands.
  void AddtoList11Click();
  void AddtoList21Click();
  void SendtoList11Click();
  void SendtoList21Click();
  void Clear3Click();
  void WordWrap1Click();
  void WrapButtonClick();
  void PlainRichButtonClick();
  // Views.
  void Wide1Click();
  void Wide2Click();
  void Wide3Click();
  void Wide4Click();
  void Wide5Click();
  void MemoButtonClick();
  void BrowseButton1Click();
  void BrowseButton2Click();
  void Browse11Click();
  void Browse21Click();
  void Label3Click();
  void Memo2LabelClick();
  void ShowMemo21Click();
  void Help1Click();
  void HelpFileMouseDown();
  // Culling and the merge.
  void CullTextButtonClick();
  void Spit26buttonClick();

 public:
  // Routines other operations use.
  void UpdateCount();
  void MakeList1ScrollBar();
  void MakeList2ScrollBar();
  void DoBrowseMode();
  void SetEditRect();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void bindHandlers();
  QAction* NewAction(QMenu* menu, const char* name, const QString& text, void (TForm1::*slot)());

  lexbin::CheckList& Model(int n) { return n == 1 ? list1_ : list2_; }
  platform::LineListView* ListBox(int n) const { return n == 1 ? CheckListBox1 : CheckListBox2; }
  std::string& ListFileName(int n) { return n == 1 ? List1FileName : List2FileName; }
  QLabel* ListLabel(int n) const { return n == 1 ? Label1 : Label2; }
  void ShowList(int n);
  // The same for a long list in a run: the view's lines are gathered between
  // pumps, then taken in one reset.
  void ShowListBetweenPumps(int n);
  void AfterListChange();
  void OpenListFromDialog(int n);
  void SaveListFromDialog(int n);
  // An ".RTF" list read into list n; false (message shown) when it cannot be read.
  bool ReadRtfList(int n, const std::string& path, std::vector<std::string>& lines);
  // What each list's last load could not keep, and from which file.
  platform::qt::RichLoadGuard listGuard_[2];
  platform::qt::RichLoadGuard memoGuard_;
  void AppendToMemo(QTextEdit* edit, const std::vector<std::string>& lines);
  void SetViewButtonColours(QPushButton* red);
  void SetRunning(bool on);
  bool Busy() const { return running_; }
  // New progress lines from the merge, taken into the progress list.
  void ShowProgress(std::vector<std::string>&& lines, bool restart);

  platform::Ports ports_;
  lexbin::CheckList list1_, list2_;
  bool running_ = false;
  bool stop_ = false;

 public:
  // Controls (objectName = the member's name).
  platform::LineListView* CheckListBox1 = nullptr;
  platform::LineListView* CheckListBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* List1CountLabel = nullptr;
  QLabel* List2CountLabel = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Sort1Button = nullptr;
  QPushButton* Sort2Button = nullptr;
  QTextEdit* Textmemo = nullptr;
  ClickLabel* Label3 = nullptr;
  QTextEdit* BuildMemo = nullptr;
  ClickLabel* Memo2Label = nullptr;
  QTextEdit* WorkMemo = nullptr;
  QPushButton* PlainRichButton = nullptr;
  QPushButton* WrapButton = nullptr;
  QPushButton* MemoButton = nullptr;
  QPushButton* BrowseButton1 = nullptr;
  QPushButton* BrowseButton2 = nullptr;
  QPushButton* CullTextButton = nullptr;
  QPushButton* Spit26button = nullptr;
  platform::FolderListBox* DirectoryListBox1 = nullptr;
  platform::FileListBox* FileListBox1 = nullptr;
  platform::LineListView* Worklist1 = nullptr;
  platform::LineListView* Worklist2 = nullptr;
  QTextEdit* HelpFile = nullptr;
  QMenu* List1Popup = nullptr;
  QMenu* List2Popup = nullptr;
  QMenu* MemoPopup = nullptr;
  QMenu* HelpPopUp = nullptr;
  QAction* Wide1 = nullptr;
  QAction* Wide2 = nullptr;
  QAction* Wide3 = nullptr;
  QAction* Wide4 = nullptr;
  QAction* Wide5 = nullptr;
  QAction* WordWrap1 = nullptr;

 private:
  // The commands that change the lists: disabled while a cull or merge runs.
  std::vector<QAction*> listActions_;
  std::vector<QWidget*> listControls_;
};

}  // namespace lexbin
