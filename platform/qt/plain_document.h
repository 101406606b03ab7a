// A plain text of lines set straight into a text control's document, the
// text inset kept: the one fill under both the rich-text bridge's plain loads
// and the line-holding control.
#pragma once
#include <string>
#include <vector>

class QString;
class QTextEdit;

namespace platform::qt {

// The lines as the control's whole plain text, always into its document,
// whatever the control; the caret at the start.
void SetPlainLinesInDocument(QTextEdit& edit, const std::vector<std::string>& lines);
// The same for a text already in Qt's form (its line ends "\n").
void SetPlainTextInDocument(QTextEdit& edit, const QString& text);

}  // namespace platform::qt
