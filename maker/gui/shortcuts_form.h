// The shortcut keys window: 26 hot-key controls, each of which gives its
// main-window command the key combination typed into it, for this run only.
#pragma once
#include <QWidget>

#include "platform/qt/controls.h"

class QLabel;
class QPushButton;

namespace maker_gui {

class TForm1;

// A non-modal window of hot-key controls. Its constructor builds and connects every control, and
// Attach supplies the window whose items receive the keys.
class TShortCutsForm : public QWidget {
  Q_OBJECT
 public:
  // Builds the 26 controls and the OK button and connects them; keys are applied only once Attach
  // has been called.
  explicit TShortCutsForm(QWidget* parent = nullptr);
  // The main window whose items the controls set.
  void Attach(TForm1* form);

  // Each of these is set by the constructor through the row table, under an object name equal to
  // the member name.
  platform::HotKeyEdit* ClueEditHotKey = nullptr;
  platform::HotKeyEdit* ScanSimpleHotkey = nullptr;
  platform::HotKeyEdit* ScanConditionsHotkey = nullptr;
  platform::HotKeyEdit* ClearWordHotKey = nullptr;
  platform::HotKeyEdit* Scan1Hotkey = nullptr;
  platform::HotKeyEdit* Scan2Hotkey = nullptr;
  platform::HotKeyEdit* Scan3Hotkey = nullptr;
  platform::HotKeyEdit* Scan4Hotkey = nullptr;
  platform::HotKeyEdit* SavePuzzleHotkey = nullptr;
  platform::HotKeyEdit* OpenPuzzleHotkey = nullptr;
  // This control has no change handler: it only shows a key.
  platform::HotKeyEdit* PrintTextPuzzle = nullptr;
  platform::HotKeyEdit* StretchGridHotKey = nullptr;
  platform::HotKeyEdit* SqueezeGridHotkey = nullptr;
  platform::HotKeyEdit* HotkeyHotkey = nullptr;
  platform::HotKeyEdit* SavePuzzleTextHotkey = nullptr;
  platform::HotKeyEdit* SavePuzzleKeyHotKey = nullptr;
  // This control has no change handler: it only shows a key.
  platform::HotKeyEdit* SettingsHotkey = nullptr;
  platform::HotKeyEdit* SaveSettingsHotkey = nullptr;
  platform::HotKeyEdit* ToggleConditionsHotkey = nullptr;
  platform::HotKeyEdit* PuzzleViewHotkey = nullptr;
  platform::HotKeyEdit* GridViewHotkey = nullptr;
  platform::HotKeyEdit* QuotesViewHotkey = nullptr;
  platform::HotKeyEdit* OutPutHotKey = nullptr;
  platform::HotKeyEdit* IniFileHotkey = nullptr;
  platform::HotKeyEdit* RowAdvanceHotkey = nullptr;
  // This control has no change handler: it only shows the "Make Bitmap (BMP) " key.
  platform::HotKeyEdit* HotKey13 = nullptr;
  QPushButton* ShortCutsExitButton = nullptr;

 public slots:
  // Hides the window; nothing is undone.
  void ShortCutsExitButtonClick();
  // Each change slot passes its control's new key to one fixed main-window item, named in the
  // source file.
  void ClueEditHotKeyChange();
  void ScanSimpleHotkeyChange();
  void ScanConditionsHotkeyChange();
  void ClearWordHotKeyChange();
  void Scan1HotkeyChange();
  void Scan2HotkeyChange();
  void Scan3HotkeyChange();
  void Scan4HotkeyChange();
  void SavePuzzleHotkeyChange();
  void OpenPuzzleHotkeyChange();
  void StretchGridHotKeyChange();
  void SqueezeGridHotkeyChange();
  void HotkeyHotkeyChange();
  void SavePuzzleTextHotkeyChange();
  void SavePuzzleKeyHotKeyChange();
  void SaveSettingsHotkeyChange();
  void ToggleConditionsHotkeyChange();
  void PuzzleViewHotkeyChange();
  void GridViewHotkeyChange();
  void QuotesViewHotkeyChange();
  void OutPutHotKeyChange();
  void IniFileHotkeyChange();
  void RowAdvanceHotkeyChange();

 private:
  // Connects only the rows that have a handler, plus the OK button.
  void bindHandlers();
  // The control's combination becomes the item's shortcut.
  void Give(const char* itemName, const platform::HotKeyEdit* control);
  // Null until Attach is called; Give checks it before every use.
  TForm1* form_ = nullptr;
};

}  // namespace maker_gui
