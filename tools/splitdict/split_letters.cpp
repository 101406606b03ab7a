// Splitting a word list into sorted letter files.
#include "tools/splitdict/split_letters.h"

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"

namespace splitdict {

std::array<std::vector<std::string>, 26> SplitByLetter(const std::vector<std::string>& lines) {
  std::array<std::vector<std::string>, 26> buckets;
  for (const auto& line : lines) {
    // Skipping empty lines guards the line[0] read.
    if (line.empty()) continue;
    char c = common::UpCase(line[0]);
    // Lines that start with a non-letter go into no bucket and are not written.
    if (c < 'A' || c > 'Z') continue;
    buckets[c - 'A'].push_back(line);
  }
  for (auto& b : buckets) common::SortDict(b);
  return buckets;
}

bool WriteLetterFiles(const std::string& folder, const std::vector<std::string>& lines, std::string* error) {
  const std::string dir = common::IncludeTrailingSlash(folder);
  auto buckets = SplitByLetter(lines);
  // All 26 files are written, including those whose bucket is empty.
  for (int i = 0; i < 26; ++i) {
    const std::string path = common::FindLetterFile(dir, static_cast<char>('A' + i));
    std::string why;
    if (!common::WriteLines(path, buckets[i], &why)) {
      // error may be null, in which case the cause is dropped.
      if (error) *error = "Could not write " + path + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace splitdict
