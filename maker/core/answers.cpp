// Answer grid entry. Every letter placed is taken from the pool and tied to
// a square; every letter removed goes back, so pool + tied letters always
// equal the quotation's letters.
#include "maker/core/answers.h"

#include "common/number.h"
#include "common/text.h"
#include "maker/core/candidates.h"

namespace maker {

namespace {

constexpr int kLastAnswerColumn = kMaxAnswerLetters;  // column 51

// Negative rows and rows at or past NumKeywords have no answer; with NumKeywords 0, no row passes.
bool IsAnswerRow(const MakerCore& core, int row) { return row >= 0 && row < core.Puzzle.NumKeywords; }

// The grids are redrawn first, then the letter status is refreshed from the pool, and last the
// empty check runs.
void RefreshAfterEdit(MakerCore& core) {
  core.Views().GridsChanged();
  core.Views().UpdateCharStatus();
  core.Views().CheckNumEmpty();
}

// Unmaps with the quotation cell's own character rather than the grid's letter, so the pool gets
// back the letter that cell k holds.
void Untie(MakerCore& core, int k, int c, int r) { core.UnmapCell(core.Puzzle.Cells[k].Char, k, c, r); }

// True means refused: a word one letter longer than kMaxAnswerLetters gets the message and is not
// laid in, while a word of exactly that length fills columns 1 to kLastAnswerColumn.
bool RefuseLongWord(MakerCore& core, const std::string& word) {
  if (word.size() <= static_cast<size_t>(kMaxAnswerLetters)) return false;
  core.DialogPort().ShowMessage("The word " + word + " has more than " + common::IntToStr(kMaxAnswerLetters) +
                                " letters and cannot be put in.");
  return true;
}

}  // namespace

// The number grid entry is trimmed and parsed; for example " 12 " with NumCells 10 gives 0,
// because a tied cell must lie within both NumCells and kMaxCells.
int TiedCell(const MakerCore& core, int col, int row) {
  auto k = common::ParseInt(common::Trim(core.NumberGrid.Cell(col, row)));
  if (!k || *k < 1 || *k > core.Puzzle.NumCells || *k > kMaxCells) return 0;
  return *k;
}

// Empty cells add nothing, so gaps close up: cells "A", "", "B" give "AB".
std::string Keystring(const MakerCore& core, int row) {
  std::string s;
  for (int c = 1; c <= kLastAnswerColumn; ++c) s += core.KeyWords.Cell(c, row);
  return common::Trim(s);
}

// Only the first letter is compared, so the row returned may already hold a full answer.
int GetFirstFreeRow(const MakerCore& core, char letter) {
  const char up = common::UpCase(letter);
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r) {
    std::string word = Keystring(core, r);
    if (!word.empty() && common::UpCase(word[0]) == up) return r;
  }
  return -1;
}

// A one-letter word is a row holding just its acrostic letter; rows "A", "AB", "A", "C" give "AC".
std::string UndoneStartsString(const MakerCore& core) {
  std::string letters;
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r) {
    const std::string word = Keystring(core, r);
    if (word.size() == 1 && letters.find(word[0]) == std::string::npos) letters += word[0];
  }
  return letters;
}

void UpdateRowCol(MakerCore& core, const GridCursor& cursor) {
  core.Views().SetStatusPanel(0, "Row " + common::IntToStr(cursor.row));
  core.Views().SetStatusPanel(1, "Col " + common::IntToStr(cursor.col));
}

// Wraps to the top: with NumKeywords 3, row 2 goes to row 0.
void RowAdvanceClick(MakerCore& core, GridCursor& cursor) {
  if (!core.AutoRowAdvance || core.Puzzle.NumKeywords <= 0) return;
  cursor.row = cursor.row + 1 < core.Puzzle.NumKeywords ? cursor.row + 1 : 0;
}

KeyOutcome KeyWordsKeyPress(MakerCore& core, char key, GridCursor& cursor) {
  const int r = cursor.row;
  // Rows past the answers have no number grid row to tie into.
  if (!IsAnswerRow(core, r)) return KeyOutcome::Done;
  int& c = cursor.col;
  // A click on column 0 or 1 only moves the cursor to column 2 and edits nothing.
  if (c <= 1) {  // the acrostic letter is never typed over
    c = 2;
    return KeyOutcome::Done;
  }
  // The status shows the cursor before this key moves it, and PuzzleChanged is set even for Enter
  // and Esc.
  UpdateRowCol(core, cursor);
  core.PuzzleChanged = true;

  if (key == '\x1b') {
    RowAdvanceClick(core, cursor);
    return KeyOutcome::RowAdvanced;
  }
  if (key == '\r' || key == '\n') {
    c = 2;
    // Enter on the last answer row keeps the row and only returns the column to 2.
    if (r < core.Puzzle.NumKeywords - 1) cursor.row = r + 1;
    return KeyOutcome::Done;
  }
  if (key == '\b') {
    // Column 1 is the acrostic letter, so Backspace stops at column 2; otherwise it steps back
    // first and clears the cell before the cursor.
    if (c <= 2) return KeyOutcome::Done;
    --c;
    int k = core.CellOfKeyPosition(c, r);
    core.KeyWords.SetCell(c, r, "");
    if (k) Untie(core, k, c, r);
    RefreshAfterEdit(core);
    return KeyOutcome::Done;
  }
  if (key == ' ') {
    // Space on an empty cell leaves the cursor where it is.
    if (core.KeyWords.Cell(c, r).empty()) return KeyOutcome::Done;
    if (int k = TiedCell(core, c, r)) {
      // Unlike Untie, this returns the letter shown in the answer grid to the pool.
      core.UnmapCell(core.KeyWords.Cell(c, r)[0], k, c, r);
    } else {
      core.DialogPort().ShowMessage("Val error in keywords/kpress/space");
    }
    core.KeyWords.SetCell(c, r, "");
    RefreshAfterEdit(core);
    if (c < kLastAnswerColumn) ++c;
    return KeyOutcome::Done;
  }
  const char letter = common::UpCase(key);
  const int li = LetterIndex(letter);
  // Keys that are not A to Z are ignored without a sound.
  if (li == 0) return KeyOutcome::Done;

  core.PlaySound("type0");
  // The pool is checked before the cell's old letter is untied, so a refused key leaves the cell
  // as it was.
  if (core.Puzzle.PoolCount[li] <= 0) {
    core.PlaySound("ding");
    core.DialogPort().ShowMessage(" There is no more of letter " + std::string(1, letter) + " in the character pool! ");
    return KeyOutcome::Done;
  }
  // An occupied cell is untied first, so its old letter is back in the pool before the new one is
  // taken.
  if (!common::Trim(core.NumberGrid.Cell(c, r)).empty()) {
    if (int old = TiedCell(core, c, r)) {
      Untie(core, old, c, r);
    } else {
      core.DialogPort().ShowMessage("Failure of Val in Keywords/keypressed ");
    }
  }
  int k = core.MapAnswerLetter(letter, c, r);
  if (k == 0) {
    // An untied letter would misalign the saved number grid: it is not placed.
    core.DialogPort().ShowMessage("Warning Newcell is zero in keywords/keypress  Thechar = " + std::string(1, letter));
  } else {
    core.KeyWords.SetCell(c, r, std::string(1, letter));
  }
  RefreshAfterEdit(core);
  if (core.PoolIsEmpty()) {
    core.PlaySound("cheer");
    core.DialogPort().ShowMessage(" Congratulations! Puzzle is complete ");
  }
  // At the last column the cursor stays put.
  if (c < kLastAnswerColumn) ++c;
  return KeyOutcome::Done;
}

bool LayInString(MakerCore& core, const std::string& word, int row) {
  // A word of 0 or 1 letters has nothing past the acrostic letter, so it counts as laid in with no
  // change.
  if (word.size() < 2) return true;
  if (RefuseLongWord(core, word)) return false;
  if (!IsAnswerRow(core, row)) return false;
  core.PuzzleChanged = true;
  // Column i takes word[i-1]: "CAT" puts A in column 2 and T in column 3, and word[0] stands for
  // the acrostic letter that is already placed.
  for (int i = 2; i <= static_cast<int>(word.size()); ++i) {
    if (int old = TiedCell(core, i, row)) {
      Untie(core, old, i, row);
      core.Views().GridsChanged();
    }
    const char ch = word[static_cast<size_t>(i - 1)];
    // The grid cell is written only when the letter was tied to a quotation cell.
    if (core.MapAnswerLetter(common::UpCase(ch), i, row) != 0) core.KeyWords.SetCell(i, row, std::string(1, ch));
    core.Views().GridsChanged();
  }
  return true;
}

void ClearWord1Click(MakerCore& core, int row, bool fromMenu) {
  if (fromMenu) core.PlaySound("whip");
  if (!IsAnswerRow(core, row)) return;
  core.PuzzleChanged = true;
  // Columns with no tied cell are skipped, and column 1 is never touched.
  for (int c = 2; c <= kLastAnswerColumn; ++c)
    if (int k = TiedCell(core, c, row)) Untie(core, k, c, row);
  RefreshAfterEdit(core);
}

bool ClearPuzzle1Click(MakerCore& core, GridCursor& cursor) {
  platform::MsgResult answer =
      core.DialogPort().Message(platform::MsgKind::Warning, platform::MsgButtons::YesNo,
                                "This will erase all the Answers! \rAre you sure you want to start over?");
  // Any answer other than Yes leaves the puzzle unchanged and not marked as changed.
  if (answer != platform::MsgResult::Yes) return false;
  core.PuzzleChanged = true;
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r) {
    core.PlaySound("pshew");
    // The cursor follows each row as it is cleared, so it ends on the last answer row.
    cursor.row = r;
    ClearWord1Click(core, r, false);
  }
  core.Views().InitClueList(core.Puzzle.NumKeywords);
  return true;
}

bool CandidateFitsRow(const MakerCore& core, const std::string& word, int row) {
  if (!IsAnswerRow(core, row) || word.size() > static_cast<size_t>(kMaxAnswerLetters)) return false;
  // Laying the word in unties the row first, so its tied letters count as pool.
  LetterTable available = core.Puzzle.PoolCount;
  // For example, a pool with no E and a row holding one tied E gives an available count of 1, so a
  // word needing one E fits.
  for (int c = 2; c <= kLastAnswerColumn; ++c)
    if (int k = TiedCell(core, c, row))
      if (int li = LetterIndex(core.Puzzle.Cells[k].Char)) ++available[li];
  // Letters 2.. are tied one by one to quotation cells: anything else could not be.
  for (size_t i = 1; i < word.size(); ++i)
    if (LetterIndex(common::UpCase(word[i])) == 0) return false;
  return IsCandidate(InitialLetterOfRow(core, row), core.LockedLetters, available, word, false, {});
}

bool CandidatesDblClick(MakerCore& core, const std::string& selected, bool haveSelection, GridCursor& cursor) {
  core.PuzzleChanged = true;
  int row = cursor.row;
  if (!haveSelection) {
    // With no selection, the handler still refreshes the status and returns true.
    core.DialogPort().ShowMessage("find no sel item, dblclk");
  } else {
    const std::string word = common::Trim(selected);
    if (word.empty()) return false;
    const char first = common::UpCase(word[0]);
    const std::string acrostic = core.KeyWords.Cell(1, row);
    // When the cursor's row begins with a different letter, the word goes to the first row that
    // starts with the word's letter, and the cursor moves there.
    if (acrostic.empty() || common::UpCase(acrostic[0]) != first) {
      row = GetFirstFreeRow(core, first);
      if (row < 0) {
        core.DialogPort().ShowMessage("No free word starting with " + std::string(1, first));
        return false;
      }
      cursor.row = row;
      core.Views().MoveAnswerCursor(cursor.col, cursor.row);
    }
    if (RefuseLongWord(core, word)) return false;
    // Tested before the row is cleared, so that a word that no longer fits
    // leaves the user's answer as it was.
    if (!CandidateFitsRow(core, word, row)) {
      core.DialogPort().ShowMessage("Lists have changed. This word cannot be put in.");
      return false;
    }
    // The row is cleared before the word is laid in, so the row's old letters return to the pool
    // first and the new word can take them.
    ClearWord1Click(core, row, false);
    LayInString(core, word, row);
  }
  // LayInString only redraws the grids, so the letter status and the empty check are refreshed
  // here.
  core.Views().UpdateCharStatus();
  if (core.PoolIsEmpty()) {
    core.PlaySound("cheer");
    core.DialogPort().ShowMessage("Congratulations! The Puzzle is Filled-In!");
  }
  core.Views().CheckNumEmpty();
  return true;
}

}  // namespace maker
