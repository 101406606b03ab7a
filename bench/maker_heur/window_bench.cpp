// The Heuristic Search on six rows (answers S, W and C; three pools; letter
// files merged from wamerican-huge and wamerican-insane): the core search
// against a plain bit-mask search, and the window's click with the Qt event
// pump against the core path of the same click. Each row prints its solutions,
// core/reference, window/core, the longest gap between pumps and the memory
// ratio, each the median of several runs.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/maker_heur/heur_rows.h"
#include "bench/maker_heur/mask_reference.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/fake/fakes.h"
#include "platform/qt/line_list.h"
#include "platform/qt/qt_pump.h"

namespace {

using bench_heur::Clock;
using bench_heur::Lists;

// Runs of each measure per row; the median is printed. The reference is slow
// beside the core, so it runs fewer times.
constexpr int kRuns = 5;
constexpr int kReferenceRuns = 3;

// A pump that keeps the longest time between two real pumps, counted from
// the click to its end.
class TimedPump : public platform::QtPump {
 public:
  void ProcessMessages() override {
    const int before = PumpCount();
    platform::QtPump::ProcessMessages();
    if (PumpCount() == before) return;
    const auto now = Clock::now();
    longest = std::max(longest, std::chrono::duration<double>(now - last_).count());
    last_ = now;
  }
  void Restart() {
    last_ = Clock::now();
    longest = 0;
  }
  void Finish() { longest = std::max(longest, std::chrono::duration<double>(Clock::now() - last_).count()); }
  double longest = 0;  // seconds

 private:
  Clock::time_point last_ = Clock::now();
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct RowResult {
  std::string name;
  bool ok = false;
  size_t solutions = 0;
  double coreVsReference = 0, windowVsCore = 0, longestGapMs = 0, memoryVsCore = 0;
  double coreSearchS = 0, referenceS = 0, corePathS = 0, windowS = 0;
};
std::vector<RowResult>& Results() {
  static std::vector<RowResult> results;
  return results;
}

// The core search and the reference on the same prepared lists, runs
// interleaved; false when their outputs differ.
bool CompareWithReference(const std::string& folder, const std::string& pool, RowResult& r) {
  bench_heur::RowCore rc(pool);
  Lists lists[3];
  bench_heur::PrepareLists(rc.core, folder, lists);
  const int32_t size = rc.core.PoolSize();
  const maker::LetterTable& count = rc.core.Puzzle.PoolCount;
  std::vector<double> ratios, core, reference;
  bool same = true;
  for (int run = 0; run < kReferenceRuns; ++run) {
    double t0 = bench_heur::CpuSeconds();
    const auto found = maker::FindAllTriples(lists[0], lists[1], lists[2], size, count);
    core.push_back(bench_heur::CpuSeconds() - t0);
    t0 = bench_heur::CpuSeconds();
    const auto plain = bench_heur::MaskReferenceSearch(lists[0], lists[1], lists[2], size, count);
    reference.push_back(bench_heur::CpuSeconds() - t0);
    ratios.push_back(reference.back() > 0 ? core.back() / reference.back() : 0);
    same = same && found == plain;
    r.solutions = found.size();
  }
  r.coreVsReference = Median(ratios);
  r.coreSearchS = Median(core);
  r.referenceS = Median(reference);
  return same;
}

// The click in the window, from the button to "Found n solutions", against
// the core path, runs interleaved.
bool CompareWindowWithCore(const std::string& folder, const std::string& pool, RowResult& r) {
  common::SetProgramFolder(folder);
  platform::FakePorts fakes;
  TimedPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  maker_gui::TForm1 form(ports, folder + "Quillet3", {});
  pump.SetMainWindow(&form);
  form.show();
  std::string lower = pool;
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  form.Core().QuotesEditorDblClick(std::string("Swc@@Swc ") + lower);
  form.Core().Views().CheckNumEmpty();
  auto* list4 = form.findChild<platform::LineListView*>("Wordlist4");
  auto* candidates = form.findChild<platform::LineListView*>("Candidates");
  std::vector<double> times, memory, gaps, window, corePath;
  bool ok = true;
  for (int run = 0; run < kRuns; ++run) {
    // Both runs start with the heap free of the last run's lines.
    list4->clear();
    candidates->clear();
    QApplication::processEvents();
    const bench_heur::CoreRun core = bench_heur::RunCorePath(folder, pool);
    fakes.dialogs.AnswerMessage(platform::MsgResult::No);  // no weeding
    malloc_trim(0);  // as for the core run
    pump.Restart();
    const size_t resident0 = bench_heur::ResidentBytes();
    const double t0 = bench_heur::CpuSeconds();
    form.HeuristicButtonClick();
    const double seconds = bench_heur::CpuSeconds() - t0;
    pump.Finish();
    const size_t bytes = bench_heur::ResidentBytes() - resident0;
    // The lines of every solution in both lists; list 4 also holds the two
    // opening lines and the closing one.
    ok = ok && static_cast<size_t>(candidates->count()) == core.solutions &&
         static_cast<size_t>(list4->count()) == core.solutions + 3;
    times.push_back(core.seconds > 0 ? seconds / core.seconds : 0);
    memory.push_back(core.bytes > 0 ? static_cast<double>(bytes) / static_cast<double>(core.bytes) : 0);
    gaps.push_back(pump.longest * 1000);
    window.push_back(seconds);
    corePath.push_back(core.seconds);
  }
  r.windowVsCore = Median(times);
  r.memoryVsCore = Median(memory);
  r.longestGapMs = Median(gaps);
  r.windowS = Median(window);
  r.corePathS = Median(corePath);
  // The window as the user sees it at the end, list 4 scrolled to its last line.
  if (const char* shots = std::getenv("QUILLET_SHOTS")) {
    QApplication::processEvents();
    form.grab().save(QString("%1/heuristic_%2.png").arg(shots, QString::fromStdString(r.name)));
  }
  return ok;
}

void BM_SearchRow(benchmark::State& state, const bench_heur::Row& row) {
  RowResult r;
  r.name = std::string(row.dictName) + "-" + std::to_string(std::string(row.pool).size());
  const std::string folder = bench_heur::MergedLetterFolder(row.wordList);
  if (folder.empty()) {
    state.SkipWithError("word list not installed");
    return;
  }
  for (auto _ : state) {
    if (!CompareWithReference(folder, row.pool, r)) {
      state.SkipWithError("the core search and the reference disagree");
      return;
    }
    if (!CompareWindowWithCore(folder, row.pool, r)) {
      state.SkipWithError("the window's lists do not hold every solution");
      return;
    }
  }
  r.ok = true;
  state.counters["solutions"] = static_cast<double>(r.solutions);
  state.counters["core_vs_reference"] = r.coreVsReference;
  state.counters["window_vs_core"] = r.windowVsCore;
  state.counters["longest_pump_gap_ms"] = r.longestGapMs;
  state.counters["memory_vs_core"] = r.memoryVsCore;
  Results().push_back(r);
}

void PrintRows() {
  if (Results().empty()) return;
  std::printf("\nThree-answer search, answers S W C: medians of %d runs (%d of the reference), processor time\n",
              kRuns, kReferenceRuns);
  std::printf("%-10s %10s %10s %10s %12s %10s   %s\n", "row", "solutions", "core/ref", "window/core", "pump gap ms",
              "memory", "(core search s, reference s, core path s, window s)");
  for (const RowResult& r : Results())
    std::printf("%-10s %10zu %10.2f %10.2f %12.1f %10.2f   (%.3f, %.3f, %.3f, %.3f)\n", r.name.c_str(), r.solutions,
                r.coreVsReference, r.windowVsCore, r.longestGapMs, r.memoryVsCore, r.coreSearchS, r.referenceS,
                r.corePathS, r.windowS);
  std::printf("targets: core/ref <= 1.0, window/core <= 1.2, pump gap < 50 ms, memory <= 1.5\n");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  static const std::vector<bench_heur::Row> rows = bench_heur::Rows();
  for (const auto& row : rows) {
    const std::string name = std::string("BM_SearchRow/") + row.dictName + "/" + row.pool;
    benchmark::RegisterBenchmark(name.c_str(), BM_SearchRow, row)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRows();
  return 0;
}
