// The puzzle grid view: which cell each square shows, the display flags
// that only serve the screen, common-word marking and the painting of one
// square as a list of drawing operations.
#pragma once
#include <string>

#include "maker/core/maker.h"
#include "platform/ports/printer.h"

namespace maker {

constexpr common::WinColor UnmappedCellColor = 0xA9A9A5;
constexpr common::WinColor CommonWordColor = 0xE9E9D5;
constexpr common::WinColor DistributionBarColor = 0x00FFFF;
constexpr common::WinColor LocatedCellColor = 0x00FF00;
constexpr common::WinColor AnswerBarColor = common::kClWhite;  // once it is filled
constexpr common::WinColor IllegalCellColor = common::kClSkyBlue;
constexpr common::WinColor PickedLetterColor = common::SystemColor(common::kColorActiveCaption);
constexpr common::WinColor kClBlue = 0xFF0000;

// The cell that square (col, row) shows; 0 for a blank square.
int SquareCell(const MakerCore& core, int col, int row);

struct SquareRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside
};
// Paints one square: fills and texts in drawing order.
platform::DrawList DrawCell(const MakerCore& core, int col, int row, const SquareRect& rect,
                            platform::TextMeasure& measure);

void HighlightAcrostic(MakerCore& core);
void HighlightWord(MakerCore& core, int row);
void UnHighlightWords(MakerCore& core);
void HighlightCells(MakerCore& core, char letter);
void UnHighlightCells(MakerCore& core);
void ClearMarks(MakerCore& core);
void MarkCell(MakerCore& core, int cell);
void MarkCommonWords(MakerCore& core);
// Toggles the common-word highlighting; returns the menu item's new caption.
std::string HighLightCommonClick(MakerCore& core);
// The menu item's caption for the highlighting as it stands: it offers the other state.
std::string HighLightCommonCaption(const MakerCore& core);

}  // namespace maker
