// The puzzle file type record: the names and captions the program has always
// registered, pointing at the program file that is running.
#include "maker/core/file_type.h"

#include <utility>

namespace maker {

platform::FileTypeRecord PuzzleFileType(const std::string& extension, const std::string& exePath,
                                        std::string iconPng) {
  platform::FileTypeRecord record;
  record.extension = extension;
  record.className = "Quillet3";
  record.description = "Quillet3 Puzzle";
  record.iconPng = std::move(iconPng);
  record.shellVerb = "This_Is_Our_Default_Action";
  record.openCaption = "This is our default action";
  record.programPath = exePath;
  return record;
}

}  // namespace maker
