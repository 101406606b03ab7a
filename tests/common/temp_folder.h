// A temporary folder for one test, removed with everything in it afterwards,
// and small helpers for the files a test writes and reads in it.
#pragma once
#include <string>

namespace common_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // The folder with a trailing "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }
  // Writes the bytes as they are to the named file and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // The bytes of the named file; empty when it cannot be read.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// Writes bytes as they are, for setting up fixtures.
void WriteRaw(const std::string& path, const std::string& bytes);

}  // namespace common_test
