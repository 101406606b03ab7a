// Whole-file reading and writing of 8-bit text: lines end in CR LF, LF or a
// lone CR when read, and always in CR LF when written, through a temporary
// file and a rename so that a failed write leaves the old file as it was.
#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class PackedLines;

// Splits text into lines at CR LF, LF or a lone CR. A final line break does
// not open an empty last line; a missing last line break keeps the last line.
std::vector<std::string> SplitLines(const std::string& text);
// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);
std::string JoinLinesCrLf(const PackedLines& lines);

// What any one file read may hold: more is refused rather than read.
constexpr size_t kMaxReadBytes = size_t{256} << 20;

// Whether the path names a regular file no larger than maxBytes (a FIFO, a
// device or a folder is refused); error says why not.
bool CheckReadableFile(const std::string& path, std::string* error = nullptr, size_t maxBytes = kMaxReadBytes);
bool CheckReadableKind(const std::string& path, const struct stat& st, std::string* error, size_t maxBytes);

// Reads the whole file as bytes. False (and error set) when it cannot be
// read or is refused by CheckReadableFile's rules.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr,
                   size_t maxBytes = kMaxReadBytes);
// Reads the file from its start a piece at a time, by the same rules but of
// any size, handing each piece to take until take returns false or the file
// ends: a caller that needs only the file's start never reads the rest. False
// (error set) when it cannot be read.
bool ReadFilePieces(const std::string& path, const std::function<bool(std::string_view piece)>& take,
                    std::string* error = nullptr);
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);
// The same into packed lines: the file's bytes are read once and the lines
// made in that buffer, so the read holds the file about once.
bool ReadLines(const std::string& path, PackedLines& lines, std::string* error = nullptr);

// Writes the bytes whole: temporary file in the same folder, private (0600)
// until written and then given the old file's group and mode (a new file's:
// 0666 less the umask; where the old group cannot be given, the mode without
// its group bits), flushed, renamed over the target, and the folder synced. A
// symbolic link is written through (the link stays, also when its target does
// not exist yet). Refused, with nothing written, when the target is no regular
// file, when it is a file we may not write, or when no temporary file can be
// made beside it: a file is never rewritten in place. Temporary files that
// killed saves left in the folder are removed first.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* error = nullptr);
bool WriteLines(const std::string& path, const PackedLines& lines, std::string* error = nullptr);

}  // namespace common
