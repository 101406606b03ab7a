// Reading and writing the list files: plain lists one item a line, and the
// ".RTF" rule that takes a rich text's paragraphs from the second on.
#pragma once
#include <string>
#include <vector>
#include "common/rtf/reader.h"

namespace lexbin {

// Whether a name falls under the rich-text rule (extension ".rtf", any case).
bool IsRtfListName(const std::string& path);

// A plain list file's lines.
bool ReadListFile(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);
// A list file named ".rtf": when its content really is RTF, its paragraphs
// from the second on; when it holds plain text (a list saved under that
// name), every line, so reopening it loses nothing. losses, when given,
// learns what the rich text held that a list cannot keep, and unheld how
// many of its characters Windows-1252 has no byte for (they read as "?").
bool ReadRtfListFile(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr,
                     common::RtfLosses* losses = nullptr, size_t* unheld = nullptr);
// The items, one a line, written whole.
bool WriteListFile(const std::string& path, const std::vector<std::string>& items, std::string* error = nullptr);

}  // namespace lexbin
