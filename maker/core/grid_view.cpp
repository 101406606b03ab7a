// Puzzle grid view: square-to-cell mapping, the squeeze of the grid shape,
// the display flags and the painting of one square.
#include "maker/core/grid_view.h"

#include "common/number.h"
#include "common/text.h"
#include "maker/core/answers.h"
#include "maker/core/distribution.h"

namespace maker {

// Plays only when sounds are on and a sound port is set.
void MakerCore::PlaySound(const std::string& name) {
  if (SoundsOn && sound_) sound_->Play(name, false);
}

void MakerCore::SqueezeGrid1Click() {
  // A file may give fewer than 8 columns: such a grid is never narrowed further.
  if (PuzzleGridCols <= 8) return;
  --PuzzleGridCols;
  if (SoundsOn && sound_) sound_->Play("qclick", false);
  while (PuzzleGridCols * PuzzleGridRows <= Puzzle.NumCells) ++PuzzleGridRows;
  FinishGridShape();
  // The square size is the whole-number page width per column: a width of 2400 over 12 columns
  // gives 200, so 13 rows need 2600 and warn on any shorter page.
  if (!SuppressFitWarning && PuzzleGridRows * (PrinterPageWidth / PuzzleGridCols) > PrinterPageHeight)
    dialogs_.ShowMessage("WARNING: Grid will not fit on the page at this size!");
}

// Squares run row by row, with the first row shifted right by GridOffset: with 10 columns and
// offset 3, (3, 0) is cell 1 and (0, 1) is cell 8; squares before the offset, or past NumCells or
// kMaxCells, give 0.
int SquareCell(const MakerCore& core, int col, int row) {
  const Tpuzzle& p = core.Puzzle;
  if (row == 0 && col < p.GridOffset) return 0;
  int k = row * core.PuzzleGridCols + col + 1 - p.GridOffset;
  if (k < 1 || k > p.NumCells || k > kMaxCells) return 0;
  return k;
}

namespace {

// A mapped cell shows the first that applies of marked, located, word highlight, illegal, picked
// letter and common word (when highlighting is on). An unmapped cell ignores marked and located,
// and a common word there wins over a picked letter.
common::WinColor Background(const MakerCore& core, const TMasterCellRec& c) {
  if (c.Mapped) {
    if (c.Marked) return common::kClRed;
    if (c.Located) return LocatedCellColor;
    if (c.WordHighlight) return DistributionBarColor;
    if (c.Illegal) return IllegalCellColor;
    if (c.Highlighted) return PickedLetterColor;
    if (c.CommonWord && core.HighlightCommonOn) return CommonWordColor;
    return common::kClWhite;
  }
  if (c.WordHighlight) return DistributionBarColor;
  if (c.Illegal) return IllegalCellColor;
  if (c.CommonWord) return core.HighlightCommonOn ? CommonWordColor : UnmappedCellColor;
  if (c.Highlighted) return PickedLetterColor;
  return UnmappedCellColor;
}

// Blue marks a locked cell, or an illegal one inside a word highlight; marked (white) and located
// (black) come first.
common::WinColor LetterColor(const TMasterCellRec& c) {
  if (c.Marked) return common::kClWhite;
  if (c.Located) return common::kClBlack;
  if (c.WordHighlight) return c.Illegal ? kClBlue : common::kClRed;
  if (c.Highlighted) return DistributionBarColor;
  if (c.Mapped) return c.Locked ? kClBlue : common::kClRed;
  if (c.CommonWord) return common::kClRed;
  return c.Locked ? kClBlue : common::kClRed;
}

// An unmapped cell with no highlight and no common word gets a white number.
common::WinColor NumberColor(const TMasterCellRec& c) {
  if (c.Mapped) {
    if (c.Marked) return common::kClWhite;
    if (c.WordHighlight) return c.Illegal ? kClBlue : common::kClRed;
    if (c.Highlighted) return DistributionBarColor;
    return c.Locked ? kClBlue : common::kClRed;
  }
  if (c.WordHighlight) return c.Illegal ? kClBlue : common::kClRed;
  if (c.Highlighted) return DistributionBarColor;
  if (c.CommonWord) return common::kClRed;
  return common::kClWhite;
}

platform::DrawOp Fill(const SquareRect& r, common::WinColor color) {
  platform::DrawOp op;
  op.kind = platform::DrawOp::Kind::FillRect;
  op.x = r.left;
  op.y = r.top;
  op.x2 = r.right;
  op.y2 = r.bottom;
  op.color = color;
  return op;
}

platform::DrawOp Text(int x, int y, const std::string& text, common::FontSpec font, common::WinColor color) {
  platform::DrawOp op;
  op.kind = platform::DrawOp::Kind::Text;
  op.x = x;
  op.y = y;
  op.text = text;
  // The font takes the op's colour, so both agree whatever colour the font held before.
  font.color = color;
  op.font = font;
  op.color = color;
  return op;
}

}  // namespace

platform::DrawList DrawCell(const MakerCore& core, int col, int row, const SquareRect& rect,
                            platform::TextMeasure& measure) {
  const Tpuzzle& p = core.Puzzle;
  platform::DrawList ops;
  if (row == 0 && col < p.GridOffset) {
    ops.push_back(Fill(rect, core.BlockColor));
    return ops;
  }
  // The heights of "M" in the tiny and key fonts decide whether a number row fits above the
  // letter.
  const int tht = measure.TextHeight(core.GridTinyFont, "M");
  const int thk = measure.TextHeight(core.GridKeyFont, "M");
  int k = SquareCell(core, col, row);
  if (k == 0 || p.Cells[k].Char == ' ') {
    ops.push_back(Fill(rect, core.BlockColor));
    return ops;
  }
  const TMasterCellRec& c = p.Cells[k];
  ops.push_back(Fill(rect, Background(core, c)));

  const std::string letter(1, c.Char);
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  const int tw = measure.TextWidth(core.GridKeyFont, letter);
  const int th = measure.TextHeight(core.GridKeyFont, letter);
  int x = rect.left + (w - tw) / 2;
  // A tall square centres the letter in the space under the number row, otherwise in the whole
  // square: with top 0, height 30, tht 8 and thk 16, 24 < 35, so y = 8 + (22 - th) / 2.
  int y = (rect.top + tht + thk < rect.bottom + 5) ? rect.top + tht + (h - th - tht) / 2 : rect.top + (h - th) / 2;
  ops.push_back(Text(x, y, letter, core.GridKeyFont, LetterColor(c)));
  // A hyphen gets no number and no label.
  if (c.Char == '-') return ops;

  // The number and KeyLabel need tht + thk below the height plus half of tht; in the same square
  // 24 < 34, so both are drawn.
  if (rect.top + tht + thk < rect.bottom + tht / 2) {
    common::WinColor color = NumberColor(c);
    ops.push_back(Text(rect.left + 1, rect.top, common::IntToStr(c.CellNumber), core.GridTinyFont, color));
    int lw = measure.TextWidth(core.GridTinyFont, c.KeyLabel);
    ops.push_back(Text(rect.right - lw - 1, rect.top, c.KeyLabel, core.GridTinyFont, color));
  }
  return ops;
}

void HighlightAcrostic(MakerCore& core) {
  Tpuzzle& p = core.Puzzle;
  for (int i = 0; i < static_cast<int>(p.Acrostic.size()); ++i) {
    // Acrostic position i reads column 1, row i of the number grid; a cell that is not a number,
    // or is out of range, is skipped without a message.
    auto k = common::ParseInt(common::Trim(core.NumberGrid.Cell(1, i)));
    if (k && *k >= 1 && *k <= p.NumCells) p.Cells[*k].WordHighlight = true;
  }
}

void HighlightWord(MakerCore& core, int row) {
  Tpuzzle& p = core.Puzzle;
  // The filled columns: an answer with a gap keeps each letter's own column.
  for (int j : AnswerLetterColumns(core, row)) {
    // Each unreadable cell gives its own message and the other letters are still highlighted; the
    // grid is repainted once at the end.
    auto k = common::ParseInt(common::Trim(core.NumberGrid.Cell(j, row)));
    if (!k) {
      core.DialogPort().ShowMessage("Err in value HighlightWord");
      continue;
    }
    if (*k >= 1 && *k <= p.NumCells) p.Cells[*k].WordHighlight = true;
  }
  core.Views().RepaintPuzzleGrid();
}

void UnHighlightWords(MakerCore& core) {
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) {
    core.Puzzle.Cells[k].WordHighlight = false;
    core.Puzzle.Cells[k].Located = false;
  }
}

// The comparison ignores case; SwapPending stays set until UnHighlightCells clears it.
void HighlightCells(MakerCore& core, char letter) {
  const char up = common::UpCase(letter);
  for (int k = 1; k <= core.Puzzle.NumCells; ++k)
    if (common::UpCase(core.Puzzle.Cells[k].Char) == up) core.Puzzle.Cells[k].Highlighted = true;
  core.SwapPending = true;
}

void UnHighlightCells(MakerCore& core) {
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) core.Puzzle.Cells[k].Highlighted = false;
  core.SwapPending = false;
}

void ClearMarks(MakerCore& core) {
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) core.Puzzle.Cells[k].Marked = false;
}

void MarkCell(MakerCore& core, int cell) {
  // Bounded by kMaxCells, not NumCells.
  if (cell >= 1 && cell <= kMaxCells) core.Puzzle.Cells[cell].Marked = true;
}

void MarkCommonWords(MakerCore& core) {
  static const std::string kCommon =
      "THE OF TO AND A IN IS IT YOU THAT HE WAS FOR ON ARE WITH AS I HIS THEY BE AT ONE HAVE THIS FROM OR "
      "HAD BY BUT WHAT SOME WE CAN OUT OTHER WERE ALL THERE WHEN UP USE YOUR HOW SAID AN SHE WHICH DO THEIR "
      "IF WILL THEN THEM";
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) {
    TMasterCellRec& c = core.Puzzle.Cells[k];
    std::string word = common::UpperCase(common::Trim(c.Wordstr));
    // The trimmed, upper-cased word is searched for within the list string; an empty word never
    // counts.
    c.CommonWord = !word.empty() && kCommon.find(word) != std::string::npos;
  }
}

std::string HighLightCommonClick(MakerCore& core) {
  // The caption returned names the next action: with highlighting now on, it reads OFF.
  core.HighlightCommonOn = !core.HighlightCommonOn;
  core.Views().RepaintPuzzleGrid();
  return HighLightCommonCaption(core);
}

std::string HighLightCommonCaption(const MakerCore& core) {
  return core.HighlightCommonOn ? "Highlight Common Words OFF" : "Highlight Common Words ON";
}

}  // namespace maker
