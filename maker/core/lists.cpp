// The word lists, quotes file and output file without the window: messages,
// the reload's folder rule and Delete from Dictionary.
#include "maker/core/lists.h"

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"

namespace maker {

// The question names the file without its folder, while the two overwrite questions below show the
// full path they are given.
std::string QuotesModifiedQuestion(const std::string& oldQuotesFile) {
  return "File " + common::ExtractFileName(oldQuotesFile) + " has been modified! Save it first? ";
}

std::string QuotesOverwriteQuestion(const std::string& path) { return "File " + path + " exists! Overwrite?"; }

std::string OutputOverwriteQuestion(const std::string& path) { return "File " + path + " exists! Overwrite ?"; }

std::string SaveWordlistTitle(int n) { return "Save Wordlist " + std::to_string(n); }

bool HasNoFolderPart(const std::string& name) { return common::Trim(common::ExtractFilePath(name)).empty(); }

// Bisection over a list already in dictionary order, keeping list[lo] as the last entry not after
// the key; e.g. list {ANT, BEE, CAT} with key BEE gives mid 1 (not after, lo=1), then mid 2
// (after, hi=2), so index 1 and true.
bool SearchSortedList(const std::vector<std::string>& list, const std::string& keyIn, int& index) {
  std::string key = common::Trim(common::UpperCase(keyIn));
  const size_t at = key.find('@');
  // Text from "@" on is dropped and the rest trimmed again, so "BEE @3" searches for "BEE".
  if (at != std::string::npos) key = common::Trim(key.substr(0, at));
  index = 0;
  // An empty list reports no match with index 0.
  if (list.empty()) return false;
  size_t lo = 0, hi = list.size();
  while (lo + 1 != hi) {
    const size_t mid = (lo + hi) / 2;
    if (common::CompareDict(key, list[mid]) < 0)
      hi = mid;
    else
      lo = mid;
  }
  index = static_cast<int>(lo);
  // A key that sorts before the first entry leaves lo at 0, so this equality check is what turns
  // that case into false.
  return common::UpperCase(list[lo]) == key;
}

DictionaryDelete DeleteFromDictionary(const std::string& candidate, std::string& dictionaryFolder,
                                      const std::function<bool()>& removeCandidate, platform::Dialogs& dialogs,
                                      std::vector<std::string>* workList) {
  const std::string word = common::UpperCase(candidate);
  if (word.empty()) return DictionaryDelete::NothingSelected;
  // The folder is passed by reference, so the caller keeps the program folder for later calls.
  if (dictionaryFolder.empty()) dictionaryFolder = common::ProgramFolder();
  const std::string path = common::FindLetterFile(dictionaryFolder, word[0]);
  if (!common::FileExists(path)) return DictionaryDelete::NoFile;

  std::vector<std::string> list;
  if (!common::ReadLines(path, list)) {
    // An unreadable letter file is left alone; the user learns why nothing was deleted.
    dialogs.ShowMessage("Could not load: " + path);
    return DictionaryDelete::Unreadable;
  }
  // The bisection needs dictionary order, so the file's lines are sorted before the search.
  common::SortDict(list);

  int index = 0;
  DictionaryDelete result = DictionaryDelete::NotFound;
  if (!SearchSortedList(list, word, index)) {
    dialogs.ShowMessage(word + " was not in the Dictionary");
  } else {
    list.erase(list.begin() + index);
    // The rewrite is whole (temporary file and rename): a failure leaves the
    // file as it was.
    if (common::WriteLines(path, list) && removeCandidate()) {
      dialogs.ShowMessage("Deleted! " + word);
      result = DictionaryDelete::Deleted;
    } else {
      // The count is taken after the erase, so it is one less than the number of lines loaded.
      dialogs.ShowMessage("Failed to delete, index=" + std::to_string(index) +
                          " count=" + std::to_string(list.size()));
      result = DictionaryDelete::Failed;
    }
  }
  // Only a run that got past the read fills workList; NotFound hands back the sorted list
  // unchanged.
  if (workList) *workList = std::move(list);
  return result;
}

}  // namespace maker
