// Label legality and swapping. A swap exchanges two ties between squares of
// the same letter, so the answers and the pool never change; only the number
// grid and the cells' tie fields do.
#include "maker/core/legality.h"

#include <utility>

#include "common/number.h"
#include "common/text.h"
#include "maker/core/grid_view.h"

namespace maker {

namespace {

// A substring test in which an empty label is found nowhere (an untied
// square's empty label never clashes with a word).
bool LabelIn(const std::string& label, const std::string& labels) {
  // An empty label would otherwise be found in every string, so it is reported as absent here.
  return !label.empty() && labels.find(label) != std::string::npos;
}

std::string Num(const TMasterCellRec& c) { return common::IntToStr(c.CellNumber); }

// Trims and parses a square number as shown in the swap list. Text that is not a number, or is
// below 1, gives 0, which callers treat as failure; otherwise the number is mapped back to its
// cell.
int CellOfSquareNumber(const MakerCore& core, const std::string& text) {
  auto n = common::ParseInt(common::Trim(text));
  if (!n || *n < 1) return 0;
  return core.CellOfNumber(*n);
}

// Cells are 1-based, so k must lie in 1..NumCells and also within the Cells array bound.
bool ValidCell(const MakerCore& core, int k) { return k >= 1 && k <= core.Puzzle.NumCells && k <= kMaxCells; }

void RefreshWordsAndMarks(MakerCore& core) {
  UpdateAllCellWords(core);
  MarkIllegalCells(core);
  core.Views().RepaintPuzzleGrid();
}

}  // namespace

// Counts the '*'-ended fields of labels that equal the trimmed label. For example, label " 7" in
// "7*12*7*" counts 2. A blank label counts 0.
int CountLabel(const std::string& label, const std::string& labels) {
  const std::string want = common::Trim(label);
  if (want.empty()) return 0;
  int n = 0;
  size_t start = 0;
  for (size_t star = labels.find('*'); star != std::string::npos; star = labels.find('*', start)) {
    if (common::Trim(labels.substr(start, star - start)) == want) ++n;
    start = star + 1;
  }
  return n;
}

// A blank label is always legal; any other label may occur at most once in the list.
bool IsLabelLegal(const std::string& label, const std::string& labels) {
  return common::Trim(label).empty() || CountLabel(label, labels) <= 1;
}

// Uses a substring test, so label "1" is also found inside "12*". A best swap brings neither
// cell's label into the other's label list.
bool IsBestSwap(const MakerCore& core, int i, int k) {
  const TMasterCellRec& a = core.Puzzle.Cells[i];
  const TMasterCellRec& b = core.Puzzle.Cells[k];
  return !LabelIn(a.KeyLabel, b.Labelstr) && !LabelIn(b.KeyLabel, a.Labelstr);
}

namespace {

// The cells of the word that holds cell k, as GetCellWord walks them.
std::pair<int, int> WordSpan(const Tpuzzle& p, int k) {
  // A separator cell belongs to the word after it; otherwise the walk goes back to cell 1 or to
  // the cell after a separator. For example, with cells 1..5 and cell 3 special, k=5 or k=3 both
  // give {4,5}.
  int first = k;
  if (p.Cells[first].Special) {
    ++first;
  } else {
    while (first > 1 && !p.Cells[first - 1].Special) --first;
  }
  int last = first;
  while (last <= p.NumCells && !p.Cells[last].Special) ++last;
  return {first, last - 1};
}

// How often the label now at cell `at` occurs in its word once a and b have
// exchanged their labels; an empty label never repeats.
int CountAfterSwap(const Tpuzzle& p, int a, int b, int at) {
  // Reads labels as if a and b had exchanged them, so legality is judged without changing the
  // puzzle.
  auto labelAfter = [&](int j) -> const std::string& {
    return p.Cells[j == a ? b : j == b ? a : j].KeyLabel;
  };
  const std::string want = common::Trim(labelAfter(at));
  if (want.empty()) return 0;
  auto [first, last] = WordSpan(p, at);
  int n = 0;
  for (int j = first; j <= last; ++j)
    if (common::Trim(labelAfter(j)) == want) ++n;
  return n;
}

}  // namespace

// Only the words holding a and b are checked, since no other word's labels change.
bool IsSwapLegal(const MakerCore& core, int a, int b) {
  if (!ValidCell(core, a) || !ValidCell(core, b)) return false;
  const Tpuzzle& p = core.Puzzle;
  return CountAfterSwap(p, a, b, a) <= 1 && CountAfterSwap(p, a, b, b) <= 1;
}

void UpdateAllCellWords(MakerCore& core) {
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) core.UpdateCellWord(k);
}

// Unmapped cells are always cleared, whatever their label list holds.
void MarkIllegalCells(MakerCore& core) {
  for (int k = 1; k <= core.Puzzle.NumCells; ++k) {
    TMasterCellRec& c = core.Puzzle.Cells[k];
    c.Illegal = c.Mapped && CountLabel(c.KeyLabel, c.Labelstr) > 1;
  }
}

// Locks a cell whose letter has a spare count of 1 and is not in the acrostic. Cells are only
// locked here, never unlocked.
void MarkSingleLetterCellsLocked(MakerCore& core) {
  Tpuzzle& p = core.Puzzle;
  for (int k = 1; k <= p.NumCells; ++k) {
    TMasterCellRec& c = p.Cells[k];
    int li = LetterIndex(c.Char);
    if (li && p.SpareCount[li] == 1 && p.Acrostic.find(c.Char) == std::string::npos) c.Locked = true;
  }
}

// Each cell carries its tie (label, keyword slot, highlight) to the other. The number grid is
// updated first, while each cell still holds its own slot.
void SwapCells(MakerCore& core, int a, int b) {
  if (!ValidCell(core, a) || !ValidCell(core, b)) return;
  TMasterCellRec& ca = core.Puzzle.Cells[a];
  TMasterCellRec& cb = core.Puzzle.Cells[b];
  // An untied cell has no number grid entry: the tied one is pointed at it
  // instead of exchanging with the label column.
  if (ca.Mapped && cb.Mapped) {
    std::string ea = core.NumberGrid.Cell(ca.KeywordCol, ca.KeywordRow);
    std::string eb = core.NumberGrid.Cell(cb.KeywordCol, cb.KeywordRow);
    core.NumberGrid.SetCell(ca.KeywordCol, ca.KeywordRow, eb);
    core.NumberGrid.SetCell(cb.KeywordCol, cb.KeywordRow, ea);
  } else if (ca.Mapped) {
    core.NumberGrid.SetCell(ca.KeywordCol, ca.KeywordRow, common::IntToStr(b));
  } else if (cb.Mapped) {
    core.NumberGrid.SetCell(cb.KeywordCol, cb.KeywordRow, common::IntToStr(a));
  }
  std::swap(ca.KeyLabel, cb.KeyLabel);
  std::swap(ca.Mapped, cb.Mapped);
  std::swap(ca.KeywordCol, cb.KeywordCol);
  std::swap(ca.KeywordRow, cb.KeywordRow);
  std::swap(ca.WordHighlight, cb.WordHighlight);
  core.PuzzleChanged = true;
  core.UpdateCellWord(a);
  MarkIllegalCells(core);
  core.UpdateCellWord(b);
  MarkIllegalCells(core);
  core.Views().GridsChanged();
  core.Views().RepaintPuzzleGrid();
}

// Works in two steps. The first double-click lists the swaps for the picked square and records
// SwapFrom. A later one, while SwapPending, swaps with that cell or cancels. Words and marks are
// refreshed first, so the shown legality is current.
void PuzzleGridDblClick(MakerCore& core, int col, int row, SwapListState& list) {
  Tpuzzle& p = core.Puzzle;
  RefreshWordsAndMarks(core);
  list.handCursor = core.SwapPending;
  const int k = SquareCell(core, col, row);
  // Ignores blank squares and cells whose character is a space or '-'.
  if (k == 0 || p.Cells[k].Char == ' ' || p.Cells[k].Char == '-') return;
  TMasterCellRec& picked = p.Cells[k];
  const std::string letter(1, picked.Char);

  if (!core.SwapPending) {
    UnHighlightCells(core);
    HighlightCells(core, picked.Char);
    core.UpdateCellWord(k);
    list.visible = true;
    list.lines.clear();
    list.lines.push_back("DOUBLECLICK THE SWAP YOU WANT TO MAKE!");
    list.lines.push_back("Cell: " + Num(picked) + ", Char: " + letter + " " +
                         (picked.Locked ? "(Locked, " : " (Not Locked, ") + (picked.Illegal ? "Illegal) " : "Legal)"));
    list.lines.push_back("Label:" + picked.KeyLabel + " " + "Word:" + picked.Wordstr + " " + "(" + picked.Labelstr + ")");
    // Counts legal and illegal candidates alike; only when there are none does the "No swaps" line
    // appear.
    int listed = 0;
    for (int i = 1; i <= p.NumCells; ++i) {
      const TMasterCellRec& other = p.Cells[i];
      if (i == k || other.Char != picked.Char || other.Locked) continue;
      ++listed;
      // Each candidate line starts with "picked,other. " as square numbers. SwapListBoxDblClick
      // parses this prefix back into cells.
      const std::string prefix = Num(picked) + "," + Num(other) + ". ";
      const std::string target = Num(picked) + " with cell: " + Num(other) + "  " + other.Wordstr + " Lbl: " + other.KeyLabel;
      if (IsSwapLegal(core, k, i)) {
        bool best = IsBestSwap(core, i, k);
        if (best) MarkCell(core, i);
        list.lines.push_back(LeftPad(prefix, 10) + (best ? "(Best " : "(Swap: ") + target + ")");
      } else {
        list.lines.push_back(prefix + "(Illegal Swap cell " + target);
      }
    }
    // A locked cell still gets its list, but SwapFrom is not set, so no swap can follow from it.
    if (picked.Locked) {
      list.lines.push_back("");
      list.lines.push_back("This cannot be swapped!  It is the only " + letter + "!");
      UnHighlightCells(core);
      return;
    }
    if (listed == 0) {
      list.lines.push_back("");
      list.lines.push_back("No swaps are legal!");
    }
    core.SwapFrom = k;
  } else {
    const int from = core.SwapFrom;
    // The first cell must still be valid and hold the same letter, because the grid may have
    // changed between the clicks.
    if (ValidCell(core, from) && p.Cells[from].Char == picked.Char && IsSwapLegal(core, k, from)) {
      SwapCells(core, k, from);
      core.UpdateCellWord(k);
      MarkIllegalCells(core);
      core.UpdateCellWord(from);
      MarkIllegalCells(core);
      UnHighlightCells(core);
      ClearMarks(core);
    } else {
      ClearMarks(core);
      UnHighlightCells(core);
      // Resetting SwapFrom to 0 means any failed second click ends the pending selection.
      core.SwapFrom = 0;
    }
  }
  RefreshWordsAndMarks(core);
}

void SwapListBoxDblClick(MakerCore& core, int index, SwapListState& list) {
  // The first three lines are the header and the picked cell's details, not swaps.
  if (index < 3 || index >= static_cast<int>(list.lines.size())) return;
  const std::string& line = list.lines[static_cast<size_t>(index)];
  size_t comma = line.find(',');
  size_t dot = line.find('.');
  int a = 0, b = 0;
  // Needs a comma before the first dot. For example, "12,40. (Best ..." gives the cells of squares
  // 12 and 40.
  if (comma != std::string::npos && dot != std::string::npos && dot > comma) {
    a = CellOfSquareNumber(core, line.substr(0, comma));
    b = CellOfSquareNumber(core, line.substr(comma + 1, dot - comma - 1));
  }
  if (a == 0 || b == 0) {
    core.DialogPort().ShowMessage("Error in value in SwapListBoxDblClick");
    return;
  }
  SwapCells(core, a, b);
  UnHighlightCells(core);
  core.UpdateCellWord(a);
  core.UpdateCellWord(b);
  // All words before the marks, so that no square of the two words keeps
  // the mark of its old label list.
  UpdateAllCellWords(core);
  MarkIllegalCells(core);
  ClearMarks(core);
  // The list is reset to a prompt, so a second double-click on an old line cannot repeat the swap.
  list.lines = {"CLICK ON A CELL TO SWAP"};
  list.handCursor = true;
  core.Views().RepaintPuzzleGrid();
}

}  // namespace maker
