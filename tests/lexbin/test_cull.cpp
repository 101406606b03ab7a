// Culling new words from the memo text into List 2, and the bisection.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/text.h"
#include "lexbin/core/cull.h"
#include "platform/fake/fakes.h"

using namespace lexbin;
using platform::MsgResult;

namespace {
// Builds a CheckList from its texts through SetTexts.
CheckList Make(std::vector<std::string> texts) {
  CheckList l;
  l.SetTexts(std::move(texts));
  return l;
}
}  // namespace

// The search ignores case. On a miss the index stays inside the list: "aaa" gives 0, "delta" 1 and
// "zzz" 2.
TEST(AlgorithmA, BisectsWithoutCase) {
  std::vector<std::string> three = {"ALPHA", "beta", "Gamma"};
  struct Case {
    std::vector<std::string> list;
    std::string key;
    bool found;
    int index;
  } cases[] = {
      {{}, "x", false, 0},
      {{"Solo"}, "solo", true, 0},
      {{"a", "B"}, "b", true, 0},
      {three, "BETA", true, 1},
      {three, "delta", false, 1},
      {three, "aaa", false, 0},
      {three, "zzz", false, 2},
      {three, "gamma", true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    SearchResult r = AlgorithmA(c.list, c.key);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.index, c.index);
  }
}

// A word is any run of ASCII letters, braces or "|". Hyphens, apostrophes, digits and bytes above
// 0x7F split words, so "caf\xE9" yields "caf". A word in List 1 or List 2 in any case is not
// added, and of "cat" and "CAT" only the first spelling is kept. List 2 ends sorted ignoring case,
// behind an empty first entry.
TEST(Cull, AddsEachNewWordOnceAsSpelledInTheText) {
  struct Case {
    std::string name;
    std::vector<std::string> memo, list1, list2, expected;
  } cases[] = {
      {"case", {"The cat, the CAT and the dog."}, {"the", "and"}, {}, {"", "cat", "dog"}},
      {"splits", {"co-op don't R2D2"}, {"zzz"}, {}, {"", "co", "D", "don", "op", "R", "t"}},
      {"braces", {"a{b}c x|y 42"}, {"zzz"}, {}, {"", "a{b}c", "x|y"}},
      {"lists", {"Alpha beta", "GAMMA delta"}, {"ALPHA"}, {"Delta"}, {"", "beta", "Delta", "GAMMA"}},
      {"accents", {"caf\xE9 na\xEFve"}, {"zzz"}, {}, {"", "caf", "na", "ve"}},
      {"blank lines", {"", "   ", "one"}, {"zzz"}, {}, {"", "one"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CheckList l1 = Make(c.list1), l2 = Make(c.list2);
    platform::FakeDialogs d;
    // No keeps the current contents of List 2.
    d.AnswerMessage(MsgResult::No);  // keep List 2
    RunContext ctx{&d, nullptr, nullptr};
    CullWords2(l1, l2, c.memo, ctx);
    EXPECT_EQ(l2.Texts(), c.expected);
    EXPECT_TRUE(l1.Sorted());
    EXPECT_TRUE(l2.Sorted());
    EXPECT_EQ(d.MessageTexts(), std::vector<std::string>{"Do you want to CLEAR list 2 first?"});
  }
}

TEST(Cull, ClearAnswerEmptiesListTwoAndKeepsMarksOtherwise) {
  CheckList l1 = Make({"x"});
  CheckList l2 = Make({"old", "keep", "Mark"});
  l2.SetChecked(1, true);
  l2.SetChecked(2, true);
  platform::FakeDialogs d;
  d.AnswerMessage(MsgResult::No);
  RunContext ctx{&d, nullptr, nullptr};
  // New words land before, between and after the old ones; the user checks
  // the words to ignore afterwards, so each new one comes unchecked and the
  // old ones keep their marks.
  CullWords2(l1, l2, {"new zebra apple keep"}, ctx);
  // Only apple, new and zebra are new, because "keep" is already there. The checks on "keep" and
  // "Mark" move with their words, from 1 and 2 to 2 and 3.
  ASSERT_EQ(l2.Texts(), (std::vector<std::string>{"", "apple", "keep", "Mark", "new", "old", "zebra"}));
  const bool marks[] = {false, false, true, true, false, false, false};
  for (int i = 0; i < l2.Count(); ++i) {
    SCOPED_TRACE(l2.Text(i));
    EXPECT_EQ(l2.Checked(i), marks[i]);
  }
  // Yes empties List 2 before the cull, so only the empty entry and "fresh" remain.
  d.AnswerMessage(MsgResult::Yes);
  CullWords2(l1, l2, {"fresh"}, ctx);
  EXPECT_EQ(l2.Texts(), (std::vector<std::string>{"", "fresh"}));
}

// The stop flag is set before the first word, so nothing is added, yet List 2 still gets its empty
// first entry.
TEST(Cull, ClosingTheWindowStopsIt) {
  CheckList l1 = Make({"x"}), l2;
  platform::FakeDialogs d;
  bool stop = true;
  RunContext ctx{&d, nullptr, &stop};
  CullResult r = CullWords2(l1, l2, {"many words here"}, ctx);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.added, 0);
  EXPECT_EQ(l2.Texts(), std::vector<std::string>{""});
}

// Long unsorted lists are sorted between pumps, and a long List 2 takes the
// new words between pumps too, so the window keeps answering at the start
// and the end of the cull as it does between the words.
TEST(Cull, LongListsAreSortedAndMergedBetweenPumps) {
  // Two and a half sort slices, so each sort needs more than two slices.
  const int n = 5 * static_cast<int>(common::kSortSlice) / 2;
  std::vector<std::string> ignore, culled;
  for (int i = n - 1; i >= 0; --i) {
    // The four letters differ for every i below 26^4, so all entries are distinct. The loop runs
    // from high i to low, so the lists start out of order.
    const std::string tail{static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26),
                           static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 17576)};
    ignore.push_back("i" + tail);
    culled.push_back("c" + tail);
  }
  CheckList list1 = Make(ignore), list2 = Make(culled);
  platform::FakeDialogs dialogs;  // No: List 2 is kept
  platform::FakePump pump;
  int atReady = -1;
  RunContext ctx{&dialogs, &pump, nullptr};
  // Records how many pumps had run by the time both lists were sorted.
  ctx.listsReady = [&] { atReady = pump.processCalls; };
  const std::vector<std::string> memo = {"new words here"};
  CullResult r = CullWords2(list1, list2, memo, ctx);
  EXPECT_EQ(r.added, 3);
  // n old entries, three new words and the empty first entry.
  ASSERT_EQ(list2.Count(), n + 4);
  const std::vector<std::string> texts = list2.Texts();
  EXPECT_EQ(texts[0], "");
  EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), common::DictLess));
  // Each sort lets messages through after each of its slices.
  EXPECT_GE(atReady, 2 * (n / static_cast<int>(common::kSortSlice)));
  // One pump per word, and more while List 2 takes the new words.
  EXPECT_GE(pump.processCalls - atReady, 3 + 2);
}

// The explanation always comes first with OK and Cancel, and Cancel ends the call before any other
// check. An empty List 1 and an empty memo are each reported, in that order, and a memo holding
// only "" counts as empty. Only when both checks pass does the cull run and ask about clearing
// List 2; otherwise List 2 is left as it was.
TEST(CullText, ExplanationAndEmptyChecksComeInOrder) {
  struct Case {
    std::string name;
    std::vector<std::string> list1, memo;
    MsgResult answer;
    std::vector<std::string> after;  // messages after the explanation
  } cases[] = {
      {"cancel", {"a"}, {"text"}, MsgResult::Cancel, {}},
      {"both empty", {}, {}, MsgResult::Ok, {"List 1 one is Empty!", "Memo is Empty!"}},
      {"list empty", {}, {"text"}, MsgResult::Ok, {"List 1 one is Empty!"}},
      {"memo empty", {"a"}, {""}, MsgResult::Ok, {"Memo is Empty!"}},
      {"runs", {"a"}, {"text"}, MsgResult::Ok, {"Do you want to CLEAR list 2 first?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CheckList l1 = Make(c.list1), l2 = Make({"kept"});
    platform::FakeDialogs d;
    // Two answers are queued: one for the explanation, then No for the clear question.
    d.AnswerMessage(c.answer); d.AnswerMessage(MsgResult::No);
    RunContext ctx{&d, nullptr, nullptr};
    CullResult r = CullText(l1, l2, c.memo, ctx);
    std::vector<std::string> msgs = d.MessageTexts();
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs[0], CullExplanation());
    EXPECT_EQ(d.Calls()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(std::vector<std::string>(msgs.begin() + 1, msgs.end()), c.after);
    EXPECT_EQ(r.ran, c.name == "runs");
    if (!r.ran) EXPECT_EQ(l2.Texts(), std::vector<std::string>{"kept"});
  }
}

TEST(CullExplanation, LinesSeparatedByCarriageReturns) {
  std::string t = CullExplanation();
  // Lines are separated by a lone carriage return, with no line feed.
  EXPECT_EQ(t.rfind("This culls words from a text file.\rText file should be in the Memo. \r", 0), 0u);
  EXPECT_TRUE(t.ends_with("\r\rThus this list of WORDS TO IGNORE grows as you go along\r"));
}

// The empty first entry yields a leading ", ". An empty list gives an empty string with no point.
TEST(CommaFormat, JoinsWithCommasAndAFinalPoint) {
  EXPECT_EQ(CommaFormat(Make({"", "cat", "dog"})), ", cat, dog.");
  EXPECT_EQ(CommaFormat(Make({"one"})), "one.");
  EXPECT_EQ(CommaFormat(Make({})), "");
}
