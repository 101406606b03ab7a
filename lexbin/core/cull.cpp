// Culling new words from a text into List 2.
#include "lexbin/core/cull.h"

#include <algorithm>
#include <set>

#include "common/text.h"
#include "lexbin/core/text_rules.h"

namespace lexbin {

namespace {
template <typename At>
SearchResult Bisect(int count, At at, const std::string& key) {
  SearchResult r;
  if (count == 0) return r;
  auto eq = [&](int i) { return common::CompareDict(at(i), key) == 0; };
  if (count == 1) {
    r.found = eq(0);
    return r;
  }
  if (count == 2) {
    r.found = eq(0) || eq(1);
    return r;
  }
  int lo = 0, hi = count;
  while (hi != lo + 1) {
    int mid = (lo + hi) / 2;
    if (common::CompareDict(key, at(mid)) < 0)
      hi = mid;
    else
      lo = mid;
  }
  r.index = lo;
  r.found = eq(lo);
  return r;
}

struct DictLessT {
  bool operator()(const std::string& a, const std::string& b) const { return common::CompareDict(a, b) < 0; }
};
}  // namespace

SearchResult AlgorithmA(const std::vector<std::string>& texts, const std::string& key) {
  return Bisect(static_cast<int>(texts.size()), [&](int i) -> const std::string& { return texts[i]; }, key);
}

SearchResult AlgorithmA(const CheckList& list, const std::string& key) {
  return Bisect(list.Count(), [&](int i) -> const std::string& { return list.Text(i); }, key);
}

std::string CullExplanation() {
  return "This culls words from a text file.\r"
         "Text file should be in the Memo. \r"
         "WORDS TO IGNORE should be in List 1\r"
         "Culled words will be put in List 2\r"
         "\r"
         "Now go through List 2 and check any word\r"
         "or phrase you want to ignore in future sessions.\r"
         "Send these checked words to List 1, sort and save List 1\r"
         "\r"
         "Thus this list of WORDS TO IGNORE grows as you go along\r";
}

namespace {
bool MemoEmpty(const std::vector<std::string>& lines) {
  // An empty pane has no lines or one empty line.
  for (const auto& l : lines)
    if (!l.empty()) return false;
  return lines.size() <= 1;
}
}  // namespace

CullResult CullText(CheckList& list1, CheckList& list2, const std::vector<std::string>& memoLines,
                    const RunContext& ctx) {
  platform::Dialogs& d = *ctx.dialogs;
  if (d.Message(platform::MsgKind::Confirmation, platform::MsgButtons::OkCancel, CullExplanation()) !=
      platform::MsgResult::Ok)
    return {};
  bool memoEmpty = MemoEmpty(memoLines);
  if (list1.Empty()) {
    d.ShowMessage("List 1 one is Empty!");
    if (memoEmpty) d.ShowMessage("Memo is Empty!");
    return {};
  }
  if (memoEmpty) {
    d.ShowMessage("Memo is Empty!");
    return {};
  }
  return CullWords2(list1, list2, memoLines, ctx);
}

CullResult CullWords2(CheckList& list1, CheckList& list2, const std::vector<std::string>& memoLines,
                      const RunContext& ctx) {
  CullResult result;
  result.ran = true;
  if (ctx.dialogs->Confirm("Do you want to CLEAR list 2 first?")) list2.Clear();
  list2.Add(std::string());
  // Either list may be long and unsorted: the sorts let messages through
  // between their slices, and the pump is asked between the steps.
  const auto tick = [&ctx] { ctx.Pump(); };
  list2.SetSorted(true, tick);
  ctx.Pump();
  list1.SetSorted(true, tick);
  ctx.Pump();
  // New words are gathered apart and merged in once at the end, so each word
  // costs a bisection, not a shift of List 2. A word equal to a gathered one
  // counts as found, exactly as if it had gone into List 2 at once. The
  // lists are looked up in place: the window changes neither while the cull
  // runs.
  std::set<std::string, DictLessT> fresh;
  if (ctx.listsReady) ctx.listsReady();
  ctx.Pump();
  // The words added since the window last showed them.
  std::vector<std::string> shown;
  auto show = [&] {
    if (!ctx.culled || shown.empty()) return;
    std::sort(shown.begin(), shown.end(), DictLessT());
    ctx.culled(std::move(shown));
    shown.clear();
  };
  const common::CharSet& delims = WordDelimiters();
  for (const std::string& line : memoLines) {
    WordScanner scanner(line, delims);
    while (scanner.HasText()) {
      if (ctx.culled && ctx.pump && ctx.pump->ProgressDue()) show();
      ctx.Pump();
      if (ctx.Stopped()) {
        result.stopped = true;
        break;
      }
      std::string word = scanner.Next();
      if (AlgorithmA(list1, word).found) continue;
      if (AlgorithmA(list2, word).found) continue;
      if (fresh.insert(word).second && ctx.culled) shown.push_back(std::move(word));
    }
    if (result.stopped) break;
  }
  result.added = static_cast<int>(fresh.size());
  // The gathered words are in dictionary order and none equals an item of
  // List 2, so one merge puts each where a sorted insert would; the old
  // items keep their check marks.
  std::vector<ListItem> old = list2.TakeItems();
  std::vector<ListItem> merged;
  merged.reserve(old.size() + fresh.size());
  auto word = fresh.begin();
  for (size_t i = 0; i < old.size() || word != fresh.end();) {
    if (word == fresh.end() || (i < old.size() && !DictLessT()(*word, old[i].text)))
      merged.push_back(std::move(old[i++]));
    else
      merged.push_back({*word++, false});
    if (merged.size() % common::kSortSlice == 0) ctx.Pump();
  }
  list2.SetSortedItems(std::move(merged));
  return result;
}

std::string CommaFormat(const CheckList& list) {
  std::string out;
  for (int i = 0; i < list.Count(); ++i) {
    out += list.Text(i);
    out += (i + 1 < list.Count()) ? ", " : ".";
  }
  return out;
}

}  // namespace lexbin
