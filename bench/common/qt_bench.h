// Shared pieces of the window benchmarks: a headless Qt main, and temporary
// folders that outlive every benchmark entry and are removed at exit.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench_common {

// Runs the benchmarks named on the command line under an offscreen QApplication
// (unless the caller's environment chose a platform).
inline int RunQtBenchmarks(int& argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// A new empty folder under the system's temporary folder, removed at exit;
// "" when it cannot be made. The path has no trailing slash.
inline std::string MakeTempFolder(const std::string& prefix) {
  struct Made {
    std::vector<std::string> folders;
    ~Made() {
      for (const std::string& f : folders) std::filesystem::remove_all(f);
    }
  };
  static Made made;
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(tmpl.data())) return {};
  made.folders.push_back(tmpl);
  return tmpl;
}

}  // namespace bench_common
