// A temporary folder for one test, removed with everything in it afterwards.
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

 private:
  std::string path_;
};

// Writes bytes as they are, for setting up fixtures.
void WriteRaw(const std::string& path, const std::string& bytes);

}  // namespace common_test
