// The settings file through the main window: the start's read of a file just
// under the size limit and of a 50 MB one (refused), and the close's save of
// the settings text against the writers run one by one, each reading and
// refilling the text. Each prints its time and the ratio to its reference.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/settings.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The default settings followed by note lines up to about `bytes` bytes, in
// a private program folder; the folder, or "" when it cannot be written.
std::string FolderWithSettings(const char* name, size_t bytes) {
  const std::string folder = bench_common::MakeTempFolder(name);
  if (folder.empty()) return {};
  const std::string lists[5] = {"", "words1.txt", "words2.txt", "words3.txt", "words4.txt"};
  std::string text = common::JoinLinesCrLf(maker::DefaultSettingsLines("quotes.txt", lists));
  text.reserve(bytes + 32);
  for (int i = 0; text.size() + 16 < bytes; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "; note %07d\r\n", i);
    text += line;
  }
  if (!common::WriteFileAtomic(folder + "/quillet.ini", text)) return {};
  return folder + "/";
}

// The main window with the close's save step reachable on its own.
class SavingForm : public maker_gui::TForm1 {
 public:
  using maker_gui::TForm1::TForm1;
  using maker_gui::TForm1::SimplySaveIniFile;
};

constexpr size_t kLimitSize = maker::kMaxSettingsFileBytes - 1024;
double startReference = 0;  // seconds of the start with a file just under the limit

// The main window's creation, settings read included.
double TimedStart(const std::string& folder) {
  common::SetProgramFolder(folder);
  bench_common::PumpedPorts pumped;
  const auto t0 = Clock::now();
  maker_gui::TForm1 form(pumped.ports, folder + "Quillet3", {});
  form.FormCreate();
  return Seconds(t0);
}

void BM_StartWithASettingsFileJustUnderTheLimit(benchmark::State& state) {
  const std::string folder = FolderWithSettings("maker-settings-bench-limit", kLimitSize);
  if (folder.empty()) return state.SkipWithError("cannot write the settings file");
  double best = 1e9;
  for (auto _ : state) best = std::min(best, TimedStart(folder));
  startReference = best;
  std::printf("start with a %zu-byte settings file: %.3f s\n", kLimitSize, best);
}
BENCHMARK(BM_StartWithASettingsFileJustUnderTheLimit)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartWithA50MBSettingsFile(benchmark::State& state) {
  const std::string folder = FolderWithSettings("maker-settings-bench-huge", size_t{50} << 20);
  if (folder.empty()) return state.SkipWithError("cannot write the settings file");
  double best = 1e9;
  for (auto _ : state) best = std::min(best, TimedStart(folder));
  std::printf("start with a 50 MB settings file (refused): %.3f s", best);
  if (startReference > 0) std::printf(", ratio to the file under the limit: %.2f", best / startReference);
  std::printf("\n");
}
BENCHMARK(BM_StartWithA50MBSettingsFile)->Iterations(3)->Unit(benchmark::kMillisecond);

// The close's save on a started window with the file just under the limit:
// `oneRead` is the close's own step, otherwise the three writers one by one
// and the text read again to be saved.
double TimedSaves(bool oneRead) {
  const std::string folder = FolderWithSettings("maker-settings-bench-close", kLimitSize);
  if (folder.empty()) return 0;
  common::SetProgramFolder(folder);
  bench_common::PumpedPorts pumped;
  SavingForm form(pumped.ports, folder + "Quillet3", {});
  form.FormCreate();
  auto* text = form.findChild<QTextEdit*>("IniFile");
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    form.LastPuzzleFile = "run" + std::to_string(run) + ".qlt";  // a value that changes the text
    const auto t0 = Clock::now();
    if (oneRead) {
      form.SimplySaveIniFile();
    } else {
      form.SetColorSettings();
      form.SetIniVariables();
      form.SetFontSettings();
      maker::SaveSettingsFile(form.SettingsFilePath, platform::GetLines(text));
    }
    best = std::min(best, Seconds(t0));
  }
  return best;
}

double closeReference = 0;

void BM_CloseSaveWritersOneByOne(benchmark::State& state) {
  for (auto _ : state) closeReference = TimedSaves(false);
  std::printf("close's save, the writers one by one: %.3f s\n", closeReference);
}
BENCHMARK(BM_CloseSaveWritersOneByOne)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CloseSaveOneRead(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) seconds = TimedSaves(true);
  std::printf("close's save, one read: %.3f s", seconds);
  if (closeReference > 0) std::printf(", ratio to the writers one by one: %.2f", seconds / closeReference);
  std::printf("\n");
}
BENCHMARK(BM_CloseSaveOneRead)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
