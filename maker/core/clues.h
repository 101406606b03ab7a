// The clue list: one line per answer, "A." or "A. clue", held by the window's
// rich edit and handed in as lines; writing a clue asks through an input box.
#pragma once
#include <string>
#include <vector>

#include "maker/core/maker.h"

namespace maker {

// n lines, line i (1..n) = RowLabels[i] + ".".
std::vector<std::string> InitClueList(const Tpuzzle& puzzle, int n);
// Drops a leading label: everything after the first "." when it stands at
// position 1, 2 or 3.
std::string RemoveLabel(const std::string& text);
// The puzzle file's section marker a clue holds (in any case), or "".
std::string ClueSectionMarker(const std::string& clue);
// Writes label + ". " + the trimmed clue into answer line (the lines are
// filled up to it). False, with a message for a refused clue, when nothing
// was written.
bool SetClueLine(MakerCore& core, std::vector<std::string>& lines, int line, const std::string& clue);
// Asks for the clue of answer line and writes it into lines. False when
// nothing was written (no answer line, or a refused clue).
bool WriteClue(MakerCore& core, std::vector<std::string>& lines, int line);

}  // namespace maker
