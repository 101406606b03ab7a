// A big puzzle file opened the user's way: Open > Puzzle in the main window,
// the file chosen, until the puzzle is laid in and the window has painted.
// The reference is the plain read of the same file split into lines.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"

namespace {

constexpr int kPaddingLines = 3'000'000;

// The example puzzle followed by 3 million short lines that no section reads
// (about 30 MB); made once per run in a private folder.
const std::string& BigPuzzleFile() {
  static std::string path;
  if (!path.empty()) return path;
  std::string bytes;
  if (!common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes)) return path;
  bytes.reserve(bytes.size() + kPaddingLines * 11u);
  for (int i = 0; i < kPaddingLines; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "pad %06d\r\n", i % 1000000);
    bytes += line;
  }
  const std::string folder = bench_common::MakeTempFolder("maker-pfile-bench");
  if (folder.empty()) return path;
  const std::string name = folder + "/big.qlt";
  if (common::WriteFileAtomic(name, bytes)) path = name;
  return path;
}

double reference = 0;  // seconds of the plain read and split, for the ratio

void BM_ReadAndSplitBigPuzzleFile(benchmark::State& state) {
  const std::string& path = BigPuzzleFile();
  if (path.empty()) {
    state.SkipWithError("cannot write the puzzle file");
    return;
  }
  size_t count = 0;
  double best = 1e9;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::string bytes;
    if (!common::ReadFileBytes(path, bytes)) state.SkipWithError("cannot read");
    std::vector<std::string> lines = common::SplitLines(bytes);
    count = lines.size();
    benchmark::DoNotOptimize(lines.data());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  reference = best;
  state.counters["lines"] = static_cast<double>(count);
  std::printf("read and split %zu lines: %.3f s\n", count, best);
}
BENCHMARK(BM_ReadAndSplitBigPuzzleFile)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor under any fill of a text control: the same text set into a bare
// document (no view, no undo), one block per line.
void BM_BareDocumentFillOfTheSameLines(benchmark::State& state) {
  const std::string& path = BigPuzzleFile();
  std::string bytes;
  if (path.empty() || !common::ReadFileBytes(path, bytes)) {
    state.SkipWithError("cannot read the puzzle file");
    return;
  }
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  text.remove(QLatin1Char('\r'));
  double seconds = 0;
  for (auto _ : state) {
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    const auto t0 = std::chrono::steady_clock::now();
    doc.setPlainText(text);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  std::printf("bare document fill of the same lines: %.3f s", seconds);
  if (reference > 0) std::printf(", ratio to read and split: %.2f", seconds / reference);
  std::printf("\n");
}
BENCHMARK(BM_BareDocumentFillOfTheSameLines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowOpenBigPuzzleFile(benchmark::State& state) {
  const std::string& path = BigPuzzleFile();
  if (path.empty()) {
    state.SkipWithError("cannot write the puzzle file");
    return;
  }
  const std::string folder = bench_common::MakeTempFolder("maker-pfile-bench-window") + "/";
  common::SetProgramFolder(folder);
  bench_common::PumpedPorts pumped;
  maker_gui::TForm1 form(pumped.ports, folder + "Quillet3", {});
  pumped.Show(form);
  auto* open = form.findChild<QAction*>("Puzzle1");
  auto* output = form.findChild<QTextEdit*>("OutputEditor");
  double seconds = 0;
  for (auto _ : state) {
    pumped.fakes.dialogs.Clear();
    pumped.fakes.dialogs.AnswerMessage(platform::MsgResult::Yes);
    pumped.fakes.dialogs.AnswerFile(true, path);
    const auto t0 = std::chrono::steady_clock::now();
    open->trigger();
    QApplication::processEvents();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const bool active = form.Core().PuzzleActive;
  // The lines the editor shows, held as lines or in its document.
  const int shown = platform::LineCount(output);
  state.counters["lines"] = shown;
  std::printf("Open > Puzzle of the same file into the output editor: %.3f s, %d lines, puzzle %s\n", seconds, shown,
              active ? "laid in" : "NOT laid in");
  if (reference > 0) std::printf("ratio to read and split: %.2f (target within 3)\n", seconds / reference);
}
BENCHMARK(BM_WindowOpenBigPuzzleFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
