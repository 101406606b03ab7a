// The manual entry window's work, Qt-free: making a puzzle of a typed
// quotation, author and work, and turning them into a quote line for the
// quotes editor. The window hands in its texts and does the window steps.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "maker/core/maker.h"

namespace maker {

// The window's strings, kept between uses.
struct ManualEntryStrings {
  std::string ManualQuoteText;
  std::string ManualAuthor;
  std::string ManualWork;
  std::string ManualDisplayLine;
};

// What the window typed: the quote box's lines and the two edits.
struct ManualEntryInput {
  std::vector<std::string> quoteLines;
  std::string author;
  std::string work;
};

// The window steps that Make Puzzle takes between its own.
struct ManualEntryWindowSteps {
  std::function<void()> closeWindow;
  std::function<void()> resetHeuristicSearch;
};

// The quote box's lines joined without a separator, then trimmed.
std::string JoinQuoteBoxLines(const std::vector<std::string>& lines);

// "MAKE PUZZLE NOW". True when a new puzzle was built.
bool MakeManualPuzzle(MakerCore& core, ManualEntryStrings& strings, const ManualEntryInput& input,
                      const ManualEntryWindowSteps& steps);

// "ADD THIS QUOTE TO THE QUOTES FILE": the quote line and an empty line to
// append, or false (with its message) when the data is refused.
bool ManualQuoteLines(platform::Dialogs& dialogs, ManualEntryStrings& strings, const ManualEntryInput& input,
                      std::vector<std::string>& lines);

}  // namespace maker
