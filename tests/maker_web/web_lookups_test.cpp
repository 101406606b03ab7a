// The look-up addresses the core builds: the fixed parts as they stand, the
// user's text encoded as one query value, and which files count as programs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "maker/core/web_lookups.h"
#include "temp_folder.h"

namespace {

// Each case pairs a built address with its expected text, so one mismatch names the address it
// came from. The dictionary and thesaurus cases show the text appended after "va=" with nothing
// trimmed, even when it is empty; only the encyclopaedia query drops a single trailing space.
TEST(WebLookups, AddressesOfEachService) {
  struct Case { std::string address, expected; };
  const Case cases[] = {
      {maker::DictionaryAddress("Serendipity"),
       "https://www.merriam-webster.com/cgi-bin/dictionary?book=Dictionary&va=Serendipity"},
      {maker::DictionaryAddress("team"), "https://www.merriam-webster.com/cgi-bin/dictionary?book=Dictionary&va=team"},
      {maker::ThesaurusAddress("team"), "https://www.merriam-webster.com/cgi-bin/thesaurus?book=Thesaurus&va=team"},
      {maker::ThesaurusAddress(""), "https://www.merriam-webster.com/cgi-bin/thesaurus?book=Thesaurus&va="},
      {maker::WebSearchAddress("two words"),
       "https://www.google.com/search?hl=en&ie=UTF-8&oe=UTF-8&q=%22two%20words%22"},
      {maker::MovieDatabaseAddress("casablanca"), "https://www.imdb.com/Find?casablanca"},
      {maker::EncyclopaediaAddress("two  words"), "https://www.britannica.com/search?query=two%20%20words&ct=&fuzzy=N"},
      {maker::EncyclopaediaAddress("word "), "https://www.britannica.com/search?query=word&ct=&fuzzy=N"},
      {maker::EncyclopaediaAddress("word"), "https://www.britannica.com/search?query=word&ct=&fuzzy=N"},
      {maker::EncyclopaediaAddress(""), "https://www.britannica.com/search?query=&ct=&fuzzy=N"},
      {maker::EncyclopaediaAddress("AT&T co"), "https://www.britannica.com/search?query=AT%26T%20co&ct=&fuzzy=N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.address, c.expected);
  }
}

// Reserved characters such as #, %, &, +, =, /, ? and the quote become %XX, a space becomes %20
// rather than +, and letters, digits and - . _ ~ pass unchanged. A byte above 0x7F comes out as a
// two- or three-byte escaped sequence, never as a single %XX. An existing escape is not kept:
// "%41" turns into "%2541".
TEST(WebLookups, TextIsEncodedAsOneQueryValue) {
  struct Case { std::string text, expected; };
  const Case cases[] = {
      {"caf\xE9", "caf%C3%A9"},  {"\xC9", "%C3%89"},     {"C#", "C%23"},
      {"100%", "100%25"},        {"%41", "%2541"},       {"AT&T", "AT%26T"},
      {"a+b=c", "a%2Bb%3Dc"},    {"\t", "%09"},          {"{|}", "%7B%7C%7D"},
      {"x/y?z", "x%2Fy%3Fz"},    {"a b", "a%20b"},       {"\"q\"", "%22q%22"},
      {"Az09-._~", "Az09-._~"},  {"\x80", "%E2%82%AC"},  {"\x81", "%C2%81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(maker::EncodeQueryValue(c.text), c.expected);
    // The dictionary address passes its text through the same encoding, so each case also checks
    // the full address.
    EXPECT_EQ(maker::DictionaryAddress(c.text),
              "https://www.merriam-webster.com/cgi-bin/dictionary?book=Dictionary&va=" + c.expected);
  }
}

// Only one trailing space is dropped: "word " gives "word" but "word  " gives "word%20". A leading
// space is kept as %20, and each inner space becomes its own %20, so two spaces give two.
TEST(WebLookups, EncyclopaediaQueryJoinsTheWords) {
  struct Case { std::string text, expected; };
  const Case cases[] = {
      {"", ""},           {"a", "a"},           {"word ", "word"},   {"word  ", "word%20"},
      {" lead", "%20lead"}, {"a b c", "a%20b%20c"}, {"two  words", "two%20%20words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.text + "]");
    EXPECT_EQ(maker::InternetFormatQuery(c.text), c.expected);
  }
  std::string text = "first second third", word;
  // The first word moves into the second argument and the rest stays in the first, with the
  // separating space gone. A lone word leaves the first argument empty.
  maker::SplitFirstWord(text, word);
  EXPECT_EQ(word, "first");
  EXPECT_EQ(text, "second third");
  text = "alone";
  maker::SplitFirstWord(text, word);
  EXPECT_EQ(word, "alone");
  EXPECT_EQ(text, "");
}

// A file counts only if it is a regular file with execute permission. The 0644 script has the same
// contents as the 0755 one and still fails, and the folder fails despite its 0755 mode. A missing
// path and an empty path both give false.
TEST(WebLookups, OnlyExecutableRegularFilesAreStartable) {
  common_test::TempFolder tmp;
  const std::string exe = tmp.path() + "lexbin", plain = tmp.path() + "plain", folder = tmp.path() + "folder";
  common_test::WriteRaw(exe, "#!/bin/sh\n");
  chmod(exe.c_str(), 0755);
  common_test::WriteRaw(plain, "#!/bin/sh\n");
  chmod(plain.c_str(), 0644);
  mkdir(folder.c_str(), 0755);
  EXPECT_TRUE(maker::IsStartableProgram(exe));
  EXPECT_FALSE(maker::IsStartableProgram(plain));
  EXPECT_FALSE(maker::IsStartableProgram(folder));
  EXPECT_FALSE(maker::IsStartableProgram(tmp.path() + "none"));
  EXPECT_FALSE(maker::IsStartableProgram(""));
  EXPECT_EQ(maker::ProgramNotFoundMessage("/p/lexbin"), "Program not found: /p/lexbin");
}

}  // namespace
