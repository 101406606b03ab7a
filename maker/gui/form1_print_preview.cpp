// The main window's print layout view: the print preview over the puzzle
// grid, the print status bar, the orientation, the grid's squeeze and
// stretch buttons, the printer set-up and the way to the print settings window.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "common/text.h"
#include "maker/core/print_preview.h"
#include "maker/gui/form1.h"
#include "maker/gui/print_preview_overlay.h"
#include "maker/gui/print_settings_form.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {
constexpr int kFallbackPixelsPerInch = 600;
}

void TForm1::bindPreviewHandlers() {
  PreviewOverlay_ = new PrintPreviewOverlay(PuzzleGrid);
  const std::pair<QAbstractButton*, void (TForm1::*)()> buttons[] = {
      {OrentationButton, &TForm1::OrentationButtonClick},
      {GridSqueezeButton, &TForm1::GridSqueezeButtonClick},
      {GridStretchButton, &TForm1::GridStretchButtonClick},
      {PrintSettingsButton, &TForm1::PrintSettingsButtonClick},
  };
  for (const auto& [button, slot] : buttons) {
    connect(button, &QAbstractButton::clicked, this, slot, Qt::UniqueConnection);
    button->setEnabled(true);
  }
  const std::pair<const char*, void (TForm1::*)()> items[] = {
      {"PrintSettings1", &TForm1::PrintSettings1Click},
      {"PrinterSettings", &TForm1::PrinterSettingsClick},
  };
  BindCommands(items);
}

// ---------------------------------------------------------------- preview

void TForm1::PrintToScreen() {
  // A hidden grid shows nothing; its next showing draws the preview anew.
  if (!PreviewOverlay_ || PreviewHeld_ || PuzzleGrid->isHidden()) {
    DropPrintPreview();
    return;
  }
  maker::PreviewInput input;
  input.ClueFont = CluePrintFont;
  input.NumberFont = NumberPrintFont;
  input.ClueLines = ClueLines();
  input.GridRowCount = PuzzleGrid->rowCount();
  input.GridDefaultRowHeight = PuzzleGrid->verticalHeader()->defaultSectionSize();
  input.GridColor = platform::QColorToWinColor(PuzzleGrid->palette().color(QPalette::Base));
  // Laid out here, not in the paint event, so that its messages come in order.
  PreviewOverlay_->SetOps(maker::LayOutPreview(*core_, input, PreviewOverlay_->Measure(), *ports_.dialogs));
}

void TForm1::DropPrintPreview() {
  if (PreviewOverlay_) PreviewOverlay_->Drop();
}

void TForm1::FollowPrintPreview() {
  if (PreviewOverlay_ && !PreviewOverlay_->Ops().empty()) PrintToScreen();
}

void TForm1::SetScreenMeasure(platform::TextMeasure* measure) { PreviewOverlay_->SetMeasure(measure); }

const platform::DrawList& TForm1::PreviewOps() const { return PreviewOverlay_->Ops(); }

// ---------------------------------------------------------------- printer

void TForm1::UpdatePrintStatusBar() {
  if (!PrinterReady || !ports_.printer) return;
  const platform::PrinterInfo info = ports_.printer->Probe();
  // Start-up draws the grid before it probes the printer.
  if (!info.ready) return;
  const int cols = PuzzleGrid->columnCount();
  const int size = cols > 0 ? info.pageWidth / cols : 0;
  SetPanel(PrintStatusBar1, 0, "Width " + common::IntToStr(info.pageWidth));
  SetPanel(PrintStatusBar1, 1, "Height " + common::IntToStr(info.pageHeight));
  SetPanel(PrintStatusBar1, 2, "Size " + common::IntToStr(size));
  SetPanel(PrintStatusBar1, 3, info.landscape ? "Landscape" : "Portrait");
  SetPanel(PrintStatusBar1, 4, "Clues at " + common::IntToStr(PuzzleGrid->rowCount() * size));
}

void TForm1::OrentationButtonClick() {
  if (!PrinterReady || !ports_.printer) return;
  const bool landscape = ports_.printer->Probe().landscape;
  ports_.printer->SetLandscape(!landscape);
  UpdatePrintStatusBar();
  // The caption names the orientation that the next click chooses.
  OrentationButton->setText(landscape ? "Landscape" : "Portrait");
}

void TForm1::TakePrinterFigures(const platform::PrinterInfo& info) {
  // A printer that reports no resolution keeps the default one.
  if (info.dpiX > 0) core_->PrinterPixelsPerInch = info.dpiX;
  core_->PrinterPageWidth = info.pageWidth;
  core_->PrinterPageHeight = info.pageHeight;
}

void TForm1::PrinterSettingsClick() {
  if (!ports_.dialogs->PrinterSetup() || !ports_.printer) return;
  // A printer picked after a start without one is ready from now on.
  const platform::PrinterInfo info = ports_.printer->Probe();
  if (!info.ready) return;
  PrinterReady = true;
  TakePrinterFigures(info);
  UpdatePrintStatusBar();
  ShowOrientationCaption();
}

int TForm1::GetPixelsPerInchX() const {
  if (!PrinterReady || !ports_.printer) return kFallbackPixelsPerInch;
  return ports_.printer->Probe().dpiX;
}

int TForm1::GetPixelsPerInchY() const {
  if (!PrinterReady || !ports_.printer) return kFallbackPixelsPerInch;
  return ports_.printer->Probe().dpiY;
}

// ---------------------------------------------------------------- grid shape and fonts

void TForm1::GridSqueezeButtonClick() { SqueezeGrid1Click(); }
void TForm1::GridStretchButtonClick() { StretchGrid1Click(); }

void TForm1::InitPrintFonts() {
  TitlePrintFont = maker::PrintFonts{}.Title;
  BylinePrintFont = maker::PrintFonts{}.Byline;
  ShowPrintFont("TitleFontLabel", TitlePrintFont);
  ShowPrintFont("BylineLabel", BylinePrintFont);
}

void TForm1::ShowPrintFont(const char* holder, const common::FontSpec& font) {
  if (auto* w = findChild<QWidget*>(QString::fromLatin1(holder))) w->setFont(platform::FontSpecToQFont(font));
  FitPrintFontHolders();
  FollowPrintPreview();
}

// ---------------------------------------------------------------- print settings window

void TForm1::AttachPrintSettingsForm(TPrintSettingsForm* form) {
  PrintSettingsForm_ = form;
  if (form) form->Attach(this, ports_.dialogs);
}

void TForm1::PrintSettingsButtonClick() {
  if (!PrintSettingsForm_) return;
  PrintSettingsForm_->show();
  PrintSettingsForm_->raise();
  PrintSettingsForm_->activateWindow();
  PrintSettingsForm_->setFocus();
}

void TForm1::PrintSettings1Click() { PrintSettingsButtonClick(); }

}  // namespace maker_gui
