// The pool status lines and the hint shown while answers are filled, the
// statistics of a clicked candidate, and the number formats they use.
#pragma once
#include <array>
#include <string>

#include "maker/core/maker.h"

namespace maker {

// Shortest text with at most `digits` significant digits (halves rounded away
// from zero), trailing zeros dropped; exponent form ("1.3E+0002", at least
// expDigits exponent digits) when the value has more than `digits` digits
// before the decimal point.
std::string FormatGeneral(double value, int digits, int expDigits);
// Exactly `decimals` digits after the decimal point, halves away from zero.
std::string FormatFixed(double value, int decimals);
// The value rounded to `digits` significant decimal digits.
double RoundToSignificant(double value, int digits);

// Answer rows 0..NumKeywords-1 whose column 2 is empty.
int NumEmpty(const MakerCore& core);
// The letters of text that are not at positions 12..NumProblems of the
// reverse frequency order: applied to the problem pool, the problem letters
// among the 11 rarest.
std::string FirstEleven(const Tpuzzle& puzzle, const std::string& text);
// The letters of text that are not among the 11 rarest.
std::string StripEleven(const Tpuzzle& puzzle, const std::string& text);

// AvgWordLen := pool size per empty answer (0 with none); returns the panel text.
std::string UpdateAvgWordLen(MakerCore& core);
// The hint for panel 2 of the bottom status bar.
std::string GiveHint(const MakerCore& core, const std::string& message);

// Texts of the status bars that UpdateCharStatus refreshes.
struct CharStatusTexts {
  std::array<std::string, 4> charStatus1;  // cell, char, row, empty answers
  std::array<std::string, 5> charStatus2;  // avg, pool, cons, vowels, vowel %
  std::string hint;                        // StatusBar1 panel 2
  std::string problemChars;                // StatusBar1 panel 3
};

// Recomputes AvgWordLen, VowelPercent, ProblemPool, PoolChars and
// WorstProblemChars, and gives the texts for the answer grid position
// (col, row).
CharStatusTexts UpdateCharStatus(MakerCore& core, int col, int row);

// What laying a candidate into row `row` would do to the pool.
struct CandidateStats {
  std::string vowelPanel;                       // CharStatus2 panel 4
  std::array<std::string, 5> candidateStatus;   // Vow:, Prob:, Wrst:, Len, Avg
};
CandidateStats CandidateStatistics(const MakerCore& core, int row, const std::string& word);

}  // namespace maker
