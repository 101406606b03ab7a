// Answer entry: typing, Backspace, Space, Enter and Esc at the answer grid's
// cursor, laying in words and candidates, Clear Word and Clear Puzzle, each
// keeping pool, ties and grids in step.
#include <functional>

#include "answers_fixture.h"

namespace {

using maker::GridCursor;
using maker_test::AnswersFixture;

// Each case is a script of steps run from a fresh fixture, with ExpectInvariant checked after
// every step, so a break in pool, ties or grids is reported with the case name and the index of
// the step that caused it.
TEST_F(AnswersFixture, EveryEditKeepsPoolTiesAndGridsInStep) {
  using Step = std::function<void()>;
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  GridCursor cursor;
  // Builds a step that moves the shared cursor to (col, row) and then presses each key there.
  // Keys, col and row are copied into the step because it runs after this lambda returns, while
  // cursor is held by reference so later steps carry on from where this one left it.
  auto type = [&](std::string keys, int col, int row) {
    return [=, this, &cursor] {
      cursor = {col, row};
      for (char k : keys) maker::KeyWordsKeyPress(core, k, cursor);
    };
  };
  // Builds a step that presses keys from wherever the cursor now stands, without moving it first.
  // After type("eat", 2, 0) the cursor is at column 5, so "\b\b" there removes the letters in
  // columns 4 and 3.
  auto keys = [&](std::string keys) {
    return [=, this, &cursor] {
      for (char k : keys) maker::KeyWordsKeyPress(core, k, cursor);
    };
  };
  const Case cases[] = {
      {"type, backspace, retype", {type("eat", 2, 0), keys("\b\b"), keys("ee"), type("ZQ", 2, 1)}},
      {"type over and space out", {type("test", 2, 0), type("B", 3, 0), type(" ", 4, 0), type("xm", 2, 2)}},
      {"lay in and clear word",
       {[this] { maker::LayInString(core, "STAB", 0); }, [this] { maker::ClearWord1Click(core, 0, true); },
        [this] { maker::LayInString(core, "aSIDE", 1); }}},
      {"candidates replace answers",
       {type("ea", 2, 2), [&, this] { maker::CandidatesDblClick(core, "MEET", true, cursor); },
        [&, this] { maker::CandidatesDblClick(core, "SOB", true, cursor); },
        [&, this] { maker::CandidatesDblClick(core, "MMMMM", true, cursor); }}},
      {"clear puzzle", {type("pie", 2, 0), type("te", 2, 1), [&, this] {
                          // The fake dialog answers No unless told otherwise, so Yes is queued
                          // first or ClearPuzzle1Click would leave the puzzle as it was.
                          dialogs.AnswerMessage(platform::MsgResult::Yes);
                          maker::ClearPuzzle1Click(core, cursor);
                        }}},
  };
  for (const Case& c : cases) {
    // SetUp is called again for each case so every script starts from the same puzzle, pool and
    // fakes rather than from the previous case's end state.
    SetUp();
    SCOPED_TRACE(c.name);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      c.steps[i]();
      ExpectInvariant();
    }
  }
}

TEST_F(AnswersFixture, TypedLettersComeFromThePoolAndBackspaceGivesThemBack) {
  const int t = Pool('T'), e = Pool('E');
  // Row 0's answer starts with its acrostic S in column 1, so typing "et" from column 2 gives
  // "SET" and leaves the cursor one past the last letter, at column 4.
  GridCursor at = Type("et", 2, 0);
  EXPECT_EQ(maker::Keystring(core, 0), "SET");
  EXPECT_EQ(at.col, 4);
  EXPECT_EQ(Pool('E'), e - 1);
  EXPECT_EQ(Pool('T'), t - 1);
  EXPECT_TRUE(core.PuzzleChanged);
  // The number grid at the T's column holds the index of the puzzle cell the T is tied to, or 0
  // from ParseIntOr if that text is no number. The tied cell must hold T and carry row 0's label
  // A.
  int k = common::ParseIntOr(core.NumberGrid.Cell(3, 0), 0);
  EXPECT_EQ(core.Puzzle.Cells[k].Char, 'T');
  EXPECT_EQ(core.Puzzle.Cells[k].KeyLabel, "A");
  EXPECT_EQ(views.panels[0], "Row 0");
  EXPECT_EQ(views.panels[1], "Col 3");

  maker::KeyWordsKeyPress(core, '\b', at);  // removes column 3, cursor stays there
  EXPECT_EQ(at.col, 3);
  EXPECT_EQ(maker::Keystring(core, 0), "SE");
  // Removing the letter unties its puzzle cell and returns the T to the pool, so the count is back
  // where it started.
  EXPECT_FALSE(core.Puzzle.Cells[k].Mapped);
  EXPECT_EQ(Pool('T'), t);
  EXPECT_EQ(sound.Names(), (std::vector<std::string>{"type0", "type0"}));
}

TEST_F(AnswersFixture, LetterMissingFromThePoolIsRefused) {
  // Z is not in the pool, so the key is refused with a message, the cell stays empty and the
  // cursor does not move. The refusal plays a ding after the usual type0.
  GridCursor at = Type("z", 2, 0);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{" There is no more of letter Z in the character pool! "}));
  EXPECT_EQ(sound.Names(), (std::vector<std::string>{"type0", "ding"}));
  EXPECT_EQ(core.KeyWords.Cell(2, 0), "");
  EXPECT_EQ(at.col, 2);

  // The pool is asked before the old letter goes back: retyping the only
  // spare M over itself is refused too.
  Type("m", 2, 2);
  // This first m took the last spare M, which the second attempt depends on.
  ASSERT_EQ(Pool('M'), 0);
  dialogs.Clear();
  Type("m", 2, 2);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{" There is no more of letter M in the character pool! "}));
  EXPECT_EQ(maker::Keystring(core, 2), "MM");
}

// Each case starts from a fresh fixture, presses its keys from the given square, and checks where
// the cursor ends and what row 0 reads. Column 1 holds the acrostic letter and typing begins in
// column 2.
TEST_F(AnswersFixture, CursorRulesOfTheKeys) {
  struct Case {
    const char* name;
    GridCursor from;
    std::string keys;
    GridCursor to;
    std::string word0;
  } cases[] = {
      {"acrostic column only moves on", {1, 0}, "r", {2, 0}, "S"},
      {"backspace in column 2 does nothing", {2, 0}, "\b", {2, 0}, "S"},
      {"enter goes to column 2 of the next row", {7, 0}, "\r", {2, 1}, "S"},
      {"enter on the last row stays on it", {7, 2}, "\r", {2, 2}, "S"},
      {"digits do nothing", {2, 0}, "7", {2, 0}, "S"},
      {"space on an empty cell stays", {2, 0}, " ", {2, 0}, "S"},
      {"column 51 keeps the cursor", {51, 0}, "t", {51, 0}, "ST"},
      {"rows past the answers are ignored", {2, 3}, "t", {2, 3}, "S"},
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(c.name);
    GridCursor at = Type(c.keys, c.from.col, c.from.row);
    EXPECT_EQ(at.col, c.to.col);
    EXPECT_EQ(at.row, c.to.row);
    EXPECT_EQ(maker::Keystring(core, 0), c.word0);
    // Row 3 lies past the three answers, so no case may ever write into it.
    EXPECT_EQ(core.KeyWords.Cell(2, 3), "");
    ExpectInvariant();
  }
}

// Typing "eat" ends with the cursor at column 5. Backspace there removes the T in column 4 and
// moves the cursor onto it.
TEST_F(AnswersFixture, BackspaceInColumnFiveRemovesColumnFour) {
  GridCursor at = Type("eat", 2, 0);
  ASSERT_EQ(at.col, 5);
  maker::KeyWordsKeyPress(core, '\b', at);
  EXPECT_EQ(at.col, 4);
  EXPECT_EQ(maker::Keystring(core, 0), "SEA");
  // Space unties the letter under the cursor and steps right.
  at.col = 3;
  maker::KeyWordsKeyPress(core, ' ', at);
  EXPECT_EQ(at.col, 4);
  EXPECT_EQ(maker::Keystring(core, 0), "SE");  // the gap is not kept
  ExpectInvariant();
}

TEST_F(AnswersFixture, EscAdvancesRowsOnlyWithAutoRowAdvance) {
  GridCursor at{2, 2};
  // Without AutoRowAdvance the outcome still reads RowAdvanced, but the row stays at 2.
  EXPECT_EQ(maker::KeyWordsKeyPress(core, '\x1b', at), maker::KeyOutcome::RowAdvanced);
  EXPECT_EQ(at.row, 2);
  // With AutoRowAdvance each Esc moves the cursor down one row.
  core.AutoRowAdvance = true;
  maker::KeyWordsKeyPress(core, '\x1b', at);
  EXPECT_EQ(at.row, 0);  // wraps to the first
  maker::KeyWordsKeyPress(core, '\x1b', at);
  EXPECT_EQ(at.row, 1);
}

// Laying in keeps the letters' case as given, so "SaId" is stored as typed.
TEST_F(AnswersFixture, LayInStringKeepsTheWordsCaseAndRefusesLongWords) {
  EXPECT_TRUE(maker::LayInString(core, "SaId", 0));
  EXPECT_EQ(maker::Keystring(core, 0), "SaId");
  EXPECT_TRUE(core.PuzzleChanged);
  ExpectInvariant();

  // An S followed by 51 E's is 52 letters, one more than an answer may hold, so the whole word is
  // refused and row 1 keeps its lone acrostic A.
  std::string longWord = "S" + std::string(51, 'E');
  EXPECT_FALSE(maker::LayInString(core, longWord, 1));
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_NE(dialogs.MessageTexts()[0].find("more than 51 letters"), std::string::npos);
  EXPECT_EQ(maker::Keystring(core, 1), "A");
  ExpectInvariant();
}

TEST_F(AnswersFixture, ClearWordUntiesAllButTheAcrosticLetter) {
  Type("tab", 2, 0);
  // Clearing unties columns 2 onward and empties their number-grid ties, while column 1's acrostic
  // tie stays.
  maker::ClearWord1Click(core, 0, true);
  EXPECT_EQ(maker::Keystring(core, 0), "S");
  EXPECT_EQ(core.NumberGrid.Cell(2, 0), "");
  EXPECT_FALSE(core.NumberGrid.Cell(1, 0).empty());
  EXPECT_EQ(sound.Names().back(), "whip");
  ExpectInvariant();
}

TEST_F(AnswersFixture, ClearPuzzleAsksThenKeepsAcrosticTiesAndEmptiesTheClues) {
  Type("et", 2, 0);
  Type("te", 2, 1);
  // Column 1's tie texts are saved first, to show that the clear leaves the acrostic ties exactly
  // as they were.
  std::string acrosticTies[3];
  for (int r = 0; r < 3; ++r) acrosticTies[r] = core.NumberGrid.Cell(1, r);
  GridCursor at{4, 0};

  EXPECT_FALSE(maker::ClearPuzzle1Click(core, at));  // No is the fake's default
  EXPECT_EQ(maker::Keystring(core, 1), "ATE");
  // With No, nothing is erased and the clue list is not rebuilt, so the counter stays at -1.
  EXPECT_EQ(views.clueListInits, -1);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].msgKind, platform::MsgKind::Warning);
  EXPECT_EQ(dialogs.Calls()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(dialogs.Calls()[0].text, "This will erase all the Answers! \rAre you sure you want to start over?");

  // Sounds and the changed flag are reset so the checks below show only what the confirmed clear
  // did.
  sound.played.clear();
  core.PuzzleChanged = false;
  dialogs.AnswerMessage(platform::MsgResult::Yes);
  EXPECT_TRUE(maker::ClearPuzzle1Click(core, at));
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(maker::Keystring(core, r).size(), 1u);
    EXPECT_EQ(core.NumberGrid.Cell(1, r), acrosticTies[r]);
  }
  // The clue list is rebuilt for the three answers and each row is cut back to its acrostic
  // letter. The cursor ends on the last row, and three sounds play for the three rows.
  EXPECT_EQ(views.clueListInits, 3);
  EXPECT_EQ(at.row, 2);
  EXPECT_EQ(sound.Names(), (std::vector<std::string>{"pshew", "pshew", "pshew"}));
  EXPECT_TRUE(core.PuzzleChanged);
  ExpectInvariant();
}

TEST_F(AnswersFixture, CandidateGoesToTheRowOfItsInitial) {
  Type("ame", 2, 2);  // "MAME" in row 2
  GridCursor at{3, 0};
  // The word is trimmed and goes to row 2, whose answer begins with M, not to the cursor's row 0;
  // its initial shows as the row's capital M.
  EXPECT_TRUE(maker::CandidatesDblClick(core, " mess ", true, at));
  EXPECT_EQ(at.row, 2);
  EXPECT_EQ(maker::Keystring(core, 2), "Mess");
  EXPECT_TRUE(core.PuzzleChanged);
  ExpectInvariant();

  dialogs.Clear();
  EXPECT_FALSE(maker::CandidatesDblClick(core, "ZOO", true, at));
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"No free word starting with Z"}));
  dialogs.Clear();
  // An empty word with the flag false gives a message but still returns true.
  EXPECT_TRUE(maker::CandidatesDblClick(core, "", false, at));
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"find no sel item, dblclk"}));
}

TEST_F(AnswersFixture, StaleCandidateLeavesTheAnswerAsItWas) {
  Type("ame", 2, 2);
  // Only one more M: MAMMAM needs three beyond the initial, the row gives one back.
  GridCursor at{2, 2};
  EXPECT_FALSE(maker::CandidatesDblClick(core, "MAMMAM", true, at));
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Lists have changed. This word cannot be put in."}));
  EXPECT_EQ(maker::Keystring(core, 2), "MAME");
  // A word that reuses the row's own letters fits.
  EXPECT_TRUE(maker::CandidateFitsRow(core, "MEMA", 2));
  EXPECT_TRUE(maker::CandidatesDblClick(core, "MEMA", true, at));
  EXPECT_EQ(maker::Keystring(core, 2), "MEMA");
  ExpectInvariant();
}

// One letter is locked per case: E, a letter inside MEMA, or M, the initial of MA. Either lock
// makes both the fit check and the double-click refuse, and row 2 keeps MAME.
TEST_F(AnswersFixture, CandidateWithALockedLetterIsNotLaidIn) {
  Type("ame", 2, 2);
  GridCursor at{2, 2};
  struct Case {
    char locked;
    const char* word;
  } cases[] = {{'E', "MEMA"}, {'M', "MA"}};  // a letter of the word; its initial letter
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    dialogs.Clear();
    // The lock array is emptied first so the previous case's lock does not stay on.
    core.LockedLetters = {};
    core.LockedLetters[static_cast<size_t>(maker::LetterIndex(c.locked))] = true;
    EXPECT_FALSE(maker::CandidateFitsRow(core, c.word, 2));
    EXPECT_FALSE(maker::CandidatesDblClick(core, c.word, true, at));
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Lists have changed. This word cannot be put in."}));
    EXPECT_EQ(maker::Keystring(core, 2), "MAME");
  }
  // With no locks, MA replaces MAME, and ExpectInvariant confirms the pool and ties still agree
  // afterwards.
  core.LockedLetters = {};
  EXPECT_TRUE(maker::CandidatesDblClick(core, "MA", true, at));
  EXPECT_EQ(maker::Keystring(core, 2), "MA");
  ExpectInvariant();
}

TEST_F(AnswersFixture, FirstFreeRowAndKeystring) {
  // Lower-case m still finds row 2, whose answer begins with M. Q begins no answer, so the result
  // is -1.
  EXPECT_EQ(maker::GetFirstFreeRow(core, 'm'), 2);
  EXPECT_EQ(maker::GetFirstFreeRow(core, 'Q'), -1);
  // Cells are set straight into the answer grid, leaving column 3 empty. Keystring joins the
  // non-empty cells and skips the gap, giving "ABD".
  core.KeyWords.SetCell(2, 1, "B");
  core.KeyWords.SetCell(4, 1, "D");
  EXPECT_EQ(maker::Keystring(core, 1), "ABD");
}

}  // namespace

// A number grid whose tie text is no cell index, or a pool that claims a
// letter no free cell holds: each says so and leaves pool and ties sound.
TEST_F(AnswersFixture, BrokenTiesAndAFalsePoolCountAreReported) {
  // Each case types a good S at (2, 0), then damages something about column 3 and presses one key
  // there. Every case must report its messages, leave the cursor at column 4, and keep row 0
  // reading "SS" plus whatever column 3 ends up holding.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    char key;
    std::vector<std::string> messages;
    std::string cellAfter;  // the answer grid's cell (3, 0) afterwards
  };
  const Case cases[] = {
      {"space on a letter without a tie", [this] { core.KeyWords.SetCell(3, 0, "E"); }, ' ',
       {"Val error in keywords/kpress/space"}, ""},
      {"letter over a tie text that is no number", [this] { core.NumberGrid.SetCell(3, 0, "junk"); }, 'e',
       {"Failure of Val in Keywords/keypressed "}, "E"},
      {"letter over a tie past the last cell", [this] { core.NumberGrid.SetCell(3, 0, "9999"); }, 'e',
       {"Failure of Val in Keywords/keypressed "}, "E"},
      {"letter the pool claims but no cell holds",
       [this] { core.Puzzle.PoolCount[static_cast<size_t>(maker::LetterIndex('Z'))] = 1; }, 'z',
       // The tie's own warnings come first.
       {"Warning.. no candidates Find no cell with \"Z\" char ", "numofchar: Z is 1 in charpool: 1",
        "Warning Newcell is zero in keywords/keypress  Thechar = Z"},
       ""},
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(c.name);
    Type("s", 2, 0);
    c.arrange();
    // Messages are cleared after the damage is arranged, so only those raised by the key press are
    // compared.
    dialogs.Clear();
    // E's pool count is read after the damage, so the 'e' cases can check that exactly one E was
    // taken.
    const int e = Pool('E');
    GridCursor at = Type(std::string(1, c.key), 3, 0);
    EXPECT_EQ(dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(core.KeyWords.Cell(3, 0), c.cellAfter);
    EXPECT_EQ(at.col, 4);
    EXPECT_EQ(maker::Keystring(core, 0), "SS" + c.cellAfter);
    if (c.key == 'e') {
      EXPECT_EQ(Pool('E'), e - 1);
      ExpectInvariant();  // the new letter is tied where the bad text stood
    }
  }
}

// The letters the pool holds, in alphabetical order.
std::string PoolLetters(const maker::MakerCore& core) {
  // Pool letter i (1 for A, 2 for B and so on) adds PoolCount[i] copies of itself. For example,
  // counts of 2 for A and 1 for C give "AAC".
  std::string letters;
  for (int i = 1; i <= maker::kLetters; ++i)
    letters += std::string(static_cast<size_t>(core.Puzzle.PoolCount[static_cast<size_t>(i)]),
                           static_cast<char>('A' + i - 1));
  return letters;
}

TEST_F(AnswersFixture, EmptyingThePoolCongratulatesOnce) {
  // By the keyboard: every pool letter typed into the first answer.
  std::string letters = PoolLetters(core);
  // More than three letters are needed, so that holding back one, and later three, still leaves
  // letters to type first.
  ASSERT_GT(letters.size(), 3u);
  GridCursor next = Type(letters.substr(0, letters.size() - 1), 2, 0);
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  sound.played.clear();
  // The last letter empties the pool, which brings one message and a cheer after its type0.
  Type(letters.substr(letters.size() - 1), next.col, next.row);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{" Congratulations! Puzzle is complete "});
  EXPECT_EQ(sound.Names(), (std::vector<std::string>{"type0", "cheer"}));
  ExpectInvariant();

  // By a candidate: the last three letters laid in as the third answer.
  SetUp();
  letters = PoolLetters(core);
  // M + last fits row 2 because M is that row's own acrostic initial, so only the three held-back
  // letters come from the pool.
  const std::string last = letters.substr(letters.size() - 3);
  Type(letters.substr(0, letters.size() - 3), 2, 0);
  dialogs.Clear();
  sound.played.clear();
  GridCursor at{2, 2};
  EXPECT_TRUE(maker::CandidatesDblClick(core, "M" + last, true, at));
  EXPECT_EQ(maker::Keystring(core, 2), "M" + last);
  // This path gives a differently worded message and plays only the cheer, with no type sound.
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Congratulations! The Puzzle is Filled-In!"});
  EXPECT_EQ(sound.Names(), std::vector<std::string>{"cheer"});
  ExpectInvariant();
}
