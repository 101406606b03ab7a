// Content the model cannot keep: pictures, tables, hidden text, field
// targets and footnotes are reported by the reader, and what it shows of
// them is what a save would write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/rtf/reader.h"
#include "rtf_test_util.h"

using common::ReadRtf;
using common::RtfDocument;
using rtftest::Utf8Paragraphs;
using common::RtfLosses;

namespace {

RtfLosses Only(bool RtfLosses::*kind) {
  RtfLosses l;
  l.*kind = true;
  return l;
}

TEST(RtfLosses, EachKindOfFixtureIsReported) {
  struct Case {
    const char* file;
    RtfLosses losses;
    std::vector<std::string> paras;
  } cases[] = {
      {"picture.rtf", Only(&RtfLosses::pictures), {"Before the picture.", "", "After it."}},
      {"table.rtf", Only(&RtfLosses::tables), {"A table:", "One", "Two", "Three", "Four", "After it."}},
      {"hidden.rtf", Only(&RtfLosses::hiddenText), {"Shown text.", "Also shown."}},
      {"footnote.rtf", Only(&RtfLosses::footnotes), {"A claim.", "Next line."}},
      {"field.rtf", Only(&RtfLosses::fieldTargets), {"See the site now."}},
      {"nothing.rtf", RtfLosses(), {"Plain bold text.", "Second line."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    RtfLosses losses;
    losses.tables = true;  // the reader sets every field, not only the ones it finds
    const RtfDocument doc = ReadRtf(rtftest::Fixture(std::string("losses/") + c.file), &losses);
    EXPECT_EQ(losses, c.losses);
    EXPECT_EQ(losses.Any(), c.losses.Any());
    EXPECT_EQ(Utf8Paragraphs(doc), c.paras);
  }
}

TEST(RtfLosses, WhereEachKindIsFoundAndWhereNot) {
  struct Case {
    const char* body;
    bool RtfLosses::*kind;  // nullptr: nothing lost
  } cases[] = {
      {"{\\pict\\pngblip 89504e47}", &RtfLosses::pictures},
      {"{\\*\\shppict{\\pict 00}}", &RtfLosses::pictures},
      {"{\\object\\objemb{\\*\\objdata 0105}}", &RtfLosses::pictures},
      {"\\trowd\\cellx100 a", &RtfLosses::tables},
      {"a\\cell b", &RtfLosses::tables},
      {"{\\v x}", &RtfLosses::hiddenText},
      {"{\\field{\\fldinst PAGE}{\\fldrslt 1}}", &RtfLosses::fieldTargets},
      {"{\\footnote x}", &RtfLosses::footnotes},
      // Hidden switches that hide nothing, and kinds inside skipped groups.
      {"\\v\\v0 text", nullptr},
      {"{\\v}", nullptr},
      {"{\\*\\generator {\\pict 00}}", nullptr},
      {"{\\stylesheet{\\v hidden style}}", nullptr},
      {"{\\info{\\title \\trowd}}", nullptr},
      // \plain ends hidden text.
      {"{\\v\\plain shown}", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    RtfLosses losses;
    ReadRtf(std::string("{\\rtf1\\ansi ") + c.body + "}", &losses);
    EXPECT_EQ(losses, c.kind ? Only(c.kind) : RtfLosses());
  }
}

TEST(RtfLosses, PlainTextLosesNothing) {
  RtfLosses losses = Only(&RtfLosses::pictures);
  common::ReadRichOrPlain("just {\\pict} text\r\n", &losses);
  EXPECT_FALSE(losses.Any());
}

}  // namespace
