// lexbin's character sets and entry text routines.
#include "lexbin/core/text_rules.h"

#include "common/text.h"

namespace lexbin {

namespace {
// Only ASCII letters count here, so every byte from 128 to 255 lands in both punctuation sets and
// in the word delimiters.
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsTrimmed(unsigned char c) { return c <= 0x20; }
}  // namespace

common::CharSet InitialPunctSet() {
  common::CharSet set;
  // The counter is an int starting at 1, so NUL stays out and 255 is reached without an unsigned
  // char wrapping to 0 and looping forever.
  for (int c = 1; c < 256; ++c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u == ' ' || IsLetter(u) || u == '{' || u == '|' || u == '}') continue;
    set.Add(static_cast<char>(u));
  }
  return set;
}

common::CharSet StartupPunctSet() {
  common::CharSet set = InitialPunctSet();
  set.Remove('-').Remove('.');
  return set;
}

const common::CharSet& WordDelimiters() {
  // Built once, on the first call, by the immediately called lambda; unlike InitialPunctSet, this
  // set keeps the blank, so words split at spaces.
  static const common::CharSet set = [] {
    common::CharSet s;
    for (int c = 1; c < 256; ++c) {
      unsigned char u = static_cast<unsigned char>(c);
      if (IsLetter(u) || u == '{' || u == '|' || u == '}') continue;
      s.Add(static_cast<char>(u));
    }
    return s;
  }();
  return set;
}

// Example: "cat (noun) )x" keeps "cat ", drops "(noun)", skips the lone ")" and keeps "x", giving
// "cat  x" with two blanks, which OneSpace collapses inside NormalizeItem.
std::string StripParens(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool dropping = false;
  for (char c : text) {
    if (dropping) {
      if (c == ')') dropping = false;
    } else if (c == '(') {
      dropping = true;
    } else if (c != ')') {
      out += c;
    }
  }
  return common::Trim(out);
}

std::string OneSpace(std::string_view text) {
  std::string trimmed = common::Trim(text);
  if (trimmed.empty()) return std::string(text);
  std::string out;
  out.reserve(trimmed.size());
  for (char c : trimmed) {
    // Only code 32 collapses; tabs and other control bytes are copied as they are.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

std::string StripPunct(std::string_view text, const common::CharSet& punct) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!punct.Has(c)) out += c;
  return out;
}

// Example, with "!" in punct: "  The (a) cat!  " trims to "The (a) cat!", loses the part to "The
// cat!", collapses to "The cat!" and ends "The cat". Punctuation goes last, so "a , b" with "," in
// punct ends "a  b" with two blanks.
std::string NormalizeItem(std::string_view text, const common::CharSet& punct) {
  return StripPunct(OneSpace(StripParens(common::Trim(text))), punct);
}

WordScanner::WordScanner(std::string_view text, const common::CharSet& delimiters)
    : text_(text), delims_(delimiters), end_(text.size()) {}

void WordScanner::SkipDelimiters(bool alsoBlanks) {
  while (pos_ < end_) {
    unsigned char c = static_cast<unsigned char>(text_[pos_]);
    if (delims_.Has(static_cast<char>(c)) || (alsoBlanks && IsTrimmed(c))) {
      ++pos_;
    } else {
      break;
    }
  }
}

// Example with WordDelimiters: "  cat, dog " skips the blanks, takes "cat", trims end_ back to the
// "g" and skips ", ", leaving the window on "dog".
std::string WordScanner::Next() {
  SkipDelimiters(false);
  if (pos_ >= end_) return std::string();
  size_t start = pos_;
  while (pos_ < end_ && !delims_.Has(text_[pos_])) ++pos_;
  std::string word = common::Trim(text_.substr(start, pos_ - start));
  // What is left is trimmed at both ends and loses its leading delimiters.
  while (end_ > pos_ && IsTrimmed(static_cast<unsigned char>(text_[end_ - 1]))) --end_;
  SkipDelimiters(true);
  return word;
}

std::string GetWord(std::string& text, const common::CharSet& delimiters) {
  WordScanner scanner(text, delimiters);
  std::string word = scanner.Next();
  // The window left by the scanner is copied back, so text loses the word and the delimiters after
  // it.
  text = text.substr(scanner.Position(), scanner.End() - scanner.Position());
  return word;
}

}  // namespace lexbin
