// The puzzle file's round trip, shared by its test and its fuzz target: a file
// the reader takes, written by the writer and read again, gives the same
// puzzle, unless the writer's message named the difference.
#pragma once
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/number.h"
#include "common/text.h"
#include "maker/core/maker.h"
#include "maker/core/puzzle_file.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/fresh_core.h"

namespace pfile_round_trip {

// The window's texts as the reader leaves them.
class TextSteps : public maker::PuzzleFileSteps {
 public:
  std::string title, byline;
  std::vector<std::string> clueLines;
  void SetTitle(const std::string& t) override { title = t; }
  void SetByline(const std::string& b) override { byline = b; }
  void SetClueLine(int row, const std::string& line) override {
    if (static_cast<int>(clueLines.size()) <= row) clueLines.resize(static_cast<size_t>(row) + 1);
    clueLines[static_cast<size_t>(row)] = line;
  }
};

// One program: a fresh core and the texts of its window.
struct Program {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  TextSteps steps;
  std::string refusal;  // the reader's, when Open is refused

  Program() { maker_test::StartFresh(core); }

  // Open: false with nothing laid in when the reader refuses the lines.
  bool Open(const std::vector<std::string>& lines) {
    maker::PuzzleFileContent content;
    if (!maker::ParsePuzzleFile(lines, content, refusal)) return false;
    maker::LayInPuzzleFile(core, content, steps);
    return true;
  }

  // Save: the lines, and the window's edits as the writer leaves them.
  bool Save(std::vector<std::string>& lines) {
    maker::PuzzleFileTexts texts{steps.clueLines, steps.title, steps.byline};
    if (!maker::BuildPuzzleFile(core, texts, lines)) return false;
    steps.title = texts.title;
    steps.byline = texts.byline;
    return true;
  }
};

inline std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The first way in which the two puzzles differ, or empty. What the file holds:
// the quote line's parts, each answer letter in its column, the ties,
// every cell's tie and label, the pool, the clue lines, title, byline (which
// the writer trims) and copyright, and the grid's columns and rows.
inline std::string Difference(const Program& a, const Program& b) {
  auto differ = [](const std::string& what, const std::string& x, const std::string& y) {
    return what + ": " + Quoted(x) + " then " + Quoted(y);
  };
  auto num = [](long long v) { return common::IntToStr(v); };
  const maker::Tpuzzle& p = a.core.Puzzle;
  const maker::Tpuzzle& q = b.core.Puzzle;
  // The quote line itself is written again from its parts ("A@Q" as "A@@Q").
  if (p.Author != q.Author) return differ("author", p.Author, q.Author);
  if (p.Work != q.Work) return differ("work", p.Work, q.Work);
  if (p.Quote != q.Quote) return differ("quote", p.Quote, q.Quote);
  if (p.NumKeywords != q.NumKeywords) return differ("answers", num(p.NumKeywords), num(q.NumKeywords));
  if (p.NumCells != q.NumCells) return differ("cells", num(p.NumCells), num(q.NumCells));
  for (int r = 0; r < p.NumKeywords; ++r) {
    for (int c = 0; c <= maker::kMaxAnswerLetters; ++c) {
      const std::string where = " row " + num(r) + " column " + num(c);
      if (a.core.KeyWords.Cell(c, r) != b.core.KeyWords.Cell(c, r))
        return differ("answer letter" + where, a.core.KeyWords.Cell(c, r), b.core.KeyWords.Cell(c, r));
      if (a.core.NumberGrid.Cell(c, r) != b.core.NumberGrid.Cell(c, r))
        return differ("tie" + where, a.core.NumberGrid.Cell(c, r), b.core.NumberGrid.Cell(c, r));
    }
  }
  for (int k = 1; k <= p.NumCells; ++k) {
    const maker::TMasterCellRec& x = p.Cells[k];
    const maker::TMasterCellRec& y = q.Cells[k];
    const std::string where = " of cell " + num(k);
    if (x.Char != y.Char || x.CellNumber != y.CellNumber) return "letter or number" + where;
    if (x.Mapped != y.Mapped || x.KeywordRow != y.KeywordRow || x.KeywordCol != y.KeywordCol) return "tie" + where;
    if (x.KeyLabel != y.KeyLabel) return differ("label" + where, x.KeyLabel, y.KeyLabel);
  }
  if (p.PoolCount != q.PoolCount) return "pool";
  if (a.steps.clueLines != b.steps.clueLines) return "clue lines";
  if (a.steps.title != b.steps.title) return differ("title", a.steps.title, b.steps.title);
  if (common::Trim(a.steps.byline) != b.steps.byline) return differ("byline", a.steps.byline, b.steps.byline);
  if (a.core.CopyrightText != b.core.CopyrightText)
    return differ("copyright", a.core.CopyrightText, b.core.CopyrightText);
  if (a.core.PuzzleGridCols != b.core.PuzzleGridCols || a.core.PuzzleGridRows != b.core.PuzzleGridRows ||
      p.GridOffset != q.GridOffset)
    return "grid shape: " + num(a.core.PuzzleGridCols) + " x " + num(a.core.PuzzleGridRows) + " from " +
           num(p.GridOffset) + ", then " + num(b.core.PuzzleGridCols) + " x " + num(b.core.PuzzleGridRows) +
           " from " + num(q.GridOffset);
  return std::string();
}

// Empty when the reader refuses the lines, or when open, save and open again
// give the same puzzle (or the save said what will differ) and a second save
// writes the same lines; else what went wrong.
inline std::string RoundTripFault(const std::vector<std::string>& lines) {
  Program first;
  if (!first.Open(lines)) return std::string();
  first.dialogs.Clear();
  std::vector<std::string> written;
  if (!first.Save(written)) {
    // A text holding a section marker is refused with a message naming it.
    const std::string why = first.dialogs.MessageTexts().at(0);
    return common::Contains(why, " cannot hold [") ? std::string() : "the writer refused the puzzle: " + why;
  }
  for (const std::string& message : first.dialogs.MessageTexts()) {
    if (common::Contains(message, " an empty square: ")) return std::string();  // the difference is named
    return "the writer said: " + message;
  }
  Program second;
  if (!second.Open(written))
    return "the written file is refused: " + second.refusal;
  if (!second.dialogs.MessageTexts().empty()) return "the written file reads with: " + second.dialogs.MessageTexts()[0];
  if (std::string d = Difference(first, second); !d.empty()) return d;
  std::vector<std::string> again;
  if (!second.Save(again) || again != written) return "a second save writes other lines";
  return std::string();
}

}  // namespace pfile_round_trip
