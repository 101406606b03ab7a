// The two-pane editor window's commands on its editors: choosing the active
// one, open and save, fonts and styles, indents, printing, the help pane and
// the standard edit and search commands.
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include "common/paths.h"
#include "penloft/core/lists.h"
#include "penloft/gui/PrintLayout.h"
#include "penloft/gui/SearchDialog.h"
#include "penloft/gui/editor_window.h"
#include "penloft/gui/window_palette.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/long_paragraphs.h"

namespace penloft {

using platform::qt::TextMode;
using platform::FromQString;
using platform::ToQString;
using platform::WinColorToQColor;
using platform::QColorToWinColor;

namespace {

// Twips are twentieths of a point: the paragraph model keeps indents in twips, while the indent
// steps work in whole points.
constexpr double kTwipsPerPoint = 20.0;

}  // namespace

// ---- the editors

QTextEdit* TForm1::ActiveMemo() const { return ActiveEditor == 0 ? RichMemo : TextMemo; }

// Returns a reference, so assigning to the result renames the active editor's file. As in
// ActiveMemo, 0 picks the rich editor and any other value picks the text editor.
std::string& TForm1::ActiveFileName() { return ActiveEditor == 0 ? RichFileName : TextFileName; }

// ActiveEditor is set first because every later step reads it, through ActiveMemo, ShowActiveName
// and SyncModeButtons. Expected values are 0 (rich) and 1 (text).
void TForm1::ChooseEditor(int editor) {
  ActiveEditor = editor;
  // SpeedButton10 stands for editor 0 and SpeedButton9 for editor 1. The chosen editor's button
  // takes the colour of the Hotfont control, and the other button takes the colour of Coolfont.
  QPushButton* hot = editor == 0 ? SpeedButton10 : SpeedButton9;
  QPushButton* cool = editor == 0 ? SpeedButton9 : SpeedButton10;
  SetButtonTextColor(hot, Hotfont->palette().color(QPalette::WindowText));
  SetButtonTextColor(cool, Coolfont->palette().color(QPalette::WindowText));
  hot->setChecked(true);
  // Only the chosen memo is visible. The other memo keeps its text, caret and modified flag.
  RichMemo->setVisible(editor == 0);
  TextMemo->setVisible(editor == 1);
  ShowActiveName();
  ActiveMemo()->setFocus();
  ShowCaret(ActiveMemo());
  SyncModeButtons();
}

void TForm1::SpeedButton10Click() { ChooseEditor(0); }
void TForm1::SpeedButton9Click() { ChooseEditor(1); }

// Only one file label is visible at a time, so switching editors swaps which name is shown.
void TForm1::ShowRichName() {
  RichFileLabel->setText(ToQString(RichFileName));
  RichFileLabel->show();
  TextFileLabel->hide();
}

void TForm1::ShowTextName() {
  TextFileLabel->setText(ToQString(TextFileName));
  TextFileLabel->show();
  RichFileLabel->hide();
}

void TForm1::ShowActiveName() {
  if (ActiveEditor == 0) ShowRichName();
  else ShowTextName();
}

// Through the helpers that read a held text's caret, not its empty document's.
void TForm1::ShowCaret(QTextEdit* memo) {
  Label1->setText(ToQString(RowColText(platform::CaretLine(memo), platform::CaretColumn(memo))));
}

// The length is end minus start, so with no selection the label shows the caret position and a
// length of 0. The label always describes the active memo, whichever memo raised the event.
void TForm1::showSelection() {
  const int start = platform::SelectionStart(ActiveMemo());
  SelectionLabel->setText(ToQString(SelectionText(start, platform::SelectionEnd(ActiveMemo()) - start)));
}

// Each editor keeps its own bold, italic and underline toggles. Only the active editor's set is
// reset after an open.
void TForm1::resetRich() { RichBold = RichItalic = RichUnderline = false; }
void TForm1::resetText() { TextBold = TextItalic = TextUnderline = false; }
void TForm1::ResetActiveToggles() {
  if (ActiveEditor == 0) resetRich();
  else resetText();
}

// The mode pair and the wrap button show the active editor's state.
void TForm1::SyncModeButtons() {
  // EditorMode holds one mode per editor, indexed like ActiveEditor.
  const bool rich = EditorMode[ActiveEditor] == TextMode::kRich;
  (rich ? RichButton : TextButton)->setChecked(true);
  const bool wraps = ActiveMemo()->lineWrapMode() != QTextEdit::NoWrap;
  // The caption names what a click would do, not the current state: a wrapping editor offers "No
  // Wrap".
  SpeedButton14->setText(wraps ? "No Wrap" : "Wordwrap");
}

void TForm1::SetActiveMode(TextMode mode) {
  EditorMode[ActiveEditor] = mode;
  SyncModeButtons();
}

// Every load into an editor tells, once, what saving the document would drop.
bool TForm1::ReadIntoEditor(QTextEdit* memo, int editor, const std::string& path) {
  // Busy for the whole load; the guard ends the busy state on every return, including the failure
  // return.
  platform::BusyGuard busy(ports_.busy);
  common::RtfLosses losses;
  // On failure this returns before the caret move and before LoadGuard is updated, so the guard
  // keeps its record of the previous file.
  if (!platform::qt::LoadTextFile(*memo, path, EditorMode[editor], nullptr, &losses)) return false;
  // The view shows the top, so typing starts there too; a caret left at the
  // end would also have the whole document laid out before the first paint.
  memo->setTextCursor(QTextCursor(memo->document()));
  LoadGuard[editor].Loaded(path, losses);
  LoadGuard[editor].Notify(*ports_.dialogs);
  return true;
}

// The dialog opens at the current file name, and cancelling leaves everything unchanged.
void TForm1::OpenActive() {
  OpenDialog1.fileName = ActiveFileName();
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  const std::string path = OpenDialog1.fileName;
  QTextEdit* memo = ActiveMemo();
  if (ReadIntoEditor(memo, ActiveEditor, path))
    memo->document()->setModified(false);
  else
    ports_.dialogs->ShowMessage(kLoadFailed);
  // The chosen path is taken even when the load failed, so a later save offers that path. Only a
  // successful load clears the modified flag.
  ActiveFileName() = path;
  ResetActiveToggles();
  ShowActiveName();
}

// The outcome tells where the save stopped: Cancelled at the file dialog, Declined when the
// plain-text check or LoadGuard refuses, Failed on a write error, and Saved otherwise. The mode,
// file name and label change before the write, so a failed write still leaves them changed.
TForm1::SaveOutcome TForm1::SaveActive(TextMode mode) {
  SaveDialog1.fileName = ActiveFileName();
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return SaveOutcome::Cancelled;
  const std::string path = SaveDialog1.fileName;
  QTextEdit* memo = ActiveMemo();
  // No keeps the file, and the editor as it was.
  const size_t unwritable = mode == TextMode::kPlain ? platform::qt::UnwritableAsPlainText(*memo) : 0;
  if (!platform::qt::MayWritePlainText(*ports_.dialogs, unwritable)) return SaveOutcome::Declined;
  if (!LoadGuard[ActiveEditor].MaySaveTo(*ports_.dialogs, path)) return SaveOutcome::Declined;
  // Past both checks, so nothing has changed until this point.
  SetActiveMode(mode);
  ActiveFileName() = path;
  ShowActiveName();
  if (!platform::qt::SaveTextFile(*memo, path, mode)) {
    ports_.dialogs->ShowMessage(kSaveFailed);
    return SaveOutcome::Failed;
  }
  // LoadGuard is told about the write only when it succeeded.
  LoadGuard[ActiveEditor].Saved(path);
  // Characters written as "?" are still only in the editor: it stays changed.
  if (unwritable == 0) memo->document()->setModified(false);
  return SaveOutcome::Saved;
}

void TForm1::SpeedButton20Click() { OpenActive(); }
void TForm1::SpeedButton11Click() { SaveActive(TextMode::kRich); }
void TForm1::SpeedButton24Click() { SaveActive(TextMode::kPlain); }

// The modified flag and the style toggles are left as they are; only the text and the name change.
void TForm1::SpeedButton15Click() {
  ActiveMemo()->clear();
  ActiveFileName() = kClearedEditorName;
  ShowActiveName();
}

void TForm1::SpeedButton14Click() {
  QTextEdit* memo = ActiveMemo();
  const bool wraps = memo->lineWrapMode() != QTextEdit::NoWrap;
  // Refused for a text too big to edit: the buttons show the wrap it keeps.
  (void)platform::qt::SetLineWrap(*memo, wraps ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  // The wrap is read back after the attempt, so the caption matches what SetLineWrap actually left
  // in place.
  SyncModeButtons();
}

// Only the stored mode and the buttons change; the repaint shows the new mode, and the document's
// text is not touched.
void TForm1::RichButtonClick() {
  SetActiveMode(TextMode::kRich);
  ActiveMemo()->viewport()->update();
}

void TForm1::TextButtonClick() {
  SetActiveMode(TextMode::kPlain);
  ActiveMemo()->viewport()->update();
}

// The font dialog starts from the memo's font and text colour, and cancelling changes nothing.
void TForm1::SpeedButton19Click() {
  QTextEdit* memo = ActiveMemo();
  // A format change is an edit: a text too big to edit refuses it, and says why.
  if (!platform::EnsureDocument(*memo)) return;
  common::FontSpec fontValue =
      platform::QFontToFontSpec(memo->font(), QColorToWinColor(memo->palette().color(QPalette::Text)));
  if (!ports_.dialogs->ChooseFont(fontValue)) return;
  const QFont chosen = platform::FontSpecToQFont(fontValue);
  // setFont only sets the widget's default. The merge over a whole-document selection is what
  // overrides runs that have their own font.
  memo->setFont(chosen);
  // The whole text takes the font, runs with their own fonts included.
  QTextCharFormat f;
  f.setFont(chosen, QTextCharFormat::FontPropertiesAll);
  f.setForeground(WinColorToQColor(fontValue.color));
  QTextCursor all(memo->document());
  all.select(QTextCursor::Document);
  all.mergeCharFormat(f);
  // Merged into the caret's format as well, so text typed next uses the chosen font and colour.
  memo->mergeCurrentCharFormat(f);
}

void TForm1::ApplyFontName(const char* name) {
  if (!platform::EnsureDocument(*ActiveMemo())) return;
  QTextCharFormat f;
  f.setFontFamilies({QString::fromLatin1(name)});
  // The size is read from the box on every click, so a font button also reapplies the size that is
  // shown.
  f.setFontPointSize(FontSizeFromText(FromQString(FontSizeEdit->text())));
  ActiveMemo()->mergeCurrentCharFormat(f);
}

void TForm1::SpeedButton16Click() { ApplyFontName("Courier"); }
void TForm1::SpeedButton17Click() { ApplyFontName("Times New Roman"); }
void TForm1::SpeedButton18Click() { ApplyFontName("Arial"); }
void TForm1::SpeedButton21Click() { ApplyFontName("Comic Sans MS"); }

void TForm1::FontSizeEditChange() {
  QTextEdit* memo = ActiveMemo();
  // Without a selection the new size is only kept in the box, where the next font button picks it
  // up.
  if (!memo->textCursor().hasSelection() || !platform::EnsureDocument(*memo)) return;
  QTextCharFormat f;
  f.setFontPointSize(FontSizeFromText(FromQString(FontSizeEdit->text())));
  memo->mergeCurrentCharFormat(f);
}

void TForm1::SpeedButton22Click() {
  if (!platform::EnsureDocument(*ActiveMemo())) return;
  // textColor_ keeps the last colour chosen, so the dialog reopens with it; cancelling leaves both
  // the colour and the text unchanged.
  if (!ports_.dialogs->ChooseColor(textColor_)) return;
  QTextCharFormat f;
  f.setForeground(WinColorToQColor(textColor_));
  ActiveMemo()->mergeCurrentCharFormat(f);
}

// The toggle alone decides: it is not compared with the selection's style.
void TForm1::ApplyStyleToggle(bool& toggle, int which) {
  if (!platform::EnsureDocument(*ActiveMemo())) return;  // the toggle stays as it was
  // The toggle is flipped before the format is built, so the merge applies the new state and the
  // next click reverses it. Values of which other than 0, 1 and 2 flip the toggle but merge an
  // empty format.
  toggle = !toggle;
  QTextCharFormat f;
  if (which == 0) f.setFontWeight(toggle ? QFont::Bold : QFont::Normal);
  if (which == 1) f.setFontItalic(toggle);
  if (which == 2) f.setFontUnderline(toggle);
  ActiveMemo()->mergeCurrentCharFormat(f);
}

// The active editor's toggle is passed by reference, so only that editor's state flips.
void TForm1::SpeedButton25Click() { ApplyStyleToggle(ActiveEditor == 0 ? RichBold : TextBold, 0); }
void TForm1::SpeedButton26Click() { ApplyStyleToggle(ActiveEditor == 0 ? RichItalic : TextItalic, 1); }
void TForm1::SpeedButton27Click() { ApplyStyleToggle(ActiveEditor == 0 ? RichUnderline : TextUnderline, 2); }

// The toggles are not reset. For example, after this, a bold click while RichBold is true sets it
// false and merges Normal weight, so nothing visible changes until the next click.
void TForm1::SpeedButton28Click() {
  if (!platform::EnsureDocument(*ActiveMemo())) return;
  QTextCharFormat f;
  f.setFontWeight(QFont::Normal);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  ActiveMemo()->mergeCurrentCharFormat(f);
}

// The block keeps its indents as the rich-text model does, in twips.
ParaIndents TForm1::IndentsOf(const QTextEdit& edit, int block) {
  const common::ParaFormat f = platform::qt::ParaFormatOf(edit.document()->findBlockByNumber(block).blockFormat());
  // Rounds to the nearest point: 300 twips gives 15, and 310 twips gives lround(15.5), which is
  // 16.
  auto points = [](int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPoint)); };
  return ParaIndents{points(f.firstIndent), points(f.leftIndent), points(f.rightIndent)};
}

namespace {

// Runs step on the indents of every paragraph that the selection touches.
template <typename Step>
void ForSelectedParagraphs(QTextEdit* memo, Step step) {
  // All changes sit in one edit block, so a single undo reverts every paragraph. A step returning
  // false leaves that paragraph untouched.
  if (!platform::EnsureDocument(*memo)) return;
  const QTextCursor c = memo->textCursor();
  QTextDocument* doc = memo->document();
  const int first = doc->findBlock(c.selectionStart()).blockNumber();
  const int last = doc->findBlock(c.selectionEnd()).blockNumber();
  // A separate cursor, so the user's selection and caret are not moved.
  QTextCursor edit(doc);
  edit.beginEditBlock();
  for (int n = first; n <= last; ++n) {
    const QTextBlock block = doc->findBlockByNumber(n);
    ParaIndents p = TForm1::IndentsOf(*memo, n);
    if (!step(p)) continue;
    // The rest of the paragraph format is read from the block and kept; only the three indents are
    // replaced. Whole points convert back exactly, so 16 pt becomes 320 twips.
    common::ParaFormat f = platform::qt::ParaFormatOf(block.blockFormat());
    f.firstIndent = static_cast<int>(p.first * kTwipsPerPoint);
    f.leftIndent = static_cast<int>(p.left * kTwipsPerPoint);
    f.rightIndent = static_cast<int>(p.right * kTwipsPerPoint);
    // The cursor sits at the block's start with no selection, so the merge touches only this
    // block.
    edit.setPosition(block.position());
    edit.mergeBlockFormat(platform::qt::ToBlockFormat(f));
  }
  edit.endEditBlock();
}

}  // namespace

void TForm1::IndentButtonClick() {
  ForSelectedParagraphs(ActiveMemo(), [](ParaIndents& p) { return IndentParagraph(p); });
}

void TForm1::outdentButtonClick() {
  const int editor = ActiveEditor;
  // The editor number is captured by value and handed to OutdentParagraph along with each
  // paragraph's indents.
  ForSelectedParagraphs(ActiveMemo(), [editor](ParaIndents& p) { return OutdentParagraph(p, editor); });
}

// Copies plain text only, with no formatting, from editor `from` into the other editor. It then
// makes the receiving editor active and shows that editor's font size in the box.
void TForm1::CopyEditor(int from) {
  QTextEdit* source = from == 0 ? RichMemo : TextMemo;
  QTextEdit* target = from == 0 ? TextMemo : RichMemo;
  // The source's plain lines (held ones too) through the one fill, so that a
  // text too big to edit is held there as well; the receiving editor counts
  // as changed.
  if (const std::vector<std::string>* held = platform::HeldLines(*source))
    platform::qt::SetPlainLines(*target, *held);
  else
    platform::qt::SetPlainText(*target, source->toPlainText());
  target->document()->setModified(true);
  // Switching happens after the fill, so the caret and selection labels read the new text.
  ChooseEditor(from == 0 ? 1 : 0);
  FontSizeEdit->setValue(target->font().pointSize());
}

void TForm1::SpeedButton12Click() { CopyEditor(0); }
void TForm1::SpeedButton13Click() { CopyEditor(1); }

// The rich memo refreshes on both change and mouse-up, but the text memo refreshes only on change.
void TForm1::RichMemoChange() {
  ShowCaret(RichMemo);
  showSelection();
}

void TForm1::RichMemoMouseUp() {
  ShowCaret(RichMemo);
  showSelection();
}

void TForm1::TextMemoChange() {
  ShowCaret(TextMemo);
  showSelection();
}

void TForm1::PrintButtonClick() {
  // Stops if printer setup is cancelled or there is no printer port.
  if (!ports_.dialogs->PrinterSetup() || !ports_.printer) return;
  platform::PrinterInfo page = ports_.printer->Probe();
  if (page.pageWidth <= 0 || page.pageHeight <= 0) {
    // Letter paper when the printer tells nothing.
    page.pageWidth = page.dpiX * 17 / 2;
    page.pageHeight = page.dpiY * 11;
  }
  std::string pdfPath;
  // A printer that is not ready prints to a PDF file instead, and cancelling that file dialog ends
  // without printing. Otherwise pdfPath stays empty.
  if (!page.ready) {
    pdfDialog_.title = "Print to PDF file";
    pdfDialog_.filter = "PDF files|*.pdf";
    pdfDialog_.defaultExt = "pdf";
    if (!ports_.dialogs->Execute(pdfDialog_, true)) return;
    pdfPath = pdfDialog_.fileName;
  }
  std::string error;
  // The document is laid out for the probed page size and printed with an empty title; any error
  // text from the port is shown.
  if (!ports_.printer->PrintPages(LayOutForPrint(*ActiveMemo()->document(), page), "", pdfPath, &error))
    ports_.dialogs->ShowMessage("Could not print: " + error);
}

void TForm1::HTMLButtonClick() {}

void TForm1::SetHelpRect() {
  // Only the root frame's four margins change; the rest of its format is kept.
  QTextFrame* root = HelpFile->document()->rootFrame();
  QTextFrameFormat f = root->frameFormat();
  f.setLeftMargin(HelpMargin);
  f.setRightMargin(HelpMargin);
  f.setTopMargin(2);
  f.setBottomMargin(2);
  root->setFrameFormat(f);
}

// Over the middle of the window, in front of the lists and the editor.
void TForm1::PlaceHelpPane() {
  if (!HelpFile) return;
  // For a 1200 by 800 window the pane sits at (200, 100) and is 800 by 600.
  HelpFile->setGeometry(width() / 6, height() / 8, width() * 2 / 3, height() * 3 / 4);
}

void TForm1::HelpButtonClick() {
  // The margins are set both before and after loading, so they hold whether or not a loaded file
  // brings its own root frame format. A missing file leaves the pane's earlier content.
  SetHelpRect();
  if (common::FileExists(HelpFilePath)) platform::qt::LoadTextFile(*HelpFile, HelpFilePath, TextMode::kRich);
  SetHelpRect();
  PlaceHelpPane();
  HelpFile->show();
  HelpFile->raise();
  HelpFile->setFocus();
}

void TForm1::HelpFileKeyPress(int key) {
  // Only Escape hides the pane; other keys are ignored here.
  if (key == Qt::Key_Escape) HelpFile->hide();
}

void TForm1::Color1Click() {
  // Changes only the rich editor's background, starting from its current Base colour.
  common::WinColor color = QColorToWinColor(RichMemo->palette().color(QPalette::Base));
  if (!ports_.dialogs->ChooseColor(color)) return;
  SetBase(RichMemo, WinColorToQColor(color));
}

void TForm1::FileDate1Click() {
  platform::DateTime when;
  // Always uses RichFileName, whichever editor is active. A missing clock port is reported as file
  // not found.
  if (!ports_.clock || !ports_.clock->FileDate(RichFileName, when)) {
    ports_.dialogs->ShowMessage("File not found: " + RichFileName);
    return;
  }
  const QDateTime stamp(QDate(when.year, when.month, when.day), QTime(when.hour, when.minute, when.second));
  // Shown in the system locale's short date and time format.
  ports_.dialogs->ShowMessage(FromQString(QLocale::system().toString(stamp, QLocale::ShortFormat)));
}

// ---- standard edit and search commands

QTextEdit* TForm1::FocusedEditor() const {
  // Returns null when focus is anywhere other than the two memos, for example in the lists or a
  // dialog.
  QWidget* w = focusWidget();
  if (w == RichMemo || w == TextMemo) return static_cast<QTextEdit*>(w);
  return nullptr;
}

void TForm1::OpenSearch(bool replace) {
  QTextEdit* target = FocusedEditor();
  // Falls back to the active memo when neither memo has focus.
  search_->Start(target ? target : ActiveMemo(), replace);
}

void TForm1::FindNextCommand() {
  // Does nothing until a search has run. After that it retargets to the focused memo, so the same
  // query continues in whichever editor now has focus.
  if (!search_->HasSearched()) return;
  if (QTextEdit* target = FocusedEditor()) search_->SetTarget(target);
  search_->FindNext();
}

void TForm1::UpdatePopupChecks() {
  QTextEdit* e = FocusedEditor();
  // Reads the focused memo's format, or the rich memo's when neither has focus. Any weight at or
  // above Bold counts as bold, and the fourth action shows strike-out.
  const QTextCharFormat f = (e ? e : RichMemo)->currentCharFormat();
  styleActions_[0]->setChecked(f.fontWeight() >= QFont::Bold);
  styleActions_[1]->setChecked(f.fontItalic());
  styleActions_[2]->setChecked(f.fontUnderline());
  styleActions_[3]->setChecked(f.fontStrikeOut());
}

}  // namespace penloft
