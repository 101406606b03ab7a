// Reads and writes generated RTF documents of 1 MB and 5 MB in one run; the
// bytes-per-second figures and the fitted complexity show that the cost of
// both grows linearly with the size.
#include <benchmark/benchmark.h>

#include <string>

#include "common/rtf/reader.h"
#include "common/rtf/writer.h"

namespace {

// A document of about mb megabytes of RTF with the mix a real one has:
// switches, groups, 1252 escapes, \uN and paragraph marks.
std::string MakeRtf(int mb) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil Times;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n";
  const size_t target = static_cast<size_t>(mb) << 20;
  int i = 0;
  while (rtf.size() < target) {
    rtf += "\\pard\\qc\\li720\\fi-360 Caf\\'e9 line ";
    rtf += std::to_string(i++);
    rtf += " {\\b bold} {\\i\\f1 italic \\u937?} \\cf1 red\\cf0 \\tab plain text to fill the line\\par\r\n";
  }
  rtf += "}";
  return rtf;
}

void BM_ReadRtf(benchmark::State& state) {
  const std::string rtf = MakeRtf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(common::ReadRtf(rtf));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rtf.size()));
  state.SetComplexityN(static_cast<int64_t>(rtf.size()));
}

void BM_WriteRtf(benchmark::State& state) {
  const std::string rtf = MakeRtf(static_cast<int>(state.range(0)));
  const common::RtfDocument doc = common::ReadRtf(rtf);
  common::CharFormat defaults;
  defaults.fontName = "MS Sans Serif";
  defaults.halfPoints = 16;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = common::WriteRtf(doc, defaults);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.SetComplexityN(static_cast<int64_t>(rtf.size()));
}

}  // namespace

BENCHMARK(BM_ReadRtf)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteRtf)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
