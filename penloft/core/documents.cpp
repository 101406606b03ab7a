// Plain text to and from file bytes.
#include "penloft/core/documents.h"

#include <vector>

#include "common/lines.h"

namespace penloft {

// Only an exact leading "{\rtf" counts: a blank or any other byte before it makes the file read as
// plain text.
bool IsRichTextBytes(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

std::string PlainTextFromBytes(const std::string& bytes) {
  std::string text;
  // SplitLines takes any of CR LF, LF or CR as a line end, so files from any of these conventions
  // give the same editor text.
  const std::vector<std::string> lines = common::SplitLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    // LF goes between lines only, never after the last one.
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string BytesFromPlainText(const std::string& text) {
  // Empty text writes zero bytes rather than one empty line.
  if (text.empty()) return std::string();
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    // Each LF ends a line; text ending in LF leaves a final empty line, so "a\nb\n" hands "a", "b"
    // and "" to JoinLinesCrLf.
    const size_t lf = text.find('\n', start);
    if (lf == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return common::JoinLinesCrLf(lines);
}

}  // namespace penloft
