// The grid picture window: controls, handlers, the redraw on a 96-dpi image,
// the fitting's steps on the window's controls and the save as a bitmap.
#include "maker/gui/bitmap_form.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

using platform::PlaceControl;

namespace {

QImage MeasureDevice() {
  QImage device(1, 1, QImage::Format_RGB32);
  // Dots per inch to dots per meter: an inch is 0.0254 m, so 96 dpi gives qRound(3779.5) = 3780.
  const int dpm = qRound(maker::kPictureDpi / 0.0254);
  device.setDotsPerMeterX(dpm);
  device.setDotsPerMeterY(dpm);
  return device;
}

QSpinBox* Spin(QWidget* parent, const char* name, int x, int y, int low, int high, int value) {
  // The range is set before the value so that a starting value outside the default range is not
  // clamped to it.
  auto* spin = PlaceControl(new QSpinBox(parent), name, x, y, 52, 22);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// A labelled edit: its caption stands above it.
QLineEdit* LabelledEdit(QWidget* parent, const char* name, const char* caption, int x, int y, int width) {
  // The caption sits 16 pixels above the edit, 14 pixels wider, named after the edit with "Label"
  // added.
  auto* label = PlaceControl(new QLabel(QString::fromLatin1(caption), parent),
                             (std::string(name) + "Label").c_str(), x, y - 16, width + 14, 15);
  auto* edit = PlaceControl(new QLineEdit(parent), name, x, y, width, 21);
  label->setBuddy(edit);
  return edit;
}

// The window's buttons are all speed buttons: none takes the keyboard focus.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int width) {
  QPushButton* button = PlaceControl(new QPushButton(QString::fromLatin1(caption), parent), name, x, y, width, 25);
  // Without focus, a click leaves the keyboard focus in the edit or spin box the user was typing
  // in.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void SetFaceAndSize(common::FontSpec& font, const char* name, int points) {
  font.name = name;
  font.size = points;
  // pixelHeight is cleared along with the new name and size; the other fields of the font are left
  // as they were.
  font.pixelHeight = 0;
}

}  // namespace

// The fitting's steps on the window's controls: each sets its control
// without its change handler, and the fitting redraws once per step.
class BitmapFitSteps : public maker::PictureFitSteps {
 public:
  explicit BitmapFitSteps(TBitmapForm& form) : f_(form) {}
  void StartFitting() override {
    // Face and size only: the user's style and colour stay.
    SetFaceAndSize(f_.LabelFont, "Small Fonts", 5);
    SetFaceAndSize(f_.KeyFont, "Arial", 10);
    f_.LabelFontLabel->setFont(platform::FontSpecToQFont(f_.LabelFont));
    f_.KfontLabel->setFont(platform::FontSpecToQFont(f_.KeyFont));
    QSignalBlocker block(f_.KeyCheckBox);
    f_.KeyCheckBox->setChecked(true);
  }
  int Columns() const override { return f_.host_.core->PuzzleGridCols; }
  void OneColumnMore() override { f_.WidenGrid(); }
  void OneColumnLess() override { f_.NarrowGrid(); }
  int CellSize() const override { return f_.CellsizeEdit->value(); }
  void SetCellSize(int size) override {
    QSignalBlocker block(f_.CellsizeEdit);
    f_.CellsizeEdit->setValue(size);
    // The spin box clamps to its range, so Bitmap.CellSize takes the value it really holds, not
    // the one asked for.
    f_.Bitmap.CellSize = f_.CellsizeEdit->value();
  }
  void SetLabels(bool on) override {
    QSignalBlocker block(f_.LabelsCheckBox);
    f_.LabelsCheckBox->setChecked(on);
  }
  void SetKeyVertical(int pixels) override {
    QSignalBlocker block(f_.KeyVertical);
    f_.KeyVertical->setValue(pixels);
  }
  // DrawgridButtonClick's result: false when no puzzle is attached or the edits give no
  // dimensions.
  bool Redraw() override { return f_.DrawgridButtonClick(); }
  // The geometry of the last successful redraw.
  maker::PictureGeometry Geometry() const override { return f_.GridBitmapGeometry; }

 private:
  TBitmapForm& f_;
};

TBitmapForm::TBitmapForm(QWidget* parent)
    : QWidget(parent, Qt::Window), measureDevice_(MeasureDevice()),
      measure_(std::make_unique<platform::QtTextMeasure>(&measureDevice_)) {
  setObjectName("BitmapForm");
  setWindowTitle("Make Puzzle Grid Bitmap");
  setGeometry(-4, -4, 808, 580);
  platform::SetWindowColor(this, common::kClSkyBlue);
  // The controls must exist before bindHandlers connects their signals.
  BuildControls();
  bindHandlers();
}

TBitmapForm::~TBitmapForm() = default;

void TBitmapForm::BuildControls() {
  // First, so that a tall picture lies under the buttons.
  GridImage = PlaceControl(new QLabel(this), "GridImage", 4, 0, 793, 469);
  // Top-left alignment keeps a picture smaller than the label at its corner.
  GridImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Label1 = PlaceControl(new QLabel("Bitmap Maker Program", this), "Label1", 8, 474, 220, 24);
  QFont title("Arial");
  title.setPixelSize(19);
  Label1->setFont(title);
  DrawgridButton = Button(this, "DrawgridButton", "Redraw Grid", 236, 474, 90);
  QFont bold("Arial");
  bold.setBold(true);
  DrawgridButton->setFont(bold);
  LeftArrowButton = Button(this, "LeftArrowButton", "<", 332, 474, 25);
  RightArrowButton = Button(this, "RightArrowButton", ">", 360, 474, 25);
  LabelsCheckBox = PlaceControl(new QCheckBox("Labels", this), "LabelsCheckBox", 396, 478, 62, 17);
  // Labels starts checked and Key unchecked.
  LabelsCheckBox->setChecked(true);
  KeyCheckBox = PlaceControl(new QCheckBox("Key", this), "KeyCheckBox", 462, 478, 50, 17);
  PlaceControl(new QLabel("Key Vertical", this), "VerticalLabel", 516, 480, 70, 15);
  // Shifts as far as a picture can reach.
  KeyVertical = Spin(this, "KeyVertical", 588, 474, -maker::kMaxPictureSide, maker::kMaxPictureSide, 3);
  PlaceControl(new QLabel("Indents", this), "IndentLabel", 650, 480, 46, 15);
  // The one indent value feeds both the left and the right label indent (see IndentEditChange);
  // the top indent is not set from it.
  IndentEdit = Spin(this, "IndentEdit", 698, 474, -maker::kMaxPictureSide, maker::kMaxPictureSide, 1);

  ColsEdit = LabelledEdit(this, "ColsEdit", "Cols", 8, 530, 40);
  ColsEdit->setReadOnly(true);
  RowsEdit = LabelledEdit(this, "RowsEdit", "Rows", 56, 530, 40);
  RowsEdit->setReadOnly(true);
  LinewidthEdit = LabelledEdit(this, "LinewidthEdit", "Line Width", 104, 530, 50);
  // The line width is free text, checked only when GetDimensions reads it at each redraw.
  LinewidthEdit->setText("1");
  PlaceControl(new QLabel("Cell size:", this), "CellsizeLabel", 174, 514, 56, 15);
  // 24 is only the value before Attach, which sets 23.
  CellsizeEdit = Spin(this, "CellsizeEdit", 174, 530, maker::kMinPictureCellSize, maker::kMaxPictureCellSize, 24);

  LabelFontButton = Button(this, "LabelFontButton", "Labels Font", 232, 528, 76);
  KeyFontButton = Button(this, "KeyFontButton", "Key Font", 310, 528, 76);
  BlockColorButton = Button(this, "BlockColorButton", "Block Color", 388, 528, 80);
  BkgdColorButton = Button(this, "BkgdColorButton", "Bkgd Color", 470, 528, 80);
  SpeedButton1 = Button(this, "SpeedButton1", "Line Color", 552, 528, 80);
  SpeedButton3 = Button(this, "SpeedButton3", "Save", 650, 528, 64);
  SpeedButton3->setFont(bold);
  SpeedButton2 = Button(this, "SpeedButton2", "Close", 722, 528, 64);
  QFont closeFont = SpeedButton2->font();
  closeFont.setBold(true);
  SpeedButton2->setFont(closeFont);

  // The hidden labels carry the drawing fonts.
  LabelFontLabel = PlaceControl(new QLabel("1", this), "LabelFontLabel", 0, 0, 20, 12);
  // These labels hold the drawing fonts as Qt fonts; ChooseFont and the fitting update them with
  // LabelFont and KeyFont.
  LabelFontLabel->setFont(platform::FontSpecToQFont(LabelFont));
  LabelFontLabel->setVisible(false);
  KfontLabel = PlaceControl(new QLabel("A", this), "KfontLabel", 0, 0, 20, 20);
  KfontLabel->setFont(platform::FontSpecToQFont(KeyFont));
  KfontLabel->setVisible(false);
}

void TBitmapForm::bindHandlers() {
  // The clicked signal discards DrawgridButtonClick's bool result.
  connect(DrawgridButton, &QPushButton::clicked, this, &TBitmapForm::DrawgridButtonClick);
  connect(LeftArrowButton, &QPushButton::clicked, this, &TBitmapForm::LeftArrowButtonClick);
  connect(RightArrowButton, &QPushButton::clicked, this, &TBitmapForm::RightArrowButtonClick);
  connect(LabelFontButton, &QPushButton::clicked, this, &TBitmapForm::LabelFontButtonClick);
  connect(KeyFontButton, &QPushButton::clicked, this, &TBitmapForm::KeyFontButtonClick);
  connect(BlockColorButton, &QPushButton::clicked, this, &TBitmapForm::BlockColorButtonClick);
  connect(BkgdColorButton, &QPushButton::clicked, this, &TBitmapForm::BkgdColorButtonClick);
  connect(SpeedButton1, &QPushButton::clicked, this, &TBitmapForm::SpeedButton1Click);
  connect(SpeedButton3, &QPushButton::clicked, this, &TBitmapForm::SpeedButton3Click);
  connect(SpeedButton2, &QPushButton::clicked, this, &TBitmapForm::SpeedButton2Click);
  // Every value change of the three spin boxes, the line width edit and the two check boxes
  // redraws the picture at once.
  connect(IndentEdit, &QSpinBox::valueChanged, this, &TBitmapForm::IndentEditChange);
  connect(CellsizeEdit, &QSpinBox::valueChanged, this, &TBitmapForm::CellsizeEditChange);
  connect(KeyVertical, &QSpinBox::valueChanged, this, &TBitmapForm::KeyVerticalChange);
  connect(LinewidthEdit, &QLineEdit::textChanged, this, &TBitmapForm::LinewidthEditChange);
  connect(KeyCheckBox, &QCheckBox::toggled, this, &TBitmapForm::KeyCheckBoxClick);
  connect(LabelsCheckBox, &QCheckBox::toggled, this, &TBitmapForm::LabelsCheckBoxClick);
}

void TBitmapForm::Attach(const BitmapFormHost& host) {
  host_ = host;
  // The grid keeps its columns and rows: the picture takes them as they are.
  SetGridSize(host_.core->PuzzleGridCols, host_.core->PuzzleGridRows);
  {
    QSignalBlocker block(CellsizeEdit);
    // Blocked so that CellsizeEditChange draws nothing before the fonts below are set; the single
    // DrawgridButtonClick at the end draws once.
    CellsizeEdit->setValue(23);
  }
  // Only the buttons show these fonts; LabelFont and KeyFont, which the drawing uses, are not
  // changed here.
  LabelFontButton->setFont(platform::FontSpecToQFont(common::FontSpec{"Small Fonts", 5}));
  KeyFontButton->setFont(platform::FontSpecToQFont(common::FontSpec{"Arial", 8}));
  DrawgridButtonClick();
}

void TBitmapForm::SetGridSize(int cols, int rows) {
  ColsEdit->setText(QString::number(cols));
  RowsEdit->setText(QString::number(rows));
}

maker::PictureStyle TBitmapForm::Style() const {
  return {.Labels = LabelsCheckBox->isChecked(),
          .Key = KeyCheckBox->isChecked(),
          .KeyVertical = KeyVertical->value(),
          .LabelIndentLeft = LabelIndentLeft,
          .LabelIndentRight = LabelIndentRight,
          .LabelIndentTop = LabelIndentTop,
          .LabelFont = LabelFont,
          .KeyFont = KeyFont,
          .BkgdColor = BitmapBkgdColor,
          .LineColor = BitmapLineColor};
}

bool TBitmapForm::DrawgridButtonClick() {
  // Before Attach there is no core, yet the handlers can fire; this return keeps them from using a
  // null core.
  if (!host_.core) return false;
  auto text = [](const QLineEdit* e) { return platform::FromQString(e->text()); };
  // Rows, columns, cell size and line width are all read again as text from the controls; when
  // GetDimensions gives no value, the message is shown and the previous picture stays.
  const auto dims = maker::GetDimensions(text(RowsEdit), text(ColsEdit),
                                         platform::FromQString(CellsizeEdit->text()), text(LinewidthEdit));
  if (!dims) {
    host_.dialogs->ShowMessage(maker::kPictureNumberError);
    return false;
  }
  Bitmap = *dims;
  // The geometry follows the new dimensions before layout, and Geometry() hands it to the fitting.
  GridBitmapGeometry = maker::GeometryOf(Bitmap);
  const platform::DrawList ops = maker::LayOutGridPicture(*host_.core, Bitmap, Style(), canvas_, *measure_);
  // The draw list is rendered onto an image of the geometry's size at kPictureDpi; that image is
  // what the label shows and the save writes.
  picture_ = platform::RenderPage(ops, GridBitmapGeometry.Width, GridBitmapGeometry.Height, maker::kPictureDpi);
  GridImage->setPixmap(QPixmap::fromImage(picture_));
  // The label takes the picture's size, so a picture larger than the starting 793 × 469 area is
  // not cut off.
  GridImage->resize(picture_.size());
  if (host_.pictureDrawn) host_.pictureDrawn(picture_);
  return true;
}

void TBitmapForm::NarrowGrid() {
  if (!host_.core->PuzzleActive) return;
  // The flag is raised only around squeezeGrid and restored to its earlier value, not to false, so
  // a caller's own setting survives.
  const bool suppress = host_.core->SuppressFitWarning;
  host_.core->SuppressFitWarning = true;
  host_.squeezeGrid();
  host_.core->SuppressFitWarning = suppress;
}

void TBitmapForm::WidenGrid() {
  // Only an active puzzle is widened; unlike NarrowGrid, the warning flag is left alone.
  if (host_.core->PuzzleActive) host_.stretchGrid();
}

void TBitmapForm::LeftArrowButtonClick() {
  NarrowGrid();
  DrawgridButtonClick();
}

void TBitmapForm::RightArrowButtonClick() {
  WidenGrid();
  DrawgridButtonClick();
}

void TBitmapForm::ChooseFont(common::FontSpec& font, QLabel* holder) {
  common::FontSpec chosen = font;
  // The dialog works on a copy, so a cancelled choice leaves the font as it was; the redraw below
  // happens either way.
  if (host_.dialogs->ChooseFont(chosen)) {
    font = chosen;
    holder->setFont(platform::FontSpecToQFont(font));
  }
  DrawgridButtonClick();
}

void TBitmapForm::LabelFontButtonClick() { ChooseFont(LabelFont, LabelFontLabel); }
void TBitmapForm::KeyFontButtonClick() { ChooseFont(KeyFont, KfontLabel); }

void TBitmapForm::ChooseColor(common::WinColor& color) {
  common::WinColor chosen = color;
  if (host_.dialogs->ChooseColor(chosen)) color = chosen;
}

void TBitmapForm::BlockColorButtonClick() {
  const common::WinColor before = host_.core->BlockColor;
  ChooseColor(host_.core->BlockColor);
  // BlockColor lives on the shared core, so the host is told, but only when the colour actually
  // changed.
  if (host_.core->BlockColor != before && host_.blockColorChanged) host_.blockColorChanged();
  DrawgridButtonClick();
}

void TBitmapForm::BkgdColorButtonClick() {
  ChooseColor(BitmapBkgdColor);
  DrawgridButtonClick();
}

void TBitmapForm::SpeedButton1Click() {
  ChooseColor(BitmapLineColor);
  DrawgridButtonClick();
}

void TBitmapForm::IndentEditChange() {
  // The one spin box sets both side indents to the same value.
  LabelIndentLeft = IndentEdit->value();
  LabelIndentRight = IndentEdit->value();
  DrawgridButtonClick();
}

void TBitmapForm::CellsizeEditChange() {
  // Bitmap.CellSize is set here, though the redraw reads the size again from the spin box's text.
  Bitmap.CellSize = CellsizeEdit->value();
  DrawgridButtonClick();
}

void TBitmapForm::LinewidthEditChange() { DrawgridButtonClick(); }
void TBitmapForm::KeyCheckBoxClick() { DrawgridButtonClick(); }
void TBitmapForm::LabelsCheckBoxClick() { DrawgridButtonClick(); }
void TBitmapForm::KeyVerticalChange() { DrawgridButtonClick(); }

void TBitmapForm::StepCellsize(int step) {
  {
    QSignalBlocker block(CellsizeEdit);
    // The spin box clamps at its range, so at the maximum +1 changes nothing; the blocker keeps
    // valueChanged from drawing a second time.
    CellsizeEdit->setValue(CellsizeEdit->value() + step);
  }
  // Redrawn also when the size is at its limit.
  CellsizeEditChange();
}
void TBitmapForm::IncreaseCellsize() { StepCellsize(1); }
void TBitmapForm::DecreaseCellsize() { StepCellsize(-1); }

void TBitmapForm::FitSidePicture() {
  BitmapFitSteps steps(*this);
  // The fitting gets the side picture's bounds and the cell count, and works on this window
  // through BitmapFitSteps.
  maker::FitSidePicture(steps, SideBitmapMaxWidth, SideBitmapMaxHeight, host_.core->Puzzle.NumCells);
}

void TBitmapForm::SpeedButton3Click() {
  // The save dialog is the host's; its title and file name are set afresh here over whatever an
  // earlier use left.
  platform::FileDialog& dialog = *host_.saveDialog;
  dialog.title = "Save Grid Bitmap";
  dialog.fileName = BitmapFileName;
  if (!host_.dialogs->Execute(dialog, true)) return;
  const std::string name = dialog.fileName;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Encoded as a 32-bit RGB bitmap into memory first; with no picture or a failed encoding,
  // nothing is written.
  bool ok = !picture_.isNull() && buffer.open(QIODevice::WriteOnly) &&
            picture_.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
  // The file is written only after the encoding succeeded, so an encoding failure never touches
  // it.
  ok = ok && common::WriteFileAtomic(name, bytes.toStdString());
  if (!ok) host_.dialogs->ShowMessage("Could not save " + name);
}

// Close only hides the window; the picture and its settings stay for the next showing.
void TBitmapForm::SpeedButton2Click() { hide(); }

}  // namespace maker_gui
