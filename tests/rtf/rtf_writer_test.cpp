// The RTF writer and the model's line building: round trips through the
// reader, stable bytes, escaping, tables in first-use order, plain text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "rtf_test_util.h"

using common::CharFormat;
using common::ParaAlign;
using common::ParaFormat;
using common::RtfDocument;
using rtftest::Styled;

namespace {

const CharFormat kDefault = rtftest::Font("MS Sans Serif", 16);

// A document that uses every feature the writer has to carry.
RtfDocument Sample() {
  RtfDocument doc;
  const CharFormat arial = rtftest::Font("Arial", 20);
  common::AppendLine(doc, U"Title", Styled("Times New Roman", 32, true, false, false, false),
                     ParaFormat{ParaAlign::kCenter, 0, 0, 0});
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  p.format = ParaFormat{ParaAlign::kJustify, 360, 360, 144};
  p.Append(U"plain ", arial);
  p.Append(U"bold", Styled("Arial", 20, true, false, false, false));
  p.Append(U" italic", Styled("Arial", 20, false, true, false, false));
  p.Append(U" under", Styled("Arial", 20, false, false, true, false, common::kClRed));
  p.Append(U" struck", Styled("Arial", 20, false, false, false, true, common::Rgb(1, 2, 3)));
  p.Append(U" all", Styled("Courier New", 24, true, true, true, true, common::kClRed));
  p.Append(U"  spaced  ", arial);
  common::AppendLine(doc, U"Caf\u00e9 \u00a9 \u20ac \u2014 \u03a9 \u4e2d \U0001F600 \uFFFF",
                     arial, ParaFormat{ParaAlign::kRight, 0, 0, 0});
  common::AppendLine(doc, U"a\\b{c}d\te\u2028f;", arial);
  common::AppendLine(doc, U"\u0081\u008d\u00a0\u00ad 7 digits 123", rtftest::Font("Caf\u00e9", 16));
  doc.paragraphs.emplace_back();  // an empty line
  common::AppendLine(doc, U"hanging", arial, ParaFormat{ParaAlign::kLeft, -200, 0, 0});
  doc.paragraphs.emplace_back();  // an empty last line survives too
  return doc;
}

TEST(RtfWriter, ModelToRtfToModelIsTheSame) {
  RtfDocument one;
  common::AppendLine(one, U"x", kDefault);
  struct Case {
    const char* name;
    RtfDocument doc;
  } cases[] = {{"empty", RtfDocument()}, {"one line", one}, {"sample", Sample()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rtf = common::WriteRtf(c.doc, kDefault);
    EXPECT_EQ(common::ReadRtf(rtf), c.doc) << rtf;
  }
}

// Values no page or code point can hold are brought into range when read, so
// that reading what was written gives the same document.
TEST(RtfWriter, OutOfRangeValuesReadWriteReadTheSame) {
  struct Case {
    const char* body;
    std::u32string text;  // empty: the text is not checked
  } cases[] = {
      {"\\fi-2147483648 a\\par", U""},
      {"\\li720\\fi2147483647 a\\par", U""},
      {"\\li-2147483648\\fi-2147483648\\ri-99999999999 a\\par", U""},
      {"\\u-99999?a\\par", U"\uFFFDa"},
      {"\\u99999999999?a\\par", U"\uFFFDa"},
      {"\\u1114112?a\\par", U"\uFFFDa"},
      {"\\u-9216?b\\par", U"\uFFFDb"},  // a lone low surrogate
      {"\\u-10179?\\u-8704?\\par", U"\U0001F600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const RtfDocument once = common::ReadRtf(std::string("{\\rtf1\\ansi ") + c.body + "}");
    ASSERT_EQ(once.paragraphs.size(), 1u);
    const ParaFormat& f = once.paragraphs[0].format;
    for (int indent : {f.leftIndent, f.rightIndent, common::RtfLeftIndent(f), common::RtfFirstLineIndent(f)}) {
      EXPECT_LE(indent, common::kMaxIndentTwips);
      EXPECT_GE(indent, -common::kMaxIndentTwips);
    }
    if (!c.text.empty()) EXPECT_EQ(once.paragraphs[0].Text(), c.text);
    // The writer names its default font, so the runs' formats differ.
    const std::string rtf = common::WriteRtf(once, kDefault);
    const RtfDocument twice = common::ReadRtf(rtf);
    ASSERT_EQ(twice.paragraphs.size(), 1u) << rtf;
    EXPECT_EQ(twice.paragraphs[0].format, f) << rtf;
    EXPECT_EQ(twice.paragraphs[0].Text(), once.paragraphs[0].Text()) << rtf;
  }
}

TEST(RtfWriter, IndentsAndCodePointsOutOfRangeInTheModelAreWrittenInRange) {
  RtfDocument doc;
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  p.format = ParaFormat{ParaAlign::kLeft, INT_MAX, INT_MIN, INT_MIN};
  p.Append(std::u32string{U'x', char32_t{0xD800}, char32_t{0x110000}}, kDefault);
  const RtfDocument back = common::ReadRtf(common::WriteRtf(doc, kDefault));
  ASSERT_EQ(back.paragraphs.size(), 1u);
  EXPECT_EQ(back.paragraphs[0].Text(), U"x\uFFFD\uFFFD");
  EXPECT_EQ(common::RtfLeftIndent(back.paragraphs[0].format), common::RtfLeftIndent(p.format));
  EXPECT_EQ(back.paragraphs[0].format.rightIndent, -common::kMaxIndentTwips);
}

TEST(RtfWriter, OwnFileReadAndWrittenAgainIsTheSameBytes) {
  const std::string own = rtftest::Fixture("own.rtf");
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(common::WriteRtf(common::ReadRtf(own), kDefault), own);
  // The stored file is what the writer makes of the sample today.
  EXPECT_EQ(common::WriteRtf(Sample(), kDefault), own);
}

TEST(RtfWriter, HeaderTablesAndEscapes) {
  RtfDocument doc;
  common::AppendLine(doc, U"a", rtftest::Font("Zeta", 20));
  common::AppendLine(doc, U"b", Styled("Alpha", 20, false, false, false, false, common::Rgb(0, 0, 255)));
  common::AppendLine(doc, U"c", Styled("Zeta", 20, false, false, false, false, common::kClRed));
  common::AppendLine(doc, U"\u00e9\u0416\u7fff\u8000{}\\", CharFormat());
  const std::string rtf = common::WriteRtf(doc, kDefault);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl", 0), 0u) << rtf;
  EXPECT_NE(rtf.find("{\\f0\\fnil\\fcharset0 Zeta;}{\\f1\\fnil\\fcharset0 Alpha;}"
                     "{\\f2\\fnil\\fcharset0 MS Sans Serif;}}"),
            std::string::npos)
      << rtf;
  EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"), std::string::npos) << rtf;
  // 1252 as \'hh, the rest as \uN? with N a signed 16-bit number.
  EXPECT_NE(rtf.find("\\'e9\\u1046?\\u32767?\\u-32768?\\{\\}\\\\\\par"), std::string::npos) << rtf;
  // The run that names no font takes the control's font; it names no size
  // either, so it goes back to none.
  EXPECT_NE(rtf.find("\\plain\\f2\\'e9"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

// Text that had no size keeps none, so that every reader gives it the size
// such text has (12 pt), not the size of the control that saved it.
TEST(RtfWriter, RunsWithoutASizeAreWrittenWithNone) {
  const CharFormat none = rtftest::Font("Arial", 0);
  const CharFormat boldRedNone = Styled("Times", 0, true, false, true, false, common::kClRed);
  const CharFormat big = Styled("Times", 40, false, true, false, true);
  struct Case {
    const char* name;
    std::vector<common::RtfRun> runs;
    bool plain;  // whether \plain is needed to get back to no size
  } cases[] = {
      {"no size anywhere", {{U"a", none}, {U"b", boldRedNone}}, false},
      {"none, sized, none", {{U"a", none}, {U"b", big}, {U"c", none}}, true},
      {"sized, then styled none", {{U"a", big}, {U"b", boldRedNone}, {U"c", big}}, true},
      {"sized, none in another font", {{U"a", rtftest::Font("Arial", 24)}, {U"b", boldRedNone}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RtfDocument doc;
    for (const common::RtfRun& run : c.runs) doc.paragraphs.emplace_back().Append(run.text, run.format);
    const std::string rtf = common::WriteRtf(doc, kDefault);
    EXPECT_EQ(common::ReadRtf(rtf), doc) << rtf;
    EXPECT_EQ(rtf.find("\\fs16"), std::string::npos) << rtf;  // never the control's size
    EXPECT_EQ(rtf.find("\\plain") != std::string::npos, c.plain) << rtf;
  }
  // Within one paragraph too, and the unsized first run writes no \fs at all.
  RtfDocument doc;
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  p.Append(U"body ", none);
  p.Append(U"big", big);
  p.Append(U" body", boldRedNone);
  const std::string rtf = common::WriteRtf(doc, kDefault);
  EXPECT_EQ(common::ReadRtf(rtf), doc) << rtf;
  EXPECT_NE(rtf.find("\\pard\\f0 body \\f1\\fs40\\i\\strike big\\plain\\f1\\cf1\\b\\ul  body"),
            std::string::npos)
      << rtf;
}

// Font names come back whole: the characters RTF escapes, ";" (which ends an
// entry), tabs, and names 1252 cannot hold; each with its family, each name
// on its own and all of them in one table.
TEST(RtfWriter, FontNamesAndFamiliesReadBackTheSame) {
  using common::FontFamily;
  const struct {
    std::string name;
    FontFamily family;
  } fonts[] = {{"}", FontFamily::kNil},
               {"{", FontFamily::kRoman},
               {"\\", FontFamily::kSwiss},
               {"A{B}", FontFamily::kModern},
               {"Back\\slash", FontFamily::kScript},
               {"{\\}", FontFamily::kDecor},
               {"Caf\u00e9 \u20ac", FontFamily::kTech},
               {"\u0081\u008d\u008f\u0090\u009d", FontFamily::kBidi},
               {"Tab\there", FontFamily::kNil},
               {"\tTab\t", FontFamily::kNil},
               {"a }b", FontFamily::kNil},
               {"a;b", FontFamily::kSwiss},
               {";", FontFamily::kNil},
               {";;", FontFamily::kModern},
               {"\u0410\u0431\u0432 Cyr", FontFamily::kRoman},
               {"Uni\u0416Face", FontFamily::kSwiss},
               {"\u5b8b\u4f53", FontFamily::kNil},
               {"\U0001F600 1", FontFamily::kDecor},
               {"Ctrl\x01\x1f", FontFamily::kNil},
               {"\u2028\u00a0\u00ad", FontFamily::kNil},
               {"Arial", FontFamily::kModern},  // the same name in two families stays two fonts
               {"Arial", FontFamily::kSwiss}};
  RtfDocument all;
  for (const auto& font : fonts) {
    SCOPED_TRACE(font.name);
    RtfDocument doc;
    common::AppendLine(doc, U"x", rtftest::Font(font.name, 20, font.family));
    common::AppendLine(all, U"x", rtftest::Font(font.name, 20, font.family));
    const std::string rtf = common::WriteRtf(doc, kDefault);
    EXPECT_EQ(common::ReadRtf(rtf), doc) << rtf;
  }
  const std::string rtf = common::WriteRtf(all, kDefault);
  EXPECT_EQ(common::ReadRtf(rtf), all) << rtf;
  // Runs that name no font take the control's font with its family.
  RtfDocument unnamed;
  common::AppendLine(unnamed, U"x", CharFormat());
  const CharFormat courier = rtftest::Font("Courier New", 20, FontFamily::kModern);
  const CharFormat back = common::ReadRtf(common::WriteRtf(unnamed, courier)).paragraphs.at(0).runs.at(0).format;
  EXPECT_EQ(back.fontName, courier.fontName);
  EXPECT_EQ(back.family, courier.family);
}

// \plain, which brings a run back to no size, also clears its styles, colour
// and font: each is written again for the run after it.
TEST(RtfWriter, EachStyleIsCarriedAcrossTheResetToNoSize) {
  auto with = [](void (*set)(CharFormat&), int halfPoints) {
    CharFormat f = rtftest::Font("Second", halfPoints);
    set(f);
    return f;
  };
  struct Case {
    const char* name;
    void (*set)(CharFormat&);
  } cases[] = {
      {"bold", [](CharFormat& f) { f.bold = true; }},
      {"italic", [](CharFormat& f) { f.italic = true; }},
      {"underline", [](CharFormat& f) { f.underline = true; }},
      {"strike-out", [](CharFormat& f) { f.strikeOut = true; }},
      {"colour", [](CharFormat& f) { f.color = common::kClRed; }},
      {"all of them", [](CharFormat& f) { f.bold = f.italic = f.underline = f.strikeOut = true; }},
  };
  for (const Case& c : cases) {
    for (bool oneParagraph : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (oneParagraph ? ", one paragraph" : ", two paragraphs"));
      RtfDocument doc;
      // A first run in the default font, so that the styled runs' font is no
      // font 0 that the reset would bring back by itself.
      doc.paragraphs.emplace_back().Append(U"first ", rtftest::Font("First", 0));
      doc.paragraphs.back().Append(U"sized", with(c.set, 28));
      if (!oneParagraph) doc.paragraphs.emplace_back();
      doc.paragraphs.back().Append(U" no size", with(c.set, 0));
      const std::string rtf = common::WriteRtf(doc, kDefault);
      ASSERT_NE(rtf.find("\\plain"), std::string::npos) << rtf;
      EXPECT_EQ(common::ReadRtf(rtf), doc) << rtf;
    }
  }
}

TEST(RtfWriter, EmptyDocumentStillNamesItsDefaultFont) {
  const std::string rtf = common::WriteRtf(RtfDocument(), kDefault);
  EXPECT_EQ(rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n}\r\n");
  EXPECT_TRUE(common::ReadRtf(rtf).paragraphs.empty());
}

TEST(RtfWriter, PlainTextIsCp1252LinesEndedByCrLf) {
  RtfDocument doc;
  common::AppendLine(doc, U"caf\u00e9 \u03a9", kDefault);
  doc.paragraphs.emplace_back();
  common::AppendLine(doc, U"a\u2028b\tc", kDefault);
  EXPECT_EQ(common::WritePlainText(doc), "caf\xe9 ?\r\n\r\na\r\nb\tc\r\n");
  EXPECT_EQ(common::WritePlainText(RtfDocument()), "");
  // Plain text read back gives the same lines.
  EXPECT_EQ(common::ParagraphLines(common::ReadPlainText(common::WritePlainText(doc))),
            (std::vector<std::string>{"caf\xe9 ?", "", "a", "b\tc"}));
}

TEST(RtfWriter, CountsWhatPlainTextWritesAsQuestionMarks) {
  struct Case {
    std::u32string text;
    size_t unwritable;
  } cases[] = {
      {U"", 0},
      {U"caf\u00e9 \u20ac \u0081 ?", 0},            // 1252 holds all of these; a real "?" is no loss
      {U"\u041a\u043e\u0442 cat", 3},                // Cyrillic
      {U"a\u2028b \u03a9\U0001F600", 2},            // the soft break is a line end, not a loss
  };
  for (const Case& c : cases) {
    RtfDocument doc;
    common::AppendLine(doc, c.text, kDefault);
    SCOPED_TRACE(common::WritePlainText(doc));
    EXPECT_EQ(common::CountPlainTextUnwritable(doc), c.unwritable);
    const std::string plain = common::WritePlainText(doc);
    // As many "?" as the text had, plus the ones it cannot hold.
    size_t marks = 0, given = 0;
    for (char ch : plain) marks += ch == '?';
    for (char32_t cp : c.text) given += cp == U'?';
    EXPECT_EQ(marks, given + c.unwritable);
  }
}

TEST(RtfDocumentModel, LinesAppendWithTheirFontAndRunsMerge) {
  common::FontSpec pixels;
  pixels.name = "Arial";
  pixels.pixelHeight = 13;
  pixels.bold = true;
  pixels.color = common::kClRed;
  common::FontSpec points;
  points.name = "Times New Roman";
  points.size = 14;
  points.italic = true;
  points.color = common::SystemColor(common::kColorWindowText);
  const CharFormat fromPixels = common::CharFormatFromFont(pixels);
  EXPECT_EQ(fromPixels, Styled("Arial", 20, true, false, false, false, common::kClRed));  // 13 px = 10 pt
  EXPECT_EQ(common::CharFormatFromFont(points), Styled("Times New Roman", 28, false, true, false, false));

  RtfDocument doc;
  common::AppendLine(doc, std::string_view("caf\xe9"), fromPixels);
  common::AppendLine(doc, std::string_view(""), fromPixels);
  ASSERT_EQ(doc.paragraphs.size(), 2u);
  EXPECT_EQ(doc.paragraphs[0].runs, (std::vector<common::RtfRun>{{U"caf\u00e9", fromPixels}}));
  EXPECT_TRUE(doc.paragraphs[1].runs.empty());

  common::RtfParagraph p;
  p.Append(U"a", fromPixels);
  p.Append(U"b", fromPixels);
  p.Append(U"", kDefault);
  p.Append(U"c", kDefault);
  EXPECT_EQ(p.runs.size(), 2u);
  EXPECT_EQ(p.Text(), U"abc");
}

}  // namespace
