// The puzzle browser's synopsis of a big file that is no puzzle file: the
// puzzle maker's own program file, clicked in the browser's file list. The
// reference is the plain read of the same file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/common/peak_memory.h"
#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/puzzle_browse_form.h"
#include "platform/qt/controls.h"

namespace {

// The puzzle maker's program file in the programs' output folder, else this
// benchmark's own.
std::string ProgramFile() {
  std::error_code ec;
  // The running program's own path; if it cannot be read the empty path is returned, and the read
  // benchmark then skips with an error.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // The sibling program file wins over the one in the bin folder one level up; if neither exists,
  // this benchmark's own file is measured.
  for (const std::filesystem::path& maker : {self.parent_path() / "Quillet3", self.parent_path().parent_path() / "bin/Quillet3"})
    if (std::filesystem::exists(maker, ec)) return maker.string();
  return self.string();
}

// Set only by BM_ReadTheProgramFileWhole; while it stays 0, the browser benchmark prints no ratio.
double reference = 0;  // seconds of the plain read, for the ratio
double referenceBytes = 0;

void BM_ReadTheProgramFileWhole(benchmark::State& state) {
  const std::string path = ProgramFile();
  double best = 1e9;
  for (auto _ : state) {
    bench_common::PeakMemory peak;
    const auto t0 = std::chrono::steady_clock::now();
    std::string bytes;
    // On a failed read the benchmark skips and returns, leaving reference at 0.
    if (!common::ReadFileBytes(path, bytes)) {
      state.SkipWithError("cannot read the program file");
      return;
    }
    benchmark::DoNotOptimize(bytes.data());
    // The least of the three runs is kept, since other work on the machine only adds time.
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    // Overwritten each iteration, so the printed peak is that of the last run, not of the fastest.
    referenceBytes = peak.Bytes();
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  }
  reference = best;
  std::printf("read %s whole: %.4f s, %.1f MB peak\n", path.c_str(), best, referenceBytes / 1e6);
}
BENCHMARK(BM_ReadTheProgramFileWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BrowserClickOnTheProgramFile(benchmark::State& state) {
  const std::string path = ProgramFile();
  const std::string folder = bench_common::MakeTempFolder("maker-browse-bench") + "/";
  // The form gets its program folder and program path in a fresh empty folder, apart from the file
  // being clicked.
  common::SetProgramFolder(folder);
  bench_common::PumpedPorts pumped;
  maker_gui::TForm1 form(pumped.ports, folder + "Quillet3", {});
  maker_gui::TBrowseForm browser;
  form.AttachBrowseForm(&browser);
  pumped.Show(form);
  double seconds = 0, bytes = 0;
  for (auto _ : state) {
    bench_common::PeakMemory peak;
    const auto t0 = std::chrono::steady_clock::now();
    browser.MakeInfoReport(path);
    // Pumping events here puts the showing of the synopsis inside the measured time.
    QApplication::processEvents();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    bytes = peak.Bytes();
  }
  const std::string shown = browser.InfoOut->toPlainText().trimmed().toStdString();
  std::printf("browser click on the program file: %.4f s, %.1f MB peak, synopsis \"%s\"\n", seconds, bytes / 1e6,
              shown.c_str());
  // A ratio below 1 means the synopsis costs less than reading the whole file.
  if (reference > 0) std::printf("ratio to the plain read: %.3f (target below 1)\n", seconds / reference);
}
BENCHMARK(BM_BrowserClickOnTheProgramFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
