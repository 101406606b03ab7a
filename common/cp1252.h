// Windows-1252, the 8-bit encoding of every stored text. One table serves the
// windows and the rich-text code; the five undefined bytes map to the C1
// code points of the same value and back.
#pragma once
#include <string>
#include <string_view>

namespace common {

char32_t Cp1252ToUnicode(unsigned char byte);
// The 1252 byte for a code point; ok false (and '?') when 1252 cannot hold it.
char UnicodeToCp1252(char32_t cp, bool* ok = nullptr);

std::string Cp1252ToUtf8(std::string_view bytes);
std::u32string Cp1252ToU32(std::string_view bytes);
// Invalid UTF-8 and characters outside 1252 become "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string U32ToCp1252(std::u32string_view text);
// Between the two Unicode forms a malformed sequence or an invalid code point
// becomes U+FFFD.
std::string U32ToUtf8(std::u32string_view text);
std::u32string Utf8ToU32(std::string_view utf8);

}  // namespace common
