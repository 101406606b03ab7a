// The dictionary scan of the candidate list on Debian's word lists, split into
// letter files by the dictionary splitter: the largest letter file of
// wamerican against the same letter of wamerican-huge (the cost per byte stays
// flat: the scan is linear), the scan with the candidate list filled in one
// call against one item at a time (with and without uniform item sizes), and word list 1 loaded in one call against
// a sorted insert per line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/common/letter_folder.h"
#include "bench/common/peak_memory.h"
#include "bench/common/qt_bench.h"
#include "common/lines.h"
#include "common/packed_lines.h"
#include "common/text.h"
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
  common::PackedLines list1;
  std::vector<std::string> found;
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
  common::PackedLines list1;
  std::vector<std::string> found;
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

// A letter file of about 250 MB in dictionary order: each word of the huge
// list's largest letter followed by 676 two-letter tails, in a folder of its
// own ("" when it cannot be made).
std::string WriteBigLetterFile(char letter) {
  const std::string source = LetterFolder(1);
  std::vector<std::string> words;
  if (source.empty() || !common::ReadLines(maker::DictionaryPath(source, letter), words)) return {};
  common::SortDict(words);
  const std::string folder = bench_common::MakeTempFolder("big-letter") + "/";
  FILE* f = std::fopen((folder + letter + ".txt").c_str(), "wb");
  if (!f) return {};
  std::string chunk, last;
  size_t written = 0;
  bool ok = true;
  for (size_t i = 0; ok && i < words.size() && written + chunk.size() < (size_t{250} << 20); ++i) {
    // Words equal but for case would break the order of the tails.
    std::string upper = common::UpperCase(words[i]);
    if (upper == last) continue;
    last = std::move(upper);
    for (char a = 'A'; a <= 'Z'; ++a)
      for (char b = 'A'; b <= 'Z'; ++b) ((chunk += words[i]) += ' ') += std::string{a, b, '\r', '\n'};
    if (chunk.size() > (size_t{8} << 20)) {
      ok = std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
      written += chunk.size();
      chunk.clear();
    }
  }
  ok = ok && std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
  return std::fclose(f) == 0 && ok ? folder : std::string();
}

// The dictionary scan of that file against the plain read of it: time, and
// the scan's peak memory as a ratio to the file's size (target: 2 at most).
void BM_ScanBigLetterFile(benchmark::State& state) {
  const char letter = LargestLetter();
  const std::string folder = WriteBigLetterFile(letter);
  if (folder.empty()) {
    state.SkipWithError("word list not installed");
    return;
  }
  const std::string path = maker::DictionaryPath(folder, letter);
  const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
  std::string plain;
  const auto r0 = std::chrono::steady_clock::now();
  common::ReadFileBytes(path, plain);
  const double readSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count();
  plain = std::string();
  Puzzle p(letter, folder);
  double seconds = 0, memory = 0;
  size_t lines = 0, candidates = 0;
  for (auto _ : state) {
    bench_common::PeakMemory peak;
    const auto t0 = std::chrono::steady_clock::now();
    {
      common::PackedLines list1;
      std::vector<std::string> found;
      maker::ScanDictionary(p.core, 0, list1, found, true, {}, p.dialogs);
      lines = list1.size();
      candidates = found.size();
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      memory = peak.Bytes();
    }
  }
  state.counters["vs_read"] = readSeconds > 0 ? seconds / readSeconds : 0;
  state.counters["memory_vs_file"] = memory / fileBytes;
  std::printf("maker: dictionary scan of a %.0f MB letter file (%zu lines, %zu candidates): %.3f s, %.1f x the plain "
              "read (%.3f s); peak memory %.2f x the file (target <= 2)\n",
              fileBytes / 1e6, lines, candidates, seconds, readSeconds > 0 ? seconds / readSeconds : 0, readSeconds,
              memory / fileBytes);
}
BENCHMARK(BM_ScanBigLetterFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
