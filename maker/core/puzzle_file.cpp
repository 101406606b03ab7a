// The puzzle file writer and reader. The reader parses and checks the whole
// file before the current puzzle is reset, so a file that cannot be read
// never costs the user the puzzle in hand.
#include "maker/core/puzzle_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/number.h"
#include "common/random.h"
#include "common/text.h"
#include "maker/core/clues.h"
#include "maker/core/grid_view.h"
#include "maker/core/legality.h"

namespace maker {

namespace {

// The nine markers as the writer spells them; readers compare upper-cased.
constexpr std::array<const char*, 9> kMarkers = {"[QUOTE]",     "[GRID]",   "[NUMGRID]",  "[title]",   "[byline]",
                                                 "[copyright]", "[labels]", "[keywords]", "[randseed]"};
enum Marker { kQuote, kGrid, kNumGrid, kTitle, kByline, kCopyright, kLabels, kKeywords, kRandSeed };

const char* const kSetKeywordsError = "Error in value in set keywords ";

bool HoldsBracket(const std::string& s) { return s.find('[') != std::string::npos; }

// A line index past the last line reads as an empty line.
const std::string& LineAt(const std::vector<std::string>& lines, long long i) {
  static const std::string empty;
  return (i >= 0 && i < static_cast<long long>(lines.size())) ? lines[static_cast<size_t>(i)] : empty;
}

std::optional<int32_t> WholeNumber(const std::string& text) { return common::ParseInt(common::Trim(text)); }

// A cell that an answer letter may be tied to: a letter cell of the quotation.
bool IsLetterCell(const Tpuzzle& p, int32_t k) {
  return k >= 1 && k <= p.NumCells && !p.Cells[k].Special && p.Cells[k].CellNumber > 0;
}

// A text of the file as a message shows it: control characters as "?", and
// cut after 40 characters.
std::string Shown(const std::string& text) {
  std::string shown;
  for (char ch : text.substr(0, 40)) shown += static_cast<unsigned char>(ch) < 0x20 ? '?' : ch;
  if (text.size() > 40) shown += "...";
  return shown;
}

// One message for the first answer that cannot be laid in, naming it.
std::string AnswerRefusal(int row, const std::string& answer, const std::string& reason) {
  return std::string(kSetKeywordsError) + "for answer " + common::RowLabel(row + 1) + " \"" + Shown(answer) +
         "\": " + reason;
}

std::string LetterAt(size_t i, char letter) {
  return "letter " + common::IntToStr(static_cast<long long>(i) + 1) + " (" + std::string(1, letter) + ")";
}

// The answer groups, checked whole: every letter is A to Z and can be tied,
// so that laying them in never leaves a letter out or a cell wrong.
// An answer written with a gap (a square emptied inside it) holds its letters
// up to the gap, while its number grid row keeps the ties after it. Each such
// tie names its cell and so its letter: once every written letter has its
// cell, those letters are laid in after the written ones, closed up (the file
// cannot say their columns), and gapNotice names the answers. A tie past the
// letters that names no free letter cell carries nothing and is passed over.
bool ReadAnswers(const std::vector<std::string>& lines, long long keywordsAt, long long groupsEnd,
                 PuzzleFileContent& out, std::string& refusal) {
  const int answers = static_cast<int>(out.acrostic.size());
  const std::string& master = out.master;
  std::vector<bool> taken(master.size() + 1, false);
  std::array<int, 27> wanted{}, present{};
  for (char ch : master) ++present[static_cast<size_t>(LetterIndex(ch))];
  long long index = keywordsAt + 1;
  for (int r = 0; r < answers; ++r, index += 3) {
    if (index + 1 >= groupsEnd) {
      const std::string label = common::RowLabel(r + 1);
      refusal = std::string(kSetKeywordsError) + "for answer " + label + ": the file ends before answer " + label +
                "; it holds " + common::IntToStr(r) + " of the " + common::IntToStr(answers) + " answer groups.";
      return false;
    }
    PuzzleFileContent::Answer a;
    a.clueLine = LineAt(lines, index);
    const std::string written = common::Trim(LineAt(lines, index + 1));
    a.letters = common::UpperCase(written);
    if (a.letters.size() > static_cast<size_t>(kMaxAnswerLetters)) {
      refusal = AnswerRefusal(r, written,
                              "it has " + common::IntToStr(static_cast<long long>(a.letters.size())) +
                                  " letters; an answer holds at most " + common::IntToStr(kMaxAnswerLetters) + ".");
      return false;
    }
    for (size_t i = 0; i < a.letters.size(); ++i) {
      if (LetterIndex(a.letters[i]) == 0) {
        refusal = AnswerRefusal(r, written, "letter " + common::IntToStr(static_cast<long long>(i) + 1) +
                                                " is not a letter from A to Z.");
        return false;
      }
    }
    if (out.layout31) {
      static const std::vector<std::string> none;
      const std::vector<std::string>& ties = static_cast<size_t>(r) < out.numberRows.size() ? out.numberRows[r] : none;
      for (size_t i = 0; i < a.letters.size(); ++i) {
        const char letter = a.letters[i];
        if (i >= ties.size()) {
          refusal = AnswerRefusal(r, written, LetterAt(i, letter) + " has no cell in the number grid.");
          return false;
        }
        const int32_t k = *common::ParseInt(ties[i]);
        if (k < 1 || k > static_cast<int32_t>(master.size()) || LetterIndex(master[k - 1]) == 0) {
          refusal = AnswerRefusal(r, written, LetterAt(i, letter) + " is tied to cell " + ties[i] +
                                                  ", which is no letter of the quotation.");
          return false;
        }
        if (master[k - 1] != letter) {
          refusal = AnswerRefusal(r, written, LetterAt(i, letter) + " is tied to cell " + ties[i] + ", which holds " +
                                                  std::string(1, master[k - 1]) + ".");
          return false;
        }
        if (taken[static_cast<size_t>(k)]) {
          refusal = AnswerRefusal(r, written, LetterAt(i, letter) + " is tied to cell " + ties[i] +
                                                  ", which another letter holds already.");
          return false;
        }
        taken[static_cast<size_t>(k)] = true;
        a.cells.push_back(k);
      }
    } else {
      for (size_t i = 0; i < a.letters.size(); ++i) {
        const int li = LetterIndex(a.letters[i]);
        if (++wanted[static_cast<size_t>(li)] > present[static_cast<size_t>(li)]) {
          refusal = AnswerRefusal(r, written, LetterAt(i, a.letters[i]) + " finds no free cell: the quotation holds " +
                                                  common::IntToStr(present[static_cast<size_t>(li)]) + " of it.");
          return false;
        }
      }
    }
    out.answers.push_back(std::move(a));
  }
  if (!out.layout31) return true;

  // The ties past the written letters, after every written letter has its cell.
  std::string closedUp, words;
  for (size_t r = 0; r < out.answers.size() && r < out.numberRows.size(); ++r) {
    PuzzleFileContent::Answer& a = out.answers[r];
    const std::vector<std::string>& ties = out.numberRows[r];
    const size_t writtenLetters = a.letters.size();
    for (size_t i = writtenLetters; i < ties.size(); ++i) {
      const int32_t k = *common::ParseInt(ties[i]);
      if (k < 1 || k > static_cast<int32_t>(master.size()) || LetterIndex(master[k - 1]) == 0 ||
          taken[static_cast<size_t>(k)])
        continue;
      taken[static_cast<size_t>(k)] = true;
      a.letters += master[k - 1];
      a.cells.push_back(k);
    }
    if (a.letters.size() > writtenLetters) {
      const std::string sep = closedUp.empty() ? "" : ", ";
      closedUp += sep + common::RowLabel(static_cast<int>(r) + 1);
      words += sep + "\"" + a.letters + "\"";
    }
  }
  if (!closedUp.empty()) {
    const bool one = closedUp.find(',') == std::string::npos;
    out.gapNotice = (one ? "Answer " + closedUp + " was" : "Answers " + closedUp + " were") +
                    " saved with an empty square: " + (one ? "its" : "their") +
                    " letters after it are laid in closed up, as " + words + ".";
  }
  return true;
}

// A cell the grid line shows as "#": a space, or a control character (a NUL
// survives the quotation's cleaning) that the reader's trimming would cut.
bool DrawnBlank(char ch) { return static_cast<unsigned char>(ch) <= 0x20; }

// The "[GRID]" lines of a shape: one per row from the first to the last that
// holds a letter or hyphen of the quotation (blanks and spaces are "#"), the
// rows between them written even when they hold only spaces, so that the
// reader counts them.
std::vector<std::string> GridLines(const std::string& chars, int cols, int rows, int offset) {
  const long long cells = static_cast<long long>(chars.size());
  // Rows past the quotation's last cell hold blank squares only.
  const long long lastRow = std::min<long long>(rows, (offset + cells + cols - 1) / cols);
  std::vector<std::string> lines;
  size_t kept = 0;
  for (long long row = 0; row < lastRow; ++row) {
    std::string line(static_cast<size_t>(cols), '#');
    for (int col = 0; col < cols; ++col) {
      const long long k = row * cols + col + 1 - offset;
      if (k >= 1 && k <= cells && !DrawnBlank(chars[static_cast<size_t>(k - 1)]))
        line[static_cast<size_t>(col)] = chars[static_cast<size_t>(k - 1)];
    }
    if (lines.empty() && IsBlockRow(line)) continue;
    lines.push_back(std::move(line));
    if (!IsBlockRow(lines.back())) kept = lines.size();
  }
  lines.resize(kept);
  return lines;
}

// The shape a grid's lines give: the columns are the first line's length, the
// offset its leading "#", the tail the trailing "#" of the last line read up
// to that width.
struct GridShape {
  int cols = 1, rows = 1, offset = 0, tail = 0;
};
GridShape ShapeOfGrid(const std::vector<std::string>& grid, const std::string& master) {
  GridShape s;
  s.rows = static_cast<int>(grid.size());
  s.cols = static_cast<int>(grid.front().size());
  const size_t lead = grid.front().find_first_not_of('#');
  s.offset = lead == std::string::npos ? s.cols : static_cast<int>(lead);
  const std::string lastRow = grid.back().substr(0, static_cast<size_t>(s.cols));
  const size_t last = lastRow.find_last_not_of('#');
  s.tail = s.cols - (last == std::string::npos ? 0 : static_cast<int>(last) + 1);
  // The writer draws a space of the quotation as "#", like a blank square: a
  // quotation that begins or ends with a space (a blank after the second
  // "@") has those "#" counted back to it, so the grid keeps its place.
  const auto shown = [](char ch) { return !DrawnBlank(ch); };
  const auto firstIt = std::find_if(master.begin(), master.end(), shown);
  if (firstIt != master.end()) {
    const auto first = firstIt - master.begin();
    const auto after = std::find_if(master.rbegin(), master.rend(), shown) - master.rbegin();
    s.offset = std::max(0, s.offset - static_cast<int>(first));
    s.tail = std::max(0, s.tail - static_cast<int>(after));
  }
  return s;
}

// The "[NUMGRID]" rows up to the next marker line, one per answer, each
// entry a cell index (written back as the writer spells it). The writer
// gives an answer without ties an empty line, so an empty line is such a row
// where more rows follow; a file whose lines after an empty one are no rows
// (more rows than answers, or no numbers) ends the section at that line.
bool ReadNumberGrid(const std::vector<std::string>& lines, long long numGridAt, PuzzleFileContent& out,
                    std::string& refusal) {
  const long long lastLine = static_cast<long long>(lines.size()) - 1;
  std::vector<std::vector<std::string>>& rows = out.numberRows;
  size_t firstEmpty = std::string::npos;
  auto refuse = [&](const std::string& why) {
    if (firstEmpty == std::string::npos) {
      refusal = why;
      return false;
    }
    rows.resize(firstEmpty);
    return true;
  };
  for (long long i = numGridAt + 1; i < lastLine; ++i) {
    std::string line = lines[static_cast<size_t>(i)];
    if (HoldsBracket(line)) break;
    if (line.empty()) {
      if (firstEmpty == std::string::npos) firstEmpty = rows.size();
      rows.emplace_back();
      continue;
    }
    if (rows.size() >= out.acrostic.size())
      return refuse("The number grid of this puzzle file has more rows than the puzzle has answers.");
    std::vector<std::string> row;
    std::string token;
    while (NextNumberToken(token, line)) {
      const auto k = common::ParseInt(common::Trim(token));
      if (!k) return refuse("error in value parsing number grid ");
      if (row.size() >= static_cast<size_t>(kMaxAnswerLetters))
        return refuse("A row of the number grid of this puzzle file has more than " +
                      common::IntToStr(kMaxAnswerLetters) + " entries.");
      row.push_back(common::IntToStr(*k));
    }
    rows.push_back(std::move(row));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return true;
}

// The "[labels]" pairs, cut as NextLabelPair cuts them but by walking an
// index, so a long line is read once. A pair whose number no letter square
// carries is passed over; of pairs for one square the last one counts. The
// pairs only repeat what the ties set, so one whose number is none is passed
// over too, and the file is still read: labelsNotice names the first.
void ReadLabels(const std::vector<std::string>& lines, long long labelsAt, PuzzleFileContent& out) {
  const size_t squares = static_cast<size_t>(
      std::count_if(out.master.begin(), out.master.end(), [](char ch) { return ch != ' ' && ch != '-'; }));
  out.squareLabels.assign(squares + 1, std::nullopt);
  std::string firstBad;
  long long bad = 0;
  for (long long i = labelsAt + 1; i < static_cast<long long>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    size_t at = 0;
    for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', at)) {
      // The number is the text before the first blank; without a blank inside
      // the pair it holds the "|" and is none. Looking only inside the pair
      // keeps a long line without blanks from being searched again per pair.
      const size_t inPair = std::string_view(line).substr(at, bar - at).find(' ');
      const auto n = inPair == std::string_view::npos ? std::nullopt : common::ParseInt(line.substr(at, inPair));
      if (!n) {
        if (bad++ == 0) {
          const size_t blank = line.find(' ', at);
          firstBad = blank == std::string::npos ? std::string() : line.substr(at, blank - at);
        }
      } else if (*n >= 1 && static_cast<size_t>(*n) <= squares) {
        const size_t blank = at + inPair;
        // Trimmed again after the cut, as the next reading would trim it.
        out.squareLabels[static_cast<size_t>(*n)] =
            common::Trim(common::Trim(line.substr(blank, bar - blank)).substr(0, kMaxKeyLabel));
      }
      at = bar + 1;
    }
    // What is left after the last pair: the next marker line ends the section.
    if (line.find('[', at) != std::string::npos) break;
  }
  if (bad > 0)
    out.labelsNotice = "Error in value in setting cellnumbers: \"" + Shown(firstBad) + "\" is no square number; " +
                       (bad == 1 ? std::string("its pair was") : common::IntToStr(bad) + " pairs were") +
                       " passed over.";
}

}  // namespace

bool IsBlockRow(const std::string& text) { return text.find_first_not_of('#') == std::string::npos; }

bool NextNumberToken(std::string& token, std::string& line) {
  size_t blank = line.find(' ');
  if (blank != std::string::npos) {
    token = line.substr(0, blank);
    line = line.substr(blank + 1);
    return true;
  }
  if (common::Trim(line).empty()) {
    token.clear();
    return false;
  }
  // An editor that strips trailing blanks leaves the last number bare.
  token = line;
  line.clear();
  return true;
}

bool NextLabelPair(std::string& number, std::string& label, std::string& line) {
  size_t bar = line.find('|');
  if (bar == std::string::npos) return false;
  size_t blank = line.find(' ');
  number = blank == std::string::npos ? std::string() : line.substr(0, blank);
  label = (blank != std::string::npos && blank < bar) ? common::Trim(line.substr(blank, bar - blank)) : std::string();
  line = line.substr(bar + 1);
  return true;
}

// ---------------------------------------------------------------- writer

bool NoSectionMarkers(platform::Dialogs& dialogs, std::initializer_list<StoredText> texts) {
  for (const StoredText& t : texts) {
    // The clue list's guard, so that every text of the file is kept alike.
    std::string marker = ClueSectionMarker(*t.text);
    if (!marker.empty()) {
      dialogs.ShowMessage(std::string("The ") + t.what + " cannot hold " + marker +
                          ": the puzzle file would read it as a section.");
      return false;
    }
  }
  return true;
}

bool BuildPuzzleFile(MakerCore& core, PuzzleFileTexts& texts, std::vector<std::string>& lines) {
  Tpuzzle& p = core.Puzzle;
  platform::Dialogs& dialogs = core.DialogPort();
  const std::initializer_list<StoredText> guarded = {
      {"title", &texts.title}, {"byline", &texts.byline}, {"copyright text", &core.CopyrightText}};
  if (!NoSectionMarkers(dialogs, guarded)) return false;
  // A lone "[" in these lines would make the reader drop the line for its default.
  for (const StoredText& t : guarded)
    if (HoldsBracket(*t.text)) {
      dialogs.ShowMessage(std::string("The ") + t.what +
                          " cannot hold the character \"[\": the puzzle file would not read it back.");
      return false;
    }

  // A clue read from a file may hold a marker (typed ones cannot): written
  // as it is, it would move a section when the file is opened again.
  for (int r = 0; r < p.NumKeywords && r < static_cast<int>(texts.clueLines.size()); ++r) {
    const std::string marker = ClueSectionMarker(texts.clueLines[static_cast<size_t>(r)]);
    if (!marker.empty()) {
      dialogs.ShowMessage("The clue of answer " + p.RowLabels[static_cast<size_t>(r) + 1] + " cannot hold " + marker +
                          ": the puzzle file would read it as a section.");
      return false;
    }
  }

  lines.clear();
  lines.push_back(kPuzzleFileHeader);
  lines.push_back("[QUOTE]");
  lines.push_back(p.Author + SeparatorChar + p.Work + SeparatorChar + p.Quote);

  lines.push_back("[GRID]");
  std::string chars;
  for (int k = 1; k <= p.NumCells; ++k) chars += p.Cells[static_cast<size_t>(k)].Char;
  const std::vector<std::string> grid =
      GridLines(chars, std::max(core.PuzzleGridCols, 1), std::max(core.PuzzleGridRows, 1), p.GridOffset);
  lines.insert(lines.end(), grid.begin(), grid.end());

  // Only tied letters go into the three lines of an answer, so that its
  // letters, cell indexes and square numbers always stand in step.
  // A letter after a square left out (emptied, or its tie lost) moves one
  // column to the left: the file cannot say the column, so the answer is
  // written closed up, and the user is told which answers will open so.
  std::vector<std::string> numberLines, answers, squareLines;
  std::string closedUp, words;
  for (int r = 0; r < p.NumKeywords; ++r) {
    std::string numbers, answer, squares;
    bool skipped = false, gap = false;
    for (int c = 1; c <= kMaxAnswerLetters; ++c) {
      std::string entry = common::Trim(core.NumberGrid.Cell(c, r));
      std::string letter = common::Trim(core.KeyWords.Cell(c, r));
      auto v = entry.empty() ? std::nullopt : common::ParseInt(entry);
      if (!entry.empty() && !v) dialogs.ShowMessage("Err in value writing number grid ");
      if (!v || letter.empty() || !IsLetterCell(p, *v)) {
        skipped = true;
        continue;
      }
      gap = gap || skipped;
      numbers += common::IntToStr(*v) + " ";
      answer += letter;
      squares += common::IntToStr(p.Cells[static_cast<size_t>(*v)].CellNumber) + " ";
    }
    if (gap) {
      const std::string sep = closedUp.empty() ? "" : ", ";
      closedUp += sep + p.RowLabels[static_cast<size_t>(r) + 1];
      words += sep + "\"" + answer + "\"";
    }
    numberLines.push_back(numbers);
    answers.push_back(answer);
    squareLines.push_back(squares);
  }
  if (!closedUp.empty()) {
    const bool one = closedUp.find(',') == std::string::npos;
    dialogs.ShowMessage((one ? "Answer " + closedUp + " holds" : "Answers " + closedUp + " hold") +
                        " an empty square: " + (one ? "it is" : "they are") + " saved closed up, as " + words +
                        ", and will open so.");
  }
  lines.push_back("[NUMGRID]");
  lines.insert(lines.end(), numberLines.begin(), numberLines.end());

  std::string title = common::Trim(texts.title);
  if (title.empty()) {
    title = "Untitled";
    texts.title = title;
    p.Title = title;
  }
  std::string byline = common::Trim(texts.byline);
  if (byline.empty()) {
    byline = "by Anonymous";
    texts.byline = byline;
  }
  lines.push_back("[title]");
  lines.push_back(title);
  lines.push_back("[byline]");
  lines.push_back(byline);
  lines.push_back("[copyright]");
  lines.push_back(core.CopyrightText);

  lines.push_back("[labels]");
  std::string pairs;
  for (int k = 1; k <= p.NumCells; ++k) {
    const TMasterCellRec& cell = p.Cells[k];
    if (cell.CellNumber > 0) pairs += common::IntToStr(cell.CellNumber) + " " + cell.KeyLabel + "|";
    if (k % 20 == 0) {
      lines.push_back(pairs);
      pairs.clear();
    }
  }
  lines.push_back(pairs);

  lines.push_back("[keywords]");
  for (int r = 0; r < p.NumKeywords; ++r) {
    lines.push_back(r < static_cast<int>(texts.clueLines.size()) ? texts.clueLines[static_cast<size_t>(r)]
                                                                 : std::string());
    lines.push_back(answers[static_cast<size_t>(r)]);
    lines.push_back(squareLines[static_cast<size_t>(r)]);
  }
  lines.push_back("[randseed]");
  lines.push_back(common::IntToStr(core.SavedRandSeed));
  return true;
}

// ---------------------------------------------------------------- reader

bool ParsePuzzleFile(const std::vector<std::string>& lines, PuzzleFileContent& out, std::string& refusal) {
  out = PuzzleFileContent{};
  // A missing title, byline or copyright marker sends the reader to line 1.
  std::array<long long, 9> at = {-1, -1, -1, 0, 0, 0, -1, -1, -1};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Every marker holds a "[": the lines without one (most of a big file) need no search.
    if (!HoldsBracket(lines[i])) continue;
    std::string upper = common::UpperCase(lines[i]);
    for (size_t m = 0; m < kMarkers.size(); ++m)
      if (upper.find(common::UpperCase(kMarkers[m])) != std::string::npos) at[m] = static_cast<long long>(i);
  }
  for (Marker m : {kQuote, kGrid, kLabels, kKeywords, kRandSeed}) {
    if (at[m] < 0) {
      refusal = kNotAPuzzleFile;
      return false;
    }
  }
  out.layout31 = at[kNumGrid] >= 0;

  const std::string& titleLine = LineAt(lines, at[kTitle] + 1);
  if (!HoldsBracket(titleLine)) out.title = common::Trim(titleLine);
  const std::string& bylineLine = LineAt(lines, at[kByline] + 1);
  if (!HoldsBracket(bylineLine)) out.byline = bylineLine;
  const std::string& copyrightLine = LineAt(lines, at[kCopyright] + 1);
  if (!HoldsBracket(copyrightLine)) out.copyright = copyrightLine;
  for (const auto& [what, text] : {std::pair{"title", &out.title}, std::pair{"byline", &out.byline}}) {
    if (*text && (*text)->size() > static_cast<size_t>(kMaxTitleLength)) {
      refusal = std::string("The ") + what + " of this puzzle file has " +
                common::IntToStr(static_cast<long long>((*text)->size())) + " characters; it can hold at most " +
                common::IntToStr(kMaxTitleLength) + ".";
      return false;
    }
  }
  if (!HoldsBracket(LineAt(lines, 0))) out.numProblems = WholeNumber(LineAt(lines, 0));
  if (!HoldsBracket(LineAt(lines, 1))) out.gridColor = WholeNumber(LineAt(lines, 1));

  // The quotation: split, cleaned and tested as a new puzzle's would be.
  out.quoteLine = LineAt(lines, at[kQuote] + 1);
  common::QuoteParts parts = common::SplitQuoteLine(out.quoteLine);
  if (!parts.ok) {
    refusal = "Could not parse the Quotation.";
    return false;
  }
  out.author = parts.author;
  out.work = parts.work;
  out.quote = parts.quote;
  out.authorText = StripParens(out.author);
  out.workText = StripParens(out.work);
  std::string reason;
  if (!CheckAcrosticLetters(out.authorText + out.workText, out.quote, reason)) {
    refusal = "Sorry, IMPOSSIBLE Quote! " + reason;
    return false;
  }
  out.fixedQuote = FixSpacesAndHyphens(out.quote);
  out.acrostic = MakeAcrostic(common::UpperCase(out.authorText) + common::UpperCase(out.workText));
  out.master = MakeMasterQuote(common::UpperCase(out.fixedQuote));
  if (out.acrostic.empty()) {
    refusal = "Failure to make authorwork";
    return false;
  }
  if (std::none_of(out.master.begin(), out.master.end(), [](char ch) { return LetterIndex(ch) != 0; })) {
    refusal = "Failure to make master quote";
    return false;
  }
  if (out.master.size() > static_cast<size_t>(kMaxCells)) {
    refusal = "The quotation has " + common::IntToStr(static_cast<long long>(out.master.size())) +
              " characters; a puzzle holds at most " + common::IntToStr(kMaxCells) + ".";
    return false;
  }
  if (out.acrostic.size() > static_cast<size_t>(kMaxAnswers)) {
    refusal = "Author and work have " + common::IntToStr(static_cast<long long>(out.acrostic.size())) +
              " letters; a puzzle holds at most " + common::IntToStr(kMaxAnswers) + " answers.";
    return false;
  }

  // The grid's shape: its lines up to the next marker line. The columns are
  // the first line's length; a last line of another length is read up to it.
  std::vector<std::string> grid;
  for (long long i = at[kGrid] + 1; i < static_cast<long long>(lines.size()) && !HoldsBracket(lines[i]); ++i)
    grid.push_back(common::Trim(lines[static_cast<size_t>(i)]));
  if (grid.empty() || grid.front().empty()) {
    refusal = "The grid of this puzzle file cannot be read.";
    return false;
  }
  // The writer leaves out the rows without a square of the quotation, so it
  // would save such a grid as no grid at all.
  if (std::all_of(grid.begin(), grid.end(), IsBlockRow)) {
    refusal = "The grid of this puzzle file cannot be read: it holds no square of the quotation.";
    return false;
  }
  // The shape is the one the writer's own lines for it give back, so that
  // a file whose grid rows do not fit its quotation (rows without a square
  // of it, which the writer leaves out) opens as it will be saved.
  GridShape shape = ShapeOfGrid(grid, out.master);
  for (int pass = 0;; ++pass) {
    const std::vector<std::string> written = GridLines(out.master, shape.cols, shape.rows, shape.offset);
    if (written.empty() || pass == 4) {
      refusal = "The grid of this puzzle file cannot be read.";
      return false;
    }
    const GridShape again = ShapeOfGrid(written, out.master);
    if (again.cols == shape.cols && again.rows == shape.rows && again.offset == shape.offset) break;
    shape = again;
  }
  out.gridCols = shape.cols;
  out.gridRows = shape.rows;
  out.gridOffset = shape.offset;
  out.gridTail = shape.tail;

  out.seed = WholeNumber(LineAt(lines, at[kRandSeed] + 1));

  if (out.layout31 && !ReadNumberGrid(lines, at[kNumGrid], out, refusal)) return false;
  // The answer groups end at the seed's marker when it follows them.
  const long long groupsEnd =
      at[kRandSeed] > at[kKeywords] ? at[kRandSeed] : static_cast<long long>(lines.size());
  if (!ReadAnswers(lines, at[kKeywords], groupsEnd, out, refusal)) return false;

  if (out.layout31) ReadLabels(lines, at[kLabels], out);
  return true;
}

void LayInPuzzleFile(MakerCore& core, const PuzzleFileContent& file, PuzzleFileSteps& steps) {
  Tpuzzle& p = core.Puzzle;
  platform::Dialogs& dialogs = core.DialogPort();
  MakerViews& views = core.Views();

  core.ResetPuzzle();
  if (!file.layout31)
    dialogs.ShowMessage("This file is format 3.0, not 3.1 \rThis will be converted to 3.1 when you save it!");

  steps.SetTitle(file.title.value_or("Untitled"));
  steps.SetByline(file.byline.value_or("by Anonymous"));
  if (file.copyright) core.CopyrightText = *file.copyright;
  if (file.numProblems) p.NumProblems = *file.numProblems;
  if (file.gridColor) steps.SetPuzzleGridColor(*file.gridColor);

  p.QuoteLine = file.quoteLine;
  p.Author = file.author;
  p.Work = file.work;
  p.Quote = file.quote;
  core.PreviewAuthor = file.author;
  core.PreviewWork = file.work;
  core.PreviewQuote = file.quote;
  p.AuthorText = file.authorText;
  p.WorkText = file.workText;
  p.QuoteText = file.quote;
  views.ShowQuoteLine(MakerCore::QuoteDisplayLine(p.Quote, p.Author, p.Work));
  p.AuthorUpper = common::UpperCase(file.authorText);
  p.WorkUpper = common::UpperCase(file.workText);
  p.QuoteUpper = common::UpperCase(file.fixedQuote);
  p.Acrostic = file.acrostic;
  p.MasterQuote = file.master;

  p.NumKeywords = static_cast<int32_t>(p.Acrostic.size());
  core.KeyWords.SetRowCount(p.NumKeywords);
  core.NumberGrid.SetRowCount(p.NumKeywords);
  views.InitClueList(p.NumKeywords);
  core.InitNumberGrid();

  // The pool holds one extra of each acrostic letter until the answers are in.
  core.CountPoolLetters(p.MasterQuote + p.Acrostic);
  core.ShowPoolCounts();
  core.BuildCells(p.MasterQuote);

  core.PuzzleGridCols = file.gridCols;
  core.PuzzleGridRows = file.gridRows;
  p.GridOffset = file.gridOffset;
  p.GridTail = file.gridTail;
  views.GridShapeChanged();

  if (file.seed) common::RandomSeed = static_cast<uint32_t>(*file.seed);

  // The number grid holds the ties laid in, one per letter.
  for (size_t r = 0; r < file.answers.size(); ++r)
    for (size_t i = 0; i < file.answers[r].cells.size(); ++i)
      core.NumberGrid.SetCell(static_cast<int>(i) + 1, static_cast<int>(r), common::IntToStr(file.answers[r].cells[i]));

  // The answers were checked whole when the file was read: each letter has
  // its cell (3.1) or a free cell of its letter (3.0).
  for (int r = 0; r < p.NumKeywords; ++r) {
    if (core.SoundsOn && core.SoundPort()) core.SoundPort()->Play("qclick", false);
    const PuzzleFileContent::Answer& answer = file.answers[static_cast<size_t>(r)];
    steps.SetClueLine(r, answer.clueLine);
    const std::string& label = p.RowLabels[static_cast<size_t>(r) + 1];
    core.KeyWords.SetCell(0, r, label);
    for (size_t i = 0; i < answer.letters.size(); ++i) {
      const int c = static_cast<int>(i) + 1;
      const char letter = answer.letters[i];
      if (!file.layout31) {
        if (core.MapAnswerLetter(letter, c, r) != 0) core.KeyWords.SetCell(c, r, std::string(1, letter));
        continue;
      }
      const int32_t k = answer.cells[i];
      core.KeyWords.SetCell(c, r, std::string(1, letter));
      TMasterCellRec& cell = p.Cells[k];
      cell.Mapped = true;
      cell.KeywordCol = c;
      cell.KeywordRow = r;
      cell.Special = false;
      cell.KeyLabel = label.substr(0, kMaxKeyLabel);
      core.TakeFromPool(std::string(1, letter));
    }
  }

  for (size_t n = 1; n < file.squareLabels.size(); ++n) {
    // Blanks and hyphens carry 0; only a square number names a cell.
    const int k = file.squareLabels[n] ? core.CellOfNumber(static_cast<int32_t>(n)) : 0;
    if (k) p.Cells[k].KeyLabel = *file.squareLabels[n];
  }
  if (!file.gapNotice.empty()) dialogs.ShowMessage(file.gapNotice);
  if (!file.labelsNotice.empty()) dialogs.ShowMessage(file.labelsNotice);

  core.TakeFromPool(p.Acrostic);
  core.ComputeSpareCounts(p.Acrostic, p.MasterQuote);
  core.MarkLockedCells();
  p.SingleLetters = core.GetSingleLetters();
  UpdateAllCellWords(core);
  MarkIllegalCells(core);
  views.GridsChanged();
  steps.PuzzleView();
  core.ShowPoolCounts();
  steps.RankSortButtonClick();
  steps.SortPoolButtonClick();
  steps.AlphaSortView();
  views.UpdateCharStatus();
  steps.ClueListButtonClick();
  steps.SelectFirstClue();
  steps.PuzzleView();
  core.PuzzleActive = true;
  core.PuzzleChanged = false;
  views.CheckNumEmpty();
  UpdateAllCellWords(core);
  MarkCommonWords(core);
  views.RepaintPuzzleGrid();
  steps.SetCaption(core.PuzzleFileName);
}

}  // namespace maker
