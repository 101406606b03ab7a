// The grid picture window TBitmapForm: its controls, the redraw of the
// picture on a 96-dpi image, the fitting's steps and the save as a bitmap.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "maker/core/grid_picture.h"
#include <QWidget>
#include "platform/ports/platform.h"
#include "platform/qt/qt_printer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace maker_gui {

// What the window takes from the main window: the puzzle, the dialogs, the
// shared save dialog and the grid's narrowing and widening.
struct BitmapFormHost {
  maker::MakerCore* core = nullptr;
  platform::Dialogs* dialogs = nullptr;
  platform::FileDialog* saveDialog = nullptr;
  std::function<void()> squeezeGrid;
  std::function<void()> stretchGrid;
  // The picture was drawn anew: the main window copies it into its side picture.
  std::function<void(const QImage&)> pictureDrawn;
  // The block colour changed: the grid view shows it.
  std::function<void()> blockColorChanged;
};

// The picture as the side picture shows it in its box: whole, scaled down
// (in proportion) when it is larger than the box.
QPixmap FitSidePicture(const QPixmap& picture, const QSize& box);

class TBitmapForm : public QWidget {
  Q_OBJECT
 public:
  explicit TBitmapForm(QWidget* parent = nullptr);
  ~TBitmapForm() override;

  // The window's creation step, once the main window and its puzzle stand:
  // the edits take the grid's shape and the picture is drawn.
  void Attach(const BitmapFormHost& host);
  // The grid took a new shape.
  void SetGridSize(int cols, int rows);
  // The side picture's fitting into SideBitmapMaxWidth x SideBitmapMaxHeight.
  void FitSidePicture();
  void IncreaseCellsize();
  void DecreaseCellsize();
  const QImage& Picture() const { return picture_; }

  // Program-wide values of the picture.
  common::WinColor BitmapBkgdColor = common::kClWhite;
  common::WinColor BitmapLineColor = common::kClBlack;
  int LabelIndentLeft = 1;
  int LabelIndentRight = 2;
  int LabelIndentTop = 1;
  std::string BitmapFileName = "Bitmap1.bmp";
  maker::PictureDimensions Bitmap;  // BitmapCols, BitmapRows, BitmapCellSize, BitmapLineWidth
  maker::PictureGeometry GridBitmapGeometry;
  int SideBitmapMaxWidth = 360;
  int SideBitmapMaxHeight = 430;
  // The fonts the hidden labels carry.
  common::FontSpec LabelFont{"Small Fonts", 8, 8};
  common::FontSpec KeyFont{"Arial", 12, 16, true};

 public slots:
  // Redraw; false when the edits are not all numbers (after the message).
  bool DrawgridButtonClick();
  void LeftArrowButtonClick();
  void RightArrowButtonClick();
  void LabelFontButtonClick();
  void KeyFontButtonClick();
  void BlockColorButtonClick();
  void BkgdColorButtonClick();
  void SpeedButton1Click();
  void IndentEditChange();
  void CellsizeEditChange();
  void LinewidthEditChange();
  void KeyCheckBoxClick();
  void LabelsCheckBoxClick();
  void KeyVerticalChange();
  void SpeedButton3Click();
  void SpeedButton2Click();

 private:
  friend class BitmapFitSteps;
  void BuildControls();
  void bindHandlers();
  // The grid's shape steps; without a puzzle the grid keeps its shape.
  void NarrowGrid();
  void WidenGrid();
  void ChooseFont(common::FontSpec& font, QLabel* holder);
  void ChooseColor(common::WinColor& color);
  void StepCellsize(int step);
  maker::PictureStyle Style() const;

  BitmapFormHost host_;
  maker::PictureCanvas canvas_;
  QImage picture_;
  // Text is measured as a 96-dpi screen shows it.
  QImage measureDevice_;
  std::unique_ptr<platform::QtTextMeasure> measure_;

  QLabel* GridImage = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* DrawgridButton = nullptr;
  QPushButton* LeftArrowButton = nullptr;
  QPushButton* RightArrowButton = nullptr;
  QCheckBox* LabelsCheckBox = nullptr;
  QCheckBox* KeyCheckBox = nullptr;
  QSpinBox* KeyVertical = nullptr;
  QSpinBox* IndentEdit = nullptr;
  QLineEdit* ColsEdit = nullptr;
  QLineEdit* RowsEdit = nullptr;
  QLineEdit* LinewidthEdit = nullptr;
  QSpinBox* CellsizeEdit = nullptr;
  QPushButton* LabelFontButton = nullptr;
  QPushButton* KeyFontButton = nullptr;
  QPushButton* BlockColorButton = nullptr;
  QPushButton* BkgdColorButton = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton3 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QLabel* LabelFontLabel = nullptr;
  QLabel* KfontLabel = nullptr;
};

}  // namespace maker_gui
