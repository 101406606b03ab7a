// The plain triple loop of the three-answer search, the reference the indexed
// search must match triple for triple; the test and the benchmark share it.
#pragma once
#include <string>
#include <vector>

#include "maker/core/heuristic.h"
#include "maker/core/maker.h"

namespace maker_test {

// Every (i1, i2, i3) in loop order whose length fits the pool size and whose
// letters after the initial letters complete the core's pool.
inline std::vector<maker::SearchTriple> LiteralTriples(const maker::MakerCore& core,
                                                       const std::vector<std::string>& l1,
                                                       const std::vector<std::string>& l2,
                                                       const std::vector<std::string>& l3) {
  auto tail = [](const std::string& w) { return w.size() > 1 ? w.substr(1) : std::string(); };
  const long long L = core.PoolSize();
  std::vector<maker::SearchTriple> out;
  for (size_t a = 0; a < l1.size(); ++a)
    for (size_t b = 0; b < l2.size(); ++b)
      for (size_t c = 0; c < l3.size(); ++c) {
        const long long total = static_cast<long long>(l1[a].size() + l2[b].size() + l3[c].size()) - 3;
        if (total != L) continue;
        if (core.CompletesPuzzle(tail(l1[a]) + tail(l2[b]) + tail(l3[c])))
          out.push_back({static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
      }
  return out;
}

}  // namespace maker_test
