// The addresses of the web look-ups (dictionary, thesaurus, web search, movie
// database, encyclopaedia) and the programs started from the Tools menu.
#pragma once
#include <string>

namespace maker {

// The product's own web page; empty while it has none.
inline constexpr const char* ProductWebPage = "";

// The user's text as one query value: Windows-1252 to UTF-8, then every byte
// but A-Z, a-z, 0-9, "-", ".", "_" and "~" as %XX (upper-case hex).
std::string EncodeQueryValue(const std::string& cp1252);

// Moves the text before its first blank into word (the whole text when it
// has none) and leaves the rest after that blank in text.
void SplitFirstWord(std::string& text, std::string& word);
// The words of the text, each encoded, joined by "%20" (a last blank drops
// out, two blanks keep an empty word between them).
std::string InternetFormatQuery(std::string text);

std::string DictionaryAddress(const std::string& word);
std::string ThesaurusAddress(const std::string& word);
std::string WebSearchAddress(const std::string& text);
std::string MovieDatabaseAddress(const std::string& text);
std::string EncyclopaediaAddress(const std::string& text);

// True for a regular file that may be executed: what the Tools menu starts.
bool IsStartableProgram(const std::string& path);
std::string ProgramNotFoundMessage(const std::string& path);
std::string CouldNotOpenMessage(const std::string& address);

}  // namespace maker
