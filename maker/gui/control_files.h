// Loading a text file whole into one of the main window's text controls (a
// memo or a list box), so that every command that opens a list, the quotes
// or the settings reads files the same way.
#pragma once
#include <string>

class QTextEdit;
namespace platform {
class LineListView;
}

namespace maker_gui {

// Reads the file (lines end in CR LF, LF or a lone CR; bytes are
// Windows-1252) and replaces the control's lines with it. A sorted list box
// takes the lines in order, in one refill; any other list keeps the file's
// order; a file already in order is not sorted again. False, with the error set and the control unchanged, when the file
// cannot be read (missing, a folder, no read rights).
bool LoadFileIntoControl(QTextEdit& memo, const std::string& path, std::string* error = nullptr);
bool LoadFileIntoControl(platform::LineListView& list, const std::string& path, std::string* error = nullptr);

}  // namespace maker_gui
