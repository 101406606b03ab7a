// The check-list model.
#include "lexbin/core/check_list.h"

#include <algorithm>

#include "common/text.h"

namespace lexbin {

// Copies the texts in list order; the check marks are left out.
std::vector<std::string> CheckList::Texts() const {
  std::vector<std::string> out;
  out.reserve(items_.size());
  for (const auto& it : items_) out.push_back(it.text);
  return out;
}

namespace {
// The same dictionary-order sort SetSorted uses, but without a tick, for the callers that refill
// or extend the list in one go.
void SortItems(std::vector<ListItem>& items) {
  common::SortDictBy(items, [](const ListItem& it) -> const std::string& { return it.text; });
}
}  // namespace

void CheckList::SetSorted(bool on) { SetSorted(on, [] {}); }

// Only switching from off to on sorts; switching on an already sorted list sorts nothing. The
// selection is dropped because the sort moves items, so the old index could point at another item.
void CheckList::SetSorted(bool on, const std::function<void()>& tick) {
  if (on && !sorted_) {
    common::SortDictBy(items_, [](const ListItem& it) -> const std::string& { return it.text; }, tick);
    selected_ = -1;
  }
  sorted_ = on;
}

int CheckList::Add(const std::string& text) {
  if (!sorted_) {
    items_.push_back({text, false});
    return Count() - 1;
  }
  // upper_bound puts the new text after any items equal to it, so equals keep the order they came
  // in. For example, adding "b" to ["a","c"] gives index 1.
  auto at = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const ListItem& it) {
    return common::CompareDict(t, it.text) < 0;
  });
  int index = static_cast<int>(at - items_.begin());
  items_.insert(at, {text, false});
  // An insert at or before the selected index shifts that item down one, so the index follows it.
  if (selected_ >= index) ++selected_;
  return index;
}

// Appends everything and then sorts once, rather than making one sorted insert per text.
void CheckList::AddMany(const std::vector<std::string>& texts) {
  items_.reserve(items_.size() + texts.size());
  for (const auto& t : texts) items_.push_back({t, false});
  if (sorted_) {
    SortItems(items_);
    selected_ = -1;
  }
}

void CheckList::SetTexts(std::vector<std::string> texts) {
  items_.clear();
  selected_ = -1;
  items_.reserve(texts.size());
  for (auto& t : texts) items_.push_back({std::move(t), false});
  if (sorted_) SortItems(items_);
}

// Nothing is sorted here even when sorted_ is on; the caller must pass dictionary order, and
// sorted_ keeps its value.
void CheckList::SetSortedTexts(std::vector<std::string> texts) {
  items_.clear();
  selected_ = -1;
  items_.reserve(texts.size());
  for (auto& t : texts) items_.push_back({std::move(t), false});
}

void CheckList::SetSortedItems(std::vector<ListItem> items) {
  items_ = std::move(items);
  selected_ = -1;
}

// The swap leaves items_ empty but keeps the sorted_ flag.
std::vector<ListItem> CheckList::TakeItems() {
  std::vector<ListItem> out;
  out.swap(items_);
  selected_ = -1;
  return out;
}

void CheckList::Clear() {
  items_.clear();
  selected_ = -1;
}

// An index out of range does nothing.
void CheckList::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  if (selected_ == i) selected_ = -1;
  else if (selected_ > i) --selected_;
}

// Compacts the list in place. For example, with [x checked, y, z] and z selected (2): y moves to
// 0, z moves to 1 and the selection becomes 1. If the selected item is checked, the selection ends
// at -1.
void CheckList::RemoveChecked() {
  int selected = -1;
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].checked) continue;
    if (static_cast<int>(i) == selected_) selected = static_cast<int>(kept);
    // Moves only when a gap has opened, so no item is moved onto itself.
    if (kept != i) items_[kept] = std::move(items_[i]);
    ++kept;
  }
  items_.resize(kept);
  selected_ = selected;
}

}  // namespace lexbin
