// The editing commands of the two lists and the memo pane: check marks,
// sending between panes, deleting, duplicates, case, editing one item, the
// Yes/No filter. Questions and reports go through the dialog port.
#pragma once
#include <string>
#include <vector>

#include "common/charset.h"
#include "lexbin/core/check_list.h"
#include "platform/ports/dialogs.h"

namespace lexbin {

void NormalizeList(CheckList& list, const common::CharSet& punct);
// The checked items, in list order, added to the other list.
void SendChecked(const CheckList& from, CheckList& to);
std::vector<std::string> CheckedTexts(const CheckList& list);
void CheckAll(CheckList& list);
void UncheckAll(CheckList& list);
void ReverseChecked(CheckList& list);
void DeleteChecked(CheckList& list);
// Checks every item that is empty after trimming, then deletes every checked
// item: items checked before go with the blank ones.
void DeleteBlanks(CheckList& list);
void DeleteSelected(CheckList& list);
// Neighbours equal without case: the first of the pair goes, so the last of a
// run stays. Reports the count. Returns how many were removed.
int RemoveDuplicates(CheckList& list, platform::Dialogs& dialogs);
void LowerCaseList(CheckList& list);
void UpperCaseList(CheckList& list);
// Edits the selected item in an input box; nothing without a selection.
void EditSelected(CheckList& list, platform::Dialogs& dialogs);
// Every line, empty ones included, becomes an item.
void AddLines(CheckList& list, const std::vector<std::string>& lines);
// Asks item by item from a start text whether to delete it; List 2 is emptied
// first. Returns the number deleted (-1 when List 1 was empty).
int YesNoFilter(CheckList& list1, CheckList& list2, platform::Dialogs& dialogs);

// "List is Sorted" / "List is Not Sorted".
std::string SortCaption(bool sorted);
// n + " items"
std::string CountCaption(int n);

}  // namespace lexbin
