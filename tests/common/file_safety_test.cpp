// The file reader and writers against what a hostile or unlucky system does:
// links that name no file yet, full disks, FIFOs and huge files, folder syncs,
// and a writer killed at any moment.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/file_syscalls.h"
#include "common/lines.h"
#include "temp_folder.h"
#include "without_root.h"

namespace {

using common_test::ChildSave;
using common_test::GiveUpRoot;
using common_test::Identity;
using common_test::SaveAs;
using common_test::SaveWithoutRoot;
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

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Octal(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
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

// A full disk halfway through the new content: the old file stays whole, the
// message says so, and no temporary file is left.
TEST_F(FileSafetyTest, FullDiskDuringTheWriteLeavesTheOldFileWhole) {
  const std::string path = Path("settings.ini");
  const std::string old = Filler(11090, 1);
  WriteRaw(path, old);
  SyscallSwap swap;
  swap.calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size >= 4096) {
      errno = ENOSPC;
      return -1;
    }
    return common::RealFileSyscalls().write(fd, data, std::min<size_t>(size, 4096));
  };
  std::string error;
  EXPECT_FALSE(common::WriteFileAtomic(path, Filler(20000, 2), &error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
  EXPECT_NE(error.find("(the old file is unchanged)"), std::string::npos) << error;
  EXPECT_EQ(ReadBack(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(FileSafetyTest, NewContentOfAnySizeReplacesTheOldWhole) {
  const std::string path = Path("settings.ini");
  for (size_t size : {size_t{20000}, size_t{300}, size_t{0}}) {
    SCOPED_TRACE(size);
    WriteRaw(path, Filler(11090, 3));
    std::string error;
    ASSERT_TRUE(common::WriteFileAtomic(path, Filler(size, 4), &error)) << error;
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

TEST_F(FullFileSystemTest, FullFileSystemKeepsTheOldSettingsByteForByte) {
  const std::string path = mount_ + "/settings.ini";
  const std::string old = Filler(11090, 5);
  WriteRaw(path, old);
  Fill();
  std::string error;
  EXPECT_FALSE(common::WriteFileAtomic(path, Filler(20000, 6), &error));
  EXPECT_NE(error.find("unchanged"), std::string::npos) << error;
  EXPECT_EQ(ReadBack(path), old);
  // No temporary file is left behind.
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
  // A file that tells no size (a /proc file) is held to the limit by what it
  // turns out to hold: the read grows only up to it, and then refuses.
  std::string whole, error;
  ASSERT_TRUE(common::ReadFileBytes("/proc/self/limits", whole));
  ASSERT_GT(whole.size(), 100u);
  bytes = "kept";
  EXPECT_FALSE(common::ReadFileBytes("/proc/self/limits", bytes, &error, whole.size() / 2));
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
  EXPECT_EQ(bytes, "kept");
  EXPECT_TRUE(common::ReadFileBytes("/proc/self/limits", bytes, nullptr, whole.size() + 100));
  EXPECT_EQ(bytes, whole);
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
    // What the killed save of the round before left is gone again.
    EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"puzzle.qlt"});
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

// A FIFO or a device, at the path or behind links, is never replaced by a
// plain file: the save is refused with the cause and writes nothing.
TEST_F(FileSafetyTest, TargetThatIsNoRegularFileIsRefusedAndNothingWritten) {
  ASSERT_EQ(::mkfifo(Path("fifo.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink("fifo.txt", Path("to-fifo.txt"));
  std::filesystem::create_symlink(Path("to-fifo.txt"), Path("chain.txt"));
  // A device node of our own (as /dev/null is one), where we may make one.
  const bool device = ::mknod(Path("null.dev").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  if (device) std::filesystem::create_symlink(Path("null.dev"), Path("to-device.ini"));
  const std::vector<std::string> before = Entries(dir_.path());
  struct Case {
    const char* name;
    std::string path;
    std::string node;  // the FIFO or device that must stay
    const char* cause;
  };
  std::vector<Case> cases = {
      {"FIFO", Path("fifo.txt"), Path("fifo.txt"), "it is not a regular file"},
      {"link to a FIFO", Path("to-fifo.txt"), Path("fifo.txt"), "is not a regular file"},
      {"chain of links to a FIFO", Path("chain.txt"), Path("fifo.txt"), "is not a regular file"},
  };
  if (device) {
    cases.push_back({"device", Path("null.dev"), Path("null.dev"), "it is not a regular file"});
    cases.push_back({"link to a device", Path("to-device.ini"), Path("null.dev"), "is not a regular file"});
  }
  for (const Case& c : cases) {
    for (bool lines : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (lines ? ", lines" : ", bytes"));
      std::string error;
      EXPECT_FALSE(lines ? common::WriteLines(c.path, {"new"}, &error) : common::WriteFileAtomic(c.path, "new", &error));
      EXPECT_NE(error.find(c.cause), std::string::npos) << error;
      if (c.path != c.node) EXPECT_NE(error.find(c.node), std::string::npos) << error;
      struct stat st {};
      ASSERT_EQ(::lstat(c.node.c_str(), &st), 0);
      EXPECT_TRUE(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) << std::oct << st.st_mode;
      EXPECT_EQ(Entries(dir_.path()), before);
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(Path("to-fifo.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(Path("chain.txt")));
  // A link to a regular file is still written through.
  WriteRaw(Path("plain.txt"), "old");
  std::filesystem::create_symlink("plain.txt", Path("to-plain.txt"));
  ASSERT_TRUE(common::WriteFileAtomic(Path("to-plain.txt"), "new"));
  EXPECT_EQ(ReadBack(Path("plain.txt")), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("to-plain.txt")));
}

// Where no temporary file can be made beside the target, the save is refused
// and the old file is not touched, though the file itself could be written.
TEST_F(FileSafetyTest, FolderThatTakesNoNewFileRefusesTheSave) {
  const std::string folder = Path("ro/");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string path = folder + "settings.ini";
  WriteRaw(path, "old settings that are longer than the new\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const ChildSave r = SaveWithoutRoot(dir_.path(), [&](std::string& error) {
    return common::WriteLines(path, {"[a]", "new"}, &error);
  });
  ::chmod(folder.c_str(), 0755);
  ASSERT_TRUE(r.exited);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("no temporary file can be made in " + folder), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("Permission denied (the old file is unchanged)"), std::string::npos) << r.error;
  EXPECT_EQ(ReadBack(path), "old settings that are longer than the new\r\n");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"settings.ini"});
}

// Another user watches the folder and opens every new file the moment it
// appears, holding it open: during saves of a private file none of the
// temporary files lets that user in, so none can be read later.
TEST_F(FileSafetyTest, OtherUserCannotOpenTheTemporaryFileOfAPrivateSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can watch as another user";
  const std::string path = Path("private.ini");
  WriteRaw(path, "secret\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ::chmod(dir_.path().c_str(), 0755);
  int ready[2], stop[2], report[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(stop), 0);
  ASSERT_EQ(::pipe(report), 0);
  const pid_t watcher = ::fork();
  ASSERT_GE(watcher, 0);
  if (watcher == 0) {
    ::close(ready[0]);
    ::close(stop[1]);  // else the end of the saves would never be seen
    ::close(report[0]);
    if (!GiveUpRoot()) ::_exit(3);
    const int watch = ::inotify_init1(IN_CLOEXEC);
    // The renames are watched too: two creations of one name in a row with
    // nothing between them would reach the watcher as one.
    if (watch < 0 || ::inotify_add_watch(watch, dir_.path().c_str(), IN_CREATE | IN_MOVED_FROM) < 0) ::_exit(4);
    if (::write(ready[1], "r", 1) != 1) ::_exit(5);
    long created = 0, opened = 0;
    std::vector<int> held;
    alignas(inotify_event) char events[8192];
    pollfd waits[2] = {{watch, POLLIN, 0}, {stop[0], POLLIN, 0}};
    for (;;) {
      if (::poll(waits, 2, -1) < 0) continue;
      if (waits[0].revents & POLLIN) {
        const ssize_t n = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < n;) {
          const auto* e = reinterpret_cast<const inotify_event*>(events + at);
          at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
          if (e->len == 0 || !(e->mask & IN_CREATE)) continue;
          ++created;
          const int fd = ::open((dir_.path() + e->name).c_str(), O_RDONLY | O_CLOEXEC);
          if (fd >= 0) {
            ++opened;
            held.push_back(fd);
          }
        }
      } else if (waits[1].revents) {
        break;
      }
    }
    const std::string counts = std::to_string(created) + " " + std::to_string(opened);
    ::_exit(::write(report[1], counts.data(), counts.size()) > 0 ? 0 : 6);
  }
  ::close(ready[1]);
  ::close(stop[0]);
  ::close(report[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the watcher did not start";
  SyscallSwap swap;
  swap.calls().fsync = [](int) { return 0; };
  constexpr int kSaves = 400;
  for (int round = 0; round < kSaves; ++round) {
    std::string error;
    ASSERT_TRUE(common::WriteFileAtomic(path, "secret " + std::to_string(round) + "\r\n", &error)) << error;
  }
  ::close(stop[1]);
  char counts[64] = {};
  const ssize_t got = ::read(report[0], counts, sizeof counts - 1);
  int status = 0;
  ASSERT_EQ(::waitpid(watcher, &status, 0), watcher);
  ::close(ready[0]);
  ::close(report[0]);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_GT(got, 0);
  long created = 0, opened = 0;
  ASSERT_EQ(std::sscanf(counts, "%ld %ld", &created, &opened), 2) << counts;
  EXPECT_EQ(created, kSaves) << "the watcher missed saves";
  EXPECT_EQ(opened, 0) << "of " << created << " temporary files";
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A save keeps the old file's group, so that the group that could read it
// still can and no other group gains it; where the saver may not give the new
// file that group, no group at all can reach it (nor run it as its group).
TEST_F(FileSafetyTest, SaveKeepsTheOldFilesGroupOrLetsNoGroupIn) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can save as a user of two groups";
  // Numeric ids: no entries in /etc/passwd or /etc/group are needed.
  constexpr uid_t kSaver = 61001, kOther = 61002;
  constexpr gid_t kOwn = 61010, kSecret = 61011, kForeign = 61012;
  const Identity saver{kSaver, kOwn, {kOwn, kSecret}};
  const Identity root{0, 0, {0}};
  struct Case {
    const char* name;
    const Identity& who;
    uid_t owner;
    gid_t group;
    mode_t mode;
    gid_t groupAfter;
    mode_t modeAfter;
  };
  const Case cases[] = {
      {"the saver's other group", saver, kSaver, kSecret, 0640, kSecret, 0640},
      {"the saver's primary group", saver, kSaver, kOwn, 0660, kOwn, 0660},
      {"another user's file open to the saver's group", saver, kOther, kSecret, 0660, kSecret, 0660},
      {"a group the saver is not in", saver, kSaver, kForeign, 0664, kOwn, 0604},
      {"a setgid program of a group the saver is not in", saver, kSaver, kForeign, 02750, kOwn, 0700},
      {"root saves a user's file", root, kSaver, kSecret, 0640, kSecret, 0640},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Path("f" + std::to_string(round++) + "/");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chown(folder.c_str(), kSaver, kOwn), 0);
    const std::string path = folder + "secret.txt";
    WriteRaw(path, "old\r\n");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);  // after the chown, which drops a setgid bit
    const ChildSave r = SaveAs(c.who, dir_.path(), [&](std::string& error) {
      return common::WriteFileAtomic(path, "new\r\n", &error);
    });
    ASSERT_TRUE(r.exited);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ReadBack(path), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, c.groupAfter);
    EXPECT_EQ(Octal(st.st_mode & 07777), Octal(c.modeAfter));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"secret.txt"});
  }
}

// The temporary files of killed saves are removed by the next save to their
// folder; anything else that looks like one stays.
TEST_F(FileSafetyTest, NextSaveRemovesTheTemporaryFilesOfKilledSaves) {
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getppid());
  std::filesystem::create_directory(Path("other"));
  WriteRaw(Path("keep-me.txt"), "linked to");
  const std::vector<std::string> removed = {".quillet-" + dead + "-0.tmp", ".quillet-" + dead + "-17.tmp"};
  const std::vector<std::string> plainKept = {
      ".quillet-" + alive + "-0.tmp",  // its save may still be running
      ".quillet-" + dead + "-0.tmp.bak", "quillet-" + dead + "-0.tmp", ".quillet-" + dead + ".tmp",
      ".quillet--0.tmp", ".quillet-" + dead + "-.tmp", ".quillet-x" + dead + "-0.tmp", ".quillet-" + dead + "-0x.tmp",
  };
  for (const std::string& name : removed) WriteRaw(Path(name), "half a save");
  for (const std::string& name : plainKept) WriteRaw(Path(name), "not ours");
  // A link of that name is no file of ours, nor is a folder.
  const std::string link = ".quillet-" + dead + "-1.tmp";
  std::filesystem::create_symlink(Path("keep-me.txt"), Path(link));
  const std::string folder = ".quillet-" + dead + "-2.tmp";
  std::filesystem::create_directory(Path(folder));
  // Another folder's leftovers wait for a save there.
  WriteRaw(Path("other/.quillet-" + dead + "-0.tmp"), "half a save");

  std::string error;
  ASSERT_TRUE(common::WriteFileAtomic(Path("puzzle.qlt"), "saved", &error)) << error;
  for (const std::string& name : removed) EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
  for (const std::string& name : plainKept) EXPECT_EQ(ReadBack(Path(name)), "not ours") << name;
  EXPECT_TRUE(std::filesystem::is_symlink(Path(link)));
  EXPECT_EQ(ReadBack(Path("keep-me.txt")), "linked to");
  EXPECT_TRUE(std::filesystem::is_directory(Path(folder)));
  EXPECT_TRUE(std::filesystem::exists(Path("other/.quillet-" + dead + "-0.tmp")));
  EXPECT_EQ(ReadBack(Path("puzzle.qlt")), "saved");
}

// A save in a folder that takes no new file is killed at random moments,
// each write slowed down so that a kill lands while bytes go out: the file
// is always the old one whole.
TEST_F(FileSafetyTest, WriterKilledInAFolderThatTakesNoNewFileLeavesTheOldWhole) {
  const std::string folder = Path("ro/");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string path = folder + "quillet.ini";
  SyscallSwap swap;
  swap.calls().fsync = [](int) { return 0; };
  swap.calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
    ::usleep(20);
    return common::RealFileSyscalls().write(fd, data, std::min<size_t>(size, 2048));
  };
  auto content = [](int round) { return Filler(30000 + static_cast<size_t>(round % 7) * 1000, static_cast<char>(round)); };
  // A save where it may make files sets the range of the kill moments.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(common::WriteFileAtomic(path, content(0)));
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  ::chmod(dir_.path().c_str(), 0755);
  std::mt19937 random(31);
  std::uniform_int_distribution<long> moment(0, 2 * took.count() + 200);
  int refused = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    WriteRaw(path, content(round));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!GiveUpRoot()) ::_exit(3);
      ::_exit(common::WriteFileAtomic(path, content(round + 1)) ? 0 : 1);
    }
    ::usleep(static_cast<useconds_t>(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 1);  // refused, never saved
      ++refused;
    }
    const std::string now = ReadBack(path);
    EXPECT_TRUE(now == content(round)) << now.size() << " bytes";
  }
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"quillet.ini"});
  RecordProperty("refused before the kill", refused);
}

}  // namespace
