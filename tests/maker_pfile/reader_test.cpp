// The puzzle file reader: the example read back, round trips of many puzzles,
// damaged copies of the example with the outcome each must have, and every
// prefix of the file and junk read without harm.
#include <algorithm>
#include <functional>

#include "maker/core/grid_picture.h"
#include "maker/core/printing.h"
#include "pfile_fixture.h"

namespace pfile_test {
namespace {

std::string Example() { return ReadBytes(DataPath("example.qlt")); }

// The example text with one piece replaced (the piece must occur).
std::string Edited(const std::string& from, const std::string& to) {
  std::string s = Example();
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// The text with one more piece replaced (the piece must occur).
std::string And(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// The example in the old layout (no number grid), with one piece replaced.
std::string OldLayout(const std::string& from, const std::string& to) {
  std::string s = Edited("[NUMGRID]\r\n5 4 7 9 \r\n1 11 \r\n3 10 \r\n", "");
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

void ExpectExampleState(const Maker& m) {
  const maker::MakerCore& core = m.core;
  EXPECT_EQ(m.Answer(0), "TEAM");
  EXPECT_EQ(m.Answer(1), "IN");
  EXPECT_EQ(m.Answer(2), "MA");
  EXPECT_EQ(m.Ties(0), "5 4 7 9 ");
  EXPECT_EQ(m.Ties(1), "1 11 ");
  EXPECT_EQ(m.Ties(2), "3 10 ");
  EXPECT_EQ(core.KeyWords.Cell(0, 1), "B");
  EXPECT_EQ(m.steps.clueLines, (std::vector<std::string>{"A. Group of players", "B. At home", "C. Mother"}));
  EXPECT_EQ(m.steps.title, "Demo");
  EXPECT_EQ(m.steps.byline, "by Anonymous");
  EXPECT_EQ(core.CopyrightText, "Club puzzle 7");
  EXPECT_EQ(core.PuzzleGridCols, 21);
  EXPECT_EQ(core.PuzzleGridRows, 1);
  EXPECT_EQ(core.Puzzle.GridOffset, 5);
  EXPECT_EQ(core.Puzzle.GridTail, 5);
  EXPECT_EQ(core.Puzzle.NumCells, 11);
  const maker::TMasterCellRec& t = core.Puzzle.Cells[5];
  EXPECT_TRUE(t.Mapped);
  EXPECT_EQ(t.KeywordCol, 1);
  EXPECT_EQ(t.KeywordRow, 0);
  EXPECT_EQ(t.KeyLabel, "A");
  EXPECT_EQ(core.Puzzle.Cells[10].KeyLabel, "C");
  EXPECT_TRUE(core.PoolIsEmpty());
  EXPECT_EQ(core.Puzzle.QuoteLine, "Tim@@I met a man");
  EXPECT_TRUE(core.PuzzleActive);
  EXPECT_FALSE(core.PuzzleChanged);
}

TEST(PuzzleFileReader, ReadsTheExampleBackAndWritesItAgain) {
  Maker m;
  m.core.PuzzleChanged = true;
  ASSERT_TRUE(m.Read(Example(), "/puzzles/demo.qlt"));
  ExpectExampleState(m);
  EXPECT_EQ(m.steps.caption, "/puzzles/demo.qlt");
  EXPECT_EQ(m.core.Puzzle.Author, "Tim");
  EXPECT_EQ(m.core.PreviewQuote, "I met a man");
  EXPECT_EQ(common::RandomSeed, 1500u);
  EXPECT_TRUE(m.dialogs.MessageTexts().empty());
  EXPECT_EQ(m.Write(), Example());
}

TEST(PuzzleFileReader, ClicksOncePerAnswerWhenSoundsAreOn) {
  platform::FakeDialogs dialogs;
  platform::FakeSound sound;
  maker::MakerViews views;
  maker::MakerCore core(dialogs, views, &sound);
  RecordingSteps steps;
  core.SoundsOn = true;
  maker::PuzzleFileContent content;
  std::string refusal;
  ASSERT_TRUE(maker::ParsePuzzleFile(common::SplitLines(Example()), content, refusal));
  maker::LayInPuzzleFile(core, content, steps);
  EXPECT_EQ(sound.Names(), (std::vector<std::string>{"qclick", "qclick", "qclick"}));
  EXPECT_FALSE(sound.played[0].wait);
}

// A puzzle described by how it is built; each is written, read and written.
struct RoundTrip {
  std::string name;
  std::function<void(Maker&)> build;
};

std::string Words(int letters) {
  std::string s;
  for (int i = 0; i < letters; ++i) {
    if (i && i % 4 == 0) s += ' ';
    s += static_cast<char>('A' + (i * 7) % 26);
  }
  return s;
}

TEST(PuzzleFileReader, RoundTripsGiveIdenticalBytesAndEqualPuzzles) {
  const RoundTrip cases[] = {
      {"complete example", [](Maker& m) { MakeExample(m); }},
      {"acrostic letters only", [](Maker& m) { m.Build("Tim@@I met a man"); }},
      {"partly filled with clues and non-ASCII",
       [](Maker& m) {
         m.Build("Mark Twain@@Kindness is the language which the deaf can hear and the blind can see, my friend.");
         m.TypeAnswer(0, "ISH");
         m.TypeAnswer(3, "IND");
         m.SetClue(0, "Lost \xE9t\xE9 \xA9");
         m.SetClue(2, "Tie [unbalanced");
         m.steps.title = "  Caf\xE9 ";
         m.steps.byline = " by \xC5sa ";
         m.core.CopyrightText = "Puzzle \xA9 2003 by";
       }},
      {"closing brackets in title, byline and copyright",
       [](Maker& m) {
         MakeExample(m);
         m.steps.title = "Demo 2]";
         m.steps.byline = "by me]";
         m.core.CopyrightText = "c] 1999";
         m.SetClue(1, "[sic] At home");
       }},
      {"52 answers",
       [](Maker& m) {
         std::string author = Words(52);
         m.Build(author + "@@" + Words(52) + " " + Words(60));
         ASSERT_EQ(m.core.Puzzle.NumKeywords, 52);
         m.TypeAnswer(51, "AH");
         m.SetClue(51, "last");
       }},
      {"1000 cells",
       [](Maker& m) {
         std::string q = Words(800) + "A";
         m.Build("Ann@Work@" + q);
         ASSERT_EQ(m.core.Puzzle.NumCells, 1000);
         m.TypeAnswer(6, "HOW");
       }},
      {"hyphens and a long grid",
       [](Maker& m) {
         m.Build("Ed@@Well-known - and self-made men need tea");
         m.TypeAnswer(0, "NDS");
         m.core.StretchGrid1Click();
       }},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    Maker first;
    c.build(first);
    std::string bytes = first.Write();
    ASSERT_FALSE(bytes.empty());
    Maker second;
    ASSERT_TRUE(second.Read(bytes));
    EXPECT_EQ(second.Write(), bytes);
    EXPECT_TRUE(second.dialogs.MessageTexts().empty()) << second.dialogs.MessageTexts()[0];
    const maker::Tpuzzle& a = first.core.Puzzle;
    const maker::Tpuzzle& b = second.core.Puzzle;
    for (int r = 0; r < a.NumKeywords; ++r) {
      EXPECT_EQ(second.Answer(r), first.Answer(r)) << r;
      EXPECT_EQ(second.Ties(r), first.Ties(r)) << r;
    }
    for (int k = 1; k <= a.NumCells; ++k) {
      EXPECT_EQ(b.Cells[k].KeyLabel, a.Cells[k].KeyLabel) << k;
      EXPECT_EQ(b.Cells[k].Mapped, a.Cells[k].Mapped) << k;
    }
    EXPECT_EQ(second.steps.clueLines, first.steps.clueLines);
    EXPECT_EQ(second.steps.title, common::Trim(first.steps.title));
    EXPECT_EQ(second.steps.byline, common::Trim(first.steps.byline));
    EXPECT_EQ(second.core.CopyrightText, first.core.CopyrightText);
    EXPECT_EQ(second.core.Puzzle.PoolCount, first.core.Puzzle.PoolCount);
    EXPECT_EQ(second.core.PuzzleGridCols, first.core.PuzzleGridCols);
    EXPECT_EQ(second.core.PuzzleGridRows, first.core.PuzzleGridRows);
    EXPECT_EQ(b.GridOffset, a.GridOffset);
  }
}

// A damaged or odd copy of the example that still reads; check says how.
struct ReadCase {
  std::string name, text;
  std::vector<std::string> messages;
  std::function<void(const Maker&)> check;
};

TEST(PuzzleFileReader, DamagedAndOddFilesReadAsGiven) {
  const std::string e = "Error in value in set keywords ";
  const ReadCase cases[] = {
      {"header missing",
       Edited("! This file made by Quillet 3.0 program. DO NOT EDIT!\r\n", ""),
       {},
       ExpectExampleState},
      {"numbers on the first two lines",
       Edited("! This file made by Quillet 3.0 program. DO NOT EDIT!\r\n", " 20\r\n255\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.core.Puzzle.NumProblems, 20);
         EXPECT_EQ(m.steps.gridColors, std::vector<int32_t>{255});
         ExpectExampleState(m);
       }},
      {"sections swapped",
       Edited("[title]\r\nDemo\r\n[byline]\r\nby Anonymous\r\n[copyright]\r\nClub puzzle 7\r\n", "") +
           "[Copyright]\r\nClub puzzle 7\r\n[Byline]\r\nby Anonymous\r\n[Title]\r\nDemo\r\n",
       {},
       ExpectExampleState},
      {"markers in any case anywhere in a line",
       Edited("[title]\r\nDemo", "-- the [TiTlE] --\r\nDemo"),
       {},
       ExpectExampleState},
      {"no title, byline or copyright",
       Edited("[title]\r\nDemo\r\n[byline]\r\nby Anonymous\r\n[copyright]\r\nClub puzzle 7\r\n", ""),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.steps.title, "Untitled");
         EXPECT_EQ(m.steps.byline, "by Anonymous");
         EXPECT_EQ(m.core.CopyrightText, "kept");
         EXPECT_EQ(m.Answer(0), "TEAM");
       }},
      {"title trimmed, byline kept with its blanks, bracket in copyright",
       Edited("Demo\r\n[byline]\r\nby Anonymous\r\n[copyright]\r\nClub puzzle 7",
              "  Demo \r\n[byline]\r\n  by Ann \r\n[copyright]\r\nClub [7]"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.steps.title, "Demo");
         EXPECT_EQ(m.steps.byline, "  by Ann ");
         EXPECT_EQ(m.core.CopyrightText, "kept");
       }},
      {"clue holding a title marker moves the title",
       Edited("A. Group of players", "A. Group [title] of players"),
       {},
       [](const Maker& m) { EXPECT_EQ(m.steps.title, "TEAM"); }},
      {"bad seed leaves the seed",
       Edited("\r\n1500\r\n", "\r\nabc\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(common::RandomSeed, 77u);
         ExpectExampleState(m);
       }},
      {"last number without its blank", Edited("5 4 7 9 \r\n", "5 4 7 9\r\n"), {}, ExpectExampleState},
      {"grid lines of unequal length read as the first line's width",
       Edited("#####I#MET#A#MAN#####\r\n", "#####I#MET#\r\nA#MAN#####\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.core.PuzzleGridCols, 11);
         EXPECT_EQ(m.core.PuzzleGridRows, 2);
         EXPECT_EQ(m.core.Puzzle.GridOffset, 5);
         EXPECT_EQ(m.core.Puzzle.GridTail, 6);
         EXPECT_EQ(m.Answer(0), "TEAM");
       }},
      {"last grid line longer than the first is read up to its width",
       Edited("#####I#MET#A#MAN#####\r\n", "#####I#MET#\r\nA#MAN#X####Y\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.core.PuzzleGridCols, 11);
         EXPECT_EQ(m.core.Puzzle.GridTail, 4);
       }},
      {"grid rows past the quotation are left out, as the writer leaves them",
       Edited("#####I#MET#A#MAN#####\r\n", "#####I#MET#A#MAN#####\r\nQQQ\r\n###\r\n"),
       {},
       ExpectExampleState},
      {"a first grid row of blanks only: the quotation starts the row after it, which is the first saved",
       Edited("#####I#MET#A#MAN#####\r\n", "#####################\r\n#####I#MET#A#MAN#####\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.core.PuzzleGridCols, 21);
         EXPECT_EQ(m.core.PuzzleGridRows, 1);
         EXPECT_EQ(m.core.Puzzle.GridOffset, 0);
         EXPECT_EQ(m.Answer(0), "TEAM");
       }},
      {"one column: a row holding a space counts, and is saved",
       Edited("#####I#MET#A#MAN#####\r\n", "I\r\n#\r\nM\r\nE\r\nT\r\n#\r\nA\r\n#\r\nM\r\nA\r\nN\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.core.PuzzleGridCols, 1);
         EXPECT_EQ(m.core.PuzzleGridRows, 11);
         EXPECT_EQ(m.core.Puzzle.GridOffset, 0);
         Maker copy;
         MakeExample(copy);
         copy.core.PuzzleGridCols = 1;
         copy.core.PuzzleGridRows = 11;
         copy.core.Puzzle.GridOffset = 0;
         EXPECT_NE(copy.Write().find("[GRID]\r\nI\r\n#\r\nM\r\nE\r\nT\r\n#\r\n"), std::string::npos);
       }},
      {"a label line of 100,000 pairs, the last for a square counting",
       Edited("1 B|2 C|",
              [] {
                std::string pairs;
                for (int i = 0; i < 100000; ++i) pairs += i % 2 ? "1 Q|" : "2 ZZ|";
                return pairs + "1 B|2 C|";
              }()),
       {},
       ExpectExampleState},
      {"a label pair whose number is none is passed over",
       Edited("1 B|2 C|3 A|4 A|5 A|6 A|7 C|8 B|\r\n", "1 |x C|0 Q|3 A|4 A|\r\n\r\n5 A|6 A|7 C|99 Z|\r\n"),
       {"Error in value in setting cellnumbers: \"x\" is no square number; its pair was passed over."},
       [](const Maker& m) {
         EXPECT_EQ(m.core.Puzzle.Cells[1].KeyLabel, "");
         EXPECT_EQ(m.core.Puzzle.Cells[3].KeyLabel, "C");
         EXPECT_EQ(m.Answer(0), "TEAM");
       }},
      {"a label pair whose number is none, then pairs that count", ReadBytes(DataPath("label_not_a_number.qlt")),
       {"Error in value in setting cellnumbers: \"3x\" is no square number; its pair was passed over."},
       [](const Maker& m) {
         EXPECT_EQ(m.core.Puzzle.Cells[1].KeyLabel, "");   // square 1, before the bad pair
         EXPECT_EQ(m.core.Puzzle.Cells[4].KeyLabel, "A");  // square 3 keeps its tie's label
         EXPECT_EQ(m.core.Puzzle.Cells[11].KeyLabel, "");  // square 8, after it
         EXPECT_TRUE(m.core.PuzzleActive);
       }},
      {"two bad label numbers: the message names the first", ReadBytes(DataPath("labels_two_bad_numbers.qlt")),
       {"Error in value in setting cellnumbers: \"2x\" is no square number; 2 pairs were passed over."},
       [](const Maker& m) {
         EXPECT_EQ(m.core.Puzzle.Cells[3].KeyLabel, "C");  // square 2 keeps its tie's label
         ExpectExampleState(m);
       }},
      {"a label line of many bad pairs gives one message",
       Edited("1 B|2 C|",
              [] {
                std::string pairs;
                for (int i = 0; i < 20000; ++i) pairs += "? A|";
                return pairs;
              }()),
       {"Error in value in setting cellnumbers: \"?\" is no square number; 20000 pairs were passed over."},
       ExpectExampleState},
      {"label pairs: empty label, zero, unknown square, empty line",
       Edited("1 B|2 C|3 A|4 A|5 A|6 A|7 C|8 B|\r\n", "1 |0 Q|3 A|4 A|\r\n\r\n5 A|6 A|7 C|99 Z|\r\n"),
       {},
       [](const Maker& m) {
         EXPECT_EQ(m.core.Puzzle.Cells[1].KeyLabel, "");   // square 1
         EXPECT_EQ(m.core.Puzzle.Cells[3].KeyLabel, "C");  // square 2 keeps its tie's label
         EXPECT_EQ(m.core.Puzzle.Cells[2].KeyLabel, "");   // a blank takes no label
         EXPECT_EQ(m.core.Puzzle.Cells[10].KeyLabel, "C");
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Maker m;
    m.core.CopyrightText = "kept";
    common::RandomSeed = 77;
    ASSERT_TRUE(m.Read(c.text));
    EXPECT_EQ(m.dialogs.MessageTexts(), c.messages);
    c.check(m);
  }
}

// A copy of the example that must be refused, leaving the puzzle in hand.
struct RefusedCase {
  std::string name, text, message;
};

TEST(PuzzleFileReader, RefusedFilesKeepTheCurrentPuzzle) {
  const RefusedCase cases[] = {
      {"no randseed marker", Edited("[randseed]", "randseed"), "This is not a Puzzle File!"},
      {"no keywords marker", Edited("[keywords]", "keywords"), "This is not a Puzzle File!"},
      {"empty text", "", "This is not a Puzzle File!"},
      {"quote line without @", Edited("Tim@@I met a man", "Tim I met a man"), "Could not parse the Quotation."},
      {"impossible quote", Edited("Tim@@", "Zed@@"),
       "Sorry, IMPOSSIBLE Quote! Letter D appears 1 times in Author/Work but only 0 times in Quote"},
      {"no author or work", Edited("Tim@@", "@@"), "Failure to make authorwork"},
      {"number grid token", Edited("5 4 7 9 ", "5 x 7 9 "), "error in value parsing number grid "},
      {"two blanks in a row", Edited("5 4 7 9 ", "5  4 7 9 "), "error in value parsing number grid "},
      {"more number rows than answers", Edited("3 10 \r\n", "3 10 \r\n2 \r\n"),
       "The number grid of this puzzle file has more rows than the puzzle has answers."},
      {"52 entries in a row",
       Edited("5 4 7 9 ",
              [] {
                std::string s;
                for (int i = 0; i < 52; ++i) s += "1 ";
                return s;
              }()),
       "A row of the number grid of this puzzle file has more than 51 entries."},
      {"tie out of range", Edited("5 4 7 9 ", "5 4 7 99 "),
       "Error in value in set keywords for answer A \"TEAM\": letter 4 (M) is tied to cell 99, which is no letter of the quotation."},
      {"tie to a blank", Edited("5 4 7 9 ", "5 2 7 9 "),
       "Error in value in set keywords for answer A \"TEAM\": letter 2 (E) is tied to cell 2, which is no letter of the quotation."},
      {"tie to cell 0", Edited("5 4 7 9 ", "5 4 0 9 "),
       "Error in value in set keywords for answer A \"TEAM\": letter 3 (A) is tied to cell 0, which is no letter of the quotation."},
      {"tie to a cell of another letter", Edited("1 11 ", "9 11 "),
       "Error in value in set keywords for answer B \"IN\": letter 1 (I) is tied to cell 9, which holds M."},
      {"tie to a cell another answer holds", Edited("3 10 ", "9 10 "),
       "Error in value in set keywords for answer C \"MA\": letter 1 (M) is tied to cell 9, which another letter "
       "holds already."},
      {"two letters of one letter tied to one cell", Edited("3 10 ", "3 3 "),
       "Error in value in set keywords for answer C \"MA\": letter 2 (A) is tied to cell 3, which holds M."},
      {"answer letters that differ from their cells", ReadBytes(DataPath("answer_tied_to_other_letter.qlt")),
       "Error in value in set keywords for answer A \"TEXM\": letter 3 (X) is tied to cell 7, which holds A."},
      {"a NUL in an answer", ReadBytes(DataPath("answer_with_nul.qlt")),
       "Error in value in set keywords for answer B \"I?N\": letter 2 is not a letter from A to Z."},
      {"a digit in an answer", Edited("\r\nIN\r\n", "\r\nI1\r\n"),
       "Error in value in set keywords for answer B \"I1\": letter 2 is not a letter from A to Z."},
      {"an answer of 201 letters", ReadBytes(DataPath("answer_201_letters.qlt")),
       "Error in value in set keywords for answer A \"S" + std::string(39, 'K') + "...\": it has 201 letters; an answer holds at most 51."},
      {"empty number grid row under a filled answer", Edited("1 11 \r\n", "\r\n"),
       "Error in value in set keywords for answer B \"IN\": letter 1 (I) has no cell in the number grid."},
      {"fewer answer groups than answers", ReadBytes(DataPath("answer_groups_short.qlt")),
       "Error in value in set keywords for answer C: the file ends before answer C; it holds 2 of the 3 answer groups."},
      {"answer groups running past the end",
       Edited("C. Mother\r\nMA\r\n2 7 \r\n[randseed]\r\n1500\r\n", "") + "[randseed]\r\n1500\r\n[keywords]\r\nA.\r\nTEAM\r\n",
       "Error in value in set keywords for answer B: the file ends before answer B; it holds 1 of the 3 answer groups."},
      {"the file ending right after the last clue line",
       [] {
         const std::string s = Edited("[labels]", "[randseed]\r\n1500\r\n[labels]");
         return s.substr(0, s.find("C. Mother") + 9);
       }(),
       "Error in value in set keywords for answer C: the file ends before answer C; it holds 2 of the 3 answer groups."},
      {"old layout with a letter the quotation lacks", OldLayout("\r\nTEAM\r\n", "\r\nTEAK\r\n"),
       "Error in value in set keywords for answer A \"TEAK\": letter 4 (K) finds no free cell: the quotation holds 0 of it."},
      {"old layout with more of a letter than the quotation holds", OldLayout("\r\nIN\r\n", "\r\nIM\r\n"),
       "Error in value in set keywords for answer C \"MA\": letter 1 (M) finds no free cell: the quotation holds 2 of it."},
      {"a title longer than its edit", Edited("\r\nDemo\r\n", "\r\n" + std::string(32768, 'D') + "\r\n"),
       "The title of this puzzle file has 32768 characters; it can hold at most 32767."},
      {"a byline longer than its edit", Edited("\r\nby Anonymous\r\n", "\r\n" + std::string(32768, 'b') + "\r\n"),
       "The byline of this puzzle file has 32768 characters; it can hold at most 32767."},
      {"a byline longer than its edit by its blanks",
       Edited("\r\nby Anonymous\r\n", "\r\n " + std::string(32767, 'b') + "\r\n"),
       "The byline of this puzzle file has 32768 characters; it can hold at most 32767."},
      {"grid without lines", Edited("#####I#MET#A#MAN#####\r\n", ""), "The grid of this puzzle file cannot be read."},
      {"grid with an empty first line", Edited("[GRID]\r\n", "[GRID]\r\n\r\n"),
       "The grid of this puzzle file cannot be read."},
      {"grid without a letter", ReadBytes(DataPath("grid_without_letter.qlt")),
       "The grid of this puzzle file cannot be read: it holds no square of the quotation."},
      {"grid of rows without a letter", Edited("#####I#MET#A#MAN#####\r\n", "#####\r\n###\r\n"),
       "The grid of this puzzle file cannot be read: it holds no square of the quotation."},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Maker m;
    m.Build("Ann Lee@@Anyone can land a nice deal");
    m.core.PuzzleFileName = "/old/ann.qlt";
    m.core.PuzzleChanged = true;
    const std::string before = m.Write();
    m.dialogs.Clear();
    EXPECT_FALSE(m.Read(c.text));
    EXPECT_EQ(m.dialogs.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(m.core.PuzzleFileName, "/old/ann.qlt");
    EXPECT_TRUE(m.core.PuzzleChanged);
    EXPECT_EQ(m.Write(), before);
  }
}

// An answer saved with a square emptied inside it holds its letters up to the
// gap, while its number grid row holds every tie: each tie past the letters
// names its cell and so its letter, which is laid in after them, closed up,
// with one message for the file. A tie that names no free letter cell is
// passed over.
TEST(PuzzleFileReader, TiesPastTheLettersOfAnAnswerAreLaidInClosedUp) {
  struct GapCase {
    std::string name, text;
    std::vector<std::string> answers, ties;
    std::vector<int> freeCells;
    std::string message;
  };
  const std::string one = "Answer A was saved with an empty square: its letters after it are laid in closed up, as ";
  const GapCase cases[] = {
      {"third letter of TEAM emptied, as the writer saves it", ReadBytes(DataPath("answer_with_gap.qlt")),
       {"TEM", "IN", "MA"}, {"5 4 9 ", "1 11 ", "3 10 "}, {7}, one + "\"TEM\"."},
      {"last letter cut, its tie kept", Edited("\r\nTEAM\r\n", "\r\nTEA\r\n"),
       {"TEAM", "IN", "MA"}, {"5 4 7 9 ", "1 11 ", "3 10 "}, {}, one + "\"TEAM\"."},
      {"only ties, no letters", Edited("\r\nTEAM\r\n", "\r\n\r\n"),
       {"TEAM", "IN", "MA"}, {"5 4 7 9 ", "1 11 ", "3 10 "}, {}, one + "\"TEAM\"."},
      {"two answers", And(Edited("\r\nTEAM\r\n", "\r\nTE\r\n"), "\r\nMA\r\n", "\r\nM\r\n"),
       {"TEAM", "IN", "MA"}, {"5 4 7 9 ", "1 11 ", "3 10 "}, {},
       "Answers A, C were saved with an empty square: their letters after it are laid in closed up, as \"TEAM\", "
       "\"MA\"."},
      {"a tie past the letters to a cell a later answer holds is passed over",
       And(Edited("5 4 7 9 \r\n", "5 4 10 9 \r\n"), "\r\nTEAM\r\n", "\r\nTE\r\n"),
       {"TEM", "IN", "MA"}, {"5 4 9 ", "1 11 ", "3 10 "}, {7}, one + "\"TEM\"."},
      {"ties past the letters to a blank, no cell or twice one cell are passed over",
       And(Edited("5 4 7 9 \r\n", "5 4 2 99 0 7 7 \r\n"), "\r\nTEAM\r\n", "\r\nTE\r\n"),
       {"TEA", "IN", "MA"}, {"5 4 7 ", "1 11 ", "3 10 "}, {9}, one + "\"TEA\"."},
  };
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Maker m;
    ASSERT_TRUE(m.Read(c.text));
    EXPECT_EQ(m.dialogs.MessageTexts(), std::vector<std::string>{c.message});
    const maker::Tpuzzle& p = m.core.Puzzle;
    maker::LetterTable pool{};
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(m.Answer(r), c.answers[static_cast<size_t>(r)]) << r;
      EXPECT_EQ(m.Ties(r), c.ties[static_cast<size_t>(r)]) << r;
    }
    for (int k : c.freeCells) {
      EXPECT_FALSE(p.Cells[k].Mapped) << k;
      ++pool[static_cast<size_t>(maker::LetterIndex(p.Cells[k].Char))];
    }
    EXPECT_EQ(p.PoolCount, pool);
    // Square 6 (cell 9) keeps the label its pair gives, as its tie's.
    EXPECT_EQ(p.Cells[9].KeyLabel, "A");
    EXPECT_TRUE(m.core.PuzzleActive);
    // Saved again, it opens as it was read, without a word.
    const std::string bytes = m.Write();
    Maker again;
    ASSERT_TRUE(again.Read(bytes));
    EXPECT_TRUE(again.dialogs.MessageTexts().empty());
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(again.Answer(r), c.answers[static_cast<size_t>(r)]) << r;
      EXPECT_EQ(again.Ties(r), c.ties[static_cast<size_t>(r)]) << r;
    }
    EXPECT_EQ(again.core.Puzzle.PoolCount, pool);
  }
}

// The number grid gives an answer without ties an empty line; where more
// rows follow, it is that answer's row, so an old-layout file with an empty
// answer before a filled one opens, is saved and opens again the same.
TEST(PuzzleFileReader, AnEmptyAnswerBeforeAFilledOneOpensAgainOnceSaved) {
  Maker first;
  ASSERT_TRUE(first.Read(ReadBytes(DataPath("old_layout_empty_answer.qlt"))));
  EXPECT_EQ(first.Answer(0), "TEAM");
  EXPECT_EQ(first.Answer(1), "");
  EXPECT_EQ(first.Answer(2), "MA");
  const std::string bytes = first.Write();
  ASSERT_NE(bytes.find("[NUMGRID]\r\n"), std::string::npos);
  Maker second;
  ASSERT_TRUE(second.Read(bytes)) << second.dialogs.MessageTexts()[0];
  EXPECT_TRUE(second.dialogs.MessageTexts().empty());
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(second.Answer(r), first.Answer(r)) << r;
    EXPECT_EQ(second.Ties(r), first.Ties(r)) << r;
  }
  for (int k = 1; k <= first.core.Puzzle.NumCells; ++k) {
    EXPECT_EQ(second.core.Puzzle.Cells[k].Mapped, first.core.Puzzle.Cells[k].Mapped) << k;
    EXPECT_EQ(second.core.Puzzle.Cells[k].KeyLabel, first.core.Puzzle.Cells[k].KeyLabel) << k;
  }
  EXPECT_EQ(second.core.Puzzle.PoolCount, first.core.Puzzle.PoolCount);
  EXPECT_EQ(second.Write(), bytes);

  // Empty rows inside the section and at its end.
  struct Rows {
    std::string name, numgrid;
    std::vector<std::string> ties;
  };
  const Rows rows[] = {
      {"empty row before the last", "5 4 7 9 \r\n\r\n3 10 \r\n", {"5 4 7 9 ", "", "3 10 "}},
      {"two empty rows first", "\r\n\r\n3 10 \r\n", {"", "", "3 10 "}},
      {"empty rows at the end", "5 4 7 9 \r\n\r\n\r\n\r\n\r\n", {"5 4 7 9 ", "", ""}},
      // Lines after an empty one that are no rows of this puzzle: the section
      // ends at the empty line, as it always did.
      {"more rows than answers after an empty one", "5 4 7 9 \r\n\r\n1 \r\n3 10 \r\n2 \r\n", {"5 4 7 9 ", "", ""}},
      {"no numbers after an empty one", "5 4 7 9 \r\n\r\nnotes \r\n", {"5 4 7 9 ", "", ""}},
  };
  for (const Rows& c : rows) {
    SCOPED_TRACE(c.name);
    std::string text = And(Edited("5 4 7 9 \r\n1 11 \r\n3 10 \r\n", c.numgrid), "\r\nIN\r\n", "\r\n\r\n");
    if (c.ties[2].empty()) text = And(text, "\r\nMA\r\n", "\r\n\r\n");
    if (c.ties[0].empty()) text = And(text, "\r\nTEAM\r\n", "\r\n\r\n");
    Maker m;
    ASSERT_TRUE(m.Read(text)) << m.dialogs.MessageTexts()[0];
    EXPECT_TRUE(m.dialogs.MessageTexts().empty());
    for (int r = 0; r < 3; ++r) EXPECT_EQ(m.Ties(r), c.ties[static_cast<size_t>(r)]) << r;
  }
}

// The longest answer the grid holds opens; one letter more is refused.
TEST(PuzzleFileReader, AnAnswerOfTheMostLettersOpensAndOneMoreIsRefused) {
  Maker first;
  first.Build("Tim@@I met a man " + std::string(60, 'E'));
  std::string word = "T" + std::string(maker::kMaxAnswerLetters - 1, 'E');
  std::vector<int> cells = {5};
  for (int k = 13; static_cast<int>(cells.size()) < maker::kMaxAnswerLetters; ++k) cells.push_back(k);
  first.TieAnswer(0, word, cells);
  const std::string bytes = first.Write();
  struct LengthCase {
    int letters;
    bool opens;
  };
  for (const LengthCase& c : {LengthCase{maker::kMaxAnswerLetters, true}, LengthCase{maker::kMaxAnswerLetters + 1, false}}) {
    SCOPED_TRACE(c.letters);
    std::string text = bytes;
    if (!c.opens) {
      const size_t at = text.find("\r\n" + word + "\r\n");
      ASSERT_NE(at, std::string::npos);
      text.insert(at + 2 + word.size(), "E");
    }
    Maker m;
    EXPECT_EQ(m.Read(text), c.opens);
    if (c.opens) {
      EXPECT_TRUE(m.dialogs.MessageTexts().empty());
      EXPECT_EQ(m.Answer(0), word);
    } else {
      EXPECT_EQ(m.dialogs.MessageTexts(),
                std::vector<std::string>{"Error in value in set keywords for answer A \"T" + std::string(39, 'E') +
                                         "...\": it has 52 letters; an answer holds at most 51."});
    }
  }
}

// A quotation that begins or ends with a blank (a blank after the second "@")
// is written with that blank as "#"; read back, the grid keeps its shape and
// the print and the grid picture draw as they did before the save.
TEST(PuzzleFileReader, BlanksAtTheQuotationsEndsKeepTheGridInPlace) {
  struct Case {
    std::string line;
    int offset, tail;
  };
  const Case cases[] = {
      {"Tim@@ I met a man", 4, 5},
      {"Tim@@I met a man ", 4, 5},
      {"Tim@@ I met a man ", 4, 4},
      {"Tim@@I met a man", 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Maker first;
    first.Build(c.line);
    first.TypeAnswer(0, "EAM");
    first.TypeAnswer(1, "N");
    first.TypeAnswer(2, "A");
    ASSERT_EQ(first.core.Puzzle.GridOffset, c.offset);
    ASSERT_EQ(first.core.Puzzle.GridTail, c.tail);
    auto draw = [](Maker& m) {
      platform::FakeTextMeasure measure;
      maker::PrintOptions options;
      options.PrintKey = true;
      platform::DrawList ops = maker::LayOutPrint(m.core, options, maker::PrintPage{}, measure, m.dialogs);
      maker::PictureStyle style;
      style.Key = true;
      maker::PictureCanvas canvas;
      const maker::PictureDimensions d{m.core.PuzzleGridCols, m.core.PuzzleGridRows, 23, 1};
      platform::DrawList picture = maker::LayOutGridPicture(m.core, d, style, canvas, measure);
      ops.insert(ops.end(), picture.begin(), picture.end());
      return ops;
    };
    const platform::DrawList before = draw(first);
    const std::string bytes = first.Write();
    Maker second;
    ASSERT_TRUE(second.Read(bytes));
    EXPECT_EQ(second.core.Puzzle.GridOffset, c.offset);
    EXPECT_EQ(second.core.Puzzle.GridTail, c.tail);
    EXPECT_EQ(second.Write(), bytes);
    const platform::DrawList after = draw(second);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].kind, before[i].kind) << i;
      EXPECT_EQ(after[i].text, before[i].text) << i;
      EXPECT_EQ(after[i].x, before[i].x) << i;
      EXPECT_EQ(after[i].y, before[i].y) << i;
      EXPECT_EQ(after[i].color, before[i].color) << i;
    }
  }
}

// A shape whose tail leaves the grid too few squares for the quotation (a
// hand-made file) still prints and draws every letter square of it.
TEST(PuzzleFileReader, ATailTooLongForTheGridCutsNoLetterSquare) {
  Maker m;
  ASSERT_TRUE(m.Read(Edited("#####I#MET#A#MAN#####", "#####I#MET#A#MA######")));
  ASSERT_EQ(m.core.Puzzle.GridTail, 6);
  platform::FakeTextMeasure measure;
  maker::PrintOptions options;
  const platform::DrawList print = maker::LayOutPrint(m.core, options, maker::PrintPage{}, measure, m.dialogs);
  maker::PictureCanvas canvas;
  const platform::DrawList picture =
      maker::LayOutGridPicture(m.core, {21, 1, 23, 1}, maker::PictureStyle{}, canvas, measure);
  for (const platform::DrawList* ops : {&print, &picture}) {
    bool numbered = false;
    for (const platform::DrawOp& op : *ops) numbered = numbered || (op.kind == platform::DrawOp::Kind::Text && op.text == "8");
    EXPECT_TRUE(numbered) << (ops == &print ? "print" : "picture");
  }
}

TEST(PuzzleFileReader, OldLayoutIsTiedAnewTheSameWayEveryTime) {
  std::string old = Edited("[NUMGRID]\r\n5 4 7 9 \r\n1 11 \r\n3 10 \r\n", "");
  std::string firstWrite;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Maker m;
    common::RandomSeed = static_cast<uint32_t>(run * 999);
    ASSERT_TRUE(m.Read(old));
    EXPECT_EQ(
        m.dialogs.MessageTexts(),
        std::vector<std::string>{"This file is format 3.0, not 3.1 \rThis will be converted to 3.1 when you save it!"});
    EXPECT_EQ(m.Answer(0), "TEAM");
    EXPECT_EQ(m.Answer(1), "IN");
    EXPECT_EQ(m.Answer(2), "MA");
    EXPECT_TRUE(m.core.PoolIsEmpty());
    EXPECT_FALSE(m.core.PuzzleChanged);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(m.Ties(r).size() > 0, true);
    std::string bytes = m.Write();
    EXPECT_NE(bytes.find("[NUMGRID]\r\n"), std::string::npos);  // saved in the current layout
    if (run == 0)
      firstWrite = bytes;
    else
      EXPECT_EQ(bytes, firstWrite);
  }
}

TEST(PuzzleFileReader, EveryPrefixAndJunkReadWithoutHarm) {
  // Whatever was read ties each letter to its own square of the quotation.
  auto expectSoundTies = [](const Maker& m, const std::string& what) {
    // A file taken is laid in whole: nothing to report but the old layout,
    // letters laid in closed up and label pairs passed over.
    for (const std::string& message : m.dialogs.MessageTexts())
      if (message.rfind("Error in value in setting cellnumbers: ", 0) != 0 &&
          !common::Contains(message, " saved with an empty square: "))
        EXPECT_EQ(message, "This file is format 3.0, not 3.1 \rThis will be converted to 3.1 when you save it!") << what;
    std::vector<bool> taken(maker::kMaxCells + 1, false);
    for (int r = 0; r < m.core.Puzzle.NumKeywords; ++r) {
      for (int c = 1; c <= maker::kMaxAnswerLetters; ++c) {
        const std::string& entry = m.core.NumberGrid.Cell(c, r);
        if (entry.empty()) continue;
        auto k = common::ParseInt(entry);
        ASSERT_TRUE(k && *k >= 1 && *k <= m.core.Puzzle.NumCells) << what;
        EXPECT_FALSE(taken[static_cast<size_t>(*k)]) << what;
        taken[static_cast<size_t>(*k)] = true;
        EXPECT_FALSE(m.core.KeyWords.Cell(c, r).empty()) << what;
      }
    }
  };
  const std::string text = Example();
  for (size_t n = 0; n <= text.size(); ++n) {
    Maker m;
    if (m.Read(text.substr(0, n))) expectSoundTies(m, "prefix " + std::to_string(n));
  }
  uint32_t x = 12345;
  auto next = [&x] { return x = x * 1103515245u + 12345u; };
  const std::string pieces[] = {"[QUOTE]",     "[GRID]",  "[NUMGRID]", "[labels]",    "[keywords]",
                                "[randseed]",  "[title]", "@",         "#",           " ",
                                "|",           "\r\n",    "\n",        "\r",          "1",
                                "99999999999", "-3",      "A",         "Z@@ZZZ",      std::string(1, '\0'),
                                "\xff",        "5 ",      "0 ",        "|x|",         "2 ",
                                "11 ",         "9 ",      "-1 ",       "2147483647 ", "4 A|",
                                "2 B|"};
  for (int round = 0; round < 400; ++round) {
    std::string junk;
    int pieceCount = static_cast<int>(next() % 60);
    for (int i = 0; i < pieceCount; ++i) junk += pieces[(next() >> 8) % std::size(pieces)];
    Maker m;
    m.Read(junk);
    std::string mutated = text;
    for (int i = 0; i < 4; ++i) mutated[(next() >> 4) % mutated.size()] = static_cast<char>(next() >> 24);
    Maker m2;
    if (m2.Read(mutated)) expectSoundTies(m2, "mutated " + std::to_string(round));
    // A number or label line of the example replaced by random pieces.
    std::vector<std::string> lines = common::SplitLines(text);
    const int targets[] = {6, 7, 8, 16, 19, 20};
    lines[static_cast<size_t>(targets[next() % 6])] = junk.substr(0, junk.find_first_of("\r\n"));
    Maker m3;
    if (m3.Read(common::JoinLinesCrLf(lines))) expectSoundTies(m3, "line " + std::to_string(round));
  }
  SUCCEED();
}

}  // namespace
}  // namespace pfile_test
