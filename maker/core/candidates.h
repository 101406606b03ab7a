// Finding words that fit an answer: the candidate test, the scans of a
// dictionary letter file and of the word lists, the bisection search over a
// sorted list, and the sorts and scores of the candidate list.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/packed_lines.h"
#include "maker/core/maker.h"
#include "platform/ports/dialogs.h"

namespace maker {

// The Must Have letters and length limits of the bottom tool row; a limit of
// 0 means none.
struct CandidateConditions {
  std::string mustHave;  // as typed
  int minLength = 0;
  int maxLength = 0;
};

// The candidate test for answer row `row` (0-based): the answer's initial
// letter, no locked letter, letters 2.. available in the pool and, with
// useConditions, the Must Have letters and the length limits.
bool IsCandidate(const MakerCore& core, int row, const std::string& word, bool useConditions,
                 const CandidateConditions& conditions);
// The same test on given values: the answer's initial letter (0 for none),
// the locked letters and the pool to take letters 2.. from.
bool IsCandidate(char initial, const std::array<bool, kLetters + 1>& locked, const LetterTable& pool,
                 const std::string& word, bool useConditions, const CandidateConditions& conditions);

// The acrostic letter of a row, 0 when the row has none (no puzzle, or a row
// below the last answer).
char InitialLetterOfRow(const MakerCore& core, int row);

// Bisection over a list sorted by upper-cased text: true when an entry equal
// to the key (both upper-cased, the key cut at "@" and trimmed) is found;
// index is the position reached (the last of equal entries).
bool SearchList1(common::LinesView list, const std::string& key, int& index);

// The dictionary folder: the setting, or the program folder while it is empty.
std::string DictionaryFolderOf(const MakerCore& core);
// The letter file of a dictionary folder, found whatever the case of its name.
std::string DictionaryPath(const std::string& folder, char letter);

// A further test that a scan puts each clean word to besides the candidate
// test (the problem-letter scan's threshold); empty: none.
using WordTest = std::function<bool(const std::string&)>;

// The cleaned candidates of a list that pass the test, in list order.
std::vector<std::string> CollectCandidates(const MakerCore& core, int row, common::LinesView list,
                                           bool useConditions, const CandidateConditions& conditions,
                                           const WordTest& alsoPasses = {});

// The cleaned candidates of a list in list order, and whether they came out
// in dictionary order (noted as they are made: they are upper-cased, so the
// word before decides it with a byte comparison, and no second pass over the
// list is needed to know whether it must be sorted).
struct CandidateScan {
  std::vector<std::string> words;
  bool inOrder = true;
};
CandidateScan ScanCandidates(const MakerCore& core, int row, common::LinesView list, bool useConditions,
                             const CandidateConditions& conditions);

enum class DictionaryLoad { Loaded, NoInitialLetter, Missing, Unreadable };

// The dictionary scan without the window: loads the letter file of the row's
// initial letter into `source` (word list 1, replaced and kept sorted; packed,
// so that a file of millions of short lines costs about its own size) and
// appends each cleaned word that passes the test to `destination`. Missing or
// unreadable files are reported through the dialogs and leave `source` empty.
// A row without an initial letter reads no file and finds nothing.
DictionaryLoad ScanDictionary(const MakerCore& core, int row, common::PackedLines& source,
                              std::vector<std::string>& destination, bool useConditions,
                              const CandidateConditions& conditions, platform::Dialogs& dialogs,
                              std::string* pathUsed = nullptr, const WordTest& alsoPasses = {});

// The scan of word list n: the candidates, or when none passes, the notice
// lines that explain the empty result. fileName is the list's file as stored.
std::vector<std::string> ScanWordlist(const MakerCore& core, int row, int n, common::LinesView list,
                                      const std::string& fileName, bool conditionsOn,
                                      const CandidateConditions& conditions);

// The single entry a dictionary scan leaves when it finds nothing.
inline const char* const kNoCandidatesFound = "No candidates found";

// ---------------------------------------------------------------- counts and scores

int numVowels(const Tpuzzle& puzzle, const std::string& text);      // upper-case vowels only
int numConsonants(const Tpuzzle& puzzle, const std::string& text);  // upper-case consonants only
int numProblemChars(const Tpuzzle& puzzle, const std::string& text);
int numPrimaryProblemChars(const Tpuzzle& puzzle, const std::string& text);
// Sum of the weights of the letters' positions in the frequency order.
int RarityScore(const Tpuzzle& puzzle, const std::string& text);
std::string zeropad(const std::string& text, int width);

// ---------------------------------------------------------------- sorts of the candidate list

void SortByLength(std::vector<std::string>& list);
void SortByVowelCount(const Tpuzzle& puzzle, std::vector<std::string>& list);
void SortByConsonantCount(const Tpuzzle& puzzle, std::vector<std::string>& list);
void SortByVowelPercent(const Tpuzzle& puzzle, std::vector<std::string>& list);
// all: every problem letter; otherwise the primary (11 rarest) ones.
void SortbyProblemChars(const Tpuzzle& puzzle, std::vector<std::string>& list, bool all);
void SortByRarityScore(const Tpuzzle& puzzle, std::vector<std::string>& list);
// The vowel share of an entry in percent, rounded to three significant
// digits; 0 for an empty entry.
double RoundedVowelPercent(const Tpuzzle& puzzle, const std::string& entry);

}  // namespace maker
