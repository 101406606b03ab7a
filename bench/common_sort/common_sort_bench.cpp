// SortDict (keys upper-cased once) against std::sort calling CompareDict on
// every comparison, on 200k generated mixed-case words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/text.h"

namespace {

// The 200,000 words are made once from a fixed linear congruential generator seeded with 2024, so
// every run sorts the same list; each word has 3 to 12 letters.
const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> w;
    w.reserve(200000);
    uint32_t x = 2024;
    for (int i = 0; i < 200000; ++i) {
      x = x * 1103515245u + 12345u;
      const int len = 3 + static_cast<int>((x >> 16) % 10);
      std::string s;
      for (int k = 0; k < len; ++k) {
        x = x * 1103515245u + 12345u;
        const char c = static_cast<char>('a' + (x >> 16) % 26);
        // About one letter in four is upper-cased: when bits 8 and 9 of the step are both zero, 32
        // is taken off the lower-case letter, so 'q' becomes 'Q'.
        s.push_back(((x >> 8) & 3) == 0 ? static_cast<char>(c - 32) : c);
      }
      w.push_back(std::move(s));
    }
    return w;
  }();
  return words;
}

void BM_SortDict(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The copy is made while timing is paused, so only the sort is measured and each iteration
    // starts from the same unsorted order.
    std::vector<std::string> items = Words();
    state.ResumeTiming();
    common::SortDict(items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_SortDict)->Unit(benchmark::kMillisecond);

void BM_StableSortCompareDict(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> items = Words();
    state.ResumeTiming();
    // Words equal under DictLess keep their input order here, unlike with std::sort below.
    std::stable_sort(items.begin(), items.end(), common::DictLess);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_StableSortCompareDict)->Unit(benchmark::kMillisecond);

void BM_PlainSortCompareDict(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> items = Words();
    state.ResumeTiming();
    std::sort(items.begin(), items.end(), common::DictLess);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_PlainSortCompareDict)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
