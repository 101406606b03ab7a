// The three-answer search on candidate lists taken from the large American
// dictionary split into letter files: the indexed search against the plain
// triple loop (same output required), and a run with lists of thousands.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "common/charset.h"
#include "common/lines.h"
#include "common/text.h"
#include "literal_search.h"
#include "maker/core/candidates.h"
#include "maker/core/heuristic.h"
#include "maker/core/maker.h"
#include "platform/fake/fakes.h"
#include "tools/splitdict/split_letters.h"

namespace {

using Lists = std::vector<std::string>;

const std::array<Lists, 26>& LetterFiles() {
  static const std::array<Lists, 26> files = [] {
    Lists lines;
    for (const char* path : {"/usr/share/dict/american-english-huge", "/usr/share/dict/american-english"})
      if (common::ReadLines(path, lines)) break;
    return splitdict::SplitByLetter(lines);
  }();
  return files;
}

// A pool and three answers as the search prepares them: scanned with the
// conditions off, empty lines removed, words of more than L - 3 letters pruned.
struct SearchInput {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  Lists lists[3];

  SearchInput(const std::string& pool, const std::string& initials) {
    core.Puzzle.PoolCount = maker::CountLetters(pool);
    core.KeyWords.SetRowCount(3);
    for (int n = 0; n < 3; ++n) {
      core.KeyWords.SetCell(1, n, std::string(1, initials[n]));
      const Lists& file = LetterFiles()[static_cast<size_t>(initials[n] - 'A')];
      lists[n] = maker::CollectCandidates(core, n, file, false, {});
      maker::RemoveEmptyLines(lists[n]);
      maker::PruneLongWords(lists[n], core.PoolSize());
    }
  }
  std::vector<maker::SearchTriple> Indexed() const {
    return maker::FindAllTriples(lists[0], lists[1], lists[2], core.PoolSize(), core.Puzzle.PoolCount);
  }
};

// Twenty letters (the tails of JOURNALISM, VINEGAR, YOUTHS) and three initials
// whose candidate lists hold about a thousand words each.
const char* const kComparePool = "OURNALISMINEGAROUTHS";
const char* const kCompareInitials = "JVK";
// Nineteen common letters with the common initials: thousands of candidates.
const char* const kLargePool = "AEEIIORSTTLNNDUGHCY";
const char* const kLargeInitials = "SWC";

SearchInput& CompareInput() {
  static SearchInput in(kComparePool, kCompareInitials);
  return in;
}
SearchInput& LargeInput() {
  static SearchInput in(kLargePool, kLargeInitials);
  return in;
}

double Seconds(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_IndexedSearch800(benchmark::State& state) {
  const SearchInput& in = CompareInput();
  size_t n = 0;
  for (auto _ : state) n = in.Indexed().size();
  state.counters["solutions"] = static_cast<double>(n);
}

void BM_IndexedSearchLarge(benchmark::State& state) {
  const SearchInput& in = LargeInput();
  size_t n = 0;
  for (auto _ : state) n = in.Indexed().size();
  state.counters["solutions"] = static_cast<double>(n);
  state.counters["list1"] = static_cast<double>(in.lists[0].size());
  state.counters["list2"] = static_cast<double>(in.lists[1].size());
  state.counters["list3"] = static_cast<double>(in.lists[2].size());
}

// A one-pass reference of the candidate test, written for this bench: the
// line cut at "@", blanks and the drop set skipped, the first letter the
// initial, the other letters within the pool; no string is made.
size_t InlineCandidates(const Lists& file, char initial, const maker::LetterTable& pool) {
  const common::CharSet& drop = common::DropSet();
  size_t found = 0;
  for (const std::string& line : file) {
    maker::LetterTable used{};
    bool first = true, ok = true;
    for (char c : line) {
      if (c == '@') break;
      if (c == ' ' || drop.Has(c)) continue;
      const char up = common::UpCase(c);
      if (first) {
        first = false;
        if (up != initial) {
          ok = false;
          break;
        }
        continue;
      }
      const int i = maker::LetterIndex(up);
      if (i && ++used[i] > pool[i]) {
        ok = false;
        break;
      }
    }
    if (ok && !first) ++found;
  }
  return found;
}

// The scan of the three letter files S, W and C over EAMINAEISTRONGHOLDS, as
// the search prepares its lists, against the inline reference on the same
// lines; the ratio is printed.
void BM_ThreeLetterScanVsInline(benchmark::State& state) {
  platform::FakeDialogs dialogs;
  maker::MakerViews views;
  maker::MakerCore core{dialogs, views};
  core.Puzzle.PoolCount = maker::CountLetters("EAMINAEISTRONGHOLDS");
  core.KeyWords.SetRowCount(3);
  const std::string initials = "SWC";
  for (int n = 0; n < 3; ++n) core.KeyWords.SetCell(1, n, std::string(1, initials[static_cast<size_t>(n)]));
  size_t scanned = 0, reference = 0;
  double tScan = 0, tInline = 0;
  for (auto _ : state) {
    tScan += Seconds([&] {
      scanned = 0;
      for (int n = 0; n < 3; ++n)
        scanned += maker::CollectCandidates(core, n, LetterFiles()[static_cast<size_t>(initials[static_cast<size_t>(n)] - 'A')],
                                            false, {})
                       .size();
    });
    tInline += Seconds([&] {
      reference = 0;
      for (char c : initials)
        reference += InlineCandidates(LetterFiles()[static_cast<size_t>(c - 'A')], c, core.Puzzle.PoolCount);
    });
  }
  if (scanned != reference) state.SkipWithError("the scan and the reference disagree");
  state.counters["candidates"] = static_cast<double>(scanned);
  state.counters["scan_vs_inline"] = tInline > 0 ? tScan / tInline : 0;
  std::printf("three-letter scan: %zu candidates, ratio to the inline reference %.2f (target <= 1.2)\n", scanned,
              tInline > 0 ? tScan / tInline : 0);
}

}  // namespace

BENCHMARK(BM_ThreeLetterScanVsInline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedSearch800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedSearchLarge)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The plain loop takes seconds, so it runs once, here, beside the indexed
  // search on the same lists, and the outputs are compared.
  SearchInput& in = CompareInput();
  std::printf("lists %zu %zu %zu, pool %s (%d letters)\n", in.lists[0].size(), in.lists[1].size(),
              in.lists[2].size(), kComparePool, in.core.PoolSize());
  std::vector<maker::SearchTriple> fast, plain;
  double tFast = Seconds([&] { fast = in.Indexed(); });
  double tPlain = Seconds([&] { plain = maker_test::LiteralTriples(in.core, in.lists[0], in.lists[1], in.lists[2]); });
  std::printf("indexed %.4f s, literal %.4f s, ratio %.0f, solutions %zu, identical %s\n", tFast, tPlain,
              tPlain / std::max(tFast, 1e-9), fast.size(), fast == plain ? "yes" : "NO");
  SearchInput& big = LargeInput();
  size_t n = 0;
  double tBig = Seconds([&] { n = big.Indexed().size(); });
  std::printf("large: lists %zu %zu %zu, pool %s (%d letters): %zu solutions in %.4f s\n", big.lists[0].size(),
              big.lists[1].size(), big.lists[2].size(), kLargePool, big.core.PoolSize(), n, tBig);
  if (fast != plain) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
