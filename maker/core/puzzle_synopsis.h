// The puzzle browser's synopsis of a puzzle file: title, byline, acrostic,
// quotation and the answers with their labels and how many are still open,
// read from the file's lines as the output editor holds them.
#pragma once
#include <string>
#include <vector>

namespace maker {

inline constexpr const char* kNotAPuzzleFileSynopsis = "This is not a puzzle file!";
inline constexpr const char* kNotAnAcrosticPuzzle = "Not an Acrostic puzzle.";

// The synopsis lines, or one of the two one-line messages above.
std::vector<std::string> PuzzleSynopsis(const std::vector<std::string>& lines);

}  // namespace maker
