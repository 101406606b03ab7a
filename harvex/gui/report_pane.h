// Puts harvex's lines into its rich-text panes: report lines with their fonts
// appended at the end, a line rewritten in place, a file shown as plain lines.
#pragma once
#include <QSizeF>
#include <QTextCursor>
#include <string>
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
// Appends lines [from, to) a few at a time while the pane's end is in sight,
// down to a page below the view, and returns the end of what went in: lines
// out of sight would be laid out now for nobody to see.
size_t AppendInSight(QTextEdit& pane, const ReportLines& lines, size_t from, size_t to);
// Keeps the pane's document from being laid out while it lives; at its end
// the pane lays the document out again lazily, the part in view first, and
// the view stays where it was.
class LayoutPause {
 public:
  explicit LayoutPause(QTextEdit& pane);
  ~LayoutPause();
  LayoutPause(const LayoutPause&) = delete;
  LayoutPause& operator=(const LayoutPause&) = delete;

 private:
  QTextEdit& pane_;
  QSizeF page_;
  int scroll_;
};
// Appends count empty lines and returns a cursor at the start of the first,
// which follows later edits of the pane.
QTextCursor AppendEmptyLines(QTextEdit& pane, int count);
// Replaces the text of the line at the cursor (the pane's own font).
void ReplaceLine(QTextCursor& at, const std::string& text);
// The lines as the pane's whole text, through the one fill of a text control:
// laid out with their fonts, or (a line-holding pane) held as plain lines
// when they are too many or one is too long to lay out.
void ShowLines(QTextEdit& pane, const ReportLines& lines);
// Whether the pane, holding lines of its own, would hold a text of these many
// lines and this longest line read-only: too big for it to lay out.
bool TooBigToLayOut(const QTextEdit& pane, size_t lines, size_t longest);
// The hidden reading pane: MakeReadingPane gives it a layout that never lays
// anything out (the pane is never shown); ShowReadingLines then fills it
// through the one fill of a text control, which holds a file of very many
// lines as its lines (a paragraph per line costs seconds per million).
// ReadingLines gives them back.
void MakeReadingPane(QTextEdit& pane);
void ShowReadingLines(QTextEdit& pane, const std::vector<std::string>& lines);
std::vector<std::string> ReadingLines(const QTextEdit& pane);
// The pane's lines as Windows-1252.
std::vector<std::string> PaneLines(const QTextEdit& pane);
// Insets the pane's text by margin pixels on all four sides.
void SetTextInset(QTextEdit& pane, int margin);

}  // namespace harvex::gui
