// The candidate test, the list and dictionary scans, the bisection search and
// the candidate sorts. Scans walk their list once; sorts use precomputed keys.
#include "maker/core/candidates.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/charset.h"
#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/pool_status.h"

namespace maker {

namespace {

// Counts of A..Z in text; other characters are not counted.
LetterTable CountUpper(const std::string& text) {
  LetterTable t{};
  for (char ch : text)
    if (int i = LetterIndex(common::UpCase(ch))) ++t[i];
  return t;
}

// The primary problem letters: the 11 rarest of the frequency order.
std::string PrimaryProblemLetters(const Tpuzzle& puzzle) { return puzzle.ReverseFrequency.substr(0, 11); }

// Sorts by a text key put in front of each entry, largest first; equal keys
// stand in descending text order of the entry.
void SortByKeyDescending(std::vector<std::string>& list, const std::function<std::string(const std::string&)>& key) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(list.size());
  for (std::string& entry : list) keyed.emplace_back(key(entry) + entry, std::move(entry));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return common::DictLess(a.first, b.first); });
  list.clear();
  for (auto it = keyed.rbegin(); it != keyed.rend(); ++it) list.push_back(std::move(it->second));
}

// Largest count first, equal counts in their previous order; counts of 0 are dropped.
void SortByCountDescending(std::vector<std::string>& list, const std::function<int(const std::string&)>& count) {
  std::vector<std::pair<int, std::string>> counted;
  counted.reserve(list.size());
  for (std::string& entry : list) {
    int n = count(entry);
    if (n >= 1) counted.emplace_back(n, std::move(entry));
  }
  std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  list.clear();
  for (auto& c : counted) list.push_back(std::move(c.second));
}

}  // namespace

// ---------------------------------------------------------------- the test

char InitialLetterOfRow(const MakerCore& core, int row) {
  const std::string& cell = core.KeyWords.Cell(1, row);
  return cell.empty() ? '\0' : cell[0];
}

bool IsCandidate(const MakerCore& core, int row, const std::string& word, bool useConditions,
                 const CandidateConditions& conditions) {
  return IsCandidate(InitialLetterOfRow(core, row), core.LockedLetters, core.Puzzle.PoolCount, word, useConditions,
                     conditions);
}

bool IsCandidate(char initial, const std::array<bool, kLetters + 1>& locked, const LetterTable& pool,
                 const std::string& word, bool useConditions, const CandidateConditions& conditions) {
  if (word.empty()) return false;
  // A NUL is no character of any word: what holds one is not text.
  if (word.find('\0') != std::string::npos) return false;
  // An empty acrostic cell has no letter a word could begin with.
  if (initial == '\0' || common::UpCase(word[0]) != common::UpCase(initial)) return false;
  // One pass over the word, in place: no locked letter anywhere, and letters
  // 2.. counted against the pool (the initial letter is the acrostic letter
  // already placed, not taken from it). Blanks and other non-letters count
  // for nothing.
  LetterTable rest{};
  for (size_t k = 0; k < word.size(); ++k) {
    const int i = LetterIndex(common::UpCase(word[k]));
    if (!i) continue;
    if (locked[static_cast<size_t>(i)]) return false;
    if (k > 0 && ++rest[i] > pool[i]) return false;
  }
  if (useConditions) {
    // Must Have: its letters, each as often as typed (blanks and others ignored).
    const LetterTable want = CountUpper(conditions.mustHave);
    for (int i = 1; i <= kLetters; ++i)
      if (want[i] > rest[i]) return false;
    const int length = static_cast<int>(word.size());
    if (conditions.maxLength > 0 && length > conditions.maxLength) return false;
    if (conditions.minLength >= 1 && length < conditions.minLength) return false;
  }
  return true;
}

// ---------------------------------------------------------------- bisection

bool SearchList1(common::LinesView list, const std::string& keyIn, int& index) {
  std::string key = common::Trim(common::UpperCase(keyIn));
  size_t at = key.find(SeparatorChar);
  if (at != std::string::npos) key = common::Trim(key.substr(0, at));
  index = 0;
  if (list.empty()) return false;
  size_t lo = 0, hi = list.size();
  while (lo + 1 != hi) {
    size_t mid = (lo + hi) / 2;
    if (common::CompareDict(key, list[mid]) < 0) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  index = static_cast<int>(lo);
  return common::UpperCase(list[lo]) == key;
}

// ---------------------------------------------------------------- scans

std::string DictionaryFolderOf(const MakerCore& core) {
  return core.DictionaryFolder.empty() ? common::ProgramFolder() : core.DictionaryFolder;
}

std::string DictionaryPath(const std::string& folder, char letter) { return common::FindLetterFile(folder, letter); }

namespace {

// What each byte of a list line is to the candidate test, so the scan looks
// every character up once instead of testing the cut mark, blanks, the drop
// set, case and the locked letters one after the other.
class LineCodes {
 public:
  static constexpr int8_t kSkip = 0;     // blank or dropped: not part of the word
  static constexpr int8_t kCut = -1;     // "@": the word ends here
  static constexpr int8_t kLocked = -2;  // a locked letter: the line fails
  static constexpr int8_t kNul = -3;     // NUL: the line is no text, and fails
  static constexpr int8_t kOther = kLetters + 1;  // kept, but no letter of the pool
  // 1..26: the letter A..Z, either case.

  explicit LineCodes(const std::array<bool, kLetters + 1>& locked) {
    const common::CharSet& drop = common::DropSet();
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      const int i = LetterIndex(common::UpCase(c));
      int8_t code = kOther;
      if (c == '\0') code = kNul;
      else if (c == '@') code = kCut;
      else if (c == ' ' || drop.Has(c)) code = kSkip;
      else if (i) code = locked[static_cast<size_t>(i)] ? kLocked : static_cast<int8_t>(i);
      codes_[static_cast<size_t>(b)] = code;
    }
  }
  int8_t operator[](char c) const { return codes_[static_cast<unsigned char>(c)]; }

 private:
  std::array<int8_t, 256> codes_{};
};

// The candidate test on a raw list line, in one pass and in place: the same
// letters and result as cleaning the line (cut at "@", blanks and the drop set
// removed, upper case) and testing the cleaned word. Only accepted lines are
// cleaned into a string afterwards. Count holds a letter's count in the line;
// the caller picks a type that the line's length cannot overflow, as small as
// it can, since clearing the counts is a good part of the cost of a short word.
template <typename Count>
bool IsCandidateLine(char first, const LineCodes& codes, const LetterTable& pool, const LetterTable& want,
                     std::string_view line, bool useConditions, const CandidateConditions& conditions) {
  const char* p = line.data();
  const char* const end = p + line.size();
  // The first character kept is the acrostic letter: it must be the initial
  // and is not taken from the pool.
  int8_t code = LineCodes::kSkip;
  while (p != end && (code = codes[*p]) == LineCodes::kSkip) ++p;
  if (p == end || code == LineCodes::kCut) return false;
  if (code < 0 || common::UpCase(*p) != first) return false;  // locked or NUL
  std::array<Count, kLetters + 1> rest{};
  int length = 1;
  for (++p; p != end; ++p) {
    code = codes[*p];
    if (code == LineCodes::kSkip) continue;
    if (code < 0) {
      if (code == LineCodes::kCut) break;
      return false;  // locked or NUL
    }
    if (code != LineCodes::kOther && ++rest[static_cast<size_t>(code)] > pool[static_cast<size_t>(code)]) return false;
    ++length;
  }
  if (useConditions) {
    for (int i = 1; i <= kLetters; ++i)
      if (want[i] > rest[i]) return false;
    if (conditions.maxLength > 0 && length > conditions.maxLength) return false;
    if (conditions.minLength >= 1 && length < conditions.minLength) return false;
  }
  return true;
}

}  // namespace

namespace {

// Calls accept(i) for each line i of the list that passes the candidate test.
template <class List, class Accept>
void EachCandidateLine(const MakerCore& core, int row, const List& list, bool useConditions,
                       const CandidateConditions& conditions, Accept accept) {
  const char initial = InitialLetterOfRow(core, row);
  // An empty acrostic cell has no letter a word could begin with.
  if (initial == '\0') return;
  const char first = common::UpCase(initial);
  const LineCodes codes(core.LockedLetters);
  const LetterTable want = useConditions ? CountUpper(conditions.mustHave) : LetterTable{};
  const LetterTable& pool = core.Puzzle.PoolCount;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string_view line = list[i];
    if (line.size() < 256 ? IsCandidateLine<uint8_t>(first, codes, pool, want, line, useConditions, conditions)
                          : IsCandidateLine<int32_t>(first, codes, pool, want, line, useConditions, conditions))
      accept(i);
  }
}

}  // namespace

std::vector<std::string> CollectCandidates(const MakerCore& core, int row, common::LinesView list,
                                           bool useConditions, const CandidateConditions& conditions,
                                           const WordTest& alsoPasses) {
  std::vector<std::string> found;
  EachCandidateLine(core, row, list, useConditions, conditions, [&](size_t i) {
    std::string word = common::CleanListLine(list[i]);
    if (!alsoPasses || alsoPasses(word)) found.push_back(std::move(word));
  });
  return found;
}

CandidateScan ScanCandidates(const MakerCore& core, int row, common::LinesView list, bool useConditions,
                             const CandidateConditions& conditions) {
  CandidateScan scan;
  EachCandidateLine(core, row, list, useConditions, conditions, [&](size_t i) {
    std::string word = common::CleanListLine(list[i]);
    // Cleaned words hold no lower-case letter: the dictionary order is their
    // byte order.
    if (scan.inOrder && !scan.words.empty() && word.compare(scan.words.back()) < 0) scan.inOrder = false;
    scan.words.push_back(std::move(word));
  });
  return scan;
}

DictionaryLoad ScanDictionary(const MakerCore& core, int row, common::PackedLines& source,
                              std::vector<std::string>& destination, bool useConditions,
                              const CandidateConditions& conditions, platform::Dialogs& dialogs,
                              std::string* pathUsed, const WordTest& alsoPasses) {
  source = common::PackedLines();
  const char letter = InitialLetterOfRow(core, row);
  if (letter == '\0') return DictionaryLoad::NoInitialLetter;
  const std::string path = DictionaryPath(DictionaryFolderOf(core), letter);
  if (pathUsed) *pathUsed = path;
  if (!common::FileExists(path)) {
    // A FIFO or a device of the letter's name is named as it is: it exists,
    // and reading it would block or fail.
    const std::string entry = common::FindSpecialLetterEntry(DictionaryFolderOf(core), letter);
    if (!entry.empty()) {
      dialogs.ShowMessage("File is not a regular file: " + entry);
      return DictionaryLoad::Unreadable;
    }
    dialogs.ShowMessage("File does not exist: " + path);
    return DictionaryLoad::Missing;
  }
  common::PackedLines lines;
  if (!common::ReadLines(path, lines)) {
    dialogs.ShowMessage("Error loading " + path + " File too big?");
    return DictionaryLoad::Unreadable;
  }
  // A NUL byte marks a file that is no text (a program, a picture, UTF-16):
  // its bytes would make words of nothing.
  if (lines.text().find('\0') != std::string_view::npos) {
    dialogs.ShowMessage("File is not a text file: " + path);
    return DictionaryLoad::Unreadable;
  }
  // Word list 1 keeps its entries in dictionary order; the file normally is
  // already, and then one pass over it is all the check costs.
  common::SortDict(lines);
  source = std::move(lines);
  // The passing lines are noted first and cleaned into the destination at its
  // final size: a growing list of millions of words would hold its old and
  // new storage at once, beside the whole file.
  std::vector<uint32_t> passing;
  EachCandidateLine(core, row, source, useConditions, conditions,
                    [&](size_t i) { passing.push_back(static_cast<uint32_t>(i)); });
  destination.reserve(destination.size() + passing.size());
  for (uint32_t i : passing) {
    std::string word = common::CleanListLine(source[i]);
    if (!alsoPasses || alsoPasses(word)) destination.push_back(std::move(word));
  }
  return DictionaryLoad::Loaded;
}

std::vector<std::string> ScanWordlist(const MakerCore& core, int row, int n, common::LinesView list,
                                      const std::string& fileName, bool conditionsOn,
                                      const CandidateConditions& conditions) {
  std::vector<std::string> found = CollectCandidates(core, row, list, conditionsOn, conditions);
  if (!found.empty()) return found;
  found.push_back("No words found in word list " + common::IntToStr(n));
  found.push_back("(" + fileName + ")");
  found.push_back(conditionsOn ? "meeting these conditions " : "scanning with NO conditions ");
  if (conditionsOn) {
    found.push_back("");
    found.push_back("Conditions: Must contain " + conditions.mustHave);
    if (conditions.maxLength > 0) found.push_back("Maximum length: " + common::IntToStr(conditions.maxLength));
    if (conditions.minLength > 0) found.push_back("Minimum length: " + common::IntToStr(conditions.minLength));
  }
  return found;
}

// ---------------------------------------------------------------- counts and scores

int numVowels(const Tpuzzle& puzzle, const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [&](char c) { return puzzle.VowelSet.Has(c); }));
}

int numConsonants(const Tpuzzle& puzzle, const std::string& text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [&](char c) { return puzzle.ConsonantSet.Has(c); }));
}

int numProblemChars(const Tpuzzle& puzzle, const std::string& text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [&](char c) { return puzzle.ProblemSet.Has(common::UpCase(c)); }));
}

int numPrimaryProblemChars(const Tpuzzle& puzzle, const std::string& text) {
  const std::string primary = PrimaryProblemLetters(puzzle);
  return static_cast<int>(std::count_if(text.begin(), text.end(), [&](char c) {
    return LetterIndex(common::UpCase(c)) && primary.find(common::UpCase(c)) != std::string::npos;
  }));
}

int RarityScore(const Tpuzzle& puzzle, const std::string& text) {
  int score = 0;
  for (char ch : common::UpperCase(text)) {
    size_t at = LetterIndex(ch) ? puzzle.Frequency.find(ch) : std::string::npos;
    int p = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    // Position 14 joins the rarer, triple-weighted half of the order.
    if (p <= 6) score += p;
    else if (p <= 13) score += 2 * p;
    else score += 3 * p;
  }
  return score;
}

std::string zeropad(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

// ---------------------------------------------------------------- sorts

void SortByLength(std::vector<std::string>& list) {
  if (list.size() <= 1) return;  // a single entry stays, even an empty one
  SortByCountDescending(list, [](const std::string& e) { return static_cast<int>(e.size()); });
}

void SortByVowelCount(const Tpuzzle& puzzle, std::vector<std::string>& list) {
  SortByCountDescending(list, [&](const std::string& e) { return numVowels(puzzle, e); });
}

void SortByConsonantCount(const Tpuzzle& puzzle, std::vector<std::string>& list) {
  SortByCountDescending(list, [&](const std::string& e) { return numConsonants(puzzle, e); });
}

double RoundedVowelPercent(const Tpuzzle& puzzle, const std::string& entry) {
  if (entry.empty()) return 0;  // sorts first, with the entries that hold no vowel
  return RoundToSignificant(numVowels(puzzle, entry) * 100.0 / static_cast<double>(entry.size()), 3);
}

void SortByVowelPercent(const Tpuzzle& puzzle, std::vector<std::string>& list) {
  std::vector<std::pair<double, std::string>> keyed;
  keyed.reserve(list.size());
  for (std::string& entry : list) keyed.emplace_back(RoundedVowelPercent(puzzle, entry), std::move(entry));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return common::DictLess(a.second, b.second);
  });
  list.clear();
  for (auto& k : keyed) list.push_back(std::move(k.second));
}

void SortbyProblemChars(const Tpuzzle& puzzle, std::vector<std::string>& list, bool all) {
  SortByKeyDescending(list, [&](const std::string& e) {
    std::string rest = e.empty() ? std::string() : e.substr(1);
    int n = all ? numProblemChars(puzzle, rest) : numPrimaryProblemChars(puzzle, rest);
    return zeropad(common::IntToStr(n), 3);
  });
}

void SortByRarityScore(const Tpuzzle& puzzle, std::vector<std::string>& list) {
  SortByKeyDescending(list, [&](const std::string& e) {
    std::string letters = e.size() > 1 ? e.substr(1, 5) : std::string();
    return zeropad(common::IntToStr(RarityScore(puzzle, letters)), 5);
  });
}

}  // namespace maker
