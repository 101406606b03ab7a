// lexbin's own character sets and entry text routines: the normal form of an
// entry (trim, StripParens, OneSpace, StripPunct) and the cull's word reader.
#pragma once
#include <string>
#include <string_view>
#include "common/charset.h"

namespace lexbin {

// Every 8-bit character except NUL, blank, A-Z, a-z and "{", "|", "}": the set
// before start-up takes "-" and "." out of it.
common::CharSet InitialPunctSet();
// The set in use after start-up: InitialPunctSet without "-" and ".".
common::CharSet StartupPunctSet();
// What separates words in the cull: everything except NUL, A-Z, a-z, "{|}".
const common::CharSet& WordDelimiters();

// Drops every part from "(" to the next ")" (no nesting), a ")" outside a
// part alone, and the rest after an unclosed "("; then trims.
std::string StripParens(std::string_view text);
// Trims and collapses runs of blanks (code 32) to one; a text that is empty
// after trimming comes back unchanged.
std::string OneSpace(std::string_view text);
std::string StripPunct(std::string_view text, const common::CharSet& punct);
// trim, StripParens, OneSpace, StripPunct, in this order; case stays.
std::string NormalizeItem(std::string_view text, const common::CharSet& punct);

// Reads words off a text from the front without copying what is left, so a
// long single-line text is walked once. Each Next() is one GetWord step.
class WordScanner {
 public:
  WordScanner(std::string_view text, const common::CharSet& delimiters);
  // True while text is left (the loop condition "the line is not empty").
  bool HasText() const { return pos_ < end_; }
  // The next word (trimmed); empty when only delimiters were left.
  std::string Next();
  // The window on the text that is left.
  size_t Position() const { return pos_; }
  size_t End() const { return end_; }

 private:
  void SkipDelimiters(bool alsoBlanks);
  std::string_view text_;
  const common::CharSet& delims_;
  size_t pos_ = 0;
  size_t end_ = 0;
};

// The next word of text and text shortened behind it, as one step of the
// scanner (for callers that keep the text themselves).
std::string GetWord(std::string& text, const common::CharSet& delimiters);

}  // namespace lexbin
