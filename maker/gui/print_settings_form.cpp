// The additional print settings window: its buttons, their handlers and the
// layout that keeps every caption whole in the font it shows.
#include "maker/gui/print_settings_form.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "common/colour.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/window_placement.h"

namespace maker_gui {

namespace {

// This is the window's starting size; LayOutControls only ever enlarges it beyond this.
constexpr int kWidth = 463;
constexpr int kHeight = 270;
constexpr int kMargin = 16;
// This is the least width of a font button; a wider caption widens its button and therefore its
// row.
constexpr int kColumnWidth = 207;
constexpr int kGap = 4;
// The spin edits and their labels start here at the window's own sizes.
constexpr int kLowerTop = 150;

// Buttons are created without a place; LayOutControls sizes and positions them.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// The height is the font height plus 10, never under 25: a 12-pixel font gives 25 and a 30-pixel
// font gives 40.
int CaptionHeight(const QPushButton* b) { return std::max(25, b->fontMetrics().height() + 10); }
// The width is the caption's width in the button's own font, plus 16.
int CaptionWidth(const QPushButton* b) { return b->fontMetrics().horizontalAdvance(b->text()) + 16; }

}  // namespace

TPrintSettingsForm::TPrintSettingsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("PrintSettingsForm");
  setWindowTitle("Additional Print Settings");
  resize(kWidth, kHeight);
  platform::SetWindowColor(this, common::kClMoneyGreen);

  SetClueFontButton = MakeButton(this, "SetClueFontButton", "Set Clue Font");
  SetNumberFontButton = MakeButton(this, "SetNumberFontButton", "Set Numbers Font");
  SetLabelFontButton = MakeButton(this, "SetLabelFontButton", "Set Labels Font");
  SetKeyFontButton = MakeButton(this, "SetKeyFontButton", "Set Key Font");
  SetHelpFontButton = MakeButton(this, "SetHelpFontButton", "Set Help Font");
  SetTitleFontButton = MakeButton(this, "SetTitleFontButton", "Set Title Font");
  SetBylineFontButton = MakeButton(this, "SetBylineFontButton", "Set Byline Font");
  CopyrightFontButton = MakeButton(this, "CopyrightFontButton", "Set Copyright Font");
  PsetupButton = MakeButton(this, "PsetupButton", "Printer Setup");
  SpeedButton1 = MakeButton(this, "SpeedButton1", "CLOSE");
  SpeedButton1->setStyleSheet("color: #ff0000; font-weight: bold");

  // One table pairs each button with its slot, so a single loop connects all ten.
  const std::pair<QPushButton*, void (TPrintSettingsForm::*)()> handlers[] = {
      {SetClueFontButton, &TPrintSettingsForm::SetClueFontButtonClick},
      {SetNumberFontButton, &TPrintSettingsForm::SetNumberFontButtonClick},
      {SetLabelFontButton, &TPrintSettingsForm::SetLabelFontButtonClick},
      {SetKeyFontButton, &TPrintSettingsForm::SetKeyFontButtonClick},
      {SetHelpFontButton, &TPrintSettingsForm::SetHelpFontButtonClick},
      {SetTitleFontButton, &TPrintSettingsForm::SetTitleFontButtonClick},
      {SetBylineFontButton, &TPrintSettingsForm::SetBylineFontButtonClick},
      {CopyrightFontButton, &TPrintSettingsForm::CopyrightFontButtonClick},
      {PsetupButton, &TPrintSettingsForm::PsetupButtonClick},
      {SpeedButton1, &TPrintSettingsForm::SpeedButton1Click},
  };
  for (const auto& [button, slot] : handlers) connect(button, &QPushButton::clicked, this, slot);
  // Spin edits or labels added after this first layout are placed by later runs, which record
  // their first seen top.
  LayOutControls();
}

// This runs on every show, so the window is kept above the main window each time it reopens.
void TPrintSettingsForm::showEvent(QShowEvent* event) {
  if (form_) platform::KeepAbove(this, form_);
  QWidget::showEvent(event);
}

void TPrintSettingsForm::Attach(TForm1* form, platform::Dialogs* dialogs) {
  form_ = form;
  dialogs_ = dialogs;
  FormCreate();
}

void TPrintSettingsForm::FormCreate() {
  if (!form_) return;
  // Only these four fonts are put on their buttons here; the other font buttons keep the window's
  // font until a font is chosen for them.
  ShowFont(CopyrightFontButton, form_->CopyrightPrintFont);
  ShowFont(SetTitleFontButton, form_->TitlePrintFont);
  ShowFont(SetBylineFontButton, form_->BylinePrintFont);
  ShowFont(SetNumberFontButton, form_->NumberPrintFont);
}

void TPrintSettingsForm::ShowFont(QPushButton* button, const common::FontSpec& font) {
  button->setFont(platform::FontSpecToQFont(font));
  // A new font changes the caption's size, so the whole layout is redone.
  LayOutControls();
}

// Worked example: when the captions fit, both columns are 207 wide. The second column starts at 16
// + 207 + 10 = 233 and ends at 456 with its margin, under 463. Four 25-high rows end at 8 + 4 × 29
// = 124, and 124 + 4 is under 150, so nothing moves. Rows 40 high end at 184, which shifts the
// lower controls down by 38.
void TPrintSettingsForm::LayOutControls() {
  // Two columns of font buttons, each row as tall as its taller caption.
  QPushButton* const rows[][2] = {{SetClueFontButton, SetNumberFontButton},
                                  {SetLabelFontButton, SetKeyFontButton},
                                  {SetHelpFontButton, CopyrightFontButton},
                                  {SetTitleFontButton, SetBylineFontButton}};
  int y = 8;
  int right = kWidth;
  for (const auto& row : rows) {
    const int h = std::max(CaptionHeight(row[0]), CaptionHeight(row[1]));
    const int w0 = std::max(kColumnWidth, CaptionWidth(row[0]));
    const int w1 = std::max(kColumnWidth, CaptionWidth(row[1]));
    row[0]->setGeometry(kMargin, y, w0, h);
    row[1]->setGeometry(kMargin + w0 + 10, y, w1, h);
    right = std::max(right, kMargin + w0 + 10 + w1 + kMargin);
    y += h + kGap;
  }
  // The spin edits, their labels and the two plain buttons move down when
  // a large font needs the room.
  const int shift = std::max(0, y + 4 - kLowerTop);
  const int lowerTop = kLowerTop + shift;
  int bottom = kHeight;
  // Only the direct spin edits and labels move here. The font buttons are already placed above,
  // and the two plain buttons are placed below.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!qobject_cast<QSpinBox*>(w) && !qobject_cast<QLabel*>(w)) continue;
    // The first top seen is kept as baseTop, and each run shifts from that base, so repeated
    // layouts never add up. For example, a label at 150 goes to 188 under a shift of 38, then back
    // to 150 when the shift falls to 0.
    QVariant base = w->property("baseTop");
    if (!base.isValid()) {
      base = w->y();
      w->setProperty("baseTop", base);
    }
    w->move(w->x(), base.toInt() + shift);
    bottom = std::max(bottom, w->y() + w->height() + 16);
  }
  PsetupButton->setGeometry(300, lowerTop, 147, 28);
  SpeedButton1->setGeometry(300, lowerTop + 50, 147, 30);
  bottom = std::max(bottom, SpeedButton1->y() + SpeedButton1->height() + 16);
  // The window only grows: once a large font has enlarged it, choosing a smaller font leaves the
  // size as it is.
  if (right > width() || bottom > height()) resize(std::max(right, width()), std::max(bottom, height()));
}

// The dialog works on a copy, so Cancel leaves the font untouched. On OK, the font, the main
// window's holder and the button are updated in that order.
bool TPrintSettingsForm::ChooseFont(common::FontSpec& font, const char* holder, QPushButton* button) {
  if (!form_ || !dialogs_) return false;
  common::FontSpec chosen = font;
  if (!dialogs_->ChooseFont(chosen)) return false;
  font = chosen;
  form_->ShowPrintFont(holder, font);
  ShowFont(button, font);
  return true;
}

void TPrintSettingsForm::SetClueFontButtonClick() {
  if (form_) ChooseFont(form_->CluePrintFont, "ClueFontButton", SetClueFontButton);
}

void TPrintSettingsForm::SetNumberFontButtonClick() {
  // The whole font, face included, unlike the main window's Number Font.
  if (form_) ChooseFont(form_->NumberPrintFont, "NumberfontButton", SetNumberFontButton);
}

void TPrintSettingsForm::SetLabelFontButtonClick() {
  if (!form_ || !ChooseFont(form_->TinyPrintFont, "TinyPrintFontButton", SetLabelFontButton)) return;
  form_->Core().GridTinyFont = form_->TinyPrintFont;  // the screen grid follows the tiny font
  form_->RepaintVisiblePuzzleGrid();
}

void TPrintSettingsForm::SetKeyFontButtonClick() {
  if (!form_) return;
  // The grid is repainted whether or not a font was chosen; the label font handler repaints only
  // after a choice.
  if (ChooseFont(form_->KeyPrintFont, "KeyFontButton", SetKeyFontButton))
    form_->Core().GridKeyFont = form_->KeyPrintFont;  // the screen grid draws its letters in it
  form_->RepaintVisiblePuzzleGrid();
}

void TPrintSettingsForm::SetHelpFontButtonClick() {
  if (form_) ChooseFont(form_->HelpPrintFont, "HelpFontButton", SetHelpFontButton);
}

void TPrintSettingsForm::SetTitleFontButtonClick() {
  if (form_) ChooseFont(form_->TitlePrintFont, "TitleFontLabel", SetTitleFontButton);
}

void TPrintSettingsForm::SetBylineFontButtonClick() {
  if (form_) ChooseFont(form_->BylinePrintFont, "BylineLabel", SetBylineFontButton);
}

void TPrintSettingsForm::CopyrightFontButtonClick() {
  if (form_) ChooseFont(form_->CopyrightPrintFont, "CopyrightLabel", CopyrightFontButton);
}

void TPrintSettingsForm::PsetupButtonClick() {
  // The printer set-up belongs to the main window; this button only forwards to it.
  if (form_) form_->PrinterSettingsClick();
}

// This only hides the window, so its layout and button fonts remain for the next showing.
void TPrintSettingsForm::SpeedButton1Click() { hide(); }

}  // namespace maker_gui
