// The main window's side of the puzzle browser: Open > Puzzle by Browsing
// Info, the output editor that holds each file looked into, and the open.
#include <QAction>
#include <QTextEdit>

#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/puzzle_browse_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

void TForm1::AttachBrowseForm(TBrowseForm* form) {
  BrowseForm_ = form;
  if (!form) return;
  BrowseFormHost host;
  host.dialogs = ports_.dialogs;
  host.puzzleFolder = &PuzzleFolder;
  host.loadIntoOutputEditor = [this](const std::string& path, const BrowseFormHost::LinesReader& read) {
    OutputEditorRich = true;
    // Only shown, never saved from here: no notice of what rich text it dropped.
    if (!platform::qt::LoadTextFile(*OutputEditor, path, platform::qt::TextMode::kRich)) return false;
    // Held lines are read where they are: a copy of millions costs as much as the read.
    if (const std::vector<std::string>* held = platform::HeldLines(*OutputEditor)) read(*held);
    else read(platform::GetLines(OutputEditor));
    return true;
  };
  host.openPuzzle = [this](const std::string& path) {
    const std::string before = core_->PuzzleFileName;
    core_->PuzzleFileName = path;
    if (common::FileExists(path)) {
      SimplyLoadPuzzle();
      // A refused file leaves the puzzle in hand, and with it its name and
      // caption, so that Save never proposes the refused file.
      if (!PuzzleFileTaken_) {
        core_->PuzzleFileName = before;
        return;
      }
    }
    SetCaption(core_->PuzzleFileName);
  };
  form->Attach(std::move(host));
  EnableCommand("PuzzlebyBrowsing1");
}

void TForm1::ShowPuzzleBrowser() {
  if (BrowseForm_) BrowseForm_->ShowAt(PuzzleFolder);
}

}  // namespace maker_gui
