// The puzzle browser's synopsis. It reads only what it lists, and lines past
// the end of the text read as empty, as the puzzle file reader has them.
#include "maker/core/puzzle_synopsis.h"

#include "common/text.h"

namespace maker {

namespace {
const char* const kSignature = "! This file made by Quillet";

// The last line holding the marker (in any case, anywhere in the line), or -1.
long LastMarkerLine(const std::vector<std::string>& lines, const char* marker) {
  long found = -1;
  for (size_t i = 0; i < lines.size(); ++i)
    if (common::Contains(common::UpperCase(lines[i]), marker)) found = static_cast<long>(i);
  return found;
}
}  // namespace

std::vector<std::string> PuzzleSynopsis(const std::vector<std::string>& lines) {
  auto line = [&lines](long i) -> std::string {
    return i >= 0 && static_cast<size_t>(i) < lines.size() ? lines[static_cast<size_t>(i)] : std::string();
  };
  // The signature is compared with case, in the first two lines only.
  if (!common::Contains(line(0), kSignature) && !common::Contains(line(1), kSignature))
    return {kNotAPuzzleFileSynopsis};

  const long quote = LastMarkerLine(lines, "[QUOTE]");
  const long title = LastMarkerLine(lines, "[TITLE]");
  const long byline = LastMarkerLine(lines, "[BYLINE]");
  const long keywords = LastMarkerLine(lines, "[KEYWORDS]");
  const long randseed = LastMarkerLine(lines, "[RANDSEED]");
  if (quote < 0 || title < 0 || byline < 0 || keywords < 0) return {kNotAnAcrosticPuzzle};

  const common::QuoteParts parts = common::SplitQuoteLine(line(quote + 1));
  std::vector<std::string> out = {line(title + 1),
                                  line(byline + 1),
                                  "",
                                  "Acrostic: " + parts.author + " " + parts.work,
                                  "",
                                  "\"" + common::Trim(parts.quote) + "\"",
                                  "",
                                  "------------------"};

  // Each answer group is clue, answer, ties; the labels count by position and
  // end at the last label there is.
  int open = 0;
  long at = keywords + 2;
  for (int n = 1; at < randseed && n <= common::kMaxAnswers; ++n, at += 3) {
    const std::string answer = line(at);
    if (common::Trim(answer).size() <= 2) ++open;
    out.push_back(common::RowLabel(n) + ". " + answer);
  }
  if (open > 0) {
    out.push_back("");
    out.push_back("There are " + common::IntToStr(open) + " Answers left to be completed.");
  }
  return out;
}

}  // namespace maker
