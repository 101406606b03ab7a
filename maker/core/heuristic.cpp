// The three-answer search: candidate scans and preparation of the three lists,
// and the search that indexes list 3 by letter counts and length so that each
// pair of words 1 and 2 costs one table probe instead of a walk over list 3.
#include "maker/core/heuristic.h"

#include <algorithm>

#include "common/charset.h"
#include "common/text.h"

namespace maker {

namespace {

int UpperLetterIndex(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return LetterIndex(c);
}

uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}

}  // namespace

TripleSearch::TripleSearch(std::vector<std::string> list1, std::vector<std::string> list2,
                           std::vector<std::string> list3, int32_t poolSize, const LetterTable& poolCount)
    : words1_(std::move(list1)), words2_(std::move(list2)), words3_(std::move(list3)), poolSize_(poolSize) {
  for (int i = 0; i < kLetters; ++i) pool_[i] = std::max(poolCount[i + 1], 0);
  // Fixed odd factors: the hash of a remainder is the pool's hash less the
  // hashes of the two words, one subtraction per pair.
  uint64_t seed = 0x9e3779b97f4a7c15ULL;
  for (auto& f : factors_) {
    seed += 0x9e3779b97f4a7c15ULL;
    f = Mix(seed) | 1;
  }
  keys1_.reserve(words1_.size());
  for (const auto& w : words1_) keys1_.push_back(MakeKey(w));
  keys2_.reserve(words2_.size());
  for (const auto& w : words2_) keys2_.push_back(MakeKey(w));
  BuildIndex();
  uint64_t base = static_cast<uint64_t>(static_cast<int64_t>(poolSize_) + 3) * factors_[kLetters];
  for (int i = 0; i < kLetters; ++i) base += static_cast<uint64_t>(pool_[i]) * factors_[i];
  targetBase_ = base;
}

TripleSearch::WordKey TripleSearch::MakeKey(const std::string& word) const {
  WordKey k;
  for (size_t i = 1; i < word.size(); ++i)
    if (int x = UpperLetterIndex(word[i])) ++k.counts[x - 1];
  k.length = static_cast<int32_t>(word.size());
  uint64_t h = static_cast<uint64_t>(static_cast<int64_t>(k.length)) * factors_[kLetters];
  for (int i = 0; i < kLetters; ++i) h += static_cast<uint64_t>(k.counts[i]) * factors_[i];
  k.hash = h;
  return k;
}

void TripleSearch::BuildIndex() {
  size_t maxLength = 0;
  for (const auto& w : words3_) maxLength = std::max(maxLength, w.size());
  lastOfLength_.assign(words3_.empty() ? 0 : maxLength + 1, -1);
  size_t slots = 16;
  while (slots < words3_.size() * 2 + 1) slots *= 2;
  slotHash_.assign(slots, 0);
  slotBucket_.assign(slots, 0);
  slotMask_ = slots - 1;
  for (uint32_t j = 0; j < words3_.size(); ++j) {
    WordKey k = MakeKey(words3_[j]);
    lastOfLength_[static_cast<size_t>(k.length)] = j;
    uint64_t s = Mix(k.hash) & slotMask_;
    for (;; s = (s + 1) & slotMask_) {
      uint32_t b = slotBucket_[s];
      if (b == 0) {
        buckets_.push_back(Bucket{k, {j}});
        slotHash_[s] = k.hash;
        slotBucket_[s] = static_cast<uint32_t>(buckets_.size());
        break;
      }
      Bucket& bucket = buckets_[b - 1];
      if (slotHash_[s] == k.hash && bucket.key.length == k.length && bucket.key.counts == k.counts) {
        bucket.items.push_back(j);
        break;
      }
    }
  }
}

void TripleSearch::TryPair(uint32_t a, uint32_t b, std::vector<SearchTriple>& out) {
  const WordKey& k1 = keys1_[a];
  const WordKey& k2 = keys2_[b];
  int64_t need = static_cast<int64_t>(poolSize_) + 3 - k1.length - k2.length;
  if (need < 0 || need >= static_cast<int64_t>(lastOfLength_.size())) return;
  int64_t last = lastOfLength_[static_cast<size_t>(need)];
  if (last < 0) return;
  haveFitted_ = true;
  lastFitted_ = SearchTriple{a, b, static_cast<uint32_t>(last)};
  // Three words of at most one character leave nothing to compare, and an
  // empty text never completes the pool.
  if (k1.length <= 1 && k2.length <= 1 && need <= 1) return;
  uint64_t target = targetBase_ - k1.hash - k2.hash;
  for (uint64_t s = Mix(target) & slotMask_;; s = (s + 1) & slotMask_) {
    uint32_t bi = slotBucket_[s];
    if (bi == 0) return;
    if (slotHash_[s] != target) continue;
    const Bucket& bucket = buckets_[bi - 1];
    if (bucket.key.length != need) continue;
    bool same = true;
    for (int i = 0; i < kLetters && same; ++i) same = bucket.key.counts[i] == pool_[i] - k1.counts[i] - k2.counts[i];
    if (!same) continue;
    for (uint32_t j : bucket.items) out.push_back(SearchTriple{a, b, j});
    return;
  }
}

void TripleSearch::Run(uint64_t maxPairs, std::vector<SearchTriple>& out) {
  const auto n1 = static_cast<uint32_t>(words1_.size());
  const auto n2 = static_cast<uint32_t>(words2_.size());
  if (words2_.empty() || words3_.empty()) {
    i1_ = n1;
    return;
  }
  while (maxPairs > 0 && i1_ < n1) {
    uint32_t end = static_cast<uint32_t>(std::min<uint64_t>(n2, i2_ + maxPairs));
    for (uint32_t b = i2_; b < end; ++b) TryPair(i1_, b, out);
    maxPairs -= end - i2_;
    pairsTried_ += end - i2_;
    i2_ = end;
    if (i2_ >= n2) {
      ++i1_;
      i2_ = 0;
    }
  }
}

void TripleSearch::SkipFirstWord() {
  // At the first pair of a word nothing of it has been tried yet: the skip
  // belongs to the word just finished.
  if (i2_ == 0) return;
  ++i1_;
  i2_ = 0;
}

bool TripleSearch::LastFitted(SearchTriple& triple) const {
  if (haveFitted_) triple = lastFitted_;
  return haveFitted_;
}

std::vector<SearchTriple> FindAllTriples(const std::vector<std::string>& list1, const std::vector<std::string>& list2,
                                         const std::vector<std::string>& list3, int32_t poolSize,
                                         const LetterTable& poolCount) {
  TripleSearch search(list1, list2, list3, poolSize, poolCount);
  std::vector<SearchTriple> out;
  while (!search.Done()) search.Run(UINT64_MAX, out);
  return out;
}

std::string SolutionLine(const std::string& w1, const std::string& w2, const std::string& w3) {
  return w1 + " * " + w2 + " * " + w3;
}

std::string SolutionCandidateLine(const std::string& w1, const std::string& w2, const std::string& w3) {
  return "!" + w1 + "*" + w2 + "*" + w3;
}

std::vector<int> FirstEmptyRows(const StringGrid& keyWords, int numKeywords, int count) {
  std::vector<int> rows;
  for (int r = 0; r < numKeywords && static_cast<int>(rows.size()) < count; ++r)
    if (keyWords.Cell(2, r).empty()) rows.push_back(r);
  return rows;
}

int NumEmpty(const StringGrid& keyWords, int numKeywords) {
  return static_cast<int>(FirstEmptyRows(keyWords, numKeywords, kMaxAnswers + 1).size());
}

std::string CleanListLine(const std::string& line) { return common::CleanListLine(line); }

bool IsSearchCandidate(const std::string& word, char initial, const std::array<bool, kLetters + 1>& locked,
                       const LetterTable& poolCount) {
  if (word.empty()) return false;
  if (common::UpCase(word[0]) != common::UpCase(initial)) return false;
  for (char c : word)
    if (int i = LetterIndex(c); i && locked[i]) return false;
  LetterTable need = CountLetters(common::UpperCase(RemoveSpaces(word.substr(1))));
  for (int i = 1; i <= kLetters; ++i)
    if (need[i] > poolCount[i]) return false;
  return true;
}

std::vector<std::string> ScanSearchList(const std::vector<std::string>& lines, char initial,
                                        const std::array<bool, kLetters + 1>& locked, const LetterTable& poolCount) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    std::string w = CleanListLine(line);
    if (IsSearchCandidate(w, initial, locked, poolCount)) out.push_back(std::move(w));
  }
  return out;
}

void RemoveEmptyLines(std::vector<std::string>& list) {
  std::erase_if(list, [](const std::string& s) { return s.empty(); });
}

int PruneLongWords(std::vector<std::string>& list, int32_t poolSize) {
  size_t before = list.size();
  std::erase_if(list, [&](const std::string& s) {
    return static_cast<int64_t>(s.size()) - 1 > static_cast<int64_t>(poolSize) - 4;
  });
  return static_cast<int>(before - list.size());
}

int MaxListContribution(const std::vector<std::string>& list) {
  size_t longest = 0;
  for (const auto& w : list) longest = std::max(longest, w.size());
  return static_cast<int>(longest) - 1;
}

std::string FindMissingLetters(const LetterTable& poolCount, const std::vector<std::string>& list1,
                               const std::vector<std::string>& list2, const std::vector<std::string>& list3) {
  std::array<bool, kLetters + 1> seen{};
  for (const auto* list : {&list1, &list2, &list3})
    for (const auto& w : *list)
      for (char c : w)
        if (int i = LetterIndex(c)) seen[i] = true;
  std::string missing;
  for (int i = 1; i <= kLetters; ++i)
    if (poolCount[i] > 0 && !seen[i]) missing += static_cast<char>('A' + i - 1);
  return missing;
}

std::string EmptyListsMessage(bool empty1, bool empty2, bool empty3) {
  if (!empty1 && !empty2 && !empty3) return std::string();
  std::string s = std::string("Sorry, could not find any words ") + "in list ";
  if (empty1) s += "1* ";
  if (empty2) s += "2* ";
  if (empty3) s += "3* ";
  return s;
}

bool ParseSolutionLine(const std::string& line, std::string& w1, std::string& w2, std::string& w3) {
  size_t a = line.find('*');
  if (a == std::string::npos) return false;
  std::string rest = line.substr(a + 1);
  size_t b = rest.find('*');
  if (b == std::string::npos) return false;
  w1 = common::UpperCase(common::Trim(line.substr(0, a)));
  w2 = common::UpperCase(common::Trim(rest.substr(0, b)));
  w3 = common::UpperCase(common::Trim(rest.substr(b + 1)));
  return true;
}

}  // namespace maker
