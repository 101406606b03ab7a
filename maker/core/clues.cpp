// The clue list's lines and the Write Clue input box.
#include "maker/core/clues.h"

#include "common/text.h"
#include "maker/core/answers.h"

namespace maker {

// Builds min(n, kMaxAnswers) lines, where line i-1 holds RowLabels[i] and a dot; n = 3 gives the
// first three labels each followed by ".", and n of 0 or less gives no lines.
std::vector<std::string> InitClueList(const Tpuzzle& puzzle, int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n && i <= kMaxAnswers; ++i) lines.push_back(puzzle.RowLabels[static_cast<size_t>(i)] + ".");
  return lines;
}

// Only a dot at index 0, 1 or 2 ends a label: "AB. clue" has its dot at 2 and returns " clue" with
// the leading space kept, while "ABCD. x" is returned whole.
std::string RemoveLabel(const std::string& text) {
  size_t dot = text.find('.');
  if (dot != std::string::npos && dot < 3) return text.substr(dot + 1);
  return text;
}

// Case is ignored and a marker counts anywhere in the clue; when several appear, the first in list
// order is the one returned.
std::string ClueSectionMarker(const std::string& clue) {
  static const char* const kMarkers[] = {"[QUOTE]",     "[GRID]",   "[NUMGRID]",  "[TITLE]",   "[BYLINE]",
                                         "[COPYRIGHT]", "[LABELS]", "[KEYWORDS]", "[RANDSEED]"};
  const std::string up = common::UpperCase(clue);
  for (const char* marker : kMarkers)
    if (up.find(marker) != std::string::npos) return marker;
  return std::string();
}

namespace {
bool IsAnswerLine(const MakerCore& core, int line) {
  return line >= 0 && line < core.Puzzle.NumKeywords && line < kMaxAnswers;
}
}  // namespace

bool SetClueLine(MakerCore& core, std::vector<std::string>& lines, int line, const std::string& clue) {
  // Lines past the answers belong to no answer row.
  if (!IsAnswerLine(core, line)) return false;
  const std::string text = common::Trim(clue);
  // The puzzle file reader would take such a clue for the start of a section.
  std::string marker = ClueSectionMarker(text);
  if (!marker.empty()) {
    core.DialogPort().ShowMessage("A clue cannot hold " + marker + ": the puzzle file would read it as a section.");
    return false;
  }
  while (static_cast<int>(lines.size()) <= line) lines.push_back(core.Puzzle.RowLabels[lines.size() + 1] + ".");
  lines[static_cast<size_t>(line)] = core.Puzzle.RowLabels[static_cast<size_t>(line + 1)] + ". " + text;
  return true;
}

bool WriteClue(MakerCore& core, std::vector<std::string>& lines, int line) {
  if (!IsAnswerLine(core, line)) return false;
  const std::string& label = core.Puzzle.RowLabels[static_cast<size_t>(line + 1)];
  // The box starts from the line's current clue without its label, or from an empty string when
  // the line does not exist yet.
  std::string clue =
      static_cast<int>(lines.size()) > line ? RemoveLabel(common::Trim(lines[static_cast<size_t>(line)])) : "";
  core.DialogPort().InputBox("CLUE ENTRY", "Enter the clue for " + label + ".  " + Keystring(core, line), clue);
  return SetClueLine(core, lines, line, clue);
}

}  // namespace maker
