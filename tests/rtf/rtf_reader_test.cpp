// The RTF reader: what each construct yields, the real writers' files, the
// paragraph-count rule, and input that is cut off or hostile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/rtf/reader.h"
#include "rtf_test_util.h"

using common::ParaAlign;
using common::ReadRtf;
using common::RtfDocument;
using rtftest::Utf8Paragraphs;

namespace {

// Wraps a bare body in the header "{\rtf1\ansi " and a closing brace, then reads it, so each case
// lists only its body. For example, "one\par two" is read as "{\rtf1\ansi one\par two}" and gives
// {"one", "two"} as UTF-8.
std::vector<std::string> Paras(const std::string& body) {
  return Utf8Paragraphs(ReadRtf("{\\rtf1\\ansi " + body + "}"));
}

// Walks the paragraphs and their runs in order and returns the first run whose text contains the
// needle. Because it matches substrings, a needle such as U"Caf" must occur in only one run, or an
// earlier run wins.
const common::RtfRun& RunWith(const RtfDocument& doc, const std::u32string& text) {
  for (const auto& p : doc.paragraphs)
    for (const auto& r : p.runs)
      if (r.text.find(text) != std::u32string::npos) return r;
  // The default run is a function-local static, so the returned reference stays valid after the
  // call. A miss then shows up as a failed format comparison in the caller instead of a crash.
  static const common::RtfRun none;
  ADD_FAILURE() << "no run holds " << common::U32ToUtf8(text);
  return none;
}

// Each case names a body and the exact list of paragraph texts it must give. Empty strings in the
// list are empty paragraphs, and control words that yield nothing must leave no trace in the text.
TEST(RtfReader, TextConstructsYieldTheirCharacters) {
  struct Case {
    const char* body;
    std::vector<std::string> paras;
  } cases[] = {
      {"Caf\\'e9 \\'a9", {"Café ©"}},
      {"\\'80\\'9f\\'81", {"€Ÿ\u0081"}},
      {"\\u233?x", {"éx"}},
      {"\\u-3913?", {"\uF0B7"}},                        // negative N counts from 65536
      {"\\uc2\\u937\\'3f\\'3fz", {"Ωz"}},                // \'hh is one fallback character
      {"\\uc0\\u937 z", {"Ωz"}},
      {"{\\uc2\\u937}xy", {"Ωxy"}},                      // a group end stops the skip
      {"\\u55357?\\u56832?", {"\U0001F600"}},            // a surrogate pair
      {"a\\\\b\\{c\\}", {"a\\b{c}"}},
      {"a\\~b\\-c\\_d", {"a\u00A0b\u00ADc\u2011d"}},
      {"\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
       {"\u2014\u2013\u2018\u2019\u201C\u201D\u2022"}},
      {"a\\tab b\\line c", {"a\tb\u2028c"}},
      {"one\\par two", {"one", "two"}},
      {"one\\page two\\sect three\\cell four\\row five", {"one", "two", "three", "four", "five"}},
      {"a\\par\\page\\sect b", {"a", "b"}},             // soft breaks open no empty paragraph
      {"x\\cell\\cell\\row", {"x", ""}},
      {"a\\foo12 b\\zzz c", {"abc"}},                  // unknown words are ignored
      {"a\\bin3 {}\\b", {"ab"}},                      // \bin data is skipped
      {"a{\\*\\unknown secret}b", {"ab"}},
      {"a{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\header H}{\\footer F}b", {"ab"}},
      {"a{\\pict\\wmetafile8 0123abcd}{\\object{\\*\\objdata 00}}b", {"ab"}},
      {"{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", {"link"}},
      {"{\\listtext\\pard\\plain 1.\\tab}item", {"1.\titem"}},
      {"{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}item", {"·\titem"}},
      {"{\\*\\generator Me;}{\\*\\rsidtbl \\rsid1}{\\*\\listtable{\\list x}}{\\*\\themedata 00}ok", {"ok"}},
      {"text\\*\\foo more", {"textmore"}},              // \* inside a group's text is no destination
  };
  for (const Case& c : cases) {
    // The loop runs every case in one test, so the trace puts the failing body into the failure
    // message.
    SCOPED_TRACE(c.body);
    EXPECT_EQ(Paras(c.body), c.paras);
  }
}

// Only counts are checked here. A \par closes the open paragraph, and text after the last \par
// forms one more paragraph. So "a\par b" and "a\par b\par" both give 2, an empty body gives 0 and
// "\par" alone gives one empty paragraph.
TEST(RtfReader, FinalParagraphMarkOpensNoEmptyParagraph) {
  struct Case {
    const char* body;
    size_t count;
  } cases[] = {
      {"", 0},
      {"\\par", 1},
      {"a\\par b\\par", 2},
      {"a\\par b", 2},
      {"a\\par b\\par\\par", 3},
      {"a\\par {\\pard\\qc }", 1},  // formatting after the last mark is no paragraph
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(Paras(c.body).size(), c.count);
  }
}

// The fixture is read from the test data directory. ParagraphLines gives one UTF-8 string per
// paragraph, and the first and last are spot-checked.
TEST(RtfReader, TenParagraphListFileGivesTenLines) {
  const RtfDocument doc = ReadRtf(rtftest::Fixture("richedit_list.rtf"));
  const std::vector<std::string> lines = common::ParagraphLines(doc);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines.front(), "My word list");
  EXPECT_EQ(lines.back(), "ICE CREAM");
}

// \deff1 makes font 1 (Arial, swiss) the default, and no \fs appears before "red". So every
// expected format starts from Arial at size 0, and only "red" carries 28 half-points. The colour
// table opens with an empty entry, so \cf1 is red and \cf0 leaves the colour unset.
TEST(RtfReader, CharacterFormatsFollowGroupsAndSwitches) {
  const RtfDocument doc = ReadRtf(
      "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman\\fcharset0 Times{\\*\\falt Serif};}"
      "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fnil{\\*\\panose 0000} Caf\\'e9 Font;}}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "plain {\\b bold}{\\i\\f0 times}{\\ul under\\ul0 after1}{\\uldb dbl\\ulnone after2}{\\ulwave wavy}"
      "{\\strike gone}{\\fs28\\cf1 red}{\\cf0 auto}{\\cf2\\b\\plain reset}{\\f2 named}"
      "{\\b{\\b0 nb}still}}");
  using common::CharFormat;
  // Builds the default format and then lets each case change only the fields it differs in. This
  // keeps every expectation a full CharFormat, so an unexpected flag also fails.
  auto fmt = [](auto set) {
    CharFormat f = rtftest::Font("Arial", 0);
    f.family = common::FontFamily::kSwiss;
    set(f);
    return f;
  };
  struct Case {
    std::u32string text;
    CharFormat format;
  } cases[] = {
      {U"plain ", fmt([](CharFormat&) {})},
      {U"bold", fmt([](CharFormat& f) { f.bold = true; })},
      {U"times", fmt([](CharFormat& f) { f.italic = true; f.fontName = "Times"; f.family = common::FontFamily::kRoman; })},
      {U"under", fmt([](CharFormat& f) { f.underline = true; })},
      {U"after1", fmt([](CharFormat&) {})},
      {U"dbl", fmt([](CharFormat& f) { f.underline = true; })},
      {U"after2", fmt([](CharFormat&) {})},
      {U"wavy", fmt([](CharFormat& f) { f.underline = true; })},
      {U"gone", fmt([](CharFormat& f) { f.strikeOut = true; })},
      {U"red", fmt([](CharFormat& f) { f.halfPoints = 28; f.color = common::kClRed; })},
      {U"auto", fmt([](CharFormat&) {})},
      {U"reset", fmt([](CharFormat&) {})},
      {U"named", fmt([](CharFormat& f) { f.fontName = "Caf\u00e9 Font"; f.family = common::FontFamily::kNil; })},
      {U"nb", fmt([](CharFormat&) {})},
      {U"still", fmt([](CharFormat& f) { f.bold = true; })},
  };
  // The body has no \par, so every case's text must sit in this one paragraph.
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  const auto& runs = doc.paragraphs[0].runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(common::U32ToUtf8(c.text));
    const auto& run = RunWith(doc, c.text);
    EXPECT_EQ(run.format, c.format);
  }
  // Neighbours of equal format merge ("auto" and "reset" share one run).
  for (size_t i = 1; i < runs.size(); ++i) EXPECT_FALSE(runs[i - 1].format == runs[i].format);
}

// The font table has no inner groups, so ";" alone separates its entries. The colour table has no
// leading empty entry, so \cf0 is the first colour (0,128,0), \cf1 the second, and \cf9 points
// past both.
TEST(RtfReader, FontTableWithoutGroupsAndColourTableWithoutAuto) {
  const RtfDocument doc = ReadRtf(
      "{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}"
      "{\\colortbl\\red0\\green128\\blue0;\\red0\\green0\\blue255;}\\f1\\cf0 green\\cf1 blue\\cf9 none}");
  // \f1 selects the second entry, so the font name must be the one written after \f1 in the
  // ungrouped table.
  EXPECT_EQ(RunWith(doc, U"green").format.fontName, "Times");
  EXPECT_EQ(RunWith(doc, U"green").format.color, common::Rgb(0, 128, 0));
  EXPECT_EQ(RunWith(doc, U"blue").format.color, common::Rgb(0, 0, 255));
  EXPECT_EQ(RunWith(doc, U"none").format.color, std::nullopt);  // beyond the table: automatic
}

// A font's name reads its escapes as text does: symbols, character words,
// hex bytes in the entry's code page (else the document's) and Unicode
// characters, kept whole whatever 1252 can hold; only a bare ";" ends it.
TEST(RtfReader, FontNamesReadEscapesAsTextDoes) {
  // Each case is a whole document with \deff0, so the trailing "x" takes font 0 unless the case
  // selects a font itself. Only that run's font name is compared with the expected UTF-8 string.
  struct Case {
    const char* name;
    std::string rtf;
    std::string font;
  } cases[] = {
      {"braces and backslash", "{\\rtf1\\deff0{\\fonttbl{\\f0 A\\{B\\}C\\\\D;}}x}", "A{B}C\\D"},
      {"a closing brace alone", "{\\rtf1\\deff0{\\fonttbl{\\f0\\fnil \\};}}x}", "}"},
      {"without groups", "{\\rtf1\\deff0{\\fonttbl\\f0 \\{;\\f1 Arial;}\\f0 x}", "{"},
      {"non-breaking space", "{\\rtf1\\deff0{\\fonttbl{\\f0 Two\\~Words;}}x}", "Two\u00a0Words"},
      {"hex in 1252", "{\\rtf1\\deff0\\ansi{\\fonttbl{\\f0 Caf\\'e9 \\'80;}}x}", "Caf\u00e9 \u20ac"},
      {"hex in the document's page", "{\\rtf1\\deff0\\mac{\\fonttbl{\\f0 Caf\\'8e;}}x}", "Caf\u00e9"},
      {"hex in the entry's page", "{\\rtf1\\deff0\\ansi{\\fonttbl{\\f0\\fcharset238 \\'8a\\'bc;}}x}", "\u0160\u013d"},
      {"Cyrillic by character set", "{\\rtf1\\deff0\\ansi{\\fonttbl{\\f0\\fcharset204 \\'cf\\'e5;}}x}", "\u041f\u0435"},
      {"Cyrillic, a name with Latin", "{\\rtf1\\deff0\\ansi{\\fonttbl{\\f0\\froman\\fcharset204 \\'c0\\'e1\\'e2 Cyr;}}x}",
       "\u0410\u0431\u0432 Cyr"},
      {"the entry's \\cpg", "{\\rtf1\\deff0\\ansi{\\fonttbl{\\f0\\cpg1251 \\'cf\\'e5;}}x}", "\u041f\u0435"},
      {"\\cpg over the character set", "{\\rtf1\\deff0\\ansi{\\fonttbl{\\f0\\fcharset238\\cpg1251 \\'cf;}}x}", "\u041f"},
      {"Unicode with its fallback", "{\\rtf1\\deff0{\\fonttbl{\\f0 Caf\\u233?\\u8364?;}}x}", "Caf\u00e9\u20ac"},
      {"Unicode beyond 1252", "{\\rtf1\\deff0{\\fonttbl{\\f0 \\u937?mega;}}x}", "\u03a9mega"},
      {"Unicode in a Latin name", "{\\rtf1\\deff0{\\fonttbl{\\f0 Uni\\u1046?Face;}}x}", "Uni\u0416Face"},
      {"Unicode beyond 16 bits", "{\\rtf1\\deff0{\\fonttbl{\\f0 \\u-10179?\\u-8704?;}}x}", "\U0001F600"},
      {"longer fallback", "{\\rtf1\\deff0{\\fonttbl{\\f0\\uc2 \\u233\\'65\\'65x;}}x}", "\u00e9x"},
      {"an escaped ;", "{\\rtf1\\deff0{\\fonttbl{\\f0 a\\'3bb;}}x}", "a;b"},
      {"an escaped ; alone", "{\\rtf1\\deff0{\\fonttbl{\\f0 \\'3b;}}x}", ";"},
      {"an escaped ; without groups", "{\\rtf1\\deff0{\\fonttbl\\f0 a\\'3b;\\f1 b;}\\f0 x}", "a;"},
      {"; as Unicode", "{\\rtf1\\deff0{\\fonttbl{\\f0 a\\u59?b;}}x}", "a;b"},
      {"\\tab", "{\\rtf1\\deff0{\\fonttbl{\\f0 A\\tab B;}}x}", "A\tB"},
      {"a tab byte is layout", "{\\rtf1\\deff0{\\fonttbl{\\f0\tA\tB;}}x}", "AB"},
      {"\\f after the character set", "{\\rtf1\\deff0{\\fonttbl{\\fcharset204\\f0 \\'cf;}}x}", "\u041f"},
      {"character words", "{\\rtf1\\deff0{\\fonttbl{\\f0 \\lquote A\\emdash B\\rquote;}}x}", "\u2018A\u2014B\u2019"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is read on its own, and on failure the RTF is streamed after the expectation for
    // context.
    const RtfDocument doc = ReadRtf(c.rtf);
    EXPECT_EQ(RunWith(doc, U"x").format.fontName, c.font) << c.rtf;
  }
}

// Each entry keeps the family it names, wherever in the entry it stands, and
// passes it to no other entry.
TEST(RtfReader, FontFamiliesBelongToTheirEntry) {
  using common::FontFamily;
  // Every table is placed in a document that selects \f1 for "x". So only entry 1's family is
  // checked, and entries 0 and unnumbered ones show whether a family leaks to a neighbouring
  // entry.
  struct Case {
    const char* name;
    std::string table;
    FontFamily family;  // of font 1
  } cases[] = {
      {"nil", "{\\f1\\fnil X;}", FontFamily::kNil},
      {"roman", "{\\f1\\froman X;}", FontFamily::kRoman},
      {"swiss", "{\\f1\\fswiss\\fcharset0 X;}", FontFamily::kSwiss},
      {"modern", "{\\f1\\fmodern\\fprq1 X;}", FontFamily::kModern},
      {"script", "{\\f1\\fscript X;}", FontFamily::kScript},
      {"decor", "{\\f1\\fdecor X;}", FontFamily::kDecor},
      {"tech", "{\\f1\\ftech X;}", FontFamily::kTech},
      {"bidi", "{\\f1\\fbidi X;}", FontFamily::kBidi},
      {"before \\f", "{\\fmodern\\f1 X;}", FontFamily::kModern},
      {"none given", "{\\f1 X;}", FontFamily::kNil},
      {"not from the entry before", "{\\f0\\froman A;}{\\f1 X;}", FontFamily::kNil},
      {"not from an entry with no number", "{\\fswiss A;}{\\f1 X;}", FontFamily::kNil},
      {"not in a table without groups", "\\f0\\froman A;\\f1 X;", FontFamily::kNil},
      {"a family names no font", "{\\f1\\froman;}", FontFamily::kNil},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For example, the "nil" case reads "{\rtf1{\fonttbl{\f1\fnil X;}}\f1 x}".
    const RtfDocument doc = ReadRtf("{\\rtf1{\\fonttbl" + c.table + "}\\f1 x}");
    EXPECT_EQ(RunWith(doc, U"x").format.family, c.family);
  }
}

// The six paragraphs test that \pard resets the paragraph state, and that \qj without \pard
// changes only the alignment. A \pard inside a group lasts only until that group closes.
TEST(RtfReader, ParagraphFormatsAndIndents) {
  const RtfDocument doc = ReadRtf(
      "{\\rtf1 \\pard\\qc c\\par \\pard\\qr r\\par \\qj j\\par \\pard\\ql\\li720\\fi-360\\ri144 i\\par"
      "{\\pard\\qc g\\par}after\\par}");
  ASSERT_EQ(doc.paragraphs.size(), 6u);
  EXPECT_EQ(doc.paragraphs[0].format.align, ParaAlign::kCenter);
  EXPECT_EQ(doc.paragraphs[1].format.align, ParaAlign::kRight);
  EXPECT_EQ(doc.paragraphs[2].format.align, ParaAlign::kJustify);  // \par keeps the paragraph state
  // Indents are in twips. 720 + (-360) puts the first line at 360, and the remaining lines sit at
  // 720, which is stored as 360 beyond the first line.
  const common::ParaFormat& i = doc.paragraphs[3].format;
  EXPECT_EQ(i.align, ParaAlign::kLeft);
  // \li720\fi-360: first line at 360, the others 360 further in.
  EXPECT_EQ(i.firstIndent, 360);
  EXPECT_EQ(i.leftIndent, 360);
  // \ri144 passes through to the right indent unchanged.
  EXPECT_EQ(i.rightIndent, 144);
  EXPECT_EQ(doc.paragraphs[4].format.align, ParaAlign::kCenter);
  EXPECT_EQ(doc.paragraphs[5].format, doc.paragraphs[3].format);  // the group's \pard ended with it
}

// Each byte string must fail LooksLikeRtf, so ReadRichOrPlain reads it as text. CR, LF and CRLF
// each end a line, and bytes map through code page 1252, so \xe9 is é. A final line break opens no
// extra line, so "caf\xe9\r\n\r\n" gives "café" and one empty line. A leading space or an
// uppercase "RTF" already disqualifies the input.
TEST(RtfReader, PlainTextIsNotRtf) {
  struct Case {
    std::string bytes;
    std::vector<std::string> paras;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"caf\xe9\r\n\r\n", {"café", ""}},
      {" {\\rtf1 x}", {" {\\rtf1 x}"}},
      {"{\\RTF1 x}", {"{\\RTF1 x}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_FALSE(common::LooksLikeRtf(c.bytes));
    EXPECT_EQ(Utf8Paragraphs(common::ReadRichOrPlain(c.bytes)), c.paras);
  }
  // The header "{\rtf1" followed by a brace is enough to count as RTF. The read then follows the
  // RTF rules, so the final \par opens no empty paragraph.
  EXPECT_TRUE(common::LooksLikeRtf("{\\rtf1}"));
  EXPECT_EQ(Utf8Paragraphs(common::ReadRichOrPlain("{\\rtf1 a\\par}")), std::vector<std::string>{"a"});
}

TEST(RtfReaderFixtures, Pandoc) {
  const RtfDocument doc = ReadRtf(rtftest::Fixture("pandoc.rtf"));
  EXPECT_EQ(Utf8Paragraphs(doc),
            (std::vector<std::string>{"Café au lait © 2026 — “quoted” Ω.",
                                      "An indented quote with bold and italic text.",
                                      "•\tFirst item", "•\tSecond item"}));
  EXPECT_EQ(doc.paragraphs[1].format.firstIndent, 720);
  EXPECT_EQ(doc.paragraphs[1].format.leftIndent, 0);
  EXPECT_EQ(doc.paragraphs[2].format.firstIndent, 0);
  EXPECT_EQ(doc.paragraphs[2].format.leftIndent, 360);
  // Size 0 is what a run gets when no \fs applies to it.
  EXPECT_EQ(RunWith(doc, U"Caf").format, rtftest::Font("Helvetica", 0, common::FontFamily::kSwiss));
  EXPECT_TRUE(RunWith(doc, U"bold").format.bold);
  EXPECT_TRUE(RunWith(doc, U"italic").format.italic);
}

// The four paragraphs cover the four alignments in order: centre, right, justify and left.
TEST(RtfReaderFixtures, LibreOffice) {
  const RtfDocument doc = ReadRtf(rtftest::Fixture("libreoffice.rtf"));
  ASSERT_EQ(Utf8Paragraphs(doc),
            (std::vector<std::string>{"Centred title", "Red right",
                                      "Justified italic under struck café ©",
                                      "Zażółć gęślą jaźń"}));
  EXPECT_EQ(doc.paragraphs[0].format.align, ParaAlign::kCenter);
  EXPECT_EQ(doc.paragraphs[1].format.align, ParaAlign::kRight);
  EXPECT_EQ(doc.paragraphs[2].format.align, ParaAlign::kJustify);
  EXPECT_EQ(doc.paragraphs[3].format.align, ParaAlign::kLeft);
  const common::CharFormat& title = RunWith(doc, U"Centred").format;
  EXPECT_EQ(title.fontName, "Liberation Serif");  // the \falt inside the name is skipped
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(RunWith(doc, U"Red").format.color, common::kClRed);
  EXPECT_EQ(RunWith(doc, U"Justified").format.fontName, "Liberation Serif");  // \deff3 after \plain
  EXPECT_TRUE(RunWith(doc, U"under").format.underline);
  EXPECT_TRUE(RunWith(doc, U"struck").format.strikeOut);
  const common::CharFormat& polish = RunWith(doc, U"Za").format;
  EXPECT_EQ(polish.fontName, "DejaVu Sans");
  EXPECT_EQ(polish.family, common::FontFamily::kNil);
  EXPECT_EQ(polish.color, common::Rgb(0, 0, 255));
  EXPECT_EQ(polish.halfPoints, 0);  // \plain, and no \fs after it
}

// All of this fixture's text runs are sized 16 half-points (8 pt), except the bullet paragraph in
// swiss Arial at 20. Its bullet hangs with both indents at 360.
TEST(RtfReaderFixtures, RichEditStyle) {
  const RtfDocument doc = ReadRtf(rtftest::Fixture("richedit.rtf"));
  ASSERT_EQ(Utf8Paragraphs(doc), (std::vector<std::string>{"Café © 1999 “quoted”", "Bold and italic",
                                                           "red underlined", "•\tBullet", "Centred"}));
  EXPECT_EQ(RunWith(doc, U"Caf").format, rtftest::Font("MS Sans Serif", 16));
  common::CharFormat bold = rtftest::Font("MS Sans Serif", 16);
  bold.bold = true;
  EXPECT_EQ(RunWith(doc, U"Bold").format, bold);
  common::CharFormat red = rtftest::Font("MS Sans Serif", 16);
  red.underline = true;
  red.color = common::kClRed;
  EXPECT_EQ(RunWith(doc, U"red").format, red);
  EXPECT_EQ(RunWith(doc, U"Bullet").format, rtftest::Font("Arial", 20, common::FontFamily::kSwiss));
  EXPECT_EQ(doc.paragraphs[3].format.firstIndent, 360);
  EXPECT_EQ(doc.paragraphs[3].format.leftIndent, 360);
  EXPECT_EQ(doc.paragraphs[4].format.align, ParaAlign::kCenter);
  EXPECT_EQ(doc.paragraphs[4].format.firstIndent, 0);
}

// Every prefix length from 0 up to the whole file is read, for each of three fixtures. The ASSERT
// stops the loop early if a fixture could not be read, since Fixture then returns an empty string.
TEST(RtfReaderMalformed, EveryPrefixOfARealFileReads) {
  for (const char* name : {"libreoffice.rtf", "richedit.rtf", "pandoc.rtf"}) {
    const std::string full = rtftest::Fixture(name);
    ASSERT_FALSE(full.empty()) << name;
    size_t last = 0;
    for (size_t n = 0; n <= full.size(); ++n) {
      const RtfDocument doc = ReadRtf(std::string_view(full).substr(0, n));
      // A longer prefix never has fewer paragraphs (at most the open one is dropped).
      EXPECT_LE(last, doc.paragraphs.size() + 1) << name << " cut at " << n;
      last = doc.paragraphs.size();
    }
  }
}

TEST(RtfReaderMalformed, HostileInputStillGivesAResult) {
  // The input is 100000 opened groups around "deep", each closed again, followed by " after". The
  // reader must return the text of both levels, at that depth, as one paragraph.
  std::string nested = "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + " after}";
  // The input is a single group holding 2^20 'x' characters, which must come back whole as the
  // first paragraph.
  std::string bigGroup = "{\\rtf1 {" + std::string(1 << 20, 'x') + "}}";
  std::string junk;
  // A linear congruential step with a fixed seed gives the same 200000 bytes on every run. Each
  // byte is the top 8 bits of the 32-bit state.
  uint32_t seed = 12345;
  for (int i = 0; i < 200000; ++i) {
    seed = seed * 1103515245u + 12345u;
    junk.push_back(static_cast<char>(seed >> 24));
  }
  struct Case {
    const char* name;
    std::string input;
    std::string firstPara;
  } cases[] = {
      {"unbalanced open", "{\\rtf1 a{\\b b{\\i c", "abc"},
      {"unbalanced close", "{\\rtf1 a}}}}b", "a"},
      {"cut control word", "{\\rtf1 a\\fs2", "a"},
      {"cut hex", "{\\rtf1 a\\'e", "a"},
      {"cut backslash", "{\\rtf1 a\\", "a"},
      {"cut unicode skip", "{\\rtf1 a\\uc3\\u937", "aΩ"},
      {"huge bin", "{\\rtf1 a\\bin999999999999 tail}", "a"},
      {"negative bin", "{\\rtf1 a\\bin-5 b}", "ab"},
      {"huge param", "{\\rtf1 a\\fs99999999999999999 b\\li-99999999999 c}", "abc"},
      {"long word", "{\\rtf1 \\" + std::string(100, 'a') + " x}", "x"},
      {"100000 nested groups", nested, "deep after"},
      {"1 MB group", bigGroup, std::string(1 << 20, 'x')},
      {"junk after header", "{\\rtf1 " + junk, ""},
  };
  // Cases with an expected first paragraph check its text after reading. For example, "unbalanced
  // close" keeps only "a", because the text after the braces that close the document is not read.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RtfDocument doc = ReadRtf(c.input);
    // The junk case has no fixed expected text. Reading it without a failure is the whole check.
    if (c.firstPara.empty()) continue;  // junk: reading at all is the test
    ASSERT_FALSE(doc.paragraphs.empty());
    // Text() joins the paragraph's runs, so formatting changes such as \b and \i in "unbalanced
    // open" do not split the expected "abc".
    EXPECT_EQ(common::U32ToUtf8(doc.paragraphs[0].Text()), c.firstPara);
  }
}

}  // namespace
