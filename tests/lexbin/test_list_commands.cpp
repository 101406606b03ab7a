// The list model and the list editing commands.
#include <gtest/gtest.h>

#include "lexbin/core/list_commands.h"
#include "lexbin/core/text_rules.h"
#include "platform/fake/fakes.h"

using namespace lexbin;
using platform::MsgResult;

namespace {
// Builds a list with its sort flag set before its texts, so a list made sorted holds its items in
// the dictionary order from the start. The two-item list "zeta", "alpha" made below is one such
// list.
CheckList Make(std::vector<std::string> texts, bool sorted = false) {
  CheckList l;
  l.SetSorted(sorted);
  l.SetTexts(std::move(texts));
  return l;
}
}  // namespace

// An unsorted list keeps its items as given. Turning sorting on reorders them without regard to
// case, and items equal but for case keep their earlier order, so "Apple" stays ahead of "apple".
TEST(CheckList, SortedListsUseTheDictionaryOrder) {
  CheckList l = Make({"banana", "Apple", "cherry", "apple"});
  EXPECT_EQ(l.Texts(), (std::vector<std::string>{"banana", "Apple", "cherry", "apple"}));
  // "cherry" is item 2 before sorting and item 3 after it; the check mark set here is expected at
  // its new row.
  l.SetChecked(2, true);
  l.SetSorted(true);
  EXPECT_EQ(l.Texts(), (std::vector<std::string>{"Apple", "apple", "banana", "cherry"}));
  EXPECT_TRUE(l.Checked(3));  // check marks travel with their items
  EXPECT_EQ(l.Add("BANANA"), 3);  // after its equals
  EXPECT_EQ(l.Add("a-b"), 0);     // "-" sorts before letters
  // With sorting off, Add appends at the end instead of finding a place, which is why "aaa" ends
  // up last and not first.
  l.SetSorted(false);
  l.Add("aaa");
  EXPECT_EQ(l.Text(l.Count() - 1), "aaa");
}

// Duplicates are found only between adjacent items, ignoring case: in "b", "a", "B" the two b's
// are not neighbours, so nothing goes. Of a run the last item stays, so "Y", "y" leaves "y" and
// "z", "Z" leaves "Z". The message gives the count with a trailing space.
TEST(RemoveDuplicates, ComparesNeighboursOnlyAndKeepsTheLastOfARun) {
  struct Case {
    std::vector<std::string> in, out;
    std::string message;
  } cases[] = {
      {{"b", "a", "B"}, {"b", "a", "B"}, "No duplicates found"},
      {{"a", "A", "a"}, {"a"}, "Removed 2 duplicates "},
      {{"x", "Y", "y", "z", "Z"}, {"x", "y", "Z"}, "Removed 2 duplicates "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    CheckList l = Make(c.in);
    platform::FakeDialogs d;
    RemoveDuplicates(l, d);
    EXPECT_EQ(l.Texts(), c.out);
    EXPECT_EQ(d.MessageTexts(), std::vector<std::string>{c.message});
  }
  // A one-item list has no neighbours to compare. The call returns 0 and shows no message at all,
  // not even the "No duplicates found" that longer lists get.
  CheckList one = Make({"only"});
  platform::FakeDialogs d;
  EXPECT_EQ(RemoveDuplicates(one, d), 0);
  EXPECT_TRUE(d.Calls().empty());
}

// Items of only spaces or a tab count as blank along with the empty one, and the checked "b" is
// deleted with them.
TEST(DeleteBlanks, AlsoDeletesCheckedItems) {
  CheckList l = Make({"a", "", "  ", "b", "c", "\t"});
  l.SetChecked(3, true);
  l.Select(4);
  DeleteBlanks(l);
  EXPECT_EQ(l.Texts(), (std::vector<std::string>{"a", "c"}));
  // The selection is dropped even though its item "c" survives the deletion.
  EXPECT_EQ(l.Selected(), -1);
  CheckList empty;
  DeleteBlanks(empty);
  EXPECT_TRUE(empty.Empty());
}

TEST(ListCommands, ChecksSendingAndCase) {
  CheckList a = Make({"one", "Two", "three"});
  CheckList b = Make({"zeta", "alpha"}, true);
  a.SetChecked(0, true);
  a.SetChecked(2, true);
  // SendChecked copies the checked items into the target. The target is sorted, so they land in
  // dictionary order among its own.
  SendChecked(a, b);
  EXPECT_EQ(b.Texts(), (std::vector<std::string>{"alpha", "one", "three", "zeta"}));
  EXPECT_EQ(a.Count(), 3);  // the source keeps its items and marks
  EXPECT_TRUE(a.Checked(0));
  // Items 0 and 2 are checked, so reversing leaves only item 1 checked.
  ReverseChecked(a);
  EXPECT_EQ(CheckedTexts(a), std::vector<std::string>{"Two"});
  CheckAll(a);
  EXPECT_EQ(CheckedTexts(a).size(), 3u);
  UncheckAll(a);
  EXPECT_TRUE(CheckedTexts(a).empty());
  UpperCaseList(a);
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{"ONE", "TWO", "THREE"}));
  LowerCaseList(a);
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{"one", "two", "three"}));
  // After the case changes item 1 is "two"; only that checked item goes.
  a.SetChecked(1, true);
  DeleteChecked(a);
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{"one", "three"}));
  a.Select(0);
  // DeleteSelected removes the selected item and leaves no selection, so the next call does
  // nothing.
  DeleteSelected(a);
  EXPECT_EQ(a.Texts(), std::vector<std::string>{"three"});
  DeleteSelected(a);  // no selection: nothing
  EXPECT_EQ(a.Count(), 1);
}

TEST(ListCommands, NormalizeKeepsEmptiedItemsAndOrder) {
  CheckList l = Make({"b (x)", "123", "a@b"});
  // The bracketed part goes with the space before it. Every character of "123" is in the set, so
  // that item becomes empty but keeps its place. "@" is dropped from "a@b".
  NormalizeList(l, StartupPunctSet());
  EXPECT_EQ(l.Texts(), (std::vector<std::string>{"b", "", "ab"}));
}

// No dialog is shown without a selection. The prompt names the selected row by its index, and a
// cancelled input box leaves the item as it was.
TEST(EditSelected, ReplacesAnyItemAndCancelKeepsIt) {
  CheckList l = Make({"first", "second"});
  platform::FakeDialogs d;
  EditSelected(l, d);  // no selection
  EXPECT_TRUE(d.Calls().empty());
  l.Select(0);
  d.AnswerInput(true, "changed");
  EditSelected(l, d);
  EXPECT_EQ(l.Text(0), "changed");
  ASSERT_EQ(d.Calls().size(), 1u);
  EXPECT_EQ(d.Calls()[0].text, "Edit item 0");
  EXPECT_EQ(d.Calls()[0].caption, "Input Box");
  l.Select(1);
  d.AnswerInput(false, "ignored");
  EditSelected(l, d);
  EXPECT_EQ(l.Text(1), "second");
}

// The start text "m" makes the questions begin at the first item not before it, "mango". Yes
// deletes and moves on, and Cancel ends the walk at "nut", which stays. List 2 is emptied, and
// both the return value and the last message give the number deleted.
TEST(YesNoFilter, StartsAtTheStartTextAndCountsDeletions) {
  CheckList l1 = Make({"apple", "kiwi", "mango", "melon", "nut", "pear"}, true);
  CheckList l2 = Make({"leftover"});
  platform::FakeDialogs d;
  d.AnswerInput(true, "m");
  d.AnswerMessage(MsgResult::Yes); d.AnswerMessage(MsgResult::Yes); d.AnswerMessage(MsgResult::Cancel);
  EXPECT_EQ(YesNoFilter(l1, l2, d), 2);
  EXPECT_TRUE(l2.Empty());
  EXPECT_EQ(l1.Texts(), (std::vector<std::string>{"apple", "kiwi", "nut", "pear"}));
  EXPECT_EQ(d.Calls()[0].caption, "Start point");
  EXPECT_EQ(d.Calls()[0].text, "Enter a string to start at: ");
  EXPECT_EQ(d.MessageTexts(), (std::vector<std::string>{"DELETE word: mango? ", "DELETE word: melon? ",
                                                    "DELETE word: nut? ", "Deleted 2 items "}));
  EXPECT_EQ(d.Calls()[1].buttons, platform::MsgButtons::YesNoCancel);
}

// A start text beyond every item begins the walk at the last item. No keeps that item and moves
// on, and the end of the list ends the walk with 0 deleted.
TEST(YesNoFilter, PastEveryItemStartsAtTheLastAndNoWalksOn) {
  CheckList l1 = Make({"a", "b"});
  CheckList l2;
  platform::FakeDialogs d;
  d.AnswerInput(true, "zz");
  d.AnswerMessage(MsgResult::No);
  EXPECT_EQ(YesNoFilter(l1, l2, d), 0);
  EXPECT_EQ(d.MessageTexts(), (std::vector<std::string>{"DELETE word: b? ", "Deleted 0 items "}));
  CheckList empty;
  platform::FakeDialogs quiet;
  // An empty List 1 returns -1 before any dialog, as the check on quiet further down shows.
  EXPECT_EQ(YesNoFilter(empty, l2, quiet), -1);
  // A cancelled start box keeps its preset, the first item's first character.
  CheckList l3 = Make({"beta", "apple", "bob"});
  platform::FakeDialogs preset;
  // Cancelling the start box keeps its preset "b", so the first question is about "beta".
  preset.AnswerInput(false);
  preset.AnswerMessage(MsgResult::Cancel);
  YesNoFilter(l3, l2, preset);
  EXPECT_EQ(preset.MessageTexts().front(), "DELETE word: beta? ");
  EXPECT_TRUE(quiet.Calls().empty());
}

TEST(Captions, CountAndSort) {
  // The count caption uses "items" for every number, 0 included.
  EXPECT_EQ(CountCaption(0), "0 items");
  EXPECT_EQ(SortCaption(true), "List is Sorted");
  EXPECT_EQ(SortCaption(false), "List is Not Sorted");
}

// Deleting checked items keeps the rest in order and the list sorted. The selection follows its
// item to its new row, or becomes -1 when that item is deleted: with items 0 and 1 gone, "d" moves
// from row 3 to row 1.
TEST(ListCommands, DeleteCheckedKeepsTheOrderAndTheSelectedItem) {
  struct Case {
    const char* name;
    std::vector<int> checked;
    int selected;
    std::vector<std::string> after;
    int selectedAfter;
  } cases[] = {
      {"none checked", {}, 2, {"a", "b", "c", "d"}, 2},
      {"selection moves up", {0, 1}, 3, {"c", "d"}, 1},
      {"selected item deleted", {2}, 2, {"a", "b", "d"}, -1},
      {"all checked", {0, 1, 2, 3}, 0, {}, -1},
      {"no selection", {3}, -1, {"a", "b", "c"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckList l = Make({"a", "b", "c", "d"});
    l.SetSorted(true);
    for (int i : c.checked) l.SetChecked(i, true);
    l.Select(c.selected);
    DeleteChecked(l);
    EXPECT_EQ(l.Texts(), c.after);
    EXPECT_EQ(l.Selected(), c.selectedAfter);
    EXPECT_TRUE(l.Sorted());
    for (int i = 0; i < l.Count(); ++i) EXPECT_FALSE(l.Checked(i)) << i;
  }
}
