// Shared set-up of the puzzle file tests: a core on the fakes, exact ties for
// answers, the window's texts recorded by a steps stand-in, and reading and
// writing through the core the way the window does.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lines.h"
#include "common/number.h"
#include "common/random.h"
#include "common/text.h"
#include "maker/core/maker.h"
#include "maker/core/puzzle_file.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/fresh_core.h"

namespace pfile_test {

inline std::string DataPath(const std::string& name) { return std::string(QUILLET_TEST_DATA) + "/maker_pfile/" + name; }

inline std::string ReadBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(common::ReadFileBytes(path, bytes)) << path;
  return bytes;
}

// The window's edits and clue list as the reader leaves them.
class RecordingSteps : public maker::PuzzleFileSteps {
 public:
  std::string title, byline, caption;
  std::vector<std::string> clueLines;
  std::vector<int32_t> gridColors;
  void SetTitle(const std::string& t) override { title = t; }
  void SetByline(const std::string& b) override { byline = b; }
  void SetPuzzleGridColor(int32_t c) override { gridColors.push_back(c); }
  void SetClueLine(int row, const std::string& line) override {
    if (static_cast<int>(clueLines.size()) <= row) clueLines.resize(static_cast<size_t>(row) + 1);
    clueLines[static_cast<size_t>(row)] = line;
  }
  void SetCaption(const std::string& name) override { caption = name; }
};

// Answer r becomes word, its letters tied to the given cells (its old ties undone).
inline void TieAnswer(maker::MakerCore& core, int r, const std::string& word, const std::vector<int>& cells) {
  maker::Tpuzzle& p = core.Puzzle;
  for (int c = 1; c <= maker::kMaxAnswerLetters; ++c) {
    auto k = common::ParseInt(common::Trim(core.NumberGrid.Cell(c, r)));
    if (k && *k >= 1 && *k <= p.NumCells) core.UnmapCell(p.Cells[*k].Char, *k, c, r);
  }
  for (size_t i = 0; i < word.size(); ++i) {
    int c = static_cast<int>(i) + 1, k = cells[i];
    core.KeyWords.SetCell(c, r, std::string(1, word[i]));
    core.NumberGrid.SetCell(c, r, common::IntToStr(k));
    maker::TMasterCellRec& cell = p.Cells[k];
    cell.Mapped = true;
    cell.KeywordCol = c;
    cell.KeywordRow = r;
    cell.KeyLabel = p.RowLabels[r + 1];
    core.TakeFromPool(std::string(1, word[i]));
  }
}

// One maker core as the program holds it, with the texts of its window.
struct Maker {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  RecordingSteps steps;

  Maker() {
    maker_test::StartFresh(core);
  }

  // Builds the puzzle from a quote line; the answers hold their acrostic letters.
  void Build(const std::string& quoteLine) {
    core.QuotesEditorDblClick(quoteLine);
    ASSERT_TRUE(core.PuzzleActive) << quoteLine;
    steps.clueLines.clear();
    for (int r = 0; r < core.Puzzle.NumKeywords; ++r) steps.clueLines.push_back(core.Puzzle.RowLabels[r + 1] + ".");
  }

  void TieAnswer(int r, const std::string& word, const std::vector<int>& cells) {
    pfile_test::TieAnswer(core, r, word, cells);
  }

  // Lays the letters of word after the acrostic letter of row r on free squares.
  void TypeAnswer(int r, const std::string& rest) {
    for (size_t i = 0; i < rest.size(); ++i) {
      int c = static_cast<int>(i) + 2;
      if (core.MapAnswerLetter(rest[i], c, r)) core.KeyWords.SetCell(c, r, std::string(1, rest[i]));
    }
  }

  void SetClue(int r, const std::string& clue) {
    steps.clueLines[static_cast<size_t>(r)] = core.Puzzle.RowLabels[r + 1] + ". " + clue;
  }

  // The file's bytes; empty when the writer refused.
  std::string Write() {
    maker::PuzzleFileTexts texts{steps.clueLines, steps.title, steps.byline};
    std::vector<std::string> lines;
    if (!maker::BuildPuzzleFile(core, texts, lines)) return std::string();
    steps.title = texts.title;
    steps.byline = texts.byline;
    return common::JoinLinesCrLf(lines);
  }

  // Reads a file's bytes as the window does: check whole, then lay in.
  bool Read(const std::string& bytes, const std::string& name = "read.qlt") {
    maker::PuzzleFileContent content;
    std::string refusal;
    if (!maker::ParsePuzzleFile(common::SplitLines(bytes), content, refusal)) {
      dialogs.ShowMessage(refusal);
      return false;
    }
    core.PuzzleFileName = name;
    maker::LayInPuzzleFile(core, content, steps);
    return true;
  }

  std::string Answer(int r) const {
    std::string s;
    for (int c = 1; c <= maker::kMaxAnswerLetters; ++c) s += core.KeyWords.Cell(c, r);
    return s;
  }
  std::string Ties(int r) const {
    std::string s;
    for (int c = 1; c <= maker::kMaxAnswerLetters; ++c)
      if (!core.NumberGrid.Cell(c, r).empty()) s += core.NumberGrid.Cell(c, r) + " ";
    return s;
  }
};

// The example puzzle: TEAM, IN and MA on "I MET A MAN", with clues.
inline void MakeExample(Maker& m) {
  m.Build("Tim@@I met a man");
  m.TieAnswer(0, "TEAM", {5, 4, 7, 9});
  m.TieAnswer(1, "IN", {1, 11});
  m.TieAnswer(2, "MA", {3, 10});
  m.SetClue(0, "Group of players");
  m.SetClue(1, "At home");
  m.SetClue(2, "Mother");
  m.steps.title = "Demo";
  m.steps.byline = "";
  m.core.CopyrightText = "Club puzzle 7";
}

}  // namespace pfile_test
