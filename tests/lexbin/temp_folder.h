// A temporary folder for one test, removed afterwards, with small file helpers.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lexbin_test {

class TempFolder {
 public:
  // mkdtemp fills in the XXXXXX of tmpl's own buffer. The trailing slash lets a name be appended
  // directly.
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lexbin-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    path_ += "/";
  }
  // The error_code overload keeps the destructor from throwing when removal fails.
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }
  // Binary mode writes the bytes as given, so "\r\n" and NULs reach the file unchanged.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ + name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ + name); }

 private:
  std::string path_;
};

}  // namespace lexbin_test
