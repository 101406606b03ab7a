// The puzzle browser's synopsis over the example puzzle file and damaged
// copies of it: signature and markers, the values read, the answer labels
// and the open count, and lines read past the end of the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/lines.h"
#include "maker/core/puzzle_synopsis.h"

namespace {

using Lines = std::vector<std::string>;

Lines Example() {
  Lines lines;
  EXPECT_TRUE(common::ReadLines(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", lines));
  return lines;
}

const Lines kHead = {"Demo", "by Anonymous", "", "Acrostic: Tim ", "", "\"I met a man\"", "", "------------------"};

Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

size_t IndexOf(const Lines& lines, const std::string& line) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  ADD_FAILURE() << line;
  return 0;
}

// The example with its answer groups replaced by n groups of the answer "WORD".
Lines WithGroups(int n) {
  Lines lines = Example();
  const size_t keywords = IndexOf(lines, "[keywords]"), randseed = IndexOf(lines, "[randseed]");
  Lines groups;
  for (int i = 0; i < n; ++i) groups.insert(groups.end(), {"Clue", "WORD", "1 2 3 4 "});
  lines.erase(lines.begin() + static_cast<long>(keywords) + 1, lines.begin() + static_cast<long>(randseed));
  lines.insert(lines.begin() + static_cast<long>(keywords) + 1, groups.begin(), groups.end());
  return lines;
}

TEST(PuzzleSynopsis, ExampleFileGivesItsThirteenLines) {
  EXPECT_EQ(maker::PuzzleSynopsis(Example()),
            Concat(kHead, {"A. TEAM", "B. IN", "C. MA", "", "There are 2 Answers left to be completed."}));
}

TEST(PuzzleSynopsis, DamagedCopiesReadAsGiven) {
  const Lines answers = {"A. TEAM", "B. IN", "C. MA", "", "There are 2 Answers left to be completed."};
  auto replace = [](const std::string& from, const std::string& to) {
    return [from, to](Lines& l) { l[IndexOf(l, from)] = to; };
  };
  struct Case {
    const char* name;
    std::function<void(Lines&)> change;
    Lines expected;
  } cases[] = {
      {"signature in line 1", [](Lines& l) { l.insert(l.begin(), ""); }, Concat(kHead, answers)},
      {"signature in other case", replace(Example()[0], "! THIS FILE MADE BY QUILLET 3.0 program."),
       {"This is not a puzzle file!"}},
      {"signature in line 2", [](Lines& l) { l.insert(l.begin(), {"", ""}); }, {"This is not a puzzle file!"}},
      {"no [QUOTE]", replace("[QUOTE]", "[QUOTA]"), {"Not an Acrostic puzzle."}},
      {"no [TITLE]", replace("[title]", "title"), {"Not an Acrostic puzzle."}},
      {"no [BYLINE]", replace("[byline]", "byline"), {"Not an Acrostic puzzle."}},
      {"no [KEYWORDS]", replace("[keywords]", "keywords"), {"Not an Acrostic puzzle."}},
      {"no [RANDSEED]", replace("[randseed]", "seed"), kHead},
      {"quote line without @", replace("Tim@@I met a man", "Tim I met a man"),
       Concat({"Demo", "by Anonymous", "", "Acrostic:  ", "", "\"\"", "", "------------------"}, answers)},
      {"empty quote line", replace("Tim@@I met a man", ""),
       Concat({"Demo", "by Anonymous", "", "Acrostic:  ", "", "\"\"", "", "------------------"}, answers)},
      {"title untrimmed, quotation trimmed",
       [](Lines& l) {
         l[IndexOf(l, "Demo")] = " Demo ";
         l[IndexOf(l, "Tim@@I met a man")] = "Tim@Ma@  I met a man ";
       },
       Concat({" Demo ", "by Anonymous", "", "Acrostic: Tim Ma", "", "\"I met a man\"", "", "------------------"},
              answers)},
      {"a marker repeated later wins, in any case", [](Lines& l) { l.insert(l.end(), {"x [Title] x", "Later"}); },
       Concat({"Later", "by Anonymous", "", "Acrostic: Tim ", "", "\"I met a man\"", "", "------------------"},
              answers)},
      {"a marker after another bracket", [](Lines& l) { l.insert(l.end(), {"[x][[tItLe]", "Later"}); },
       Concat({"Later", "by Anonymous", "", "Acrostic: Tim ", "", "\"I met a man\"", "", "------------------"},
              answers)},
      {"a marker cut off by the line's end is none", [](Lines& l) { l.insert(l.end(), {"x [TITL", "[TITLE", "Later"}); },
       Concat(kHead, answers)},
      {"[TITLE] on the last line", [](Lines& l) { l.push_back("[TITLE]"); },
       Concat({"", "by Anonymous", "", "Acrostic: Tim ", "", "\"I met a man\"", "", "------------------"},
              answers)},
      {"[QUOTE] on the last line", [](Lines& l) { l.push_back("[QUOTE]"); },
       Concat({"Demo", "by Anonymous", "", "Acrostic:  ", "", "\"\"", "", "------------------"}, answers)},
      {"answers of three letters are complete, one blank open",
       [](Lines& l) {
         l[IndexOf(l, "IN")] = "INN";
         l[IndexOf(l, "MA")] = " MA  ";
       },
       Concat(kHead, {"A. TEAM", "B. INN", "C.  MA  ", "", "There are 1 Answers left to be completed."})},
      {"no open answer: no count line",
       [](Lines& l) {
         l[IndexOf(l, "IN")] = "INN";
         l[IndexOf(l, "MA")] = "MAT";
       },
       Concat(kHead, {"A. TEAM", "B. INN", "C. MAT"})},
      {"an empty file", [](Lines& l) { l.clear(); }, {"This is not a puzzle file!"}},
      {"the signature alone", [](Lines& l) { l.resize(1); }, {"Not an Acrostic puzzle."}},
      {"binary bytes", [](Lines& l) { l = {std::string("\x00\xff\x01[QUOTE]", 10), "\x80\x81"}; },
       {"This is not a puzzle file!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = Example();
    c.change(lines);
    EXPECT_EQ(maker::PuzzleSynopsis(lines), c.expected);
  }
}

TEST(PuzzleSynopsis, LabelsCountByPositionAndEndAtZZ) {
  for (int groups : {28, 60}) {
    SCOPED_TRACE(groups);
    const Lines out = maker::PuzzleSynopsis(WithGroups(groups));
    const size_t listed = out.size() - kHead.size();
    ASSERT_EQ(listed, static_cast<size_t>(std::min(groups, 52)));
    EXPECT_EQ(out[kHead.size()], "A. WORD");
    EXPECT_EQ(out[kHead.size() + 25], "Z. WORD");
    EXPECT_EQ(out[kHead.size() + 26], "AA. WORD");
    EXPECT_EQ(out[kHead.size() + 27], "BB. WORD");
    EXPECT_EQ(out.back(), groups == 28 ? "BB. WORD" : "ZZ. WORD");
  }
}

}  // namespace

namespace {

// The look at a file's start says "absent" exactly where the synopsis of the
// whole text says it is no puzzle file, wherever the pieces of the read and
// the line breaks fall; rich text and unreadable files are left undecided.
TEST(PuzzleSynopsis, TheLookAtAFilesStartAgreesWithTheWholeText) {
  const std::string sig = "! This file made by Quillet 3.0 program. DO NOT EDIT!";
  const std::string piece(65536 - 10, 'x');  // a line that ends just before the read's piece does
  using Look = maker::SignatureLook;
  struct Case {
    std::string name, text;
    Look look;
  };
  const Case cases[] = {
      {"signature on the first line", sig + "\r\n[QUOTE]\r\n", Look::kPresent},
      {"signature on the second line", "\r\n" + sig + "\r\n", Look::kPresent},
      {"signature on the third line", "\r\n\r\n" + sig + "\r\n", Look::kAbsent},
      {"lone CRs end lines", "a\r\r" + sig, Look::kAbsent},
      {"LF then CR are two breaks", "a\n\r" + sig, Look::kAbsent},
      {"CR LF is one break", "a\r\n" + sig, Look::kPresent},
      {"signature split between two pieces", piece + sig, Look::kPresent},
      {"CR LF split between two pieces", std::string(65535, 'x') + "\r\n" + sig, Look::kPresent},
      {"lone CR at a piece's end", std::string(65535, 'x') + "\r" + "\r" + sig, Look::kAbsent},
      {"signature in other case", "! this file made by quillet\r\n", Look::kAbsent},
      {"empty file", "", Look::kAbsent},
      {"binary without line breaks", std::string("\x7f" "ELF\x02\x01\x01\x00", 8) + std::string(300000, '\0'),
       Look::kAbsent},
      {"binary after a first line", "\x7f" "ELF\n" + std::string(300000, '\xff') + "\n" + sig, Look::kAbsent},
      {"long first line holding it late", std::string(300000, 'y') + sig + "\n", Look::kPresent},
      {"rich text", "{\\rtf1\\ansi ! This file made by \\b Quillet\\b0\\par}", Look::kUndecided},
  };
  const std::string folder = testing::TempDir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "look.qlt";
    ASSERT_TRUE(common::WriteFileAtomic(path, c.text));
    EXPECT_EQ(maker::LookForSignature(path), c.look);
    if (c.look != Look::kUndecided)
      EXPECT_EQ(maker::PuzzleSynopsis(common::SplitLines(c.text))[0] == maker::kNotAPuzzleFileSynopsis,
                c.look == Look::kAbsent);
  }
  EXPECT_EQ(maker::LookForSignature(folder + "no such file.qlt"), Look::kUndecided);
  EXPECT_EQ(maker::LookForSignature(folder), Look::kUndecided);
}

}  // namespace
