// Label legality and swapping: the cell words and their label lists, the
// Illegal and Locked marks, the two-click swap cycle on the puzzle grid and
// the swap list's lines and double-click.
#pragma once
#include <string>
#include <vector>

#include "maker/core/maker.h"

namespace maker {

// How many labels of a "A*B**C*" list equal the trimmed label; an empty
// label counts nothing and text after the last "*" is ignored.
int CountLabel(const std::string& label, const std::string& labels);
bool IsLabelLegal(const std::string& label, const std::string& labels);
// Neither cell's label occurs (as a substring) in the other's label list.
bool IsBestSwap(const MakerCore& core, int i, int k);
// Swapping the ties of cells a and b adds no repeat: after it, the label that
// moves into each of the two words occurs there once.
bool IsSwapLegal(const MakerCore& core, int a, int b);

void UpdateAllCellWords(MakerCore& core);
void MarkIllegalCells(MakerCore& core);
// Locks cells whose letter has one spare copy and is no acrostic letter.
void MarkSingleLetterCellsLocked(MakerCore& core);
// Exchanges the ties of two cells; the answers and the pool stay.
void SwapCells(MakerCore& core, int a, int b);

// The swap list above the grid and the grid's mouse cursor after a click.
struct SwapListState {
  std::vector<std::string> lines;
  bool visible = false;
  bool handCursor = true;
};

// A click on square (col, row) of the puzzle grid: picks a square or
// completes the pending swap.
void PuzzleGridDblClick(MakerCore& core, int col, int row, SwapListState& list);
// A double-click on line index of the swap list.
void SwapListBoxDblClick(MakerCore& core, int index, SwapListState& list);

}  // namespace maker
