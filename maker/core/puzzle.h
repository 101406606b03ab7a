// The puzzle object and its cell record: the quotation in its forms, the
// cells of the master quotation, the letter pool and per-letter tables, the
// answer labels and the grid shape. Tables count from 1; index 0 is unused.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/charset.h"

namespace maker {

constexpr int kMaxCells = 1000;
constexpr int kMaxAnswers = 52;
constexpr int kGridColumns = 52;       // answer grid and number grid
constexpr int kMaxAnswerLetters = 51;  // columns 1..51 of the answer grid
constexpr int kLetters = 26;
constexpr int kMaxKeyLabel = 10;
constexpr char SeparatorChar = '@';

// One character of the master quotation: a letter, a space or a hyphen.
struct TMasterCellRec {
  char Char = '\0';         // upper-case letter, or space / hyphen; #0 when cleared
  int32_t CellNumber = 0;   // running number of the letter (the square number); 0 for separators
  bool Special = false;     // a separator cell
  bool Mapped = false;      // an answer letter is tied here
  int32_t KeywordRow = 0;   // 0-based answer row of the tied letter
  int32_t KeywordCol = 0;   // letter column of that answer, 1 = acrostic letter
  std::string KeyLabel;     // label of the tied answer, at most 10 characters
  bool Illegal = false;     // the label occurs more than once in the cell's word
  bool Locked = false;      // the cell takes no part in a label swap
  std::string Wordstr;      // letters of the quotation word holding the cell
  std::string Labelstr;     // each cell's KeyLabel of that word followed by "*"
  bool Highlighted = false;
  bool Marked = false;
  bool WordHighlight = false;
  bool CommonWord = false;
  bool Located = false;
};

using LetterTable = std::array<int32_t, kLetters + 1>;  // [1..26] for A..Z

struct Tpuzzle {
  std::string QuoteUpper;
  std::string AuthorUpper;
  std::string QuoteText;
  std::string AuthorText;
  std::string WorkText;
  std::string QuoteLine;
  std::array<TMasterCellRec, kMaxCells + 1> Cells{};
  int32_t NumCells = 0;
  std::string Frequency;
  std::string ReverseFrequency;
  int32_t NumProblems = 0;
  std::string SingleLetters;
  std::string Acrostic;
  std::string MasterQuote;
  std::string Quote;   // the three parts of the quote line, as written
  std::string Author;
  std::string Work;
  std::string ProblemPool;
  std::string PoolChars;
  int32_t NumKeywords = 0;
  std::string WorkUpper;
  common::CharSet ProblemSet;
  common::CharSet VowelSet;
  common::CharSet ConsonantSet;
  common::CharSet DropSet;
  LetterTable PoolCount{};
  common::CharSet SeparatorSet;
  LetterTable RankPool{};
  LetterTable PrevRankPool{};
  LetterTable SpareCount{};
  std::array<std::string, kMaxAnswers + 1> RowLabels{};
  int32_t GridExtra = 0;
  double AvgWordLen = 0;
  int32_t GridOffset = 0;
  int32_t GridTail = 0;
  double VowelPercent = 0;

  // --- puzzle file ---
  std::string Title;  // set to "Untitled" when a blank title is saved
};

// Index 1..26 of an upper-case letter, 0 for anything else.
inline int LetterIndex(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0; }

// Text routines of the main window that several commands share.
std::string StripParens(const std::string& text);
std::string stripComment(const std::string& line);
std::string FixSpacesAndHyphens(const std::string& text);
std::string LeftPad(const std::string& text, int width);
void GetNextWord(std::string& text, std::string& word);
std::string truefalse(bool value);

// Pure operations on quote text.
std::string StripDropChars(const std::string& text);
std::string RemoveSpaces(const std::string& text);
int32_t CountVowels(const std::string& text);
int32_t CountConsonants(const std::string& text);
// The quote line split; an empty line sets nothing.
void SplitQuoteLine(const std::string& line, std::string& author, std::string& work,
                    std::string& quotation, bool& ok);
bool CheckAcrosticLetters(const std::string& authorWork, const std::string& quotation,
                          std::string& message);
std::string MakeAcrostic(const std::string& text);
std::string MakeMasterQuote(const std::string& text);
// Counts of A..Z in the text (other characters skipped).
LetterTable CountLetters(const std::string& text);
std::string CountsToLetters(const LetterTable& counts);

}  // namespace maker
