// The grid picture laid out as drawing operations, its edits read as numbers,
// and the side picture's fitting by columns and square size.
#include "maker/core/grid_picture.h"

#include <algorithm>
#include <cstdint>

#include "common/number.h"
#include "common/text.h"
#include "maker/core/grid_view.h"
#include "maker/core/printing.h"

namespace maker {

const char* const kPictureNumberError = "Numerical Error in values .. please Edit ";

namespace {

using platform::DrawList;
using platform::DrawOp;

// A text op is a single point: x2 and y2 repeat the start, and the colour comes from the font.
void AddText(DrawList& ops, int x, int y, const std::string& text, const common::FontSpec& font) {
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.x = op.x2 = x;
  op.y = op.y2 = y;
  op.color = font.color;
  op.text = text;
  op.font = font;
  ops.push_back(op);
}

}  // namespace

std::optional<PictureDimensions> GetDimensions(const std::string& rows, const std::string& cols,
                                               const std::string& cellSize, const std::string& lineWidth) {
  const auto r = common::ParseInt(common::Trim(rows));
  const auto c = common::ParseInt(common::Trim(cols));
  const auto cs = common::ParseInt(common::Trim(cellSize));
  const auto lw = common::ParseInt(common::Trim(lineWidth));
  if (!r || !c || !cs || !lw) return std::nullopt;
  // A picture that cannot be made would leave the fitting stepping for ever.
  if (*r < 1 || *c < 1 || *cs < 1 || *lw < 0) return std::nullopt;
  const int64_t w = int64_t{*cs} * *c + *lw;
  const int64_t h = int64_t{*cs} * *r + *lw;
  if (w > kMaxPictureSide || h > kMaxPictureSide) return std::nullopt;
  return PictureDimensions{*c, *r, *cs, *lw};
}

PictureGeometry GeometryOf(const PictureDimensions& d) {
  // The line width is added once beyond the last square: 20 columns of 40 with line width 2 give
  // 802.
  return {d.CellSize * d.Cols + d.LineWidth, d.CellSize * d.Rows + d.LineWidth, d.CellSize};
}

void ClearCanvas(DrawList& ops, const PictureGeometry& g, const PictureCanvas& canvas) {
  // Cleared whole, so no pixel is left from before.
  AddFillRect(ops, 0, 0, g.Width, g.Height, canvas.Brush);
}

void Drawgridlines(DrawList& ops, const PictureDimensions& d, common::WinColor color) {
  const PictureGeometry g = GeometryOf(d);
  auto line = [&ops, &d, color](int x, int y, int x2, int y2) { AddLine(ops, x, y, x2, y2, color, d.LineWidth); };
  // Lines fall at each multiple of CellSize and run the full width or height, line width included.
  for (int r = 0; r <= d.Rows; ++r) line(0, r * d.CellSize, g.Width, r * d.CellSize);
  for (int c = 0; c <= d.Cols; ++c) line(c * d.CellSize, 0, c * d.CellSize, g.Height);
}

void FillGrid(DrawList& ops, const MakerCore& core, const PictureDimensions& d, const PictureStyle& style,
              PictureCanvas& canvas, platform::TextMeasure& measure) {
  const Tpuzzle& p = core.Puzzle;
  // Shifts beyond the picture draw nothing more, and keep the sums in range.
  PictureStyle s = style;
  for (int* v : {&s.KeyVertical, &s.LabelIndentLeft, &s.LabelIndentRight, &s.LabelIndentTop})
    *v = std::clamp(*v, -kMaxPictureSide, kMaxPictureSide);
  const int cs = d.CellSize;
  // The loops follow the puzzle grid's own columns and rows; d supplies only the square size.
  const int cols = core.PuzzleGridCols;
  const int rows = core.PuzzleGridRows;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int x = c * cs;
      const int y = r * cs;
      // Squares outside the quotation are fillers; as in the print, the tail
      // never turns a square of the quotation into one.
      const int cell = SquareCell(core, c, r);
      // A filler leaves the brush white, so a drawing that ends on one clears to white the next
      // time.
      if (cell == 0) {
        AddFillRect(ops, x, y, x + cs, y + cs, core.BlockColor);
        canvas.Brush = common::kClWhite;
        continue;
      }
      // The brush takes the background before the square's kind is known; only a blank square ('
      // ') replaces it, with the block colour.
      canvas.Brush = s.BkgdColor;
      const TMasterCellRec& cl = p.Cells[static_cast<size_t>(cell)];
      // A numbered square gets its background, its number at the top left, and its KeyLabel flush
      // right, starting at x + cs - label width - right indent - 1.
      if (cl.CellNumber != 0) {
        AddFillRect(ops, x, y, x + cs, y + cs, s.BkgdColor);
        if (s.Labels) {
          canvas.Font = s.LabelFont;
          AddText(ops, x + s.LabelIndentLeft, y + s.LabelIndentTop, common::IntToStr(cl.CellNumber), s.LabelFont);
          const int lw = measure.TextWidth(s.LabelFont, cl.KeyLabel);
          AddText(ops, x + cs - lw - s.LabelIndentRight - 1, y + s.LabelIndentTop, cl.KeyLabel, s.LabelFont);
        }
        if (s.Key) {
          canvas.Font = s.KeyFont;
          const std::string letter(1, cl.Char);
          // Centred across on the letter's width and down on the height of "M", shifted by
          // KeyVertical: with cs 40, a letter 10 wide, "M" 16 high and a shift of 3, the letter
          // starts at x + 15, y + 15.
          const int kx = x + cs / 2 - measure.TextWidth(s.KeyFont, letter) / 2;
          const int ky = y + cs / 2 + s.KeyVertical - measure.TextHeight(s.KeyFont, "M") / 2;
          AddText(ops, kx, ky, letter, s.KeyFont);
        }
      } else if (cl.Char == '-') {
        const int hx = x + cs / 2 - measure.TextWidth(canvas.Font, "-") / 2;
        const int hy = y + cs / 2 - measure.TextHeight(canvas.Font, "-") / 2;
        AddText(ops, hx, hy, "-", canvas.Font);
      } else if (cl.Char == ' ') {
        AddFillRect(ops, x, y, x + cs, y + cs, core.BlockColor);
        canvas.Brush = core.BlockColor;
      }
    }
  }
}

DrawList LayOutGridPicture(const MakerCore& core, const PictureDimensions& d, const PictureStyle& style,
                           PictureCanvas& canvas, platform::TextMeasure& measure) {
  DrawList ops;
  ClearCanvas(ops, GeometryOf(d), canvas);
  Drawgridlines(ops, d, style.LineColor);
  FillGrid(ops, core, d, style, canvas, measure);
  // Again, so that the lines lie over the squares.
  Drawgridlines(ops, d, style.LineColor);
  return ops;
}

void FitSidePicture(PictureFitSteps& steps, int maxWidth, int maxHeight, int numCells) {
  // Three redraws come first: the start, one column added, then that column taken away; any
  // failing redraw ends the fitting on the spot.
  steps.StartFitting();
  if (!steps.Redraw()) return;
  steps.OneColumnMore();
  if (!steps.Redraw()) return;
  steps.OneColumnLess();
  if (!steps.Redraw()) return;

  // t is Ratio of the box's width to its height, and aspect() applies the same Ratio to the drawn
  // picture.
  const double t = common::Ratio(maxWidth, maxHeight);
  auto aspect = [&steps] {
    const PictureGeometry g = steps.Geometry();
    return common::Ratio(g.Width, g.Height);
  };
  // A column step that leaves the count as it was (at 8 or 52) ends a loop.
  auto columnStep = [&steps](bool more) {
    const int before = steps.Columns();
    if (more)
      steps.OneColumnMore();
    else
      steps.OneColumnLess();
    return steps.Columns() != before;
  };
  double r = aspect();
  // Too wide for the box: columns are removed until the ratio falls below t. Otherwise columns are
  // added until it reaches t, and the last one is taken back, so either branch ends just under t
  // unless a column limit stops it.
  if (r > t) {
    while (r >= t) {
      const bool moved = columnStep(false);
      if (!steps.Redraw()) return;
      if (!moved) break;
      r = aspect();
    }
  } else {
    while (r < t) {
      const bool moved = columnStep(true);
      if (!steps.Redraw()) return;
      if (!moved) break;
      r = aspect();
    }
    steps.OneColumnLess();
    if (!steps.Redraw()) return;
  }

  auto fits = [&steps, maxWidth, maxHeight] {
    const PictureGeometry g = steps.Geometry();
    return g.Width <= maxWidth && g.Height <= maxHeight;
  };
  // Each size step also sets labels and key shift: above 20 pixels labels are on with a shift of
  // 4, so going from 21 to 20 turns labels off and the shift to 0.
  auto smaller = [&steps] {
    steps.SetCellSize(steps.CellSize() - 1);
    const bool big = steps.CellSize() > 20;
    steps.SetLabels(big);
    steps.SetKeyVertical(big ? 4 : 0);
    return steps.Redraw();
  };
  // Shrinks at least once when too big, then keeps going until the picture fits or the size
  // reaches kMinPictureCellSize.
  if (!fits()) {
    do {
      if (!smaller()) return;
    } while (!fits() && steps.CellSize() > kMinPictureCellSize);
  }

  // Strictly smaller in both directions: a picture exactly as wide as the box stops growing.
  auto under = [&steps, maxWidth, maxHeight] {
    const PictureGeometry g = steps.Geometry();
    return g.Width < maxWidth && g.Height < maxHeight;
  };
  // The step may overshoot by a pixel a column or a row; at the largest
  // square size it stops.
  while (under() && steps.CellSize() < kMaxPictureCellSize) {
    steps.SetCellSize(steps.CellSize() + 1);
    if (!steps.Redraw()) return;
  }

  // Grids of 240 cells or more step one size back and set labels again; nothing follows the final
  // redraw, so its result is not checked.
  if (numCells >= 240) {
    steps.SetCellSize(steps.CellSize() - 1);
    if (!steps.Redraw()) return;
    steps.SetLabels(steps.CellSize() > 20);
    steps.Redraw();
  }
}

}  // namespace maker
