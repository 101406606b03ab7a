// The main window's text exports, the plain-text print of the output editor,
// the puzzle information file and the copyright notice entry.
#include <QAction>
#include <QList>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "common/lines.h"
#include "common/paths.h"
#include "common/rtf/writer.h"
#include "common/text.h"
#include "maker/core/printing.h"
#include "maker/core/text_exports.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/rtf_bridge.h"
#include "platform/qt/long_paragraphs.h"

namespace maker_gui {

namespace {
// The editor font and the print font are both 8-point Courier New; the print spec also fills two
// more FontSpec fields.
const common::FontSpec kOutputTextFont{"Courier New", 8};
const common::FontSpec kPrintTextFont{"Courier New", 8, 0, true};

// With no clock port the year is 0, and that 0 is what DefaultCopyright receives.
int CurrentYear(const platform::Ports& ports) { return ports.clock ? ports.clock->Now().year : 0; }
}  // namespace

void TForm1::bindExportHandlers() {
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"SavePuzzleasText1", &TForm1::SavePuzzleasText1Click},
      {"SavePuzzleKey1", &TForm1::SavePuzzleKey1Click},
      {"SaveInfo", &TForm1::SaveInfoClick},
      {"AsText1", &TForm1::AsText1Click}};
  BindCommands(commands);
  // UniqueConnection stops a second binding from running the handler twice per click.
  connect(CopyrightButton, &QPushButton::clicked, this, &TForm1::CopyrightButtonClick, Qt::UniqueConnection);
}

// Without an active puzzle this warns and returns false, and callers must then stop. Otherwise it
// titles the save dialog, switches to the output view and empties the editor in the export font.
bool TForm1::StartTextExport(const char* dialogTitle) {
  if (!core_->PuzzleActive) {
    ports_.dialogs->ShowMessage("First you must load a puzzle!");
    return false;
  }
  SaveDialog1.title = dialogTitle;
  OutPutViewButtonClick();
  OutputEditor->clear();
  OutputEditor->setFont(platform::FontSpecToQFont(kOutputTextFont));
  return true;
}

// A snapshot of the clue lines and the typed title and byline at the moment of the export.
maker::TextExportTexts TForm1::TextExportTexts() const {
  return {ClueLines(), platform::FromQString(TitleEdit->text()), platform::FromQString(BylineEdit->text())};
}

// lost is the count of characters the plain file cannot hold, passed on to SaveOutputFile. The
// rich flag is always true afterwards, whatever it was before.
void TForm1::SaveTextExport(const std::vector<std::string>& lines, size_t lost) {
  platform::SetLines(OutputEditor, lines);
  // The exports are plain text files, whatever the editor showed before.
  OutputEditorRich = false;
  SaveOutputFile(lost);
  OutputEditorRich = true;
}

void TForm1::SavePuzzleasText1Click() {
  if (!StartTextExport("Save Puzzle as Text")) return;
  // The same answer decides both the grid's inclusion and the count of unwritable characters.
  const bool withGrid = ports_.dialogs->Confirm("Include Puzzle grid made of text chars?");
  SaveTextExport(maker::BuildPuzzleText(*core_, TextExportTexts(), withGrid),
                 UnwritableInTypedTexts(core_->Puzzle.NumKeywords, withGrid));
}

// The key always counts as including the grid when unwritable characters are counted.
void TForm1::SavePuzzleKey1Click() {
  if (!StartTextExport("Save Puzzle Key as Text File")) return;
  SaveTextExport(maker::BuildKeyText(*core_, TextExportTexts()), UnwritableInTypedTexts(core_->Puzzle.NumKeywords, true));
}

void TForm1::AsText1Click() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (!core_->PuzzleActive) {
    dialogs.ShowMessage("First you must load or create a puzzle");
    return;
  }
  dialogs.ShowMessage(" You will have a chance to save, or not, then Printing will begin ");
  // A text line holds 14 squares; a shape the squeeze cannot narrow further
  // (fewer than 9 columns from a file) ends the loop.
  while (core_->PuzzleGridCols > 14) {
    // With no change in width the loop stops, so it cannot spin forever.
    const int before = core_->PuzzleGridCols;
    SqueezeGrid1Click();
    if (core_->PuzzleGridCols == before) break;
  }
  SavePuzzleasText1Click();
  repaint();
  PrintOutputEditor();
}

// Without a printer port this only warns. When the printer is not ready, the user picks a PDF
// path, and cancelling ends the print; with a ready printer pdfPath stays empty.
void TForm1::PrintOutputEditor() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (!ports_.printer) {
    dialogs.ShowMessage(
        "The printer appears to be off line.\rIt may be necessary to connect printer, and restart this program!");
    return;
  }
  // Without a printer the lines go to a PDF file, as Print Now's pages do.
  std::string pdfPath;
  if (!PrinterReady) {
    if (!maker::AskOfflinePdf(dialogs, &PreparedPdfDialog(), pdfPath)) return;
    UseOfflinePage();
  }
  std::string error;
  if (!ports_.printer->PrintTextLines(platform::GetLines(OutputEditor), kPrintTextFont, "Puzzle", pdfPath, &error))
    dialogs.ShowMessage(maker::kPrintFailedMessage);
}

// The menu caption names the opposite of the current mode. When SetLineWrap refuses, the caption
// is left as it was.
void TForm1::SetOutputWordWrap(bool wrap) {
  // A text too long for a document stays unwrapped.
  if (!platform::qt::SetLineWrap(*OutputEditor, wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap)) return;
  if (QAction* item = MenuItem("Wordwrap3")) item->setText(wrap ? "No Wrap" : "Wordwrap");
}

void TForm1::SaveInfoClick() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (common::Trim(platform::FromQString(TitleEdit->text())).empty()) {
    std::string title;
    if (dialogs.InputBox("Input Box", "Enter Puzzle Title: ", title)) TitleEdit->setText(platform::ToQString(title));
  }
  if (common::Trim(core_->CopyrightText).empty()) {
    std::string copyright = maker::DefaultCopyright(CurrentYear(ports_));
    if (dialogs.InputBox("Input Box", "Enter Copyright string : ", copyright)) core_->CopyrightText = copyright;
  }
  OutputEditor->clear();
  SetOutputWordWrap(true);
  const bool rich = dialogs.Confirm("Use RICHTEXT format? (No=Plaintext) ");
  const std::string ext = rich ? ".rtf" : ".txt";
  OutputEditorRich = rich;
  // The title is passed as UCS-4 code points, so characters outside Latin-1 survive into the
  // document.
  const QList<uint> title = TitleEdit->text().toUcs4();
  const common::RtfDocument doc = maker::BuildInfoDocument(*core_, std::u32string(title.begin(), title.end()));
  if (rich)
    platform::qt::SetDocument(*OutputEditor, doc);
  else
    platform::SetLines(OutputEditor, common::ParagraphLines(doc));
  OutPutViewButtonClick();

  // The information file is not remembered: the dialog's default extension
  // is given back, and no name is kept.
  const std::string savedExt = SaveDialog1.defaultExt;
  SaveDialog1.title = "Save Puzzle Information File";
  SaveDialog1.initialDir = PuzzleFolder;
  SaveDialog1.fileName = common::ExtractFileName(common::ChangeFileExt(core_->PuzzleFileName, ext));
  SaveDialog1.defaultExt = ext.substr(1);
  const bool chosen = dialogs.ExecuteSaveOwnQuestion(SaveDialog1);
  // The extension is restored whether or not a file was chosen.
  SaveDialog1.defaultExt = savedExt;
  if (chosen) {
    const std::string name = SaveDialog1.fileName;
    // The title is as typed: plain text asks before losing any of it.
    if ((!common::FileExists(name) || dialogs.Confirm("File exists! Save anyway? ")) &&
        (rich || platform::qt::MayWritePlainText(dialogs, common::CountPlainTextUnwritable(doc)))) {
      const bool saved = rich ? platform::qt::SaveTextFile(*OutputEditor, name, platform::qt::TextMode::kRich)
                              : common::WriteLines(name, platform::GetLines(OutputEditor));
      // A failed write is reported by name.
      if (!saved) dialogs.ShowMessage("Could not save " + name);
    }
  }
  // Rich mode and wrapping are always switched off on the way out, and the puzzle view comes back.
  OutputEditorRich = false;
  SetOutputWordWrap(false);
  PuzzleViewButtonClick();
}

// A blank notice is filled with the default before the box opens, so cancelling still leaves that
// default stored. The settings window's field is kept in step when that window exists.
void TForm1::CopyrightButtonClick() {
  if (common::Trim(core_->CopyrightText).empty()) core_->CopyrightText = maker::DefaultCopyright(CurrentYear(ports_));
  std::string notice = core_->CopyrightText;
  if (ports_.dialogs->InputBox("Copyright Notice", "(See General Settings for placement)", notice))
    core_->CopyrightText = notice;
  if (SettingsForm_) SettingsForm_->CopyrightEdit->setText(platform::ToQString(core_->CopyrightText));
}

}  // namespace maker_gui
