// Web look-up addresses: fixed bases and paths with the user's text encoded
// as a query value, so that "&", "#", "+" or "%" in it search for themselves.
#include "maker/core/web_lookups.h"

#include <sys/stat.h>
#include <unistd.h>

#include "common/cp1252.h"

namespace maker {

namespace {
constexpr const char* kMerriamWebster = "https://www.merriam-webster.com";
constexpr const char* kGoogle = "https://www.google.com";
constexpr const char* kImdb = "https://www.imdb.com";
constexpr const char* kBritannica = "https://www.britannica.com";

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

std::string EncodeQueryValue(const std::string& cp1252) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The text is converted to UTF-8 first, so a non-ASCII Windows-1252 character becomes several
  // bytes, each escaped on its own.
  for (unsigned char c : common::Cp1252ToUtf8(cp1252)) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High nibble, then low nibble: a blank (0x20) becomes "%20".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

void SplitFirstWord(std::string& text, std::string& word) {
  // Only a single space separates words; a tab or other white space stays inside the word.
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    word = text;
    text.clear();
  } else {
    word = text.substr(0, blank);
    // Erasing through blank + 1 drops the separator itself, so "a  b" leaves " b", and the next
    // call yields an empty word.
    text.erase(0, blank + 1);
  }
}

std::string InternetFormatQuery(std::string text) {
  std::string query, word;
  while (!text.empty()) {
    SplitFirstWord(text, word);
    // Every word, empty ones included, is encoded on its own and followed by "%20"; the trailing
    // one is cut below, so "a b" gives "a%20b".
    query += EncodeQueryValue(word) + "%20";
  }
  // The last "%20"; a query shorter than that (none at all) becomes empty.
  query.erase(query.size() < 3 ? 0 : query.size() - 3);
  return query;
}

std::string DictionaryAddress(const std::string& word) {
  return std::string(kMerriamWebster) + "/cgi-bin/dictionary?book=Dictionary&va=" + EncodeQueryValue(word);
}

std::string ThesaurusAddress(const std::string& word) {
  return std::string(kMerriamWebster) + "/cgi-bin/thesaurus?book=Thesaurus&va=" + EncodeQueryValue(word);
}

std::string WebSearchAddress(const std::string& text) {
  // The text between encoded double quotes: searched as a phrase.
  return std::string(kGoogle) + "/search?hl=en&ie=UTF-8&oe=UTF-8&q=%22" + EncodeQueryValue(text) + "%22";
}

std::string MovieDatabaseAddress(const std::string& text) {
  return std::string(kImdb) + "/Find?" + EncodeQueryValue(text);
}

std::string EncyclopaediaAddress(const std::string& text) {
  // Unlike the other addresses, this one goes through InternetFormatQuery, so a trailing blank
  // adds nothing, where EncodeQueryValue alone would keep it as "%20".
  return std::string(kBritannica) + "/search?query=" + InternetFormatQuery(text) + "&ct=&fuzzy=N";
}

bool IsStartableProgram(const std::string& path) {
  struct stat st {};
  // All four must hold: a non-empty path, a successful stat, a regular file (a folder fails), and
  // execute permission for this process as access reports it.
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string ProgramNotFoundMessage(const std::string& path) { return "Program not found: " + path; }
std::string CouldNotOpenMessage(const std::string& address) { return "Could not open " + address; }

}  // namespace maker
