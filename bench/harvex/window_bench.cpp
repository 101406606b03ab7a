// The harvex window's scan over generated puzzle files, 500 against 5,000 in
// one run, with the Qt event pump: records reach the report at most every
// 100 ms, as many as are in sight, and the header line with them only while
// few records stand below it, so the cost per file stays flat as the report
// grows (a header rewritten at every update lays the whole pane out again
// each time and makes the run quadratic). Also the window's scan of 2,000
// files against the core's, and the preview of a 30 MB file against reading
// it, each printed as a ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/common/generated_texts.h"
#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "harvex/gui/report_window.h"
#include "platform/qt/controls.h"

namespace {

std::string PuzzleText(int i) {
  std::string t = "! This file made by Quillet 3.0 program. DO NOT EDIT!\r\n[QUOTE]\r\n";
  t += "Author " + std::to_string(i) + "@Work@A quotation of some length\r\n[title]\r\nTitle\r\n[keywords]\r\n";
  for (int a = 0; a < 14; ++a) t += std::string(1, static_cast<char>('A' + a)) + ". A written clue\r\nWORD\r\n1 2 \r\n";
  return t + "[randseed]\r\n1500\r\n";
}

// One folder of n generated files per size, made once and removed at exit
// (a benchmark may be entered more than once).
std::string Folder(int n) {
  static std::map<int, std::string> made;
  auto it = made.find(n);
  if (it != made.end()) return it->second;
  std::string folder = bench_common::MakeTempFolder("harvex-wbench");
  for (int i = 0; i < n; ++i) std::ofstream(folder + "/p" + std::to_string(i) + ".qlt", std::ios::binary) << PuzzleText(i);
  return made[n] = folder;
}

void BM_WindowScan(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench_common::PumpedPorts pumped;
  harvex::TForm1 form(pumped.ports);
  form.show();
  auto* folders = form.findChild<platform::FolderListBox*>("DirectoryListBox1");
  auto* files = form.findChild<platform::FileListBox*>("FileListBox1");
  folders->SetDirectory(Folder(n));
  files->selectAll();
  form.Button1Click();
  for (auto _ : state) {
    form.HarvexButtonClick();
    state.PauseTiming();
    form.Button3Click();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WindowScan)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same with a user who keeps the report pane at its end during the run,
// so that every record is shown and laid out as it comes: the cost per file
// still stays flat (the header line waits for the end once many records
// stand below it).
void BM_WindowScanFollowedToTheEnd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench_common::PumpedPorts pumped;
  harvex::TForm1 form(pumped.ports);
  pumped.Show(form);
  auto* folders = form.findChild<platform::FolderListBox*>("DirectoryListBox1");
  auto* files = form.findChild<platform::FileListBox*>("FileListBox1");
  folders->SetDirectory(Folder(n));
  files->selectAll();
  form.Button1Click();
  QApplication::processEvents();
  QScrollBar* bar = form.findChild<QTextEdit*>("Memo1")->verticalScrollBar();
  QTimer follow;
  QObject::connect(&follow, &QTimer::timeout, [bar] { bar->setValue(bar->maximum()); });
  follow.start(50);
  for (auto _ : state) {
    form.HarvexButtonClick();
    QApplication::processEvents();
    state.PauseTiming();
    form.Button3Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WindowScanFollowedToTheEnd)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);


std::string FullFolder(int n) {
  static std::map<int, std::string> made;
  auto it = made.find(n);
  if (it != made.end()) return it->second;
  std::string folder = bench_common::MakeTempFolder("harvex-wfull");
  for (int i = 0; i < n; ++i)
    std::ofstream(folder + "/p" + std::to_string(i) + ".qlt", std::ios::binary) << bench_common::FullPuzzleText(i);
  return made[n] = folder;
}

double SecondsOf(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Lays the report pane out whole and paints it, as a moment's pause after a
// run would.
void SettleLayout(harvex::TForm1& form) {
  QTextDocument* doc = form.findChild<QTextEdit*>("Memo1")->document();
  doc->documentLayout()->blockBoundingRect(doc->lastBlock());
  QApplication::processEvents();
}

// 2,000 files through the shown window (Report style, the real pump) against
// the core scan of the same files in the same run (target: within 3 x). The
// window shows the records as they come, below what the pane holds: an empty
// pane (cleared before each run), or the reports of all the runs before.
void BM_WindowScanVsCore2000(benchmark::State& state) {
  const int n = 2000;
  const bool keep = state.range(0) != 0;
  const std::string folder = FullFolder(n);
  std::vector<std::string> paths;
  for (int i = 0; i < n; ++i) paths.push_back(folder + "/p" + std::to_string(i) + ".qlt");
  bench_common::PumpedPorts pumped;
  harvex::TForm1 form(pumped.ports);
  pumped.Show(form);
  auto* folders = form.findChild<platform::FolderListBox*>("DirectoryListBox1");
  auto* files = form.findChild<platform::FileListBox*>("FileListBox1");
  folders->SetDirectory(folder);
  files->selectAll();
  form.Button1Click();
  QApplication::processEvents();
  if (keep) {
    // A report of one earlier run, laid out.
    form.HarvexButtonClick();
    SettleLayout(form);
  }
  // The least of the runs, for each side: other work on the machine only adds.
  double window = 1e9, core = 1e9;
  for (auto _ : state) {
    // The window's time runs to the first paint after the run, as a user sees it.
    window = std::min(window, SecondsOf([&] {
      form.HarvexButtonClick();
      QApplication::processEvents();
    }));
    state.PauseTiming();
    if (!keep) form.Button3Click();
    SettleLayout(form);
    core = std::min(core, SecondsOf([&] {
      harvex::ScanRun run(harvex::Style::Report);
      int counter = 1;
      harvex::RunScan(run, paths, counter, platform::Ports{}, harvex::ScanHooks{});
      benchmark::DoNotOptimize(run.records().size());
    }));
    state.ResumeTiming();
  }
  state.counters["window_vs_core"] = core > 0 ? window / core : 0;
  std::printf("harvex: scan of %d files into %s: window %.3f s, core %.3f s, ratio %.2f (target <= 3)\n", n,
              keep ? "the reports of the runs before" : "an empty pane", window, core, core > 0 ? window / core : 0);
}
BENCHMARK(BM_WindowScanVsCore2000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The preview of one puzzle file of 30 MB (3 M lines) through the shown
// window, against reading and splitting the same file (target: within 3 x).
void BM_PreviewOfBigFileVsRead(benchmark::State& state) {
  const std::string folder = bench_common::MakeTempFolder("harvex-wbig");
  const std::string path = folder + "/big.qlt";
  {
    std::string text = bench_common::FullPuzzleText(1);
    text.reserve(31u << 20);
    while (text.size() < (30u << 20)) text += "1 2 3 4 \r\n";
    std::ofstream(path, std::ios::binary) << text;
  }
  bench_common::PumpedPorts pumped;
  harvex::TForm1 form(pumped.ports);
  pumped.Show(form);
  auto* folders = form.findChild<platform::FolderListBox*>("DirectoryListBox1");
  auto* files = form.findChild<platform::FileListBox*>("FileListBox1");
  folders->SetDirectory(folder);
  files->setCurrentRow(0);
  QApplication::processEvents();
  double preview = 1e9, read = 1e9;
  size_t lines = 0;
  for (auto _ : state) {
    preview = std::min(preview, SecondsOf([&] {
      form.FileListBox1Click();
      QApplication::processEvents();
    }));
    state.PauseTiming();
    read = std::min(read, SecondsOf([&] {
      harvex::Lines got;
      harvex::ReadPuzzleLines(path, got);
      lines = got.size();
    }));
    state.ResumeTiming();
  }
  state.counters["preview_vs_read"] = read > 0 ? preview / read : 0;
  std::printf("harvex: preview of a 30 MB file of %zu lines: %.3f s, read and split %.3f s, ratio %.2f (target <= 3)\n",
              lines, preview, read, read > 0 ? preview / read : 0);
}
BENCHMARK(BM_PreviewOfBigFileVsRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
