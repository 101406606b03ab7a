// The main window's puzzle file commands: Open > Puzzle and the silent load,
// Save > Puzzle. The file's text passes through the output editor; the core
// builds and checks the lines.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/puzzle_file.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

namespace {

const char* const kPuzzleFilter = "Quillet3 Files|*.qlt|Text Files|*.txt|All Files|*.*";

// The menu command of that name; made in the named menu when the window has none yet.
QAction* FindOrAddCommand(QMainWindow* window, const char* name, const char* menuName, const char* menuCaption,
                          const char* caption) {
  if (auto* action = window->findChild<QAction*>(name)) return action;
  QMenu* menu = window->menuBar()->findChild<QMenu*>(menuName);
  if (!menu) {
    menu = window->menuBar()->addMenu(menuCaption);
    menu->setObjectName(menuName);
  }
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

// The window's part of laying a file in, in the reader's order.
class PuzzleFileWindowSteps : public maker::PuzzleFileSteps {
 public:
  explicit PuzzleFileWindowSteps(TForm1& form) : f_(form) {}
  void SetTitle(const std::string& title) override {
    f_.PuzzleFileEdit("TitleEdit")->setText(platform::ToQString(title));
  }
  void SetByline(const std::string& byline) override {
    f_.PuzzleFileEdit("BylineEdit")->setText(platform::ToQString(byline));
  }
  void SetPuzzleGridColor(int32_t color) override { f_.SetPuzzleGridColor(color); }
  void SetClueLine(int row, const std::string& line) override { f_.SetClueListLine(row, line); }
  void UpdateAllCellWords() override { f_.UpdateAllCellWords(); }
  void MarkIllegalCells() override { f_.MarkIllegalCells(); }
  void MarkCommonWords() override { f_.MarkCommonWords(); }
  void PuzzleView() override { f_.PuzzleView(); }
  void RankSortButtonClick() override { f_.RankSortButtonClick(); }
  void SortPoolButtonClick() override { f_.SortPoolButtonClick(); }
  void AlphaSortView() override { f_.AlphaSortView(); }
  void ClueListButtonClick() override { f_.ClueListButtonClick(); }
  void SelectFirstClue() override {
    QWidget* list = f_.PuzzleFileClueList();
    auto select = [](auto* edit) {
      QTextCursor cursor = edit->textCursor();
      cursor.setPosition(std::min(1, edit->document()->characterCount() - 1));
      cursor.setPosition(std::min(2, edit->document()->characterCount() - 1), QTextCursor::KeepAnchor);
      edit->setTextCursor(cursor);
      edit->viewport()->update();
    };
    if (auto* rich = qobject_cast<QTextEdit*>(list))
      select(rich);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(list))
      select(plain);
  }
  void CheckNumEmpty() override { f_.CheckNumEmpty(); }
  void SetCaption(const std::string& name) override { f_.SetCaption(name); }

 private:
  TForm1& f_;
};

void TForm1::BindPuzzleFileCommands() {
  QAction* open = FindOrAddCommand(this, "Puzzle1", "Open1", "Open", "Puzzle");
  QAction* save = FindOrAddCommand(this, "Puzzle2", "Save1", "Save", "Puzzle");
  save->setShortcut(QKeySequence("Ctrl+S"));
  open->setEnabled(true);
  save->setEnabled(true);
  connect(open, &QAction::triggered, this, &TForm1::Puzzle1Click);
  connect(save, &QAction::triggered, this, [this] { Puzzle2Click(); });
  SaveDialog1.title = "Save File";
  // The controls the file passes through, where the window has none yet.
  PuzzleFileOutputEditor();
  PuzzleFileEdit("TitleEdit");
  PuzzleFileEdit("BylineEdit");
  PuzzleFileClueList();
}

QTextEdit* TForm1::PuzzleFileOutputEditor() {
  if (auto* edit = findChild<QTextEdit*>("OutputEditor")) return edit;
  auto* edit = new QTextEdit(centralWidget());
  edit->setObjectName("OutputEditor");
  edit->setLineWrapMode(QTextEdit::NoWrap);
  edit->setVisible(false);
  return edit;
}

QLineEdit* TForm1::PuzzleFileEdit(const char* name) {
  if (auto* edit = findChild<QLineEdit*>(name)) return edit;
  auto* edit = new QLineEdit(centralWidget());
  edit->setObjectName(name);
  edit->setVisible(false);
  return edit;
}

QWidget* TForm1::PuzzleFileClueList() {
  if (auto* list = findChild<QTextEdit*>("Cluelist")) return list;
  if (auto* list = findChild<QPlainTextEdit*>("Cluelist")) return list;
  auto* list = new QTextEdit(centralWidget());
  list->setObjectName("Cluelist");
  list->setVisible(false);
  return list;
}

std::vector<std::string> TForm1::ClueListLines() {
  QWidget* list = PuzzleFileClueList();
  if (auto* rich = qobject_cast<QTextEdit*>(list)) return platform::GetLines(rich);
  return platform::GetLines(qobject_cast<QPlainTextEdit*>(list));
}

void TForm1::SetClueListLine(int row, const std::string& line) {
  std::vector<std::string> lines = ClueListLines();
  if (static_cast<int>(lines.size()) <= row) lines.resize(static_cast<size_t>(row) + 1);
  lines[static_cast<size_t>(row)] = line;
  QWidget* list = PuzzleFileClueList();
  if (auto* rich = qobject_cast<QTextEdit*>(list))
    platform::SetLines(rich, lines);
  else
    platform::SetLines(qobject_cast<QPlainTextEdit*>(list), lines);
}

// ---------------------------------------------------------------- reading

void TForm1::LoadPuzzleSilently() {
  PuzzleViewButtonClick();
  AskBeforeOpen = false;
  Puzzle1Click();
}

void TForm1::Puzzle1Click() {
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  resetHeuristicSearch();
  ReloadWordLists1Click();

  QTextEdit* output = PuzzleFileOutputEditor();
  const bool fromDialog = AskBeforeOpen;
  std::string chosen;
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
    output->clear();
    loaded = platform::qt::LoadTextFile(*output, chosen, platform::qt::TextMode::kPlain);
    if (!loaded) dialogs.ShowMessage("Could not load file ");
  } else {
    chosen = core.PuzzleFileName;
    if (!common::FileExists(chosen)) {
      dialogs.ShowMessage("File " + chosen + " does not exist");
      AskBeforeOpen = true;
      return;
    }
    output->clear();
    loaded = platform::qt::LoadTextFile(*output, chosen, platform::qt::TextMode::kPlain);
    if (!loaded) dialogs.ShowMessage("Last file, " + chosen + " not found");
    AskBeforeOpen = true;
  }

  // The file is checked whole first: a refused one leaves the puzzle, its
  // name and the caption as they were.
  maker::PuzzleFileContent content;
  std::string refusal;
  if (!maker::ParsePuzzleFile(platform::GetLines(output), content, refusal)) {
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
}

// ---------------------------------------------------------------- writing

SaveOutcome TForm1::SavePuzzleFile() {
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (!core.PuzzleActive) return SaveOutcome::NothingToSave;

  QLineEdit* titleEdit = PuzzleFileEdit("TitleEdit");
  QLineEdit* bylineEdit = PuzzleFileEdit("BylineEdit");
  maker::PuzzleFileTexts texts{ClueListLines(), platform::FromQString(titleEdit->text()),
                               platform::FromQString(bylineEdit->text())};
  const std::string typedTitle = texts.title, typedByline = texts.byline;
  std::vector<std::string> lines;
  // A marker in the title, byline or copyright is refused before anything changes.
  if (!maker::BuildPuzzleFile(core, texts, lines)) return SaveOutcome::Failed;
  if (texts.title != typedTitle) titleEdit->setText(platform::ToQString(texts.title));
  if (texts.byline != typedByline) bylineEdit->setText(platform::ToQString(texts.byline));

  QTextEdit* output = PuzzleFileOutputEditor();
  output->clear();
  output->document()->setModified(false);
  platform::SetLines(output, lines);

  SaveDialog1.title = "Save Puzzle File";
  SaveDialog1.filter = kPuzzleFilter;
  SaveDialog1.fileName = core.PuzzleFileName;
  const std::string folder = common::ExtractFilePath(core.PuzzleFileName);
  SaveDialog1.initialDir = folder.empty() ? PuzzleFolder : folder;
  SaveOutcome outcome = SaveOutcome::Cancelled;
  if (dialogs.Execute(SaveDialog1, true)) {
    OutputEditorRich = false;
    const std::string chosen = SaveDialog1.fileName;
    if (!common::FileExists(chosen) || dialogs.Confirm("File " + chosen + " exists! Overwrite ?")) {
      // The editor's lines, whole through a temporary file.
      if (common::WriteLines(chosen, platform::GetLines(output))) {
        core.PuzzleFileName = chosen;
        LastPuzzleFile = chosen;
        PuzzleFolder = common::ExtractFilePath(chosen);
        core.PuzzleChanged = false;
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

// ---------------------------------------------------------------- later work

// The word lists' reload: filled by the word list work.
void TForm1::ReloadWordLists1Click() {}
// The heuristic button's state: filled by the heuristic search work.
void TForm1::CheckNumEmpty() {}
// The clue list view: filled by the main window views.
void TForm1::ClueListButtonClick() {}
// The puzzle view button: filled by the main window views.
void TForm1::PuzzleViewButtonClick() {}
// The puzzle grid's colour: filled by the puzzle grid view.
void TForm1::SetPuzzleGridColor(int32_t) {}
// Cell words, legality and common-word marks: filled by the label legality
// and puzzle grid view work.
void TForm1::UpdateAllCellWords() {}
void TForm1::MarkIllegalCells() {}
void TForm1::MarkCommonWords() {}

}  // namespace maker_gui
