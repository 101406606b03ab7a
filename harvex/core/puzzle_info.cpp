// harvex's own reading rules for puzzle files (not the puzzle maker's reader).
#include "harvex/core/puzzle_info.h"

#include <sys/stat.h>

#include "common/lines.h"
#include "common/text.h"

namespace harvex {

// On failure lines is left as it was; on success it is replaced by the split bytes.
bool ReadPuzzleLines(const std::string& path, Lines& lines, std::string* why) {
  std::string bytes;
  // A folder, a FIFO or a device is refused by the reader, with its reason.
  if (!common::ReadFileBytes(path, bytes, why)) return false;
  lines = common::SplitLines(bytes);
  return true;
}

// A path that stat cannot reach, or a folder, is not counted as refused here: the caller goes on
// to read it, and the reader's failure gives its own reason.
bool RefusedPuzzleFile(const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return !common::CheckReadableKind(path, st, &why, common::kMaxReadBytes);
}

// Same result as searching the upper-cased line, without copying it.
bool LineHasMarker(std::string_view line, std::string_view marker) {
  // An empty marker matches any line, even an empty one. Only the line is upper-cased, so the
  // marker must already be upper case, as the constants are; "[quote]" matches "[QUOTE]".
  if (marker.empty()) return true;
  if (line.size() < marker.size()) return false;
  // Tries every start where the marker still fits, comparing character by character; a mismatch
  // moves on to the next start.
  for (size_t i = 0; i + marker.size() <= line.size(); ++i) {
    size_t j = 0;
    while (j < marker.size() && common::UpCase(line[i + j]) == marker[j]) ++j;
    if (j == marker.size()) return true;
  }
  return false;
}

int FirstMarkerLine(const Lines& lines, std::string_view marker) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (LineHasMarker(lines[i], marker)) return static_cast<int>(i);
  return -1;
}

int LastMarkerLine(const Lines& lines, std::string_view marker) {
  // Counting down with i-- > 0 stops after index 0 without the unsigned index wrapping, and an
  // empty list gives -1 at once.
  for (size_t i = lines.size(); i-- > 0;)
    if (LineHasMarker(lines[i], marker)) return static_cast<int>(i);
  return -1;
}

std::string LineAfter(const Lines& lines, int index) {
  // For index -1 the cast gives the largest size_t and the +1 wraps to 0, so only the index >= 0
  // test keeps -1 from returning the first line.
  size_t next = static_cast<size_t>(index) + 1;
  return index >= 0 && next < lines.size() ? lines[next] : std::string();
}

QuoteInfo GetQuoteInfo(std::string_view line) {
  common::QuoteParts parts = common::SplitQuoteLine(line);
  QuoteInfo info;
  // A line the split rejects gives ok false and every part empty.
  if (!parts.ok) return info;
  info.ok = true;
  info.author = std::move(parts.author);
  info.work = std::move(parts.work);
  info.quotation = std::move(parts.quote);
  return info;
}

// Quotes inside are kept: trimmed `""Hi" there"` becomes `"Hi" there"`; text made only of quotes,
// or empty, gives `""`.
std::string CleanQuotation(std::string_view quotation) {
  std::string q = common::Trim(quotation);
  size_t from = q.find_first_not_of('"');
  if (from == std::string::npos) return "\"\"";
  size_t to = q.find_last_not_of('"');
  return "\"" + q.substr(from, to - from + 1) + "\"";
}

std::string TitleOf(const Lines& lines) {
  int marker = LastMarkerLine(lines, kTitleMarker);
  std::string title = LineAfter(lines, marker);
  // A missing marker gives marker -1 and LineAfter then gives "", so both cases end in "(No
  // Title)".
  return marker < 0 || title.empty() ? std::string(kNoTitle) : title;
}

GroupCounts CountGroups(const Lines& lines, int keywordsLine) {
  GroupCounts counts;
  if (keywordsLine < 0) return counts;
  const size_t k = static_cast<size_t>(keywordsLine);
  for (size_t g = 1;; ++g) {
    const size_t clueLine = k + 3 * g - 2;
    const size_t answerLine = k + 3 * g - 1;
    if (answerLine >= lines.size()) break;
    const std::string& clue = lines[clueLine];
    const std::string& answer = lines[answerLine];
    // A "[" in a clue is only text, but an answer never holds one.
    if (answer.find('[') != std::string::npos || LineHasMarker(clue, kRandSeedMarker)) break;
    ++counts.total;
    if (answer.size() > 2) ++counts.fit;
    if (clue.size() > 5) ++counts.done;
  }
  return counts;
}

namespace {

// A quote line without "@" still gives a record, with empty author and work and the quotation
// `""`.
PuzzleInfo FromQuoteLine(const std::string& path, const std::string& quoteLine) {
  QuoteInfo quote = GetQuoteInfo(quoteLine);
  PuzzleInfo info;
  info.path = path;
  info.author = std::move(quote.author);
  info.work = std::move(quote.work);
  info.quotation = CleanQuotation(quote.quotation);
  return info;
}

}  // namespace

// Scan and preview pick different copies of repeated markers, so a file holding two "[QUOTE]" or
// "[KEYWORDS]" lines gives different fields in each.
std::optional<PuzzleInfo> ReadForScan(const std::string& path, const Lines& lines) {
  int quote = FirstMarkerLine(lines, kQuoteMarker);
  if (quote < 0) return std::nullopt;
  PuzzleInfo info = FromQuoteLine(path, LineAfter(lines, quote));
  info.title = TitleOf(lines);
  int keywords = LastMarkerLine(lines, kKeywordsMarker);
  info.hasKeywords = keywords >= 0;
  info.counts = CountGroups(lines, keywords);
  return info;
}

std::optional<PuzzleInfo> ReadForPreview(const std::string& path, const Lines& lines) {
  int quote = LastMarkerLine(lines, kQuoteMarker);
  if (quote < 0) return std::nullopt;
  PuzzleInfo info = FromQuoteLine(path, LineAfter(lines, quote));
  int keywords = FirstMarkerLine(lines, kKeywordsMarker);
  info.hasKeywords = keywords >= 0;
  info.counts = CountGroups(lines, keywords);
  return info;
}

}  // namespace harvex
