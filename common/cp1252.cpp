// The Windows-1252 table and the conversions between stored 8-bit text,
// UTF-32 and UTF-8. Bytes 0x00-0x7F and 0xA0-0xFF are their own code points.
#include "common/cp1252.h"

namespace common {

namespace {

// 0x80-0x9F; the five bytes that 1252 leaves undefined keep their C1 code
// point so that any byte survives a trip through Unicode.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at i and moves i past it. A malformed sequence
// (bad lead byte, missing continuation, overlong form, surrogate, beyond
// U+10FFFF) gives U+FFFD and skips only its lead byte, so decoding picks up
// again at the next byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + static_cast<size_t>(extra) >= s.size()) {  // cut off at the end
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

char UnicodeToCp1252(char32_t cp, bool* ok) {
  if (ok) *ok = true;
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == cp) return static_cast<char>(0x80 + k);
  if (ok) *ok = false;
  return '?';
}

std::u32string Cp1252ToU32(std::string_view bytes) {
  std::u32string r;
  r.reserve(bytes.size());
  for (char c : bytes) r.push_back(Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return r;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string r;
  r.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(r, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return r;
}

std::string U32ToCp1252(std::u32string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char32_t cp : text) r.push_back(UnicodeToCp1252(cp));
  return r;
}

std::string U32ToUtf8(std::u32string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(r, cp);
  return r;
}

std::u32string Utf8ToU32(std::string_view utf8) {
  std::u32string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) r.push_back(DecodeUtf8(utf8, i));
  return r;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) r.push_back(UnicodeToCp1252(DecodeUtf8(utf8, i)));
  return r;
}

}  // namespace common
