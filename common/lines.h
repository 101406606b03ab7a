// Whole-file reading and writing of 8-bit text: lines end in CR LF, LF or a
// lone CR when read, and always in CR LF when written, through a temporary
// file and a rename so that a failed write leaves the old file as it was.
#pragma once
#include <string>
#include <vector>

namespace common {

// Splits text into lines at CR LF, LF or a lone CR. A final line break does
// not open an empty last line; a missing last line break keeps the last line.
std::vector<std::string> SplitLines(const std::string& text);
// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Reads the whole file as bytes. False (and error set) when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr);
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);

// Writes the bytes whole: temporary file in the same folder (keeping the old
// file's mode), flushed, then renamed over the target. A symbolic link is
// written through (the link stays); a file we may not write is refused.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* error = nullptr);

}  // namespace common
