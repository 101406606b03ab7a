// Status lines, hints and candidate statistics computed from the pool; the
// window only puts the texts into its status bars.
#include "maker/core/pool_status.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/number.h"
#include "common/text.h"

namespace maker {

namespace {

// A decimal value as d0.d1d2... x 10^exp.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; "0" for zero
  // The power of ten of the first digit: 1234.5 has digits "12345" and exp 3, and 0.05 has digits
  // "5" and exp -2.
  int exp = 0;
};

// The exact decimal digits of a double, 17 significant.
Decimal Expand(double value) {
  Decimal d;
  // Zero, NaN and both infinities all come out as an unsigned "0".
  if (value == 0 || !std::isfinite(value)) {
    d.digits = "0";
    return d;
  }
  d.negative = value < 0;
  char buf[64];
  // One digit before the point and 16 after give 17 significant digits, with the exponent after
  // the 'e'; e.g. 0.1 prints as 1.0000000000000001e-01, so exp is -1.
  std::snprintf(buf, sizeof buf, "%.16e", std::fabs(value));
  std::string s(buf);
  size_t e = s.find('e');
  d.exp = std::atoi(s.c_str() + e + 1);
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  return d;
}

// Rounds to n significant digits, halves away from zero; n <= 0 rounds
// below the first digit (to 0 or to one unit of the next higher place).
Decimal RoundSignificant(Decimal d, int n) {
  if (d.digits == "0") return d;
  // FormatFixed reaches this when the value lies below the kept place: FormatFixed(0.06, 1) asks
  // for n = -2+1+1 = 0, and the first digit 6 rounds up to "1" with exp -1, giving 0.1.
  if (n <= 0) {
    bool up = n == 0 && d.digits[0] >= '5';
    Decimal r;
    r.negative = d.negative;
    if (up) {
      r.digits = "1";
      r.exp = d.exp + 1;
    } else {
      r.digits = "0";
      // A result of zero carries no sign.
      r.negative = false;
    }
    return r;
  }
  if (static_cast<int>(d.digits.size()) <= n) return d;
  // Only the first dropped digit decides the direction, so a 5 there always rounds away from zero.
  bool up = d.digits[static_cast<size_t>(n)] >= '5';
  d.digits.resize(static_cast<size_t>(n));
  if (up) {
    int i = n - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    // Every kept digit was 9 and carried: "995" to 2 digits becomes "00", then "100" cut back to
    // "10" with exp raised, so 9.95 becomes 10.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exp;
    } else {
      ++d.digits[static_cast<size_t>(i)];
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Digit at place p (10^p) of a decimal.
char DigitAt(const Decimal& d, int p) {
  // The digit index is exp - p: for "125" with exp 0, place -1 is index 1, i.e. '2'; places
  // outside the digits read as '0'.
  int i = d.exp - p;
  if (d.digits == "0" || i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<size_t>(i)];
}

// Fixed rendering down to place -decimals.
std::string RenderFixed(const Decimal& d, int decimals) {
  std::string out;
  // Rendering starts at least at the units place, so values below 1 get a leading "0".
  int top = std::max(d.digits == "0" ? 0 : d.exp, 0);
  for (int p = top; p >= 0; --p) out += DigitAt(d, p);
  if (decimals > 0) {
    out += '.';
    for (int p = -1; p >= -decimals; --p) out += DigitAt(d, p);
  }
  // A rendering of only zeros and a point gets no minus sign.
  bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (d.negative && !zero ? "-" : "") + out;
}

// Index 1 is "A", and index 26 is "Z".
std::string Letter(int i) { return std::string(1, static_cast<char>('A' + i - 1)); }

}  // namespace

std::string FormatGeneral(double value, int digits, int expDigits) {
  Decimal d = RoundSignificant(Expand(value), digits);
  if (d.digits == "0") return "0";
  std::string sign = d.negative ? "-" : "";
  // Exponent form only when the integer part needs more places than the requested digits: 123 with
  // 2 digits rounds to "12", exp 2, and renders as "1.2E+0002"; 12.5 rounds to "13", exp 1, and
  // stays fixed.
  if (d.exp + 1 > digits) {
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
    std::string e = common::IntToStr(d.exp);
    while (static_cast<int>(e.size()) < expDigits) e.insert(e.begin(), '0');
    return sign + mantissa + "E+" + e;
  }
  // Decimals are the significant digits past the units place: 0.25 has 2 digits and exp -1, so it
  // needs 2 decimals.
  int decimals = std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exp);
  return RenderFixed(d, decimals);
}

std::string FormatFixed(double value, int decimals) {
  Decimal d = Expand(value);
  // The significant count reaches down to the requested decimal place: 12.345 to 1 decimal has exp
  // 1, so 3 digits are kept, giving 12.3.
  if (d.digits != "0") d = RoundSignificant(d, d.exp + 1 + decimals);
  return RenderFixed(d, decimals);
}

double RoundToSignificant(double value, int digits) {
  Decimal d = RoundSignificant(Expand(value), digits);
  if (d.digits == "0") return 0;
  // The rounded digits are written back as scientific text and parsed, so the result is the double
  // nearest that decimal.
  std::string text = (d.negative ? "-" : "") + d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" +
                     common::IntToStr(d.exp);
  return std::strtod(text.c_str(), nullptr);
}

// ---------------------------------------------------------------- counts

int NumEmpty(const MakerCore& core) {
  int n = 0;
  // Only the puzzle's answer rows count, whereas UpdateCharStatus's own empty count walks every
  // grid row.
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r)
    if (core.KeyWords.Cell(2, r).empty()) ++n;
  return n;
}

std::string FirstEleven(const Tpuzzle& puzzle, const std::string& text) {
  const std::string& rev = puzzle.ReverseFrequency;
  // Positions 12..NumProblems, never past the 26 letters of the order.
  int last = std::min({puzzle.NumProblems, 26, static_cast<int>(rev.size())});
  // 1-based positions 12..last are indexes 11..last-1: with NumProblems 15 the letters at
  // positions 12 to 15 are skipped, and below 12 nothing is.
  std::string skip = last >= 12 ? rev.substr(11, static_cast<size_t>(last - 11)) : std::string();
  skip = common::UpperCase(skip);
  std::string out;
  for (char ch : text)
    if (skip.find(common::UpCase(ch)) == std::string::npos) out += ch;
  return out;
}

std::string StripEleven(const Tpuzzle& puzzle, const std::string& text) {
  // With fewer than 11 letters in the order, all of them count as rarest.
  const std::string rarest = common::UpperCase(puzzle.ReverseFrequency.substr(0, 11));
  std::string out;
  for (char ch : text)
    if (rarest.find(common::UpCase(ch)) == std::string::npos) out += ch;
  return out;
}

// ---------------------------------------------------------------- status lines

namespace {

// Letters per answer in one significant digit; from 10 on (where that digit
// would need an exponent, "1E+001") the whole number, which reads as one.
std::string AverageText(double value) {
  // 3.46 gives "3"; 9.6 rounds to "1E+001", so llround yields "10".
  const std::string general = FormatGeneral(value, 1, 3);
  if (general.find('E') == std::string::npos) return general;
  return common::IntToStr(std::llround(value));
}

}  // namespace

std::string UpdateAvgWordLen(MakerCore& core) {
  int empty = NumEmpty(core);
  // E.g. a pool of 30 and 4 empty answers gives 7.5.
  core.Puzzle.AvgWordLen = empty > 0 ? static_cast<double>(core.PoolSize()) / empty : 0;
  return "Avg wrd len " + FormatGeneral(core.Puzzle.AvgWordLen, 2, 4);
}

std::string GiveHint(const MakerCore& core, const std::string& message) {
  if (!message.empty()) return message;
  if (core.PoolIsEmpty()) return "Puzzle is complete!";
  const int32_t size = core.PoolSize();
  const double r = common::Ratio(core.VowelsInPool(), size);
  const int w = static_cast<int>(FirstEleven(core.Puzzle, core.Puzzle.ProblemPool).size());
  const std::string problems = " Use up problem chars! (" + common::IntToStr(w) + ") ";
  // Problem letters outnumbering the empty answers win over the vowel ratio; a ratio from 0.35 to
  // 0.5 falls back to the same problem text.
  if (NumEmpty(core) < w) return problems;
  if (r < 0.35) return " Use up consonants!";
  if (r > 0.5) return " Use up vowels!";
  return problems;
}

CharStatusTexts UpdateCharStatus(MakerCore& core, int col, int row) {
  Tpuzzle& p = core.Puzzle;
  CharStatusTexts t;
  t.charStatus2[0] = UpdateAvgWordLen(core);
  const int32_t size = core.PoolSize();
  const int32_t vowels = core.VowelsInPool();
  t.charStatus2[1] = "Pool " + common::IntToStr(size);
  t.charStatus2[2] = "Cons " + common::IntToStr(core.ConsonantsInPool());
  t.charStatus2[3] = "Vowels " + common::IntToStr(vowels);
  // A zero pool or zero vowels gives 0 rather than dividing by zero.
  p.VowelPercent = size > 0 && vowels > 0 ? common::Ratio(vowels, size) * 100 : 0;
  t.charStatus2[4] = FormatGeneral(p.VowelPercent, 3, 1) + "% Vowels  ";

  // Rebuilt in alphabet order, each problem letter repeated by its pool count: two Q and one Z
  // give "QQZ".
  p.ProblemPool.clear();
  for (int i = 1; i <= kLetters; ++i)
    if (p.ProblemSet.Has(static_cast<char>('A' + i - 1)) && p.PoolCount[i] > 0)
      p.ProblemPool.append(static_cast<size_t>(p.PoolCount[i]), static_cast<char>('A' + i - 1));
  core.WorstProblemChars = FirstEleven(p, p.ProblemPool);
  t.hint = GiveHint(core, "");

  // Only a tie to a cell of the quotation names a square.
  auto tie = common::ParseInt(core.NumberGrid.Cell(col, row));
  // The tie is checked against both NumCells and kMaxCells before Cells is indexed.
  t.charStatus1[0] = tie && *tie >= 1 && *tie <= p.NumCells && *tie <= kMaxCells
                         ? "Cell " + common::IntToStr(p.Cells[static_cast<size_t>(*tie)].CellNumber)
                         : "none";
  const std::string& here = core.KeyWords.Cell(col, row);
  t.charStatus1[1] = here.empty() ? "No char" : "Char " + here.substr(0, 1);
  // RowLabels is 1-based, hence row+1; a row outside the grid gets an empty label.
  t.charStatus1[2] = "Row " + (row >= 0 && row < kMaxAnswers ? p.RowLabels[static_cast<size_t>(row + 1)] : "");

  int empty = 0;
  for (int r = 0; r < core.KeyWords.RowCount(); ++r)
    if (core.KeyWords.Cell(2, r).empty()) ++empty;
  t.charStatus1[3] = common::IntToStr(empty) + " Empty ";
  if (empty > 0) {
    std::string useUp;
    for (int i = 1; i <= kLetters; ++i)
      if (p.PoolCount[i] >= empty) useUp += Letter(i);
    if (!useUp.empty()) t.charStatus1[3] += " Use up: " + useUp;
  }

  if (core.ShowProblemChars) {
    t.problemChars = "Problem Chars: " + core.WorstProblemChars + " * " + StripEleven(p, p.ProblemPool);
  } else {
    // PoolChars is refreshed only in this branch.
    p.PoolChars = core.PoolLetters();
    t.problemChars = "Chars: " + p.PoolChars;
  }
  return t;
}

// ---------------------------------------------------------------- candidate statistics

CandidateStats CandidateStatistics(const MakerCore& core, int row, const std::string& wordIn) {
  const Tpuzzle& p = core.Puzzle;
  const std::string w = common::Trim(wordIn);
  // The row's first letter is already set, so only the letters after it are weighed.
  const std::string t = w.size() > 1 ? w.substr(1) : std::string();
  auto vowelsOf = [&p](const std::string& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [&p](char c) { return p.VowelSet.Has(c); }));
  };
  auto consonantsOf = [&p](const std::string& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [&p](char c) { return p.ConsonantSet.Has(c); }));
  };
  const int vt = vowelsOf(t), ct = consonantsOf(t);
  double vp = core.VowelsInPool(), sp = core.PoolSize();
  // Laying the word replaces what the row holds after its first letter.
  std::string held;
  for (int c = 1; c < kGridColumns; ++c) held += core.KeyWords.Cell(c, row);
  held = common::Trim(held);
  // Letters already in the row after its first go back to the pool before the ratios are taken.
  if (held.size() > 1) {
    std::string rest = common::UpperCase(held.substr(1));
    vp += vowelsOf(rest);
    sp += static_cast<double>(rest.size());
  }
  const double rc = common::Ratio(vt, vt + ct);
  const double rb = common::Ratio(vp, sp);
  const double sn = sp - (vt + ct);
  const double vn = vp - vt;
  // rc is the word's vowel share, rb the pool's before laying it and rn the pool's after laying
  // it.
  const double rn = common::Ratio(vn, sn);

  CandidateStats s;
  // "-" means the word is richer in vowels than the pool, so laying it lowers the pool's vowel
  // share.
  s.vowelPanel = FormatFixed(p.VowelPercent, 1) + (rc > rb ? "% Vowels -" : "% Vowels +") + FormatFixed(rn * 100, 1);
  const std::string worst = FirstEleven(p, p.ProblemPool);
  int prob = 0, wrst = 0;
  for (char ch : t) {
    if (p.ProblemSet.Has(ch)) ++prob;
    if (worst.find(ch) != std::string::npos) ++wrst;
  }
  s.candidateStatus[1] = "Prob: " + common::IntToStr(prob);
  s.candidateStatus[2] = "Wrst: " + common::IntToStr(wrst);
  const std::string upper = common::UpperCase(w);
  const int v = vowelsOf(upper), c = consonantsOf(upper);
  // Unlike Prob and Wrst, the vowel share counts the whole word, first letter included.
  s.candidateStatus[0] = "Vow: " + (v == 0 || c == 0 ? std::string("0") : FormatGeneral(common::Ratio(v, v + c), 1, 4));
  s.candidateStatus[3] = "Len " + common::IntToStr(static_cast<long long>(w.size()));
  const int empty = NumEmpty(core);
  s.candidateStatus[4] =
      "Avg " + (empty <= 1 ? std::string("0")
                           : AverageText(common::Ratio(core.PoolSize() - static_cast<double>(t.size()), empty - 1)));
  return s;
}

}  // namespace maker
