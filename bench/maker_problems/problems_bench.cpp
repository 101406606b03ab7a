// The problem-letter scan through the main window: 26 unsolved answers A to Z
// over a 60-letter pool, threshold 1, on the letter files of wamerican-huge;
// the longest gap between two looks at the pump is the slowest letter. Beside
// it, each letter's file put into word list 1 in one call against one
// insertion per line.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include "platform/qt/line_list.h"
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <chrono>

#include "bench/common/letter_folder.h"
#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/candidates.h"
#include "maker/gui/form1.h"
#include "maker/gui/problems_form.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kHuge = "/usr/share/dict/american-english-huge";

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_ProblemScanWindow(benchmark::State& state) {
  const std::string folder = bench_common::LetterFolderOf(kHuge);
  if (folder.empty()) {
    state.SkipWithError("wamerican-huge not installed");
    return;
  }
  common::SetProgramFolder(folder);
  platform::FakePorts fakes;
  maker_gui::TForm1 form(fakes.ports(), folder + "Quillet3", {});
  maker_gui::TProblemsForm problems;
  form.SetProblemsForm(&problems);
  form.show();
  form.Core().DictionaryFolder = folder;
  // Answers A to Z, each only its first letter; the pool is 60 common letters.
  form.Core().QuotesEditorDblClick(
      "ABCDEFGHIJKLM@NOPQRSTUVWXYZ@ABCDE FGHIJ KLMNO PQRST UVWXY Z EEEEEEEE TTTTTT AAAAA OOOOO IIIII NNNN SSSS "
      "HHH RRRR DDD LLL UU CC MM F G Y P");
  fakes.dialogs.Clear();
  fakes.pump.onWait = [&problems] {
    problems.SpinEdit1->setValue(1);
    problems.SpinEdit2->setValue(18);
    problems.SpeedButton2Click();
  };
  Clock::time_point last;
  Clock::duration longest{};
  fakes.pump.onProcess = [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, now - last);
    last = now;
  };
  auto* candidates = form.findChild<platform::LineListView*>("Candidates");
  for (auto _ : state) {
    longest = {};
    last = Clock::now();
    form.MajorProblemScanClick();
    // The last letter runs from its pump to the scan's end.
    longest = std::max(longest, Clock::now() - last);
  }
  state.counters["letters"] = static_cast<double>(form.UndoneStartsString().size());
  state.counters["candidates"] = candidates->count();
  state.counters["longest_gap_ms"] = Ms(longest);
}
BENCHMARK(BM_ProblemScanWindow)->Unit(benchmark::kMillisecond);

// Every letter file of the huge list into a shown word list 1: argument 1 in
// one call, as the scan does, 0 one insertion per line.
void BM_FillWordList1(benchmark::State& state) {
  const std::string folder = bench_common::LetterFolderOf(kHuge);
  if (folder.empty()) {
    state.SkipWithError("wamerican-huge not installed");
    return;
  }
  std::vector<std::vector<std::string>> files;
  for (char c = 'A'; c <= 'Z'; ++c) {
    files.emplace_back();
    common::ReadLines(maker::DictionaryPath(folder, c), files.back());
  }
  platform::LineListView list;
  list.resize(241, 401);
  list.show();
  const bool oneCall = state.range(0) != 0;
  Clock::duration slowest{};
  for (auto _ : state) {
    for (const auto& lines : files) {
      const Clock::time_point start = Clock::now();
      list.clear();
      if (oneCall) {
        platform::SetListItems(&list, lines);
      } else {
        for (const std::string& line : lines) list.AppendLine(line);
      }
      QCoreApplication::processEvents();
      slowest = std::max(slowest, Clock::now() - start);
    }
  }
  state.counters["largest_letter_ms"] = Ms(slowest);
  state.SetLabel(oneCall ? "one call" : "one insertion per line");
}
BENCHMARK(BM_FillWordList1)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
