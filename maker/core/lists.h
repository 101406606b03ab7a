// The word lists, quotes file and output file without the window: the
// messages and questions of their commands, the folder rule of the reload and
// the command that deletes a candidate word from its dictionary letter file.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ports/dialogs.h"

namespace maker {

// Loads and saves of the word lists, the quotes and the output editor name
// no file in their failure messages.
inline constexpr const char* kCouldNotLoadFile = "Could not load file ";
inline constexpr const char* kCouldNotSaveFile = "Could not save file ";

// "File " + name + " has been modified! Save it first? " (name without folder).
std::string QuotesModifiedQuestion(const std::string& oldQuotesFile);
// The quotes save asks "exists! Overwrite?", the output save "exists! Overwrite ?".
std::string QuotesOverwriteQuestion(const std::string& path);
std::string OutputOverwriteQuestion(const std::string& path);
// "Save Wordlist " + n.
std::string SaveWordlistTitle(int n);

// True when the name has no folder part (the folder part, trimmed, is empty):
// the reload then looks for it in the program folder.
bool HasNoFolderPart(const std::string& name);

// Stands in for the candidate work's bisection (SearchList1) until it lands:
// true when an entry equal to the key (both upper-cased, the key cut at "@"
// and trimmed) is in the list, which is in dictionary order; index is the
// position reached (the last of equal entries).
bool SearchSortedList(const std::vector<std::string>& list, const std::string& key, int& index);

enum class DictionaryDelete { NothingSelected, NoFile, Unreadable, NotFound, Deleted, Failed };

// Deletes `candidate` (upper-cased) from the letter file of its first
// character in the dictionary folder, which becomes the program folder when
// empty. The file is rewritten whole, sorted, only when the word was found;
// removeCandidate then takes it off the candidate list. The user is told
// "Deleted! " + word, word + " was not in the Dictionary", or on a failed
// rewrite or removal "Failed to delete, index=" + i + " count=" + n.
// workList receives the sorted work list as it stands at the end.
DictionaryDelete DeleteFromDictionary(const std::string& candidate, std::string& dictionaryFolder,
                                      const std::function<bool()>& removeCandidate, platform::Dialogs& dialogs,
                                      std::vector<std::string>* workList = nullptr);

}  // namespace maker
