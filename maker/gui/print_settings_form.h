// The additional print settings window: sets the print fonts again with its
// own font dialog, holds the grid line width and the two square indents, and
// reaches the printer set-up. Shown and hidden, never modal.
#pragma once
#include <QWidget>

#include "common/font.h"
#include "platform/ports/dialogs.h"

class QPushButton;

namespace maker_gui {

class TForm1;

class TPrintSettingsForm : public QWidget {
  Q_OBJECT
 public:
  explicit TPrintSettingsForm(QWidget* parent = nullptr);
  // The main window whose print fonts the buttons set, and the dialog port
  // the window's font dialog goes through; runs the creation step.
  void Attach(TForm1* form, platform::Dialogs* dialogs);
  // Shows the copyright, title, byline and number fonts on their buttons.
  void FormCreate();

  QPushButton* SetClueFontButton = nullptr;
  QPushButton* SetNumberFontButton = nullptr;
  QPushButton* SetLabelFontButton = nullptr;
  QPushButton* SetKeyFontButton = nullptr;
  QPushButton* SetHelpFontButton = nullptr;
  QPushButton* SetTitleFontButton = nullptr;
  QPushButton* SetBylineFontButton = nullptr;
  QPushButton* CopyrightFontButton = nullptr;
  QPushButton* PsetupButton = nullptr;
  QPushButton* SpeedButton1 = nullptr;

 public slots:
  void SetClueFontButtonClick();
  void SetNumberFontButtonClick();
  void SetLabelFontButtonClick();
  void SetKeyFontButtonClick();
  void SetHelpFontButtonClick();
  void SetTitleFontButtonClick();
  void SetBylineFontButtonClick();
  void CopyrightFontButtonClick();
  void PsetupButtonClick();
  void SpeedButton1Click();

 protected:
  // Kept above the main window, like the general settings window: opened
  // while that one shows, it must not open behind the main window.
  void showEvent(QShowEvent* event) override;

 private:
  // The font dialog preset with the font; OK puts the choice into it, onto
  // the main window's holder and onto the button. True on OK.
  bool ChooseFont(common::FontSpec& font, const char* holder, QPushButton* button);
  void ShowFont(QPushButton* button, const common::FontSpec& font);
  // Sizes the font buttons to their captions and places the rest below them.
  void LayOutControls();
  TForm1* form_ = nullptr;
  platform::Dialogs* dialogs_ = nullptr;
};

}  // namespace maker_gui
