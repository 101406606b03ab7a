// Fuzzes the puzzle file's round trip: every file the reader takes, written by
// the writer and read again, gives the same puzzle (or the writer's message
// named the difference), and a second save writes the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/maker_pfile/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fault =
      pfile_round_trip::RoundTripFault(common::SplitLines(std::string(reinterpret_cast<const char*>(data), size)));
  if (!fault.empty()) {
    std::fprintf(stderr, "round trip: %s\n", fault.c_str());
    __builtin_trap();
  }
  return 0;
}
