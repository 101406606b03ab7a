// The main window's word lists, quotes file and output file: opening and
// saving them, editing the lists (add, delete, clear, copy, reload), moving
// lines between the output editor and the lists, and Delete from Dictionary.
#include <algorithm>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/lists.h"
#include "maker/gui/control_files.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

namespace {

// Pairs of description and pattern, separated by '|'. They are set on the open and save dialogs
// only when those dialogs have no filter yet.
constexpr const char* kDialogFilter = "Quillet3 Files|*.qlt|Text Files|*.txt|All Files|*.*";

// Passes the key presses of a list to its key-down handler; the handler's
// answer says whether the key was used up.
class ListKeys : public QObject {
 public:
  // The filter is parented to the list, so Qt deletes it with the list. That is why the `new` in
  // bindListHandlers needs no matching delete.
  ListKeys(QWidget* list, std::function<bool(int)> onKey) : QObject(list), onKey_(std::move(onKey)) {
    list->installEventFilter(this);
  }

 protected:
  // Only key presses reach the handler. Returning true stops the key from reaching the list, and
  // every other event passes on unchanged.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    return onKey_(static_cast<QKeyEvent*>(e)->key());
  }

 private:
  std::function<bool(int)> onKey_;
};

// The row of the selected entry, -1 when none is selected.
int SelectedRow(const platform::LineListView* list) {
  // A row can be current without being selected, for example after clearSelection, so both are
  // checked. Such a row counts as no selection.
  const int row = list->currentRow();
  return row >= 0 && list->IsSelected(row) ? row : -1;
}

// The folder part of a path. It is empty for a bare file name, so callers keep PuzzleFolder
// unchanged in that case.
std::string FolderOf(const std::string& path) { return common::ExtractFilePath(path); }

}  // namespace

// The output file name is always reset to its default here. The dialog titles and filters are
// filled in only when they are still empty, so values set earlier survive.
void TForm1::bindListHandlers() {
  OutputFile = "output.txt";
  if (OpenDialog1.title.empty()) OpenDialog1.title = "Open File";
  if (OpenDialog1.filter.empty()) OpenDialog1.filter = kDialogFilter;
  if (SaveDialog1.filter.empty()) SaveDialog1.filter = kDialogFilter;

  // Each entry pairs a menu item name with the handler its click runs. The table's type allows
  // only handlers that take and return nothing.
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"Quotes1", &TForm1::Quotes1Click},
      {"OutPut3", &TForm1::OutPut3Click},
      {"Output2", &TForm1::Output2Click},
      {"SaveOutputFile1", &TForm1::SaveOutputFile1Click},
      {"Wordlist11", &TForm1::Wordlist11Click},
      {"Wordlist21", &TForm1::Wordlist21Click},
      {"Wordlist31", &TForm1::Wordlist31Click},
      {"Wordlist41", &TForm1::Wordlist41Click},
      {"LoadList11", &TForm1::LoadList11Click},
      {"LoadList21", &TForm1::LoadList21Click},
      {"LoadList31", &TForm1::LoadList31Click},
      {"LoadList41", &TForm1::LoadList41Click},
      {"Wordlist12", &TForm1::Wordlist12Click},
      {"Wordlist22", &TForm1::Wordlist22Click},
      {"Wordlist32", &TForm1::Wordlist32Click},
      {"Wordlist42", &TForm1::Wordlist42Click},
      {"SaveList11", &TForm1::SaveList11Click},
      {"SaveList21", &TForm1::SaveList21Click},
      {"SaveList31", &TForm1::SaveList31Click},
      {"SaveList41", &TForm1::SaveList41Click},
      {"ReloadWordLists1", &TForm1::ReloadWordLists1Click},
      {"ClearList1", &TForm1::ClearList1Click},
      {"Clearlist2", &TForm1::Clearlist2Click},
      {"Clearlist3", &TForm1::Clearlist3Click},
      {"ClearList4", &TForm1::ClearList4Click},
      {"AddanItem1", &TForm1::AddanItem1Click},
      {"addword2", &TForm1::addword2Click},
      {"AddItem1", &TForm1::AddItem1Click},
      {"AddItem2", &TForm1::AddItem2Click},
      {"AddFromOutput", &TForm1::AddFromOutputClick},
      {"AddToWord2", &TForm1::AddToWord2Click},
      {"AddfromOutputEditor1", &TForm1::AddfromOutputEditor1Click},
      {"AddfromOutputEditor2", &TForm1::AddfromOutputEditor2Click},
      {"AddThisItemtoOutputEditor1", &TForm1::AddThisItemtoOutputEditor1Click},
      {"List1Copy", &TForm1::List1CopyClick},
      {"List2copy", &TForm1::List2copyClick},
      {"List3copy", &TForm1::List3copyClick},
      {"List4copy", &TForm1::List4copyClick},
      {"CandidateCopy", &TForm1::CandidateCopyClick},
      {"Dictionary", &TForm1::DictionaryClick},
  };
  BindCommands(commands);
  // Save > Quotes returns how the save ended, for the close questions.
  EnableCommand("Quotes2");
  // Quotes2 is connected by hand through a lambda, since a handler that returns a value does not
  // fit the void-only command table.
  connect(MenuItem("Quotes2"), &QAction::triggered, this, [this] { Quotes2Click(); });

  connect(AddListItemEdit, &QLineEdit::returnPressed, this, &TForm1::AddListItemEditKeyPress);
  // Slot 0 is empty so that each index matches its list number, 1 to 4.
  void (TForm1::*keyDown[5])(int) = {nullptr, &TForm1::Wordlist1KeyDown, &TForm1::Wordlist2KeyDown,
                                     &TForm1::Wordlist3KeyDown, &TForm1::Wordlist4KeyDown};
  for (int n = 1; n <= 4; ++n) {
    // Every key goes to the list's handler. Only Delete is used up, even when no row is selected,
    // so arrows and typing still work in the list.
    new ListKeys(Wordlist[n], [this, h = keyDown[n]](int key) {
      (this->*h)(key);
      return key == Qt::Key_Delete;
    });
  }
}

// ---------------------------------------------------------------- quotes file

void TForm1::Quotes1Click() {
  // Every path that ends without opening a file puts PuzzleFolder back to its value from before
  // the dialog.
  platform::Dialogs& dialogs = *ports_.dialogs;
  maker::MakerCore& core = *core_;
  const std::string old = QuotesFile;
  const std::string folderBefore = PuzzleFolder;
  OpenDialog1.title = "Open File";
  OpenDialog1.fileName = QuotesFile;
  OpenDialog1.initialDir = PuzzleFolder;
  if (!dialogs.Execute(OpenDialog1, false)) return;
  const std::string chosen = OpenDialog1.fileName;

  // The question comes only when the quotes have edits and a different file was chosen. Choosing
  // the same file again reloads it without asking, and answering No opens the new file, dropping
  // the edits.
  if (core.QuotesChanged && chosen != old &&
      dialogs.Message(platform::MsgKind::Warning, platform::MsgButtons::YesNo, maker::QuotesModifiedQuestion(old)) ==
          platform::MsgResult::Yes) {
    // No to writing "?" keeps the edits, and nothing opens.
    if (!MayWriteQuotes()) {
      PuzzleFolder = folderBefore;
      return;
    }
    if (!common::WriteLines(old, platform::GetLines(QuotesEditor))) {
      // The edits the user asked to keep stay in the editor: nothing opens.
      dialogs.ShowMessage("Cannot save file " + old);
      PuzzleFolder = folderBefore;
      return;
    }
  }

  // A failed load leaves both QuotesFile and the editor's changed flag as they were.
  if (!LoadFileIntoControl(*QuotesEditor, chosen)) {
    dialogs.ShowMessage(maker::kCouldNotLoadFile);
    PuzzleFolder = folderBefore;
    return;
  }
  QuotesFile = chosen;
  // A bare file name has no folder part, so PuzzleFolder keeps its value.
  if (!FolderOf(chosen).empty()) PuzzleFolder = FolderOf(chosen);
  QuotesView();
  core.QuotesChanged = false;
}

// Counts the characters in the quotes document that plain text cannot hold, and lets
// MayWritePlainText decide from that count whether writing goes ahead.
bool TForm1::MayWriteQuotes() {
  return platform::qt::MayWritePlainText(*ports_.dialogs,
                                         platform::qt::UnwritableAsPlainText(*QuotesEditor->document()));
}

// Returns Cancelled when the dialog or the overwrite question is refused, Declined when the lossy
// write is refused, Failed when writing fails, and Saved otherwise. QuotesFile changes only on
// Saved.
SaveOutcome TForm1::SaveQuotesFile() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  const std::string folderBefore = PuzzleFolder;
  SaveDialog1.title = "Save Quotes File";
  SaveDialog1.fileName = QuotesFile;
  SaveDialog1.initialDir = PuzzleFolder;
  if (!dialogs.ExecuteSaveOwnQuestion(SaveDialog1)) return SaveOutcome::Cancelled;
  const std::string chosen = SaveDialog1.fileName;
  if (common::FileExists(chosen) && !dialogs.Confirm(maker::QuotesOverwriteQuestion(chosen))) {
    PuzzleFolder = folderBefore;
    return SaveOutcome::Cancelled;
  }
  // The count is kept because it decides both the question here and whether the changed flag can
  // be cleared below.
  const size_t lost = platform::qt::UnwritableAsPlainText(*QuotesEditor->document());
  if (!platform::qt::MayWritePlainText(dialogs, lost)) {
    PuzzleFolder = folderBefore;
    return SaveOutcome::Declined;
  }
  if (!common::WriteLines(chosen, platform::GetLines(QuotesEditor))) {
    dialogs.ShowMessage(maker::kCouldNotSaveFile);
    PuzzleFolder = folderBefore;
    return SaveOutcome::Failed;
  }
  QuotesFile = chosen;
  if (!FolderOf(chosen).empty()) PuzzleFolder = FolderOf(chosen);
  // Characters written as "?" are still only in the editor: it stays changed.
  if (lost == 0) core_->QuotesChanged = false;
  return SaveOutcome::Saved;
}

// ---------------------------------------------------------------- output file

void TForm1::OutPut3Click() {
  // Unlike the quotes file, no initial folder is set here, and PuzzleFolder is not touched.
  OpenDialog1.title = "Open File";
  OpenDialog1.fileName = OutputFile;
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  const std::string chosen = OpenDialog1.fileName;
  // An RTF file shows with its formatting, any other file as its text.
  common::RtfLosses losses;
  if (!platform::qt::LoadTextFile(*OutputEditor, chosen, platform::qt::TextMode::kRich, nullptr, &losses)) {
    ports_.dialogs->ShowMessage(maker::kCouldNotLoadFile);
    return;
  }
  OutputFile = chosen;
  // The guard records what the RTF load lost before the view switches. Notify runs after
  // OutPutView, so any message about the load comes once the output view is shown.
  OutputLoadGuard.Loaded(chosen, losses);
  OutPutView();
  OutputLoadGuard.Notify(*ports_.dialogs);
}

// Calls SaveOutputFile without a count, so its default for already-lost characters applies.
void TForm1::Output2Click() {
  SaveDialog1.title = "Save Output File";
  SaveOutputFile();
}

void TForm1::SaveOutputFile1Click() { Output2Click(); }

// The checks run in this order: dialog, overwrite, lossy plain text, then the load guard. Any
// refusal returns with OutputFile unchanged. `lost` adds characters the caller already knows are
// lost to those the editor itself cannot write.
void TForm1::SaveOutputFile(size_t lost) {
  platform::Dialogs& dialogs = *ports_.dialogs;
  SaveDialog1.fileName = OutputFile;
  if (!dialogs.ExecuteSaveOwnQuestion(SaveDialog1)) return;
  const std::string chosen = SaveDialog1.fileName;
  if (common::FileExists(chosen) && !dialogs.Confirm(maker::OutputOverwriteQuestion(chosen))) return;
  // Rich output is written as rich text, so only plain text asks about lost characters.
  if (!OutputEditorRich &&
      !platform::qt::MayWritePlainText(dialogs, lost + platform::qt::UnwritableAsPlainText(*OutputEditor)))
    return;
  if (!OutputLoadGuard.MaySaveTo(dialogs, chosen)) return;
  // Plain text is the editor's lines, as a memo keeps them: a text read and
  // saved again does not grow an empty last line.
  const bool saved = OutputEditorRich
                         ? platform::qt::SaveTextFile(*OutputEditor, chosen, platform::qt::TextMode::kRich)
                         : common::WriteLines(chosen, platform::GetLines(OutputEditor));
  if (!saved) {
    dialogs.ShowMessage(maker::kCouldNotSaveFile);
    return;
  }
  // The guard learns the save first, then OutputFile takes the new name, and only after a
  // successful write.
  OutputLoadGuard.Saved(chosen);
  OutputFile = chosen;
}

// ---------------------------------------------------------------- word list files

void TForm1::OpenWordList(int n) {
  // On a failed load, WordListFiles[n] and the visible list stay as they were.
  OpenDialog1.title = "Open File";
  OpenDialog1.fileName = WordListFiles[n];
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  const std::string chosen = OpenDialog1.fileName;
  // The busy indicator covers only the load, after the dialog has closed.
  platform::BusyGuard busy(ports_.busy);
  if (!LoadFileIntoControl(*Wordlist[n], chosen)) {
    ports_.dialogs->ShowMessage(maker::kCouldNotLoadFile);
    return;
  }
  WordListFiles[n] = chosen;
  AllListsInvisible();
  Wordlist[n]->setVisible(true);
  UpdateListLabel(n);
}

// List n is shown before the dialog opens, so the list being saved is the one on screen.
void TForm1::SaveWordList(int n) {
  SaveDialog1.title = maker::SaveWordlistTitle(n);
  SaveDialog1.fileName = WordListFiles[n];
  AllListsInvisible();
  Wordlist[n]->setVisible(true);
  UpdateListLabel(n);
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return;
  const std::string chosen = SaveDialog1.fileName;
  if (!common::WriteLines(chosen, Wordlist[n]->Lines())) {
    ports_.dialogs->ShowMessage(maker::kCouldNotSaveFile);
    return;
  }
  WordListFiles[n] = chosen;
}

// The Load and Save menu items forward to these handlers, so both menus share one path for each
// list.
void TForm1::Wordlist11Click() { OpenWordList(1); }
void TForm1::Wordlist21Click() { OpenWordList(2); }
void TForm1::Wordlist31Click() { OpenWordList(3); }
void TForm1::Wordlist41Click() { OpenWordList(4); }
void TForm1::LoadList11Click() { Wordlist11Click(); }
void TForm1::LoadList21Click() { Wordlist21Click(); }
void TForm1::LoadList31Click() { Wordlist31Click(); }
void TForm1::LoadList41Click() { Wordlist41Click(); }
void TForm1::Wordlist12Click() { SaveWordList(1); }
void TForm1::Wordlist22Click() { SaveWordList(2); }
void TForm1::Wordlist32Click() { SaveWordList(3); }
void TForm1::Wordlist42Click() { SaveWordList(4); }
void TForm1::SaveList11Click() { Wordlist12Click(); }
void TForm1::SaveList21Click() { Wordlist22Click(); }
void TForm1::SaveList31Click() { Wordlist32Click(); }
void TForm1::SaveList41Click() { Wordlist42Click(); }

// Lists whose file is missing are skipped without a message. A failed load reports its name and
// the loop goes on to the next list.
void TForm1::ReloadWordLists() {
  platform::BusyGuard busy(ports_.busy);
  for (int n = 1; n <= 4; ++n) {
    const std::string name = WordListFiles[n];
    // A bare name is found in the program folder, which stays the current folder.
    if (maker::HasNoFolderPart(name)) common::SetCurrentDir(common::ProgramFolder());
    if (!common::FileExists(name)) continue;
    if (!LoadFileIntoControl(*Wordlist[n], name)) ports_.dialogs->ShowMessage("Could not load: " + name);
  }
}

// ---------------------------------------------------------------- editing the lists

void TForm1::ClearList1Click() { Wordlist[1]->clear(); }
// Clearing leaves WordListFiles as it is, so ReloadWordLists can read the same file again.
void TForm1::Clearlist2Click() { Wordlist[2]->clear(); }
void TForm1::Clearlist3Click() { Wordlist[3]->clear(); }
void TForm1::ClearList4Click() { Wordlist[4]->clear(); }

// The label and candidates are hidden to make room for the edit. Focus lets Enter reach
// AddListItemEditKeyPress through returnPressed.
void TForm1::ShowAddItemEdit() {
  ListLabel->setVisible(false);
  Candidates->setVisible(false);
  AddListItemEdit->setVisible(true);
  AddListItemEdit->setFocus();
}

void TForm1::addword2Click() { ShowAddItemEdit(); }
void TForm1::AddItem1Click() { ShowAddItemEdit(); }
void TForm1::AddItem2Click() { ShowAddItemEdit(); }

void TForm1::AddLinesToWordList(int n, const std::vector<std::string>& lines) {
  // A list number outside 1 to 4 adds nothing.
  platform::SortedListBox* list = n >= 1 && n <= 4 ? Wordlist[n] : nullptr;
  if (!list) return;
  // The search appends its log to list 4 unsorted; adding to a list sorts it again.
  const common::PackedLines& shown = list->Lines();
  // Sorting happens only when the DictLess order is broken. For example, a search log "b", "a" in
  // list 4 becomes "a", "b" before the new line is added.
  if (!std::is_sorted(shown.begin(), shown.end(), common::DictLess)) {
    common::PackedLines items = shown;
    common::SortDict(items);
    list->SetLines(std::move(items));
  }
  if (lines.size() == 1)
    list->AddItem(lines.front());
  else
    list->AddItems(lines);
}

void TForm1::AddListItemEditKeyPress() {
  // A missing or odd tag reads as 0 or out of range and falls back to list 1. An empty edit still
  // adds one empty entry.
  int n = AddListItemEdit->property("tag").toInt();
  if (n < 1 || n > 4) n = 1;
  AddLinesToWordList(n, {platform::FromQString(AddListItemEdit->text())});
  AddListItemEdit->clear();
}

void TForm1::AddOutputLinesToWordList(int n) {
  // An empty output editor leaves the list untouched, including its sort order.
  const std::vector<std::string> lines = platform::GetLines(OutputEditor);
  if (lines.empty()) return;
  AddLinesToWordList(n, lines);
}

// These four menu items send the output editor's lines to lists 1, 2, 3 and 4 in this order.
void TForm1::AddFromOutputClick() { AddOutputLinesToWordList(1); }
void TForm1::AddToWord2Click() { AddOutputLinesToWordList(2); }
void TForm1::AddfromOutputEditor1Click() { AddOutputLinesToWordList(3); }
void TForm1::AddfromOutputEditor2Click() { AddOutputLinesToWordList(4); }

void TForm1::AddThisItemtoOutputEditor1Click() {
  // Only list 4 feeds the output editor, and nothing happens when no row is selected.
  const int row = SelectedRow(Wordlist[4]);
  if (row < 0) return;
  AppendOutputLine(Wordlist[4]->ItemText(row));
}

namespace {
// Marks a block that an append made: an empty one is a line of its own, not
// the place after a closing line break.
constexpr int kAddedLineState = 0x0add;
}  // namespace

void TForm1::AppendOutputLine(const std::string& line) {
  // A text too long to edit has said so and takes nothing.
  if (!platform::EnsureDocument(*OutputEditor)) return;
  QTextDocument* doc = OutputEditor->document();
  // A text that ends in a line break (as every fill of the editor leaves it)
  // has its last line before that break: the new line takes the empty place
  // after it instead of opening another.
  const QTextBlock last = doc->lastBlock();
  // The last block is taken over only when there are at least two blocks, it is empty (length 1 is
  // just its break), and no earlier append marked it. For example, "a\n" loses its break, so
  // appending "x" gives "a", "x" and not "a", "", "x". An empty line appended earlier keeps its
  // place.
  if (doc->blockCount() > 1 && last.length() == 1 && last.userState() == -1) {
    QTextCursor at(doc);
    at.movePosition(QTextCursor::End);
    at.deletePreviousChar();
  }
  platform::qt::AppendLine(*OutputEditor, line, {});
  // The mark keeps the next append from treating this line as the empty place after a closing
  // break.
  doc->lastBlock().setUserState(kAddedLineState);
}

// Only Delete acts, and only on a selected row.
void TForm1::WordlistKeyDown(int n, int key) {
  if (key != Qt::Key_Delete) return;
  platform::SortedListBox* list = Wordlist[n];
  const int row = SelectedRow(list);
  if (row < 0) return;
  list->RemoveRow(row);
  // The entry that moved up takes the selection; none after the last one.
  if (row < list->count()) {
    list->setCurrentRow(row);
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
  // Focus goes back to the list, so repeated Delete presses keep removing rows.
  list->setFocus();
}

void TForm1::Wordlist1KeyDown(int key) { WordlistKeyDown(1, key); }
void TForm1::Wordlist2KeyDown(int key) { WordlistKeyDown(2, key); }
void TForm1::Wordlist3KeyDown(int key) { WordlistKeyDown(3, key); }
void TForm1::Wordlist4KeyDown(int key) { WordlistKeyDown(4, key); }

// The text goes to the Workedit1 field when the form has one, with all of it selected so typing
// replaces it. It goes to the clipboard only when a clipboard port exists.
void TForm1::CopyListEntry(platform::LineListView* list) {
  const int row = SelectedRow(list);
  if (row < 0) return;
  const QString text = platform::ToQString(list->ItemText(row));
  if (auto* work = findChild<QLineEdit*>("Workedit1")) {
    work->setText(text);
    work->selectAll();
  }
  if (ports_.clipboard) ports_.clipboard->SetText(platform::FromQString(text));
}

void TForm1::List1CopyClick() { CopyListEntry(Wordlist[1]); }
void TForm1::List2copyClick() { CopyListEntry(Wordlist[2]); }
void TForm1::List3copyClick() { CopyListEntry(Wordlist[3]); }
void TForm1::List4copyClick() { CopyListEntry(Wordlist[4]); }
void TForm1::CandidateCopyClick() { CopyListEntry(Candidates); }

// ---------------------------------------------------------------- dictionary

void TForm1::DictionaryClick() {
  const int row = SelectedRow(Candidates);
  if (row < 0) return;
  const std::string entry = Candidates->ItemText(row);
  // Removes the row only if it still holds the same entry at the same place. If the candidates
  // changed before DeleteFromDictionary calls this, it returns false and removes nothing.
  auto removeCandidate = [this, row, entry] {
    if (row >= Candidates->count() || Candidates->ItemText(row) != entry) return false;
    Candidates->RemoveRow(row);
    return true;
  };
  std::vector<std::string> work;
  const maker::DictionaryDelete result = maker::DeleteFromDictionary(
      entry, core_->DictionaryFolder, removeCandidate, *ports_.dialogs, &work);
  // TempDictList is refilled from `work` only for these three results. Any other result leaves it
  // as it was.
  if (result == maker::DictionaryDelete::NotFound || result == maker::DictionaryDelete::Deleted ||
      result == maker::DictionaryDelete::Failed) {
    if (auto* temp = findChild<QListWidget*>("TempDictList")) platform::SetListItems(temp, work);
  }
}

}  // namespace maker_gui
