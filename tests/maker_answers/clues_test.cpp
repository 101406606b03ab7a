// The clue list lines and Write Clue: labels taken off and put back, the
// input box's prompt and default, and the clues the puzzle file could not hold.
#include "answers_fixture.h"
#include "maker/core/clues.h"

namespace {

using maker_test::AnswersFixture;

TEST(ClueLines, RemoveLabelDropsOnlyAShortLeadingLabel) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"C. Mr. Right", " Mr. Right"}, {"AA. clue", " clue"}, {"A.", ""},
      {"ABC. clue", "ABC. clue"},     {"no dot", "no dot"},  {".x", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(maker::RemoveLabel(c.in), c.out);
  }
}

TEST_F(AnswersFixture, InitClueListGivesLabelAndDot) {
  EXPECT_EQ(maker::InitClueList(core.Puzzle, 3), (std::vector<std::string>{"A.", "B.", "C."}));
  std::vector<std::string> all = maker::InitClueList(core.Puzzle, 52);
  ASSERT_EQ(all.size(), 52u);
  EXPECT_EQ(all[26], "AA.");
  EXPECT_EQ(all[51], "ZZ.");
}

TEST_F(AnswersFixture, WriteClueAsksWithTheAnswerAndTheOldClue) {
  maker::LayInString(core, "SEAT", 0);
  std::vector<std::string> lines = {"A. Mr. Right", "B.", "C."};
  dialogs.AnswerInput(true, "  Place to sit  ");
  EXPECT_TRUE(maker::WriteClue(core, lines, 0));
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].caption, "CLUE ENTRY");
  EXPECT_EQ(dialogs.Calls()[0].text, "Enter the clue for A.  SEAT");
  EXPECT_EQ(lines[0], "A. Place to sit");

  // Cancel keeps the default: the old clue written back in the standard form.
  lines[1] = "B. Mr. Right";
  EXPECT_TRUE(maker::WriteClue(core, lines, 1));
  EXPECT_EQ(lines[1], "B. Mr. Right");
  // An empty box leaves label, dot and blank.
  dialogs.AnswerInput(true, "");
  EXPECT_TRUE(maker::WriteClue(core, lines, 2));
  EXPECT_EQ(lines[2], "C. ");
}

TEST_F(AnswersFixture, WriteClueRefusesSectionMarkersAndLinesPastTheAnswers) {
  std::vector<std::string> lines = {"A.", "B.", "C.", "D."};
  const char* refused[] = {"see [grid]", "[QUOTE]", "x [NumGrid] y", "[randseed]", "[Labels]"};
  for (const char* clue : refused) {
    SCOPED_TRACE(clue);
    dialogs.Clear();
    dialogs.AnswerInput(true, clue);
    EXPECT_FALSE(maker::WriteClue(core, lines, 1));
    EXPECT_EQ(lines[1], "B.");
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
  }
  dialogs.AnswerInput(true, "[sic] and [x]");
  EXPECT_TRUE(maker::WriteClue(core, lines, 1));
  EXPECT_EQ(lines[1], "B. [sic] and [x]");

  dialogs.Clear();
  EXPECT_FALSE(maker::WriteClue(core, lines, 3));
  EXPECT_TRUE(dialogs.Calls().empty());
  EXPECT_EQ(lines[3], "D.");
}

}  // namespace
