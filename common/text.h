// 8-bit text helpers shared by every program: ASCII case and trimming, the
// dictionary order, list-line cleaning, quote lines and answer labels.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// ASCII only: bytes 0x80 and up are left as they are.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
char UpCase(char c);

// Removes bytes 0x00 to 0x20 at both ends (or one end).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// The one dictionary order: bytes compared after ASCII upper-casing.
// Returns <0, 0 or >0.
int CompareDict(std::string_view a, std::string_view b);
inline bool DictLess(std::string_view a, std::string_view b) { return CompareDict(a, b) < 0; }
// Sorts with precomputed keys; stable, so equal keys keep their order.
void SortDict(std::vector<std::string>& items);
// The same for any items, by the text textOf(item) gives (a string or view).
template <class T, class TextOf>
void SortDictBy(std::vector<T>& items, TextOf textOf);
// The same order, with tick() called between slices of the work (a window's
// pump): runs of at most kSortSlice records are sorted, then merged pass by
// pass with a tick after every kSortSlice records merged, so no slice of a
// list of a million entries takes more than a millisecond or two, even where
// the list is far larger than the cache.
template <class T, class TextOf, class Tick>
void SortDictBy(std::vector<T>& items, TextOf textOf, Tick tick);
inline constexpr size_t kSortSlice = 1 << 13;

// A word-list or dictionary line as the scans use it: cut at the first "@",
// remove spaces, upper-case, remove the puzzle maker's drop set.
std::string CleanListLine(std::string_view line);
// The same into a buffer the caller reuses (a scan of many lines).
void CleanListLine(std::string_view line, std::string& out);
// Upper-case and remove the drop set (no "@" cut, no space removal).
std::string CleanText(std::string_view s);

// A quote line split at its first "@" and the next "@" after it; nothing is
// trimmed. ok is false when the line holds no "@".
struct QuoteParts {
  bool ok = false;
  std::string author, work, quote;
};
QuoteParts SplitQuoteLine(std::string_view line);

// Answer labels: 1..26 "A".."Z", 27..52 "AA".."ZZ"; "" outside 1..52.
std::string RowLabel(int r);
constexpr int kMaxAnswers = 52;

// Plain substring test, as the label rules use it.
bool Contains(std::string_view haystack, std::string_view needle);

std::string IntToStr(long long v);
// The text with fill put in front until it is width characters long; a
// longer text stays as it is.
std::string PadLeft(std::string_view s, size_t width, char fill = ' ');

namespace detail {
// One sort for both forms; sliced only where something waits on the ticks,
// as one sort of the whole list is quicker than runs merged pass by pass.
template <class T, class TextOf, class Tick>
void SortDictBy(std::vector<T>& items, TextOf textOf, Tick tick, bool sliced);
}  // namespace detail

template <class T, class TextOf>
void SortDictBy(std::vector<T>& items, TextOf textOf) {
  detail::SortDictBy(items, textOf, [] {}, false);
}

template <class T, class TextOf, class Tick>
void SortDictBy(std::vector<T>& items, TextOf textOf, Tick tick) {
  detail::SortDictBy(items, textOf, tick, true);
}

template <class T, class TextOf, class Tick>
void detail::SortDictBy(std::vector<T>& items, TextOf textOf, Tick tick, bool sliced) {
  // Each record carries the first eight upper-cased bytes of its entry
  // (big-endian, so integer order is byte order), which settle nearly every
  // comparison without touching the strings; equal prefixes fall back to the
  // full comparison, then to the position, so the plain sort is stable.
  struct Keyed {
    uint64_t prefix;
    uint32_t index;
  };
  // Filled as it goes rather than zeroed first: zeroing the records of a
  // long list in one go would be a slice of its own.
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string_view item = textOf(items[i]);
    uint64_t prefix = 0;
    for (size_t k = 0; k < 8; ++k) {
      const unsigned char c = k < item.size() ? static_cast<unsigned char>(UpCase(item[k])) : 0;
      prefix = (prefix << 8) | c;
    }
    keyed.push_back({prefix, static_cast<uint32_t>(i)});
    if (i % kSortSlice == kSortSlice - 1) tick();
  }
  auto less = [&items, &textOf](const Keyed& x, const Keyed& y) {
    if (x.prefix != y.prefix) return x.prefix < y.prefix;
    const int c = CompareDict(textOf(items[x.index]), textOf(items[y.index]));
    return c != 0 ? c < 0 : x.index < y.index;
  };
  // The order is total (the position settles ties), so sorted runs merged
  // give exactly what one sort gives.
  const size_t n = keyed.size();
  const size_t run = sliced ? kSortSlice : std::max<size_t>(n, 1);
  for (size_t from = 0; from < n; from += run) {
    std::sort(keyed.begin() + from, keyed.begin() + std::min(n, from + run), less);
    tick();
  }
  // Each pass merges pairs of runs from one buffer into the other; a merge
  // of two long runs is one loop, so it ticks every slice of its output. The
  // second buffer is left unzeroed (the records are plain), like the first.
  Keyed* order = keyed.data();
  std::unique_ptr<Keyed[]> spare;
  if (n > run) {
    spare.reset(new Keyed[n]);
    Keyed* from = keyed.data();
    Keyed* to = spare.get();
    for (size_t width = kSortSlice; width < n; width *= 2) {
      for (size_t start = 0; start < n; start += 2 * width) {
        const size_t mid = std::min(n, start + width), end = std::min(n, start + 2 * width);
        size_t a = start, b = mid, out = start;
        while (out < end) {
          const size_t stop = std::min(end, out + kSortSlice);
          for (; out < stop; ++out) to[out] = (b >= end || (a < mid && !less(from[b], from[a]))) ? from[a++] : from[b++];
          tick();
        }
      }
      std::swap(from, to);
    }
    order = from;
  }
  // Move the entries into place along the permutation's cycles, in the
  // vector itself: a second vector of items costs more than the sort.
  // One cycle can hold nearly every entry, so the ticks count the moves.
  constexpr uint32_t kPlaced = UINT32_MAX;
  size_t moved = 0;
  for (size_t i = 0; i < n; ++i) {
    if (order[i].index == kPlaced) continue;
    if (order[i].index == i) {
      order[i].index = kPlaced;
      continue;
    }
    T held = std::move(items[i]);
    size_t j = i;
    for (;;) {
      const size_t from = order[j].index;
      order[j].index = kPlaced;
      if (from == i) {
        items[j] = std::move(held);
        break;
      }
      items[j] = std::move(items[from]);
      j = from;
      if (++moved % kSortSlice == 0) tick();
    }
  }
}

}  // namespace common
