// Helpers the rich-text tests share: reading fixtures and printing models.
#pragma once
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>
#include "common/cp1252.h"
#include "common/rtf/document.h"

namespace rtftest {

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QUILLET_TEST_DATA) + "/rtf/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The name is UTF-8, as the model keeps it.
inline common::CharFormat Font(const std::string& name, int halfPoints,
                               common::FontFamily family = common::FontFamily::kNil) {
  common::CharFormat f;
  f.fontName = name;
  f.family = family;
  f.halfPoints = halfPoints;
  return f;
}

// The paragraphs' texts as UTF-8, for readable comparisons.
inline std::vector<std::string> Utf8Paragraphs(const common::RtfDocument& doc) {
  std::vector<std::string> out;
  for (const auto& t : common::ParagraphTexts(doc)) out.push_back(common::U32ToUtf8(t));
  return out;
}

// A font with its bold, italic, underline and strike-out flags and colour.
inline common::CharFormat Styled(const std::string& font, int halfPoints, bool b, bool i, bool u, bool s,
                                 std::optional<common::WinColor> color = std::nullopt) {
  common::CharFormat f = Font(font, halfPoints);
  f.bold = b;
  f.italic = i;
  f.underline = u;
  f.strikeOut = s;
  f.color = color;
  return f;
}

}  // namespace rtftest

namespace common {

// Readable failures: a model prints as its paragraphs and runs.
inline void PrintTo(const CharFormat& f, std::ostream* os) {
  *os << "{" << f.fontName;
  if (f.family != FontFamily::kNil) *os << "/" << static_cast<int>(f.family);
  *os << " " << f.halfPoints << (f.bold ? " b" : "") << (f.italic ? " i" : "")
      << (f.underline ? " u" : "") << (f.strikeOut ? " s" : "");
  if (f.color) *os << " #" << std::hex << *f.color << std::dec;
  *os << "}";
}
inline void PrintTo(const RtfDocument& d, std::ostream* os) {
  for (const RtfParagraph& p : d.paragraphs) {
    *os << "\n  [" << static_cast<int>(p.format.align) << " " << p.format.firstIndent << "/"
        << p.format.leftIndent << "/" << p.format.rightIndent << "]";
    for (const RtfRun& r : p.runs) {
      PrintTo(r.format, os);
      *os << "\"" << U32ToUtf8(r.text) << "\"";
    }
  }
}

}  // namespace common
