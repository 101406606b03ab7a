// The word list and quotes loads of the main window on big files: Debian's
// wamerican-huge (about 350,000 lines) into a sorted word list through the
// shared file loader (one insertion) against a sorted insert per line, and a
// generated 20,000-line quotes file into the quotes editor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/control_files.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"

namespace {

const char* const kHuge = "/usr/share/dict/american-english-huge";

const std::vector<std::string>& HugeLines() {
  static std::vector<std::string> lines;
  static bool read = false;
  if (!read) {
    read = true;
    common::ReadLines(kHuge, lines);
  }
  return lines;
}

// The whole file through the loader the Open and Reload commands use. The
// list's rows are all of one height, so the view never measures a row.
void BM_WordListLoadOneInsertion(benchmark::State& state) {
  if (HugeLines().empty()) {
    state.SkipWithError("wamerican-huge not installed");
    return;
  }
  platform::SortedListBox list;
  list.resize(241, 401);
  list.show();
  for (auto _ : state) {
    if (!maker_gui::LoadFileIntoControl(list, kHuge)) state.SkipWithError("cannot read");
    QApplication::processEvents();
  }
  state.counters["lines"] = static_cast<double>(list.count());
}
BENCHMARK(BM_WordListLoadOneInsertion)->Unit(benchmark::kMillisecond);

// The user's way: File > Open > Word list 1 in the main window, wamerican-huge
// chosen, from the click until the list is painted; the time is printed.
void BM_WindowOpenHugeIntoWordList1(benchmark::State& state) {
  if (HugeLines().empty()) {
    state.SkipWithError("wamerican-huge not installed");
    return;
  }
  const std::string folder = bench_common::MakeTempFolder("maker-lists-bench") + "/";
  common::SetProgramFolder(folder);
  bench_common::PumpedPorts pumped;
  maker_gui::TForm1 form(pumped.ports, folder + "Quillet3", {});
  pumped.Show(form);
  auto* list1 = form.findChild<platform::LineListView*>("Wordlist1");
  double seconds = 0;
  for (auto _ : state) {
    list1->clear();
    QApplication::processEvents();
    pumped.fakes.dialogs.AnswerFile(true, kHuge);
    const auto t0 = std::chrono::steady_clock::now();
    form.Wordlist11Click();
    QApplication::processEvents();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["lines"] = static_cast<double>(list1->count());
  std::printf("wamerican-huge into word list 1 through the window: %.3f s, %d lines (target < 0.2 s)\n", seconds,
              list1->count());
}
BENCHMARK(BM_WindowOpenHugeIntoWordList1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The plain way: one sorted insert per line. Its cost grows with the square
// of the lines, so it runs on the first n lines only; compare it with the
// loader on the same n.
void WordListPrefix(benchmark::State& state, bool oneCall) {
  if (HugeLines().empty()) {
    state.SkipWithError("wamerican-huge not installed");
    return;
  }
  const std::vector<std::string> lines(HugeLines().begin(),
                                       HugeLines().begin() + std::min<size_t>(HugeLines().size(), state.range(0)));
  platform::SortedListBox list;
  list.resize(241, 401);
  list.show();
  for (auto _ : state) {
    list.clear();
    if (oneCall) {
      list.AddItems(lines);
    } else {
      for (const std::string& line : lines) list.AddItem(line);
    }
    QApplication::processEvents();
  }
  state.counters["lines"] = static_cast<double>(list.count());
}
void BM_WordListPrefixOneInsertion(benchmark::State& state) { WordListPrefix(state, true); }
void BM_WordListPrefixPerLine(benchmark::State& state) { WordListPrefix(state, false); }
BENCHMARK(BM_WordListPrefixOneInsertion)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordListPrefixPerLine)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A 20,000-line quotes file into the quotes editor.
void BM_QuotesLoad(benchmark::State& state) {
  const std::string path = bench_common::MakeTempFolder("lists-bench-quotes") + "/quotes.txt";
  std::vector<std::string> quotes;
  for (int i = 0; i < 20000; ++i)
    quotes.push_back("Author " + std::to_string(i) + "@Work " + std::to_string(i % 97) +
                     "@The quick brown fox jumps over the lazy dog, line " + std::to_string(i));
  common::WriteLines(path, quotes);
  // The quotes editor's own kind of control, set up as the main window does.
  platform::LinesTextEdit editor;
  editor.setAcceptRichText(false);
  editor.setLineWrapMode(QTextEdit::NoWrap);
  editor.resize(673, 401);
  editor.show();
  for (auto _ : state) {
    if (!maker_gui::LoadFileIntoControl(editor, path)) state.SkipWithError("cannot read");
    QApplication::processEvents();
  }
  state.counters["lines"] = static_cast<double>(platform::LineCount(&editor));
}
BENCHMARK(BM_QuotesLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
