// The editor's one window: two rich-text panes sharing one place on the right,
// the document lists on the left, and the browse mode that swaps the lists
// for a folder and file view. Controls hold the state; the slots are its commands.
#pragma once
#include <QWidget>
#include <string>

#include "penloft/core/formatting.h"
#include "platform/ports/platform.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/rtf_bridge.h"

class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

namespace platform {
class FileListBox;
class FolderListBox;
}  // namespace platform

namespace penloft {

class TSearchDialog;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // programFolder ends in "/"; the window runs start-up (FormCreate) itself.
  TForm1(const platform::Ports& ports, const std::string& programFolder, QWidget* parent = nullptr);
  ~TForm1() override;

  // Editor side.
  QTextEdit* RichMemo = nullptr;  // Editor 1
  QTextEdit* TextMemo = nullptr;  // Editor 2
  QPushButton *SpeedButton10 = nullptr, *SpeedButton9 = nullptr;
  QLabel *RichFileLabel = nullptr, *TextFileLabel = nullptr, *Label1 = nullptr, *SelectionLabel = nullptr;
  QLabel *Hotfont = nullptr, *Coolfont = nullptr, *NormalFontLabel = nullptr;
  QPushButton *SpeedButton20 = nullptr, *SpeedButton11 = nullptr, *SpeedButton24 = nullptr, *SpeedButton15 = nullptr;
  QPushButton* SpeedButton14 = nullptr;
  QPushButton *RichButton = nullptr, *TextButton = nullptr;
  QPushButton* SpeedButton19 = nullptr;
  QPushButton *SpeedButton16 = nullptr, *SpeedButton17 = nullptr, *SpeedButton18 = nullptr, *SpeedButton21 = nullptr;
  QSpinBox* FontSizeEdit = nullptr;
  QPushButton* SpeedButton22 = nullptr;
  QPushButton *SpeedButton25 = nullptr, *SpeedButton26 = nullptr, *SpeedButton27 = nullptr, *SpeedButton28 = nullptr;
  QPushButton *outdentButton = nullptr, *IndentButton = nullptr;
  QPushButton *SpeedButton12 = nullptr, *SpeedButton13 = nullptr;
  QPushButton *PrintButton = nullptr, *HTMLButton = nullptr, *HelpButton = nullptr;
  QTextEdit* HelpFile = nullptr;
  QMenu* RichEditPopup = nullptr;

  // List side.
  QPlainTextEdit* FileListMemo = nullptr;
  QLabel* FileListLabel = nullptr;
  QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
  QPlainTextEdit* IniFileMemo = nullptr;
  QPushButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr;
  QPushButton* BrowseButton = nullptr;
  platform::FileListBox* FileList1 = nullptr;
  platform::FolderListBox* DirList1 = nullptr;  // chooses the folder FileList1 shows
  QLabel* DriveLabel = nullptr;
  QListWidget* Selection = nullptr;
  QMenu* FileListPopup = nullptr;
  QAction* AddSelectedToFileList = nullptr;

  // The file dialogs keep the folder the user moved to between uses.
  platform::FileDialog OpenDialog1, SaveDialog1;

  // Program-wide values.
  int ActiveEditor = 0;
  std::string ProgramFolder, HelpFilePath, RichFileName, TextFileName, FileListFileName, ListOfListsFileName;
  bool RichBold = false, RichItalic = false, RichUnderline = false;
  bool TextBold = false, TextItalic = false, TextUnderline = false;
  bool BrowseMode = false;
  static constexpr int HelpMargin = 20;

  // Plain or rich, per editor (0 = Editor 1).
  platform::qt::TextMode EditorMode[2] = {platform::qt::TextMode::kRich, platform::qt::TextMode::kRich};
  // What each editor's last load could not keep, and from which file.
  platform::qt::RichLoadGuard LoadGuard[2];

  QTextEdit* ActiveMemo() const;
  std::string& ActiveFileName();
  // The paragraph indents of a block, in points, and back.
  static ParaIndents IndentsOf(const QTextEdit& edit, int block);

 public slots:
  void FormCreate();
  void SpeedButton10Click();
  void SpeedButton9Click();
  void SpeedButton20Click();
  void SpeedButton11Click();
  void SpeedButton24Click();
  void SpeedButton15Click();
  void SpeedButton14Click();
  void RichButtonClick();
  void TextButtonClick();
  void SpeedButton19Click();
  void SpeedButton16Click();
  void SpeedButton17Click();
  void SpeedButton18Click();
  void SpeedButton21Click();
  void FontSizeEditChange();
  void SpeedButton22Click();
  void SpeedButton25Click();
  void SpeedButton26Click();
  void SpeedButton27Click();
  void SpeedButton28Click();
  void IndentButtonClick();
  void outdentButtonClick();
  void SpeedButton12Click();
  void SpeedButton13Click();
  void RichMemoChange();
  void RichMemoMouseUp();
  void TextMemoChange();
  void PrintButtonClick();
  void HTMLButtonClick();
  void HelpButtonClick();
  void HelpFileKeyPress(int key);
  void Color1Click();
  void FileDate1Click();

  void FileListMemoClick();
  void IniFileMemoClick();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void BrowseButtonClick();
  void FileList1DblClick();
  void AddSelectedToFileListClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Declined: the user would not save over a file with what the editor cannot keep.
  enum class SaveOutcome { Cancelled, Saved, Failed, Declined };

  void BuildControls();
  void BuildActions();
  void bindHandlers();

  void ChooseEditor(int editor);
  void ShowRichName();
  void ShowTextName();
  void ShowActiveName();
  void ShowCaret(QTextEdit* memo);
  void showSelection();
  void resetRich();
  void resetText();
  void ResetActiveToggles();
  void SyncModeButtons();
  void SetActiveMode(platform::qt::TextMode mode);
  void OpenActive();
  SaveOutcome SaveActive(platform::qt::TextMode mode);
  bool ReadIntoEditor(QTextEdit* memo, int editor, const std::string& path);
  void ApplyFontName(const char* name);
  void ApplyStyleToggle(bool& toggle, int which);
  void CopyEditor(int from);
  void SetHelpRect();
  void PlaceHelpPane();

  std::string LineAtCaret(const QPlainTextEdit* memo) const;
  static void SetMemoRowCol(QPlainTextEdit* memo, int row, int column);
  void AppendMemoLine(QPlainTextEdit* memo, const std::string& line);

  // Standard edit, format and search commands: they act on the focused editor.
  QTextEdit* FocusedEditor() const;
  void OpenSearch(bool replace);
  void FindNextCommand();
  void UpdatePopupChecks();

  platform::Ports ports_;
  common::WinColor textColor_ = common::kClBlack;  // the colour dialog's last choice for text
  platform::FileDialog pdfDialog_;                 // names the PDF when no printer is ready
  TSearchDialog* search_ = nullptr;
  QAction* findNextAction_ = nullptr;
  QList<QAction*> styleActions_;
};

}  // namespace penloft
