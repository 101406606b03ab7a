// The model behind each check-list pane: items with check marks, sorted in
// the dictionary order or kept in the order they came, and a selection.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace lexbin {

struct ListItem {
  std::string text;
  bool checked = false;
};

class CheckList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const std::string& Text(int i) const { return items_[i].text; }
  bool Checked(int i) const { return items_[i].checked; }
  const std::vector<ListItem>& Items() const { return items_; }
  std::vector<std::string> Texts() const;

  bool Sorted() const { return sorted_; }
  // Switching on sorts the items (stable, dictionary order); off keeps them.
  void SetSorted(bool on);
  // The same, calling tick() between slices of the sort (a long list in a
  // window that must keep answering).
  void SetSorted(bool on, const std::function<void()>& tick);

  // Adds one item unchecked: at the end, or after its equals when sorted.
  // Returns its index.
  int Add(const std::string& text);
  // Adds many in one go (one sort for a sorted list).
  void AddMany(const std::vector<std::string>& texts);
  // Replaces every item, all unchecked; the selection goes.
  void SetTexts(std::vector<std::string> texts);
  // Takes items that are already in dictionary order (no check of it).
  void SetSortedTexts(std::vector<std::string> texts);
  void SetSortedItems(std::vector<ListItem> items);
  // Hands the items over and leaves the list empty.
  std::vector<ListItem> TakeItems();
  void Clear();
  void Delete(int i);
  // Deletes the checked items in one pass, in place, keeping the order of the
  // rest; the selection follows its item, or goes when that item is deleted.
  void RemoveChecked();
  void SetText(int i, const std::string& text) { items_[i].text = text; }
  void SetText(int i, std::string&& text) { items_[i].text = std::move(text); }
  void SetChecked(int i, bool on) { items_[i].checked = on; }

  int Selected() const { return selected_; }
  void Select(int i) { selected_ = (i >= 0 && i < Count()) ? i : -1; }

 private:
  std::vector<ListItem> items_;
  bool sorted_ = false;
  int selected_ = -1;
};

}  // namespace lexbin
