// Editor formatting arithmetic without a window: the font size field, the
// paragraph indent steps of ">" and "<", and the caret and selection labels.
#pragma once
#include <string>
#include <string_view>

namespace penloft {

constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 126;
constexpr int kFontSizeStep = 2;
constexpr int kStartFontSize = 8;

// The size the field stands for: its number as typed (odd sizes too), 6 when
// it holds no number, kept inside 6..126 like the field itself.
int FontSizeFromText(std::string_view text);

// Paragraph indents in points. first: the first line; left: the following
// lines, measured from the first indent; right: the right edge.
struct ParaIndents {
  int first = 0;
  int left = 0;
  int right = 0;
  bool operator==(const ParaIndents&) const = default;
};

constexpr int kIndentStep = 10;
constexpr int kMaxLeftForIndent = 499;

// ">": while left <= 499, first and right grow by 10. False when it did not act.
bool IndentParagraph(ParaIndents& p);
// "<": Editor 1 (editor 0) acts while first >= 10, Editor 2 while left >= 10;
// first := 0, left drops by 10 but never below 0, right := 0.
bool OutdentParagraph(ParaIndents& p, int editor);

// "Row %d Col %d" from a 0-based line and column.
std::string RowColText(int line, int column);
// "Start %d Len %d"
std::string SelectionText(int start, int length);

}  // namespace penloft
