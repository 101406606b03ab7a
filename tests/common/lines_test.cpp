// Reading and writing whole 8-bit text files: line ends, round trips, and
// failures that leave the old file alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/lines.h"
#include "temp_folder.h"
#include "without_root.h"

namespace {

using common_test::TempFolder;
using common_test::WriteRaw;
using Lines = std::vector<std::string>;

std::string HighBytes() {
  std::string s;
  for (int b = 0x80; b <= 0xFF; ++b) s.push_back(static_cast<char>(b));
  return s;
}

TEST(SplitLinesTest, EveryLineBreakForm) {
  struct Case {
    std::string text;
    Lines want;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},           // missing last line break
      {"a\n\rb", {"a", "", "b"}},       // LF then a lone CR: two breaks
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"mixed\rends\nhere\r\n", {"mixed", "ends", "here"}},
      {std::string("n\0l\r\n", 5), {std::string("n\0l", 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(common::SplitLines(c.text), c.want);
  }
}

class FileRoundTripTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.path() + name; }
  std::string ReadBack(const std::string& path) const {
    std::string bytes;
    EXPECT_TRUE(common::ReadFileBytes(path, bytes));
    return bytes;
  }
  TempFolder dir_;
};

TEST_F(FileRoundTripTest, ReadAndWrittenBackComesOutCrLf) {
  const std::string high = HighBytes();
  struct Case {
    const char* name;
    std::string stored;
    std::string written;
  };
  const Case cases[] = {
      {"crlf", "one\r\n" + high + "\r\n\r\nlast\r\n", "one\r\n" + high + "\r\n\r\nlast\r\n"},
      {"lf", "one\n" + high + "\n\nlast\n", "one\r\n" + high + "\r\n\r\nlast\r\n"},
      {"cr", "one\r" + high + "\r\rlast\r", "one\r\n" + high + "\r\n\r\nlast\r\n"},
      {"no last break", "one\r\nlast", "one\r\nlast\r\n"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("f.txt");
    WriteRaw(path, c.stored);
    Lines lines;
    std::string error;
    ASSERT_TRUE(common::ReadLines(path, lines, &error)) << error;
    ASSERT_TRUE(common::WriteLines(path, lines, &error)) << error;
    EXPECT_EQ(ReadBack(path), c.written);
  }
}

// A file is read a piece at a time: a CR LF, a lone CR or an LF CR cut by a
// piece's end reads as in one block, whatever size the pieces are (every
// 4 kB boundary of a 6.5 MB file holds one, and each kind falls on a 1 MB one).
TEST_F(FileRoundTripTest, LineBreaksAcrossAnyReadBoundaryReadAsInOneBlock) {
  std::string text(6656 * 1024, 'x');
  for (size_t m = 1; m * 4096 < text.size(); ++m) {
    const size_t b = m * 4096;
    static const char* const kBreaks[] = {"\r\n", "\ry", "\n\r", "yy", "\r\r", "\n\n"};
    text.replace(b - 1, 2, kBreaks[m % 256 == 0 ? m / 256 % 6 : m % 6]);
    if (m % 7 == 0) text.replace(b - 300, 300, std::string(300, '\n'));  // empty lines
  }
  for (const char* end : {"", "\r", "\r\n", "\n", "last"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(end)));
    const std::string bytes = text + end;
    const std::string path = Path("big.txt");
    WriteRaw(path, bytes);
    Lines lines;
    std::string error;
    ASSERT_TRUE(common::ReadLines(path, lines, &error)) << error;
    EXPECT_TRUE(lines == common::SplitLines(bytes)) << lines.size() << " lines";
  }
}

TEST_F(FileRoundTripTest, UnreadableFileFailsWithAMessage) {
  Lines lines = {"kept"};
  std::string error;
  EXPECT_FALSE(common::ReadLines(Path("missing.txt"), lines, &error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
  EXPECT_EQ(lines, Lines{"kept"});  // a failed read changes nothing

  error.clear();
  EXPECT_FALSE(common::ReadLines(dir_.path(), lines, &error));  // a folder
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(lines, Lines{"kept"});
}

TEST_F(FileRoundTripTest, FailedWriteKeepsTheOldFileAndLeavesNoLeftovers) {
  // A path below a plain file can never be created, whoever runs the test.
  const std::string blocker = Path("blocker");
  WriteRaw(blocker, "old\r\n");
  std::string error;
  EXPECT_FALSE(common::WriteLines(blocker + "/child.txt", {"x"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(common::WriteLines(dir_.path(), {"x"}, &error));  // a folder
  EXPECT_FALSE(common::WriteLines("", {"x"}, &error));
  EXPECT_EQ(ReadBack(blocker), "old\r\n");
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

TEST_F(FileRoundTripTest, WriteReplacesWholeAndKeepsTheMode) {
  const std::string path = Path("mode.txt");
  WriteRaw(path, "a much longer old content\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(common::WriteFileAtomic(path, "new"));
  EXPECT_EQ(ReadBack(path), "new");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The temporary file is private while it is written; what the rename puts
// in place has the mode the file had, or for a new file the one the umask
// gives.
TEST_F(FileRoundTripTest, NewFileTakesTheUmasksModeAndAnOldFileKeepsItsOwn) {
  struct Case {
    const char* name;
    mode_t umask;
    int oldMode;  // -1: no file yet
    mode_t want;
  } cases[] = {
      {"new, umask 022", 022, -1, 0644}, {"new, umask 002", 002, -1, 0664}, {"new, umask 077", 077, -1, 0600},
      {"new, umask 027", 027, -1, 0640}, {"old 0600", 022, 0600, 0600},     {"old 0664", 077, 0664, 0664},
      {"old 0640", 002, 0640, 0640},
  };
  const mode_t saved = ::umask(022);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("mode" + std::to_string(n++) + ".txt");
    if (c.oldMode >= 0) {
      WriteRaw(path, "old");
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.oldMode)), 0);
    }
    ::umask(c.umask);
    std::string error;
    const bool ok = common::WriteFileAtomic(path, "new", &error);
    ::umask(022);
    ASSERT_TRUE(ok) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.want) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(ReadBack(path), "new");
  }
  ::umask(saved);
}

TEST_F(FileRoundTripTest, WriteThroughALinkKeepsTheLink) {
  const std::string target = Path("target.txt");
  const std::string link = Path("link.txt");
  WriteRaw(target, "old");
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(common::WriteFileAtomic(link, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBack(target), "new");
}

// Saved by a user who is not root, in a folder open to all, so that only
// the file's own mode can refuse the save.
TEST_F(FileRoundTripTest, ReadOnlyFileIsNotReplaced) {
  const std::string folder = Path("open/");
  ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  const std::string path = folder + "ro.txt";
  WriteRaw(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const common_test::ChildSave r = common_test::SaveWithoutRoot(dir_.path(), [&](std::string& error) {
    return common::WriteFileAtomic(path, "new", &error);
  });
  ASSERT_TRUE(r.exited);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Permission denied"), std::string::npos) << r.error;
  EXPECT_EQ(ReadBack(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(FileRoundTripTest, LongestFileNameCanBeWritten) {
  const std::string path = Path(std::string(255, 'n'));
  std::string error;
  ASSERT_TRUE(common::WriteLines(path, {"x"}, &error)) << error;
  EXPECT_EQ(ReadBack(path), "x\r\n");
}

}  // namespace
