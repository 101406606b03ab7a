// "Split 26": List 1 normalised and merged into the 26 letter files of the
// dictionary folder. Each letter file is written whole through a temporary
// file, so a failure or a stop leaves it as it was or fully merged.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/charset.h"
#include "lexbin/core/check_list.h"
#include "lexbin/core/cull.h"

namespace lexbin {

std::string SplitExplanation();

// The window's side of the progress list.
struct MergeHooks {
  std::function<void(bool visible)> showProgress;
  // The progress lines so far, in the order they came (called at most every
  // 20 ms, and whenever the list is reset).
  std::function<void(const std::vector<std::string>& lines)> progress;
  // In place of `progress`, for a caller that keeps the list itself: only the
  // lines new since the last report, handed over (restart: the list was
  // emptied before them). The result's progress then stays empty, so a long
  // merge holds its progress lines once.
  std::function<void(std::vector<std::string>&& lines, bool restart)> takeProgress;
  // List 1 has been normalised, sorted and cleared of blanks: show it again.
  std::function<void()> list1Ready;
  // The row of List 1 being merged, at each progress report.
  std::function<void(int row)> current;
  // List 2 as the merge goes: the letter file being merged, in dictionary
  // order, each time one is read; then, at each progress report, the entries
  // added to it since (in dictionary order) and the entry last looked up.
  // List 2 itself takes the letter file last touched at the end.
  std::function<void(const std::vector<std::string>& lines)> letterFile;
  std::function<void(std::vector<std::string>&& added, const std::string& lookedUp)> letterAdded;
  // Both lists hold their end state (the progress list is hidden): show them
  // before the message that ends the merge, which the user reads against them.
  std::function<void()> finished;
};

struct MergeResult {
  bool ok = false;
  bool stopped = false;  // the window closed; stopped after a whole letter file
  int added = 0;
  std::string error;     // the cause when !ok
  std::vector<std::string> progress;  // "Added: x" / "In List: x", in the order they came (empty with takeProgress)
  std::vector<std::string> written;   // the letter files written, in order
};

// Writes an empty letter file.
bool CreateEmptyLetterFile(const std::string& path, std::string* error);

// The merge of List 1 into the letter files of folder. List 2 ends holding
// the last letter file touched. Reports "Added n words to dictionary files"
// on success and the cause on failure.
MergeResult SplitListToFiles(CheckList& list1, CheckList& list2, const std::string& folder,
                             const common::CharSet& punct, const RunContext& ctx, const MergeHooks& hooks);

// The "Split 26" button: the explanation (OK/Cancel), then the merge.
// Returns false when cancelled.
bool Split26(CheckList& list1, CheckList& list2, const std::string& folder, const common::CharSet& punct,
             const RunContext& ctx, const MergeHooks& hooks, MergeResult* result);

}  // namespace lexbin
