// The puzzle maker's Qt-free state and operations: the one puzzle, the answer
// and number grids and pool views as string tables, construction from a quote
// line, answer-letter ties, the letter pool and the grid shape. The window
// implements MakerViews for the view steps these operations call.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "maker/core/printing.h"
#include "maker/core/puzzle.h"
#include "maker/core/string_grid.h"
#include "platform/ports/dialogs.h"
#include "platform/ports/sound.h"

namespace maker {

// View steps the operations take; the window fills them, tests may record them.
class MakerViews {
 public:
  virtual ~MakerViews() = default;
  // The quote window: its quote font, cleared, one line, caret at position 1.
  virtual void ShowQuoteLine(const std::string& /*line*/) {}
  virtual void SetStatusPanel(int /*panel*/, const std::string& /*text*/) {}
  virtual void TurnOffHeuristicButton() {}
  virtual void InitClueList(int /*n*/) {}
  virtual void UpdateCharStatus() {}
  // Pool, answer or number grid contents changed: refresh their controls.
  virtual void GridsChanged() {}
  virtual void DisappearCharPool() {}
  // The puzzle grid took a new shape (columns, rows, extra, square size).
  virtual void GridShapeChanged() {}
  // The view steps that follow the first stretch of a new puzzle.
  virtual void ShowNewPuzzleViews() {}
  // Keeps the parts of a built puzzle in the manual entry window.
  virtual void FillManualEntry(const std::string& /*work*/, const std::string& /*author*/,
                               const std::string& /*quotation*/) {}

  // --- answer entry, clues, puzzle grid view, legality and swaps ---
  // The heuristic search button follows whether the pool is empty.
  virtual void CheckNumEmpty() {}
  // Cell flags changed: paint the puzzle grid again.
  virtual void RepaintPuzzleGrid() {}
  // An operation moved the answer grid's current cell: the grid and its row
  // and column display follow before the status lines are refreshed.
  virtual void MoveAnswerCursor(int /*col*/, int /*row*/) {}
};

class MakerCore {
 public:
  MakerCore(platform::Dialogs& dialogs, MakerViews& views, platform::Sound* sound = nullptr);

  // --- state (program-wide values of the maker) ---
  Tpuzzle Puzzle;
  StringGrid KeyWords{kGridColumns, kMaxAnswers};
  StringGrid NumberGrid{kGridColumns, kMaxAnswers};
  StringGrid CharPoolGrid{3, kLetters + 1};
  StringGrid RankGrid{3, kLetters + 1};
  StringGrid PoolNumSortGrid{3, kLetters + 1};
  // Shape of the puzzle grid; square size in screen pixels.
  int PuzzleGridCols = 21;
  int PuzzleGridRows = 52;
  int PuzzleGridSquare = 29;
  std::array<std::string, 3> PrintStatusBar2{};  // "Columns n", "Rows n", "Extra n"

  bool PuzzleActive = false;
  bool PuzzleChanged = false;
  bool QuotesChanged = false;
  std::string PuzzleFileName;
  std::string NewPuzzleName = "noname.txt";
  // Parts of the quote line last clicked, kept apart from the puzzle's own.
  std::string PreviewAuthor, PreviewWork, PreviewQuote;
  std::string FrequencySetting;
  std::array<bool, kLetters + 1> LockedLetters{};
  int PoolSortMode = 0;
  bool SoundsOn = false;
  bool SuppressFitWarning = false;

  int32_t PrinterPixelsPerInch = 600;
  int32_t PrinterPageWidth = 4800;
  int32_t PrinterPageHeight = 5700;

  // --- the puzzle object ---
  void InitPuzzle();
  void ResetPuzzle();
  void ClearLetterTables();
  void InitRowLabels();
  void InitPoolGrids();
  void InitNumberGrid();
  void SetProblemSet(const std::string& letters);
  void FillRankGrid(const std::string& letters);
  int32_t VowelsInPool() const;
  int32_t ConsonantsInPool() const;
  int32_t PoolSize() const;
  bool PoolIsEmpty() const;
  std::string GetSingleLetters() const;
  void GetCellWord(int cell, std::string& labels, std::string& word) const;
  int CellOfNumber(int32_t n) const;
  int CellOfKeyPosition(int c, int r) const;
  void UpdateCellWord(int cell);

  // --- construction ---
  // The double-click on a quote line (the caller trims it).
  void QuotesEditorDblClick(const std::string& line);
  // The single-click preview of a quote line (taken untrimmed).
  // Returns whether the line parsed (the quote window then shows it).
  bool QuotesEditorClick(const std::string& line);
  bool ConstructPuzzle(const std::string& author, const std::string& work, const std::string& quotation);
  // What both roads to a new puzzle run after the construction: spare
  // counts, locked cells and single letters, then the grids refreshed.
  void FinishNewPuzzle();
  // The refusals that keep a puzzle whole: limits and the letter test (whose
  // message shows only when showFailure is set).
  bool QuotationAcceptable(const std::string& author, const std::string& work,
                           const std::string& quotation, bool showFailure);
  void FillAnswerStarts(const std::string& acrostic);
  void BuildCells(const std::string& master);
  // The quote window line for the parts: "quote" - author work.
  static std::string QuoteDisplayLine(const std::string& quote, const std::string& author,
                                      const std::string& work);

  // --- ties ---
  int MapAnswerLetter(char letter, int c, int r);
  void UnmapCell(char letter, int k, int c, int r);
  void ShuffleCandidates(std::vector<int>& candidates);

  // --- letter pool ---
  void CountPoolLetters(const std::string& text);
  void ShowPoolCounts();
  void TakeFromPool(const std::string& text);
  void ReturnToPool(const std::string& text);
  std::string PoolLetters() const;
  void ComputeSpareCounts(const std::string& acrostic, const std::string& master);
  bool CompletesPuzzle(const std::string& word) const;
  void UpdateRankSort();
  void UpdateNumSort();
  std::string FixConditions(const std::string& conditions) const;

  // --- grid shape ---
  void StretchGrid1Click();

  // --- settings file ---
  // Values the settings file keeps for other commands: the dictionary folder
  // (letter file names are joined to it directly) and the stored start-up
  // launch choice.
  std::string DictionaryFolder;
  bool LaunchAtStartup = false;

  // --- answer entry, clues, puzzle grid view, legality and swaps ---
  bool AutoRowAdvance = false;
  bool SwapPending = false;   // a square is picked; the next grid click completes the swap
  int32_t SwapFrom = 0;       // cell index of the picked square
  bool HighlightCommonOn = true;
  common::WinColor BlockColor = common::kClBlack;
  // The key and tiny print fonts, which the screen grid follows.
  common::FontSpec GridKeyFont{"Arial", 8, 11};
  common::FontSpec GridTinyFont{"Small Fonts", 6, 8};
  void SqueezeGrid1Click();
  platform::Dialogs& DialogPort() { return dialogs_; }
  platform::Sound* SoundPort() { return sound_; }
  MakerViews& Views() { return views_; }
  // Plays a sound resource without waiting, when sounds are on.
  void PlaySound(const std::string& name);

  // Operations that later work fills.
  void MarkLockedCells();
  void ClearClueRecords();

  // --- candidates: test and scans, pool status, frequency and rarity ---
  // (The dictionary folder is the settings' DictionaryFolder; empty means the program folder.)
  bool ConditionsOn = true;       // the Must Have and length tests apply to the scans
  // (AutoRowAdvance, toggled by the scan menu's item, is declared with the answer entry.)
  bool ShowProblemChars = true;   // status bar shows problem letters, else all pool letters
  std::string WorstProblemChars;  // problem letters among the 11 rarest, at the last refresh
  // Words per initial letter ([1..26]): built in at start, counted from the letter files on request.
  static constexpr std::array<int32_t, kLetters + 1> kBuiltInDictWordCounts{
      0,    10098, 10857, 15917, 9952, 6937,  6799, 5520, 6237, 6885, 1378, 1734, 4941, 9442,
      4293, 5841,  14289, 827,   9927, 18839, 8447, 4982, 2741, 3647, 137,  553,  543};
  std::array<int32_t, kLetters + 1> DictWordCounts = kBuiltInDictWordCounts;
  std::array<int32_t, kLetters + 1> RarityColors{};    // Windows colours of initial letters
  bool RarityFromDictionary = false;  // counts taken from the letter files this run
  // --- puzzle file ---
  // The copyright notice every saved file carries; a file read may replace it.
  std::string CopyrightText = "Puzzle \xA9 2003 by";
  // The seed written to every file; nothing changes it.
  int32_t SavedRandSeed = 1500;
  // --- formatted printing ---
  // The laid-out clue blocks and the clue column width of the last print or
  // preview; both refill them before use.
  TClueRecords ClueRecords{};
  int32_t ClueColumnWidth = 0;

 private:
  void FinishGridShape();

  platform::Dialogs& dialogs_;
  MakerViews& views_;
  platform::Sound* sound_;
};

// A double-click on a pool view: in the count column the letter joins the
// Must Have letters, in the rank column its first occurrence leaves them.
std::string ConditionsAfterPoolClick(const std::string& conditions, char letter, int column);

// The start-up puzzle file from the command line arguments (program name
// excluded): none gives lastPuzzleFile; several are joined with blanks, then
// trimmed; a bare name is looked for in the program folder.
std::string StartupPuzzleFile(const std::vector<std::string>& args, const std::string& lastPuzzleFile,
                              const std::string& programFolder);

}  // namespace maker
