// A plain three-answer search written for the benchmarks, apart from the core:
// for each pair of words 1 and 2, a letter-mask test and a count test, then a
// look-up of what is left among the words of list 3.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "maker/core/heuristic.h"

namespace bench_heur {

inline std::vector<maker::SearchTriple> MaskReferenceSearch(const std::vector<std::string>& l1,
                                                            const std::vector<std::string>& l2,
                                                            const std::vector<std::string>& l3, int32_t poolSize,
                                                            const maker::LetterTable& poolCount) {
  // The counts of A to Z after the initial letter, then the word's length.
  using Key = std::array<uint8_t, 28>;
  struct Word {
    Key key{};
    uint32_t mask = 0;
    int length = 0;
    bool fits = true;  // no letter more often than the pool holds it
  };
  std::array<int, 26> pool{};
  for (int i = 0; i < 26; ++i) pool[i] = std::max(poolCount[i + 1], 0);
  auto make = [&](const std::string& w) {
    Word r;
    std::array<int, 26> counts{};
    for (size_t i = 1; i < w.size(); ++i) {
      char c = w[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c >= 'A' && c <= 'Z') ++counts[c - 'A'];
    }
    for (int i = 0; i < 26; ++i) {
      if (counts[i] > pool[i]) r.fits = false;
      if (counts[i] > 0) r.mask |= 1u << i;
      r.key[i] = static_cast<uint8_t>(counts[i]);
    }
    r.length = static_cast<int>(w.size());
    r.key[26] = static_cast<uint8_t>(w.size() & 0xFF);
    r.key[27] = static_cast<uint8_t>(w.size() >> 8);
    return r;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(k.data()), k.size()));
    }
  };
  std::unordered_map<Key, std::vector<uint32_t>, KeyHash> third;
  for (uint32_t j = 0; j < l3.size(); ++j) {
    const Word w = make(l3[j]);
    if (w.fits) third[w.key].push_back(j);
  }
  std::vector<Word> second;
  second.reserve(l2.size());
  for (const auto& w : l2) second.push_back(make(w));

  std::vector<bool> thirdLength;
  for (const auto& w : l3) {
    if (thirdLength.size() <= w.size()) thirdLength.resize(w.size() + 1);
    thirdLength[w.size()] = true;
  }

  std::vector<maker::SearchTriple> out;
  for (uint32_t a = 0; a < l1.size(); ++a) {
    const Word w1 = make(l1[a]);
    if (!w1.fits) continue;
    Key left{};
    uint32_t leftMask = 0;
    for (int i = 0; i < 26; ++i) {
      left[i] = static_cast<uint8_t>(pool[i] - w1.key[i]);
      if (left[i] > 0) leftMask |= 1u << i;
    }
    for (uint32_t b = 0; b < second.size(); ++b) {
      const Word& w2 = second[b];
      if ((w2.mask & ~leftMask) || !w2.fits) continue;
      const int need = poolSize + 3 - w1.length - w2.length;
      if (need < 0 || need >= static_cast<int>(thirdLength.size()) || !thirdLength[need]) continue;
      // An empty text never completes the pool.
      if (w1.length <= 1 && w2.length <= 1 && need <= 1) continue;
      bool fits = true;
      for (int i = 0; i < 26; ++i) fits &= w2.key[i] <= left[i];
      if (!fits) continue;
      Key rest{};
      for (int i = 0; i < 26; ++i) rest[i] = static_cast<uint8_t>(left[i] - w2.key[i]);
      rest[26] = static_cast<uint8_t>(need & 0xFF);
      rest[27] = static_cast<uint8_t>(need >> 8);
      auto it = third.find(rest);
      if (it == third.end()) continue;
      for (uint32_t c : it->second) out.push_back({a, b, c});
    }
  }
  return out;
}

}  // namespace bench_heur
