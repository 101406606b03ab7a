// The indexed three-answer search against the plain triple loop, and the
// scans, preparation and line parsing around it.
#include <gtest/gtest.h>

#include <random>

#include "common/text.h"
#include "literal_search.h"
#include "maker/core/candidates.h"
#include "maker_fixture.h"

namespace {

using maker::SearchTriple;
using maker_test::LiteralTriples;
using Lists = std::vector<std::string>;

class SearchFixture : public maker_test::MakerFixture {
 protected:
  void SetPool(const std::string& letters) { core.Puzzle.PoolCount = maker::CountLetters(letters); }
  std::vector<SearchTriple> Indexed(const Lists& a, const Lists& b, const Lists& c) {
    return maker::FindAllTriples(a, b, c, core.PoolSize(), core.Puzzle.PoolCount);
  }
};

TEST_F(SearchFixture, IndexedSearchMatchesTheLiteralLoopOnATable) {
  struct Case {
    const char* name;
    std::string pool;
    Lists l1, l2, l3;
    size_t expected;  // solutions the literal loop finds
  };
  const std::vector<Case> cases = {
      {"one fit", "ATOG", {"CAT"}, {"DOG"}, {"EG", "EX"}, 0},
      {"one fit exact", "ATOGX", {"CAT"}, {"DOG"}, {"EG", "EX"}, 1},
      {"duplicates each emitted", "ATOGX", {"CAT", "CAT"}, {"DOG"}, {"EX", "EG", "EX"}, 4},
      {"comments and braces count in length only", "ATOG",
       {"CAT", "C{T", "CA@"}, {"DOG", "D|G"}, {"E", "E}", "EG"}, 1},
      {"empty list", "ABC", {"XAB"}, {}, {"YC"}, 0},
      {"empty lines", "AB", {"", "XA"}, {"", "Y"}, {"", "ZB"}, 1},
      {"no triple fills the pool", "QQQQ", {"SAB"}, {"SBA"}, {"TQ"}, 0},
      {"same initial twice", "ABCD",
       {"SAB", "SCD", "SA", "SB"}, {"SAB", "SCD", "SA", "SB"}, {"T", "TCD", "TAB"}, 4},
      {"lower case letters count as upper", "AB", {"Xa"}, {"Y"}, {"Zb"}, 1},
      {"a first word with more of a letter than the pool", "AAB",
       {"XAAA", "XAA", "XA"}, {"Y", "YB", "YAB"}, {"ZB", "Z", "ZA"}, 4},
      {"a second word with more of a letter than the pool", "AABB",
       {"XA", "XAB"}, {"YBBB", "YABB", "YB"}, {"ZAB", "ZA", "ZBB"}, 2},
      {"repeated letters in every word", "EEEEEEAA",
       {"SEE", "SEEE", "SAE"}, {"WEA", "WEE", "WAEE"}, {"CEE", "CA", "CEEE", "CEEA"}, 3},
      {"a pool of more than 255 of one letter", std::string(300, 'A') + "B",
       {"X" + std::string(200, 'A'), "X" + std::string(150, 'A')}, {"YB", "Y" + std::string(50, 'A') + "B"},
       {"Z" + std::string(100, 'A'), "Z" + std::string(99, 'A') + "B", "Z" + std::string(150, 'A')}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPool(c.pool);
    auto literal = LiteralTriples(core, c.l1, c.l2, c.l3);
    EXPECT_EQ(literal.size(), c.expected);
    EXPECT_EQ(Indexed(c.l1, c.l2, c.l3), literal);
  }
}

TEST_F(SearchFixture, NegativePoolCountLowersTheSizeSoNothingFits) {
  // A count below 0 is left out of the pool letters but still lowers the size.
  Lists l1 = {"XA", "XAB", "X"}, l2 = {"YB", "YC", "Y"}, l3 = {"ZC", "Z", "ZD", "ZCD"};
  SetPool("ABCD");
  ASSERT_FALSE(Indexed(l1, l2, l3).empty());
  core.Puzzle.PoolCount[maker::LetterIndex('Z')] = -1;
  EXPECT_TRUE(LiteralTriples(core, l1, l2, l3).empty());
  EXPECT_TRUE(Indexed(l1, l2, l3).empty());
}

TEST_F(SearchFixture, SingleLetterWordsNeverCompleteAnEmptyPool) {
  core.Puzzle.PoolCount = {};
  Lists l1 = {"A", "", "AB"}, l2 = {"B", ""}, l3 = {"C", "", "C{", "{"};
  auto literal = LiteralTriples(core, l1, l2, l3);
  EXPECT_EQ(Indexed(l1, l2, l3), literal);
  // "C{" leaves a text without letters that is not empty, which does complete it.
  EXPECT_EQ(literal, (std::vector<SearchTriple>{{0, 1, 2}, {1, 0, 2}}));
}

TEST_F(SearchFixture, GeneratedListsMatchTheLiteralLoop) {
  std::mt19937 rng(7);
  const std::string alphabet = "ABCDEABE{|}a@ ";
  auto word = [&](char initial) {
    std::string w;
    int len = static_cast<int>(rng() % 6);
    if (len == 0) return w;  // empty lines stay in
    w += initial;
    for (int i = 1; i < len; ++i) w += alphabet[rng() % alphabet.size()];
    return w;
  };
  size_t solutions = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string pool;
    int poolLen = 2 + static_cast<int>(rng() % 8);
    for (int i = 0; i < poolLen; ++i) pool += "ABCDE"[rng() % 5];
    SetPool(pool);
    if (round % 5 == 0) core.Puzzle.PoolCount[maker::LetterIndex('C')] -= 2;
    Lists l[3];
    for (int n = 0; n < 3; ++n) {
      int size = static_cast<int>(rng() % 25);
      char initial = n == 2 && round % 3 == 0 ? 'S' : "STU"[n];
      for (int i = 0; i < size; ++i) l[n].push_back(word(initial));
      // duplicates
      if (!l[n].empty()) l[n].push_back(l[n][rng() % l[n].size()]);
    }
    if (round % 4 == 0) l[1] = l[0];
    auto literal = LiteralTriples(core, l[0], l[1], l[2]);
    solutions += literal.size();
    EXPECT_EQ(Indexed(l[0], l[1], l[2]), literal);
  }
  EXPECT_GT(solutions, 50u);  // the rounds must exercise real fits
}

// Candidate-like lists from a small alphabet, so that many pairs share
// letters and lengths: every word is a possible first, second or third word,
// and most rests are a near miss of some word of list 3.
TEST_F(SearchFixture, LargerGeneratedListsMatchTheLiteralLoop) {
  std::mt19937 rng(11);
  struct Round {
    const char* name;
    std::string letters;  // what the words and the pool are drawn from
    int poolLength;
    int listSize;
  };
  const std::vector<Round> rounds = {
      {"few letters, many repeats", "AAAEEEIRST", 12, 90},
      {"a wider alphabet", "ABCDEFGHIJKLMNOPQRSTUVWXYZEEAA", 14, 90},
      {"braces and lower case in the words", "AEIRST{|}aes", 10, 90},
      {"a pool of one letter", "E", 9, 60},
  };
  size_t solutions = 0;
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.name);
    for (int take = 0; take < 3; ++take) {
      std::string pool;
      for (int i = 0; i < r.poolLength; ++i) {
        char c = r.letters[rng() % r.letters.size()];
        pool += maker::LetterIndex(common::UpCase(c)) ? common::UpCase(c) : 'E';
      }
      SetPool(pool);
      Lists l[3];
      for (int n = 0; n < 3; ++n) {
        const char initial = "SWC"[n];
        for (int i = 0; i < r.listSize; ++i) {
          // Lengths up to the pool size less one: some too long to fit.
          std::string w(1, initial);
          const int len = 1 + static_cast<int>(rng() % static_cast<unsigned>(r.poolLength - 1));
          for (int k = 1; k < len; ++k) w += r.letters[rng() % r.letters.size()];
          l[n].push_back(w);
        }
      }
      // The search as the window runs it: words of more than L - 3 letters pruned.
      if (take == 2)
        for (auto& list : l) maker::PruneLongWords(list, core.PoolSize());
      auto literal = LiteralTriples(core, l[0], l[1], l[2]);
      solutions += literal.size();
      EXPECT_EQ(Indexed(l[0], l[1], l[2]), literal);
    }
  }
  EXPECT_GT(solutions, 200u);
}

// The status bar's words: after every slice, the last pair tried so far whose
// length fits, with the last word of list 3 of the length it leaves.
TEST_F(SearchFixture, LastFittedIsTheLastLengthFitTriedAfterEverySlice) {
  std::mt19937 rng(5);
  struct Run {
    const char* name;
    int thirdLengths;  // list 3 holds words of 1 to this many characters
    unsigned maxSlice;
  };
  // With one length in list 3 few pairs fit, so the last fit often lies
  // slices back, or before a skip.
  const std::vector<Run> runs = {{"rare fits, short slices", 1, 8}, {"rare fits, long slices", 1, 300},
                                 {"common fits, short slices", 3, 8}, {"common fits, long slices", 3, 300}};
  Lists l1, l2;
  for (int i = 0; i < 40; ++i) l1.push_back(std::string(1 + rng() % 9, 'S'));
  for (int i = 0; i < 30; ++i) l2.push_back(std::string(1 + rng() % 9, 'W'));
  SetPool("ABCDEFGHI");
  const long long L = core.PoolSize();
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    Lists l3;
    for (int i = 0; i < 25; ++i) l3.push_back(std::string(1 + rng() % run.thirdLengths, 'C'));
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      maker::TripleSearch search(l1, l2, l3, L, core.Puzzle.PoolCount);
      std::vector<SearchTriple> out;
      bool expectFit = false;
      SearchTriple expected{};
      uint32_t a = 0, b = 0;  // the next pair the search tries
      while (!search.Done()) {
        const uint64_t slice = 1 + rng() % run.maxSlice;
        search.Run(slice, out);
        for (uint64_t k = 0; k < slice && a < l1.size(); ++k) {
          const long long need = L + 3 - static_cast<long long>(l1[a].size() + l2[b].size());
          for (size_t j = l3.size(); j-- > 0;)
            if (static_cast<long long>(l3[j].size()) == need) {
              expectFit = true;
              expected = {a, b, static_cast<uint32_t>(j)};
              break;
            }
          if (++b == l2.size()) {
            ++a;
            b = 0;
          }
        }
        // Asked only now and then, as the window asks at its reports.
        if (rng() % 4 == 0) {
          SearchTriple last;
          ASSERT_EQ(search.LastFitted(last), expectFit);
          if (expectFit) ASSERT_EQ(last, expected);
        }
        if (rng() % 3 == 0 && b != 0) {
          search.SkipFirstWord();
          ++a;
          b = 0;
        }
      }
      SearchTriple last;
      ASSERT_EQ(search.LastFitted(last), expectFit);
      if (expectFit) EXPECT_EQ(last, expected);
    }
  }
}

TEST_F(SearchFixture, SlicedRunsGiveTheSameTriplesAsOneRun) {
  SetPool("ABCD");
  Lists l = {"SAB", "SCD", "SA", "SB", "SC", "SD", "SAC"};
  auto whole = Indexed(l, l, l);
  ASSERT_FALSE(whole.empty());
  for (uint64_t slice : {1, 2, 3, 7, 100}) {
    SCOPED_TRACE(slice);
    maker::TripleSearch search(l, l, l, core.PoolSize(), core.Puzzle.PoolCount);
    std::vector<SearchTriple> out;
    while (!search.Done()) search.Run(slice, out);
    EXPECT_EQ(out, whole);
    EXPECT_EQ(search.PairsTried(), l.size() * l.size());
  }
}

TEST_F(SearchFixture, SkipLeavesTheRestOfTheFirstWord) {
  SetPool("AB");
  Lists l1 = {"XA", "XB"}, l2 = {"Y", "YA", "YB"}, l3 = {"ZB", "ZA", "Z"};
  maker::TripleSearch search(l1, l2, l3, core.PoolSize(), core.Puzzle.PoolCount);
  std::vector<SearchTriple> out;
  search.SkipFirstWord();  // nothing tried yet: no effect
  search.Run(1, out);      // (0,0): XA Y ZB
  search.SkipFirstWord();
  EXPECT_EQ(search.CurrentFirst(), 1u);
  while (!search.Done()) search.Run(1, out);
  std::vector<SearchTriple> want = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}};
  EXPECT_EQ(out, want);
  SearchTriple last;
  ASSERT_TRUE(search.LastFitted(last));
  // The last pair with a length fit is (XB, YB): the last list-3 word of length 1.
  EXPECT_EQ(last, (SearchTriple{1, 2, 2}));
}

TEST_F(SearchFixture, CandidatesOfOneAnswerWithConditionsOff) {
  core.KeyWords.SetRowCount(2);
  core.KeyWords.SetCell(1, 1, "A");
  core.LockedLetters[maker::LetterIndex('Q')] = true;
  SetPool("PLEA");
  Lists lines = {"ape", "apple", "a-p{e@note", "@only", "", "aqe", "bee", "al e"};
  // The search's scan ignores the Must Have letters and the length limits.
  maker::CandidateConditions conditions{"Z", 9, 1};
  EXPECT_EQ(maker::CollectCandidates(core, 1, lines, false, conditions), (Lists{"APE", "AP{E", "ALE"}));
  const maker::CandidateScan scan = maker::ScanCandidates(core, 1, lines, false, conditions);
  EXPECT_EQ(scan.words, (Lists{"APE", "AP{E", "ALE"}));
  EXPECT_FALSE(scan.inOrder);
}

TEST_F(SearchFixture, TheScanTellsWhetherItsCleanedWordsAreInDictionaryOrder) {
  core.KeyWords.SetRowCount(2);
  core.KeyWords.SetCell(1, 1, "A");
  SetPool("PLEABBXT");
  const struct {
    Lists lines;
    bool inOrder;
  } cases[] = {
      {{"ape", "ate", "axe"}, true},
      {{"ape", "axe", "ate"}, false},
      {{"Ape", "ape", "APT"}, true},      // equal words keep the order
      {{"a b", "aa"}, false},             // in order as lines, not once cleaned: AB, AA
      {{"axe", "bee", "ape"}, false},     // the words that pass decide, not the lines
      {{"bee", "axe", "bet"}, true},
      {{}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lines));
    const maker::CandidateScan scan = maker::ScanCandidates(core, 1, c.lines, false, {});
    EXPECT_EQ(scan.words, maker::CollectCandidates(core, 1, c.lines, false, {}));
    EXPECT_EQ(scan.inOrder, c.inOrder);
  }
}

TEST(SearchPrepare, PruningKeepsWordsOfAtMostPoolSizeLessThree) {
  Lists l = {"", "ABCD", "ABCDE", "AB", ""};
  maker::RemoveEmptyLines(l);
  EXPECT_EQ(l, (Lists{"ABCD", "ABCDE", "AB"}));
  EXPECT_EQ(maker::PruneLongWords(l, 7), 1);
  EXPECT_EQ(l, (Lists{"ABCD", "AB"}));
  EXPECT_EQ(maker::MaxListContribution(l), 3);
  EXPECT_EQ(maker::MaxListContribution({}), -1);
}

TEST(SearchPrepare, MissingLettersAndEmptyListMessage) {
  maker::LetterTable pool = maker::CountLetters("QZAAB");
  EXPECT_EQ(maker::FindMissingLetters(pool, Lists{"ABE"}, {}, Lists{"BQ"}), "Z");
  EXPECT_EQ(maker::FindMissingLetters(pool, Lists{"ABE"}, Lists{"Z"}, Lists{"BQ"}), "");
  // Letters seen again, and letters the pool lacks, are no pool letter found.
  EXPECT_EQ(maker::FindMissingLetters(pool, Lists{"AAAA"}, Lists{"B"}, Lists{"Q"}), "Z");
  EXPECT_EQ(maker::FindMissingLetters(pool, Lists{"EFGH", "A"}, Lists{"B"}, {}), "QZ");
  EXPECT_EQ(maker::FindMissingLetters(pool, Lists{"QZAB", "CD"}, {}, {}), "");
  EXPECT_EQ(maker::FindMissingLetters(maker::CountLetters(""), Lists{"AB"}, {}, {}), "");
  EXPECT_EQ(maker::EmptyListsMessage(true, false, true), "Sorry, could not find any words in list 1* 3* ");
  EXPECT_EQ(maker::EmptyListsMessage(false, false, false), "");
}

TEST(SearchPrepare, EmptyListMessageMarksEachEmptyList) {
  struct Case { bool e1, e2, e3; const char* marks; } cases[] = {
      {true, false, false, "1* "}, {false, true, false, "2* "}, {false, false, true, "3* "},
      {true, true, false, "1* 2* "}, {false, true, true, "2* 3* "}, {true, true, true, "1* 2* 3* "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    EXPECT_EQ(maker::EmptyListsMessage(c.e1, c.e2, c.e3), std::string("Sorry, could not find any words in list ") + c.marks);
  }
}

TEST(SearchLayIn, SolutionLinesSplitAtTheFirstTwoStars) {
  struct Case {
    std::string line;
    bool ok;
    std::string w1, w2, w3;
  };
  const std::vector<Case> cases = {
      {maker::SolutionLine("cat", "DOG", "EX"), true, "CAT", "DOG", "EX"},
      {"a*b*c*d", true, "A", "B", "C*D"},
      {"a * b", false, "", "", ""},
      {"Beginning brute force search", false, "", "", ""},
      {"**", true, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string w1, w2, w3;
    EXPECT_EQ(maker::ParseSolutionLine(c.line, w1, w2, w3), c.ok);
    if (c.ok) EXPECT_EQ(w1 + "|" + w2 + "|" + w3, c.w1 + "|" + c.w2 + "|" + c.w3);
  }
}

}  // namespace
