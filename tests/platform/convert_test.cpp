// Text, colour and font conversions between the stored values and Qt.
#include <gtest/gtest.h>

#include <QFontInfo>
#include "platform/qt/convert.h"

using namespace platform;

// Each byte string must convert to its QString and back unchanged. Byte 0x80 becomes U+20AC, and
// bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D become the code points of the same value, so no byte is
// lost on the way back.
TEST(Convert, Cp1252TextRoundTripsThroughQString) {
  struct Case { std::string bytes; QString text; };
  const Case cases[] = {
      {"plain", QStringLiteral("plain")},
      {"\xA9 2003", QString::fromUtf8("\u00A9 2003")},
      {"\x80", QString(QChar(0x20AC))},
      {"\x81\x8D\x8F\x90\x9D", QString::fromUcs4(U"\u0081\u008D\u008F\u0090\u009D")},
      {"\x93q\x94", QString::fromUtf8("\u201Cq\u201D")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ToQString(c.bytes), c.text);
    EXPECT_EQ(FromQString(c.text), c.bytes);
  }
  // A character with no single-byte form comes back as "?".
  EXPECT_EQ(FromQString(QString::fromUtf8("a\u4E2Dz")), "a?z");
}

// A lone "\r" and a "\r\n" each become one "\n"; a lone "\n" stays; the last byte is decoded like
// any other text.
TEST(Convert, MessageCarriageReturnsBreakLines) {
  EXPECT_EQ(MessageToQString("one\rtwo\r\nthree\n\xA9"), QString::fromUtf8("one\ntwo\nthree\n\u00A9"));
}

// An unknown system colour index such as 99 gives black.
TEST(Convert, WinColorsAndSystemColors) {
  struct Case { common::WinColor value; QColor expected; };
  const Case cases[] = {
      {common::kClRed, QColor(255, 0, 0)},
      {common::kClSkyBlue, QColor(0xA6, 0xCA, 0xF0)},
      {common::kClMoneyGreen, QColor(0xC0, 0xDC, 0xC0)},
      {common::SystemColor(common::kColorWindow), QColor(255, 255, 255)},
      {common::SystemColor(common::kColorWindowText), QColor(0, 0, 0)},
      {common::SystemColor(common::kColorBtnFace), QColor(212, 208, 200)},
      {common::SystemColor(common::kColorInfoBk), QColor(255, 255, 225)},
      {common::SystemColor(common::kColorActiveCaption), QColor(10, 36, 106)},
      {common::SystemColor(99), QColor(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WinColorToQColor(c.value), c.expected);
  }
  // Converting back yields the named constant, not just an equal colour.
  EXPECT_EQ(QColorToWinColor(QColor(0xA6, 0xCA, 0xF0)), common::kClSkyBlue);
}

// Name, point size, bold and underline survive the round trip through QFont.
TEST(Convert, FontSpecKeepsWindowsNameAndSizing) {
  common::FontSpec value;
  value.name = "Courier New";
  value.size = 10;
  value.bold = true;
  value.underline = true;
  QFont font = FontSpecToQFont(value);
  EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(font.pointSize(), 10);
  EXPECT_EQ(QFontToFontSpec(font), value);

  // When pixelHeight is set and size is 0, the font is sized in pixels, and reading it back keeps
  // pixelHeight.
  value.pixelHeight = 27;
  value.size = 0;
  font = FontSpecToQFont(value);
  EXPECT_EQ(font.pixelSize(), 27);
  EXPECT_EQ(QFontToFontSpec(font).pixelHeight, 27);
}

// Courier New must resolve to a fixed-pitch family and Arial to a proportional one, whatever fonts
// the machine has.
TEST(Convert, SubstitutionsFindInstalledFamilies) {
  // The test main installs the substitutions, as the programs do.
  EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Courier New"))).fixedPitch());
  EXPECT_FALSE(QFontInfo(QFont(QStringLiteral("Arial"))).fixedPitch());
  EXPECT_FALSE(QFont::substitutes(QStringLiteral("MS Sans Serif")).isEmpty());
  EXPECT_FALSE(QFont::substitutes(QStringLiteral("Times New Roman")).isEmpty());
}
