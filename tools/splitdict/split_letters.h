// Splitting a word list into the 26 letter files of a dictionary folder, each
// in the dictionary order; used to make test and benchmark dictionaries.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace splitdict {

// The lines whose first character is a letter, by that letter upper-cased
// (0 = A), each bucket sorted in the dictionary order. Other lines are left out.
std::array<std::vector<std::string>, 26> SplitByLetter(const std::vector<std::string>& lines);

// Writes A.txt to Z.txt into folder (an existing "a.txt" is the A file), each
// whole through a temporary file. False with the cause on the first failure.
bool WriteLetterFiles(const std::string& folder, const std::vector<std::string>& lines, std::string* error);

}  // namespace splitdict
