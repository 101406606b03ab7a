// The general settings window: the file names, folders, colours, answer font,
// letter frequency order, problem count and copyright text of the settings,
// taken over by "Close" or saved by "Save Ini". Shown and hidden, never modal.
#pragma once
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "common/colour.h"
#include "common/font.h"
#include "maker/core/settings.h"
#include "platform/ports/dialogs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FolderListBox;
}

namespace maker_gui {

class TForm1;

class TSettingsForm : public QWidget {
  Q_OBJECT
 public:
  explicit TSettingsForm(QWidget* parent = nullptr);
  // The main window whose values and controls the window sets, and the
  // dialog port its dialogs go through; runs the creation step.
  void Attach(TForm1* form, platform::Dialogs* dialogs);
  // The creation step: the client height, and the edits filled.
  void FormCreate();
  // Every edit and check box takes the value in force; only at creation,
  // so that what the user typed stays until "Close" or "Save Ini".
  void FillFromSettings();
  // After a settings read: every save writes the dictionary edit and the
  // "Load Last File" box, so a value the read changed goes into them, and
  // no save writes the older one back over the file's.
  void SettingsRead(bool dictionaryChanged, bool loadLastChanged);
  // Shows the window centred on the main window and kept above it, the
  // launch check box refreshed.
  void ShowOverMainWindow();

  // The steps of "Save Ini" that take an edit over, each putting the text
  // it took back into its edit.
  void TakeFrequencyEdit();     // asks until 26 characters are given
  void TakeProblemCountEdit();  // "" shows 14 and keeps the count; no number gives 14
  void TakeStartupEdit();       // a final "/" added
  void TakeDictionaryEdit();    // a final "/" added unless the text is blank; "Close" too

  QLabel* HeadingLabel = nullptr;
  QLineEdit* QuotenameEdit = nullptr;
  QLineEdit* ListNameEdit[5] = {};  // [1..4]: List1NameEdit to List4NameEdit
  QLineEdit* StartupEdit = nullptr;
  QLineEdit* DictDirEdit = nullptr;
  QLabel* DblClickLabel = nullptr;
  platform::FolderListBox* DirectoryListBox1 = nullptr;
  QPushButton* AcceptButton = nullptr;
  QPushButton* Accept2Button = nullptr;
  QCheckBox* LoadLastCheck = nullptr;
  QCheckBox* LaunchAtStartupCheckbox = nullptr;
  QLineEdit* LetFreqLabel = nullptr;  // an edit, whatever its name says
  QLineEdit* NumProbsEdit = nullptr;
  // The copyright line printed with a puzzle.
  QLineEdit* CopyrightEdit = nullptr;
  QPushButton* CopyrightSymbolButton = nullptr;
  QPushButton* FormColorButton = nullptr;
  QPushButton* QuotesColorButton = nullptr;
  QPushButton* EditorColorButton = nullptr;
  QPushButton* QuoteWindowColor = nullptr;
  QPushButton* GridColorButton = nullptr;
  QPushButton* CluesColorButton = nullptr;
  QPushButton* KeywordColorButton = nullptr;  // "Answers Font"
  QPushButton* CluefontButton = nullptr;
  QPushButton* GridFontButton = nullptr;
  QPushButton* SaveIniButton = nullptr;
  QPushButton* SpeedButton1 = nullptr;  // "Close"

  // The window's own dialogs: the open dialog, and the values the colour and
  // font dialogs show.
  platform::FileDialog OpenDialog2;
  common::WinColor ColorDialog1 = common::kClWhite;
  common::FontSpec FontDialog1;

 public slots:
  void QuotenameEditDblClick();
  void List1NameEditDblClick();
  void List2NameEditDblClick();
  void List3NameEditDblClick();
  void List4NameEditDblClick();
  void StartupEditDblClick();
  void DictDirEditDblClick();
  void DirectoryListBox1Change();
  void AcceptButtonClick();
  void Accept2ButtonClick();
  void FormColorButtonClick();
  void QuotesColorButtonClick();
  void EditorColorButtonClick();
  void QuoteWindowColorClick();
  void GridColorButtonClick();
  void CluesColorButtonClick();
  void KeywordColorButtonClick();
  void CopyrightSymbolButtonClick();
  void SpeedButton1Click();
  void SaveIniButtonClick();

 private:
  void BuildControls();
  void bindHandlers();
  // OpenDialog2 preset with the file; OK puts the choice into the value and the edit at once.
  void BrowseFile(QLineEdit* edit, std::string& value);
  // The folder list with one of the two Accept buttons.
  void ShowFolderList(QPushButton* shown, QPushButton* hidden);
  // ColorDialog1 preset with the control's colour; OK colours the control.
  void ChooseColor(maker::SettingsColor which);
  void ShowDictionaryFolder();
  TForm1* form_ = nullptr;
  platform::Dialogs* dialogs_ = nullptr;
};

}  // namespace maker_gui
