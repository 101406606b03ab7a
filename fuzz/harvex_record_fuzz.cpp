// Fuzzes harvex's record reader: any file's lines give a record or none, in
// both report styles, without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/lines.h"
#include "harvex/core/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const harvex::Lines lines = common::SplitLines(bytes);
  for (harvex::Style style : {harvex::Style::Report, harvex::Style::Data}) {
    harvex::ScanRun run(style);
    int counter = 1;
    for (harvex::Filter filter : {harvex::Filter::All, harvex::Filter::CompletedOnly, harvex::Filter::IncompleteOnly})
      run.ScanLines("/fuzz/puzzle.qlt", lines, filter, counter);
    if (std::optional<harvex::PuzzleInfo> info = harvex::ReadForScan("/fuzz/puzzle.qlt", lines))
      (void)harvex::PreviewRecord(*info, style);
  }
  return 0;
}
