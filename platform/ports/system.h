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

class FileTypes {
 public:
  virtual ~FileTypes() = default;
  // Registers an extension (".qlt") for a program; false with error on failure.
  virtual bool Register(const std::string& extension, const std::string& className,
                        const std::string& description, const std::string& programPath,
                        const std::string& iconPath, std::string* error) = 0;
};

}  // namespace platform
