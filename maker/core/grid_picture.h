// The grid picture: the puzzle grid laid out as drawing operations in screen
// pixels (measured at 96 dpi), the reading of its edits, and the fitting of
// the side picture into its box through the window's shape and redraw steps.
#pragma once
#include <optional>
#include <string>

#include "common/colour.h"
#include "common/font.h"
#include "maker/core/maker.h"
#include "platform/ports/printer.h"

namespace maker {

constexpr int kPictureDpi = 96;
// Widths and heights beyond this cannot be drawn.
constexpr int kMaxPictureSide = 32767;
constexpr int kMinPictureCellSize = 8;
constexpr int kMaxPictureCellSize = 120;
extern const char* const kPictureNumberError;

// The values of the last drawing (BitmapCols, BitmapRows, BitmapCellSize, BitmapLineWidth).
struct PictureDimensions {
  int Cols = 0, Rows = 0, CellSize = 0, LineWidth = 0;
};
// Reads the trimmed edits as whole numbers. No value when one of them is no
// number, or when the line width is negative or the picture would be wider
// or taller than kMaxPictureSide (such values count as no number).
std::optional<PictureDimensions> GetDimensions(const std::string& rows, const std::string& cols,
                                               const std::string& cellSize, const std::string& lineWidth);

// The width and height of the last drawn picture and its square size.
struct PictureGeometry {
  int Width = 0, Height = 0, CellSize = 0;
};

// How the squares are drawn; the window's switches, fonts, colours and indents.
struct PictureStyle {
  bool Labels = true;
  bool Key = false;
  int KeyVertical = 3;
  int LabelIndentLeft = 1;
  int LabelIndentRight = 2;
  int LabelIndentTop = 1;
  common::FontSpec LabelFont{"Small Fonts", 8, 8};
  common::FontSpec KeyFont{"Arial", 12, 16, true};
  common::WinColor BkgdColor = common::kClWhite;
  common::WinColor LineColor = common::kClBlack;
};

// What the canvas keeps from one drawing to the next: its brush, the
// clearing colour of the next drawing, and its font, in which a hyphen
// square draws its "-".
struct PictureCanvas {
  common::WinColor Brush = common::kClWhite;
  common::FontSpec Font;
};

// The steps of one drawing. ClearCanvas fills the whole picture with the
// canvas's brush (what the last square of the previous drawing left there).
void ClearCanvas(platform::DrawList& ops, const PictureGeometry& geometry, const PictureCanvas& canvas);
// The grid lines: rows + 1 across and columns + 1 down, in the line width.
void Drawgridlines(platform::DrawList& ops, const PictureDimensions& dims, common::WinColor color);
// The squares in the puzzle grid's own shape; updates the canvas's brush and
// font. Indents and the key's shift count up to kMaxPictureSide either way.
void FillGrid(platform::DrawList& ops, const MakerCore& core, const PictureDimensions& dims, const PictureStyle& style,
              PictureCanvas& canvas, platform::TextMeasure& measure);
// The whole picture at the dimensions: cleared, lines, squares, lines again.
platform::DrawList LayOutGridPicture(const MakerCore& core, const PictureDimensions& dims, const PictureStyle& style,
                                     PictureCanvas& canvas, platform::TextMeasure& measure);
PictureGeometry GeometryOf(const PictureDimensions& dims);

// The steps the fitting takes; each step changes one thing, then Redraw
// draws it anew (false once the edits are no numbers, after its message).
class PictureFitSteps {
 public:
  virtual ~PictureFitSteps() = default;
  // The fitting's fonts ("Small Fonts" 5 and "Arial" 10) and "Key" checked.
  virtual void StartFitting() = 0;
  virtual int Columns() const = 0;
  virtual void OneColumnMore() = 0;
  virtual void OneColumnLess() = 0;
  virtual int CellSize() const = 0;
  // Within kMinPictureCellSize and kMaxPictureCellSize.
  virtual void SetCellSize(int size) = 0;
  virtual void SetLabels(bool on) = 0;
  virtual void SetKeyVertical(int pixels) = 0;
  virtual bool Redraw() = 0;
  virtual PictureGeometry Geometry() const = 0;
};

// Fits the picture into maxWidth x maxHeight by columns, then square size.
// Ends at the first redraw that fails.
void FitSidePicture(PictureFitSteps& steps, int maxWidth, int maxHeight, int numCells);

}  // namespace maker
