// The text exports and the information file, line by line.
#include "maker/core/text_exports.h"

#include "common/cp1252.h"
#include "common/number.h"
#include "common/text.h"
#include "maker/core/answers.h"
#include "maker/core/grid_view.h"

namespace maker {

namespace {

// Each grid cell is seven characters of content plus a "|" divider; a block fills all seven with
// "#".
constexpr const char* kBlockCell = "#######|";
constexpr const char* kEmptyCell = "       |";
constexpr int kCellWidth = 7;

// The cell m when it is a letter square of the quotation, else 0. A shape
// from a file may point past the cells, and such squares are blocks.
int LetterCell(const MakerCore& core, int m) {
  const Tpuzzle& p = core.Puzzle;
  // Checking kMaxCells as well as NumCells keeps the Cells index in bounds even when the puzzle's
  // count is larger than the array.
  if (m < 1 || m > p.NumCells || m > kMaxCells) return 0;
  // A CellNumber of 0 marks a square with no letter, which is drawn as a block.
  return p.Cells[static_cast<size_t>(m)].CellNumber == 0 ? 0 : m;
}

std::string FitCell(std::string content) {
  // resize pads short text with blanks and cuts long text at seven characters, so "12 A" becomes
  // "12 A   " and every cell stays eight characters wide with its bar.
  content.resize(kCellWidth, ' ');
  return content + "|";
}

std::string SeparatorLine(int cols) {
  std::string line = "+";
  // One dash run per column, matching each eight-character cell: 3 columns give
  // "+-------+-------+-------+".
  for (int c = 0; c < cols; ++c) line += "-------+";
  return line;
}

enum class GridLine { Label, Empty, Letter };

std::string GridRowLine(const MakerCore& core, int row, GridLine kind) {
  std::string line = "|";
  for (int col = 0; col < core.PuzzleGridCols; ++col) {
    // SquareCell gives the cell at the grid position, and LetterCell turns anything out of range
    // or letterless into 0, so all such squares draw as blocks.
    const int m = LetterCell(core, SquareCell(core, col, row));
    if (m == 0) {
      line += kBlockCell;
    } else if (kind == GridLine::Label) {
      line += TextGridCell(core, m);
    } else if (kind == GridLine::Letter) {
      // The letter centred in the seven-character field: three blanks, the letter, three blanks.
      line += std::string("   ") + core.Puzzle.Cells[static_cast<size_t>(m)].Char + "   |";
    } else {
      line += kEmptyCell;
    }
  }
  return line;
}

void AddGrid(const MakerCore& core, const TextExportTexts& texts, bool key, std::vector<std::string>& lines) {
  lines.push_back(texts.title);
  lines.push_back(texts.byline);
  const std::string separator = SeparatorLine(core.PuzzleGridCols);
  lines.push_back(separator);
  // Each grid row takes four text lines: labels, a blank line, a third line that holds the letters
  // only in the key, and the separator.
  for (int row = 0; row < core.PuzzleGridRows; ++row) {
    lines.push_back(GridRowLine(core, row, GridLine::Label));
    lines.push_back(GridRowLine(core, row, GridLine::Empty));
    lines.push_back(GridRowLine(core, row, key ? GridLine::Letter : GridLine::Empty));
    lines.push_back(separator);
  }
  lines.push_back("");
}

// Per answer: the clue line, the blanks (or the letters) and the square numbers.
void AddAnswers(const MakerCore& core, const TextExportTexts& texts, bool key, std::vector<std::string>& lines) {
  const Tpuzzle& p = core.Puzzle;
  for (int r = 0; r < p.NumKeywords; ++r) {
    const size_t row = static_cast<size_t>(r);
    // A clue line missing for an answer prints as an empty line, so every answer keeps its block
    // of lines.
    lines.push_back(row < texts.clueLines.size() ? texts.clueLines[row] : std::string());
    std::string middle, numbers;
    // Column 0 of NumberGrid is not read here; columns 1 onward hold the answer's entries, and the
    // first empty entry ends the answer.
    for (int c = 1; c <= kMaxAnswerLetters; ++c) {
      const std::string& entry = core.NumberGrid.Cell(c, r);
      if (entry.empty()) break;
      // An entry that names no cell shows as it stands, with no letter.
      const auto v = common::ParseInt(entry);
      // The same bounds as LetterCell: the entry must parse and lie in 1..NumCells and within
      // kMaxCells before Cells is indexed.
      const bool tied = v && *v >= 1 && *v <= p.NumCells && *v <= kMaxCells;
      const TMasterCellRec* cell = tied ? &p.Cells[static_cast<size_t>(*v)] : nullptr;
      middle += key ? std::string("   ") + (cell ? cell->Char : ' ') : std::string(" ___");
      // The number is padded on the left to three characters after a blank, e.g. 7 gives "   7",
      // the same width as a " ___" blank above it.
      numbers += " " + common::PadLeft(cell ? common::IntToStr(cell->CellNumber) : entry, 3);
    }
    lines.push_back(middle);
    lines.push_back(numbers);
    lines.push_back("");
  }
}

common::CharFormat InfoFont(const char* name, int points) {
  common::CharFormat f;
  f.fontName = name;
  // CharFormat holds sizes in half points, so 12 points become 24.
  f.halfPoints = points * 2;
  return f;
}

}  // namespace

std::string TextGridCell(const MakerCore& core, int m) {
  if (LetterCell(core, m) == 0) return kBlockCell;
  const TMasterCellRec& cell = core.Puzzle.Cells[static_cast<size_t>(m)];
  return FitCell(common::IntToStr(cell.CellNumber) + " " + cell.KeyLabel);
}

std::string KeyTextGridCell(const MakerCore& core, int m) { return TextGridCell(core, m); }

std::vector<std::string> BuildPuzzleText(const MakerCore& core, const TextExportTexts& texts, bool withGrid) {
  std::vector<std::string> lines;
  if (withGrid) AddGrid(core, texts, false, lines);
  AddAnswers(core, texts, false, lines);
  return lines;
}

std::vector<std::string> BuildKeyText(const MakerCore& core, const TextExportTexts& texts) {
  std::vector<std::string> lines;
  AddGrid(core, texts, true, lines);
  lines.push_back("Acrostic Text is " + core.Puzzle.AuthorUpper + " " + core.Puzzle.WorkUpper);
  lines.push_back("");
  AddAnswers(core, texts, true, lines);
  return lines;
}

common::RtfDocument BuildInfoDocument(const MakerCore& core, const std::string& title) {
  // The 8-bit title is widened through Windows-1252 and handed to the u32 overload, so both
  // overloads build the same document.
  return BuildInfoDocument(core, std::u32string_view(common::Cp1252ToU32(title)));
}

common::RtfDocument BuildInfoDocument(const MakerCore& core, std::u32string_view title) {
  const Tpuzzle& p = core.Puzzle;
  common::RtfDocument doc;
  const common::CharFormat none;
  common::AppendLine(doc, title, InfoFont("Times New Roman", 20));
  common::AppendLine(doc, core.CopyrightText, InfoFont("Arial", 11));
  common::AppendLine(doc, std::string_view(), none);
  common::AppendLine(doc, "Acrostic: " + p.Author + " " + p.Work, InfoFont("Arial", 12));
  common::AppendLine(doc, std::string_view(), none);
  common::AppendLine(doc, p.Quote, InfoFont("Times New Roman", 12));
  common::AppendLine(doc, std::string_view(), none);
  const common::CharFormat answerFont = InfoFont("Courier", 12);
  // Rows run 1..NumKeywords, capped at kMaxAnswers; RowLabels is indexed from 1 while Keystring
  // takes the 0-based answer index.
  for (int i = 1; i <= p.NumKeywords && i <= kMaxAnswers; ++i)
    common::AppendLine(doc, p.RowLabels[static_cast<size_t>(i)] + ". " + Keystring(core, i - 1), answerFont);
  return doc;
}

std::string DefaultCopyright(int year) {
  // The year is zero-padded to four digits: 987 becomes "0987".
  return "\xA9 " + common::PadLeft(common::IntToStr(year), 4, '0');
}

}  // namespace maker
