// The Heuristic Search run through the main window with the Qt event pump, on
// letter files of the large American dictionary: tens of thousands of solution
// lines reach word list 4 in batches at most every 20 ms, never one repaint a
// line, so the window's run stays close to the core search's own time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>

#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_pump.h"
#include "tools/splitdict/split_letters.h"

namespace {

// S, W and C letter files in a temporary program folder, removed at exit.
struct Dictionary {
  std::string folder;
  Dictionary() {
    folder = bench_common::MakeTempFolder("maker-heur-wbench") + "/";
    std::vector<std::string> lines;
    for (const char* path : {"/usr/share/dict/american-english-huge", "/usr/share/dict/american-english"})
      if (common::ReadLines(path, lines)) break;
    auto files = splitdict::SplitByLetter(lines);
    for (char c : std::string("SWC")) common::WriteLines(folder + c + ".txt", files[static_cast<size_t>(c - 'A')]);
  }
};

void BM_WindowSearch(benchmark::State& state) {
  static Dictionary dict;
  common::SetProgramFolder(dict.folder);
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  maker_gui::TForm1 form(ports, dict.folder + "Quillet3", {});
  pump.SetMainWindow(&form);
  form.show();
  // Answers S, W and C over a pool of nineteen common letters.
  form.Core().QuotesEditorDblClick("Swc@@Swc aeeiiorsttlnndughcy");
  form.Core().Views().CheckNumEmpty();
  auto* list4 = form.findChild<platform::LineListView*>("Wordlist4");
  int lines = 0;
  for (auto _ : state) {
    fakes.dialogs.AnswerMessage(platform::MsgResult::No);  // no weeding
    form.HeuristicButtonClick();
    lines = list4->count();
  }
  state.counters["list4_lines"] = lines;
  state.counters["pumps"] = pump.PumpCount();
}
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
