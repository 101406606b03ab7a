// The file-list line: one document or one file list per line, "[name]" padded
// to 32 columns and then the folder; also the reading rule that turns any
// line (bracketed or a plain path) back into a path.
#pragma once
#include <string>
#include <string_view>

namespace penloft {

// "[" + name + "]", blanks up to column 32 (none when already 32 or longer),
// then the folder with its trailing "/".
std::string FormatFn(const std::string& path);

// Trims the line; "[name]folder" gives folder + name, anything else stays as
// it is; a result without a folder part gets programFolder in front.
std::string UnFormatFn(std::string_view line, const std::string& programFolder);

// True when the line holds nothing but blanks and control characters: such a
// line names no file, so a click on it loads nothing.
bool IsBlankListLine(std::string_view line);

// A browsed file: the folder, with "/" added when it lacks one, + the name.
std::string BrowsedPath(const std::string& folder, const std::string& name);

constexpr size_t kListNameColumns = 32;

}  // namespace penloft
