// The file-list line format and its reading rule.
#include "penloft/core/list_line.h"

#include "common/paths.h"
#include "common/text.h"

namespace penloft {

std::string FormatFn(const std::string& path) {
  // For "/home/a/notes.txt" the bracketed name "[notes.txt]" is 11 columns, so 21 blanks follow
  // before "/home/a/".
  std::string line = "[" + common::ExtractFileName(path) + "]";
  if (line.size() < kListNameColumns) line.append(kListNameColumns - line.size(), ' ');
  return line + common::ExtractFilePath(path);
}

std::string UnFormatFn(std::string_view line, const std::string& programFolder) {
  std::string path = common::Trim(line);
  // Only the first "[" and the first "]" are looked at; later brackets stay inside the name or the
  // folder.
  const size_t open = path.find('[');
  const size_t close = path.find(']');
  if (open != std::string::npos && close != std::string::npos) {
    // A "]" before the "[" leaves no name between them.
    std::string name = close > open ? path.substr(open + 1, close - open - 1) : std::string();
    // The folder is everything after "]", trimmed, so the padding blanks drop out: "[a.txt]   /x/"
    // gives "/x/a.txt".
    std::string folder = common::Trim(std::string_view(path).substr(close + 1));
    path = folder + name;
  }
  // A bare name such as "notes.txt" is taken as lying in programFolder.
  if (common::ExtractFilePath(path).empty()) path = programFolder + path;
  return path;
}

bool IsBlankListLine(std::string_view line) { return common::Trim(line).empty(); }

std::string BrowsedPath(const std::string& folder, const std::string& name) {
  // An empty folder still gets the "/", giving "/" + name.
  if (folder.empty() || folder.back() != '/') return folder + "/" + name;
  return folder + name;
}

}  // namespace penloft
