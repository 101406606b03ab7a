// The dictionary scan of the candidate list on Debian's word lists, split into
// letter files by the dictionary splitter: the largest letter file of
// wamerican against the same letter of wamerican-huge (the cost per byte stays
// flat: the scan is linear), the scan with the candidate list filled in one
// call against one item at a time (with and without uniform item sizes), and word list 1 loaded in one call against
// a sorted insert per line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/common/letter_folder.h"
#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "maker/core/candidates.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace {

const char* const kLists[] = {"/usr/share/dict/american-english", "/usr/share/dict/american-english-huge"};

std::string LetterFolder(int list) { return bench_common::LetterFolderOf(kLists[list]); }

// The letter with the largest file in the huge list.
char LargestLetter() {
  static char letter = 0;
  if (letter) return letter;
  std::string folder = LetterFolder(1);
  uintmax_t best = 0;
  letter = 'S';
  for (char c = 'A'; c <= 'Z' && !folder.empty(); ++c) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(folder + c + ".txt", ec);
    if (!ec && size > best) best = size, letter = c;
  }
  return letter;
}

// A puzzle row with the given initial letter and a 60-letter pool.
struct Puzzle {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  explicit Puzzle(char initial, const std::string& folder) {
    core.InitPuzzle();
    core.InitRowLabels();
    core.DictionaryFolder = folder;
    core.Puzzle.NumKeywords = 1;
    core.KeyWords.SetCell(1, 0, std::string(1, initial));
    core.Puzzle.PoolCount = maker::CountLetters("EEEEEEEETTTTTTAAAAAOOOOOIIIIINNNNSSSSHHHRRRRDDDLLLUUCCMMFGYP");
  }
};

void BM_ScanLetterFile(benchmark::State& state) {
  const int list = static_cast<int>(state.range(0));
  const std::string folder = LetterFolder(list);
  if (folder.empty()) {
    state.SkipWithError("word list not installed");
    return;
  }
  Puzzle p(LargestLetter(), folder);
  std::vector<std::string> list1, found;
  for (auto _ : state) {
    found.clear();
    maker::ScanDictionary(p.core, 0, list1, found, true, {}, p.dialogs);
    benchmark::DoNotOptimize(found.data());
  }
  std::error_code ec;
  auto bytes = std::filesystem::file_size(maker::DictionaryPath(folder, LargestLetter()), ec);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["lines"] = static_cast<double>(list1.size());
  state.counters["candidates"] = static_cast<double>(found.size());
  state.SetLabel(kLists[list]);
}
BENCHMARK(BM_ScanLetterFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The scan of the huge list's largest file, then the candidate list filled;
// argument 1 gives the QListWidget uniform item sizes, which the window's own list
// view has always (it then skips measuring every row).
void ScanAndFill(benchmark::State& state, bool oneCall) {
  const std::string folder = LetterFolder(1);
  if (folder.empty()) {
    state.SkipWithError("word list not installed");
    return;
  }
  Puzzle p(LargestLetter(), folder);
  // Shown, as in the window: a shown list lays out rows as they arrive.
  QListWidget candidates;
  candidates.resize(241, 401);
  candidates.setUniformItemSizes(state.range(0) != 0);
  candidates.show();
  std::vector<std::string> list1, found;
  for (auto _ : state) {
    found.clear();
    candidates.clear();
    maker::ScanDictionary(p.core, 0, list1, found, true, {}, p.dialogs);
    if (oneCall) {
      platform::SetListItems(&candidates, found);
    } else {
      for (const std::string& w : found) candidates.addItem(platform::ToQString(w));
    }
    QApplication::processEvents();
  }
  state.counters["candidates"] = static_cast<double>(found.size());
}
void BM_ScanFillOneCall(benchmark::State& state) { ScanAndFill(state, true); }

// Word list 1 takes the whole letter file: a sorted list box filled in one
// merge against a sorted insert per line (10,000 lines of the huge list's file).
void LoadWordList1(benchmark::State& state, bool oneCall) {
  const std::string folder = LetterFolder(1);
  std::vector<std::string> lines;
  if (folder.empty() || !common::ReadLines(maker::DictionaryPath(folder, LargestLetter()), lines)) {
    state.SkipWithError("word list not installed");
    return;
  }
  lines.resize(std::min<size_t>(lines.size(), 10000));
  platform::SortedListBox list1;
  list1.resize(241, 401);
  list1.show();
  for (auto _ : state) {
    list1.clear();
    if (oneCall) {
      list1.AddItems(lines);
    } else {
      for (const std::string& line : lines) list1.AddItem(line);
    }
    QApplication::processEvents();
  }
  state.counters["lines"] = static_cast<double>(list1.count());
}
void BM_WordList1OneCall(benchmark::State& state) { LoadWordList1(state, true); }
void BM_WordList1LineByLine(benchmark::State& state) { LoadWordList1(state, false); }
BENCHMARK(BM_WordList1OneCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordList1LineByLine)->Unit(benchmark::kMillisecond);
void BM_ScanFillItemByItem(benchmark::State& state) { ScanAndFill(state, false); }
BENCHMARK(BM_ScanFillOneCall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanFillItemByItem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
