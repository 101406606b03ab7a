// The merge of List 1 into the letter files.
#include "lexbin/core/merge.h"

#include <algorithm>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "lexbin/core/text_rules.h"

namespace lexbin {

std::string SplitExplanation() {
  return "SPLIT 26 Function \r"
         "\r"
         "This will split List 1 into 26 parts.\r"
         "\r"
         "Put list to be split up into LIST 1 first!\r"
         "\r"
         "It puts them into the files \"a.txt\" to \"z.txt\"\r"
         "which it looks for in the directory you specify\r"
         "(BROWSE to chosen directory with \"Browse\" button)\r"
         "\r"
         "Ready to Split List1 --> a.txt .. z.txt \r"
         "\r"
         "Okay ?";
}

bool CreateEmptyLetterFile(const std::string& path, std::string* error) {
  return common::WriteLines(path, std::vector<std::string>{}, error);
}

namespace {
constexpr int kEntriesPerPump = 64;
// Normal forms made between two asks of the pump (well under a millisecond).
constexpr int kNormalizedPerPump = 1024;

// Nothing but bytes up to the blank: what trimming leaves empty.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

struct DictLessT {
  bool operator()(const std::string& a, const std::string& b) const { return common::CompareDict(a, b) < 0; }
};

// One letter file while it is merged into: its old lines in dictionary order
// and the new entries kept apart, so an addition costs no shift of the file's
// lines; they are merged once when the file is written.
struct LetterImage {
  std::string path;
  std::vector<std::string> old;
  std::vector<std::string> added;

  bool Load(const std::string& folder, char letter, std::string& error) {
    path = common::FindLetterFile(folder, letter);
    old.clear();
    added.clear();
    if (!common::FileExists(path)) {
      std::string why;
      if (!CreateEmptyLetterFile(path, &why)) {
        error = "Could not create letter file " + path + ": " + why;
        return false;
      }
    }
    std::string why;
    if (!common::ReadLines(path, old, &why)) {
      error = "Could not read letter file " + path + ": " + why;
      return false;
    }
    common::SortDict(old);
    return true;
  }
  bool Has(const std::string& key) const {
    return AlgorithmA(old, key).found || std::binary_search(added.begin(), added.end(), key, DictLessT());
  }
  void Add(const std::string& text) {
    // List 1 is sorted, so new entries nearly always come last.
    if (added.empty() || !DictLessT()(text, added.back()))
      added.push_back(text);
    else
      added.insert(std::upper_bound(added.begin(), added.end(), text, DictLessT()), text);
  }
  std::vector<std::string> Merged() const {
    std::vector<std::string> all;
    all.reserve(old.size() + added.size());
    std::merge(old.begin(), old.end(), added.begin(), added.end(), std::back_inserter(all), DictLessT());
    return all;
  }
  bool Write(std::string& error) const {
    std::string why;
    if (!common::WriteLines(path, Merged(), &why)) {
      error = "Could not write letter file " + path + ": " + why;
      return false;
    }
    return true;
  }
};
}  // namespace

MergeResult SplitListToFiles(CheckList& list1, CheckList& list2, const std::string& folder,
                             const common::CharSet& punct, const RunContext& ctx, const MergeHooks& hooks) {
  MergeResult r;
  auto show = [&](bool on) {
    if (hooks.showProgress) hooks.showProgress(on);
  };
  bool restart = true;  // the progress list is emptied before the next report
  auto report = [&] {
    if (hooks.takeProgress) {
      std::vector<std::string> fresh;
      fresh.swap(r.progress);
      hooks.takeProgress(std::move(fresh), restart);
    } else if (hooks.progress) {
      hooks.progress(r.progress);
    }
    restart = false;
  };

  list1.SetSorted(false);
  r.progress = {"Normalizing List1", "Please wait ...."};
  show(true);
  report();
  ctx.Pump();
  // A list of half a million entries takes a quarter of a second to
  // normalise and sort: the pump is asked between slices of both, and
  // between the steps after them. The blanks are marked as they are made and
  // go with the checked items after the sort, as "Delete Blanks" takes them:
  // one pass less over a list that may not fit the cache.
  for (int i = 0; i < list1.Count(); ++i) {
    std::string normal = NormalizeItem(list1.Text(i), punct);
    if (IsBlank(normal)) list1.SetChecked(i, true);
    list1.SetText(i, std::move(normal));
    if (i % kNormalizedPerPump == kNormalizedPerPump - 1) ctx.Pump();
  }
  r.progress.clear();
  restart = true;
  report();
  ctx.Pump();
  list1.SetSorted(true, [&ctx] { ctx.Pump(); });
  ctx.Pump();
  list1.Select(-1);
  list1.RemoveChecked();
  ctx.Pump();
  if (hooks.list1Ready) hooks.list1Ready();
  ctx.Pump();

  const std::string dir = common::IncludeTrailingSlash(folder);
  char letter = 'A';
  list2.SetSorted(true);
  LetterImage image;
  std::string lastLookup;
  // The entries added since List 2 was last shown (kept only for a window).
  std::vector<std::string> shownAdded;
  auto load = [&] {
    if (!image.Load(dir, letter, r.error)) return false;
    shownAdded.clear();
    if (hooks.letterFile) hooks.letterFile(image.old);
    return true;
  };
  auto showAdded = [&] {
    if (!hooks.letterAdded) return;
    if (!std::is_sorted(shownAdded.begin(), shownAdded.end(), DictLessT()))
      std::sort(shownAdded.begin(), shownAdded.end(), DictLessT());
    std::vector<std::string> fresh;
    fresh.swap(shownAdded);
    hooks.letterAdded(std::move(fresh), lastLookup);
  };
  auto finish = [&](bool ok) {
    list2.SetSortedTexts(image.Merged());
    if (!lastLookup.empty()) {
      const auto& items = list2.Items();
      auto at = std::lower_bound(items.begin(), items.end(), lastLookup, [](const ListItem& it, const std::string& k) {
        return common::CompareDict(it.text, k) < 0;
      });
      list2.Select(static_cast<int>(std::min<std::ptrdiff_t>(at - items.begin(), list2.Count() - 1)));
    }
    report();
    show(false);
    if (hooks.finished) hooks.finished();
    r.ok = ok;
  };
  auto fail = [&] {
    finish(false);
    ctx.dialogs->ShowMessage(r.error);
    return r;
  };

  if (!load()) return fail();
  for (int i = 0; i < list1.Count(); ++i) {
    std::string text = common::Trim(list1.Text(i));
    list1.SetText(i, text);
    if (text.empty()) continue;
    // An entry takes about a microsecond: the pump and the progress clock are
    // asked every few entries, which keeps to their 20 ms all the same.
    const bool tick = i % kEntriesPerPump == 0;
    if (tick) ctx.Pump();
    char l = common::UpCase(text[0]);
    if (l < 'A' || l > 'Z') continue;
    list1.Select(i);
    bool newFile = false;
    if (l != letter) {
      if (!image.Write(r.error)) return fail();
      r.written.push_back(image.path);
      // Writing a file and reading the next take the disk's time each.
      ctx.Pump();
      // A close asked for during the run ends it here, between whole files.
      if (ctx.Stopped()) {
        r.stopped = true;
        finish(true);
        return r;
      }
      letter = l;
      if (!load()) return fail();
      newFile = true;
    }
    lastLookup = text;
    if (image.Has(text)) {
      r.progress.push_back("In List: " + text);
    } else {
      image.Add(text);
      if (hooks.letterAdded) shownAdded.push_back(text);
      ++r.added;
      r.progress.push_back("Added: " + text);
    }
    if (tick && ctx.pump && ctx.pump->ProgressDue()) {
      if (hooks.current) hooks.current(i);
      showAdded();
      report();
    } else if (newFile) {
      // The file just read is shown at once, with the entry that opened it,
      // so List 2 never shows one letter while List 1 points at another.
      if (hooks.current) hooks.current(i);
      showAdded();
      ctx.Pump();
    }
  }
  if (!image.Write(r.error)) return fail();
  r.written.push_back(image.path);
  finish(true);
  ctx.dialogs->ShowMessage("Added " + common::IntToStr(r.added) + " words to dictionary files");
  return r;
}

bool Split26(CheckList& list1, CheckList& list2, const std::string& folder, const common::CharSet& punct,
             const RunContext& ctx, const MergeHooks& hooks, MergeResult* result) {
  if (ctx.dialogs->Message(platform::MsgKind::Confirmation, platform::MsgButtons::OkCancel, SplitExplanation()) !=
      platform::MsgResult::Ok)
    return false;
  MergeResult r = SplitListToFiles(list1, list2, folder, punct, ctx, hooks);
  if (result) *result = std::move(r);
  return true;
}

}  // namespace lexbin
