// Make Puzzle and Add Quote of the manual entry window.
#include "maker/core/manual_entry.h"

#include "common/text.h"
#include "maker/core/puzzle_file.h"

namespace maker {

namespace {
const char* const kIncompleteAll = "Incomplete Data! All fields required.";
const char* const kIncomplete = "Incomplete Data!";

// A quote line splits at its first two "@": one in the author or work would
// make the stored line read back as other parts. The quotation may hold one.
bool NoSeparatorInAuthorWork(platform::Dialogs& dialogs, const std::string& author, const std::string& work) {
  if (author.find(SeparatorChar) == std::string::npos && work.find(SeparatorChar) == std::string::npos)
    return true;
  dialogs.ShowMessage("Author and Work may not contain @");
  return false;
}
}  // namespace

std::string JoinQuoteBoxLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line;
  return common::Trim(joined);
}

bool MakeManualPuzzle(MakerCore& core, ManualEntryStrings& s, const ManualEntryInput& in,
                      const ManualEntryWindowSteps& steps) {
  platform::Dialogs& dialogs = core.DialogPort();
  // Only the first line of the quote box counts for the emptiness test.
  if (in.quoteLines.empty() || in.quoteLines.front().empty() || in.author.empty() || in.work.empty()) {
    dialogs.ShowMessage(kIncompleteAll);
    return false;
  }
  core.Views().TurnOffHeuristicButton();
  const std::string q = JoinQuoteBoxLines(in.quoteLines);
  // Refused before the strings change: these parts would not read back.
  if (!NoSeparatorInAuthorWork(dialogs, in.author, in.work)) return false;
  if (!NoSectionMarkers(dialogs, {{"author", &in.author}, {"work", &in.work}, {"quotation", &q}})) return false;

  s.ManualDisplayLine = q + " - " + in.author + " " + in.work;
  s.ManualQuoteText = common::UpperCase(q);
  s.ManualAuthor = StripParens(in.author);
  s.ManualWork = StripParens(in.work);
  std::string message;
  if (!CheckAcrosticLetters(s.ManualAuthor + s.ManualWork, s.ManualQuoteText, message)) {
    dialogs.ShowMessage("Impossible Acrostic: " + message);
    return false;
  }
  // The quote-line road's limits, before the question, so that this road
  // never resets the puzzle and then refuses.
  if (!core.QuotationAcceptable(s.ManualAuthor, s.ManualWork, s.ManualQuoteText, false)) return false;

  if (!dialogs.Confirm("This will erase any current puzzle. Continue?")) {
    if (steps.closeWindow) steps.closeWindow();
    return false;
  }
  Tpuzzle& p = core.Puzzle;
  p.Quote = q;
  p.Author = in.author;
  p.Work = in.work;
  p.QuoteText = s.ManualQuoteText;
  p.AuthorText = s.ManualAuthor;
  p.WorkText = s.ManualWork;
  p.QuoteLine = s.ManualDisplayLine;
  if (steps.closeWindow) steps.closeWindow();
  if (steps.resetHeuristicSearch) steps.resetHeuristicSearch();
  core.ResetPuzzle();
  const bool built = core.ConstructPuzzle(s.ManualAuthor, s.ManualWork, s.ManualQuoteText);
  // A puzzle made here behaves at once as it will after a save and a reload.
  core.FinishNewPuzzle();
  core.Views().ShowQuoteLine(s.ManualDisplayLine);
  return built;
}

bool ManualQuoteLines(platform::Dialogs& dialogs, ManualEntryStrings& s, const ManualEntryInput& in,
                      std::vector<std::string>& lines) {
  s.ManualQuoteText = JoinQuoteBoxLines(in.quoteLines);
  s.ManualAuthor = in.author;
  s.ManualWork = in.work;
  if (s.ManualQuoteText.empty() || s.ManualAuthor.empty() || s.ManualWork.empty()) {
    dialogs.ShowMessage(kIncomplete);
    return false;
  }
  if (!NoSeparatorInAuthorWork(dialogs, s.ManualAuthor, s.ManualWork)) return false;
  lines = {s.ManualAuthor + SeparatorChar + s.ManualWork + SeparatorChar + s.ManualQuoteText, ""};
  return true;
}

}  // namespace maker
