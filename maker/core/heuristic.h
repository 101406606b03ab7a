// The three-answer search: the candidate lists of three empty answers, their
// preparation, and the indexed search over snapshots of the lists and the pool
// that yields the triples of the plain triple loop, in the same order.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/packed_lines.h"
#include "maker/core/puzzle.h"
#include "maker/core/string_grid.h"

namespace maker {

// A solution by its 0-based positions in lists 1, 2 and 3.
struct SearchTriple {
  uint32_t i1 = 0, i2 = 0, i3 = 0;
  bool operator==(const SearchTriple&) const = default;
};

// Finds, for every word of list 1 and then of list 2 in list order, the words
// of list 3 in list order that make the pool exactly: total length less the
// three initial letters equal to the pool size, and the letters after the
// initial letters equal to the pool letters (counts above 0). The lists are
// copied when the search is made; it may run in slices between event pumps.
class TripleSearch {
 public:
  TripleSearch(common::LinesView list1, common::LinesView list2, common::LinesView list3, int32_t poolSize,
               const LetterTable& poolCount);

  bool Done() const { return i1_ >= words1_.size() || words2_.empty() || words3_.empty(); }
  // Tries at most maxPairs pairs of words 1 and 2 from where it stands and
  // appends their solutions to out.
  void Run(uint64_t maxPairs, std::vector<SearchTriple>& out);
  // Leaves the word of list 1 being tried and goes on with the next one.
  void SkipFirstWord();
  // The last triple tried whose length fitted the pool (the status bar's
  // words); false while there is none.
  bool LastFitted(SearchTriple& triple) const;
  uint32_t CurrentFirst() const { return i1_; }
  uint32_t CurrentSecond() const { return i2_; }

  const std::vector<std::string>& List(int n) const { return n == 1 ? words1_ : n == 2 ? words2_ : words3_; }
  uint64_t PairsTried() const { return pairsTried_; }

 private:
  // The words of list 1 or 2 as the pair loop reads them.
  struct WordKeys {
    std::vector<uint64_t> hash;    // linear in the counts and the length
    std::vector<uint32_t> mask;    // letters after the initial; kTooMany when one exceeds the pool
    std::vector<int32_t> length;   // all characters of the word
    std::vector<int32_t> counts;   // A..Z after the initial letter, kLetters per word
  };
  // Words of list 3 with the same counts and length.
  struct Bucket {
    uint64_t hash = 0;
    int32_t length = 0;
    uint32_t first = 0, end = 0;  // their positions, ascending, in items_[first, end)
  };
  static constexpr uint32_t kTooMany = 1u << 31;

  // One word's key: counts (kLetters of them) written where given.
  void KeyOf(const std::string& word, int32_t* counts, uint64_t& hash, uint32_t& mask, int32_t& length) const;
  void MakeKeys(const std::vector<std::string>& words, WordKeys& keys) const;
  void BuildIndex();
  void TryPairs(uint32_t a, uint32_t from, uint32_t end, std::vector<SearchTriple>& out);
  void LookUpRest(uint32_t a, uint32_t b, uint64_t target, std::vector<SearchTriple>& out) const;
  bool LengthFits(uint32_t a, uint32_t b, uint32_t* last) const;
  void ResolveLastFitted() const;

  std::vector<std::string> words1_, words2_, words3_;
  int32_t poolSize_;
  std::array<int32_t, kLetters> pool_{};  // counts above 0, others 0
  std::array<uint64_t, kLetters + 1> factors_{};
  WordKeys keys1_, keys2_;
  std::vector<Bucket> buckets_;
  std::vector<int32_t> bucketCounts_;  // kLetters per bucket
  std::vector<uint32_t> items_;
  // Open addressing on the top bits of the hash: bucket number + 1, 0 for an
  // empty slot.
  std::vector<uint32_t> slots_;
  int slotShift_ = 64;
  // One bit per value of the hash's top bits, set where a key of list 3
  // falls: most pairs leave a rest that no word of list 3 has, and the bit
  // turns them away without a look into the table.
  std::vector<uint64_t> filter_;
  int filterShift_ = 64;
  uint64_t targetBase_ = 0;
  // Last list-3 position of each length, -1 when the length is absent.
  std::vector<int64_t> lastOfLength_;
  uint32_t i1_ = 0, i2_ = 0;
  uint64_t pairsTried_ = 0;
  // The status words are looked for only when asked: from the last pair of
  // the latest run back to its first, and then in the runs before.
  struct RunSpan {
    uint32_t a = 0, b = 0;  // the last pair tried
    uint64_t pairs = 0;     // how many pairs the run tried, back from there
  };
  mutable std::vector<RunSpan> unresolved_;
  bool spanBroken_ = false;  // a skip since the last run
  mutable bool haveFitted_ = false;
  mutable SearchTriple lastFitted_{};
};

// Every solution of a whole run.
std::vector<SearchTriple> FindAllTriples(common::LinesView list1, common::LinesView list2, common::LinesView list3,
                                         int32_t poolSize, const LetterTable& poolCount);

// The list-4 line and the candidate line of a solution.
std::string SolutionLine(const std::string& w1, const std::string& w2, const std::string& w3);
std::string SolutionCandidateLine(const std::string& w1, const std::string& w2, const std::string& w3);

// The first three rows (0-based, below numKeywords) whose column 2 is empty;
// fewer when there are not three.
std::vector<int> FirstEmptyRows(const StringGrid& keyWords, int numKeywords, int count = 3);
int NumEmpty(const StringGrid& keyWords, int numKeywords);

// --- preparation ---
void RemoveEmptyLines(std::vector<std::string>& list);
// Removes words of more than poolSize - 3 characters; returns how many.
int PruneLongWords(std::vector<std::string>& list, int32_t poolSize);
// The length of the longest word less 1 (-1 for an empty list).
int MaxListContribution(common::LinesView list);
// The pool letters (each once, A to Z) that no word of the lists holds.
std::string FindMissingLetters(const LetterTable& poolCount, common::LinesView list1, common::LinesView list2,
                               common::LinesView list3);
// "Sorry, could not find any words in list 1* 3* " style text, "" when none is empty.
std::string EmptyListsMessage(bool empty1, bool empty2, bool empty3);

// --- laying a solution in ---
// Splits a list-4 line at its first two "*" into three trimmed upper-cased
// words; false when the line holds fewer than two "*".
bool ParseSolutionLine(const std::string& line, std::string& w1, std::string& w2, std::string& w3);

}  // namespace maker
