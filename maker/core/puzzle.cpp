// Text routines of the puzzle maker: quote line split, cleaning, the acrostic
// letter test and the master quotation passes, whose exact results decide the
// square numbers stored in puzzle files.
#include "maker/core/puzzle.h"

#include "common/text.h"

namespace maker {

std::string StripParens(const std::string& text) {
  std::string out;
  bool inside = false;  // no nesting count: "(a(b)c)" keeps "c"
  for (char ch : text) {
    if (ch == '(') {
      inside = true;
    } else if (ch == ')') {
      inside = false;
    } else if (!inside && !common::DropSet().Has(ch)) {
      out += ch;
    }
  }
  return common::Trim(common::UpperCase(out));
}

std::string stripComment(const std::string& line) { return common::CleanListLine(line); }

std::string FixSpacesAndHyphens(const std::string& text) {
  std::string s = text;
  // Positions below are 1-based as the passes are defined; s[i - 1] is position i.
  auto at = [&s](size_t i) { return s[i - 1]; };
  // Passes 1 and 2 never take the last character as a follower.
  for (char lead : {' ', '-'}) {
    for (size_t i = 1; i + 1 < s.size(); ++i) {
      if (at(i) != lead) continue;
      while (i + 1 < s.size() && at(i + 1) == ' ') s.erase(i, 1);
    }
  }
  for (size_t i = s.size(); i > 1; --i) {
    if (at(i) != '-') continue;
    while (i > 1 && at(i - 1) == ' ') {
      s.erase(i - 2, 1);
      --i;
    }
    if (i <= 1) break;
  }
  return s;
}

std::string LeftPad(const std::string& text, int width) {
  std::string s = text;
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), ' ');
  return s;
}

void GetNextWord(std::string& text, std::string& word) {
  text = common::Trim(text);
  size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    word = text;
    text.clear();
  } else {
    word = text.substr(0, blank);
    text = text.substr(blank + 1);
  }
}

std::string truefalse(bool value) { return value ? "TRUE" : "FALSE"; }

std::string StripDropChars(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (!common::DropSet().Has(ch)) out += ch;
  return out;
}

std::string RemoveSpaces(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ') out += ch;
  return out;
}

int32_t CountVowels(const std::string& text) {
  int32_t n = 0;
  for (char ch : common::UpperCase(text))
    if (common::Vowels().Has(ch)) ++n;
  return n;
}

int32_t CountConsonants(const std::string& text) {
  int32_t n = 0;
  for (char ch : common::UpperCase(text))
    if (common::Consonants().Has(ch)) ++n;
  return n;
}

void SplitQuoteLine(const std::string& line, std::string& author, std::string& work,
                    std::string& quotation, bool& ok) {
  if (line.empty()) return;  // callers test for an empty line first
  common::QuoteParts parts = common::SplitQuoteLine(line);
  ok = parts.ok;
  author = parts.author;
  work = parts.work;
  quotation = parts.quote;
}

LetterTable CountLetters(const std::string& text) {
  LetterTable t{};
  for (char ch : text)
    if (int i = LetterIndex(ch)) ++t[i];
  return t;
}

std::string CountsToLetters(const LetterTable& counts) {
  std::string out;
  for (int i = 1; i <= kLetters; ++i)
    if (counts[i] > 0) out.append(static_cast<size_t>(counts[i]), static_cast<char>('A' + i - 1));
  return out;
}

bool CheckAcrosticLetters(const std::string& authorWork, const std::string& quotation,
                          std::string& message) {
  auto clean = [](const std::string& s) { return RemoveSpaces(StripDropChars(common::UpperCase(s))); };
  LetterTable need = CountLetters(clean(authorWork));
  LetterTable have = CountLetters(clean(quotation));
  for (int i = 1; i <= kLetters; ++i) {
    if (have[i] < need[i]) {
      message = "Letter " + std::string(1, static_cast<char>('A' + i - 1)) + " appears " +
                common::IntToStr(need[i]) + " times in Author/Work but only " + common::IntToStr(have[i]) +
                " times in Quote";
      return false;
    }
  }
  return true;
}

std::string MakeAcrostic(const std::string& text) {
  return RemoveSpaces(StripDropChars(common::UpperCase(common::Trim(text))));
}

std::string MakeMasterQuote(const std::string& text) {
  std::string s;
  for (char ch : text)
    if (!common::DropSet().Has(ch) || common::Separators().Has(ch)) s += ch;
  // 1-based i; it does not step back after deleting the blank before a
  // hyphen, so "X - Y" becomes "X- Y" (stored square numbers depend on it).
  for (size_t i = 1; i + 1 <= s.size(); ++i) {
    if (s[i - 1] != '-') continue;
    if (i > 1 && s[i - 2] == ' ') s.erase(i - 2, 1);
    if (i + 1 <= s.size() && s[i] == ' ') s.erase(i, 1);
  }
  return s;
}

}  // namespace maker
