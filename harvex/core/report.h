// The report pane's content as harvex builds it: records in the Report and
// Data styles, the run's header line, the preview, and the scan run itself.
// Lines carry their font (Report style) or none; the window shows them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "common/font.h"
#include "harvex/core/puzzle_info.h"
#include "platform/ports/platform.h"

namespace harvex {

enum class Style { Report, Data };
enum class Filter { All, CompletedOnly, IncompleteOnly };

// One line for a rich-text pane. Without a font the line keeps the character
// attributes already in force where it is appended.
struct ReportLine {
  std::string text;  // Windows-1252
  std::optional<common::FontSpec> font;
  bool operator==(const ReportLine&) const = default;
};
using ReportLines = std::vector<ReportLine>;

inline constexpr std::string_view kRecordRule = "-----------------------------";  // 29
inline constexpr std::string_view kHeaderPrefix = "Quillet 3.0 Report on: ";

// The fonts of the Report style rows.
common::FontSpec PathFont(Filter filter);  // Courier New 10, red (black under Incomplete Only)
common::FontSpec TitleFont();              // Arial 10, black
common::FontSpec QuotationFont();          // Times New Roman 12, black
common::FontSpec AcrosticFont();           // Arial 10, blue
common::FontSpec CountsFont();             // Courier New 10, black
// The Data style's font (the hidden ReportLabel): Arial, 12 pixels high.
common::FontSpec DataFont();

bool IsListed(Filter filter, const GroupCounts& counts);
// "Quillet 3.0 Report on: " + count + the filter's suffix.
std::string HeaderLine(int count, Filter filter);
// fit + " of " + total + " words fit, " + done + " clues done"
std::string CountsLine(const GroupCounts& counts);

ReportLines ReportRecord(const PuzzleInfo& info, int number, Filter filter);
ReportLines DataRecord(const PuzzleInfo& info);
// The preview of one file: no number, title, filter or header; the counts
// only when the file has a keywords line.
ReportLines PreviewRecord(const PuzzleInfo& info, Style style);

// One run of the scan. It keeps the run's record lines and header in memory,
// so that the window copies them into the report pane at its own pace.
class ScanRun {
 public:
  enum class Outcome { Listed, NotListed, Skipped, CannotLoad };

  explicit ScanRun(Style style) : style_(style) {}

  // Reads the file and adds its record when the filter lists it.
  // recordCounter grows by 1 for every file with a "[QUOTE]" line. On
  // CannotLoad, why says why the file could not be read.
  Outcome ScanFile(const std::string& path, Filter filter, int& recordCounter, std::string* why = nullptr);
  Outcome ScanLines(const std::string& path, const Lines& lines, Filter filter, int& recordCounter);

  Style style() const { return style_; }
  // The number the next listed record gets; records are numbered from 1.
  int recordNumber() const { return recordNumber_; }
  int listed() const { return recordNumber_ - 1; }
  // Empty until a file with both a "[QUOTE]" and a "[KEYWORDS]" line.
  const std::optional<std::string>& header() const { return header_; }
  // Every record line of the run so far, in order.
  const ReportLines& records() const { return records_; }
  // The lines of the last file read (the hidden reading pane).
  const Lines& fileLines() const { return fileLines_; }

 private:
  Style style_;
  int recordNumber_ = 1;
  std::optional<std::string> header_;
  ReportLines records_;
  Lines fileLines_;
};

// What the window lends a run.
struct ScanHooks {
  // The filter option as it stands; read for each file.
  std::function<Filter()> filter;
  // Called at most every 20 ms before messages are let through, and with
  // last set before the load failure message and at the end: the window
  // shows the file name and brings the report pane up to date.
  std::function<void(const ScanRun& run, const std::string& fileName, bool last)> show;
  // True ends the run after the current file (the window is closing).
  std::function<bool()> stop;
};

// Walks the paths in order; a file that cannot be read shows
// "Cannot load " + path + "\r" + why it could not be read, and ends the run.
void RunScan(ScanRun& run, const std::vector<std::string>& paths, int& recordCounter,
             const platform::Ports& ports, const ScanHooks& hooks);

}  // namespace harvex
