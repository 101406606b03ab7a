// Code page tables made from glibc's converters on first use and kept for
// the run; the programs read one document at a time on one thread, but the
// lock keeps a second reader safe all the same.
#include "common/code_pages.h"

#include <iconv.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "common/cp1252.h"

namespace common {

namespace {

const char* IconvName(int codePage) {
  switch (codePage) {
    case 874: return "CP874";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case kCodePageMacRoman: return "MACINTOSH";
    case 437: return "CP437";
    case 850: return "CP850";
    default: return nullptr;
  }
}

// One byte at a time, so converters that combine a letter with the accent
// after it (1255, 1258) give the characters as they stand, and the state is
// flushed and reset after each byte.
std::unique_ptr<CodePageTable> BuildTable(const char* name) {
  iconv_t cd = iconv_open("UTF-32LE", name);
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  auto table = std::make_unique<CodePageTable>();
  for (int b = 0; b < 256; ++b) {
    (*table)[b] = b < 0x80 ? static_cast<char32_t>(b) : U'\uFFFD';
    if (b < 0x80) continue;
    char in = static_cast<char>(b);
    unsigned char out[16];
    char* inPtr = &in;
    size_t inLeft = 1;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (r != static_cast<size_t>(-1)) iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t produced = sizeof out - outLeft;
    if (r == static_cast<size_t>(-1) || produced < 4) continue;
    (*table)[b] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
  }
  iconv_close(cd);
  return table;
}

const CodePageTable& Table1252() {
  static const CodePageTable table = [] {
    CodePageTable t{};
    for (int b = 0; b < 256; ++b) t[b] = Cp1252ToUnicode(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}

}  // namespace

const CodePageTable* FindCodePage(int codePage) {
  if (codePage == kCodePage1252) return &Table1252();
  const char* name = IconvName(codePage);
  if (!name) return nullptr;
  static std::mutex lock;
  static std::map<int, std::unique_ptr<CodePageTable>> tables;
  std::lock_guard<std::mutex> hold(lock);
  auto it = tables.find(codePage);
  if (it == tables.end()) it = tables.emplace(codePage, BuildTable(name)).first;
  return it->second.get();
}

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 77: return kCodePageMacRoman;
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Central European
    case 254: return 437;   // PC 437
    case 255: return 437;   // OEM, the original PC set
    case 128: return 932;   // the East Asian sets have no table here: their
    case 129: return 949;   // documents read as 1252 and say so
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    default: return 0;
  }
}

}  // namespace common
