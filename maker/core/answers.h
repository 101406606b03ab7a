// Answer grid entry: the answer word of a row, keyboard entry at the answer
// grid's cursor, laying in a word or a candidate, Clear Word, Clear Puzzle
// and the row advance. The window keeps the cursor in its grid control and
// hands it in; these operations move it.
#pragma once
#include <string>

#include "maker/core/maker.h"

namespace maker {

// The answer grid's current cell: column 0..51, row 0..NumKeywords-1.
struct GridCursor {
  int col = 1;
  int row = 0;
};

// The cell that answer grid column col of the row is tied to; 0 when the
// entry is no number or names no cell.
int TiedCell(const MakerCore& core, int col, int row);
// Letters of columns 1.. of the row joined and trimmed (acrostic letter first).
std::string Keystring(const MakerCore& core, int row);
// The first answer row whose word begins with the letter; -1 when none.
int GetFirstFreeRow(const MakerCore& core, char letter);
// The initial letters of the answers that hold only that letter, each once,
// in answer order; an empty answer adds nothing.
std::string UndoneStartsString(const MakerCore& core);
// "Row n" and "Col n" in status panels 0 and 1.
void UpdateRowCol(MakerCore& core, const GridCursor& cursor);

// What the window must do after a key.
enum class KeyOutcome { Done, RowAdvanced };
// One character key typed into the answer grid (or the puzzle grid):
// letters, Backspace ('\b'), Space, Enter ('\r') and Esc ('\x1b').
KeyOutcome KeyWordsKeyPress(MakerCore& core, char key, GridCursor& cursor);
// Esc and the hidden "Row Advance": the next row (wrapping) when AutoRowAdvance.
void RowAdvanceClick(MakerCore& core, GridCursor& cursor);

// Ties letters 2.. of the word into the row; false (with a message) for a
// word that does not fit the row's columns.
bool LayInString(MakerCore& core, const std::string& word, int row);
// Unties letters 2.. of the row; fromMenu plays the menu item's sound.
void ClearWord1Click(MakerCore& core, int row, bool fromMenu);
// Asks, then clears every answer and rebuilds the clue list empty.
// Returns whether the user agreed.
bool ClearPuzzle1Click(MakerCore& core, GridCursor& cursor);

// The candidate test (conditions off) for the row, with the row's own tied
// letters counted back into the pool (laying the word in gives them back
// first); letters 2.. must all be letters A to Z.
bool CandidateFitsRow(const MakerCore& core, const std::string& word, int row);
// The double-click on a candidate: selected is the candidate's text, empty
// when none is selected. Returns false when the handler ended early; the
// window then skips its focus steps.
bool CandidatesDblClick(MakerCore& core, const std::string& selected, bool haveSelection, GridCursor& cursor);

}  // namespace maker
