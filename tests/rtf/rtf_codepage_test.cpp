// Documents in other code pages: \ansicpg, a font's \fcharset or \cpg, and
// pages with no table; each reads to the right text and saves as 1252 with
// \uN so that it reads back the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/code_pages.h"
#include "common/cp1252.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "rtf_test_util.h"

using common::ReadRtf;
using common::RtfDocument;
using rtftest::Utf8Paragraphs;
using common::RtfLosses;

namespace {

struct Sample {
  int codePage;
  const char* text;  // UTF-8
};

// The same texts the fixtures in rtf/codepages hold, in their order.
const Sample kSamples[] = {
    {874, "สวัสดีครับ"},
    {1250, "Zażółć gęślą jaźń"},
    {1251, "Привет, мир"},
    {1252, "Café «crème» – €5"},
    {1253, "Καλημέρα κόσμε"},
    {1254, "Günaydın İstanbul şehri"},
    {1255, "שלום עולם"},
    {1256, "مرحبا بالعالم"},
    {1257, "Ąžuolas Šiauliai ūkis"},
    {1258, "Đông Nam Á"},
    {10000, "Café – naïve © ∞"},
    {437, "Größe ½ ░▒▓ Ç"},
    {850, "Ærøskøbing Ñandú ©"},
};


// Saved by our writer and read again: the same model, and a 1252 file.
void ExpectSavesAndReadsBack(const RtfDocument& doc) {
  common::CharFormat defaults = rtftest::Font("Arial", 20);
  const std::string saved = common::WriteRtf(doc, defaults);
  EXPECT_NE(saved.find("\\ansicpg1252"), std::string::npos);
  RtfLosses losses;
  const RtfDocument again = ReadRtf(saved, &losses);
  EXPECT_EQ(Utf8Paragraphs(again), Utf8Paragraphs(doc));
  EXPECT_FALSE(losses.Any());
  EXPECT_EQ(common::WriteRtf(again, defaults), saved);
}

TEST(RtfCodePages, DocumentCodePageReadsEachSample) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.codePage);
    RtfLosses losses;
    const RtfDocument doc =
        ReadRtf(rtftest::Fixture("codepages/ansicpg" + std::to_string(s.codePage) + ".rtf"), &losses);
    EXPECT_EQ(Utf8Paragraphs(doc), std::vector<std::string>{s.text});
    EXPECT_FALSE(losses.Any());
    ExpectSavesAndReadsBack(doc);
  }
}

TEST(RtfCodePages, EachFontsCharsetInOneDocument) {
  RtfLosses losses;
  const RtfDocument doc = ReadRtf(rtftest::Fixture("codepages/mixed.rtf"), &losses);
  std::vector<std::string> want;
  for (const Sample& s : kSamples) want.push_back(s.text);
  // A Cyrillic group inside a 1252 paragraph: the font decides byte by byte.
  want.push_back("Café При Café");
  EXPECT_EQ(Utf8Paragraphs(doc), want);
  EXPECT_FALSE(losses.Any());
  ExpectSavesAndReadsBack(doc);
}

TEST(RtfCodePages, WhichCodePageIsInForce) {
  struct Case {
    const char* rtf;
    const char* text;
  } cases[] = {
      // The font's charset outranks the document's code page.
      {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset161 A;}}\\f0 \\'e1}", "α"},
      // ANSI and default charsets leave it to the document.
      {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset1 B;}}\\f0 \\'e1\\f1 \\'e1}", "бб"},
      // \cpg outranks the charset.
      {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204\\cpg1253 A;}}\\f0 \\'e1}", "α"},
      // \deff names the font of text without \f.
      {"{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\'e1}", "б"},
      // \plain goes back to the default font and its page.
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\f1 \\'e1\\plain \\'e1}", "бá"},
      // A group's font ends with the group.
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}{\\f1 \\'e1}\\'e1}", "бá"},
      // The header words of the Mac and DOS sets.
      {"{\\rtf1\\mac \\'8e\\'d0}", "é–"},
      {"{\\rtf1\\pc \\'82\\'b0}", "é░"},
      {"{\\rtf1\\pca \\'9b}", "ø"},
      // Raw 8-bit bytes are read in the same page as \'hh.
      {"{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0}", "Пр"},
      // A byte the page leaves undefined.
      {"{\\rtf1\\ansi\\ansicpg1253 \\'aa}", "\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    RtfLosses losses;
    EXPECT_EQ(Utf8Paragraphs(ReadRtf(c.rtf, &losses)), std::vector<std::string>{c.text});
    EXPECT_TRUE(losses.unknownCodePages.empty());
  }
}

TEST(RtfCodePages, UnknownCodePageReadsAs1252AndIsReported) {
  RtfLosses losses;
  const RtfDocument doc = ReadRtf(rtftest::Fixture("codepages/ansicpg_unknown.rtf"), &losses);
  EXPECT_EQ(Utf8Paragraphs(doc), std::vector<std::string>{"Café crème"});
  EXPECT_EQ(losses.unknownCodePages, std::vector<int>{9999});
  EXPECT_TRUE(losses.Any());

  // Each page once, in the order met; an unknown page that no byte uses is no loss.
  ReadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 A;}{\\f1\\fcharset134 B;}{\\f2\\fcharset129 C;}}"
          "\\f1\\'e1\\f0\\'e1\\f1\\'e1 plain \\f2 ascii}",
          &losses);
  EXPECT_EQ(losses.unknownCodePages, (std::vector<int>{936, 932}));
  ReadRtf("{\\rtf1\\ansi\\ansicpg9999 only ascii}", &losses);
  EXPECT_FALSE(losses.Any());
}

TEST(RtfCodePages, TablesCoverTheHighHalf) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.codePage);
    const common::CodePageTable* t = common::FindCodePage(s.codePage);
    ASSERT_NE(t, nullptr);
    for (int b = 0; b < 0x80; ++b) EXPECT_EQ((*t)[b], static_cast<char32_t>(b));
    int defined = 0;
    for (int b = 0x80; b < 0x100; ++b) defined += (*t)[b] != U'\uFFFD';
    EXPECT_GT(defined, 80);
  }
  EXPECT_EQ(common::FindCodePage(936), nullptr);
  EXPECT_EQ(common::FindCodePage(0), nullptr);
}

}  // namespace
