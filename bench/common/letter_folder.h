// A dictionary folder made once per word list for the benchmarks: the list's
// lines split into the 26 letter files, in a temporary folder removed at exit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "tools/splitdict/split_letters.h"

namespace bench_common {

// The folder with a trailing "/", or "" when the list is not installed.
inline std::string LetterFolderOf(const std::string& wordList) {
  static std::map<std::string, std::string> made;
  auto it = made.find(wordList);
  if (it != made.end()) return it->second;
  std::vector<std::string> lines;
  std::string folder;
  if (common::ReadLines(wordList, lines)) {
    folder = MakeTempFolder("letter-files") + "/";
    if (!splitdict::WriteLetterFiles(folder, lines, nullptr)) folder.clear();
  }
  return made[wordList] = folder;
}

}  // namespace bench_common
