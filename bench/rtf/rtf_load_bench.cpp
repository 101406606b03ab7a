// Loading rich text into a QTextEdit: 10,000 and 100,000 runs in one
// paragraph timed in the same run (their ratio near 10 shows the load is
// linear in the runs), and a 10 MB formatted document read and loaded whole.
#include <benchmark/benchmark.h>

#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <string>

#include "bench/common/generated_texts.h"
#include "bench/common/qt_bench.h"
#include "common/rtf/reader.h"
#include "platform/qt/rtf_bridge.h"

namespace {

// One paragraph of runs that alternate between plain and bold.
common::RtfDocument OneParagraph(int runs) {
  common::RtfDocument doc;
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  common::CharFormat plain, bold;
  bold.bold = true;
  for (int i = 0; i < runs; ++i) p.runs.push_back({U"word ", i % 2 ? bold : plain});
  return doc;
}


double LoadMilliseconds(QTextEdit& edit, const common::RtfDocument& doc) {
  const auto start = std::chrono::steady_clock::now();
  platform::qt::SetDocument(*edit.document(), doc);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadRunsOfOneParagraph(benchmark::State& state) {
  const common::RtfDocument small = OneParagraph(10000), large = OneParagraph(100000);
  QTextEdit edit;
  double ms10k = 0, ms100k = 0;
  for (auto _ : state) {
    ms10k = LoadMilliseconds(edit, small);
    ms100k = LoadMilliseconds(edit, large);
  }
  state.counters["ms_10k_runs"] = ms10k;
  state.counters["ms_100k_runs"] = ms100k;
  state.counters["ratio_100k_10k"] = ms10k > 0 ? ms100k / ms10k : 0;
}
BENCHMARK(BM_LoadRunsOfOneParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadTenMegabyteDocument(benchmark::State& state) {
  const std::string rtf = bench_common::FormattedRtf(10);
  QTextEdit edit;
  for (auto _ : state) {
    platform::qt::LoadTextBytes(edit, rtf, platform::qt::TextMode::kRich);
    benchmark::DoNotOptimize(edit.document()->blockCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rtf.size()));
  state.counters["blocks"] = edit.document()->blockCount();
}
BENCHMARK(BM_LoadTenMegabyteDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
