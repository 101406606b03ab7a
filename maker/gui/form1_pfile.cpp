// The main window's puzzle file commands: Open > Puzzle and the silent load,
// Save > Puzzle. The file's text passes through the output editor; the core
// builds and checks the lines.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/puzzle_file.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

namespace {
const char* const kPuzzleFilter = "Quillet3 Files|*.qlt|Text Files|*.txt|All Files|*.*";
}  // namespace

// The window's part of laying a file in, in the reader's order.
class PuzzleFileWindowSteps : public maker::PuzzleFileSteps {
 public:
  explicit PuzzleFileWindowSteps(TForm1& form) : f_(form) {}
  void SetTitle(const std::string& title) override { f_.TitleEdit->setText(platform::ToQString(title)); }
  void SetByline(const std::string& byline) override { f_.BylineEdit->setText(platform::ToQString(byline)); }
  void SetPuzzleGridColor(int32_t color) override { f_.SetPuzzleGridColor(color); }
  void SetClueLine(int row, const std::string& line) override { f_.SetClueListLine(row, line); }
  void PuzzleView() override { f_.PuzzleView(); }
  void RankSortButtonClick() override { f_.RankSortButtonClick(); }
  void SortPoolButtonClick() override { f_.SortPoolButtonClick(); }
  void AlphaSortView() override { f_.AlphaSortView(); }
  void ClueListButtonClick() override { f_.ClueListButtonClick(); }
  void SelectFirstClue() override {
    QTextEdit* list = f_.Cluelist;
    QTextCursor cursor = list->textCursor();
    const int last = list->document()->characterCount() - 1;
    cursor.setPosition(std::min(1, last));
    cursor.setPosition(std::min(2, last), QTextCursor::KeepAnchor);
    list->setTextCursor(cursor);
    list->viewport()->update();
  }
  void SetCaption(const std::string& name) override { f_.SetCaption(name); }

 private:
  TForm1& f_;
};

void TForm1::BindPuzzleFileCommands() {
  connect(MenuItem("Puzzle1"), &QAction::triggered, this, &TForm1::Puzzle1Click);
  connect(MenuItem("Puzzle2"), &QAction::triggered, this, [this] { Puzzle2Click(); });
  EnableCommand("Puzzle1");
  EnableCommand("Puzzle2");
  SaveDialog1.title = "Save File";
}

void TForm1::SetClueListLine(int row, const std::string& line) {
  std::vector<std::string> lines = ClueLines();
  if (static_cast<int>(lines.size()) <= row) lines.resize(static_cast<size_t>(row) + 1);
  lines[static_cast<size_t>(row)] = line;
  SetClueLines(lines);
}

// ---------------------------------------------------------------- reading

// The file, split once, goes into the output editor in one call and its lines
// to the reader: a big file is not read back out of the editor line by line.
// The editor keeps a big file's lines itself (lines is left empty) and the
// reader reads them there. False (the editor emptied, no lines) when it
// cannot be read.
bool TForm1::LoadIntoOutputEditor(const std::string& path, std::vector<std::string>& lines) {
  QTextEdit* output = OutputEditor;
  output->clear();
  lines.clear();
  std::string bytes;
  if (!common::ReadFileBytes(path, bytes)) return false;
  lines = common::SplitLines(bytes);
  bytes = std::string();
  platform::qt::SetPlainLines(*output, std::move(lines));
  if (platform::HeldLines(*output)) lines.clear();
  return true;
}

void TForm1::LoadPuzzleSilently() {
  PuzzleViewButtonClick();
  AskBeforeOpen = false;
  Puzzle1Click();
}

void TForm1::Puzzle1Click() {
  platform::BusyGuard busy(ports_.busy);  // dialogs asked here show the arrow
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  PuzzleFileTaken_ = false;
  resetHeuristicSearch();
  ReloadWordLists1Click();

  const bool fromDialog = AskBeforeOpen;
  std::string chosen;
  std::vector<std::string> lines;  // the file's lines, as the output editor shows them
  bool loaded = false;
  if (fromDialog) {
    if (dialogs.Message(platform::MsgKind::Warning, platform::MsgButtons::YesNo,
                        "This will erase the current puzzle! \rAre you sure you want to do that?") !=
        platform::MsgResult::Yes)
      return;
    OpenDialog1.title = "Open File";
    OpenDialog1.filter = kPuzzleFilter;
    OpenDialog1.fileName = core.PuzzleFileName;
    OpenDialog1.initialDir = PuzzleFolder;
    if (!dialogs.Execute(OpenDialog1, false)) return;
    chosen = OpenDialog1.fileName;
    loaded = LoadIntoOutputEditor(chosen, lines);
    if (!loaded) dialogs.ShowMessage("Could not load file ");
  } else {
    chosen = core.PuzzleFileName;
    if (!common::FileExists(chosen)) {
      dialogs.ShowMessage("File " + chosen + " does not exist");
      AskBeforeOpen = true;
      return;
    }
    loaded = LoadIntoOutputEditor(chosen, lines);
    if (!loaded) dialogs.ShowMessage("Last file, " + chosen + " not found");
    AskBeforeOpen = true;
  }

  // The file is checked whole first: a refused one leaves the puzzle, its
  // name and the caption as they were.
  maker::PuzzleFileContent content;
  std::string refusal;
  const std::vector<std::string>* held = platform::HeldLines(*OutputEditor);
  if (!maker::ParsePuzzleFile(held ? *held : lines, content, refusal)) {
    dialogs.ShowMessage(refusal);
    return;
  }
  if (loaded) {
    if (fromDialog) {
      SetCaption(chosen);
      core.PuzzleFileName = chosen;
      PuzzleFolder = common::ExtractFilePath(chosen);
    }
    LastPuzzleFile = chosen;
  }
  PuzzleFileWindowSteps steps(*this);
  maker::LayInPuzzleFile(core, content, steps);
  PuzzleFileTaken_ = true;
  if (core.PuzzleActive) SelectFirstAnswer();
}

// ---------------------------------------------------------------- writing

SaveOutcome TForm1::SavePuzzleFile() {
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (!core.PuzzleActive) return SaveOutcome::NothingToSave;

  QLineEdit* titleEdit = TitleEdit;
  QLineEdit* bylineEdit = BylineEdit;
  maker::PuzzleFileTexts texts{ClueLines(), platform::FromQString(titleEdit->text()),
                               platform::FromQString(bylineEdit->text())};
  const std::string typedTitle = texts.title, typedByline = texts.byline;
  std::vector<std::string> lines;
  // A marker in the title, byline or copyright is refused before anything changes.
  if (!maker::BuildPuzzleFile(core, texts, lines)) return SaveOutcome::Failed;
  if (texts.title != typedTitle) titleEdit->setText(platform::ToQString(texts.title));
  if (texts.byline != typedByline) bylineEdit->setText(platform::ToQString(texts.byline));

  QTextEdit* output = OutputEditor;
  output->clear();
  output->document()->setModified(false);
  platform::SetLines(output, lines);

  SaveDialog1.title = "Save Puzzle File";
  SaveDialog1.filter = kPuzzleFilter;
  SaveDialog1.fileName = core.PuzzleFileName;
  const std::string folder = common::ExtractFilePath(core.PuzzleFileName);
  SaveDialog1.initialDir = folder.empty() ? PuzzleFolder : folder;
  SaveOutcome outcome = SaveOutcome::Cancelled;
  if (dialogs.ExecuteSaveOwnQuestion(SaveDialog1)) {
    OutputEditorRich = false;
    const std::string chosen = SaveDialog1.fileName;
    if (!common::FileExists(chosen) || dialogs.Confirm("File " + chosen + " exists! Overwrite ?")) {
      // The editor's lines, whole through a temporary file.
      const size_t lost = UnwritableInTypedTexts(core.Puzzle.NumKeywords, true);
      if (!platform::qt::MayWritePlainText(dialogs, lost)) {
        outcome = SaveOutcome::Declined;
      } else if (common::WriteLines(chosen, platform::GetLines(output))) {
        core.PuzzleFileName = chosen;
        LastPuzzleFile = chosen;
        PuzzleFolder = common::ExtractFilePath(chosen);
        // Characters written as "?" are still only in the window: it stays changed.
        if (lost == 0) core.PuzzleChanged = false;
        outcome = SaveOutcome::Saved;
      } else {
        dialogs.ShowMessage("Could not save file ");
        outcome = SaveOutcome::Failed;
      }
      OutputEditorRich = true;
    }
  }
  SaveDialog1.title = "Save File";
  SetCaption(core.PuzzleFileName);
  return outcome;
}

// ---------------------------------------------------------------- helpers

// As the settings set it: the Windows value kept, so that it is written back unchanged.
void TForm1::SetPuzzleGridColor(int32_t color) {
  QPalette pal = PuzzleGrid->palette();
  const QColor shown = platform::WinColorToQColor(color);
  pal.setColor(QPalette::Base, shown);
  pal.setColor(QPalette::Window, shown);
  PuzzleGrid->setPalette(pal);
  PuzzleGrid->setAutoFillBackground(true);
  PuzzleGrid->setProperty("winColor", color);
}

}  // namespace maker_gui
