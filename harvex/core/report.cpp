// Records, header line, preview and the scan run of harvex.
#include "harvex/core/report.h"

#include "common/colour.h"
#include "common/paths.h"
#include "common/text.h"

namespace harvex {

namespace {

// The colour stores blue in its highest byte, as the layout comment shows, so this value is pure
// blue.
constexpr common::WinColor kBlue = 0xFF0000;  // $00BBGGRR

common::FontSpec Font(const char* name, int points, common::WinColor color) {
  common::FontSpec f;
  f.name = name;
  f.size = points;
  f.color = color;
  return f;
}

// With no font the line takes whatever attributes are already in force where the pane appends it,
// so blank rows inherit the row above.
ReportLine Plain(std::string text) { return ReportLine{std::move(text), std::nullopt}; }
ReportLine With(std::string text, common::FontSpec font) { return ReportLine{std::move(text), std::move(font)}; }

}  // namespace

common::FontSpec PathFont(Filter filter) {
  return Font("Courier New", 10, filter == Filter::IncompleteOnly ? common::kClBlack : common::kClRed);
}
common::FontSpec TitleFont() { return Font("Arial", 10, common::kClBlack); }
common::FontSpec QuotationFont() { return Font("Times New Roman", 12, common::kClBlack); }
common::FontSpec AcrosticFont() { return Font("Arial", 10, kBlue); }
common::FontSpec CountsFont() { return Font("Courier New", 10, common::kClBlack); }
common::FontSpec DataFont() {
  common::FontSpec f = Font("Arial", 9, common::kClBlack);
  f.pixelHeight = 12;
  return f;
}

// A puzzle with no groups has 0 of 0 on both counts, so it is listed as completed and never as
// incomplete. With total 5, fit 5 and done 3 it is listed under All only.
bool IsListed(Filter filter, const GroupCounts& c) {
  switch (filter) {
    case Filter::CompletedOnly: return c.fit == c.total && c.done == c.total;
    // Both counts must fall short: a puzzle short on only one is in neither list.
    case Filter::IncompleteOnly: return c.fit != c.total && c.done != c.total;
    case Filter::All: break;
  }
  return true;
}

// HeaderLine(3, CompletedOnly) gives "Quillet 3.0 Report on: 3 completed puzzles".
std::string HeaderLine(int count, Filter filter) {
  const char* suffix = filter == Filter::CompletedOnly    ? " completed puzzles"
                       : filter == Filter::IncompleteOnly ? " unfinished puzzles"
                                                          : " puzzles";
  return std::string(kHeaderPrefix) + common::IntToStr(count) + suffix;
}

std::string CountsLine(const GroupCounts& c) {
  return common::IntToStr(c.fit) + " of " + common::IntToStr(c.total) + " words fit, " +
         common::IntToStr(c.done) + " clues done";
}

// Nine lines per record: number and path, title, blank, quotation, blank, acrostic, counts, blank,
// rule.
ReportLines ReportRecord(const PuzzleInfo& info, int number, Filter filter) {
  return {
      With(common::IntToStr(number) + ". " + info.path, PathFont(filter)),
      With("Title: " + info.title, TitleFont()),
      Plain(""),
      With(info.quotation, QuotationFont()),
      Plain(""),
      With("Acrostic: " + info.Acrostic(), AcrosticFont()),
      With(CountsLine(info.counts), CountsFont()),
      Plain(""),
      Plain(std::string(kRecordRule)),
  };
}

// Eight unstyled lines with no record number; the three counts each take their own line, in the
// order fit, total, done, and a blank line ends the record.
ReportLines DataRecord(const PuzzleInfo& info) {
  return {
      Plain(info.path),
      Plain("Title: " + info.title),
      Plain(info.quotation),
      Plain(info.Acrostic()),
      Plain(common::IntToStr(info.counts.fit)),
      Plain(common::IntToStr(info.counts.total)),
      Plain(common::IntToStr(info.counts.done)),
      Plain(""),
  };
}

// PathFont(All) makes the preview's path red whatever the scan's filter. Without a keywords line
// the report style ends on its blank line with no rule, and the data style has no blank line at
// all.
ReportLines PreviewRecord(const PuzzleInfo& info, Style style) {
  ReportLines out;
  if (style == Style::Report) {
    out = {With(info.path, PathFont(Filter::All)), With(info.quotation, QuotationFont()),
           With("Acrostic: " + info.Acrostic(), AcrosticFont()), Plain("")};
    if (info.hasKeywords) {
      out.push_back(With(CountsLine(info.counts), CountsFont()));
      out.push_back(Plain(std::string(kRecordRule)));
    }
  } else {
    out = {Plain(info.path), Plain(info.quotation), Plain(info.Acrostic())};
    if (info.hasKeywords) {
      out.push_back(Plain(common::IntToStr(info.counts.fit)));
      out.push_back(Plain(common::IntToStr(info.counts.total)));
      out.push_back(Plain(common::IntToStr(info.counts.done)));
      out.push_back(Plain(""));
    }
  }
  return out;
}

ScanRun::Outcome ScanRun::ScanFile(const std::string& path, Filter filter, int& recordCounter,
                                   std::string* why) {
  Lines lines;
  if (!ReadPuzzleLines(path, lines, why)) return Outcome::CannotLoad;
  return ScanLines(path, lines, filter, recordCounter);
}

ScanRun::Outcome ScanRun::ScanLines(const std::string& path, const Lines& lines, Filter filter,
                                    int& recordCounter) {
  // Copied before the quote check, so the hidden pane shows even a skipped file.
  fileLines_ = lines;
  std::optional<PuzzleInfo> info = ReadForScan(path, lines);
  if (!info) return Outcome::Skipped;
  // The counter counts every file with a quote line, even one without keywords or one the filter
  // drops. Files (quote, keywords, listed), (quote only) and (quote, keywords, not listed) raise
  // it by 3 but the record number only by 1, and the header reads "1 puzzles".
  ++recordCounter;
  if (!info->hasKeywords) return Outcome::Skipped;
  const bool listedNow = IsListed(filter, info->counts);
  if (listedNow) {
    // The number is used before it is raised, so the first listed record is number 1.
    ReportLines record = style_ == Style::Report ? ReportRecord(*info, recordNumber_, filter) : DataRecord(*info);
    records_.insert(records_.end(), std::make_move_iterator(record.begin()), std::make_move_iterator(record.end()));
    ++recordNumber_;
  }
  // Rewritten for every file with keywords, even one not listed, under the filter of this file.
  header_ = HeaderLine(listed(), filter);
  return listedNow ? Outcome::Listed : Outcome::NotListed;
}

void RunScan(ScanRun& run, const std::vector<std::string>& paths, int& recordCounter,
             const platform::Ports& ports, const ScanHooks& hooks) {
  std::string name;
  auto show = [&](bool last) {
    if (hooks.show) hooks.show(run, name, last);
  };
  // Before a message covers the window, the pane shows every record read so
  // far and the label the file that failed, painted.
  auto tell = [&](const std::string& message) {
    show(true);
    if (ports.pump) ports.pump->ProcessMessagesNow();
    if (ports.dialogs) ports.dialogs->ShowMessage(message);
  };
  // The name is set before any show call, so the window always shows the file being handled.
  for (const std::string& path : paths) {
    name = common::ExtractFileName(path);
    if (ports.pump && ports.pump->ProgressDue()) {
      show(false);
      ports.pump->ProcessMessagesNow();
    }
    // A FIFO or an oversized file would block or exhaust the scan: it is
    // skipped with its message, and the run goes on.
    if (std::string why; RefusedPuzzleFile(path, why)) {
      tell("Cannot load " + path + "\r" + why);
      continue;
    }
    // Read again for each file, so a change of the option during a run applies from the next file
    // on.
    Filter filter = hooks.filter ? hooks.filter() : Filter::All;
    // The message says why, in the form of the refusals above: a file the
    // user may not read looks the same as a damaged one otherwise.
    if (std::string why; run.ScanFile(path, filter, recordCounter, &why) == ScanRun::Outcome::CannotLoad) {
      tell("Cannot load " + path + "\r" + why);
      // Returns without the final show, since tell has already shown the run with last set.
      return;
    }
    // Checked only once the current file has been scanned, so its record is complete before the
    // run stops; the break still reaches the final show.
    if ((hooks.stop && hooks.stop()) || (ports.pump && ports.pump->Terminated())) break;
  }
  show(true);
}

}  // namespace harvex
