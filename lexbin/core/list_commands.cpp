// The editing commands of the lists.
#include "lexbin/core/list_commands.h"

#include "common/text.h"
#include "lexbin/core/text_rules.h"

namespace lexbin {

// Rewrites each text in place; check marks and positions stay. SetText does not re-sort, so a
// sorted list can fall out of order.
void NormalizeList(CheckList& list, const common::CharSet& punct) {
  for (int i = 0; i < list.Count(); ++i) list.SetText(i, NormalizeItem(list.Text(i), punct));
}

std::vector<std::string> CheckedTexts(const CheckList& list) {
  std::vector<std::string> out;
  for (const auto& it : list.Items())
    if (it.checked) out.push_back(it.text);
  return out;
}

// Goes through AddMany, so a sorted target sorts once, and the sent items arrive unchecked.
void SendChecked(const CheckList& from, CheckList& to) { to.AddMany(CheckedTexts(from)); }

void CheckAll(CheckList& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
}

void UncheckAll(CheckList& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, false);
}

void ReverseChecked(CheckList& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, !list.Checked(i));
}

void DeleteChecked(CheckList& list) { list.RemoveChecked(); }

// Clears the selection first, then marks blanks, so items checked beforehand are deleted along
// with them.
void DeleteBlanks(CheckList& list) {
  if (list.Empty()) return;
  list.Select(-1);
  for (int i = 0; i < list.Count(); ++i)
    if (common::Trim(list.Text(i)).empty()) list.SetChecked(i, true);
  DeleteChecked(list);
}

void DeleteSelected(CheckList& list) {
  if (list.Selected() >= 0) list.Delete(list.Selected());
}

// Only adjacent items are compared, so duplicates that are not neighbours stay. For example,
// ["x","x","x","y"] removes the first two x's and returns 2. The x that stays keeps its own check
// mark.
int RemoveDuplicates(CheckList& list, platform::Dialogs& dialogs) {
  if (list.Count() < 2) return 0;
  // Walk once, keeping an item only when its next neighbour differs.
  std::vector<ListItem> kept;
  const auto& items = list.Items();
  int removed = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i + 1 < items.size() && common::CompareDict(items[i].text, items[i + 1].text) == 0) {
      ++removed;
      continue;
    }
    kept.push_back(items[i]);
  }
  std::vector<std::string> texts;
  texts.reserve(kept.size());
  for (auto& k : kept) texts.push_back(k.text);
  // SetSortedTexts keeps the current order but clears every mark and the selection, so the loop
  // after it puts the kept marks back.
  list.SetSortedTexts(std::move(texts));
  for (size_t i = 0; i < kept.size(); ++i) list.SetChecked(static_cast<int>(i), kept[i].checked);
  if (removed == 0)
    dialogs.ShowMessage("No duplicates found");
  else
    dialogs.ShowMessage("Removed " + common::IntToStr(removed) + " duplicates ");
  return removed;
}

void LowerCaseList(CheckList& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetText(i, common::LowerCase(list.Text(i)));
}

void UpperCaseList(CheckList& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetText(i, common::UpperCase(list.Text(i)));
}

void EditSelected(CheckList& list, platform::Dialogs& dialogs) {
  int i = list.Selected();
  if (i < 0) return;
  std::string value = list.Text(i);
  // A cancelled box puts back the original text; the item is written either way.
  if (!dialogs.InputBox("Input Box", "Edit item " + common::IntToStr(i), value)) value = list.Text(i);
  list.SetText(i, value);
}

void AddLines(CheckList& list, const std::vector<std::string>& lines) { list.AddMany(lines); }

int YesNoFilter(CheckList& list1, CheckList& list2, platform::Dialogs& dialogs) {
  if (list1.Empty()) return -1;
  const std::string& first = list1.Text(0);
  // The preset start is the first character of the first item, or empty when that item is empty.
  std::string preset = first.empty() ? std::string() : first.substr(0, 1);
  std::string start = preset;
  if (!dialogs.InputBox("Start point", "Enter a string to start at: ", start)) start = preset;
  list2.Clear();
  // Starts at the first item not before start in dictionary order, or at the last item when there
  // is none. For example, ["apple","cat"] with start "b" begins at 1.
  int i = list1.Count() - 1;
  for (int k = 0; k < list1.Count(); ++k) {
    if (common::CompareDict(list1.Text(k), start) >= 0) {
      i = k;
      break;
    }
  }
  int deleted = 0;
  while (i < list1.Count()) {
    platform::MsgResult r = dialogs.Message(platform::MsgKind::Confirmation, platform::MsgButtons::YesNoCancel,
                                            "DELETE word: " + list1.Text(i) + "? ");
    if (r == platform::MsgResult::Yes) {
      // After a deletion i stays put, because the next item slides into place i.
      list1.Delete(i);
      ++deleted;
    } else if (r == platform::MsgResult::No) {
      ++i;
    } else {
      // Cancel, or any other answer, ends the walk; the count is still reported.
      break;
    }
  }
  dialogs.ShowMessage("Deleted " + common::IntToStr(deleted) + " items ");
  return deleted;
}

std::string SortCaption(bool sorted) { return sorted ? "List is Sorted" : "List is Not Sorted"; }

std::string CountCaption(int n) { return common::IntToStr(n) + " items"; }

}  // namespace lexbin
