// Packed lines: built from text with every kind of line end, edited at any
// place with the ends of the lines after kept right (with 32-bit and 64-bit
// ends), sorted into dictionary order, and read through the light view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/packed_lines.h"
#include "common/text.h"
#include "temp_folder.h"

namespace {

using common::PackedLines;
using Lines = std::vector<std::string>;

TEST(PackedLinesTest, FromTextSplitsAtEveryLineEndInItsOwnBuffer) {
  const Lines cases[] = {
      {""},      {"a"},        {"a\r\nb\r\n"}, {"a\nb\n"},  {"a\rb\r"},      {"a\r\nb"},       {"a\n\rb"},
      {"\r\n"},  {"\r\n\r\n"}, {"a\r\r\nb"},   {"\n\n\n"},  {"one\r\n\r\nlast"}, {"mixed\rends\nhere\r\n"},
      {std::string("n\0l\r\n", 5)},
  };
  for (const Lines& c : cases) {
    const std::string& text = c[0];
    SCOPED_TRACE(::testing::PrintToString(text));
    const Lines want = common::SplitLines(text);
    const PackedLines packed = PackedLines::FromText(text);
    EXPECT_EQ(packed, want);
    EXPECT_EQ(packed.size(), want.size());
    EXPECT_EQ(packed.ToVector(), want);
    size_t bytes = 0;
    for (const std::string& line : want) bytes += line.size();
    EXPECT_EQ(packed.text().size(), bytes);  // the line ends are gone, nothing else
  }
  // The text's buffer is the lines' buffer: no second copy is made.
  std::string text(1000, 'x');
  text[10] = '\n';
  const char* buffer = text.data();
  const PackedLines packed = PackedLines::FromText(std::move(text));
  EXPECT_EQ(packed.text().data(), buffer);
  EXPECT_EQ(packed[0], std::string(10, 'x'));
}

// Every edit against the same edit of a vector of strings, on lines with
// empty ones among them, in both widths of the table of ends.
TEST(PackedLinesTest, EditsKeepEveryLineInBothWidths) {
  const Lines start = {"alpha", "", "b", "gamma delta", ""};
  struct Case {
    const char* name;
    std::function<void(PackedLines&)> edit;
    Lines after;
  };
  const Case cases[] = {
      {"push back", [](PackedLines& p) { p.push_back("new"); }, {"alpha", "", "b", "gamma delta", "", "new"}},
      {"push back empty", [](PackedLines& p) { p.push_back(""); }, {"alpha", "", "b", "gamma delta", "", ""}},
      {"insert first", [](PackedLines& p) { p.insert(0, "zero"); }, {"zero", "alpha", "", "b", "gamma delta", ""}},
      {"insert between", [](PackedLines& p) { p.insert(2, "mid"); }, {"alpha", "", "mid", "b", "gamma delta", ""}},
      {"insert empty", [](PackedLines& p) { p.insert(1, ""); }, {"alpha", "", "", "b", "gamma delta", ""}},
      {"insert at the end", [](PackedLines& p) { p.insert(5, "end"); }, {"alpha", "", "b", "gamma delta", "", "end"}},
      {"erase first", [](PackedLines& p) { p.erase(0); }, {"", "b", "gamma delta", ""}},
      {"erase between", [](PackedLines& p) { p.erase(2); }, {"alpha", "", "gamma delta", ""}},
      {"erase an empty line", [](PackedLines& p) { p.erase(1); }, {"alpha", "b", "gamma delta", ""}},
      {"erase last", [](PackedLines& p) { p.erase(4); }, {"alpha", "", "b", "gamma delta"}},
      {"erase a range", [](PackedLines& p) { p.erase(1, 4); }, {"alpha", ""}},
      {"erase nothing", [](PackedLines& p) { p.erase(3, 3); }, start},
      {"insert many", [](PackedLines& p) { p.insert_lines(1, Lines{"x", "", "yy"}); },
       {"alpha", "x", "", "yy", "", "b", "gamma delta", ""}},
      {"insert many at the end", [](PackedLines& p) { p.insert_lines(5, Lines{"x", "y"}); },
       {"alpha", "", "b", "gamma delta", "", "x", "y"}},
      {"append", [](PackedLines& p) { p.append(PackedLines(Lines{"x", ""})); },
       {"alpha", "", "b", "gamma delta", "", "x", ""}},
      {"clear and refill", [](PackedLines& p) { p.clear(); p.push_back("only"); }, {"only"}},
  };
  for (bool wide : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (wide ? " (64-bit)" : " (32-bit)"));
      PackedLines p = wide ? PackedLines(PackedLines::Wide{}) : PackedLines();
      for (const std::string& line : start) p.push_back(line);
      c.edit(p);
      EXPECT_EQ(p, c.after);
      EXPECT_EQ(p.wide(), wide);
      ASSERT_EQ(p.size(), c.after.size());
      if (!p.empty()) EXPECT_EQ(p.back(), c.after.back());
    }
  }
  // Appended to an empty list, the other's buffer is taken as it is.
  const Lines taken = {"a line long enough", "to be kept on the heap"};
  PackedLines other(taken);
  const char* buffer = other.text().data();
  PackedLines empty;
  empty.append(std::move(other));
  EXPECT_EQ(empty, taken);
  EXPECT_EQ(empty.text().data(), buffer);
  // Moved over, the old lines' storage goes, also for a few bytes moved in.
  empty = PackedLines(Lines{"x"});
  EXPECT_LT(empty.text_capacity(), taken[0].size());
}

TEST(PackedLinesTest, ManyLinesEditedNearTheStartKeepTheirPlaces) {
  Lines want;
  PackedLines p;
  p.reserve(300000, 300000 * 12);
  for (int i = 0; i < 300000; ++i) {
    want.push_back("line " + std::to_string(i));
    p.push_back(want.back());
  }
  const size_t capacity = p.capacity();
  for (int k = 0; k < 50; ++k) {
    p.erase(static_cast<size_t>(k));
    want.erase(want.begin() + k);
    p.insert(static_cast<size_t>(2 * k), "inserted " + std::to_string(k));
    want.insert(want.begin() + 2 * k, "inserted " + std::to_string(k));
  }
  EXPECT_EQ(p, want);
  EXPECT_EQ(p[299999], want[299999]);
  EXPECT_EQ(p.capacity(), capacity);  // the room reserved held them all
  // Random access through the iterators, as the bisections use them.
  EXPECT_EQ(p.end() - p.begin(), 300000);
  EXPECT_EQ(*(p.begin() + 123456), want[123456]);
  // Clearing keeps the storage for the next lines.
  p.clear();
  EXPECT_TRUE(p.empty());
  EXPECT_EQ(p.capacity(), capacity);
}

TEST(PackedLinesTest, SortDictOrdersLikeTheVectorSortAndLeavesSortedLinesInPlace) {
  const Lines cases[] = {
      {},
      {"b", "a"},
      {"b", "B", "a", "A", "b"},  // equal but for case: kept in their order
      {"zeta", "", "Alpha", "alpha", "beta", "", "ALPHA"},
  };
  for (const Lines& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    Lines want = c;
    common::SortDict(want);
    PackedLines p(c);
    common::SortDict(p);
    EXPECT_EQ(p, want);
  }
  PackedLines sorted(Lines{"a", "B", "c", "longer than a short string holds"});
  const char* buffer = sorted.text().data();
  common::SortDict(sorted);
  EXPECT_EQ(sorted.text().data(), buffer);
}

TEST(PackedLinesTest, TheViewReadsEitherKind) {
  const Lines lines = {"one", "", "three"};
  const PackedLines packed(lines);
  for (const common::LinesView view : {common::LinesView(lines), common::LinesView(packed)}) {
    ASSERT_EQ(view.size(), 3u);
    EXPECT_EQ(view[2], "three");
    EXPECT_EQ(view.ToVector(), lines);
    EXPECT_EQ(std::vector<std::string_view>(view.begin(), view.end()),
              (std::vector<std::string_view>{"one", "", "three"}));
  }
  EXPECT_TRUE(common::LinesView().empty());
}

TEST(PackedLinesTest, ReadFromAndWrittenToAFileAsTheVectorsAre) {
  common_test::TempFolder dir;
  const std::string path = dir.path() + "f.txt";
  for (const char* text : {"", "one\r\ntwo", "a\rb\nc\r\n\r\n", "\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    common_test::WriteRaw(path, text);
    Lines want;
    PackedLines got(Lines{"old"});
    ASSERT_TRUE(common::ReadLines(path, want));
    ASSERT_TRUE(common::ReadLines(path, got));
    EXPECT_EQ(got, want);
    ASSERT_TRUE(common::WriteLines(path, got));
    EXPECT_EQ(dir.Read("f.txt"), common::JoinLinesCrLf(want));
  }
  // A file that tells no size (a /proc file) is read whole all the same.
  Lines want;
  PackedLines got;
  ASSERT_TRUE(common::ReadLines("/proc/self/limits", want));
  ASSERT_TRUE(common::ReadLines("/proc/self/limits", got));
  EXPECT_GT(want.size(), 5u);
  EXPECT_EQ(got, want);
  PackedLines kept(Lines{"kept"});
  EXPECT_FALSE(common::ReadLines(dir.path() + "missing.txt", kept));
  EXPECT_EQ(kept, Lines{"kept"});
}

}  // namespace
