// Open in the shown editor window, timed from the command to the first paint
// of the editor: 10,000, 50,000 and 100,000 runs in one paragraph and a 10 MB
// document of short formatted paragraphs. The ratio 100k/10k near 10 shows the
// open is linear in the runs of a paragraph; each size is also printed against
// the core reader alone on the same bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "bench/common/generated_texts.h"
#include "bench/common/qt_bench.h"
#include "common/rtf/reader.h"
#include "penloft/gui/editor_window.h"
#include "platform/fake/fakes.h"

namespace {

// One paragraph of runs that alternate between plain and bold words.
std::string OneParagraphRtf(int runs) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs20 ";
  for (int i = 0; i < runs; i += 2) rtf += "word \\b bold\\b0  ";
  return rtf + "\\par\r\n}";
}


// Notes the first paint of a widget after it is armed.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(o, e);
  }
};

// The median of three reads, so that one slow read on a busy machine does not
// move the ratio.
double CoreMilliseconds(const std::string& rtf) {
  double ms[3];
  for (double& m : ms) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(common::ReadRtf(rtf));
    m = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::sort(ms, ms + 3);
  return ms[1];
}

// Open through the window's button, the file dialog answered by the fake,
// until the editor has painted once.
double OpenMilliseconds(const std::string& path) {
  platform::FakePorts fakes;
  penloft::TForm1 form(fakes.ports(), bench_common::MakeTempFolder("penloft-obench") + "/");
  form.show();
  QApplication::processEvents();
  PaintWatch watch;
  form.RichMemo->viewport()->installEventFilter(&watch);
  fakes.dialogs.AnswerFile(true, path);
  QElapsedTimer timer;
  timer.start();
  form.SpeedButton20Click();
  while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 50);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  static const std::string folder = bench_common::MakeTempFolder("penloft-obench-files");
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void BM_OpenRunsOfOneParagraph(benchmark::State& state) {
  const int sizes[] = {10000, 50000, 100000};
  std::string paths[3], bytes[3];
  for (int i = 0; i < 3; ++i) {
    bytes[i] = OneParagraphRtf(sizes[i]);
    paths[i] = WriteFile("runs" + std::to_string(sizes[i]) + ".rtf", bytes[i]);
  }
  double window[3] = {}, core[3] = {};
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      window[i] = OpenMilliseconds(paths[i]);
      core[i] = CoreMilliseconds(bytes[i]);
    }
  }
  const char* names[] = {"10k", "50k", "100k"};
  for (int i = 0; i < 3; ++i) {
    state.counters[std::string("ms_") + names[i]] = window[i];
    state.counters[std::string("x_core_") + names[i]] = core[i] > 0 ? window[i] / core[i] : 0;
  }
  state.counters["ratio_100k_10k"] = window[0] > 0 ? window[2] / window[0] : 0;
}
BENCHMARK(BM_OpenRunsOfOneParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenTenMegabyteDocument(benchmark::State& state) {
  const std::string rtf = bench_common::FormattedRtf(10);
  const std::string path = WriteFile("ten.rtf", rtf);
  double window = 0, core = 0;
  for (auto _ : state) {
    window = OpenMilliseconds(path);
    core = CoreMilliseconds(rtf);
  }
  state.counters["ms_window"] = window;
  state.counters["ms_core"] = core;
  state.counters["x_core"] = core > 0 ? window / core : 0;
}
BENCHMARK(BM_OpenTenMegabyteDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
