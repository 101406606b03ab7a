// The puzzle file (".qlt"): the writer turns the puzzle into the file's lines,
// the reader checks a file's lines whole and only then replaces the puzzle.
// Both work on lines; the window moves them through its output editor.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "maker/core/maker.h"

namespace maker {

inline constexpr const char* kPuzzleFileHeader = "! This file made by Quillet 3.0 program. DO NOT EDIT!";
inline constexpr const char* kNotAPuzzleFile = "This is not a Puzzle File!";
// What the window's title and byline edits hold; a longer text from a file
// is refused rather than cut.
inline constexpr int kMaxTitleLength = 32767;

// True for an empty text or one of "#" only (a grid row without quotation).
bool IsBlockRow(const std::string& text);
// Cuts the text before the first blank off the line. A line without a blank
// gives its whole text as the last token; a blank or empty one gives false.
bool NextNumberToken(std::string& token, std::string& line);
// Cuts one "number label|" pair off the line; false when it holds no "|".
bool NextLabelPair(std::string& number, std::string& label, std::string& line);

// What the file carries from the window: the clue list's lines and the edits.
struct PuzzleFileTexts {
  std::vector<std::string> clueLines;  // line r: the clue line of answer r
  std::string title;
  std::string byline;
};

// A text the file stores, named for the refusal message ("title", "author").
struct StoredText {
  const char* what;
  const std::string* text;
};
// The reader finds section markers in any case anywhere in a line, so a
// stored text holding one would move a section when read back. Refuses the
// first such text with a message ("The title cannot hold [TITLE]: ...");
// true when none holds a marker.
bool NoSectionMarkers(platform::Dialogs& dialogs, std::initializer_list<StoredText> texts);

// Builds the file's lines. False, with a message and nothing changed, when the
// title, byline or copyright text holds a section marker. A blank title or
// byline is written (and left in texts) as "Untitled" / "by Anonymous".
bool BuildPuzzleFile(MakerCore& core, PuzzleFileTexts& texts, std::vector<std::string>& lines);

// A file's lines, read and checked; nothing of the puzzle is touched yet.
struct PuzzleFileContent {
  bool layout31 = true;
  std::optional<std::string> title, byline, copyright;  // none: the line held "["
  std::optional<int32_t> numProblems, gridColor, seed;
  std::string quoteLine, author, work, quote;  // the quote line and its parts, as written
  std::string authorText, workText, fixedQuote;
  std::string acrostic, master;
  int gridCols = 1, gridRows = 1, gridOffset = 0, gridTail = 0;
  // Layout 3.1: the number grid's rows as written, each entry a cell index.
  std::vector<std::vector<std::string>> numberRows;
  // One per answer row: its clue line as written and its letters, upper-cased
  // (only A to Z), each tied to a letter cell of the quotation that holds it
  // (layout 3.1: cells[i] for letters[i]) or with letters enough in the
  // quotation to be tied anew (3.0, cells empty).
  struct Answer {
    std::string clueLine, letters;
    std::vector<int32_t> cells;
  };
  std::vector<Answer> answers;
  // Layout 3.1: the label the "[labels]" section gives square n (1-based),
  // if it gives one.
  std::vector<std::optional<std::string>> squareLabels;
  // Shown once the answers are laid in: the answers whose letters after an
  // empty square were laid in closed up, or empty.
  std::string gapNotice;
  // Shown once the labels are laid in: the pairs passed over, or empty.
  std::string labelsNotice;
};

// Reads the lines; false with the message to show when the file cannot
// become a puzzle (then the current puzzle must stay as it is).
bool ParsePuzzleFile(const std::vector<std::string>& lines, PuzzleFileContent& out, std::string& refusal);

// The window's part in laying a file in, called in the reader's order.
class PuzzleFileSteps {
 public:
  virtual ~PuzzleFileSteps() = default;
  virtual void SetTitle(const std::string& /*title*/) {}
  virtual void SetByline(const std::string& /*byline*/) {}
  virtual void SetPuzzleGridColor(int32_t /*color*/) {}
  virtual void SetClueLine(int /*row*/, const std::string& /*line*/) {}
  virtual void PuzzleView() {}
  virtual void RankSortButtonClick() {}
  virtual void SortPoolButtonClick() {}
  virtual void AlphaSortView() {}
  virtual void ClueListButtonClick() {}
  virtual void SelectFirstClue() {}
  virtual void SetCaption(const std::string& /*name*/) {}
};

// Replaces the current puzzle by the checked file: reset, quotation, cells,
// grid shape, seed, ties, answers, clue lines and labels, then the views.
void LayInPuzzleFile(MakerCore& core, const PuzzleFileContent& file, PuzzleFileSteps& steps);

}  // namespace maker
