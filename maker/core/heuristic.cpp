// The three-answer search: candidate scans and preparation of the three lists,
// and the search that indexes list 3 by letter counts and length, so that a
// pair of words 1 and 2 costs a mask test and a filter bit, and only the rare
// pair that passes both a look into the table.
#include "maker/core/heuristic.h"

#include <algorithm>
#include <string_view>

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

// The number of top bits that index a table of at least n entries.
int BitsFor(uint64_t n) {
  int bits = 0;
  while (bits < 62 && (uint64_t{1} << bits) < n) ++bits;
  return bits;
}

}  // namespace

TripleSearch::TripleSearch(common::LinesView list1, common::LinesView list2, common::LinesView list3,
                           int32_t poolSize, const LetterTable& poolCount)
    : words1_(list1.ToVector()), words2_(list2.ToVector()), words3_(list3.ToVector()), poolSize_(poolSize) {
  for (int i = 0; i < kLetters; ++i) pool_[i] = std::max(poolCount[i + 1], 0);
  // Fixed random factors: the hash of a rest is the pool's hash less the
  // hashes of the two words, one subtraction per pair, and its top bits are
  // spread well enough to index the table directly.
  uint64_t seed = 0x9e3779b97f4a7c15ULL;
  for (auto& f : factors_) {
    seed += 0x9e3779b97f4a7c15ULL;
    f = Mix(seed) | 1;
  }
  MakeKeys(words1_, keys1_);
  MakeKeys(words2_, keys2_);
  BuildIndex();
  uint64_t base = static_cast<uint64_t>(static_cast<int64_t>(poolSize_) + 3) * factors_[kLetters];
  for (int i = 0; i < kLetters; ++i) base += static_cast<uint64_t>(pool_[i]) * factors_[i];
  targetBase_ = base;
}

void TripleSearch::KeyOf(const std::string& word, int32_t* counts, uint64_t& hash, uint32_t& mask,
                         int32_t& length) const {
  std::fill(counts, counts + kLetters, 0);
  for (size_t i = 1; i < word.size(); ++i)
    if (int x = UpperLetterIndex(word[i])) ++counts[x - 1];
  // Lengths beyond the 32-bit range cannot fit a pool.
  length = static_cast<int32_t>(std::min<size_t>(word.size(), INT32_MAX));
  uint64_t h = static_cast<uint64_t>(static_cast<int64_t>(length)) * factors_[kLetters];
  uint32_t m = 0;
  for (int i = 0; i < kLetters; ++i) {
    h += static_cast<uint64_t>(counts[i]) * factors_[i];
    if (counts[i] > 0) m |= 1u << i;
    if (counts[i] > pool_[i]) m |= kTooMany;
  }
  hash = h;
  mask = m;
}

void TripleSearch::MakeKeys(const std::vector<std::string>& words, WordKeys& keys) const {
  const size_t n = words.size();
  keys.hash.resize(n);
  keys.mask.resize(n);
  keys.length.resize(n);
  keys.counts.resize(n * kLetters);
  for (size_t w = 0; w < n; ++w)
    KeyOf(words[w], &keys.counts[w * kLetters], keys.hash[w], keys.mask[w], keys.length[w]);
}

void TripleSearch::BuildIndex() {
  size_t maxLength = 0;
  for (const auto& w : words3_) maxLength = std::max(maxLength, w.size());
  lastOfLength_.assign(words3_.empty() ? 0 : std::min<size_t>(maxLength, INT32_MAX) + 1, -1);
  const int slotBits = BitsFor(std::max<uint64_t>(16, words3_.size() * 2 + 1));
  slotShift_ = 64 - slotBits;
  slots_.assign(size_t{1} << slotBits, 0);
  const uint64_t slotMask = (uint64_t{1} << slotBits) - 1;
  // Each word's bucket, found or made, in list order; then the buckets'
  // positions laid out one after the other. At most one bucket a word: the
  // tables get their room at once, so they are not copied into fresh memory
  // as they grow. A word's counts are worked out in the next bucket's place
  // and stay there only when they make a new bucket.
  std::vector<uint32_t> bucketOf(words3_.size());
  std::vector<uint32_t> sizes;
  buckets_.reserve(words3_.size());
  bucketCounts_.reserve(words3_.size() * kLetters);
  sizes.reserve(words3_.size());
  for (uint32_t j = 0; j < words3_.size(); ++j) {
    const size_t next = bucketCounts_.size();
    bucketCounts_.resize(next + kLetters);
    int32_t* counts = &bucketCounts_[next];
    uint64_t h = 0;
    uint32_t mask = 0;
    int32_t length = 0;
    KeyOf(words3_[j], counts, h, mask, length);
    lastOfLength_[static_cast<size_t>(length)] = j;
    for (uint64_t s = h >> slotShift_;; s = (s + 1) & slotMask) {
      const uint32_t b = slots_[s];
      if (b == 0) {
        buckets_.push_back(Bucket{h, length, 0, 0});
        sizes.push_back(0);
        slots_[s] = static_cast<uint32_t>(buckets_.size());
        bucketOf[j] = static_cast<uint32_t>(buckets_.size() - 1);
        break;
      }
      const Bucket& bucket = buckets_[b - 1];
      if (bucket.hash == h && bucket.length == length &&
          std::equal(counts, counts + kLetters, &bucketCounts_[size_t{b - 1} * kLetters])) {
        bucketOf[j] = b - 1;
        bucketCounts_.resize(next);  // the word joins a bucket: its counts are not kept
        break;
      }
    }
    ++sizes[bucketOf[j]];
  }
  uint32_t at = 0;
  for (size_t b = 0; b < buckets_.size(); ++b) {
    buckets_[b].first = buckets_[b].end = at;
    at += sizes[b];
  }
  items_.resize(words3_.size());
  for (uint32_t j = 0; j < words3_.size(); ++j) items_[buckets_[bucketOf[j]].end++] = j;
  // About 32 bits a bucket: a rest that no word has passes about once in 32.
  const int filterBits = std::clamp(BitsFor(buckets_.size() * 32), 12, 23);
  filterShift_ = 64 - filterBits;
  filter_.assign((size_t{1} << filterBits) / 64, 0);
  for (const Bucket& b : buckets_) {
    const uint64_t bit = b.hash >> filterShift_;
    filter_[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
}

void TripleSearch::TryPairs(uint32_t a, uint32_t from, uint32_t end, std::vector<SearchTriple>& out) {
  // The letters that word 1 leaves in the pool: a word 2 with any other
  // letter, or with too many of a letter, is never part of a solution.
  uint32_t notLeft = ~0u;
  if (!(keys1_.mask[a] & kTooMany)) {
    notLeft = kTooMany | ~((1u << kLetters) - 1);
    const int32_t* c1 = &keys1_.counts[size_t{a} * kLetters];
    for (int i = 0; i < kLetters; ++i)
      if (pool_[i] - c1[i] <= 0) notLeft |= 1u << i;
  }
  const uint64_t base = targetBase_ - keys1_.hash[a];
  const uint64_t* hash = keys2_.hash.data();
  const uint32_t* mask = keys2_.mask.data();
  const uint64_t* filter = filter_.data();
  const int shift = filterShift_;
  for (uint32_t b = from; b < end; ++b) {
    const uint64_t target = base - hash[b];
    const uint64_t bit = target >> shift;
    const bool maybe = ((filter[bit >> 6] >> (bit & 63)) & 1) != 0;
    if (maybe & ((mask[b] & notLeft) == 0)) [[unlikely]]
      LookUpRest(a, b, target, out);
  }
}

void TripleSearch::LookUpRest(uint32_t a, uint32_t b, uint64_t target, std::vector<SearchTriple>& out) const {
  const int64_t need = static_cast<int64_t>(poolSize_) + 3 - keys1_.length[a] - keys2_.length[b];
  if (need < 0 || need >= static_cast<int64_t>(lastOfLength_.size())) return;
  // Three words of at most one character leave nothing to compare, and an
  // empty text never completes the pool.
  if (keys1_.length[a] <= 1 && keys2_.length[b] <= 1 && need <= 1) return;
  const int32_t* c1 = &keys1_.counts[size_t{a} * kLetters];
  const int32_t* c2 = &keys2_.counts[size_t{b} * kLetters];
  const uint64_t slotMask = slots_.size() - 1;
  for (uint64_t s = target >> slotShift_;; s = (s + 1) & slotMask) {
    const uint32_t bi = slots_[s];
    if (bi == 0) return;
    const Bucket& bucket = buckets_[bi - 1];
    if (bucket.hash != target || bucket.length != need) continue;
    const int32_t* c3 = &bucketCounts_[size_t{bi - 1} * kLetters];
    bool same = true;
    for (int i = 0; i < kLetters; ++i) same &= c3[i] == pool_[i] - c1[i] - c2[i];
    if (!same) continue;
    for (uint32_t k = bucket.first; k < bucket.end; ++k) out.push_back(SearchTriple{a, b, items_[k]});
    return;
  }
}

bool TripleSearch::LengthFits(uint32_t a, uint32_t b, uint32_t* last) const {
  const int64_t need = static_cast<int64_t>(poolSize_) + 3 - keys1_.length[a] - keys2_.length[b];
  if (need < 0 || need >= static_cast<int64_t>(lastOfLength_.size())) return false;
  const int64_t j = lastOfLength_[static_cast<size_t>(need)];
  if (j < 0) return false;
  *last = static_cast<uint32_t>(j);
  return true;
}

void TripleSearch::Run(uint64_t maxPairs, std::vector<SearchTriple>& out) {
  const auto n1 = static_cast<uint32_t>(words1_.size());
  const auto n2 = static_cast<uint32_t>(words2_.size());
  if (words2_.empty() || words3_.empty()) {
    i1_ = n1;
    return;
  }
  uint64_t tried = 0;
  uint32_t lastA = 0, lastB = 0;
  while (maxPairs > 0 && i1_ < n1) {
    uint32_t end = static_cast<uint32_t>(std::min<uint64_t>(n2, i2_ + maxPairs));
    TryPairs(i1_, i2_, end, out);
    maxPairs -= end - i2_;
    tried += end - i2_;
    lastA = i1_;
    lastB = end - 1;
    i2_ = end;
    if (i2_ >= n2) {
      ++i1_;
      i2_ = 0;
    }
  }
  if (tried == 0) return;
  pairsTried_ += tried;
  // A run that goes on where the last one stopped extends its span.
  if (!unresolved_.empty() && !spanBroken_) {
    unresolved_.back().a = lastA;
    unresolved_.back().b = lastB;
    unresolved_.back().pairs += tried;
  } else {
    unresolved_.push_back(RunSpan{lastA, lastB, tried});
  }
  spanBroken_ = false;
}

void TripleSearch::SkipFirstWord() {
  // At the first pair of a word nothing of it has been tried yet: the skip
  // belongs to the word just finished.
  if (i2_ == 0) return;
  ++i1_;
  i2_ = 0;
  spanBroken_ = true;
}

void TripleSearch::ResolveLastFitted() const {
  const auto n2 = static_cast<uint32_t>(words2_.size());
  while (!unresolved_.empty()) {
    RunSpan span = unresolved_.back();
    unresolved_.pop_back();
    uint32_t a = span.a, b = span.b, last = 0;
    for (uint64_t k = 0; k < span.pairs; ++k) {
      if (LengthFits(a, b, &last)) {
        haveFitted_ = true;
        lastFitted_ = SearchTriple{a, b, last};
        unresolved_.clear();
        return;
      }
      if (b > 0) {
        --b;
      } else {
        --a;
        b = n2 - 1;
      }
    }
  }
}

bool TripleSearch::LastFitted(SearchTriple& triple) const {
  ResolveLastFitted();
  if (haveFitted_) triple = lastFitted_;
  return haveFitted_;
}

std::vector<SearchTriple> FindAllTriples(common::LinesView list1, common::LinesView list2, common::LinesView list3,
                                         int32_t poolSize, const LetterTable& poolCount) {
  TripleSearch search(list1, list2, list3, poolSize, poolCount);
  std::vector<SearchTriple> out;
  while (!search.Done()) search.Run(UINT64_MAX, out);
  return out;
}

namespace {
// Each line is made in one allocation: a search can make millions of them.
std::string JoinWords(std::string_view lead, const std::string& w1, std::string_view mark, const std::string& w2,
                      const std::string& w3) {
  std::string line;
  line.reserve(lead.size() + w1.size() + w2.size() + w3.size() + 2 * mark.size());
  line.append(lead).append(w1).append(mark).append(w2).append(mark).append(w3);
  return line;
}
}  // namespace

std::string SolutionLine(const std::string& w1, const std::string& w2, const std::string& w3) {
  return JoinWords("", w1, " * ", w2, w3);
}

std::string SolutionCandidateLine(const std::string& w1, const std::string& w2, const std::string& w3) {
  return JoinWords("!", w1, "*", w2, w3);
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

int MaxListContribution(common::LinesView list) {
  size_t longest = 0;
  for (std::string_view w : list) longest = std::max(longest, w.size());
  return static_cast<int>(longest) - 1;
}

std::string FindMissingLetters(const LetterTable& poolCount, common::LinesView list1, common::LinesView list2,
                               common::LinesView list3) {
  std::array<bool, kLetters + 1> seen{};
  int wanted = 0;
  for (int i = 1; i <= kLetters; ++i) wanted += poolCount[i] > 0;
  // Big lists show every pool letter within their first words: the look
  // ends there instead of reading every character of every list.
  for (const auto* list : {&list1, &list2, &list3})
    for (std::string_view w : *list)
      for (char c : w) {
        const int i = LetterIndex(c);
        if (i == 0 || seen[i]) continue;
        seen[i] = true;
        if (poolCount[i] > 0 && --wanted == 0) return std::string();
      }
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
