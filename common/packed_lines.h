// Lines stored back to back in one byte buffer with a table of where each
// ends: a list of millions of short lines costs its text and four bytes a
// line, not a string object of 32 bytes per line on top of the text. The
// table holds 32-bit ends while the text stays below 4 GB and 64-bit ones
// beyond. A light view reads either these or a vector of strings, for the
// functions that take both.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// A random-access iterator over anything with size() and operator[] giving
// a std::string_view.
template <class Lines>
class LineIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::string_view;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = std::string_view;

  LineIterator() = default;
  LineIterator(const Lines* lines, size_t at) : lines_(lines), at_(at) {}
  std::string_view operator*() const { return (*lines_)[at_]; }
  std::string_view operator[](difference_type n) const { return (*lines_)[static_cast<size_t>(static_cast<difference_type>(at_) + n)]; }
  LineIterator& operator++() { return ++at_, *this; }
  LineIterator operator++(int) { LineIterator t = *this; ++at_; return t; }
  LineIterator& operator--() { return --at_, *this; }
  LineIterator operator--(int) { LineIterator t = *this; --at_; return t; }
  LineIterator& operator+=(difference_type n) { at_ = static_cast<size_t>(static_cast<difference_type>(at_) + n); return *this; }
  LineIterator& operator-=(difference_type n) { return *this += -n; }
  friend LineIterator operator+(LineIterator it, difference_type n) { return it += n; }
  friend LineIterator operator+(difference_type n, LineIterator it) { return it += n; }
  friend LineIterator operator-(LineIterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const LineIterator& a, const LineIterator& b) {
    return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
  }
  friend bool operator==(const LineIterator& a, const LineIterator& b) { return a.at_ == b.at_; }
  friend bool operator!=(const LineIterator& a, const LineIterator& b) { return a.at_ != b.at_; }
  friend bool operator<(const LineIterator& a, const LineIterator& b) { return a.at_ < b.at_; }
  friend bool operator>(const LineIterator& a, const LineIterator& b) { return a.at_ > b.at_; }
  friend bool operator<=(const LineIterator& a, const LineIterator& b) { return a.at_ <= b.at_; }
  friend bool operator>=(const LineIterator& a, const LineIterator& b) { return a.at_ >= b.at_; }
  size_t Index() const { return at_; }

 private:
  const Lines* lines_ = nullptr;
  size_t at_ = 0;
};

class PackedLines {
 public:
  using const_iterator = LineIterator<PackedLines>;
  using iterator = const_iterator;
  using value_type = std::string_view;

  PackedLines() = default;
  explicit PackedLines(const std::vector<std::string>& lines);
  PackedLines(const PackedLines&) = default;
  PackedLines(PackedLines&&) noexcept = default;
  PackedLines& operator=(const PackedLines&) = default;
  // Frees the storage held before: a moved string of a few bytes would
  // otherwise be copied into it and keep it.
  PackedLines& operator=(PackedLines&& other) noexcept;
  // Starts with 64-bit ends whatever the size (for tests of that table).
  struct Wide {};
  explicit PackedLines(Wide) : wide_(true) {}

  // The lines of a text that ends them in CR LF, LF or a lone CR, built in
  // the text's own buffer: the line ends are squeezed out in place. A final
  // line break opens no empty last line; a last line without one is kept.
  static PackedLines FromText(std::string text);

  size_t size() const { return wide_ ? ends64_.size() : ends32_.size(); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](size_t i) const {
    const size_t from = i ? End(i - 1) : 0;
    return std::string_view(bytes_.data() + from, End(i) - from);
  }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void push_back(std::string_view line);
  // Takes the other's lines after these (the buffer itself when this is empty).
  void append(PackedLines&& other);
  void insert(size_t at, std::string_view line);
  // The lines of any range of strings or views, before line `at`.
  template <class Range>
  void insert_lines(size_t at, const Range& lines);
  void erase(size_t at) { erase(at, at + 1); }
  void erase(size_t from, size_t to);
  // Keeps the storage for the next lines.
  void clear();
  // Room for this many lines and bytes of text in all.
  void reserve(size_t lines, size_t textBytes);
  // Lines and bytes of text the storage has room for.
  size_t capacity() const { return wide_ ? ends64_.capacity() : ends32_.capacity(); }
  size_t text_capacity() const { return bytes_.capacity(); }
  // All the lines' bytes, back to back.
  std::string_view text() const { return bytes_; }
  bool wide() const { return wide_; }

  std::vector<std::string> ToVector() const;

  friend bool operator==(const PackedLines& a, const PackedLines& b) {
    return a.bytes_ == b.bytes_ && a.size() == b.size() && a.SameEnds(b);
  }
  friend bool operator!=(const PackedLines& a, const PackedLines& b) { return !(a == b); }
  friend bool operator==(const PackedLines& a, const std::vector<std::string>& b);
  friend bool operator==(const std::vector<std::string>& a, const PackedLines& b) { return b == a; }
  friend bool operator!=(const PackedLines& a, const std::vector<std::string>& b) { return !(a == b); }
  friend bool operator!=(const std::vector<std::string>& a, const PackedLines& b) { return !(b == a); }

 private:
  size_t End(size_t i) const { return wide_ ? static_cast<size_t>(ends64_[i]) : ends32_[i]; }
  bool SameEnds(const PackedLines& other) const;
  // Switches to 64-bit ends when the text's size no longer fits 32 bits.
  void WidenFor(uint64_t textSize);
  void PushEnd(uint64_t end) {
    if (wide_) ends64_.push_back(end);
    else ends32_.push_back(static_cast<uint32_t>(end));
  }
  // Adds delta to the ends of lines from..size()-1.
  void ShiftEnds(size_t from, int64_t delta);
  // Opens `count` lines of `bytes` bytes in all before line at, their ends
  // still to be set; returns where their bytes go.
  size_t Open(size_t at, size_t count, size_t bytes);
  void SetEnd(size_t i, uint64_t end) {
    if (wide_) ends64_[i] = end;
    else ends32_[i] = static_cast<uint32_t>(end);
  }

  std::string bytes_;
  std::vector<uint32_t> ends32_;  // while !wide_
  std::vector<uint64_t> ends64_;  // while wide_
  bool wide_ = false;
};

template <class Range>
void PackedLines::insert_lines(size_t at, const Range& lines) {
  size_t count = 0, bytes = 0;
  for (const auto& line : lines) ++count, bytes += std::string_view(line).size();
  if (count == 0) return;
  size_t pos = Open(at, count, bytes);
  size_t i = at;
  for (const auto& line : lines) {
    const std::string_view v(line);
    if (!v.empty()) std::char_traits<char>::copy(bytes_.data() + pos, v.data(), v.size());
    pos += v.size();
    SetEnd(i++, pos);
  }
}

// Dictionary order (see DictLess), stable; lines already in order cost one
// pass. A list out of order is rebuilt once in its new order.
void SortDict(PackedLines& lines);

// Read access to a vector of strings or to packed lines alike.
class LinesView {
 public:
  using const_iterator = LineIterator<LinesView>;
  using iterator = const_iterator;
  using value_type = std::string_view;

  LinesView() = default;
  LinesView(const std::vector<std::string>& lines) : vector_(&lines) {}  // NOLINT: a view of either kind
  LinesView(const PackedLines& lines) : packed_(&lines) {}               // NOLINT

  size_t size() const { return packed_ ? packed_->size() : vector_ ? vector_->size() : 0; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](size_t i) const {
    return packed_ ? (*packed_)[i] : std::string_view((*vector_)[i]);
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  std::vector<std::string> ToVector() const;

 private:
  const std::vector<std::string>* vector_ = nullptr;
  const PackedLines* packed_ = nullptr;
};

}  // namespace common
