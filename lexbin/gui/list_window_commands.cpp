// lexbin's commands: the list and memo commands, each forwarded to the core
// and followed by a refresh, and the cull and the merge with their progress.
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

#include "common/text.h"
#include "lexbin/core/cull.h"
#include "lexbin/core/list_commands.h"
#include "lexbin/core/merge.h"
#include "lexbin/gui/list_window.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/convert.h"
#include "platform/qt/long_paragraphs.h"

namespace lexbin {

using platform::FromQString;
using platform::ToQString;

// ---- List commands.

#define LIST_COMMAND(body) \
  if (Busy()) return;      \
  body;                    \
  AfterListChange();

void TForm1::SendChecke1Click() { LIST_COMMAND(lexbin::SendChecked(list1_, list2_)) }
void TForm1::SendCheckedtoList21Click() { SendChecke1Click(); }
void TForm1::SendCheckedtoList11Click() { LIST_COMMAND(lexbin::SendChecked(list2_, list1_)) }
void TForm1::SendCheckedtoList12Click() { SendCheckedtoList11Click(); }
void TForm1::SendCheckedtoMemo1Click() { AppendToMemo(Textmemo, lexbin::CheckedTexts(list1_)); }
void TForm1::SendCheckedtoMemo3Click() { SendCheckedtoMemo1Click(); }
void TForm1::SendCheckedtoMemo2Click() { AppendToMemo(Textmemo, lexbin::CheckedTexts(list2_)); }
void TForm1::SendCheckedtoMemo4Click() { SendCheckedtoMemo2Click(); }
void TForm1::CheckAll1Click() { LIST_COMMAND(lexbin::CheckAll(list1_)) }
void TForm1::UncheckAll1Click() { LIST_COMMAND(lexbin::UncheckAll(list1_)) }
void TForm1::ReverseChecks1Click() { LIST_COMMAND(lexbin::ReverseChecked(list1_)) }
void TForm1::CheckAll2Click() { LIST_COMMAND(lexbin::CheckAll(list2_)) }
void TForm1::UnCheckAll2Click() { LIST_COMMAND(lexbin::UncheckAll(list2_)) }
void TForm1::ReverseChecked1Click() { LIST_COMMAND(lexbin::ReverseChecked(list2_)) }
void TForm1::DeleteChecked1Click() { LIST_COMMAND(lexbin::DeleteChecked(list1_)) }
void TForm1::DeleteChecked3Click() { DeleteChecked1Click(); }
void TForm1::DeleteChecked2Click() { LIST_COMMAND(lexbin::DeleteChecked(list2_)) }
void TForm1::DeleteChecked4Click() { DeleteChecked2Click(); }
void TForm1::DeleteBlanks1Click() { LIST_COMMAND(lexbin::DeleteBlanks(list1_)) }
void TForm1::DeleteBlanks21Click() { LIST_COMMAND(lexbin::DeleteBlanks(list2_)) }
void TForm1::DeleteSelected1Click() { LIST_COMMAND(lexbin::DeleteSelected(list1_)) }
void TForm1::DeleteSelected2Click() { LIST_COMMAND(lexbin::DeleteSelected(list2_)) }
void TForm1::RemoveDuplicates1Click() { LIST_COMMAND(lexbin::RemoveDuplicates(list1_, *ports_.dialogs)) }
void TForm1::RemoveDuplicates2Click() { LIST_COMMAND(lexbin::RemoveDuplicates(list2_, *ports_.dialogs)) }
void TForm1::LowerCase1Click() { LIST_COMMAND(lexbin::LowerCaseList(list1_)) }
void TForm1::UpperCase1Click() { LIST_COMMAND(lexbin::UpperCaseList(list1_)) }
void TForm1::LowerCase2Click() { LIST_COMMAND(lexbin::LowerCaseList(list2_)) }
void TForm1::UpperCase2Click() { LIST_COMMAND(lexbin::UpperCaseList(list2_)) }
void TForm1::YesNoFilter1Click() { LIST_COMMAND(lexbin::YesNoFilter(list1_, list2_, *ports_.dialogs)) }
void TForm1::Clear1Click() { LIST_COMMAND(list1_.Clear()) }
void TForm1::Clear2Click() { LIST_COMMAND(list2_.Clear()) }
void TForm1::Edit3Click() { LIST_COMMAND(lexbin::EditSelected(list1_, *ports_.dialogs)) }
void TForm1::Edit4Click() { LIST_COMMAND(lexbin::EditSelected(list2_, *ports_.dialogs)) }
void TForm1::NormalizeList1Click() { LIST_COMMAND(lexbin::NormalizeList(list1_, PunctSet)) }
void TForm1::NormalizeList2Click() { LIST_COMMAND(lexbin::NormalizeList(list2_, PunctSet)) }
void TForm1::Sort1ButtonClick() { LIST_COMMAND(list1_.SetSorted(!list1_.Sorted())) }
void TForm1::Sort2ButtonClick() { LIST_COMMAND(list2_.SetSorted(!list2_.Sorted())) }

void TForm1::Edit1KeyDown() {
  LIST_COMMAND(list1_.Add(FromQString(Edit1->text())); Edit1->clear())
}

void TForm1::Edit2KeyDown() {
  LIST_COMMAND(list2_.Add(FromQString(Edit2->text())); Edit2->clear())
}

void TForm1::AddtoList11Click() { LIST_COMMAND(lexbin::AddLines(list1_, platform::GetLines(Textmemo))) }
void TForm1::AddtoList21Click() { LIST_COMMAND(lexbin::AddLines(list2_, platform::GetLines(Textmemo))) }
void TForm1::SendtoList11Click() { AddtoList11Click(); }
void TForm1::SendtoList21Click() { AddtoList21Click(); }

#undef LIST_COMMAND

void TForm1::CommaformatCulledWords1Click() {
  AppendToMemo(BuildMemo, {std::string(), lexbin::CommaFormat(list2_)});
}

void TForm1::AppendToMemo(QTextEdit* edit, const std::vector<std::string>& lines) {
  // A held text's document is empty: appended there, the lines would replace it.
  if (lines.empty() || !platform::EnsureDocument(*edit)) return;
  QTextCursor cursor(edit->document());
  cursor.movePosition(QTextCursor::End);
  // The first line appended to an empty pane goes into its empty first line.
  bool first = edit->document()->isEmpty();
  for (const auto& line : lines) {
    if (!first) cursor.insertBlock();
    first = false;
    cursor.insertText(ToQString(line));
  }
}

void TForm1::Clear3Click() { Textmemo->clear(); }

void TForm1::WordWrap1Click() { WrapButtonClick(); }

void TForm1::WrapButtonClick() {
  // A text too big to edit stays unwrapped, and the button as it was.
  if (!platform::qt::SetLineWrap(*Textmemo, MemoWraps ? QTextEdit::NoWrap : QTextEdit::WidgetWidth)) return;
  MemoWraps = !MemoWraps;
  const QString caption = MemoWraps ? "No Wrap" : "Word Wrap";
  WrapButton->setText(caption);
  WordWrap1->setText(caption);
}

void TForm1::PlainRichButtonClick() {
  MemoRich = !MemoRich;
  PlainRichButton->setText(MemoRich ? "Plain" : "Rich");
  Textmemo->setAcceptRichText(MemoRich);
}

// ---- Culling and the merge.

namespace {
bool DictLess(std::string_view a, std::string_view b) { return common::CompareDict(a, b) < 0; }
}  // namespace

void TForm1::SetRunning(bool on) {
  running_ = on;
  for (QAction* a : listActions_) a->setEnabled(!on);
  for (QWidget* w : listControls_) w->setEnabled(!on);
}

void TForm1::CullTextButtonClick() {
  if (Busy()) return;
  const std::vector<std::string> memo = platform::GetLines(Textmemo);
  stop_ = false;
  SetRunning(true);
  platform::BusyGuard busy(ports_.busy);
  lexbin::RunContext ctx;
  ctx.dialogs = ports_.dialogs;
  ctx.pump = ports_.pump;
  ctx.stop = &stop_;
  ctx.listsReady = [this] { AfterListChange(); };
  // The words go straight into the view's lines at their sorted places; the
  // model takes them all at the end.
  ctx.culled = [this](std::vector<std::string>&& words) {
    CheckListBox2->Model().MergeSorted(std::move(words), DictLess);
    List2CountLabel->setText(ToQString(lexbin::CountCaption(CheckListBox2->count())));
  };
  lexbin::CullText(list1_, list2_, memo, ctx);
  SetRunning(false);
  // List 1 was shown again when the cull sorted it, and stays as it was:
  // only List 2 has changed since (a long List 1 takes a while to refill).
  ShowList(2);
  UpdateCount();
  Sort2Button->setText(ToQString(lexbin::SortCaption(list2_.Sorted())));
}

void TForm1::ShowProgress(std::vector<std::string>&& lines, bool restart) {
  platform::LineListModel& log = Worklist1->Model();
  if (restart) {
    Worklist1->clear();
    // At most a line per entry of List 1: room for twice that up front, as a
    // list past half its room readies a bigger buffer; the log then never
    // moves its lines. The room beyond the lines is only address space.
    log.Reserve(2 * (static_cast<size_t>(list1_.Count()) + lines.size()));
  }
  // The lines are moved into the log, which holds the only copy; the view
  // lays out and scrolls once per pump, never measuring the whole log.
  // The list keeps its lines sorted. The merge's lines come in List 1's
  // order, so the "Added: " lines and the "In List: " lines of a report are
  // each in order already: parted, the report is sorted (checked, else sorted
  // in full), and each part falls into one gap of the list, two inserts.
  std::stable_partition(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.rfind("Added: ", 0) == 0; });
  if (!std::is_sorted(lines.begin(), lines.end(), DictLess)) std::stable_sort(lines.begin(), lines.end(), DictLess);
  log.MergeSorted(std::move(lines), DictLess);
  if (Worklist1->count() > 0) {
    Worklist1->setCurrentRow(Worklist1->count() - 1);
    Worklist1->ScrollToEndLater();
  }
  if (ports_.pump) ports_.pump->ProcessMessages();
}

void TForm1::Spit26buttonClick() {
  if (Busy()) return;
  stop_ = false;
  SetRunning(true);
  platform::BusyGuard busy(ports_.busy);
  lexbin::RunContext ctx;
  ctx.dialogs = ports_.dialogs;
  ctx.pump = ports_.pump;
  ctx.stop = &stop_;
  lexbin::MergeHooks hooks;
  hooks.list1Ready = [this] {
    ShowListBetweenPumps(1);
    UpdateCount();
  };
  hooks.current = [this](int row) {
    QSignalBlocker block(CheckListBox1);
    CheckListBox1->setCurrentRow(row);
    CheckListBox1->scrollTo(CheckListBox1->Model().index(row));
  };
  // List 2's view shows the letter file being merged; the model takes the
  // last one at the end.
  // The view's own signals would reach the model, which takes the lines only
  // at the end.
  hooks.letterFile = [this](const std::vector<std::string>& lines) {
    QSignalBlocker block(CheckListBox2);
    CheckListBox2->Model().SetLines(lines);
    List2CountLabel->setText(ToQString(lexbin::CountCaption(CheckListBox2->count())));
  };
  hooks.letterAdded = [this](std::vector<std::string>&& added, const std::string& lookedUp) {
    QSignalBlocker block(CheckListBox2);
    platform::LineListModel& shown = CheckListBox2->Model();
    shown.MergeSorted(std::move(added), DictLess);
    List2CountLabel->setText(ToQString(lexbin::CountCaption(CheckListBox2->count())));
    const auto at = std::lower_bound(shown.Lines().begin(), shown.Lines().end(), std::string_view(lookedUp), DictLess);
    const int row = static_cast<int>(at - shown.Lines().begin());
    if (row < shown.Count()) {
      CheckListBox2->setCurrentRow(row);
      CheckListBox2->scrollTo(shown.index(row));
    }
  };
  hooks.showProgress = [this](bool on) {
    Worklist1->setVisible(on);
    if (on) Worklist1->raise();
  };
  hooks.takeProgress = [this](std::vector<std::string>&& lines, bool restart) {
    ShowProgress(std::move(lines), restart);
  };
  bool shown = false;
  hooks.finished = [this, &shown] {
    Worklist1->clear();
    if (ports_.pump) ports_.pump->ProcessMessages();
    // Showing a long List 1 again is a step of its own.
    ShowListBetweenPumps(1);
    ShowList(2);
    UpdateCount();
    Sort1Button->setText(ToQString(lexbin::SortCaption(list1_.Sorted())));
    Sort2Button->setText(ToQString(lexbin::SortCaption(list2_.Sorted())));
    shown = true;
  };
  lexbin::MergeResult result;
  lexbin::Split26(list1_, list2_, DictionaryFolder(), PunctSet, ctx, hooks, &result);
  SetRunning(false);
  if (!shown) AfterListChange();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A running cull or merge sees the flag and ends (a merge after the
  // current letter file); the window is only hidden, never deleted mid-loop.
  stop_ = true;
  QMainWindow::closeEvent(event);
}

}  // namespace lexbin
