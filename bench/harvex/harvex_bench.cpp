// The harvex scan over generated puzzle files: 500 against 5,000 files in one
// run, with the run's lines kept in memory (the window copies them at its own
// pace), against a plain path that rebuilds the whole report text per file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harvex/core/report.h"

namespace {

constexpr int kMaxFiles = 5000;

std::string PuzzleText(int i) {
  std::string t = "! This file made by Quillet 3.0 program. DO NOT EDIT!\r\n[QUOTE]\r\n";
  t += "Author " + std::to_string(i) + "@Work@\"A quotation of some length, number " + std::to_string(i) + "\"\r\n";
  t += "[GRID]\r\nA#QUOTATION#OF#SOME#LENGTH\r\n[NUMGRID]\r\n";
  for (int a = 0; a < 14; ++a) t += "1 2 3 4 5 \r\n";
  t += "[title]\r\nTitle " + std::to_string(i) + "\r\n[byline]\r\nby Anonymous\r\n[copyright]\r\n\r\n[labels]\r\n";
  t += "1 A|2 B|3 C|4 D|5 E|6 F|7 G|8 H|9 I|10 J|\r\n[keywords]\r\n";
  for (int a = 0; a < 14; ++a) {
    t += std::string(1, static_cast<char>('A' + a)) + (a % 3 ? ". A written clue" : ".") + "\r\n";
    t += (a % 4 ? "WORD" : "") + std::string("\r\n1 2 3 4 \r\n");
  }
  t += "[randseed]\r\n1500\r\n";
  return t;
}

// The generated files, made once for the whole program.
struct Corpus {
  std::string folder;
  std::vector<std::string> paths;
  Corpus() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "harvex-bench-XXXXXX").string();
    folder = mkdtemp(tmpl.data());
    for (int i = 0; i < kMaxFiles; ++i) {
      paths.push_back(folder + "/puzzle" + std::to_string(i) + ".qlt");
      std::ofstream(paths.back(), std::ios::binary) << PuzzleText(i);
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
