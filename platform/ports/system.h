// Small desktop services: Esc key state, clipboard, dates, file type
// registration.
#pragma once
#include <string>

namespace platform {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual bool EscDown() const = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;  // Windows-1252
  virtual std::string GetText() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // The file's last change; false when it has none.
  virtual bool FileDate(const std::string& path, DateTime& when) const = 0;
};

// One file type as the program registers it: the extension, its class, the
// icon shown for its files and the open command that starts the program.
struct FileTypeRecord {
  std::string extension;      // with its point, ".qlt"
  std::string className;      // "Quillet3"
  std::string description;    // "Quillet3 Puzzle"
  std::string iconPng;        // the program's icon, PNG bytes
  std::string shellVerb;      // the default action's name
  std::string openCaption;    // the open action's caption
  std::string programPath;    // the open command: this program, given the file
};

class FileTypes {
 public:
  virtual ~FileTypes() = default;
  // Registers the record. On failure false, with the path of the first
  // folder or file that could not be written in failedPath.
  virtual bool Register(const FileTypeRecord& record, std::string* failedPath) = 0;
};

}  // namespace platform
