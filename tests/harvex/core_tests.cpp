// harvex's reading rules and records: markers, quote parts, title, counts,
// the fixture files and the two record styles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "harvex/core/puzzle_info.h"
#include "harvex/core/report.h"

using namespace harvex;

namespace {

// QUILLET_TEST_DATA is a macro that the build must define as the test data folder.
std::string Fixture(const std::string& name) { return std::string(QUILLET_TEST_DATA) + "/harvex/" + name; }

Lines ReadFixture(const std::string& name) {
  Lines lines;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. A
  // failure is recorded and the lines are returned as read.
  EXPECT_TRUE(ReadPuzzleLines(Fixture(name), lines)) << name;
  return lines;
}

}  // namespace

// The marker is searched for anywhere in the line after upper-casing. "[title ]" fails because of
// the space inside. The line with NUL and high bytes is built with an explicit length so the NUL
// does not end it.
TEST(HarvexMarkers, FoundAnywhereInTheUpperCasedLine) {
  struct Case {
    std::string line;
    std::string_view marker;
    bool found;
  } cases[] = {
      {"[QUOTE]", kQuoteMarker, true},
      {"[quote]", kQuoteMarker, true},
      {"xx [Quote] yy", kQuoteMarker, true},
      {std::string("\0\xff[keywords]\x80", 14), kKeywordsMarker, true},
      {"[QUOTE", kQuoteMarker, false},
      {"QUOTE]", kQuoteMarker, false},
      {"", kQuoteMarker, false},
      {"[randseed]", kRandSeedMarker, true},
      {"[title ]", kTitleMarker, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LineHasMarker(c.line, c.marker), c.found);
  }
}

// Both lookups give the index of a line holding the marker, or -1. LineAfter gives "" past the
// last line and for -1.
TEST(HarvexMarkers, FirstAndLastMarkerLines) {
  Lines lines = {"[title]", "a", "x[TITLE]", "b", "c"};
  EXPECT_EQ(FirstMarkerLine(lines, kTitleMarker), 0);
  EXPECT_EQ(LastMarkerLine(lines, kTitleMarker), 2);
  EXPECT_EQ(FirstMarkerLine(lines, kQuoteMarker), -1);
  EXPECT_EQ(LastMarkerLine(lines, kQuoteMarker), -1);
  EXPECT_EQ(LineAfter(lines, 2), "b");
  EXPECT_EQ(LineAfter(lines, 4), "");
  EXPECT_EQ(LineAfter(lines, -1), "");
}

// The line splits at the first "@" and at the next "@" after it, and the quotation keeps any later
// "@". With a single "@", the work part is empty. No part is trimmed.
TEST(HarvexQuoteInfo, SplitsAtFirstAndNextAt) {
  struct Case {
    std::string line;
    bool ok;
    std::string author, work, quotation;
  } cases[] = {
      {"Tim@@I met a man", true, "Tim", "", "I met a man"},
      {"Ann@Odes@Hope is", true, "Ann", "Odes", "Hope is"},
      {"Anon@To be or not", true, "Anon", "", "To be or not"},
      {"A@W@Q@R", true, "A", "W", "Q@R"},
      {" A @ W @ Q ", true, " A ", " W ", " Q "},
      {"No separator here", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QuoteInfo q = GetQuoteInfo(c.line);
    EXPECT_EQ(q.ok, c.ok);
    EXPECT_EQ(q.author, c.author);
    EXPECT_EQ(q.work, c.work);
    EXPECT_EQ(q.quotation, c.quotation);
  }
}

// The text is trimmed once, marks at either end are stripped, and one pair is put around it, so
// "\"\"\"" becomes "\"\"". Marks inside stay. The spaces inside " spaced " stay because trimming
// happens before the marks are stripped.
TEST(HarvexQuoteInfo, QuotationGetsExactlyOnePairOfMarks) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"I met a man", "\"I met a man\""},
      {"  \t I met a man \r ", "\"I met a man\""},
      {"\"Quoted\"", "\"Quoted\""},
      {"\"\"Doubled\"\"", "\"Doubled\""},
      {"\"Open only", "\"Open only\""},
      {"a \"middle\" mark", "\"a \"middle\" mark\""},
      {"\" spaced \"", "\" spaced \""},  // no second trim
      {"", "\"\""},
      {"\"\"\"", "\"\""},
      {"   ", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(CleanQuotation(c.in), c.out);
  }
}

// The title is the line after the last title marker, untrimmed. It is "(No Title)" when there is
// no marker, when the marker is the last line or when the next line is empty. A single space is
// not empty, so it is kept.
TEST(HarvexTitle, LineAfterLastTitleMarkerOrNoTitle) {
  struct Case {
    const char* what;
    Lines lines;
    std::string title;
  } cases[] = {
      {"plain", {"[title]", "Demo", "[byline]"}, "Demo"},
      {"untrimmed", {"[title]", "  Demo  "}, "  Demo  "},
      {"last of several", {"[title]", "One", "[TITLE]", "Two"}, "Two"},
      {"none", {"[QUOTE]", "a@b@c"}, "(No Title)"},
      {"marker is last line", {"[QUOTE]", "[title]"}, "(No Title)"},
      {"empty line after", {"[title]", "", "[byline]"}, "(No Title)"},
      {"blank line after is kept", {"[title]", " "}, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TitleOf(c.lines), c.title);
  }
}

// The counts are {groups, answers that fit, clues done}, read in groups of clue, answer and
// optional third line after the keywords line. Answers of three or more characters fit. A clue is
// done when its line is longer than five characters: "A. xy" is not, "B. xyz" is. Lengths are
// untrimmed. Counting stops at a group opened by the randseed marker, at an answer holding "[" and
// at a group with no answer line.
TEST(HarvexCounts, GroupsAfterTheKeywordsLine) {
  struct Case {
    const char* what;
    Lines lines;
    GroupCounts counts;
  } cases[] = {
      {"randseed group not counted",
       {"[keywords]", "A. Group of players", "TEAM", "1 ", "B. At home", "IN", "2 ", "[randseed]", "1500"},
       {2, 1, 2}},
      {"keywords is the last line", {"[keywords]"}, {0, 0, 0}},
      {"answer holding [ ends the count",
       {"[keywords]", "A. Clue one", "ONE", "1 ", "B. Clue two", "[TWO", "2 ", "C. Clue three", "THREE", "3 "},
       {1, 1, 1}},
      {"clue holding [ is counted", {"[keywords]", "A. See [note]", "NOTE", "1 ", "[randseed]", "1500"}, {1, 1, 1}},
      {"answers of 1 or 2 letters never fit", {"[keywords]", "A. Clue", "I", "", "B. Clue", "AT", "", "C. Clue", "",
                                               ""},
       {3, 0, 3}},
      {"five-character clue line is not done", {"[keywords]", "A. xy", "CAT", "", "B. xyz", "DOG", ""}, {2, 2, 1}},
      {"untrimmed lengths", {"[keywords]", "A.   ", "   ", ""}, {1, 1, 0}},
      {"answer line past the end", {"[keywords]", "A. Clue one", "ONE", "1 ", "B. Clue two"}, {1, 1, 1}},
      {"third line may be missing", {"[keywords]", "A. Clue one", "ONE"}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CountGroups(c.lines, 0), c.counts);
  }
  // A negative keywords index gives all zeros.
  EXPECT_EQ(CountGroups({"x"}, -1), (GroupCounts{0, 0, 0}));
}

// Completed needs both fit and done to equal the group count, so zero groups counts as completed.
// Incomplete needs both to fall short. A puzzle short in only one count is in neither list.
TEST(HarvexFilter, CompletedAndIncompleteNeedBothCounts) {
  struct Case {
    GroupCounts counts;
    bool completed, incomplete;
  } cases[] = {
      {{12, 12, 12}, true, false},
      {{0, 0, 0}, true, false},
      {{3, 1, 3}, false, false},  // all clues done, answers short
      {{3, 3, 1}, false, false},  // all answers fit, clues short
      {{3, 1, 2}, false, true},
      {{4, 0, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CountsLine(c.counts));
    EXPECT_TRUE(IsListed(Filter::All, c.counts));
    EXPECT_EQ(IsListed(Filter::CompletedOnly, c.counts), c.completed);
    EXPECT_EQ(IsListed(Filter::IncompleteOnly, c.counts), c.incomplete);
  }
}

// Only the word before "puzzles" changes with the filter.
TEST(HarvexFilter, HeaderLineSuffixFollowsTheFilter) {
  EXPECT_EQ(HeaderLine(1, Filter::All), "Quillet 3.0 Report on: 1 puzzles");
  EXPECT_EQ(HeaderLine(0, Filter::CompletedOnly), "Quillet 3.0 Report on: 0 completed puzzles");
  EXPECT_EQ(HeaderLine(0, Filter::IncompleteOnly), "Quillet 3.0 Report on: 0 unfinished puzzles");
  EXPECT_EQ(CountsLine({12, 12, 12}), "12 of 12 words fit, 12 clues done");
}

// Every fixture as the scan reads it.
TEST(HarvexFixtures, ScanReadingOfEachFile) {
  struct Case {
    std::string file;
    bool hasQuote, hasKeywords;
    std::string title, quotation, acrostic;
    GroupCounts counts;
    bool completed, incomplete;
  } cases[] = {
      {"demo.qlt", true, true, "Demo", "\"I met a man\"", "Tim ", {3, 1, 3}, false, false},
      {"complete.qlt", true, true, "Ravens", "\"Quoth the raven, nevermore.\"", "Poe The Ravens", {12, 12, 12}, true,
       false},
      {"partial.qlt", true, true, "Half Done", "\"Hope is the thing\"", "Ann Lee Odes", {4, 1, 1}, false, true},
      {"fitonly.qlt", true, true, "Fit Only", "\"Best of all\"", "Bo Ax", {2, 2, 0}, false, false},
      {"notitle.qlt", true, true, "(No Title)", "\"To be or not to be\"", "Anon ", {1, 1, 1}, true, false},
      {"multi.qlt", true, true, "Late Title", "\"Alpha beta\"", "First Part One", {2, 1, 2}, false, false},
      {"old30.qlt", true, true, "Vintage", "\"A stitch in time\"", "Old Hand Sayings", {2, 2, 2}, true, false},
      {"notes.txt", false, false, "", "", "", {}, false, false},
      {"empty.qlt", false, false, "", "", "", {}, false, false},
      {"binary.bin", false, false, "", "", "", {}, false, false},
  };
  // The three files without a quote marker give no info, and their other fields are left
  // unchecked. The acrostic is author, a space and work, so an empty work leaves a trailing space
  // ("Tim ").
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Lines lines = ReadFixture(c.file);
    std::optional<PuzzleInfo> info = ReadForScan(Fixture(c.file), lines);
    ASSERT_EQ(info.has_value(), c.hasQuote);
    if (!info) continue;
    EXPECT_EQ(info->path, Fixture(c.file));
    EXPECT_EQ(info->hasKeywords, c.hasKeywords);
    EXPECT_EQ(info->title, c.title);
    EXPECT_EQ(info->quotation, c.quotation);
    EXPECT_EQ(info->Acrostic(), c.acrostic);
    EXPECT_EQ(info->counts, c.counts);
    EXPECT_EQ(IsListed(Filter::CompletedOnly, info->counts), c.completed);
    EXPECT_EQ(IsListed(Filter::IncompleteOnly, info->counts), c.incomplete);
  }
}

TEST(HarvexFixtures, PreviewTakesLastQuoteAndFirstKeywords) {
  // The scan reads multi.qlt as "Alpha beta" with counts {2,1,2}. The preview of the same lines
  // shows a different quote, acrostic and counts.
  Lines lines = ReadFixture("multi.qlt");
  std::optional<PuzzleInfo> info = ReadForPreview("m.qlt", lines);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->quotation, "\"Gamma delta\"");
  EXPECT_EQ(info->Acrostic(), "Second Part Two");
  EXPECT_EQ(info->counts, (GroupCounts{1, 1, 1}));
  // A file without a quote marker gives no preview either.
  EXPECT_FALSE(ReadForPreview("n.txt", ReadFixture("notes.txt")));
}

TEST(HarvexFixtures, UnreadablePathFails) {
  Lines lines = {"kept"};
  EXPECT_FALSE(ReadPuzzleLines(Fixture("no-such-file.qlt"), lines));
  // A folder path fails like a missing file, and the caller's lines are not relied on afterwards.
  EXPECT_FALSE(ReadPuzzleLines(std::string(QUILLET_TEST_DATA) + "/harvex", lines));
}

TEST(HarvexRecords, DemoFileInTheReportStyle) {
  std::optional<PuzzleInfo> info = ReadForScan("/p/demo.qlt", ReadFixture("demo.qlt"));
  ASSERT_TRUE(info);
  // In the report style, the path line carries its number, the title gets a label, blank lines
  // have no font and a rule of 29 dashes closes the record.
  ReportLines got = ReportRecord(*info, 1, Filter::All);
  ReportLines want = {
      {"1. /p/demo.qlt", PathFont(Filter::All)},
      {"Title: Demo", TitleFont()},
      {"", std::nullopt},
      {"\"I met a man\"", QuotationFont()},
      {"", std::nullopt},
      {"Acrostic: Tim ", AcrosticFont()},
      {"1 of 3 words fit, 3 clues done", CountsFont()},
      {"", std::nullopt},
      {"-----------------------------", std::nullopt},
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(kRecordRule.size(), 29u);
}

// Only the path font depends on the filter: its color is 0 for IncompleteOnly and 255 for the
// other two. None of the fonts is bold, italic or underlined.
TEST(HarvexRecords, RowFonts) {
  struct Case {
    common::FontSpec font;
    const char* name;
    int size;
    common::WinColor color;
  } cases[] = {
      {PathFont(Filter::All), "Courier New", 10, 255},
      {PathFont(Filter::CompletedOnly), "Courier New", 10, 255},
      {PathFont(Filter::IncompleteOnly), "Courier New", 10, 0},
      {TitleFont(), "Arial", 10, 0},
      {QuotationFont(), "Times New Roman", 12, 0},
      {AcrosticFont(), "Arial", 10, 16711680},
      {CountsFont(), "Courier New", 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.font.name, c.name);
    EXPECT_EQ(c.font.size, c.size);
    EXPECT_EQ(c.font.color, c.color);
    EXPECT_FALSE(c.font.bold || c.font.italic || c.font.underline);
  }
  EXPECT_EQ(DataFont().name, "Arial");
  EXPECT_EQ(DataFont().pixelHeight, 12);
}

TEST(HarvexRecords, DemoFileInTheDataStyle) {
  std::optional<PuzzleInfo> info = ReadForScan("/p/demo.qlt", ReadFixture("demo.qlt"));
  ASSERT_TRUE(info);
  std::vector<std::string> got;
  // The data style has no fonts, drops the "Acrostic:" label and writes the counts as three bare
  // numbers, each on its own line. Only "Title:" keeps its label.
  for (const ReportLine& l : DataRecord(*info)) {
    EXPECT_FALSE(l.font);
    got.push_back(l.text);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"/p/demo.qlt", "Title: Demo", "\"I met a man\"", "Tim ", "1", "3", "3", ""}));
}

TEST(HarvexRecords, PreviewInBothStyles) {
  std::optional<PuzzleInfo> info = ReadForPreview("/p/demo.qlt", ReadFixture("demo.qlt"));
  ASSERT_TRUE(info);
  ReportLines report = {
      {"/p/demo.qlt", PathFont(Filter::All)}, {"\"I met a man\"", QuotationFont()},
      {"Acrostic: Tim ", AcrosticFont()},     {"", std::nullopt},
      {"1 of 3 words fit, 3 clues done", CountsFont()}, {std::string(kRecordRule), std::nullopt},
  };
  // The preview has no number on the path line and no title or blank line before the quotation,
  // and it ends with the rule.
  EXPECT_EQ(PreviewRecord(*info, Style::Report), report);
  std::vector<std::string> data;
  for (const ReportLine& l : PreviewRecord(*info, Style::Data)) data.push_back(l.text);
  EXPECT_EQ(data, (std::vector<std::string>{"/p/demo.qlt", "\"I met a man\"", "Tim ", "1", "3", "3", ""}));

  // Without a keywords line the preview stops after the acrostic.
  info->hasKeywords = false;
  // Two lines fewer in the report style and four fewer in the data style.
  EXPECT_EQ(PreviewRecord(*info, Style::Report).size(), 4u);
  EXPECT_EQ(PreviewRecord(*info, Style::Data).size(), 3u);
}
