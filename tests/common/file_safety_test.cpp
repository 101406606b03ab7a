// The file reader and writers against what a hostile or unlucky system does:
// links that name no file yet, full disks, FIFOs and huge files, folder syncs,
// and a writer killed at any moment.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/file_syscalls.h"
#include "common/lines.h"
#include "temp_folder.h"

namespace {

using common_test::TempFolder;
using common_test::WriteRaw;

std::string ReadBack(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(common::ReadFileBytes(path, bytes)) << path;
  return bytes;
}

std::string Filler(size_t size, char seed) {
  std::string s(size, ' ');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (seed + i) % 26);
  return s;
}

// Swaps some of the writers' system calls for the life of the object.
class SyscallSwap {
 public:
  SyscallSwap() = default;
  ~SyscallSwap() { common::CurrentFileSyscalls() = common::RealFileSyscalls(); }
  common::FileSyscalls& calls() { return common::CurrentFileSyscalls(); }
};

class FileSafetyTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.path() + name; }
  TempFolder dir_;
};

TEST_F(FileSafetyTest, DanglingLinkIsWrittenThroughAndStaysALink) {
  std::filesystem::create_directory(Path("sub"));
  struct Case {
    const char* name;
    std::string link;
    std::string pointsTo;  // as stored in the link
    std::string lands;     // where the bytes must arrive
  } cases[] = {
      {"absolute", Path("abs.txt"), Path("abs-target.txt"), Path("abs-target.txt")},
      // Relative to the link's folder, not to the current folder.
      {"relative", Path("sub/rel.txt"), "../rel-target.txt", Path("rel-target.txt")},
      {"chain", Path("chain.txt"), "abs.txt", Path("abs-target.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(c.lands);
    std::filesystem::create_symlink(c.pointsTo, c.link);
    std::string error;
    ASSERT_TRUE(common::WriteFileAtomic(c.link, std::string("new ") + c.name, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    EXPECT_EQ(std::filesystem::read_symlink(c.link).string(), c.pointsTo);
    EXPECT_EQ(ReadBack(c.lands), std::string("new ") + c.name);
  }
}

TEST_F(FileSafetyTest, LinkThatCannotBeWrittenThroughIsRefusedAndKept) {
  struct Case {
    const char* name;
    std::string pointsTo;
    const char* cause;
  } cases[] = {
      {"into a missing folder", Path("nowhere/file.txt"), "No such file"},
      {"a loop", "loop.txt", "symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = Path("loop.txt");
    std::filesystem::remove(link);
    std::filesystem::create_symlink(c.pointsTo, link);
    std::string error;
    EXPECT_FALSE(common::WriteFileAtomic(link, "new", &error));
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), c.pointsTo);
  }
}

// Records each fsync: whether it was a folder, and what the target held then.
struct SyncLog {
  static inline std::vector<std::string> events;
  static inline std::string target;
  static int Record(int fd) {
    struct stat st {};
    ::fstat(fd, &st);
    std::string held;
    common::ReadFileBytes(target, held);
    events.push_back(std::string(S_ISDIR(st.st_mode) ? "folder:" : "file:") + held);
    return common::RealFileSyscalls().fsync(fd);
  }
};

TEST_F(FileSafetyTest, FolderIsSyncedAfterTheRename) {
  SyncLog::target = Path("synced.txt");
  SyncLog::events.clear();
  WriteRaw(SyncLog::target, "old");
  SyscallSwap swap;
  swap.calls().fsync = SyncLog::Record;
  ASSERT_TRUE(common::WriteFileAtomic(SyncLog::target, "new"));
  // The temporary file first (the target still old), then its folder with
  // the new name in place.
  EXPECT_EQ(SyncLog::events, (std::vector<std::string>{"file:old", "folder:new"}));
}

TEST_F(FileSafetyTest, InPlaceRewriteThatCannotReserveSpaceLeavesTheOldFileWhole) {
  const std::string path = Path("settings.ini");
  const std::string old = Filler(11090, 1);
  WriteRaw(path, old);
  SyscallSwap swap;
  swap.calls().fallocate = [](int, off_t, off_t) { return ENOSPC; };
  std::string error;
  EXPECT_FALSE(common::OverwriteFileInPlace(path, Filler(20000, 2), &error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
  EXPECT_NE(error.find("unchanged"), std::string::npos) << error;
  EXPECT_EQ(ReadBack(path), old);
}

TEST_F(FileSafetyTest, InPlaceRewriteWritesOverAndCutsToSize) {
  const std::string path = Path("settings.ini");
  for (size_t size : {size_t{20000}, size_t{300}, size_t{0}}) {
    SCOPED_TRACE(size);
    WriteRaw(path, Filler(11090, 3));
    std::string error;
    ASSERT_TRUE(common::OverwriteFileInPlace(path, Filler(size, 4), &error)) << error;
    EXPECT_EQ(ReadBack(path), Filler(size, 4));
  }
}

// A small file system of its own, where one can be mounted (root).
class FullFileSystemTest : public FileSafetyTest {
 protected:
  void SetUp() override {
    mount_ = Path("fs");
    std::filesystem::create_directory(mount_);
    if (::mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here";
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount2(mount_.c_str(), MNT_DETACH);
  }
  // Fills the file system to the last byte.
  void Fill() {
    const int fd = ::open((mount_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
  }
  std::string mount_;
  bool mounted_ = false;
};

TEST_F(FullFileSystemTest, InPlaceRewriteKeepsTheOldSettingsByteForByte) {
  const std::string path = mount_ + "/settings.ini";
  const std::string old = Filler(11090, 5);
  WriteRaw(path, old);
  Fill();
  std::string error;
  EXPECT_FALSE(common::OverwriteFileInPlace(path, Filler(20000, 6), &error));
  EXPECT_NE(error.find("unchanged"), std::string::npos) << error;
  EXPECT_EQ(ReadBack(path), old);
  // The atomic writer fails as cleanly, and leaves no temporary file.
  EXPECT_FALSE(common::WriteFileAtomic(path, Filler(20000, 6), &error));
  EXPECT_EQ(ReadBack(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mount_), {}), 2);
}

TEST_F(FileSafetyTest, WhatIsNoRegularFileOrTooLargeIsRefusedQuickly) {
  const std::string fifo = Path("fifo.qlt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string sparse = Path("sparse.qlt");
  {
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(common::kMaxReadBytes) + 1), 0);
    ::close(fd);
  }
  struct Case {
    std::string path;
    const char* cause;
  } cases[] = {
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {sparse, "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    std::string bytes = "kept", error;
    EXPECT_FALSE(common::ReadFileBytes(c.path, bytes, &error));
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_EQ(bytes, "kept");
    std::vector<std::string> lines;
    EXPECT_FALSE(common::ReadLines(c.path, lines));
    EXPECT_FALSE(common::CheckReadableFile(c.path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  std::string bytes;
  EXPECT_FALSE(common::ReadFileBytes(Path("fifo.qlt"), bytes, nullptr, 10));
  WriteRaw(Path("small.txt"), "0123456789");
  EXPECT_TRUE(common::ReadFileBytes(Path("small.txt"), bytes, nullptr, 10));
  EXPECT_FALSE(common::ReadFileBytes(Path("small.txt"), bytes, nullptr, 9));
}

// A child saving a file is killed at random moments: the file is always the
// old content or the new one whole, and the next save succeeds.
TEST_F(FileSafetyTest, WriterKilledAtAnyMomentLeavesOldOrNewWhole) {
  const std::string path = Path("puzzle.qlt");
  // A killed process loses no written data, so the syncs (which only guard
  // against power loss) are left out here to keep the 200 rounds short.
  SyscallSwap swap;
  swap.calls().fsync = [](int) { return 0; };
  auto content = [](int round) { return Filler(60000 + static_cast<size_t>(round % 7) * 1000, static_cast<char>(round)); };
  // One save's duration sets the range of the kill moments.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(common::WriteFileAtomic(path, content(0)));
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(29);
  std::uniform_int_distribution<long> moment(0, 2 * took.count() + 200);
  int caughtMidway = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::string error;
    ASSERT_TRUE(common::WriteFileAtomic(path, content(round), &error)) << error;
    const std::string next = content(round + 1);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      common::WriteFileAtomic(path, next);
      ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) ++caughtMidway;
    const std::string now = ReadBack(path);
    EXPECT_TRUE(now == content(round) || now == next) << now.size() << " bytes";
  }
  RecordProperty("killed before the end", caughtMidway);
}

}  // namespace
