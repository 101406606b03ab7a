// Frequency order, problem letters and rarity colours.
#include "maker/core/frequency.h"

#include <algorithm>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/candidates.h"

namespace maker {

// Returns a copy of the table MakerCore holds.
DictCounts BuiltInDictWordCounts() { return MakerCore::kBuiltInDictWordCounts; }

// Does no checking of its own, so callers pass only an order ValidFrequencyStr accepts; the rank
// grid and the problem set both receive the reversed, least-common-first string.
void ApplyLetterFrequency(MakerCore& core, const std::string& order) {
  Tpuzzle& p = core.Puzzle;
  p.Frequency = common::Trim(common::UpperCase(order));
  p.ReverseFrequency = std::string(p.Frequency.rbegin(), p.Frequency.rend());
  core.FillRankGrid(p.ReverseFrequency);
  core.SetProblemSet(p.ReverseFrequency);
}

// Returns false only when Cancel meets a stored order that is itself invalid; every other path
// loops until an order is applied.
bool LetterFrequency1Click(MakerCore& core, platform::Dialogs& dialogs) {
  const std::string prompt = std::string("Must contain all 26 letters of the Alphabet!\r") +
                             "The rightmost 11 letters will be considered \r" +
                             "the \"Primary Problem Chars\" : ";
  for (;;) {
    // Each round is prefilled with the stored order, not the rejected entry, and an invalid entry
    // simply asks again.
    std::string answer = core.Puzzle.Frequency;
    // Cancel stands for the prefilled order: a valid one is applied again,
    // an invalid one ends the command, which could otherwise never be left.
    if (!dialogs.InputBox("Letter Frequency, Most common to least common", prompt, answer)) {
      answer = core.Puzzle.Frequency;
      if (!ValidFrequencyStr(answer)) return false;
    }
    if (ValidFrequencyStr(answer)) {
      ApplyLetterFrequency(core, answer);
      return true;
    }
  }
}

void InitRarityColors(const DictCounts& counts, RarityColorTable& colors,
                      const std::function<void(const std::string&)>& addLine, const std::function<void()>& pump) {
  std::vector<std::string> keys;
  for (int i = 1; i <= kLetters; ++i) {
    // The key is the count zero-padded to six digits with the letter last, such as 001234 followed
    // by Q, so the string sort orders letters by count and breaks ties by letter.
    keys.push_back(zeropad(common::IntToStr(counts[static_cast<size_t>(i)]), 6) + static_cast<char>('A' + i - 1));
    if (pump) pump();
  }
  common::SortDict(keys);
  for (size_t j = 0; j < keys.size(); ++j) {
    const std::string& key = keys[j];
    const char letter = key.back();
    common::WinColor colour;
    const char* name;
    // Positions 0-5 in ascending count, the six rarest initial letters, are red; 6-13 yellow;
    // 14-18 sky blue; 19-25 money green.
    if (j <= 5) {
      colour = common::kClRed;
      name = "red  assigned to: ";
    } else if (j <= 13) {
      colour = common::kClYellow;
      name = "yellow assigned to: ";
    } else if (j <= 18) {
      colour = common::kClSkyBlue;
      name = "skyblue assigned to: ";
    } else {
      colour = common::kClMoneyGreen;
      name = "money green assigned to: ";
    }
    // Only a nonzero LetterIndex stores a colour; the report line is written either way.
    if (int i = LetterIndex(letter)) colors[static_cast<size_t>(i)] = colour;
    if (addLine) addLine(name + std::string(1, letter) + " " + key);
  }
}

bool GetDictWordCounts(const std::string& folder, DictCounts& counts,
                       const std::function<void(const std::string&)>& addLine, const std::function<void()>& pump,
                       std::string* failedPath) {
  if (addLine) {
    addLine("Working in Directory: ");
    addLine(folder);
  }
  // Files are read A to Z; a file that cannot be read stops the count there, and the counts of
  // earlier letters stay written.
  for (int i = 1; i <= kLetters; ++i) {
    const std::string path = DictionaryPath(folder, static_cast<char>('A' + i - 1));
    std::vector<std::string> lines;
    if (!common::ReadLines(path, lines)) {
      if (failedPath) *failedPath = path;
      return false;
    }
    if (pump) pump();
    // A letter's word count is its file's line count.
    counts[static_cast<size_t>(i)] = static_cast<int32_t>(lines.size());
    if (addLine)
      addLine("File:" + common::ExtractFileName(path) + "  Count=" + common::IntToStr(counts[static_cast<size_t>(i)]));
  }
  return true;
}

// Lines are separated by carriage returns alone.
std::string RarityColorsMessage() {
  return std::string("Rarity colors in the Answer grid\r") + "now reflect the actual number of words in the \r" +
         "Dictionary files. There are 4 colors indicating \r" + "in which order Answers should be filled in.\r" +
         "\r" + "Red    : Fill these first \r" + "Yellow : Fill these second\r" + "Blue   : Fill these third\r" +
         "Green  : Fill these last";
}

}  // namespace maker
