// Benchmarks of lexbin: the cull of a 1.3 MB one-line text and the merge of
// wamerican-huge into letter files made from wamerican, each at half and full
// input (the cost should double); and filling a pane of 20,000 sorted entries
// in one call against one sorted insertion per entry.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <QListWidget>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "bench/common/peak_memory.h"
#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "common/text.h"
#include "lexbin/core/cull.h"
#include "lexbin/gui/list_window.h"
#include "common/paths.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_pump.h"
#include "lexbin/core/merge.h"
#include "lexbin/core/text_rules.h"
#include "tools/splitdict/split_letters.h"

namespace {

// Answers every question with No and shows nothing.
class QuietDialogs : public platform::Dialogs {
 public:
  platform::MsgResult Message(platform::MsgKind, platform::MsgButtons b, const std::string&,
                              const std::string&) override {
    return b == platform::MsgButtons::Ok ? platform::MsgResult::Ok : platform::MsgResult::No;
  }
  bool InputBox(const std::string&, const std::string&, std::string&) override { return false; }
  bool Execute(platform::FileDialog&, bool) override { return false; }
  bool SelectFolder(const std::string&, std::string&) override { return false; }
  bool ChooseFont(common::FontSpec&) override { return false; }
  bool ChooseColor(common::WinColor&) override { return false; }
  bool PrinterSetup() override { return false; }
};

const std::vector<std::string>& Dict(const char* path) {
  static std::map<std::string, std::vector<std::string>> cache;
  auto& lines = cache[path];
  if (lines.empty()) common::ReadLines(path, lines);
  return lines;
}
const char* kSmall = "/usr/share/dict/american-english";
const char* kHuge = "/usr/share/dict/american-english-huge";

// A one-line text of about `bytes` bytes: dictionary words with punctuation.
std::string MakeText(size_t bytes) {
  const auto& words = Dict(kHuge);
  std::string text;
  text.reserve(bytes + 64);
  const char* seps[] = {" ", ", ", ". ", " - ", "; ", " (", ") "};
  for (size_t i = 0; text.size() < bytes; ++i) {
    text += words.empty() ? "word" + std::to_string(i % 5000) : words[(i * 7919) % words.size()];
    text += seps[i % 7];
  }
  return text;
}

void BM_CullOneLineText(benchmark::State& state) {
  const size_t bytes = 1300000 * state.range(0) / 2;
  const std::string text = MakeText(bytes);
  QuietDialogs dialogs;
  lexbin::RunContext ctx{&dialogs, nullptr, nullptr};
  std::vector<std::string> ignore(Dict(kSmall).begin(), Dict(kSmall).begin() + std::min<size_t>(20000, Dict(kSmall).size()));
  for (auto _ : state) {
    state.PauseTiming();
    lexbin::CheckList list1, list2;
    list1.SetTexts(ignore);
    state.ResumeTiming();
    lexbin::CullWords2(list1, list2, {text}, ctx);
    benchmark::DoNotOptimize(list2.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CullOneLineText)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_MergeHugeIntoSmall(benchmark::State& state) {
  if (Dict(kSmall).empty() || Dict(kHuge).empty()) {
    state.SkipWithError("wamerican and wamerican-huge are needed");
    return;
  }
  const auto& huge = Dict(kHuge);
  std::vector<std::string> input(huge.begin(), huge.begin() + huge.size() * state.range(0) / 2);
  std::string tmpl = (std::filesystem::temp_directory_path() / "lexbin-bench-XXXXXX").string();
  const std::string dir = std::string(mkdtemp(tmpl.data())) + "/";
  QuietDialogs dialogs;
  lexbin::RunContext ctx{&dialogs, nullptr, nullptr};
  const common::CharSet punct = lexbin::StartupPunctSet();
  for (auto _ : state) {
    state.PauseTiming();
    splitdict::WriteLetterFiles(dir, Dict(kSmall), nullptr);
    lexbin::CheckList list1, list2;
    list1.SetTexts(input);
    state.ResumeTiming();
    lexbin::MergeResult r = lexbin::SplitListToFiles(list1, list2, dir, punct, ctx, {});
    benchmark::DoNotOptimize(r.added);
  }
  std::filesystem::remove_all(dir);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * input.size()));
  state.SetComplexityN(static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_MergeHugeIntoSmall)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

std::vector<std::string> PaneEntries() {
  const auto& words = Dict(kHuge);
  std::vector<std::string> out;
  for (size_t i = 0; out.size() < 20000; ++i)
    out.push_back(words.empty() ? "entry" + std::to_string(i * 7919 % 20000) : words[(i * 7919) % words.size()]);
  return out;
}

// The pane as the window fills it: the model sorts once, the view takes all
// items in one call.
void BM_PaneFillOneCall(benchmark::State& state) {
  const auto entries = PaneEntries();
  QListWidget box;
  for (auto _ : state) {
    lexbin::CheckList list;
    list.SetSorted(true);
    list.AddMany(entries);
    QStringList texts;
    for (const auto& it : list.Items()) texts << QString::fromLatin1(it.text.c_str());
    box.clear();
    box.addItems(texts);
    benchmark::DoNotOptimize(box.count());
  }
}
BENCHMARK(BM_PaneFillOneCall)->Unit(benchmark::kMillisecond);

// The plain way: each entry inserted at its sorted place in model and view.
void BM_PaneFillPerEntry(benchmark::State& state) {
  const auto entries = PaneEntries();
  QListWidget box;
  for (auto _ : state) {
    lexbin::CheckList list;
    list.SetSorted(true);
    box.clear();
    for (const auto& e : entries) {
      int row = list.Add(e);
      box.insertItem(row, QString::fromLatin1(e.c_str()));
    }
    benchmark::DoNotOptimize(box.count());
  }
}
BENCHMARK(BM_PaneFillPerEntry)->Unit(benchmark::kMillisecond);



// ---- Through the window, on american-english-insane.

const char* kInsane = "/usr/share/dict/american-english-insane";

double SecondsOf(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The real pump, timing the longest stretch in which the window let no
// messages through (from Start to Finish), and the longest main-thread work
// between two pumps: the thread's own processor time from the end of one
// real pump to the start of the next, which leaves out the pumps' painting,
// the disk's waits and the time other processes take the processor.
class GapPump : public platform::EventPump {
 public:
  explicit GapPump(platform::QtPump& pump) : pump_(pump) {}
  void ProcessMessages() override {
    const double cpu = ThreadSeconds();
    pump_.ProcessMessages();
    Note(cpu);
  }
  void ProcessMessagesNow() override {
    const double cpu = ThreadSeconds();
    pump_.ProcessMessagesNow();
    Note(cpu);
  }
  bool WaitUntil(const std::function<bool()>& flag) override {
    const double cpu = ThreadSeconds();
    const bool r = pump_.WaitUntil(flag);
    Note(cpu);
    return r;
  }
  bool Terminated() const override { return pump_.Terminated(); }
  bool ProgressDue() override { return pump_.ProgressDue(); }
  void Start() {
    last_ = Clock::now();
    lastCpu_ = ThreadSeconds();
    seen_ = pump_.PumpCount();
    longest_ = 0;
    longestWork_ = 0;
    longestFirstWork_ = 0;
    firstOver_ = false;
  }
  // Answers, at each real pump, whether the run's first stage is over; the
  // longest work up to that pump is kept apart.
  std::function<bool()> firstStageOver;
  double Finish() {
    longest_ = std::max(longest_, std::chrono::duration<double>(Clock::now() - last_).count());
    longestWork_ = std::max(longestWork_, ThreadSeconds() - lastCpu_);
    return longest_;
  }
  double LongestWork() const { return longestWork_; }
  double LongestFirstStageWork() const { return longestFirstWork_; }

 private:
  using Clock = std::chrono::steady_clock;
  static double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  void Note(double cpuAtCall) {
    if (pump_.PumpCount() == seen_) return;  // throttled: nothing was let through
    const auto now = Clock::now();
    longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
    longestWork_ = std::max(longestWork_, cpuAtCall - lastCpu_);
    if (!firstOver_) {
      longestFirstWork_ = std::max(longestFirstWork_, cpuAtCall - lastCpu_);
      firstOver_ = firstStageOver && firstStageOver();
    }
    last_ = now;
    lastCpu_ = ThreadSeconds();
    seen_ = pump_.PumpCount();
  }
  platform::QtPump& pump_;
  Clock::time_point last_ = Clock::now();
  double lastCpu_ = 0;
  int seen_ = 0;
  double longest_ = 0;
  double longestWork_ = 0;
  double longestFirstWork_ = 0;
  bool firstOver_ = false;
};

// The window with the real event pump, its folder lists on `folder`.
struct Window {
  platform::FakePorts fakes;
  platform::QtPump pump;
  GapPump gaps{pump};
  std::unique_ptr<lexbin::TForm1> form;
  explicit Window(const std::string& folder) {
    common::SetCurrentDir(folder);
    platform::Ports ports = fakes.ports();
    ports.pump = &gaps;
    form = std::make_unique<lexbin::TForm1>(ports);
    pump.SetMainWindow(form.get());
    form->show();
    QApplication::processEvents();
  }
  void Open(const char* path) {
    fakes.dialogs.AnswerFile(true, path);
    form->OpenFile1Click();
    QApplication::processEvents();
  }
};

// The whole list opened into List 1 (target: under 0.5 s).
void BM_WindowOpenInsaneIntoList1(benchmark::State& state) {
  if (Dict(kInsane).empty()) {
    state.SkipWithError("wamerican-insane is needed");
    return;
  }
  const std::string dir = bench_common::MakeTempFolder("lexbin-wopen");
  Window w(dir);
  double seconds = 0;
  for (auto _ : state) seconds = SecondsOf([&] { w.Open(kInsane); });
  state.counters["lines"] = static_cast<double>(Dict(kInsane).size());
  std::printf("lexbin: american-english-insane into List 1 through the window: %.3f s (target < 0.5 s)\n", seconds);
}
BENCHMARK(BM_WindowOpenInsaneIntoList1)->Unit(benchmark::kMillisecond)->Iterations(1);

// One run of a button through the window: its time, the longest stretch in
// which it let no messages through, and its longest work between two pumps.
struct WindowRun {
  double seconds = 0, longestGap = 0, longestWork = 0, longestFirstStageWork = 0;
};
WindowRun RunThroughWindow(Window& w, const std::function<void()>& click) {
  WindowRun run;
  w.gaps.Start();
  run.seconds = SecondsOf(click);
  run.longestGap = w.gaps.Finish();
  run.longestWork = w.gaps.LongestWork();
  run.longestFirstStageWork = w.gaps.LongestFirstStageWork();
  return run;
}
void ReportGaps(benchmark::State& state, const char* what, const WindowRun& run) {
  state.counters["longest_gap_ms"] = run.longestGap * 1000;
  state.counters["longest_work_ms"] = run.longestWork * 1000;
  std::printf("lexbin: %s through the window: longest stretch without letting messages through %.1f ms "
              "(target < 100 ms); longest main-thread work between two pumps %.1f ms (target <= 50 ms)\n",
              what, run.longestGap * 1000, run.longestWork * 1000);
}

// The whole list in a List 1 of the core's own, as the file has it.
void ReadInsaneInto(lexbin::CheckList& list1) {
  std::vector<std::string> lines;
  common::ReadLines(kInsane, lines);
  list1.SetTexts(std::move(lines));
}

// Split 26 of the whole list through the window into letter files made from
// wamerican, against the core merge of the same list into a second copy; the
// files must be byte-identical (target: at most 1.5 x the core), and the
// longest stretch in which the window let no messages through (under 100 ms).
void BM_WindowSplit26InsaneVsCore(benchmark::State& state) {
  if (Dict(kInsane).empty() || Dict(kSmall).empty()) {
    state.SkipWithError("wamerican and wamerican-insane are needed");
    return;
  }
  const std::string windowDir = bench_common::MakeTempFolder("lexbin-wsplit") + "/";
  const std::string coreDir = bench_common::MakeTempFolder("lexbin-csplit") + "/";
  Window w(windowDir);
  WindowRun run;
  double coreSeconds = 0;
  bool same = true;
  for (auto _ : state) {
    state.PauseTiming();
    splitdict::WriteLetterFiles(windowDir, Dict(kSmall), nullptr);
    splitdict::WriteLetterFiles(coreDir, Dict(kSmall), nullptr);
    w.Open(kInsane);
    w.fakes.dialogs.AnswerMessage(platform::MsgResult::Ok);
    state.ResumeTiming();
    // The first stage, normalising and sorting List 1 and showing it again,
    // is over once the merge selects its first entry.
    w.gaps.firstStageOver = [&w] { return w.form->List1().Selected() >= 0; };
    run = RunThroughWindow(w, [&] { w.form->Spit26buttonClick(); });
    w.gaps.firstStageOver = nullptr;
    state.PauseTiming();
    QuietDialogs dialogs;
    lexbin::RunContext ctx{&dialogs, nullptr, nullptr};
    lexbin::CheckList list1, list2;
    ReadInsaneInto(list1);
    coreSeconds = SecondsOf([&] { lexbin::SplitListToFiles(list1, list2, coreDir, lexbin::StartupPunctSet(), ctx, {}); });
    for (char c = 'A'; c <= 'Z'; ++c) {
      std::string a, b;
      common::ReadFileBytes(windowDir + c + ".txt", a);
      common::ReadFileBytes(coreDir + c + ".txt", b);
      same = same && a == b;
    }
    state.ResumeTiming();
  }
  if (!same) state.SkipWithError("the window's letter files differ from the core's");
  const double windowSeconds = run.seconds;
  state.counters["split_vs_core"] = coreSeconds > 0 ? windowSeconds / coreSeconds : 0;
  ReportGaps(state, "Split 26", run);
  state.counters["normalise_sort_work_ms"] = run.longestFirstStageWork * 1000;
  std::printf("lexbin: Split 26 of american-english-insane, normalising and sorting List 1 and showing it again: "
              "longest main-thread work between two pumps %.1f ms (target <= 50 ms; the pump lets messages "
              "through every 20 ms)\n",
              run.longestFirstStageWork * 1000);
  std::printf("lexbin: Split 26 of american-english-insane: window %.3f s, core %.3f s, ratio %.2f (target <= 1.5), "
              "files %s\n",
              windowSeconds, coreSeconds, coreSeconds > 0 ? windowSeconds / coreSeconds : 0,
              same ? "identical" : "DIFFERENT");
}
BENCHMARK(BM_WindowSplit26InsaneVsCore)->Unit(benchmark::kMillisecond)->Iterations(1);

// The cull through the window of a one-line text of 300 kB against the whole
// unsorted list opened into List 1 as the words to ignore, which the cull
// sorts first; against the core cull of the same lists. Prints the longest
// stretch without letting messages through and the longest main-thread work
// between two pumps (target: at most 50 ms).
void BM_WindowCullAgainstInsaneList1(benchmark::State& state) {
  if (Dict(kInsane).empty()) {
    state.SkipWithError("wamerican-insane is needed");
    return;
  }
  const std::string text = MakeText(300000);
  Window w(bench_common::MakeTempFolder("lexbin-wcull"));
  WindowRun run;
  double coreSeconds = 0;
  int windowAdded = -1, coreAdded = -2;
  for (auto _ : state) {
    state.PauseTiming();
    w.Open(kInsane);
    w.form->findChild<QTextEdit*>("Textmemo")->setPlainText(QString::fromLatin1(text.c_str()));
    w.fakes.dialogs.AnswerMessage(platform::MsgResult::Ok);
    w.fakes.dialogs.AnswerMessage(platform::MsgResult::Yes);
    QApplication::processEvents();
    state.ResumeTiming();
    run = RunThroughWindow(w, [&] { w.form->CullTextButtonClick(); });
    state.PauseTiming();
    windowAdded = w.form->List2().Count();
    QuietDialogs dialogs;
    lexbin::RunContext ctx{&dialogs, nullptr, nullptr};
    lexbin::CheckList list1, list2;
    ReadInsaneInto(list1);
    coreSeconds = SecondsOf([&] { lexbin::CullWords2(list1, list2, {text}, ctx); });
    coreAdded = list2.Count();
    state.ResumeTiming();
  }
  if (windowAdded != coreAdded) state.SkipWithError("the window's List 2 differs from the core's");
  const double windowSeconds = run.seconds;
  state.counters["cull_vs_core"] = coreSeconds > 0 ? windowSeconds / coreSeconds : 0;
  ReportGaps(state, "Cull", run);
  std::printf("lexbin: Cull of 300 kB against american-english-insane: window %.3f s, core %.3f s, ratio %.2f, "
              "%d items in List 2\n",
              windowSeconds, coreSeconds, coreSeconds > 0 ? windowSeconds / coreSeconds : 0, windowAdded);
}
BENCHMARK(BM_WindowCullAgainstInsaneList1)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Big lists into List 1: time against the plain read of the same file,
// memory as a ratio to the file's size (targets: 1 s at most, 3x the file).

// The file of `entries` lines of about `bytes` bytes each (words and blanks),
// written plainly into a folder of its own.
std::string WriteBigList(const char* name, size_t entries, size_t bytes) {
  const auto& words = Dict(kHuge);
  std::string line;
  for (size_t i = 0; line.size() < bytes; ++i) {
    line += words.empty() ? "word" + std::to_string(i % 5000) : words[(i * 7919) % words.size()];
    line += ' ';
  }
  line.resize(bytes);
  const std::string path = bench_common::MakeTempFolder("lexbin-big") + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  bool ok = true;
  for (size_t i = 0; i < entries && ok; ++i) {
    line[i % line.size()] = static_cast<char>('a' + i % 26);  // no two entries alike
    ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fwrite("\r\n", 1, 2, f) == 2;
  }
  return std::fclose(f) == 0 && ok ? path : std::string();
}

void OpenBigListIntoList1(benchmark::State& state, size_t entries, size_t bytes) {
  const std::string path = WriteBigList("big.txt", entries, bytes);
  if (path.empty()) {
    state.SkipWithError("cannot write the list");
    return;
  }
  const double fileBytes = static_cast<double>(entries * (bytes + 2));
  std::string plain;
  const double readSeconds = SecondsOf([&] { common::ReadFileBytes(path, plain); });
  plain = std::string();
  Window w(bench_common::MakeTempFolder("lexbin-big-window"));
  double seconds = 0, memory = 0;
  for (auto _ : state) {
    bench_common::PeakMemory peak;
    seconds = SecondsOf([&] { w.Open(path.c_str()); });
    memory = peak.Bytes();
  }
  state.counters["vs_read"] = readSeconds > 0 ? seconds / readSeconds : 0;
  state.counters["memory_vs_file"] = memory / fileBytes;
  std::printf("lexbin: %zu entries of %zu bytes into List 1: %.3f s (target <= 1 s), %.1f x the plain read "
              "(%.3f s); peak memory %.2f x the file (target <= 3)\n",
              entries, bytes, seconds, readSeconds > 0 ? seconds / readSeconds : 0, readSeconds, memory / fileBytes);
}

void BM_WindowOpenLongEntriesIntoList1(benchmark::State& state) { OpenBigListIntoList1(state, 24000, 10000); }
BENCHMARK(BM_WindowOpenLongEntriesIntoList1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowOpenOneHugeLineIntoList1(benchmark::State& state) { OpenBigListIntoList1(state, 1, 50000000); }
BENCHMARK(BM_WindowOpenOneHugeLineIntoList1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
