// splitdict WORDLIST FOLDER: writes the 26 sorted letter files of WORDLIST
// into FOLDER (made when missing).
#include <cstdio>
#include <filesystem>

#include "common/lines.h"
#include "tools/splitdict/split_letters.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: splitdict WORDLIST FOLDER\n");
    return 2;
  }
  std::vector<std::string> lines;
  std::string error;
  if (!common::ReadLines(argv[1], lines, &error)) {
    std::fprintf(stderr, "splitdict: cannot read %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[2], ec);
  if (!splitdict::WriteLetterFiles(argv[2], lines, &error)) {
    std::fprintf(stderr, "splitdict: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
