// The scan loop: messages let through between files, the load failure that
// ends a run, the stop request and the filter read for each file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/lines.h"

#include "harvex/core/report.h"
#include "platform/fake/fakes.h"
#include "temp_folder.h"
#include "without_root.h"

using namespace harvex;

namespace {

std::string Fixture(const std::string& name) { return std::string(QUILLET_TEST_DATA) + "/harvex/" + name; }

struct RunFixture : ::testing::Test {
  platform::FakePorts fakes;
  int counter = 1;
  std::vector<std::string> shownNames;
  std::vector<bool> lastFlags;
  ScanHooks hooks;
  Filter filter = Filter::All;
  RunFixture() {
    hooks.filter = [this] { return filter; };
    hooks.show = [this](const ScanRun&, const std::string& name, bool last) {
      shownNames.push_back(name);
      lastFlags.push_back(last);
    };
  }
};

}  // namespace

TEST_F(RunFixture, UnreadableFileStopsTheRunWithItsPath) {
  const std::string missing = Fixture("missing.qlt");
  ScanRun run(Style::Report);
  RunScan(run, {Fixture("demo.qlt"), missing, Fixture("complete.qlt")}, counter, fakes.ports(), hooks);
  EXPECT_EQ(fakes.dialogs.MessageTexts(),
            std::vector<std::string>{"Cannot load " + missing + "\rCannot open " + missing + ": No such file or directory"});
  EXPECT_EQ(run.listed(), 1);  // the earlier record stays, the later file is not read
  EXPECT_EQ(run.header(), "Quillet 3.0 Report on: 1 puzzles");
  EXPECT_EQ(counter, 2);
  ASSERT_FALSE(shownNames.empty());
  EXPECT_EQ(shownNames.back(), "missing.qlt");  // the pane is brought up to date before the message
  EXPECT_TRUE(lastFlags.back());
}

// Each way a file can fail to be read puts its reason after the path: a file
// the user may not read is told apart from one that is gone or is a folder.
// The scan runs as a user other than root, whom no permission stops.
TEST_F(RunFixture, UnreadableFileStopsTheRunAndSaysWhy) {
  const common_test::TempFolder folder;
  const std::string locked = folder.Write("locked.qlt", "[QUOTE]\r\nA@B@C\r\n");
  ASSERT_EQ(::chmod(locked.c_str(), 0200), 0);
  const std::string sub = folder / "sub.qlt", gone = folder / "gone.qlt", dangling = folder / "dangling.qlt";
  ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
  ASSERT_EQ(::symlink(gone.c_str(), dangling.c_str()), 0);
  struct Case {
    const char* name;
    std::string path, why;
  };
  const Case cases[] = {
      {"permission denied", locked, "Cannot open " + locked + ": Permission denied"},
      {"a missing file", gone, "Cannot open " + gone + ": No such file or directory"},
      {"a link to a missing file", dangling, "Cannot open " + dangling + ": No such file or directory"},
      {"a folder", sub, "Cannot read " + sub + ": Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const common_test::ChildSave r = common_test::SaveWithoutRoot(folder.path(), [&](std::string& messages) {
      platform::FakePorts ports;
      ScanRun run(Style::Report);
      int records = 1;
      RunScan(run, {Fixture("demo.qlt"), c.path, Fixture("complete.qlt")}, records, ports.ports(), hooks);
      for (const std::string& m : ports.dialogs.MessageTexts()) messages += m + "\n";
      return run.listed() == 1;  // the run ended at the file
    });
    ASSERT_TRUE(r.exited);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.error, "Cannot load " + c.path + "\r" + c.why + "\n");
  }
}

TEST_F(RunFixture, FifoAndOversizedFileAreSkippedWithTheirMessageAndTheRunGoesOn) {
  const common_test::TempFolder folder;
  const std::string fifo = folder / "pipe.qlt", sparse = folder / "huge.qlt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(common::kMaxReadBytes) + 1), 0);
  ::close(fd);
  ScanRun run(Style::Report);
  RunScan(run, {Fixture("demo.qlt"), fifo, sparse, Fixture("complete.qlt")}, counter, fakes.ports(), hooks);
  const std::vector<std::string> messages = fakes.dialogs.MessageTexts();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Cannot load " + fifo + "\rCannot read " + fifo + ": not a regular file");
  EXPECT_EQ(messages[1].rfind("Cannot load " + sparse + "\r", 0), 0u) << messages[1];
  EXPECT_EQ(counter, 3);  // both puzzle files were read
}

TEST_F(RunFixture, MessagesLetThroughOnlyWhenProgressIsDue) {
  fakes.pump.progressEvery = 3;
  ScanRun run(Style::Data);
  std::vector<std::string> paths(7, Fixture("demo.qlt"));
  RunScan(run, paths, counter, fakes.ports(), hooks);
  EXPECT_EQ(fakes.pump.progressCalls, 7);
  EXPECT_EQ(fakes.pump.processNowCalls, 2);
  EXPECT_EQ(shownNames.size(), 3u);  // twice when due, once at the end
  EXPECT_EQ(lastFlags, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(run.header(), "Quillet 3.0 Report on: 7 puzzles");
  EXPECT_TRUE(fakes.dialogs.Calls().empty());
}

TEST_F(RunFixture, FilterIsReadForEachFile) {
  // The user switches to Completed Only while the second file's name shows.
  int seen = 0;
  fakes.pump.onProcess = [&] {
    if (++seen == 2) filter = Filter::CompletedOnly;
  };
  ScanRun run(Style::Report);
  RunScan(run, {Fixture("demo.qlt"), Fixture("demo.qlt"), Fixture("complete.qlt")}, counter, fakes.ports(), hooks);
  EXPECT_EQ(run.listed(), 2);  // the first demo and the complete file
  EXPECT_EQ(run.header(), "Quillet 3.0 Report on: 2 completed puzzles");
}

TEST_F(RunFixture, StopEndsTheRunAfterTheCurrentFile) {
  bool stop = false;
  hooks.stop = [&] { return stop; };
  fakes.pump.onProcess = [&] { stop = true; };
  ScanRun run(Style::Report);
  RunScan(run, {Fixture("demo.qlt"), Fixture("demo.qlt"), Fixture("demo.qlt")}, counter, fakes.ports(), hooks);
  EXPECT_EQ(run.listed(), 1);

  fakes.pump.onProcess = nullptr;
  fakes.pump.terminated = true;  // the main window has closed
  ScanRun closed(Style::Report);
  hooks.stop = nullptr;
  RunScan(closed, {Fixture("demo.qlt"), Fixture("demo.qlt")}, counter, fakes.ports(), hooks);
  EXPECT_EQ(closed.listed(), 1);
}

TEST_F(RunFixture, EmptyListLeavesTheHeaderEmpty) {
  ScanRun run(Style::Report);
  RunScan(run, {}, counter, fakes.ports(), hooks);
  RunScan(run, {Fixture("notes.txt"), Fixture("empty.qlt")}, counter, fakes.ports(), hooks);
  EXPECT_FALSE(run.header());
  EXPECT_TRUE(run.records().empty());
  EXPECT_TRUE(fakes.dialogs.Calls().empty());
}
