// Font size, indent steps and the caret labels.
#include "penloft/core/formatting.h"

#include <algorithm>

#include "common/number.h"
#include "common/text.h"

namespace penloft {

int FontSizeFromText(std::string_view text) {
  // Trimming lets " 14 " read as 14; a blank or non-numeric field falls back to 6, and the clamp
  // turns 200 into 126 and 3 into 6.
  const int size = common::ParseIntOr(common::Trim(text), kMinFontSize);
  return std::clamp(size, kMinFontSize, kMaxFontSize);
}

bool IndentParagraph(ParaIndents& p) {
  // The gate reads left although only first and right move, so left at 499 still allows one more
  // step.
  if (p.left > kMaxLeftForIndent) return false;
  p.first += kIndentStep;
  p.right += kIndentStep;
  return true;
}

bool OutdentParagraph(ParaIndents& p, int editor) {
  // Editor 0 tests first, any other value tests left: first 0, left 15 in editor 1 acts, leaving
  // left 5.
  const int gate = editor == 0 ? p.first : p.left;
  if (gate < kIndentStep) return false;
  p.first = 0;
  p.left = std::max(0, p.left - kIndentStep);
  p.right = 0;
  return true;
}

std::string RowColText(int line, int column) {
  return "Row " + common::IntToStr(line + 1) + " Col " + common::IntToStr(column + 1);
}

std::string SelectionText(int start, int length) {
  return "Start " + common::IntToStr(start) + " Len " + common::IntToStr(length);
}

}  // namespace penloft
