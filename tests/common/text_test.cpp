// ASCII case and trimming, the dictionary order and sort, list-line
// cleaning, quote line split and answer labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"

namespace {

using Lines = std::vector<std::string>;

TEST(CaseAndTrimTest, AsciiOnly) {
  EXPECT_EQ(common::UpperCase("abz AZ\xE9\xFF{}"), "ABZ AZ\xE9\xFF{}");
  EXPECT_EQ(common::LowerCase("ABZ az\xC9"), "abz az\xC9");
  EXPECT_EQ(common::UpCase('q'), 'Q');
  EXPECT_EQ(common::UpCase('\xE9'), '\xE9');
  const std::string padded = std::string("\0\t \x1F", 4) + "a b\xA0" + "\r\n \x20";
  EXPECT_EQ(common::Trim(padded), "a b\xA0");  // 0xA0 is above the trimmed range
  EXPECT_EQ(common::TrimLeft(" \ta "), "a ");
  EXPECT_EQ(common::TrimRight(" a \r\n"), " a");
  EXPECT_EQ(common::Trim(" \t "), "");
  EXPECT_EQ(common::Trim(""), "");
}

TEST(CompareDictTest, UpperCasedBytes) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"apple", "APPLE", 0},  {"apple", "Banana", -1}, {"b", "A", 1},
      {"ab", "abc", -1},      {"", "a", -1},           {"", "", 0},
      {"Z", "a\xE9", 1},      {"\xE9", "z", 1},        // bytes above 0x7F are unsigned
      {"a-b", "ab", -1},      {"_", "a", 1},           // "_" sorts after "a" once it is upper-cased
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const int got = common::CompareDict(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign);
    EXPECT_EQ(common::DictLess(c.a, c.b), c.sign < 0);
  }
}

TEST(SortDictTest, StableDictionaryOrder) {
  Lines items = {"beta", "Alpha", "ALPHA", "alpha", "\xE9t\xE9", "zeta", "", "al"};
  common::SortDict(items);
  EXPECT_EQ(items, (Lines{"", "al", "Alpha", "ALPHA", "alpha", "beta", "zeta", "\xE9t\xE9"}));
}

TEST(SortDictTest, AgreesWithStableSortByCompareDict) {
  // Small alphabets make long shared prefixes and many equal keys; the NUL
  // byte and 0xE9 check the byte order past plain letters.
  const std::string_view alphabets[] = {"aAbB-\xE9", std::string_view("aAb\0", 4)};
  for (std::string_view alphabet : alphabets) {
    SCOPED_TRACE(alphabet.size());
    Lines items;
    uint32_t x = 12345;
    for (int i = 0; i < 5000; ++i) {
      x = x * 1103515245u + 12345u;
      const int len = static_cast<int>((x >> 16) % 13);
      std::string w;
      for (int k = 0; k < len; ++k) {
        x = x * 1103515245u + 12345u;
        w.push_back(alphabet[(x >> 16) % alphabet.size()]);
      }
      items.push_back(w);
    }
    Lines expected = items;
    std::stable_sort(expected.begin(), expected.end(), common::DictLess);
    common::SortDict(items);
    EXPECT_EQ(items, expected);
  }
}

TEST(CleanListLineTest, CutAtAtRemoveSpacesUpperCaseDropPunctuation) {
  struct Case {
    const char* line;
    const char* want;
  };
  const Case cases[] = {
      {"apple", "APPLE"},
      {"ice cream@a dessert", "ICECREAM"},
      {"  o'clock \r", "OCLOCK"},
      {"x-ray@@more", "XRAY"},
      {"@comment only", ""},
      {"caf\xE9 au lait", "CAFAULAIT"},
      {"{a|b}", "{A|B}"},
      {"ab12", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(common::CleanListLine(c.line), c.want);
  }
  EXPECT_EQ(common::CleanText("Old-Timer's @ work"), "OLDTIMERS  WORK");
}

TEST(SplitQuoteLineTest, FirstAndNextSeparator) {
  struct Case {
    const char* line;
    bool ok;
    const char* author;
    const char* work;
    const char* quote;
  };
  const Case cases[] = {
      {"A@B@C@D", true, "A", "B", "C@D"},
      {"A@C", true, "A", "", "C"},
      {" Tim @ Work @ I met a man ", true, " Tim ", " Work ", " I met a man "},
      {"Tim@@I met a man", true, "Tim", "", "I met a man"},
      {"@@", true, "", "", ""},
      {"@", true, "", "", ""},
      {"no separator", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const common::QuoteParts p = common::SplitQuoteLine(c.line);
    EXPECT_EQ(p.ok, c.ok);
    EXPECT_EQ(p.author, c.author);
    EXPECT_EQ(p.work, c.work);
    EXPECT_EQ(p.quote, c.quote);
  }
}

TEST(RowLabelTest, SingleThenDoubledLetters) {
  struct Case {
    int r;
    const char* want;
  };
  const Case cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "BB"}, {52, "ZZ"},
                        {0, ""},  {53, ""},  {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(common::RowLabel(c.r), c.want);
  }
}

TEST(SmallTextHelpersTest, ContainsAndIntToStr) {
  EXPECT_TRUE(common::Contains("THE OF THAT", "HAT"));
  EXPECT_FALSE(common::Contains("THE", "THEY"));
  EXPECT_EQ(common::IntToStr(-2147483648LL), "-2147483648");
  EXPECT_EQ(common::IntToStr(0), "0");
}

TEST(SmallTextHelpersTest, PadLeftFillsInFrontUpToTheWidth) {
  struct Case {
    const char* text;
    size_t width;
    char fill;
    const char* want;
  };
  const Case cases[] = {{"7", 3, ' ', "  7"}, {"7", 3, '@', "@@7"}, {"123", 3, ' ', "123"},
                        {"12345", 3, '0', "12345"}, {"", 2, '0', "00"}, {"5", 0, ' ', "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(common::PadLeft(c.text, c.width, c.fill), c.want);
  }
}

}  // namespace

TEST(SortDictTest, SlicedSortGivesThePlainOrderAndTicksBetweenSlices) {
  // More than three slices, with entries equal but for case, so that a merge
  // of the slices that lost the order of equals would show.
  // Moves are counted, to find the longest stretch of them without a tick.
  static size_t moves = 0;
  struct Item {
    std::string text;
    int id;
    Item(std::string t, int i) : text(std::move(t)), id(i) {}
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
    Item(Item&& o) noexcept : text(std::move(o.text)), id(o.id) { ++moves; }
    Item& operator=(Item&& o) noexcept {
      text = std::move(o.text);
      id = o.id;
      ++moves;
      return *this;
    }
  };
  std::vector<Item> items;
  const size_t n = 3 * common::kSortSlice + 123;
  for (size_t i = 0; i < n; ++i) {
    const size_t k = (i * 7919) % 5000;
    std::string t = {static_cast<char>('a' + k % 26), static_cast<char>('a' + k / 26 % 26),
                     static_cast<char>('a' + k / 676)};
    if (i % 2) t[0] = static_cast<char>(t[0] - 32);
    items.emplace_back(t, static_cast<int>(i));
  }
  std::vector<Item> plain = items;
  std::stable_sort(plain.begin(), plain.end(),
                   [](const Item& a, const Item& b) { return common::CompareDict(a.text, b.text) < 0; });
  int ticks = 0;
  size_t longest = 0;
  moves = 0;
  common::SortDictBy(items, [](const Item& it) -> const std::string& { return it.text; }, [&] {
    ++ticks;
    longest = std::max(longest, moves);
    moves = 0;
  });
  longest = std::max(longest, moves);
  ASSERT_EQ(items.size(), plain.size());
  for (size_t i = 0; i < n; ++i) {
    ASSERT_EQ(items[i].id, plain[i].id) << i;
  }
  // Four slices sorted, three merges, and the moves into place, where one
  // cycle of the permutation may hold nearly every entry.
  EXPECT_GE(ticks, 4 + 3 + 3);
  EXPECT_LE(longest, 2 * common::kSortSlice);
}

TEST(SortDictTest, NoSliceOfALongSortComparesMoreThanOneSlicesSortDoes) {
  // Entries that share their first eight bytes, so every comparison reads
  // both texts and the reads count the comparisons. The list is long enough
  // that merging its last two runs in one go would take more comparisons
  // than sorting a slice: every merge must tick as it goes.
  const size_t n = 40 * common::kSortSlice + 77;
  std::vector<std::string> items;
  items.reserve(n);
  for (size_t i = 0; i < n; ++i) items.push_back("samepref" + std::to_string((i * 7919) % n));
  std::vector<std::string> plain = items;
  std::stable_sort(plain.begin(), plain.end(), common::DictLess);
  size_t reads = 0, most = 0;
  common::SortDictBy(items, [&reads](const std::string& s) -> const std::string& {
    ++reads;
    return s;
  }, [&] {
    most = std::max(most, reads);
    reads = 0;
  });
  most = std::max(most, reads);
  EXPECT_EQ(items, plain);
  size_t log2 = 0;
  while ((size_t{1} << log2) < common::kSortSlice) ++log2;
  EXPECT_LE(most / 2, 2 * common::kSortSlice * log2);
}
