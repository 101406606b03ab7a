// 8-bit text helpers shared by every program: ASCII case and trimming, the
// dictionary order, list-line cleaning, quote lines and answer labels.
#pragma once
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

}  // namespace common
