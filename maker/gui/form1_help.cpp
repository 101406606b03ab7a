// The main window's help: the four topics shown in the help text, saving
// the shown topic, the puzzle grid's colour help and the shortcut keys window.
#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>

#include "common/paths.h"
#include "maker/core/lists.h"
#include "maker/gui/form1.h"
#include "maker/gui/shortcut_keys.h"
#include "maker/gui/shortcuts_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

namespace {

// One plain message: lines end in a single CR, paragraphs are apart by an
// empty line. The colours are those the grid view paints.
constexpr const char* kGridHelp =
    "You can swap any cell's label with any other having the same letter.\r"
    "\r"
    "DARK GREY cells are unmapped: no answer letter has been given\r"
    "a label there yet.\r"
    "\r"
    "BLUE cells are illegal: their word holds the same label twice.\r"
    "Click a blue cell and every cell with that letter turns RED;\r"
    "those are the cells you can choose from for the swap.\r"
    "\r"
    "Click a red cell to make the swap. The blue cell should turn\r"
    "white, which means it is legal now.\r"
    "\r"
    "Clear the blue cells one by one until none is left, and the\r"
    "puzzle conforms to publishing requirements.\r"
    "\r"
    "Cells in yellow on dark blue can be swapped too, but the swap\r"
    "leaves an illegal cell behind.\r"
    "\r"
    "VERY LIGHT GREY cells mark the most common (easiest) words while\r"
    "that feature is on: choose Highlight Common Words in this menu.\r"
    "\r"
    "Many smaller puzzles cannot be made legal at all, however often\r"
    "you swap. That is normal and nothing to worry about: just leave\r"
    "the last blue cells as they are.";

}  // namespace

void TForm1::bindHelpHandlers() {
  connect(MenuItem("Basics1"), &QAction::triggered, this, &TForm1::Basics1Click);
  connect(MenuItem("heProcess1"), &QAction::triggered, this, &TForm1::heProcess1Click);
  connect(MenuItem("Advanced1"), &QAction::triggered, this, &TForm1::Advanced1Click);
  connect(MenuItem("MoreTipsShortcuts1"), &QAction::triggered, this, &TForm1::MoreTipsShortcuts1Click);
  connect(MenuItem("SaveHelpfile1"), &QAction::triggered, this, &TForm1::SaveHelpfile1Click);
  connect(MenuItem("GridHelp"), &QAction::triggered, this, &TForm1::GridHelpClick);
  connect(MenuItem("PuzzleHotkeys1"), &QAction::triggered, this, &TForm1::PuzzleHotkeys1Click);
  new ShortcutArbiter(*this);
}

void TForm1::Basics1Click() { ShowHelpTopic(1); }
void TForm1::heProcess1Click() { ShowHelpTopic(2); }
void TForm1::Advanced1Click() { ShowHelpTopic(3); }
void TForm1::MoreTipsShortcuts1Click() { ShowHelpTopic(4); }

void TForm1::SetHelpRect() { platform::SetTextInset(HelpFile, 2, 2, 2, 2); }

void TForm1::ShowHelpTopic(int k) {
  if (k == 1) SetHelpRect();
  // The side picture belongs to the puzzle view alone.
  SideBitMap->setVisible(false);
  RestoreStatusArea();
  ClearBottomGridControls();
  RestoreBottomArea();
  if (CharPoolIsInvisible()) ReappearCharPool();
  HelpFile->setVisible(true);
  for (QWidget* w : {static_cast<QWidget*>(PuzzleGrid), static_cast<QWidget*>(KeyWords),
                     static_cast<QWidget*>(QuotesEditor), static_cast<QWidget*>(OutputEditor),
                     static_cast<QWidget*>(IniFile)})
    w->setVisible(false);
  if (AllListsAreInivisible()) Cluelist->setVisible(true);
  // The caption stands over the list area: it names the list that shows
  // there, not the output editor the help text covers.
  NameShownView();

  const std::string path = common::ProgramFolder() + HelpTopicFiles[k];
  if (!common::FileExists(path)) {
    ports_.dialogs->ShowMessage("Cannot find file " + path);
    return;
  }
  if (platform::qt::LoadTextFile(*HelpFile, path, platform::qt::TextMode::kRich)) {
    CurrentHelpFile = path;
    // A load resets the document's margins.
    SetHelpRect();
    // A topic opens at its top, also when loaded before the window first
    // shows (the load leaves the caret at the end, which the first layout
    // scrolls to).
    HelpFile->moveCursor(QTextCursor::Start);
    HelpFile->verticalScrollBar()->setValue(0);
  } else {
    ports_.dialogs->ShowMessage(maker::kCouldNotLoadFile);
  }
}

void TForm1::SaveHelpfile1Click() {
  SaveDialog1.fileName = CurrentHelpFile;
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return;
  if (!platform::qt::SaveTextFile(*HelpFile, SaveDialog1.fileName, platform::qt::TextMode::kRich))
    ports_.dialogs->ShowMessage(maker::kCouldNotSaveFile);
}

void TForm1::GridHelpClick() { ports_.dialogs->ShowMessage(kGridHelp); }

void TForm1::AttachShortCutsForm(TShortCutsForm* form) {
  ShortCutsForm_ = form;
  if (form) form->Attach(this);
  EnableCommand("PuzzleHotkeys1", form != nullptr);
}

void TForm1::PuzzleHotkeys1Click() {
  if (!ShortCutsForm_) return;
  ShortCutsForm_->show();
  ShortCutsForm_->raise();
  ShortCutsForm_->activateWindow();
  ShortCutsForm_->setFocus();
}

}  // namespace maker_gui
