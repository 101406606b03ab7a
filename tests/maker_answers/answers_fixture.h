// A core holding a small built puzzle, with sounds on, and the invariant
// that every answer edit must keep.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/number.h"
#include "common/text.h"
#include "maker/core/answers.h"
#include "maker_fixture.h"
#include "tests/maker_common/fresh_core.h"

namespace maker_test {

class RecordingAnswerViews : public RecordingViews {
 public:
  std::map<int, std::string> panels;
  int clueListInits = -1;
  int repaints = 0;
  void SetStatusPanel(int panel, const std::string& text) override {
    panels[panel] = text;
    RecordingViews::SetStatusPanel(panel, text);
  }
  void InitClueList(int n) override { clueListInits = n; }
  void RepaintPuzzleGrid() override { ++repaints; }
};

class AnswersFixture : public ::testing::Test {
 protected:
  // Answers S, A, M over a quotation of 33 letters.
  void SetUp() override {
    dialogs.Clear();
    sound.played.clear();
    maker_test::StartFresh(core);
    core.QuotesEditorDblClick("Sam@@The best test is a simple one as said Sam");
    ASSERT_TRUE(dialogs.MessageTexts().empty());
    ASSERT_EQ(core.Puzzle.NumKeywords, 3);
    core.SoundsOn = true;
    core.PuzzleChanged = false;
    core.AutoRowAdvance = false;
    views.clueListInits = -1;
  }

  // Types the keys at (col, row) as the answer grid receives them.
  maker::GridCursor Type(const std::string& keys, int col, int row) {
    maker::GridCursor cursor{col, row};
    for (char k : keys) maker::KeyWordsKeyPress(core, k, cursor);
    return cursor;
  }

  int Pool(char letter) const { return core.Puzzle.PoolCount[static_cast<size_t>(maker::LetterIndex(letter))]; }

  // Pool + tied letters = quotation letters; every tie is recorded in the
  // cell, the number grid and the answer grid alike, and no square twice.
  void ExpectInvariant() {
    const maker::Tpuzzle& p = core.Puzzle;
    maker::LetterTable quote = maker::CountLetters(p.MasterQuote);
    maker::LetterTable tied{};
    std::map<int, int> namedBy;
    for (int r = 0; r < p.NumKeywords; ++r) {
      for (int c = 1; c <= maker::kMaxAnswerLetters; ++c) {
        const std::string& entry = core.NumberGrid.Cell(c, r);
        const std::string& letter = core.KeyWords.Cell(c, r);
        if (entry.empty()) {
          EXPECT_TRUE(letter.empty()) << "untied letter at " << c << "," << r;
          continue;
        }
        int k = common::ParseIntOr(entry, 0);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, p.NumCells);
        EXPECT_EQ(++namedBy[k], 1) << "square tied twice: cell " << k;
        const maker::TMasterCellRec& cell = p.Cells[k];
        EXPECT_TRUE(cell.Mapped);
        EXPECT_EQ(cell.KeywordCol, c);
        EXPECT_EQ(cell.KeywordRow, r);
        EXPECT_EQ(cell.KeyLabel, p.RowLabels[static_cast<size_t>(r + 1)]);
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_EQ(common::UpCase(letter[0]), cell.Char);
        ++tied[static_cast<size_t>(maker::LetterIndex(cell.Char))];
      }
    }
    int mapped = 0;
    for (int k = 1; k <= p.NumCells; ++k) mapped += p.Cells[k].Mapped ? 1 : 0;
    EXPECT_EQ(mapped, static_cast<int>(namedBy.size()));
    for (int i = 1; i <= maker::kLetters; ++i)
      EXPECT_EQ(p.PoolCount[static_cast<size_t>(i)] + tied[static_cast<size_t>(i)], quote[static_cast<size_t>(i)])
          << "letter " << static_cast<char>('A' + i - 1);
  }

  platform::FakeDialogs dialogs;
  platform::FakeSound sound;
  RecordingAnswerViews views;
  maker::MakerCore core{dialogs, views, &sound};
};

}  // namespace maker_test
