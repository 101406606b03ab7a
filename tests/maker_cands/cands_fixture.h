// A maker core with answers and a pool set directly, for the candidate and
// status tests: rows are given as their letters from the acrostic letter on.
#pragma once
#include <string>
#include <vector>

#include "maker_fixture.h"

namespace cands_test {

class CandsFixture : public maker_test::MakerFixture {
 protected:
  // Each text fills one answer row from column 1; NumKeywords follows.
  void Answers(const std::vector<std::string>& rows) {
    core.Puzzle.NumKeywords = static_cast<int32_t>(rows.size());
    core.KeyWords.SetRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
      core.KeyWords.SetCell(0, static_cast<int>(r), core.Puzzle.RowLabels[r + 1]);
      for (size_t i = 0; i < rows[r].size(); ++i)
        core.KeyWords.SetCell(static_cast<int>(i) + 1, static_cast<int>(r), rows[r].substr(i, 1));
    }
  }
  void Pool(const std::string& letters) { core.Puzzle.PoolCount = maker::CountLetters(letters); }
};

}  // namespace cands_test
