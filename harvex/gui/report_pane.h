// Puts harvex's lines into its rich-text panes: report lines with their fonts
// appended at the end, a line rewritten in place, a file shown as plain lines.
#pragma once
#include <QTextCharFormat>
#include <QString>
#include <QTextCursor>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "harvex/core/report.h"

class QTextDocument;
class QTextEdit;

namespace harvex::gui {

// Appends lines [from, to) of the list at the end of the pane, each as its own
// line; the first line added to an empty pane takes its empty first line.
// A line without a font is shown in the pane's own font.
void AppendLines(QTextEdit& pane, const ReportLines& lines, size_t from, size_t to);
void AppendLines(QTextDocument& doc, const ReportLines& lines, size_t from, size_t to);
void AppendLines(QTextEdit& pane, const ReportLines& lines);
// Appends report lines to a document from a thread of its own while the
// caller goes on (the scan reads its files meanwhile): a paragraph costs Qt
// about as much as reading the file its record comes from. Between the
// constructor and Finish the caller leaves the document alone: it is in no
// pane, not laid out (a null page size) and its signals are blocked. The
// fonts are made on the caller's thread; lines go in in the order given,
// exactly as AppendLines puts them.
class BackgroundAppender {
 public:
  explicit BackgroundAppender(QTextDocument& doc);
  ~BackgroundAppender();  // finishes
  BackgroundAppender(const BackgroundAppender&) = delete;
  BackgroundAppender& operator=(const BackgroundAppender&) = delete;

  void Append(const ReportLines& lines, size_t from, size_t to);
  // Waits until every line given is in the document.
  void Finish();

  // Lines made ready on the caller's thread: runs of lines in one format,
  // joined by newlines, each with the index of its format.
  struct Batch {
    std::vector<QTextCharFormat> formats;
    std::vector<std::pair<QString, size_t>> runs;
  };

 private:
  void Work();

  QTextDocument& doc_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Batch> queue_;
  bool finishing_ = false;
  std::thread worker_;
};
// Appends count empty lines and returns a cursor at the start of the first,
// which follows later edits of the pane.
QTextCursor AppendEmptyLines(QTextEdit& pane, int count);
// Replaces the text of the line at the cursor (the pane's own font).
void ReplaceLine(QTextCursor& at, const std::string& text);
// The hidden reading pane: MakeReadingPane gives it a layout that never lays
// anything out (the pane is never shown); ShowReadingLines then fills it in
// one insert, the lines joined by line separators in one paragraph, which
// costs about what reading the file costs even for millions of lines (a
// paragraph per line costs seconds per million). ReadingLines gives them back.
void MakeReadingPane(QTextEdit& pane);
void ShowReadingLines(QTextEdit& pane, const std::vector<std::string>& lines);
std::vector<std::string> ReadingLines(const QTextEdit& pane);
// The pane's lines as Windows-1252.
std::vector<std::string> PaneLines(const QTextEdit& pane);
// Insets the pane's text by margin pixels on all four sides.
void SetTextInset(QTextEdit& pane, int margin);

}  // namespace harvex::gui
