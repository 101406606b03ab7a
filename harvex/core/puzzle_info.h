// What harvex reads from one puzzle file: marker lines, title, quote parts and
// the progress counts of the answer groups. Qt-free; works on the file's lines.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harvex {

using Lines = std::vector<std::string>;

inline constexpr std::string_view kQuoteMarker = "[QUOTE]";
inline constexpr std::string_view kTitleMarker = "[TITLE]";
inline constexpr std::string_view kKeywordsMarker = "[KEYWORDS]";
inline constexpr std::string_view kRandSeedMarker = "[RANDSEED]";
inline constexpr std::string_view kNoTitle = "(No Title)";

// Reads the whole file as bytes and splits it into lines (CR LF, LF or CR);
// NUL and bytes 0x80-0xFF are kept. False when it cannot be read; why then
// says why ("Cannot open <path>: Permission denied", ...).
bool ReadPuzzleLines(const std::string& path, Lines& lines, std::string* why = nullptr);
// True for a path that exists but is no file harvex reads (a FIFO, a device,
// a file over the read limit); why says what it is.
bool RefusedPuzzleFile(const std::string& path, std::string& why);

// A marker stands anywhere in the line once the line is upper-cased.
bool LineHasMarker(std::string_view line, std::string_view marker);
// Index of the first / last line holding the marker, or -1.
int FirstMarkerLine(const Lines& lines, std::string_view marker);
int LastMarkerLine(const Lines& lines, std::string_view marker);
// The line after line index, or "" when index is the last line.
std::string LineAfter(const Lines& lines, int index);

// A quote line split at its first "@" and the next one; ok is false (and all
// parts empty) for a line without "@".
struct QuoteInfo {
  std::string author, work, quotation;
  bool ok = false;
};
QuoteInfo GetQuoteInfo(std::string_view line);

// Trimmed, stripped of every leading and then every trailing double quote,
// then put between one pair of them.
std::string CleanQuotation(std::string_view quotation);

// The line after the last "[TITLE]" line, untrimmed; "(No Title)" when there
// is none, when it is the last line or when the line after it is empty.
std::string TitleOf(const Lines& lines);

struct GroupCounts {
  int total = 0;  // answer groups
  int fit = 0;    // answers of more than 2 characters
  int done = 0;   // clue lines of more than 5 characters
  bool operator==(const GroupCounts&) const = default;
};
// Counts the groups of three lines after the keywords marker line k. The count
// stops before a group whose answer line is past the end or holds "[", or
// whose clue line holds "[RANDSEED]".
GroupCounts CountGroups(const Lines& lines, int keywordsLine);

// One puzzle's record fields.
struct PuzzleInfo {
  std::string path;
  std::string title;  // unused by the preview
  std::string author, work;
  std::string quotation;  // cleaned, with its quotation marks
  bool hasKeywords = false;
  GroupCounts counts;  // zero without a keywords line
  std::string Acrostic() const { return author + " " + work; }
};

// The scan's reading: first "[QUOTE]", last "[TITLE]", last "[KEYWORDS]".
// Empty when the file has no "[QUOTE]" line; hasKeywords false when it has no
// "[KEYWORDS]" line.
std::optional<PuzzleInfo> ReadForScan(const std::string& path, const Lines& lines);
// The preview's reading: last "[QUOTE]", first "[KEYWORDS]", no title.
std::optional<PuzzleInfo> ReadForPreview(const std::string& path, const Lines& lines);

}  // namespace harvex
