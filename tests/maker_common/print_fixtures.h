// Shared pieces of the print and preview tests: a screen measure of fixed
// character sizes, and an answer letter tied to a quotation cell by hand.
#pragma once

#include <string>

#include "common/text.h"
#include "maker/core/maker.h"
#include "platform/ports/printer.h"

namespace maker_test {

// Every character 10 pixels wide, every line ("M" included) 15 high.
class TenByFifteenMeasure : public platform::TextMeasure {
 public:
  int TextWidth(const common::FontSpec&, const std::string& text) override {
    return 10 * static_cast<int>(text.size());
  }
  int TextHeight(const common::FontSpec&, const std::string&) override { return 15; }
};

// Ties the letter in column col of answer row to the cell, as answer entry does.
inline void TieAnswerLetter(maker::MakerCore& core, int row, int col, int cell) {
  maker::TMasterCellRec& c = core.Puzzle.Cells[static_cast<size_t>(cell)];
  c.Mapped = true;
  c.KeywordRow = row;
  c.KeywordCol = col;
  c.KeyLabel = core.Puzzle.RowLabels[static_cast<size_t>(row + 1)];
  core.NumberGrid.SetCell(col, row, common::IntToStr(cell));
  core.KeyWords.SetCell(col, row, std::string(1, c.Char));
}

}  // namespace maker_test
