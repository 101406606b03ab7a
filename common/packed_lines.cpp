// Packed line storage: the text in one buffer, a table of line ends.
#include "common/packed_lines.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "common/text.h"

namespace common {

namespace {
constexpr uint64_t kNarrowLimit = UINT32_MAX;

// The whole pages of a string's room beyond its text go back to the system;
// the string keeps its capacity, and a page is only memory again once text
// is written into it. A file's line ends, squeezed out, leave that much
// room: two bytes a line of a CR LF file. Worth the call only for a big
// file: it costs every processor's page tables a flush.
void ReturnSparePages(std::string& text) {
  constexpr size_t kWorthReturning = size_t{4} << 20;
  if (text.capacity() - text.size() < kWorthReturning) return;
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t from = (reinterpret_cast<uintptr_t>(text.data()) + text.size() + 1 + page - 1) / page * page;
  const uintptr_t to = (reinterpret_cast<uintptr_t>(text.data()) + text.capacity()) / page * page;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}
}  // namespace

PackedLines::PackedLines(const std::vector<std::string>& lines) {
  // Sized once and written in place: a list box fill copies every line so.
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  wide_ = bytes > kNarrowLimit;
  bytes_.resize(bytes);
  if (wide_) ends64_.resize(lines.size());
  else ends32_.resize(lines.size());
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty()) std::memcpy(bytes_.data() + at, line.data(), line.size());
    at += line.size();
    SetEnd(i, at);
  }
}

PackedLines& PackedLines::operator=(PackedLines&& other) noexcept {
  if (this == &other) return *this;
  std::string().swap(bytes_);
  bytes_ = std::move(other.bytes_);
  other.bytes_.clear();
  ends32_ = std::move(other.ends32_);
  ends64_ = std::move(other.ends64_);
  wide_ = other.wide_;
  return *this;
}

PackedLines PackedLines::FromText(std::string text) {
  PackedLines r;
  const size_t n = text.size();
  if (n > kNarrowLimit) r.wide_ = true;
  char* const d = text.data();
  // Counted first, so the table is made at its size once.
  size_t breaks = 0;
  for (const char* p = d; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(d + n - p)))); ++p)
    ++breaks;
  for (const char* p = d; (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(d + n - p)))); ++p)
    if (p + 1 == d + n || p[1] != '\n') ++breaks;
  if (r.wide_) r.ends64_.reserve(breaks + 1);
  else r.ends32_.reserve(breaks + 1);
  // Each line moves down over the line ends before it; the write position
  // never passes the read position, so one buffer serves both.
  size_t w = 0, start = 0;
  size_t cr = text.find('\r'), lf = text.find('\n');
  while (start < n) {
    const size_t at = std::min(cr, lf);
    if (at == std::string::npos) break;
    const size_t length = at - start;
    if (w != start && length) std::memmove(d + w, d + start, length);
    w += length;
    r.PushEnd(w);
    start = at + (at == cr && at + 1 == lf ? 2 : 1);
    if (cr < start) cr = text.find('\r', start);
    if (lf < start) lf = text.find('\n', start);
  }
  if (start < n) {
    if (w != start) std::memmove(d + w, d + start, n - start);
    w += n - start;
    r.PushEnd(w);
  }
  text.resize(w);
  ReturnSparePages(text);
  r.bytes_ = std::move(text);
  return r;
}

void PackedLines::WidenFor(uint64_t textSize) {
  if (wide_ || textSize <= kNarrowLimit) return;
  ends64_.assign(ends32_.begin(), ends32_.end());
  std::vector<uint32_t>().swap(ends32_);
  wide_ = true;
}

void PackedLines::push_back(std::string_view line) {
  WidenFor(bytes_.size() + line.size());
  bytes_.append(line);
  PushEnd(bytes_.size());
}

void PackedLines::append(PackedLines&& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = std::move(other);
    return;
  }
  const size_t base = bytes_.size();
  WidenFor(base + other.bytes_.size());
  bytes_ += other.bytes_;
  const size_t n = other.size();
  if (wide_) ends64_.reserve(ends64_.size() + n);
  else ends32_.reserve(ends32_.size() + n);
  for (size_t i = 0; i < n; ++i) PushEnd(base + other.End(i));
  other = PackedLines();
}

size_t PackedLines::Open(size_t at, size_t count, size_t bytes) {
  const size_t pos = at ? End(at - 1) : 0;
  WidenFor(bytes_.size() + bytes);
  bytes_.insert(pos, bytes, '\0');
  if (wide_) ends64_.insert(ends64_.begin() + static_cast<std::ptrdiff_t>(at), count, 0);
  else ends32_.insert(ends32_.begin() + static_cast<std::ptrdiff_t>(at), count, 0);
  ShiftEnds(at + count, static_cast<int64_t>(bytes));
  return pos;
}

void PackedLines::insert(size_t at, std::string_view line) {
  const size_t pos = Open(at, 1, line.size());
  if (!line.empty()) std::memcpy(bytes_.data() + pos, line.data(), line.size());
  SetEnd(at, pos + line.size());
}

void PackedLines::erase(size_t from, size_t to) {
  if (from >= to) return;
  const size_t pos0 = from ? End(from - 1) : 0, pos1 = End(to - 1);
  bytes_.erase(pos0, pos1 - pos0);
  if (wide_) ends64_.erase(ends64_.begin() + static_cast<std::ptrdiff_t>(from), ends64_.begin() + static_cast<std::ptrdiff_t>(to));
  else ends32_.erase(ends32_.begin() + static_cast<std::ptrdiff_t>(from), ends32_.begin() + static_cast<std::ptrdiff_t>(to));
  ShiftEnds(from, -static_cast<int64_t>(pos1 - pos0));
}

void PackedLines::ShiftEnds(size_t from, int64_t delta) {
  if (delta == 0) return;
  if (wide_) {
    for (size_t i = from; i < ends64_.size(); ++i) ends64_[i] = static_cast<uint64_t>(static_cast<int64_t>(ends64_[i]) + delta);
  } else {
    for (size_t i = from; i < ends32_.size(); ++i) ends32_[i] = static_cast<uint32_t>(static_cast<int64_t>(ends32_[i]) + delta);
  }
}

void PackedLines::clear() {
  bytes_.clear();
  ends32_.clear();
  ends64_.clear();
}

void PackedLines::reserve(size_t lines, size_t textBytes) {
  WidenFor(textBytes);
  bytes_.reserve(textBytes);
  if (wide_) ends64_.reserve(lines);
  else ends32_.reserve(lines);
}

std::vector<std::string> PackedLines::ToVector() const {
  std::vector<std::string> r;
  r.reserve(size());
  for (std::string_view line : *this) r.emplace_back(line);
  return r;
}

bool PackedLines::SameEnds(const PackedLines& other) const {
  for (size_t i = 0; i < size(); ++i)
    if (End(i) != other.End(i)) return false;
  return true;
}

bool operator==(const PackedLines& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

void SortDict(PackedLines& lines) {
  if (std::is_sorted(lines.begin(), lines.end(), DictLess)) return;
  std::vector<uint32_t> order(lines.size());
  std::iota(order.begin(), order.end(), 0u);
  SortDictBy(order, [&lines](uint32_t i) { return lines[i]; });
  PackedLines sorted = lines.wide() ? PackedLines(PackedLines::Wide{}) : PackedLines();
  sorted.reserve(lines.size(), lines.text().size());
  for (uint32_t i : order) sorted.push_back(lines[i]);
  lines = std::move(sorted);
}

std::vector<std::string> LinesView::ToVector() const {
  if (vector_) return *vector_;
  if (packed_) return packed_->ToVector();
  return {};
}

}  // namespace common
