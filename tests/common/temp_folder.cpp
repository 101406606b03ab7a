// A temporary folder for one test, removed with everything in it afterwards.
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace common_test {

TempFolder::TempFolder() {
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern is passed as a mutable buffer
  // and afterwards holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet_test_XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  // The trailing "/" lets callers append file names directly.
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Adds owner read, write and search rights first, so remove_all can get in even if a test took
  // them away. The error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  WriteRaw(path_ + name, bytes);
  return path_ + name;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempFolder::Exists(const std::string& name) const { return std::filesystem::exists(path_ + name); }

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failure to open or to write throws with the path in the message.
  if (!out) throw std::runtime_error("cannot write fixture " + path);
}

}  // namespace common_test
