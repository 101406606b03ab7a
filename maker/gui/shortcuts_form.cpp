// The shortcut keys window: its layout in two columns of 13 labelled
// hot-key controls, and the change handlers that set the commands' keys.
#include "maker/gui/shortcuts_form.h"

#include <QLabel>
#include <QPushButton>

#include "common/colour.h"
#include "maker/gui/form1.h"
#include "maker/gui/shortcut_keys.h"

namespace maker_gui {

namespace {

using Control = platform::HotKeyEdit* TShortCutsForm::*;
using Handler = void (TShortCutsForm::*)();

// One row of the window. The constructor lays the rows out in table order and stores each new
// control through `control`, which points at the matching TShortCutsForm member, so the handlers
// that name that member reach the same control. bindHandlers connects `change` to the control's
// hotKeyChanged when it is set.
struct HotKeyRow {
  const char* label;
  const char* name;
  Control control;
  // Parsed with QKeySequence from its portable text form, such as "Ctrl+Alt+T", and handed to the
  // control's SetStartValue; the main window's item keeps whatever key it already has.
  const char* start;  // shown at start, not applied
  // Three rows carry nullptr: "Print Puzzle as Text", "General Settings" and "Make Bitmap (BMP) ".
  // Their controls can be edited but nothing is connected to them.
  Handler change;     // nullptr: the control has no effect
};

// The left column, then the right one.
const HotKeyRow kRows[] = {
    {"Write/Edit Clue", "ClueEditHotKey", &TShortCutsForm::ClueEditHotKey, "Ins",
     &TShortCutsForm::ClueEditHotKeyChange},
    {"Simple Scan", "ScanSimpleHotkey", &TShortCutsForm::ScanSimpleHotkey, "F9",
     &TShortCutsForm::ScanSimpleHotkeyChange},
    {"Scan Conditional", "ScanConditionsHotkey", &TShortCutsForm::ScanConditionsHotkey, "F10",
     &TShortCutsForm::ScanConditionsHotkeyChange},
    {"Clear Word", "ClearWordHotKey", &TShortCutsForm::ClearWordHotKey, "Ctrl+Del",
     &TShortCutsForm::ClearWordHotKeyChange},
    {"Scan List 1", "Scan1Hotkey", &TShortCutsForm::Scan1Hotkey, "F1", &TShortCutsForm::Scan1HotkeyChange},
    {"Scan List 2", "Scan2Hotkey", &TShortCutsForm::Scan2Hotkey, "F2", &TShortCutsForm::Scan2HotkeyChange},
    {"Scan List 3", "Scan3Hotkey", &TShortCutsForm::Scan3Hotkey, "F3", &TShortCutsForm::Scan3HotkeyChange},
    {"Scan List 4", "Scan4Hotkey", &TShortCutsForm::Scan4Hotkey, "F4", &TShortCutsForm::Scan4HotkeyChange},
    {"Save Puzzle", "SavePuzzleHotkey", &TShortCutsForm::SavePuzzleHotkey, "Ctrl+S",
     &TShortCutsForm::SavePuzzleHotkeyChange},
    {"Open Puzzle", "OpenPuzzleHotkey", &TShortCutsForm::OpenPuzzleHotkey, "Ctrl+O",
     &TShortCutsForm::OpenPuzzleHotkeyChange},
    {"Print Puzzle as Text", "PrintTextPuzzle", &TShortCutsForm::PrintTextPuzzle, "Ctrl+P", nullptr},
    {"Stretch Grid", "StretchGridHotKey", &TShortCutsForm::StretchGridHotKey, "Ctrl+X",
     &TShortCutsForm::StretchGridHotKeyChange},
    {"Squeeze Grid", "SqueezeGridHotkey", &TShortCutsForm::SqueezeGridHotkey, "Ctrl+Z",
     &TShortCutsForm::SqueezeGridHotkeyChange},
    {"Shortcut keys", "HotkeyHotkey", &TShortCutsForm::HotkeyHotkey, "Ctrl+H", &TShortCutsForm::HotkeyHotkeyChange},
    {"Save Puzzle as Text", "SavePuzzleTextHotkey", &TShortCutsForm::SavePuzzleTextHotkey, "Ctrl+Alt+T",
     &TShortCutsForm::SavePuzzleTextHotkeyChange},
    {"Save Puzzle Key", "SavePuzzleKeyHotKey", &TShortCutsForm::SavePuzzleKeyHotKey, "Ctrl+Alt+K",
     &TShortCutsForm::SavePuzzleKeyHotKeyChange},
    {"General Settings", "SettingsHotkey", &TShortCutsForm::SettingsHotkey, "Alt+B", nullptr},
    {"Save Settings", "SaveSettingsHotkey", &TShortCutsForm::SaveSettingsHotkey, "Ctrl+F2",
     &TShortCutsForm::SaveSettingsHotkeyChange},
    {"Conditions On/Off", "ToggleConditionsHotkey", &TShortCutsForm::ToggleConditionsHotkey, "Ctrl+D",
     &TShortCutsForm::ToggleConditionsHotkeyChange},
    {"Puzzle View", "PuzzleViewHotkey", &TShortCutsForm::PuzzleViewHotkey, "Ctrl+E",
     &TShortCutsForm::PuzzleViewHotkeyChange},
    {"Grid View", "GridViewHotkey", &TShortCutsForm::GridViewHotkey, "Ctrl+W", &TShortCutsForm::GridViewHotkeyChange},
    {"Quotes View", "QuotesViewHotkey", &TShortCutsForm::QuotesViewHotkey, "Ctrl+Q",
     &TShortCutsForm::QuotesViewHotkeyChange},
    {"Output Editor View", "OutPutHotKey", &TShortCutsForm::OutPutHotKey, "Ctrl+R",
     &TShortCutsForm::OutPutHotKeyChange},
    {"Initialization File View", "IniFileHotkey", &TShortCutsForm::IniFileHotkey, "Ctrl+I",
     &TShortCutsForm::IniFileHotkeyChange},
    {"Advance one Row", "RowAdvanceHotkey", &TShortCutsForm::RowAdvanceHotkey, "F5",
     &TShortCutsForm::RowAdvanceHotkeyChange},
    {"Make Bitmap (BMP) ", "HotKey13", &TShortCutsForm::HotKey13, "Ctrl+B", nullptr},
};
// The 26 rows split 13 and 13. Row index 12 lands in column 12 / 13 = 0 at top 64 + 24 * 12 = 352.
// Row index 13 starts column 1 at top 64 + 24 * 0 = 64. Adding rows past 26 would push a column
// down past the OK button at y 392.
constexpr int kRowsPerColumn = 13;

}  // namespace

// Qt::Window makes this a separate top-level window even when it has a parent. The controls are
// built first and connected only afterwards.
TShortCutsForm::TShortCutsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ShortCutsForm");
  setWindowTitle("Short Cut Keys");
  setFixedSize(590, 456);
  move(123, 70);
  platform::SetBackgroundColor(this, common::kClSkyBlue);
  // The main window's small face, so the longest labels fit before their boxes.
  QFont small("Arial");
  small.setPixelSize(11);
  setFont(small);

  auto* heading = new QLabel("Puzzle Shortcuts", this);
  QFont big = heading->font();
  big.setPixelSize(19);
  big.setBold(true);
  heading->setFont(big);
  heading->setGeometry(28, 8, 300, 24);
  auto* line =
      new QLabel("Go to each box and press the key combination  you want to use. (No duplicates)", this);
  line->setObjectName("ShortCutsLine");
  line->setGeometry(28, 36, 540, 18);

  // A running index, not the loop variable, gives each row its place in the column and its column.
  int index = 0;
  for (const HotKeyRow& row : kRows) {
    const int column = index / kRowsPerColumn;
    const int top = 64 + 24 * (index % kRowsPerColumn);
    ++index;
    auto* label = new QLabel(QString::fromLatin1(row.label), this);
    // The right column's label starts at x 296 and is 12 pixels wider than the left column's (128
    // against 116), so the longer right-hand texts fit before their boxes at x 424.
    label->setGeometry(column ? 296 : 28, top + 2, column ? 128 : 116, 16);
    // Edits sit 2 pixels above their labels (top against top + 2), so the text lines up with the
    // taller box.
    auto* edit = platform::PlaceControl(new platform::HotKeyEdit(this), row.name, column ? 424 : 144, top, 121, 19);
    edit->SetStartValue(QKeySequence(QString::fromLatin1(row.start)));
    label->setBuddy(edit);
    // This fills the member the row names. It must run before bindHandlers, which reads the same
    // members to connect them.
    this->*row.control = edit;
  }
  // Placed at y 392, below the last row of either column, which ends at 352 + 19.
  ShortCutsExitButton = platform::PlaceControl(new QPushButton("OK", this), "ShortCutsExitButton", 24, 392, 75, 25);
  // Called only once every row's control exists, since it dereferences each stored member.
  bindHandlers();
}

// Only rows with a handler are connected, so 23 of the 26 controls set keys.
void TShortCutsForm::bindHandlers() {
  for (const HotKeyRow& row : kRows)
    if (row.change) connect(this->*row.control, &platform::HotKeyEdit::hotKeyChanged, this, row.change);
  connect(ShortCutsExitButton, &QPushButton::clicked, this, &TShortCutsForm::ShortCutsExitButtonClick);
}

// Until this is called, form_ is null and every change handler does nothing. Keys typed before
// then are not applied later.
void TShortCutsForm::Attach(TForm1* form) { form_ = form; }

// Hides the window rather than closing it: the controls keep what was typed, and keys already
// given stay in force.
void TShortCutsForm::ShortCutsExitButtonClick() { hide(); }

// GiveShortcut's result is ignored. When the main window has no item of that name, the control
// changes nothing and says nothing.
void TShortCutsForm::Give(const char* itemName, const platform::HotKeyEdit* control) {
  if (form_) GiveShortcut(*form_, itemName, control->HotKey());
}

// Keys the controls set; some go to items other than their labels name,
// as the window has always done.
void TShortCutsForm::ClueEditHotKeyChange() { Give("Copy1", ClueEditHotKey); }
// "Simple Scan" goes to the item "Scan1", while the "Scan List 1" control goes to "ScanList11".
// The names differ and are matched exactly.
void TShortCutsForm::ScanSimpleHotkeyChange() { Give("Scan1", ScanSimpleHotkey); }
void TShortCutsForm::ScanConditionsHotkeyChange() { Give("ScanConditional", ScanConditionsHotkey); }
void TShortCutsForm::ClearWordHotKeyChange() { Give("ClearWord1", ClearWordHotKey); }
void TShortCutsForm::Scan1HotkeyChange() { Give("ScanList11", Scan1Hotkey); }
void TShortCutsForm::Scan2HotkeyChange() { Give("ScanList21", Scan2Hotkey); }
void TShortCutsForm::Scan3HotkeyChange() { Give("ScanList31", Scan3Hotkey); }
void TShortCutsForm::Scan4HotkeyChange() { Give("ScanList41", Scan4Hotkey); }
void TShortCutsForm::SavePuzzleHotkeyChange() { Give("Puzzle2", SavePuzzleHotkey); }
void TShortCutsForm::OpenPuzzleHotkeyChange() { Give("Puzzle1", OpenPuzzleHotkey); }
void TShortCutsForm::StretchGridHotKeyChange() { Give("StretchGrid1", StretchGridHotKey); }
void TShortCutsForm::SqueezeGridHotkeyChange() { Give("SqueezeGrid1", SqueezeGridHotkey); }
void TShortCutsForm::HotkeyHotkeyChange() { Give("PuzzleHotkeys1", HotkeyHotkey); }
void TShortCutsForm::SavePuzzleTextHotkeyChange() { Give("SavePuzzleasText1", SavePuzzleTextHotkey); }
void TShortCutsForm::SavePuzzleKeyHotKeyChange() { Give("SavePuzzleKey1", SavePuzzleKeyHotKey); }
void TShortCutsForm::SaveSettingsHotkeyChange() { Give("InitFile1", SaveSettingsHotkey); }
// The item name is looked up exactly as spelled here. If the main window's item were named
// otherwise, the control would do nothing.
void TShortCutsForm::ToggleConditionsHotkeyChange() { Give("ToggleConditonsX", ToggleConditionsHotkey); }
void TShortCutsForm::PuzzleViewHotkeyChange() { Give("Puzzle3", PuzzleViewHotkey); }
void TShortCutsForm::GridViewHotkeyChange() { Give("Grid1", GridViewHotkey); }
void TShortCutsForm::QuotesViewHotkeyChange() { Give("Quotes3", QuotesViewHotkey); }
void TShortCutsForm::OutPutHotKeyChange() { Give("Output1", OutPutHotKey); }
// The "Initialization File View" control sets "IniFile2", while "Save Settings" above sets
// "InitFile1": two separate items.
void TShortCutsForm::IniFileHotkeyChange() { Give("IniFile2", IniFileHotkey); }
void TShortCutsForm::RowAdvanceHotkeyChange() { Give("RowAdvance", RowAdvanceHotkey); }

}  // namespace maker_gui
