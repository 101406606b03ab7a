// One scan run over a table of puzzle files: what is listed in each style and
// filter, the header line after every file and the record numbering.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harvex/core/report.h"
#include "temp_folder.h"

using namespace harvex;
using common_test::TempFolder;

namespace {

// Joins the test data root from the QUILLET_TEST_DATA macro with the harvex folder and the name,
// so a path the scan reports can be compared with Fixture of the same name.
std::string Fixture(const std::string& name) { return std::string(QUILLET_TEST_DATA) + "/harvex/" + name; }

// The order matters: every expectation below about which files are listed, their record numbers
// and the final counter value follows this order. Under All, seven of the ten are listed, and
// notes.txt, empty.qlt and binary.bin never are.
const std::vector<std::string> kTable = {"demo.qlt",   "notes.txt",  "complete.qlt", "empty.qlt",
                                         "partial.qlt", "binary.bin", "fitonly.qlt",  "notitle.qlt",
                                         "multi.qlt",   "old30.qlt"};

// Full paths in table order, fed one at a time to ScanFile.
std::vector<std::string> TablePaths() {
  std::vector<std::string> paths;
  for (const std::string& f : kTable) paths.push_back(Fixture(f));
  return paths;
}

// Keeps only the text of each line and drops its font, so records can be compared as plain
// strings.
std::vector<std::string> Texts(const ReportLines& lines) {
  std::vector<std::string> out;
  for (const ReportLine& l : lines) out.push_back(l.text);
  return out;
}

}  // namespace

// In Data style each listed file adds exactly eight lines, and the first of them is its path. The
// counter starts at 1 and ends at 8 under every filter, so it moves for each file with a quote
// line even when the filter leaves that file out.
TEST(HarvexScan, DataStyleListsEachFilterAsExpected) {
  struct Case {
    Filter filter;
    std::vector<std::string> listed;
    std::string header;
  } cases[] = {
      {Filter::All,
       {"demo.qlt", "complete.qlt", "partial.qlt", "fitonly.qlt", "notitle.qlt", "multi.qlt", "old30.qlt"},
       "Quillet 3.0 Report on: 7 puzzles"},
      {Filter::CompletedOnly, {"complete.qlt", "notitle.qlt", "old30.qlt"}, "Quillet 3.0 Report on: 3 completed puzzles"},
      {Filter::IncompleteOnly, {"partial.qlt"}, "Quillet 3.0 Report on: 1 unfinished puzzles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    ScanRun run(Style::Data);
    int counter = 1;
    for (const std::string& p : TablePaths()) run.ScanFile(p, c.filter, counter);
    // CompletedOnly lists three files, so 24 lines are expected here.
    ASSERT_EQ(run.records().size(), 8 * c.listed.size());
    for (size_t i = 0; i < c.listed.size(); ++i) EXPECT_EQ(run.records()[8 * i].text, Fixture(c.listed[i]));
    EXPECT_EQ(run.header(), c.header);
    EXPECT_EQ(counter, 8);  // seven files with "[QUOTE]", whatever the filter
  }
}

// A Data record runs path, title, quoted quote, author line, three number lines and a blank line.
// A file with no title gets "(No Title)". Two files give sixteen lines and none of them carries a
// font.
TEST(HarvexScan, DataStyleRecordsAreEightPlainLines) {
  ScanRun run(Style::Data);
  int counter = 1;
  run.ScanFile(Fixture("notitle.qlt"), Filter::All, counter);
  run.ScanFile(Fixture("multi.qlt"), Filter::All, counter);
  EXPECT_EQ(Texts(run.records()),
            (std::vector<std::string>{Fixture("notitle.qlt"), "Title: (No Title)", "\"To be or not to be\"", "Anon ",
                                      "1", "1", "1", "", Fixture("multi.qlt"), "Title: Late Title", "\"Alpha beta\"",
                                      "First Part One", "1", "2", "2", ""}));
  for (const ReportLine& l : run.records()) EXPECT_FALSE(l.font);
}

// Each pass builds a fresh run and counter, so a second run must start again at "1.". A Report
// record is nine lines, from a numbered path line down to kRecordRule.
TEST(HarvexScan, ReportStyleNumbersFromOneInEveryRun) {
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ScanRun run(Style::Report);
    int counter = 1;
    for (const std::string& p : TablePaths()) run.ScanFile(p, Filter::All, counter);
    ASSERT_EQ(run.records().size(), 9u * 7);
    for (int i = 0; i < 7; ++i) {
      const ReportLine& first = run.records()[9 * i];
      EXPECT_EQ(first.text.substr(0, first.text.find(' ')), std::to_string(i + 1) + ".");
      EXPECT_EQ(run.records()[9 * i + 8].text, kRecordRule);
    }
    EXPECT_EQ(run.records()[9 * 6].text, "7. " + Fixture("old30.qlt"));
  }
}

TEST(HarvexScan, PathLineIsBlackOnlyUnderIncompleteOnly) {
  ScanRun run(Style::Report);
  int counter = 1;
  run.ScanFile(Fixture("demo.qlt"), Filter::All, counter);
  run.ScanFile(Fixture("partial.qlt"), Filter::IncompleteOnly, counter);
  ASSERT_EQ(run.records().size(), 18u);
  EXPECT_EQ(run.records()[0].font->color, 255);
  EXPECT_EQ(run.records()[9].text, "2. " + Fixture("partial.qlt"));
  EXPECT_EQ(run.records()[9].font->color, 0);
}

// The header stays empty until a file has both markers. Its count is the total listed so far, and
// its word comes from the filter of the latest file that was not skipped. Trace: demo under All
// gives "1 puzzles". A second demo under CompletedOnly is not listed, so the text becomes "1
// completed puzzles". empty.qlt is skipped and leaves the text alone. partial under IncompleteOnly
// then gives "2 unfinished puzzles".
TEST(HarvexScan, HeaderRewrittenAfterEveryFileWithBothMarkers) {
  // The filter as it stands when each file is read.
  struct Step {
    std::string file;
    Filter filter;
    ScanRun::Outcome outcome;
    std::optional<std::string> header;
  } steps[] = {
      {"notes.txt", Filter::All, ScanRun::Outcome::Skipped, std::nullopt},
      {"demo.qlt", Filter::All, ScanRun::Outcome::Listed, "Quillet 3.0 Report on: 1 puzzles"},
      {"demo.qlt", Filter::CompletedOnly, ScanRun::Outcome::NotListed, "Quillet 3.0 Report on: 1 completed puzzles"},
      {"empty.qlt", Filter::All, ScanRun::Outcome::Skipped, "Quillet 3.0 Report on: 1 completed puzzles"},
      {"partial.qlt", Filter::IncompleteOnly, ScanRun::Outcome::Listed, "Quillet 3.0 Report on: 2 unfinished puzzles"},
      {"fitonly.qlt", Filter::IncompleteOnly, ScanRun::Outcome::NotListed,
       "Quillet 3.0 Report on: 2 unfinished puzzles"},
      {"complete.qlt", Filter::CompletedOnly, ScanRun::Outcome::Listed, "Quillet 3.0 Report on: 3 completed puzzles"},
  };
  // The same outcomes and headers are expected in both styles, so neither depends on the style.
  for (Style style : {Style::Report, Style::Data}) {
    ScanRun run(style);
    int counter = 1;
    for (const Step& s : steps) {
      SCOPED_TRACE(s.file);
      EXPECT_EQ(run.ScanFile(Fixture(s.file), s.filter, counter), s.outcome);
      EXPECT_EQ(run.header(), s.header);
    }
    // demo, partial and complete are the three listed.
    EXPECT_EQ(run.listed(), 3);
  }
}

// demo.qlt fails both CompletedOnly and IncompleteOnly. The header is still written, with a count
// of 0, when nothing is listed.
TEST(HarvexScan, DemoFileUnderEachFilter) {
  struct Case {
    Filter filter;
    std::string header;
    size_t lines;
  } cases[] = {
      {Filter::All, "Quillet 3.0 Report on: 1 puzzles", 9},
      {Filter::CompletedOnly, "Quillet 3.0 Report on: 0 completed puzzles", 0},
      {Filter::IncompleteOnly, "Quillet 3.0 Report on: 0 unfinished puzzles", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    ScanRun run(Style::Report);
    int counter = 1;
    run.ScanFile(Fixture("demo.qlt"), c.filter, counter);
    EXPECT_EQ(run.header(), c.header);
    EXPECT_EQ(run.records().size(), c.lines);
  }
}

// A file is listed only with both a quote and a keywords marker. The marker match ignores letter
// case, since BytesAreKeptAsRead lists a file marked "[quote]".
TEST(HarvexScan, FilesWithoutBothMarkersAreSkippedSilently) {
  TempFolder dir;
  std::string quoteOnly = dir.Write("q.qlt", "[QUOTE]\r\nA@B@C\r\n[title]\r\nT\r\n");
  std::string keywordsOnly = dir.Write("k.qlt", "[keywords]\r\nA. Clue\r\nABC\r\n");
  ScanRun run(Style::Report);
  int counter = 1;
  EXPECT_EQ(run.ScanFile(quoteOnly, Filter::All, counter), ScanRun::Outcome::Skipped);
  // The quote-only file still moves the counter, even though it is skipped.
  EXPECT_EQ(counter, 2);  // the quote line was read
  EXPECT_EQ(run.ScanFile(keywordsOnly, Filter::All, counter), ScanRun::Outcome::Skipped);
  // The keywords-only file has no quote line, so the counter stays at 2.
  EXPECT_EQ(counter, 2);
  EXPECT_FALSE(run.header());
  EXPECT_TRUE(run.records().empty());
  // Appending ".missing" names a file that was never written. ScanFile only reports CannotLoad and
  // shows no message itself.
  EXPECT_EQ(run.ScanFile(dir.Write("gone", "") + ".missing", Filter::All, counter), ScanRun::Outcome::CannotLoad);
}

// Bytes above 0x7F and an embedded NUL pass through unchanged. The quote line splits at "@": the
// first two parts are joined by a space into the author line, and the third part is trimmed and
// put in quotes.
TEST(HarvexScan, BytesAreKeptAsRead) {
  TempFolder dir;
  // The explicit length of 52 keeps the NUL and every byte after it. Without it the string would
  // end at "W".
  std::string body = std::string("[quote]\r\nAu\xE9@W\x00rk@ \x93Q\x80\x94 \r\n[keywords]\r\nA. Cl\xFFue\r\nAB\r\n", 52);
  std::string path = dir.Write("b.qlt", body);
  ScanRun run(Style::Data);
  int counter = 1;
  ASSERT_EQ(run.ScanFile(path, Filter::All, counter), ScanRun::Outcome::Listed);
  std::vector<std::string> texts = Texts(run.records());
  EXPECT_EQ(texts[2], "\"\x93Q\x80\x94\"");
  // The length of 8 keeps the NUL inside the expected author line.
  EXPECT_EQ(texts[3], std::string("Au\xE9 W\x00rk", 8));
  EXPECT_EQ(texts[4], "0");
  EXPECT_EQ(texts[6], "1");
  // The five lines of the file as read, with the CRLF endings split off.
  EXPECT_EQ(run.fileLines().size(), 5u);
}
