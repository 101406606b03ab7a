// "Split 26": merging List 1 into the letter files of a folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "common/text.h"
#include "lexbin/core/merge.h"
#include "lexbin/core/text_rules.h"
#include "platform/fake/fakes.h"
#include "temp_folder.h"

using namespace lexbin;
using common_test::TempFolder;
using platform::MsgResult;

namespace {
// Each test gets a fresh folder, two lists and fake dialogs. The hooks record every show or hide
// of the progress list in shown and every progress report in reports.
struct MergeFixture : ::testing::Test {
  TempFolder dir;
  CheckList list1, list2;
  platform::FakeDialogs dialogs;
  std::vector<bool> shown;
  std::vector<std::vector<std::string>> reports;
  // The two lambdas fill the first two hook members in order: the one taking a bool feeds shown,
  // the one taking lines feeds reports.
  MergeHooks hooks{[this](bool on) { shown.push_back(on); },
                   [this](const std::vector<std::string>& lines) { reports.push_back(lines); }};

  // Loads List 1 with the entries and runs the merge into the fixture's folder with no message
  // pump. stop, when given, reaches the merge through the context.
  MergeResult Merge(std::vector<std::string> entries, const bool* stop = nullptr) {
    list1.SetTexts(std::move(entries));
    RunContext ctx{&dialogs, nullptr, stop};
    return SplitListToFiles(list1, list2, dir.path(), StartupPunctSet(), ctx, hooks);
  }
};
}  // namespace

TEST_F(MergeFixture, CreatesLetterFilesAndSecondRunFindsEverything) {
  // Each entry goes to the file of its first letter, named in upper case. Entries are written one
  // CR-LF line each, in dictionary order with their case kept, so "apple" precedes "Apricot" in
  // A.txt.
  MergeResult r = Merge({"apple", "Apricot", "banana"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.added, 3);
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\nApricot\r\n");
  EXPECT_EQ(dir.Read("B.txt"), "banana\r\n");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Added 3 words to dictionary files"});
  EXPECT_EQ(r.progress, (std::vector<std::string>{"Added: apple", "Added: Apricot", "Added: banana"}));
  // The progress list is shown once at the start and hidden once at the end.
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports[0], (std::vector<std::string>{"Normalizing List1", "Please wait ...."}));
  EXPECT_TRUE(reports[1].empty());  // emptied before the merge proper
  EXPECT_EQ(reports.back(), r.progress);
  EXPECT_EQ(list2.Texts(), std::vector<std::string>{"banana"});  // the last file touched
  EXPECT_TRUE(list1.Sorted());
  EXPECT_TRUE(list2.Sorted());

  dialogs.Clear();
  // The same words in another order and case are all found in the files because matching ignores
  // case. "APRICOT" meets "Apricot", nothing is added and A.txt keeps its bytes.
  r = Merge({"banana", "apple", "APRICOT"});
  EXPECT_EQ(r.added, 0);
  for (const auto& line : r.progress) EXPECT_EQ(line.rfind("In List: ", 0), 0u) << line;
  EXPECT_EQ(r.progress.size(), 3u);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Added 0 words to dictionary files"});
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\nApricot\r\n");
}

// The A file is written even when no entry starts with A, as an empty file, and it is the first
// path recorded in written.
TEST_F(MergeFixture, AlwaysWritesTheAFile) {
  MergeResult r = Merge({"banana"});
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(dir.Exists("A.txt"));
  EXPECT_EQ(dir.Read("A.txt"), "");
  EXPECT_EQ(dir.Read("B.txt"), "banana\r\n");
  EXPECT_EQ(r.written, (std::vector<std::string>{dir / "A.txt", dir / "B.txt"}));
}

TEST_F(MergeFixture, OldLinesStayAsTheyAreAndAreOnlyResorted) {
  // A lower-case a.txt is the A file; its lines are kept byte for byte.
  dir.Write("a.txt", "avocado\r\n\r\n@comment\r\nApple@fruit\r\napple\r\napple\r\n\xE9" "clair\r\n");
  // "5" normalises to empty and goes with the blanks, and "(x) almond" becomes "almond". "-dash"
  // and ".dot" keep their leading sign, start with no letter and so reach no file. "apple" and
  // "Avocado" are found in a.txt.
  list1.SetTexts({"apple", "avocado pear", "-dash", ".dot", "5", "aardvark", "(x) almond", "Avocado"});
  list1.SetChecked(5, true);  // checked items go with the blanks
  RunContext ctx{&dialogs, nullptr, nullptr};
  MergeResult r = SplitListToFiles(list1, list2, dir.path(), StartupPunctSet(), ctx, hooks);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(dir.Exists("A.txt"));
  // The old lines keep their bytes, duplicates and comment lines included, and are only sorted
  // together with the two new lines. The blank and "@comment" lines come first, and the line whose
  // first byte is above 127 comes last. The literal is split after the hex escape so that "c" is
  // not read as part of it.
  EXPECT_EQ(dir.Read("a.txt"),
            "\r\n@comment\r\nalmond\r\napple\r\napple\r\nApple@fruit\r\navocado\r\navocado pear\r\n\xE9"
            "clair\r\n");
  EXPECT_EQ(r.added, 2);  // almond and "avocado pear"; "-dash" and ".dot" are not merged
  // List 1 ends normalised, sorted and without its blank and checked items. Its entries keep their
  // own case: "Avocado" is not changed to the file's "avocado".
  EXPECT_EQ(list1.Texts(),
            (std::vector<std::string>{"-dash", ".dot", "almond", "apple", "Avocado", "avocado pear"}));
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Added 2 words to dictionary files"});
}

TEST_F(MergeFixture, UntouchedFilesKeepTheirBytesAndCommentsDoNotMatch) {
  // B.txt holds "Bar", which "bar" matches, so nothing is added there and the file keeps its exact
  // bytes.
  const std::string b = "Bar\r\nbaz@x\r\nb\xE4r\r\n";
  dir.Write("B.txt", b);
  dir.Write("R.txt", "rose@a flower\r\n");
  MergeResult r = Merge({"bar", "rose"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(dir.Read("B.txt"), b);
  // A line with "@" does not match the plain word before it, so "rose" is added and sorts ahead of
  // "rose@a flower".
  EXPECT_EQ(dir.Read("R.txt"), "rose\r\nrose@a flower\r\n");
  EXPECT_EQ(r.added, 1);
}

TEST_F(MergeFixture, AFailureNamesItsCauseAndReportsNoCount) {
  // A folder named B.txt can be neither read nor replaced, so the merge fails at the B file.
  std::filesystem::create_directory(dir / "B.txt");  // cannot be read or replaced
  MergeResult r = Merge({"apple", "banana", "cherry"});
  EXPECT_FALSE(r.ok);
  // The single message names the file at fault and gives no "Added" count. A.txt, finished first,
  // stays written, C.txt is never reached, and the progress list is hidden again.
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_NE(dialogs.MessageTexts()[0].find("B.txt"), std::string::npos) << dialogs.MessageTexts()[0];
  EXPECT_EQ(dialogs.MessageTexts()[0].find("Added"), std::string::npos);
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\n");  // written before the failure
  EXPECT_FALSE(dir.Exists("C.txt"));
  EXPECT_EQ(list1.Texts(), (std::vector<std::string>{"apple", "banana", "cherry"}));
  EXPECT_EQ(shown.back(), false);
}

// A FIFO where a letter file should be, or a link to one, is not replaced by
// a new file: the run stops with the cause and counts nothing.
TEST_F(MergeFixture, ALetterFileThatIsNoRegularFileStopsTheRun) {
  // A FIFO named fifo serves as the target of the link in the B.txt pass.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  for (const char* name : {"A.txt", "B.txt"}) {
    SCOPED_TRACE(name);
    dialogs.Clear();
    // Both letter files are removed first so each pass has only one odd entry where a letter file
    // should be.
    std::filesystem::remove(dir / "A.txt");
    std::filesystem::remove(dir / "B.txt");
    // In the first pass A.txt is itself a FIFO. In the second, B.txt is a link to the FIFO,
    // reached after A.txt is written.
    if (std::string(name) == "A.txt")
      ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
    else
      std::filesystem::create_symlink("fifo", dir / name);
    MergeResult r = Merge({"apple", "banana"});
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_NE(dialogs.MessageTexts()[0].find("is not a regular file"), std::string::npos) << dialogs.MessageTexts()[0];
    EXPECT_EQ(dialogs.MessageTexts()[0].find("Added"), std::string::npos);
    // Neither the FIFO nor the link is replaced, and both passes show the one cause without a
    // count.
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / name));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "B.txt"));
}

TEST_F(MergeFixture, StopEndsAfterAWholeLetterFile) {
  // stop is already set when the merge starts, yet both A entries are written. Stopping takes
  // effect only after a whole letter file, and a stopped run shows no closing message.
  bool stop = true;
  MergeResult r = Merge({"apple", "avocado", "banana", "cherry"}, &stop);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(dir.Read("A.txt"), "apple\r\navocado\r\n");
  EXPECT_FALSE(dir.Exists("B.txt"));
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// Split26 first shows its explanation with OK and Cancel, and Cancel returns false with nothing
// written. The text uses lone CR characters as line breaks.
TEST(Split26, ExplanationThenMergeOrCancel) {
  TempFolder dir;
  CheckList l1, l2;
  l1.SetTexts({"apple"});
  platform::FakeDialogs d;
  d.AnswerMessage(MsgResult::Cancel);
  RunContext ctx{&d, nullptr, nullptr};
  EXPECT_FALSE(Split26(l1, l2, dir.path(), StartupPunctSet(), ctx, {}, nullptr));
  EXPECT_FALSE(dir.Exists("A.txt"));
  ASSERT_EQ(d.Calls().size(), 1u);
  EXPECT_EQ(d.Calls()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(d.Calls()[0].text,
            "SPLIT 26 Function \r\rThis will split List 1 into 26 parts.\r\rPut list to be split up into LIST 1 "
            "first!\r\rIt puts them into the files \"a.txt\" to \"z.txt\"\rwhich it looks for in the directory "
            "you specify\r(BROWSE to chosen directory with \"Browse\" button)\r\rReady to Split List1 --> a.txt "
            ".. z.txt \r\rOkay ?");
  // OK runs the merge and copies its result into the caller's MergeResult.
  d.AnswerMessage(MsgResult::Ok);
  MergeResult r;
  EXPECT_TRUE(Split26(l1, l2, dir.path(), StartupPunctSet(), ctx, {}, &r));
  EXPECT_EQ(r.added, 1);
}

// A caller that keeps the progress list itself gets each line once, in
// batches, with the points where the list was emptied; the files and the
// lines are those of a merge reported the plain way.
TEST(SplitListToFiles, ProgressHandedOverInBatchesMatchesThePlainReports) {
  // The first letter is 'a' + i*7 % 26, which cycles through all 26 letters because 7 and 26 share
  // no factor. The last two letters encode i, so the 500 entries are distinct. With "apple",
  // already in A.txt, that gives 501 progress lines; the blank entry is dropped before the merge.
  std::vector<std::string> entries;
  for (int i = 0; i < 500; ++i)
    entries.push_back({static_cast<char>('a' + i * 7 % 26), 'w', static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)});
  entries.push_back("apple");
  entries.push_back("  ");

  // Two runs on the same entries. plain gets the whole progress list at each report; handed gets
  // only the new lines, with a flag saying whether the list was emptied first.
  struct Run {
    TempFolder dir;
    MergeResult result;
    std::vector<std::string> log;  // the progress list as a window would hold it
    std::vector<bool> restarts;
    int reports = 0;
  } plain, handed;
  for (Run* run : {&plain, &handed}) {
    SCOPED_TRACE(run == &plain ? "plain" : "handed over");
    run->dir.Write("A.txt", "apple\r\n");
    CheckList list1, list2;
    list1.SetTexts(entries);
    platform::FakeDialogs dialogs;
    platform::FakePump pump;  // every progress check is due
    RunContext ctx{&dialogs, &pump, nullptr};
    MergeHooks hooks;
    if (run == &plain) {
      hooks.progress = [run](const std::vector<std::string>& lines) {
        // Each plain report replaces the log with the full list.
        run->log = lines;
        ++run->reports;
      };
    } else {
      hooks.takeProgress = [run](std::vector<std::string>&& lines, bool restart) {
        // A restart empties the log before the batch is appended.
        if (restart) run->log.clear();
        run->log.insert(run->log.end(), lines.begin(), lines.end());
        run->restarts.push_back(restart);
        ++run->reports;
      };
    }
    run->result = SplitListToFiles(list1, list2, run->dir.path(), StartupPunctSet(), ctx, hooks);
    ASSERT_TRUE(run->result.ok) << run->result.error;
    EXPECT_EQ(run->result.added, 500);
    EXPECT_GT(run->reports, 4);  // reports during the merge, not only at its ends
    EXPECT_GT(pump.processCalls, 4);
  }
  // Both ways give the same lines as the plain run's result. In the handed run the result itself
  // keeps none of them.
  EXPECT_EQ(handed.log, plain.result.progress);
  EXPECT_EQ(plain.log, plain.result.progress);
  EXPECT_EQ(handed.log.size(), 501u);
  // "apple" sorts ahead of every generated A entry, whose second letter is 'w', so it is merged
  // first.
  EXPECT_EQ(handed.log.front(), "In List: apple");
  EXPECT_TRUE(handed.result.progress.empty());  // held once, by the caller
  ASSERT_GE(handed.restarts.size(), 3u);
  EXPECT_TRUE(handed.restarts[0]);  // "Normalizing List1", "Please wait ...."
  EXPECT_TRUE(handed.restarts[1]);  // emptied before the merge proper
  for (size_t i = 2; i < handed.restarts.size(); ++i) EXPECT_FALSE(handed.restarts[i]) << i;
  // The letter files written both ways are byte for byte the same.
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(handed.dir.Read(std::string(1, c) + ".txt"), plain.dir.Read(std::string(1, c) + ".txt")) << c;
}

TEST_F(MergeFixture, NormalisingAndSortingABigListLetMessagesThrough) {
  // Entries in reverse order: both the normal forms and the sort have work.
  std::vector<std::string> entries;
  // 70000 entries all starting with 'q', so all go to one file. The three middle letters encode i
  // modulo 17576 and the last letter i / 17576 (0 to 3), which keeps them distinct. They are
  // generated from the highest i down.
  const int n = 70000;
  for (int i = n - 1; i >= 0; --i)
    entries.push_back({'q', static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26),
                       static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 17576)});
  platform::FakePump pump;
  int atNormalised = -1, atSorted = -1, firstMerged = -1;
  hooks.progress = [&](const std::vector<std::string>& lines) {
    // The first empty report marks the end of the normal forms, since the progress list is emptied
    // before the merge proper.
    if (lines.empty() && atNormalised < 0) atNormalised = pump.processCalls;
  };
  // list1Ready comes once List 1 is sorted and shown, and current comes at each entry merged. The
  // pump counts taken at these points therefore order the phases.
  hooks.list1Ready = [&] { atSorted = pump.processCalls; };
  hooks.current = [&](int) {
    if (firstMerged < 0) firstMerged = pump.processCalls;
  };
  list1.SetTexts(entries);
  RunContext ctx{&dialogs, &pump, nullptr};
  MergeResult r = SplitListToFiles(list1, list2, dir.path(), StartupPunctSet(), ctx, hooks);
  ASSERT_TRUE(r.ok) << r.error;
  // There must be at least one pump per 1024 entries while normalising. Between the normal forms
  // and List 1 being ready, there must be at least one per sort slice plus two more.
  EXPECT_GE(atNormalised, n / 1024);                               // between slices of the normal forms
  EXPECT_GE(atSorted - atNormalised, n / int(common::kSortSlice) + 2);  // between slices of the sort
  EXPECT_GE(firstMerged, atSorted);
  ASSERT_EQ(list1.Count(), n);
  // Each entry must come strictly after the one before: sorted, with no two equal.
  for (int i = 1; i < n; ++i) ASSERT_LT(common::CompareDict(list1.Text(i - 1), list1.Text(i)), 0) << i;
}

TEST_F(MergeFixture, EachReportNamesTheRowOfList1BeingMerged) {
  std::vector<std::string> entries;
  // The first letter cycles a, b, c, and the other two letters encode i (i / 26 is at most 11
  // here). The 300 entries are therefore distinct and spread over three files.
  for (int i = 0; i < 300; ++i)
    entries.push_back({static_cast<char>('a' + i % 3), static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26)});
  platform::FakePump pump;  // every progress check is due
  std::vector<int> rows;
  std::vector<std::string> texts;
  hooks.current = [&](int row) {
    rows.push_back(row);
    // The row given to current must be List 1's selected row at that moment. Otherwise a marker
    // text is recorded that can never equal an entry.
    texts.push_back(list1.Selected() == row ? list1.Text(row) : "(not the selected row)");
  };
  list1.SetTexts(entries);
  RunContext ctx{&dialogs, &pump, nullptr};
  ASSERT_TRUE(SplitListToFiles(list1, list2, dir.path(), StartupPunctSet(), ctx, hooks).ok);
  ASSERT_GE(rows.size(), 4u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]);
    // Rows rise from report to report, and each reported row still holds the entry it had when
    // reported.
    EXPECT_EQ(texts[i], list1.Text(rows[i]));
    if (i) EXPECT_GT(rows[i], rows[i - 1]);
  }
}

// The merge's long steps each end with a chance for the window: the sort and
// the removal of the blanks of List 1, showing it, and every letter file
// written (a disk's time, twice synced) before the next is read.
TEST_F(MergeFixture, LetsMessagesThroughBetweenItsLongSteps) {
  platform::FakePump pump;
  bool shown1 = false;
  int filesRead = 0;
  hooks.list1Ready = [&] { shown1 = true; };
  hooks.letterFile = [&](const std::vector<std::string>&) { ++filesRead; };
  std::set<std::string> seen;  // what the window could have seen at its pumps
  pump.onProcess = [&] {
    // After the sort and the removal of its one blank, List 1 has three items; this state is
    // recorded before the list is shown.
    if (list1.Sorted() && list1.Count() == 3 && !shown1) seen.insert("List 1 sorted, blanks gone, not shown yet");
    if (shown1 && filesRead == 0) seen.insert("List 1 shown, no letter file read yet");
    std::string written;
    // Records which of the three letter files hold bytes at each pump. cherry, banana and apple
    // each fill a file of their own.
    for (const char* file : {"A.txt", "B.txt", "C.txt"}) {
      const std::string bytes = dir.Exists(file) ? dir.Read(file) : std::string();
      if (!bytes.empty()) written += file[0];
    }
    seen.insert("written: " + written);
  };
  list1.SetTexts({"cherry", "  ", "banana", "apple"});
  RunContext ctx{&dialogs, &pump, nullptr};
  ASSERT_TRUE(SplitListToFiles(list1, list2, dir.path(), StartupPunctSet(), ctx, hooks).ok);
  // Seeing "written: A" and "written: AB" proves there was a pump after A.txt was written and
  // before B.txt, and again after B.txt.
  for (const char* state : {"List 1 sorted, blanks gone, not shown yet", "List 1 shown, no letter file read yet",
                            "written: A", "written: AB"}) {
    SCOPED_TRACE(state);
    EXPECT_EQ(seen.count(state), 1u);
  }
  EXPECT_EQ(dir.Read("C.txt"), "cherry\r\n");
}
