// A set of 8-bit characters and the puzzle maker's fixed sets.
#pragma once
#include <bitset>
#include <initializer_list>
#include <string_view>

namespace common {

class CharSet {
 public:
  CharSet() = default;
  CharSet(std::initializer_list<unsigned char> chars);
  static CharSet Of(std::string_view chars);
  static CharSet Range(unsigned char from, unsigned char to);

  bool Has(char c) const { return bits_.test(static_cast<unsigned char>(c)); }
  CharSet& Add(char c) { bits_.set(static_cast<unsigned char>(c)); return *this; }
  CharSet& Remove(char c) { bits_.reset(static_cast<unsigned char>(c)); return *this; }
  CharSet operator|(const CharSet& o) const { CharSet r; r.bits_ = bits_ | o.bits_; return r; }
  CharSet operator-(const CharSet& o) const { CharSet r; r.bits_ = bits_ & ~o.bits_; return r; }
  CharSet operator&(const CharSet& o) const { CharSet r; r.bits_ = bits_ & o.bits_; return r; }
  CharSet operator~() const { CharSet r; r.bits_ = ~bits_; return r; }
  bool operator==(const CharSet& o) const { return bits_ == o.bits_; }
  bool Empty() const { return bits_.none(); }
  size_t Count() const { return bits_.count(); }

 private:
  std::bitset<256> bits_;
};

// The puzzle maker's sets.
const CharSet& Vowels();      // A E I O U
const CharSet& Consonants();  // the other 21 upper-case letters
const CharSet& Separators();  // space and hyphen
const CharSet& Letters();     // A..Z
// Every character except #0, space, A-Z, a-z and "{", "|", "}".
const CharSet& DropSet();

}  // namespace common
