// Paths and folders: the program folder, path parts, direct joining, letter
// files found whatever the case of their name.
#pragma once
#include <string>

namespace common {

// The program folder with its trailing "/", set once at start (tests set
// their own temporary folder).
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);  // adds the trailing "/"
// The folder of the running executable, with "/".
std::string ExecutableFolder();

// Makes the folder current; false when it cannot.
bool SetCurrentDir(const std::string& folder);
std::string GetCurrentDir();  // without a trailing "/"
// "Cannot set path: " + folder
std::string CannotSetPathMessage(const std::string& folder);

// A relative path made absolute against the current folder, so that a later
// change of folder does not change the file it names; "" stays "".
std::string AbsolutePath(const std::string& path);

// Folder part including the last "/" ("" when none).
std::string ExtractFilePath(const std::string& path);
// The name after the last "/".
std::string ExtractFileName(const std::string& path);
// The extension with its dot (".txt"), or "" when the name has none.
std::string ExtractFileExt(const std::string& path);
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// Folder and name joined as they are: no separator is added.
inline std::string JoinDirect(const std::string& folder, const std::string& name) { return folder + name; }
// Ensures one trailing "/" (an empty folder stays empty).
std::string IncludeTrailingSlash(const std::string& folder);

bool FileExists(const std::string& path);       // a regular file
bool DirectoryExists(const std::string& path);
// There (links followed) but neither a regular file nor a folder: a FIFO, a
// device or a socket, which a read would block on or fail.
bool IsSpecialFile(const std::string& path);

// The dictionary file of a letter in folder (which ends in "/" or is empty):
// the existing one of "A.txt" / "a.txt", upper case first when both exist;
// when neither exists, the upper-case name.
std::string FindLetterFile(const std::string& folder, char letter);
// The first of the letter's two names that is a special file; empty when
// neither is.
std::string FindSpecialLetterEntry(const std::string& folder, char letter);

}  // namespace common
