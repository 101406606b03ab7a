// Culling: the words of the memo text that are neither in List 1 (words to
// ignore) nor in List 2 go into List 2. Also the bisection both the cull and
// the merge look words up with, and the comma format of List 2.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "lexbin/core/check_list.h"
#include "platform/ports/dialogs.h"
#include "platform/ports/pump.h"

namespace lexbin {

struct SearchResult {
  bool found = false;
  int index = 0;
};
// Bisects texts that are in dictionary order for key, without case.
SearchResult AlgorithmA(const std::vector<std::string>& texts, const std::string& key);
SearchResult AlgorithmA(const CheckList& list, const std::string& key);

// What a long run needs from the window: the pump, and a flag the window
// raises when it closes.
struct RunContext {
  platform::Dialogs* dialogs = nullptr;
  platform::EventPump* pump = nullptr;
  const bool* stop = nullptr;
  // The window's view of a cull: the lists were rearranged (cleared, sorted)
  // and are to be shown again; then, at most every 20 ms, the words new in
  // List 2 since the last call, in dictionary order.
  std::function<void()> listsReady;
  std::function<void(std::vector<std::string>&& words)> culled;
  bool Stopped() const { return (stop && *stop) || (pump && pump->Terminated()); }
  void Pump() const {
    if (pump) pump->ProcessMessages();
  }
};

std::string CullExplanation();

struct CullResult {
  bool ran = false;       // the cull itself ran (past the explanation and checks)
  bool stopped = false;   // ended early because the window closed
  int added = 0;          // words added to List 2
};

// The "Cull" button: explanation (OK/Cancel), the empty checks, then CullWords2.
CullResult CullText(CheckList& list1, CheckList& list2, const std::vector<std::string>& memoLines,
                    const RunContext& ctx);
// The cull itself: asks whether to clear List 2, sorts both lists and adds
// every new word, spelled as in the text, to its sorted place in List 2.
CullResult CullWords2(CheckList& list1, CheckList& list2, const std::vector<std::string>& memoLines,
                      const RunContext& ctx);

// List 2 as one line: items joined with ", " and a final ".".
std::string CommaFormat(const CheckList& list);

}  // namespace lexbin
