// The harvex scan over generated puzzle files: 500 against 5,000 files in one
// run, with the run's lines kept in memory (the window copies them at its own
// pace), against a plain path that rebuilds the whole report text per file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/generated_texts.h"
#include "harvex/core/report.h"

namespace {

constexpr int kMaxFiles = 5000;


// The generated files, made once for the whole program.
struct Corpus {
  std::string folder;
  std::vector<std::string> paths;
  Corpus() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "harvex-bench-XXXXXX").string();
    folder = mkdtemp(tmpl.data());
    for (int i = 0; i < kMaxFiles; ++i) {
      paths.push_back(folder + "/puzzle" + std::to_string(i) + ".qlt");
      std::ofstream(paths.back(), std::ios::binary) << bench_common::FullPuzzleText(i);
    }
  }
  ~Corpus() { std::filesystem::remove_all(folder); }
};

Corpus& TheCorpus() {
  static Corpus corpus;
  return corpus;
}

void BM_ScanRun(benchmark::State& state) {
  const auto& all = TheCorpus().paths;
  std::vector<std::string> paths(all.begin(), all.begin() + state.range(0));
  for (auto _ : state) {
    harvex::ScanRun run(harvex::Style::Report);
    int counter = 1;
    harvex::RunScan(run, paths, counter, platform::Ports{}, harvex::ScanHooks{});
    benchmark::DoNotOptimize(run.records().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanRun)->Arg(500)->Arg(kMaxFiles)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The plain way: after every file the whole report is laid out again, as a
// pane whose full text is replaced would be.
void BM_ScanRebuildingWholeReport(benchmark::State& state) {
  const auto& all = TheCorpus().paths;
  std::vector<std::string> paths(all.begin(), all.begin() + state.range(0));
  for (auto _ : state) {
    harvex::ScanRun run(harvex::Style::Report);
    int counter = 1;
    std::string text;
    for (const std::string& p : paths) {
      run.ScanFile(p, harvex::Filter::All, counter);
      text = run.header().value_or("") + "\r\n\r\n";
      for (const harvex::ReportLine& l : run.records()) text += l.text + "\r\n";
    }
    benchmark::DoNotOptimize(text.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScanRebuildingWholeReport)->Arg(500)->Arg(kMaxFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
