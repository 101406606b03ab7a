// The Heuristic Search run through the main window with the Qt event pump, on
// letter files of the large American dictionary: tens of thousands of solution
// lines reach word list 4 in batches at most every 20 ms, never one repaint a
// line, so the window's run stays close to the core search's own time. The
// rows over the huge and insane lists print the window's time and memory as
// ratios of the core path on the same files, and the longest gap between pumps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "bench/common/letter_folder.h"
#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/heuristic.h"
#include "maker/gui/form1.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_pump.h"

namespace {

using Clock = std::chrono::steady_clock;

// The letter files of one word list in a temporary program folder, removed at
// exit; empty when the list is not installed.
struct Dictionary {
  const char* name;
  std::string folder;
  Dictionary(const char* label, std::initializer_list<const char*> sources) : name(label) {
    for (const char* path : sources)
      if (std::filesystem::exists(path)) {
        folder = bench_common::LetterFolderOf(path);
        break;
      }
  }
};

Dictionary& Huge() {
  static Dictionary d("wamerican-huge", {"/usr/share/dict/american-english-huge", "/usr/share/dict/american-english"});
  return d;
}
Dictionary& Insane() {
  static Dictionary d("wamerican-insane", {"/usr/share/dict/american-english-insane"});
  return d;
}

// A pump that also keeps the longest time between two real pumps, counted
// from the click, and how much of it the pump itself took (the paint).
class TimedPump : public platform::QtPump {
 public:
  void ProcessMessages() override {
    const int before = PumpCount();
    const auto start = Clock::now();
    platform::QtPump::ProcessMessages();
    if (PumpCount() == before) return;
    const auto now = Clock::now();
    inPumps += std::chrono::duration<double>(now - start).count();
    const double gap = std::chrono::duration<double>(now - last_).count();
    if (gap > longest) {
      longest = gap;
      longestInPump = std::chrono::duration<double>(now - start).count();
      longestIndex = PumpCount();
    }
    last_ = now;
  }
  void Restart() {
    last_ = Clock::now();
    longest = longestInPump = inPumps = 0;
    longestIndex = 0;
  }
  // The stretch from the last pump to the end of the click.
  void Finish() {
    const double gap = std::chrono::duration<double>(Clock::now() - last_).count();
    if (gap > longest) {
      longest = gap;
      longestInPump = 0;
      longestIndex = -1;
    }
  }
  double longest = 0;        // seconds
  double longestInPump = 0;  // seconds of the longest gap spent inside the pump
  int longestIndex = 0;      // which pump ended it (1 = the first, -1 = the end of the click)
  double inPumps = 0;        // seconds inside the pumps, all told (mostly painting)

 private:
  Clock::time_point last_ = Clock::now();
};

// Resident memory: the pages a run has touched, whether malloc took them from
// the heap or mapped them apart.
size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The core path on the same files: the three letter files read, scanned with
// the conditions off, cleaned and pruned, searched, and every solution's two
// lines made, as the window's click does them.
struct CoreRun {
  double seconds = 0;
  size_t bytes = 0;
  size_t solutions = 0;
};
CoreRun RunCore(const std::string& folder, const std::string& pool) {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  core.Puzzle.PoolCount = maker::CountLetters(pool);
  core.KeyWords.SetRowCount(3);
  // Each run faults in its own memory: free pages left by the run before it
  // would otherwise make whichever runs second look cheaper.
  malloc_trim(0);
  const size_t resident0 = ResidentBytes();
  const auto t0 = Clock::now();
  std::vector<std::string> lists[3];
  for (int n = 0; n < 3; ++n) {
    const char initial = "SWC"[n];
    core.KeyWords.SetCell(1, n, std::string(1, initial));
    std::vector<std::string> file;
    common::ReadLines(common::FindLetterFile(folder, initial), file);
    lists[n] = maker::CollectCandidates(core, n, file, false, {});
    maker::RemoveEmptyLines(lists[n]);
    maker::PruneLongWords(lists[n], core.PoolSize());
  }
  const auto found = maker::FindAllTriples(lists[0], lists[1], lists[2], core.PoolSize(), core.Puzzle.PoolCount);
  std::vector<std::string> lines, candidates;
  lines.reserve(found.size());
  candidates.reserve(found.size());
  for (const auto& t : found) {
    lines.push_back(maker::SolutionLine(lists[0][t.i1], lists[1][t.i2], lists[2][t.i3]));
    candidates.push_back(maker::SolutionCandidateLine(lists[0][t.i1], lists[1][t.i2], lists[2][t.i3]));
  }
  CoreRun r;
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  r.bytes = ResidentBytes() - resident0;
  r.solutions = found.size();
  return r;
}

// The click in the window, from the button to "Found n solutions".
void WindowSearch(benchmark::State& state, const Dictionary& dict, const char* answers, const std::string& corePool) {
  if (dict.folder.empty()) {
    state.SkipWithError("word list not installed");
    return;
  }
  common::SetProgramFolder(dict.folder);
  platform::FakePorts fakes;
  TimedPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  maker_gui::TForm1 form(ports, dict.folder + "Quillet3", {});
  pump.SetMainWindow(&form);
  form.show();
  form.Core().QuotesEditorDblClick(answers);
  form.Core().Views().CheckNumEmpty();
  auto* list4 = form.findChild<platform::LineListView*>("Wordlist4");
  auto* candidates = form.findChild<platform::LineListView*>("Candidates");
  int lines = 0;
  double windowSeconds = 0, longest = 0, longestInPump = 0, inPumps = 0;
  int longestIndex = 0;
  size_t windowBytes = 0;
  for (auto _ : state) {
    list4->clear();
    candidates->clear();
    QApplication::processEvents();
    fakes.dialogs.AnswerMessage(platform::MsgResult::No);  // no weeding
    malloc_trim(0);  // as for the core run
    pump.Restart();
    const size_t resident0 = ResidentBytes();
    const auto t0 = Clock::now();
      form.HeuristicButtonClick();
    windowSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    pump.Finish();
    windowBytes = ResidentBytes() - resident0;
    longest = pump.longest;
    longestInPump = pump.longestInPump;
    longestIndex = pump.longestIndex;
    inPumps = pump.inPumps;
    lines = list4->count();
  }
  state.counters["list4_lines"] = lines;
  state.counters["pumps"] = pump.PumpCount();
  state.counters["longest_pump_gap_ms"] = longest * 1000;
  std::printf("longest gap %.1f ms ended by pump %d of %d (-1: the end of the click), %.1f ms of it inside that pump; "
              "%.1f ms inside the pumps in all\n",
              longest * 1000, longestIndex, pump.PumpCount(), longestInPump * 1000, inPumps * 1000);
  // The window as the user sees it at the end, list 4 scrolled to its last line.
  if (const char* shots = std::getenv("QUILLET_SHOTS")) {
    QApplication::processEvents();
    form.grab().save(QString("%1/main_window_list4_%2.png").arg(shots, dict.name));
  }
  if (corePool.empty()) return;
  const CoreRun core = RunCore(dict.folder, corePool);
  state.counters["solutions"] = static_cast<double>(core.solutions);
  state.counters["time_vs_core"] = core.seconds > 0 ? windowSeconds / core.seconds : 0;
  state.counters["memory_vs_core"] = core.bytes > 0 ? static_cast<double>(windowBytes) / core.bytes : 0;
  std::printf("window search %s over %s: %.3f s, core %.3f s, time ratio %.2f (target <= 1.3), memory ratio %.2f "
              "(target <= 2), longest pump gap %.1f ms (target < 50)\n",
              dict.name, corePool.c_str(), windowSeconds, core.seconds, core.seconds > 0 ? windowSeconds / core.seconds : 0,
              core.bytes > 0 ? static_cast<double>(windowBytes) / core.bytes : 0, longest * 1000);
}

// Answers S, W and C over a pool of nineteen common letters.
void BM_WindowSearch(benchmark::State& state) { WindowSearch(state, Huge(), "Swc@@Swc aeeiiorsttlnndughcy", ""); }
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond);

// The same answers over EAMINAEISTRONGHOLDS: tens of thousands of solutions
// from the huge list, hundreds of thousands from the insane one.
const char* const kStrongholdAnswers = "Swc@@Swc eaminaeistrongholds";
const char* const kStrongholdPool = "EAMINAEISTRONGHOLDS";
void BM_WindowSearchHugeVsCore(benchmark::State& state) {
  WindowSearch(state, Huge(), kStrongholdAnswers, kStrongholdPool);
}
void BM_WindowSearchInsaneVsCore(benchmark::State& state) {
  WindowSearch(state, Insane(), kStrongholdAnswers, kStrongholdPool);
}
BENCHMARK(BM_WindowSearchHugeVsCore)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowSearchInsaneVsCore)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
