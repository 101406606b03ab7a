// Program folder, current folder, path parts and letter file lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/paths.h"
#include "temp_folder.h"

namespace {

using common_test::TempFolder;
using common_test::WriteRaw;

// Each case pins how a path splits. The folder part runs up to and including the last "/", the
// name is what follows it, and the extension starts at the last dot of the name. So
// "/x/archive.tar.gz" gives only ".gz", and "/home/u/" gives an empty name and extension.
TEST(PathPartsTest, FolderNameAndExtension) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
  };
  const Case cases[] = {
      {"/home/u/puzzle1.qlt", "/home/u/", "puzzle1.qlt", ".qlt"},
      {"puzzle1.qlt", "", "puzzle1.qlt", ".qlt"},
      {"/home/u/", "/home/u/", "", ""},
      {"/a.b/name", "/a.b/", "name", ""},       // a dot in the folder is no extension
      {"/x/archive.tar.gz", "/x/", "archive.tar.gz", ".gz"},
      {"/x/trailing.", "/x/", "trailing.", "."},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // SCOPED_TRACE above adds the path to any failure message, so a failing case in this loop can
    // be told apart.
    EXPECT_EQ(common::ExtractFilePath(c.path), c.folder);
    EXPECT_EQ(common::ExtractFileName(c.path), c.name);
    EXPECT_EQ(common::ExtractFileExt(c.path), c.ext);
  }
  EXPECT_EQ(common::ChangeFileExt("/d/p.qlt", ".rtf"), "/d/p.rtf");
  // A dot in the folder part is not taken as an extension, so the new extension is appended to "p"
  // rather than replacing ".x/p".
  EXPECT_EQ(common::ChangeFileExt("/d.x/p", ".txt"), "/d.x/p.txt");
  EXPECT_EQ(common::JoinDirect("/dict", "A.txt"), "/dictA.txt");  // no separator added
  EXPECT_EQ(common::IncludeTrailingSlash("/d"), "/d/");
  EXPECT_EQ(common::IncludeTrailingSlash("/d/"), "/d/");
  // An empty folder stays empty, so no root "/" is made out of nothing.
  EXPECT_EQ(common::IncludeTrailingSlash(""), "");
}

// ProgramFolder is process-wide state, so the old value is saved here and set back afterwards for
// the other tests.
TEST(ProgramFolderTest, SetWithTrailingSlash) {
  const std::string before = common::ProgramFolder();
  common::SetProgramFolder("/tmp/prog");
  EXPECT_EQ(common::ProgramFolder(), "/tmp/prog/");
  common::SetProgramFolder("/tmp/prog/");
  EXPECT_EQ(common::ProgramFolder(), "/tmp/prog/");
  common::SetProgramFolder(before);
  // The executable's folder must end in "/" and exist.
  const std::string exe = common::ExecutableFolder();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.back(), '/');
  EXPECT_TRUE(common::DirectoryExists(exe));
}

// Puts the current folder back however the test ends.
class RestoreCurrentDir {
 public:
  // Takes the current folder at construction and sets it back in the destructor, so a failed
  // ASSERT that leaves the test early still restores it.
  RestoreCurrentDir() : before_(common::GetCurrentDir()) {}
  ~RestoreCurrentDir() { common::SetCurrentDir(before_); }

 private:
  std::string before_;
};

TEST(CurrentDirTest, SetAndFailWithMessage) {
  TempFolder dir;
  // Declared after the TempFolder so it is destroyed first: the current folder is restored before
  // the temporary folder is removed.
  RestoreCurrentDir restore;
  ASSERT_TRUE(common::SetCurrentDir(dir.path()));
  // Both sides get a trailing slash, and the temp path is made canonical, because the current
  // folder comes back with symlinks resolved and may or may not end in "/".
  EXPECT_EQ(common::IncludeTrailingSlash(common::GetCurrentDir()),
            common::IncludeTrailingSlash(std::filesystem::canonical(dir.path()).string()));
  const std::string missing = dir.path() + "nowhere/";
  EXPECT_FALSE(common::SetCurrentDir(missing));
  EXPECT_FALSE(common::SetCurrentDir(""));
  EXPECT_EQ(common::CannotSetPathMessage(missing), "Cannot set path: " + missing);
}

TEST(LetterFileTest, FoundWhateverTheCase) {
  TempFolder dir;
  const std::string d = dir.path();
  // b.txt exists only in lower case, C.txt only in upper case and E.txt in both; D has no file,
  // and F.txt is a folder.
  WriteRaw(d + "b.txt", "");
  WriteRaw(d + "C.txt", "");
  WriteRaw(d + "E.txt", "");
  WriteRaw(d + "e.txt", "");
  std::filesystem::create_directory(d + "F.txt");  // a folder is no letter file
  struct Case {
    char letter;
    const char* want;
  };
  const Case cases[] = {
      {'B', "b.txt"}, {'b', "b.txt"}, {'C', "C.txt"}, {'c', "C.txt"},
      {'E', "E.txt"}, {'e', "E.txt"},   // both exist: always the upper-case one
      {'D', "D.txt"}, {'F', "F.txt"},   // neither: the upper-case name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(common::FindLetterFile(d, c.letter), d + c.want);
  }
  // FileExists and DirectoryExists each answer false for the other kind of entry.
  EXPECT_TRUE(common::FileExists(d + "b.txt"));
  EXPECT_FALSE(common::FileExists(d + "F.txt"));
  EXPECT_TRUE(common::DirectoryExists(d + "F.txt"));
  EXPECT_FALSE(common::DirectoryExists(d + "b.txt"));
}

}  // namespace
