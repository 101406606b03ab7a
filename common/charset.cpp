// The 256-bit character set and the puzzle maker's fixed sets, built once.
#include "common/charset.h"

namespace common {

CharSet::CharSet(std::initializer_list<unsigned char> chars) {
  for (unsigned char c : chars) bits_.set(c);
}

CharSet CharSet::Of(std::string_view chars) {
  CharSet s;
  for (char c : chars) s.Add(c);
  return s;
}

CharSet CharSet::Range(unsigned char from, unsigned char to) {
  CharSet s;
  for (unsigned v = from; v <= to; ++v) s.bits_.set(v);
  return s;
}

const CharSet& Vowels() {
  static const CharSet s = CharSet::Of("AEIOU");
  return s;
}

const CharSet& Letters() {
  static const CharSet s = CharSet::Range('A', 'Z');
  return s;
}

const CharSet& Consonants() {
  static const CharSet s = Letters() - Vowels();
  return s;
}

const CharSet& Separators() {
  static const CharSet s = CharSet::Of(" -");
  return s;
}

const CharSet& DropSet() {
  // What survives cleaning: #0, space, both cases of A-Z and the three
  // characters that follow "z" in ASCII.
  static const CharSet s = ~(CharSet{0, ' '} | CharSet::Range('A', 'Z') |
                              CharSet::Range('a', 'z') | CharSet::Of("{|}"));
  return s;
}

}  // namespace common
