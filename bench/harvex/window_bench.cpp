// The harvex window's scan over generated puzzle files, 500 against 5,000 in
// one run, with the Qt event pump: records reach the report pane at most every
// 20 ms and the header line once at the end, so the cost per file stays flat
// as the report grows (a header rewritten at every update lays the whole pane
// out again each time and makes the run quadratic).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/common/qt_bench.h"
#include "harvex/gui/report_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/qt_pump.h"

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
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  harvex::TForm1 form(ports);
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

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
