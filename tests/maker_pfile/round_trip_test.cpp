// The round trip of every stored puzzle file: the fixtures of the maker and
// of harvex and the inputs that once broke the round trip's fuzz target.
#include <gtest/gtest.h>

#include <filesystem>

#include "round_trip.h"

namespace {

TEST(PuzzleFileRoundTrip, EveryStoredFileOpensAgainAsItWasSaved) {
  int taken = 0;
  for (const char* folder : {"maker_pfile", "harvex", "fuzz/puzzle_roundtrip"}) {
    const std::filesystem::path dir = std::filesystem::path(QUILLET_TEST_DATA) / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      SCOPED_TRACE(entry.path().string());
      std::string bytes;
      ASSERT_TRUE(common::ReadFileBytes(entry.path().string(), bytes));
      const std::vector<std::string> lines = common::SplitLines(bytes);
      pfile_round_trip::Program probe;
      if (probe.Open(lines)) ++taken;
      EXPECT_EQ(pfile_round_trip::RoundTripFault(lines), "");
    }
  }
  EXPECT_GE(taken, 6) << "fixtures taken by the reader";
}

}  // namespace
