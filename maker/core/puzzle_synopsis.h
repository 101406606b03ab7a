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

enum class SignatureLook { kAbsent, kPresent, kUndecided };
// Looks for the signature in the first two lines of the file, read from its
// start only as far as its second line break, so a big file that is no puzzle
// file is known at once. Undecided for rich text (its lines are known only
// once it is read whole), for a file that cannot be read and for one whose
// first lines run past the read limit.
SignatureLook LookForSignature(const std::string& path);

}  // namespace maker
