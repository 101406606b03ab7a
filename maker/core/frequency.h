// The letter frequency order and its problem letters, and the rarity colours
// of initial letters from dictionary word counts (built in, or counted from
// the letter files on request).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/colour.h"
#include "maker/core/maker.h"
#include "maker/core/settings.h"  // ValidFrequencyStr
#include "platform/ports/dialogs.h"

namespace maker {

using DictCounts = std::array<int32_t, kLetters + 1>;          // [1..26] for A..Z
using RarityColorTable = std::array<common::WinColor, kLetters + 1>;

// Words per initial letter of the dictionary the program ships with.
DictCounts BuiltInDictWordCounts();

// Installs a valid order: Frequency, ReverseFrequency, the rank view and the
// problem letters.
void ApplyLetterFrequency(MakerCore& core, const std::string& order);
// The Set Letter Frequency command: asks until a valid order is given; Cancel
// changes nothing. Returns whether a new order was installed.
bool LetterFrequency1Click(MakerCore& core, platform::Dialogs& dialogs);

// Colours from counts: the 26 "count+letter" keys in ascending order, 6 red,
// 8 yellow, 5 sky blue, 7 money green. Each assignment is reported through
// addLine; pump runs after each key.
void InitRarityColors(const DictCounts& counts, RarityColorTable& colors,
                      const std::function<void(const std::string&)>& addLine = {},
                      const std::function<void()>& pump = {});

// Counts the lines of the 26 letter files of folder. False, with the file
// that could not be read, on the first failure (the counts read before it stay).
bool GetDictWordCounts(const std::string& folder, DictCounts& counts,
                       const std::function<void(const std::string&)>& addLine, const std::function<void()>& pump,
                       std::string* failedPath);

// The message shown once the colours follow the dictionary.
std::string RarityColorsMessage();

}  // namespace maker
