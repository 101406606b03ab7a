// How an editor's document meets its file as bytes: telling a rich-text file
// from any other, and the plain text of a file and of an editor.
#pragma once
#include <string>
#include <string_view>

namespace penloft {

// A rich-text file begins with "{\rtf"; everything else is read as text.
bool IsRichTextBytes(std::string_view bytes);

// File bytes to editor text: lines (CR LF, LF or CR) joined by LF.
std::string PlainTextFromBytes(const std::string& bytes);
// Editor text (lines joined by LF) to file bytes: every line ends in CR LF.
std::string BytesFromPlainText(const std::string& text);

}  // namespace penloft
