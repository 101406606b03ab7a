// The frequency order command, the rarity colours and the dictionary counts.
#include <gtest/gtest.h>

#include "cands_fixture.h"
#include "common/lines.h"
#include "maker/core/frequency.h"
#include "temp_folder.h"

namespace {

using platform::DialogCall;

// Builds one string per colour band in the fixed order red, yellow, sky blue, money green, joined
// by '|'. Within a band, letters are listed alphabetically, not in the order they were assigned.
// Table index 1 is 'A', so index 0 is never read.
std::string BandOrder(const maker::RarityColorTable& colors) {
  std::string out;
  for (common::WinColor band : {common::kClRed, common::kClYellow, common::kClSkyBlue, common::kClMoneyGreen}) {
    // The separator goes before every band except the first non-empty text. If red had no letters,
    // yellow would start the string with no '|' in front of it.
    if (!out.empty()) out += '|';
    for (int i = 1; i <= maker::kLetters; ++i)
      if (colors[static_cast<size_t>(i)] == band) out += static_cast<char>('A' + i - 1);
  }
  return out;
}

TEST(RarityColors, BuiltInCountsGiveTheFourBands) {
  maker::RarityColorTable colors{};
  std::vector<std::string> lines;
  maker::InitRarityColors(maker::BuiltInDictWordCounts(), colors, [&](const std::string& l) { lines.push_back(l); });
  // Bands listed alphabetically: red X Z Y Q J K, yellow V W N L U G O H,
  // sky blue F I E T M, money green R D A B P C S.
  EXPECT_EQ(BandOrder(colors), "JKQXYZ|GHLNOUVW|EFIMT|ABCDPRS");
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "red  assigned to: X 000137X");
  EXPECT_EQ(lines[6], "yellow assigned to: V 002741V");
  EXPECT_EQ(lines[14], "skyblue assigned to: F 006799F");
  EXPECT_EQ(lines[25], "money green assigned to: S 018839S");
  std::string order;
  // Each log line ends with its letter, so joining the last characters gives the assignment order
  // from rarest to commonest.
  for (const std::string& l : lines) order += l[l.size() - 1];
  EXPECT_EQ(order, "XZYQJKVWNLUGOHFIETMRDABPCS");
}

// B alone has count 1, so it is rarest and goes red first. The other 25 all tie at 50 and are
// taken alphabetically: A, C, D, E, F complete red's six. Each later band is therefore an
// alphabetical run of the same sizes, 8, 5 and 7.
TEST(RarityColors, EqualCountsGoToTheEarlierLetterFirst) {
  maker::DictCounts counts{};
  // Counts are indexed from 1, so counts[2] is B; fill also sets the unused index 0.
  counts.fill(50);
  counts[2] = 1;  // B is rarest
  maker::RarityColorTable colors{};
  maker::InitRarityColors(counts, colors);
  EXPECT_EQ(BandOrder(colors), "ABCDEF|GHIJKLMN|OPQRS|TUVWXYZ");
}

// A valid order holds exactly 26 upper-case letters, each once, and only outer spaces are allowed
// around them. Lower case, 25 letters, a repeated letter, 27 letters, an inner space and the empty
// string are all refused.
TEST(LetterFrequency, ValidOrdersHoldEachCapitalOnce) {
  struct Case { const char* text; bool valid; } cases[] = {
      {"ETAOINSHRDLUCMFGYPWBVKXJQZ", true},   {"  ZYXWVUTSRQPONMLKJIHGFEDCBA ", true},
      {"etaoinshrdlucmfgypwbvkxjqz", false},  {"ETAOINSHRDLUCMFGYPWBVKXJQ", false},
      {"ETAOINSHRDLUCMFGYPWBVKXJQE", false},  {"ETAOINSHRDLUCMFGYPWBVKXJQZZ", false},
      {"ETAOINSHRDLUC FGYPWBVKXJQZ", false},  {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(maker::ValidFrequencyStr(c.text), c.valid);
  }
}

class FrequencyCommand : public cands_test::CandsFixture {};

// Queued answers are consumed in order. The first two are refused, so the box opens three times.
// The third, with its outer spaces trimmed, is stored. Its reverse becomes ReverseFrequency, and
// its first NumProblems (14) letters become ProblemSet, A through N.
TEST_F(FrequencyCommand, AsksAgainUntilValidThenInstallsTheOrder) {
  dialogs.AnswerInput(true, "abc");
  dialogs.AnswerInput(true, "ETAOINSHRDLUCMFGYPWBVKXJQE");
  dialogs.AnswerInput(true, " ZYXWVUTSRQPONMLKJIHGFEDCBA ");
  EXPECT_TRUE(maker::LetterFrequency1Click(core, dialogs));
  EXPECT_EQ(dialogs.CountOf(DialogCall::Kind::InputBox), 3);
  EXPECT_EQ(dialogs.Calls()[0].caption, "Letter Frequency, Most common to least common");
  EXPECT_EQ(dialogs.Calls()[0].text,
            "Must contain all 26 letters of the Alphabet!\rThe rightmost 11 letters will be considered \r"
            "the \"Primary Problem Chars\" : ");
  EXPECT_EQ(core.Puzzle.Frequency, "ZYXWVUTSRQPONMLKJIHGFEDCBA");
  EXPECT_EQ(core.Puzzle.ReverseFrequency, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("ABCDEFGHIJKLMN"));  // NumProblems 14
  // Row 1, column 0 of the rank grid shows the first letter of the reverse order, the rarest one.
  EXPECT_EQ(core.RankGrid.Cell(0, 1), "A");
}

TEST_F(FrequencyCommand, CancelReappliesAValidOrderAndEndsOnAnInvalidOne) {
  // With no stored order the problem letters start as the fixed eleven;
  // Cancel applies the current order, so they become its 14 rarest.
  ASSERT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("BFHJKQVWXYZ"));
  // One refusal, then Cancel, gives two boxes. Cancel keeps the stored order but still rebuilds
  // the reverse order, the problem set and the rank grid from it.
  dialogs.AnswerInput(true, "nonsense");
  dialogs.AnswerInput(false);
  EXPECT_TRUE(maker::LetterFrequency1Click(core, dialogs));
  EXPECT_EQ(dialogs.CountOf(DialogCall::Kind::InputBox), 2);
  EXPECT_EQ(core.Puzzle.Frequency, "ETAOINSHRDLUCMFGYPWBVKXJQZ");
  EXPECT_EQ(core.Puzzle.ReverseFrequency, "ZQJXKVBWPYGFMCULDRHSNIOATE");
  // The 14 problem letters are the first 14 of the reverse order shown just above.
  EXPECT_EQ(core.Puzzle.ProblemSet, common::CharSet::Of("ZQJXKVBWPYGFMC"));
  EXPECT_EQ(core.RankGrid.Cell(0, 1), "Z");

  // Cancel with an invalid stored order returns false and leaves that order as it was.
  core.Puzzle.Frequency = "BROKEN";  // a bad order never traps the user in the box
  dialogs.AnswerInput(false);
  EXPECT_FALSE(maker::LetterFrequency1Click(core, dialogs));
  EXPECT_EQ(core.Puzzle.Frequency, "BROKEN");
}

// Letter c's file gets c - 'A' lines, so A.txt is empty, M has 12 and Z has 25. Counts land at
// index 1 to 26. The pump callback runs once per file.
TEST(DictionaryCounts, CountsLinesOfEveryLetterFile) {
  common_test::TempFolder dir;
  for (char c = 'A'; c <= 'Z'; ++c) {
    std::vector<std::string> lines(static_cast<size_t>(c - 'A'), "word");
    std::string name = c == 'M' ? "m.txt" : std::string(1, c) + ".txt";  // lower-case names are found too
    ASSERT_TRUE(common::WriteLines(dir.path() + name, lines));
  }
  maker::DictCounts counts{};
  std::vector<std::string> lines;
  int pumps = 0;
  std::string failed;
  ASSERT_TRUE(maker::GetDictWordCounts(
      dir.path(), counts, [&](const std::string& l) { lines.push_back(l); }, [&] { ++pumps; }, &failed));
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[13], 12);
  EXPECT_EQ(counts[26], 25);
  EXPECT_EQ(pumps, 26);
  // Two header lines (the label, then the folder), then one line per file. M's line is at index 2
  // + 12 = 14.
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], "Working in Directory: ");
  EXPECT_EQ(lines[1], dir.path());
  EXPECT_EQ(lines[2], "File:A.txt  Count=0");
  EXPECT_EQ(lines[14], "File:m.txt  Count=12");
}

// The data folder holds files for A to C but none for D. Reading stops at D, reports D's full
// path, and keeps the values already read. Empty callbacks are accepted.
TEST(DictionaryCounts, AMissingFileStopsWithItsPathAndKeepsEarlierCounts) {
  const std::string folder = std::string(QUILLET_TEST_DATA) + "/maker_cands/dict/";
  maker::DictCounts counts = maker::BuiltInDictWordCounts();
  std::string failed;
  EXPECT_FALSE(maker::GetDictWordCounts(folder, counts, {}, {}, &failed));
  EXPECT_EQ(failed, folder + "D.txt");
  EXPECT_EQ(counts[1], 7);
  EXPECT_EQ(counts[2], 3);
  EXPECT_EQ(counts[3], 2);
  EXPECT_EQ(counts[4], 9952);  // untouched from D on
}

}  // namespace
