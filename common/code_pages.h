// The 8-bit code pages that rich text from other writers may use: each turns
// into a table of 256 Unicode characters, built once through the C library's
// iconv, so that a byte of such a document reads as its writer meant it.
#pragma once
#include <array>

namespace common {

constexpr int kCodePage1252 = 1252;
constexpr int kCodePageMacRoman = 10000;

using CodePageTable = std::array<char32_t, 256>;

// The table of a Windows (874, 1250-1258), Mac Roman (10000) or DOS (437,
// 850) code page; nullptr for any other. Bytes below 0x80 are ASCII; a byte
// the code page leaves undefined reads as U+FFFD (1252 keeps its own table,
// with the undefined bytes as the C1 characters of the same value).
const CodePageTable* FindCodePage(int codePage);

// The code page of an RTF font character set (\fcharsetN); 0 for the sets
// that mean "the document's code page" (ANSI, default, symbol) and for
// values with no code page at all, so the document's one applies.
int CodePageOfCharset(int charset);

}  // namespace common
