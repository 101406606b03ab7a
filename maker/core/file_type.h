// The puzzle file type as the program registers it at every start: the
// extension's class, description, icon and open command in one record.
#pragma once
#include <string>

#include "platform/ports/system.h"

namespace maker {

// The record for an extension (".qlt") opened by the program at exePath,
// whose icon is the PNG iconPng.
platform::FileTypeRecord PuzzleFileType(const std::string& extension, const std::string& exePath,
                                        std::string iconPng);

}  // namespace maker
