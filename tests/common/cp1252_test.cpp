// The Windows-1252 table and the UTF-8/UTF-32 conversions built on it.
#include <gtest/gtest.h>

#include <string>

#include "common/cp1252.h"

namespace {

TEST(Cp1252Test, HighRowMapsAsTheCodePage) {
  struct Case {
    unsigned char byte;
    char32_t cp;
  };
  // Each pair is checked both ways: byte to code point and back.
  const Case cases[] = {
      {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x85, 0x2026}, {0x8A, 0x0160},
      {0x8C, 0x0152}, {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
      {0x94, 0x201D}, {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9C, 0x0153},
      {0x9F, 0x0178},
      // the five undefined bytes keep their own value
      {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
      // the rest are Latin-1
      {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0xA0, 0x00A0}, {0xA9, 0x00A9},
      {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(common::Cp1252ToUnicode(c.byte), c.cp);
    // ok starts false, so only the call can make it true; the later test starts it true for the
    // opposite check.
    bool ok = false;
    // The returned char may be signed, so it is cast back before comparing with the unsigned byte.
    EXPECT_EQ(static_cast<unsigned char>(common::UnicodeToCp1252(c.cp, &ok)), c.byte);
    EXPECT_TRUE(ok);
  }
}

TEST(Cp1252Test, EveryByteSurvivesUnicodeBothWays) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(common::U32ToCp1252(common::Cp1252ToU32(all)), all);
  EXPECT_EQ(common::Utf8ToCp1252(common::Cp1252ToUtf8(all)), all);
  // 256 distinct code points: the table is one to one
  const std::u32string u = common::Cp1252ToU32(all);
  // 256 values give 32640 pairs; ASSERT stops at the first duplicate.
  for (size_t i = 0; i < u.size(); ++i)
    for (size_t j = i + 1; j < u.size(); ++j) ASSERT_NE(u[i], u[j]) << i << " " << j;
}

TEST(Cp1252Test, WhatTheCodePageCannotHoldBecomesQuestionMark) {
  // 0x80, 0x82 and 0x9F are code points whose bytes the table gives to other characters, so they
  // have no byte; the rest lie beyond the table.
  const char32_t cases[] = {0x0080, 0x0082, 0x009F, 0x0100, 0x4E2D, 0x1F600, 0xFFFD};
  for (char32_t cp : cases) {
    SCOPED_TRACE(static_cast<unsigned>(cp));
    bool ok = true;
    EXPECT_EQ(common::UnicodeToCp1252(cp, &ok), '?');
    EXPECT_FALSE(ok);
  }
  // Each multi-byte sequence becomes one byte or one '?', so these 13 bytes become 8.
  EXPECT_EQ(common::Utf8ToCp1252("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "caf\xE9 \x80 ?");
}

TEST(Cp1252Test, Utf8OfStoredBytes) {
  EXPECT_EQ(common::Cp1252ToUtf8("\xA9 \x80\x93"), "\xC2\xA9 \xE2\x82\xAC\xE2\x80\x9C");
  EXPECT_EQ(common::U32ToUtf8(U"\U0001F600"), "\xF0\x9F\x98\x80");
  // The literal is split so that "a" is not read as a further hex digit of the escape before it.
  EXPECT_EQ(common::Utf8ToU32("\xF0\x9F\x98\x80" "a"), U"\U0001F600a");
}

TEST(Cp1252Test, MalformedUtf8NeverCrashesAndResyncs) {
  struct Case {
    std::string utf8;
    std::string want;
  };
  // Each bad or cut byte becomes one '?', and decoding restarts at the next byte: in "\xC3(" the
  // '(' is no continuation, so it stays.
  const Case cases[] = {
      {"a\xFF" "b", "a?b"},             // impossible byte
      {"a\x80" "b", "a?b"},             // stray continuation
      {"a\xC3", "a?"},                  // cut off at the end
      {"\xE2\x82", "??"},               // cut off three-byte form
      {"\xC3(", "?("},                  // missing continuation
      {"\xC0\xAF", "??"},               // overlong "/"
      {"\xED\xA0\x80", "???"},          // surrogate
      {"\xF4\x90\x80\x80", "????"},     // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(common::Utf8ToCp1252(c.utf8), c.want);
  }
  // Where Utf8ToCp1252 gives '?', Utf8ToU32 gives U+FFFD.
  EXPECT_EQ(common::Utf8ToU32("\xC3"), U"\uFFFD");
  // A lone surrogate is written as the UTF-8 form of U+FFFD.
  EXPECT_EQ(common::U32ToUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
