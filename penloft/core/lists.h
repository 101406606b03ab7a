// The two document lists without a window: the program's file names, the
// start-up reading of the list of lists and its first file list, and the
// loading and saving of a list pane, with the messages they show.
#pragma once
#include <string>
#include <vector>

#include "platform/ports/dialogs.h"

namespace penloft {

inline constexpr const char* kLoadFailed = "File could not be loaded.";
inline constexpr const char* kSaveFailed = "File could not be saved";
inline constexpr const char* kIniLoadFailed = "Cannot load ini file: ";
inline constexpr const char* kFirstListFailed = "Can't find first list: ";
inline constexpr const char* kClearedFileListName = "noname.txt";
inline constexpr const char* kClearedListOfListsName = "NoName.Txt";
inline constexpr const char* kClearedEditorName = "NoName.Txt";

// The file names fixed at start, from the program folder (with its "/").
struct StartNames {
  std::string programFolder;
  std::string helpFilePath;         // THelp1.rtf
  std::string listOfListsFileName;  // penloft.ini
  std::string richFileName;         // penloft.rtf
  std::string textFileName;         // penloft.txt
  std::string fileListFileName;     // filelist1.txt
};
StartNames MakeStartNames(const std::string& programFolder);

// What start-up puts in the two panes.
struct StartLists {
  std::vector<std::string> listOfLists;  // lower pane
  std::vector<std::string> fileList;     // upper pane
  std::string fileListFileName;          // the first list's path once it loaded
  bool fileListLoaded = false;
};

// Reads the list of lists when it is a regular file ("Cannot load ini file: "
// + path when it cannot be read), then the file list named by its first line
// when that is a regular file ("Can't find first list: " + path on failure).
// A missing file of either kind is passed over in silence.
StartLists LoadStartLists(const StartNames& names, platform::Dialogs& dialogs);

enum class ListLoad { Missing, Loaded, Failed };

// A click on a list-of-lists line: the named file list, when it exists, is
// read into lines; failure shows "File could not be loaded.". A blank line
// and a missing file leave everything alone.
ListLoad LoadListOfListsLine(const std::string& line, const std::string& programFolder,
                             std::vector<std::string>& lines, std::string& path,
                             platform::Dialogs& dialogs);

// A pane's "Open" and "Save": whole files, one line each, written through a
// temporary file; failure shows the pane's message.
bool LoadListFile(const std::string& path, std::vector<std::string>& lines, platform::Dialogs& dialogs);
bool SaveListFile(const std::string& path, const std::vector<std::string>& lines, platform::Dialogs& dialogs);

}  // namespace penloft
