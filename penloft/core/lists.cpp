// Start-up of the lists and the list panes' file handling.
#include "penloft/core/lists.h"

#include "common/lines.h"
#include "common/paths.h"
#include "penloft/core/list_line.h"

namespace penloft {

StartNames MakeStartNames(const std::string& programFolder) {
  StartNames n;
  n.programFolder = programFolder;
  // Each name is programFolder with the file name glued straight on, so programFolder must already
  // end in "/".
  n.helpFilePath = programFolder + "THelp1.rtf";
  n.listOfListsFileName = programFolder + "penloft.ini";
  n.richFileName = programFolder + "penloft.rtf";
  n.textFileName = programFolder + "penloft.txt";
  n.fileListFileName = programFolder + "filelist1.txt";
  return n;
}

StartLists LoadStartLists(const StartNames& names, platform::Dialogs& dialogs) {
  StartLists result;
  // The default file-list name stands unless the first list actually loads.
  result.fileListFileName = names.fileListFileName;
  // Only a list of lists that exists but cannot be read shows a message; whatever was read is
  // dropped, so the lower pane starts empty.
  if (common::FileExists(names.listOfListsFileName) &&
      !common::ReadLines(names.listOfListsFileName, result.listOfLists)) {
    result.listOfLists.clear();
    dialogs.ShowMessage(kIniLoadFailed + names.listOfListsFileName);
  }
  // With an empty list of lists the line is empty, so the path tried is programFolder with nothing
  // after it.
  const std::string first = result.listOfLists.empty() ? std::string() : result.listOfLists.front();
  const std::string path = UnFormatFn(first, names.programFolder);
  if (common::FileExists(path)) {
    // On success the path read becomes the file-list name; on failure the upper pane stays empty
    // and the default name is kept.
    if (common::ReadLines(path, result.fileList)) {
      result.fileListFileName = path;
      result.fileListLoaded = true;
    } else {
      result.fileList.clear();
      dialogs.ShowMessage(kFirstListFailed + path);
    }
  }
  return result;
}

ListLoad LoadListOfListsLine(const std::string& line, const std::string& programFolder,
                             std::vector<std::string>& lines, std::string& path,
                             platform::Dialogs& dialogs) {
  // Returning here keeps a blank line from reaching UnFormatFn, which would turn it into
  // programFolder.
  if (IsBlankListLine(line)) return ListLoad::Missing;
  // path is set for every non-blank line, even when the file then turns out missing or unreadable.
  path = UnFormatFn(line, programFolder);
  if (!common::FileExists(path)) return ListLoad::Missing;
  // Reading into a local vector leaves the caller's lines untouched when the read fails.
  std::vector<std::string> read;
  if (!common::ReadLines(path, read)) {
    dialogs.ShowMessage(kLoadFailed);
    return ListLoad::Failed;
  }
  lines = std::move(read);
  return ListLoad::Loaded;
}

bool LoadListFile(const std::string& path, std::vector<std::string>& lines, platform::Dialogs& dialogs) {
  std::vector<std::string> read;
  // As with a list-of-lists line, lines change only after a whole successful read.
  if (!common::ReadLines(path, read)) {
    dialogs.ShowMessage(kLoadFailed);
    return false;
  }
  lines = std::move(read);
  return true;
}

bool SaveListFile(const std::string& path, const std::vector<std::string>& lines, platform::Dialogs& dialogs) {
  // A failed write shows the message and returns false, so the caller keeps its old file name.
  if (!common::WriteLines(path, lines)) {
    dialogs.ShowMessage(kSaveFailed);
    return false;
  }
  return true;
}

}  // namespace penloft
