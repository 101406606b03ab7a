// The program folder, the current folder, path parts and the case-blind
// lookup of dictionary letter files.
#include "common/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>

#include "common/text.h"

namespace common {

namespace {

// A function-local static, created on first call, holds the one folder string that ProgramFolder
// reads and SetProgramFolder replaces.
std::string& ProgramFolderValue() {
  static std::string folder;
  return folder;
}

}  // namespace

const std::string& ProgramFolder() { return ProgramFolderValue(); }

// The stored folder always ends in "/" unless it is empty, so callers can append file names
// directly, as JoinDirect does.
void SetProgramFolder(const std::string& folder) { ProgramFolderValue() = IncludeTrailingSlash(folder); }

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  // readlink adds no terminating NUL, so the string is built from the returned length n. On
  // failure (n <= 0) the current folder is used instead. Example: "/usr/bin/tool" gives
  // "/usr/bin/".
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return IncludeTrailingSlash(GetCurrentDir());
  return ExtractFilePath(std::string(buffer, static_cast<size_t>(n)));
}

// An empty folder is refused without calling chdir.
bool SetCurrentDir(const std::string& folder) { return !folder.empty() && ::chdir(folder.c_str()) == 0; }

std::string AbsolutePath(const std::string& path) {
  // Absolute paths and "" pass through unchanged. When the current folder cannot be read, the
  // relative path is returned as it is. Example: "a.txt" in "/home/x" becomes "/home/x/a.txt".
  if (path.empty() || path[0] == '/') return path;
  const std::string here = GetCurrentDir();
  return here.empty() ? path : IncludeTrailingSlash(here) + path;
}

std::string GetCurrentDir() {
  char buffer[PATH_MAX];
  // getcwd fails, for example, when the path does not fit in PATH_MAX; the result is then "".
  if (!::getcwd(buffer, sizeof buffer)) return std::string();
  return buffer;
}

std::string CannotSetPathMessage(const std::string& folder) { return "Cannot set path: " + folder; }

std::string ExtractFilePath(const std::string& path) {
  // Example: "dir/sub/a.txt" gives "dir/sub/", and "a.txt" gives "".
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// Position of the extension's dot, or npos when the name part has none.
size_t ExtensionDot(const std::string& path) {
  const size_t dot = path.rfind('.');
  // A dot that lies before the last slash belongs to a folder name. Example: "d.x/file" has no
  // extension, while "d/file.txt" returns the position of ".txt".
  if (dot == std::string::npos) return dot;
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > dot) return std::string::npos;
  return dot;
}

}  // namespace

std::string ExtractFileExt(const std::string& path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const size_t dot = ExtensionDot(path);
  // Example: ChangeFileExt("a/b.txt", ".bak") gives "a/b.bak". A name with no extension just has
  // ext appended.
  return (dot == std::string::npos ? path : path.substr(0, dot)) + ext;
}

std::string IncludeTrailingSlash(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts as a file.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsSpecialFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

namespace {
// A letter's two names in folder, upper case first: "A.txt", "a.txt".
std::array<std::string, 2> LetterFileNames(const std::string& folder, char letter) {
  const char upper = UpCase(letter);
  // Only ASCII A–Z gain 32 to become lower case. Any other character keeps UpCase's result, so
  // both names can be the same.
  const char lower = (upper >= 'A' && upper <= 'Z') ? static_cast<char>(upper + 32) : upper;
  return {folder + upper + ".txt", folder + lower + ".txt"};
}
}  // namespace

std::string FindLetterFile(const std::string& folder, char letter) {
  const std::array<std::string, 2> names = LetterFileNames(folder, letter);
  for (const std::string& name : names)
    if (FileExists(name)) return name;
  // When neither file exists, the upper-case name is returned.
  return names[0];
}

std::string FindSpecialLetterEntry(const std::string& folder, char letter) {
  // The upper-case name is tested first, so it wins when both names are special files.
  for (const std::string& name : LetterFileNames(folder, letter))
    if (IsSpecialFile(name)) return name;
  return {};
}

}  // namespace common
