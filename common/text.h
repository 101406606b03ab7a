// 8-bit text helpers shared by every program: ASCII case and trimming, the
// dictionary order, list-line cleaning, quote lines and answer labels.
#pragma once
#include <algorithm>
#include <cstdint>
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
// pump): runs of at most kSortSlice records are sorted and then merged pass by
// pass, so no slice of a list of a million entries takes more than a few ms.
template <class T, class TextOf, class Tick>
void SortDictBy(std::vector<T>& items, TextOf textOf, Tick tick);
inline constexpr size_t kSortSlice = 1 << 15;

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

template <class T, class TextOf>
void SortDictBy(std::vector<T>& items, TextOf textOf) {
  SortDictBy(items, textOf, [] {});
}

template <class T, class TextOf, class Tick>
void SortDictBy(std::vector<T>& items, TextOf textOf, Tick tick) {
  // Each record carries the first eight upper-cased bytes of its entry
  // (big-endian, so integer order is byte order), which settle nearly every
  // comparison without touching the strings; equal prefixes fall back to the
  // full comparison, then to the position, so the plain sort is stable.
  struct Keyed {
    uint64_t prefix;
    uint32_t index;
  };
  std::vector<Keyed> keyed(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string_view item = textOf(items[i]);
    uint64_t prefix = 0;
    for (size_t k = 0; k < 8; ++k) {
      const unsigned char c = k < item.size() ? static_cast<unsigned char>(UpCase(item[k])) : 0;
      prefix = (prefix << 8) | c;
    }
    keyed[i] = {prefix, static_cast<uint32_t>(i)};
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
  for (size_t from = 0; from < n; from += kSortSlice) {
    std::sort(keyed.begin() + from, keyed.begin() + std::min(n, from + kSortSlice), less);
    tick();
  }
  for (size_t width = kSortSlice; width < n; width *= 2) {
    for (size_t from = 0; from + width < n; from += 2 * width) {
      const size_t mid = from + width, to = std::min(n, from + 2 * width);
      std::inplace_merge(keyed.begin() + from, keyed.begin() + mid, keyed.begin() + to, less);
      tick();
    }
  }
  // Move the entries into place along the permutation's cycles, in the
  // vector itself: a second vector of items costs more than the sort.
  // One cycle can hold nearly every entry, so the ticks count the moves.
  constexpr uint32_t kPlaced = UINT32_MAX;
  size_t moved = 0;
  for (size_t i = 0; i < keyed.size(); ++i) {
    if (keyed[i].index == kPlaced) continue;
    if (keyed[i].index == i) {
      keyed[i].index = kPlaced;
      continue;
    }
    T held = std::move(items[i]);
    size_t j = i;
    for (;;) {
      const size_t from = keyed[j].index;
      keyed[j].index = kPlaced;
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
