// The Word Weeder's rules, free of windows: check lists of candidate words,
// copying checks between lists of one initial letter, the bisection search,
// and the expunge that removes checked words from the dictionary letter files.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ports/dialogs.h"
#include "platform/ports/sound.h"

namespace maker {

struct CheckItem {
  std::string text;
  bool checked = false;
};
using CheckList = std::vector<CheckItem>;
using WeederLists = std::array<CheckList, 3>;

CheckList MakeCheckList(const std::vector<std::string>& words);
std::vector<std::string> CheckListTexts(const CheckList& list);
bool nonechecked(const CheckList& list);
void DeleteChecked(CheckList& list);

// Bisection over lines in ascending order of their upper-cased text: true when
// the line at the position reached, upper-cased, equals the word upper-cased.
// An empty list finds nothing (index 0).
bool AlgorithmA(const std::vector<std::string>& lines, const std::string& word, int& index);

// Checks, in the other lists that begin with the same letter as list
// current (1-3), the words whose text is checked in list current.
void CopyChecks(WeederLists& lists, int current);

// A letter file kept as its lines and each line's own line end, so that a
// rewrite changes no byte but the lines removed.
struct LetterFile {
  std::vector<std::string> lines;
  std::vector<std::string> ends;  // "\r\n", "\n", "\r" or "" for a last line without one
  static LetterFile Parse(const std::string& bytes);
  std::string Bytes() const;
  void Erase(size_t index);
};

// What an expunge reports while it works.
struct ExpungeViews {
  std::function<void(int list)> showList;                 // list 1-3 shown alone
  std::function<void(const std::vector<std::string>&)> showWorkList;
  // A line being deleted, its index in the file and the running count.
  std::function<void(const std::string& line, int index, int count)> deleting;
  std::function<void(const std::string&)> memo;           // a log line
};

// Removes the checked words of the list from the file's lines, and from the
// list; a checked word the file does not hold stays checked.
void KillItems(CheckList& list, LetterFile& work, int& deletedCount, const ExpungeViews& views);

// The confirmation text for the current list's checked words.
std::string ExpungeQuestion(const CheckList& current);

// The expunge after the confirmation: each list of more than one word with its
// own letter file, a letter handled once (by its first list). Files are written
// whole through a temporary file.
void DoExpungeFiles(const std::string& dictionaryFolder, WeederLists& lists, int& deletedCount,
                    platform::Dialogs& dialogs, const ExpungeViews& views, platform::Sound* sound, bool soundsOn);

}  // namespace maker
