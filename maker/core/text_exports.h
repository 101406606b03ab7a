// The puzzle as text, the key as text and the puzzle information file, built
// as 8-bit lines (or a rich document) from the puzzle and the window's texts;
// the window puts them in the output editor and saves them from there.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/rtf/document.h"
#include "maker/core/maker.h"

namespace maker {

// What the exports read from the window: the clue list's lines and the two edits.
struct TextExportTexts {
  std::vector<std::string> clueLines;
  std::string title;
  std::string byline;
};

// The label line's 8-character text cell of cell m ("#######|" for a block).
std::string TextGridCell(const MakerCore& core, int m);
std::string KeyTextGridCell(const MakerCore& core, int m);

// The puzzle text, with or without the title, byline and grid.
std::vector<std::string> BuildPuzzleText(const MakerCore& core, const TextExportTexts& texts, bool withGrid);
// The key text: grid with the letters, the acrostic text, clues with letters.
std::vector<std::string> BuildKeyText(const MakerCore& core, const TextExportTexts& texts);

// The information file's lines, each with the font its rich form gives it.
// The title as typed, so that the rich form keeps every character of it.
common::RtfDocument BuildInfoDocument(const MakerCore& core, std::u32string_view title);
common::RtfDocument BuildInfoDocument(const MakerCore& core, const std::string& title);

// "© " and the year in four digits, the notice an empty copyright becomes.
std::string DefaultCopyright(int year);

}  // namespace maker
