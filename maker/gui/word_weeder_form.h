// The Word Weeder window TListEditForm: the three candidate lists of the
// three-answer search as check lists; checked words are dropped from the
// search, and may be expunged from the dictionary letter files.
#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "maker/core/word_weeder.h"
#include "platform/ports/platform.h"
#include "platform/qt/line_list.h"

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QLabel;
class QTextEdit;
class QMenu;
class QAction;

namespace maker_gui {

class TListEditForm : public QWidget {
  Q_OBJECT
 public:
  explicit TListEditForm(QWidget* parent = nullptr);

  // The ports and the main window's values the weeding reads.
  void Attach(const platform::Ports& ports, std::function<std::string()> dictionaryFolder,
              std::function<bool()> soundsOn);

  // One weeding: shows the lists, waits for OK or Cancel (or the program's
  // end, taken as Cancel), drops the checked words and hands the lists back.
  void EditThreeLists(std::array<std::vector<std::string>, 3>& lists);
  // 1-3 for the list showing, 0 while the help text shows.
  int CurrentList() const;

  bool WeederDone = false;
  bool WeederBailOut = false;
  bool Waiting = false;  // inside the wait of a weeding
  int DeletedCount = 0;
  std::string WeederHelpFile = "Help6.rtf";

 public slots:
  void OkayButtonClick();
  void BailOutButtonClick();
  void List1ButtonClick();
  void List2ButtonClick();
  void List3ButtonClick();
  void HelpButtonClick();
  void WordWeederHelpMouseDown();
  void CopyButtonClick();
  void ExpungeButtonClick();
  void DictionaryLookupClick();
  void LookupwordatMerriamWebster1Click();
  void LookupwordatMerriamWebster2Click();
  void LookupwordatMerriamWebster3Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Opens the dictionary look-up of a word in the browser.
  virtual void OpenWordLookup(const std::string& word);

 private:
  void bindHandlers();
  void ShowList(int n);
  void LookUpSelected(int n);
  maker::WeederLists TakeLists() const;
  void PutLists(const maker::WeederLists& lists);
  void SetCount();

  platform::Ports ports_;
  std::function<std::string()> dictionaryFolder_;
  std::function<bool()> soundsOn_;

  QLabel* TitleLabel = nullptr;
  std::array<platform::LineListView*, 3> ListBox{};
  platform::LineListView* Worklist1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QTextEdit* WordWeederHelp = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 3> StatusPanels{};
  std::array<QPushButton*, 3> ListButton{};
  QPushButton* DictionaryLookup = nullptr;
  QPushButton* HelpButton = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* BailOutButton = nullptr;
  QPushButton* OkayButton = nullptr;
  QPushButton* ExpungeButton = nullptr;
  std::array<QMenu*, 3> ListPopup{};
  std::array<QAction*, 3> LookupItem{};
};

}  // namespace maker_gui
