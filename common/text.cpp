// ASCII case and trimming, the dictionary order and its sort, list-line
// cleaning, the quote line split and the answer labels.
#include "common/text.h"

#include <algorithm>
#include <cstdint>

#include "common/charset.h"

namespace common {

namespace {

// Casts to unsigned first, so bytes 0x80 and up are never trimmed; only controls and space are.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

// Only 'a' to 'z' move, down by 32 (for example 'q' 0x71 becomes 'Q' 0x51), so other bytes pass
// unchanged.
char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpCase(c);
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsTrimmed(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsTrimmed(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsTrimmed(s[b])) ++b;
  while (e > b && IsTrimmed(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

int CompareDict(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Bytes compare as unsigned after upper-casing, so bytes 0x80 and up sort after all ASCII.
    const unsigned char x = static_cast<unsigned char>(UpCase(a[i]));
    const unsigned char y = static_cast<unsigned char>(UpCase(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // A shared prefix ends the tie by length: "ab" sorts before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

void SortDict(std::vector<std::string>& items) {
  SortDictBy(items, [](const std::string& item) -> const std::string& { return item; });
}

std::string CleanListLine(std::string_view line) {
  std::string r;
  CleanListLine(line, r);
  return r;
}

void CleanListLine(std::string_view line, std::string& out) {
  // Cleared first so a reused buffer never keeps an earlier line's text.
  out.clear();
  const size_t at = line.find('@');
  if (at != std::string_view::npos) line = line.substr(0, at);
  const CharSet& drop = DropSet();
  for (char c : line) {
    // Kept bytes are upper-cased: "New York@x" gives "NEWYORK", less any drop-set bytes.
    if (c == ' ' || drop.Has(c)) continue;
    out.push_back(UpCase(c));
  }
}

std::string CleanText(std::string_view s) {
  const CharSet& drop = DropSet();
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (!drop.Has(c)) r.push_back(UpCase(c));
  return r;
}

QuoteParts SplitQuoteLine(std::string_view line) {
  QuoteParts parts;
  const size_t p1 = line.find('@');
  if (p1 == std::string_view::npos) return parts;
  size_t p2 = line.find('@', p1 + 1);
  // With p2 equal to p1, "A@Q" gives author "A", empty work and quote "Q"; "A@W@Q" gives "A", "W",
  // "Q".
  if (p2 == std::string_view::npos) p2 = p1;  // a single "@": no work part
  parts.ok = true;
  parts.author = std::string(line.substr(0, p1));
  parts.work = std::string(line.substr(p1 + 1, p2 > p1 ? p2 - p1 - 1 : 0));
  parts.quote = std::string(line.substr(p2 + 1));
  return parts;
}

std::string RowLabel(int r) {
  if (r >= 1 && r <= 26) return std::string(1, static_cast<char>('A' + r - 1));
  // Labels from 27 double one letter: 28 gives "BB".
  if (r >= 27 && r <= kMaxAnswers) return std::string(2, static_cast<char>('A' + r - 27));
  return std::string();
}

bool Contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

std::string IntToStr(long long v) { return std::to_string(v); }

std::string PadLeft(std::string_view s, size_t width, char fill) {
  // The fill count is computed only when the text is shorter, avoiding an unsigned wrap.
  std::string out(s.size() < width ? width - s.size() : 0, fill);
  out += s;
  return out;
}

}  // namespace common
