// Big texts entering the main window's text controls the user's ways, in the
// shown window: each timed until the window has painted, against a read and
// split of the same file.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/puzzle_browse_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Created on the first call and kept for the whole run. The trailing slash lets names be appended
// directly. Every file below is written into this one folder, so two calls with the same name
// overwrite each other.
const std::string& Folder() {
  static const std::string folder = bench_common::MakeTempFolder("maker-ways-bench") + "/";
  return folder;
}

// The example puzzle, then `padding` short lines, then (when given) one line
// of `longLine` bytes that no section reads.
std::string PuzzleFile(const char* name, int padding, size_t longLine = 0) {
  std::string bytes;
  // If the example can't be read, the result is an empty path.
  if (!common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes)) return {};
  // Padding lines read "pad N" with N wrapping at 1,000,000, so every line stays short: i =
  // 1,000,005 writes "pad 5".
  for (int i = 0; i < padding; ++i) bytes += "pad " + std::to_string(i % 1000000) + "\r\n";
  if (longLine > 0) {
    std::string line(longLine, 'x');
    // A space every tenth byte turns the line into nine-letter runs of x. A 10,000,000-byte line
    // gets 1,000,000 spaces.
    for (size_t i = 0; i < longLine; i += 10) line[i] = ' ';
    bytes += line + "\r\n";
  }
  const std::string path = Folder() + name;
  // The path comes back only when the atomic write succeeded; otherwise the result is "".
  return common::WriteFileAtomic(path, bytes) ? path : std::string();
}

// Lines of a text file of about 35 bytes each.
std::string TextFile(const char* name, int lines) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(lines) * 36);
  for (int i = 0; i < lines; ++i) bytes += "line " + std::to_string(i) + " of a text opened whole\r\n";
  const std::string path = Folder() + name;
  return common::WriteFileAtomic(path, bytes) ? path : std::string();
}

// The reference for Report is the faster of two reads and splits. DoNotOptimize keeps the split
// from being dropped.
double ReadAndSplit(const std::string& path) {
  double best = 1e9;
  for (int k = 0; k < 2; ++k) {
    const auto t0 = Clock::now();
    std::string bytes;
    common::ReadFileBytes(path, bytes);
    std::vector<std::string> lines = common::SplitLines(bytes);
    benchmark::DoNotOptimize(lines.data());
    best = std::min(best, Since(t0));
  }
  return best;
}

// Member order carries the setup. folder is built first, and Make sets the program folder before
// the form reads it. pumped comes before form, so its ports exist when the form takes them.
// Members are destroyed in reverse, so browser goes before form.
struct Window {
  Window() : folder(Make()), form(pumped.ports, folder + "Quillet3", {}) {
    // The browser is attached before the window is shown and pumped.
    form.AttachBrowseForm(&browser);
    pumped.Show(form);
  }
  static std::string Make() {
    const std::string f = bench_common::MakeTempFolder("maker-ways-window") + "/";
    common::SetProgramFolder(f);
    return f;
  }
  QTextEdit* Output() { return form.findChild<QTextEdit*>("OutputEditor"); }
  // The name must match an action in the form, because the found pointer is used without a check.
  void Trigger(const char* name) { form.findChild<QAction*>(name)->trigger(); }
  std::string folder;
  bench_common::PumpedPorts pumped;
  maker_gui::TForm1 form;
  maker_gui::TBrowseForm browser;
};

// The reference is measured after the timed work, on the same path. "held" means HeldLines
// returned a non-null value, so the editor keeps the text as lines rather than in its document.
void Report(const char* what, const std::string& path, double seconds, QTextEdit* output) {
  const double reference = ReadAndSplit(path);
  std::printf("%s: %.3f s (read and split %.3f s, ratio %.1f), %d lines, %s\n", what, seconds, reference,
              seconds / reference, platform::LineCount(output),
              platform::HeldLines(*output) ? "held" : "in the document");
}

void BM_BrowserClickOnAThreeMillionLineFile(benchmark::State& state) {
  const std::string path = PuzzleFile("big.qlt", 3'000'000);
  Window w;
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // This calls the synopsis directly, without a selection in the file list. The time covers the
    // pump and a repaint of both windows.
    w.browser.MakeInfoReport(path);
    QApplication::processEvents();
    w.form.repaint();
    w.browser.repaint();
    seconds = Since(t0);
  }
  Report("browser click, 3 M lines", path, seconds, w.Output());
}
BENCHMARK(BM_BrowserClickOnAThreeMillionLineFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// Down arrow over five big files at a key's repeat rate, as a user holding
// the key goes: timed until the synopsis of the last one shows, with the
// longest time the window did not answer (a key's handling or a pump).
void BM_BrowserArrowsOverFiveThreeMillionLineFiles(benchmark::State& state) {
  const std::string path = PuzzleFile("big.qlt", 3'000'000);
  const std::string folder = bench_common::MakeTempFolder("maker-ways-arrows");
  for (int k = 0; k < 5; ++k) {
    const std::string name = folder + "/big" + std::to_string(k) + ".qlt";
    // All five names point at one file through hard links. A copy is made only when linking fails.
    if (::link(path.c_str(), name.c_str()) != 0) std::filesystem::copy_file(path, name);
  }
  Window w;
  w.browser.ShowAt(folder);
  platform::FileListBox* files = w.browser.FileListBox1;
  double seconds = 0, longest = 0;
  for (auto _ : state) {
    // Each iteration starts again on big0 with an empty synopsis, so the wait below can only end
    // on the new one.
    files->SelectName("big0.qlt");
    files->setFocus();
    w.browser.InfoOut->clear();
    QApplication::processEvents();
    const auto t0 = Clock::now();
    auto last = t0;
    // Called after each key and each pump, this keeps the longest gap between two returns to the
    // benchmark, which is the longest time the window did not answer.
    auto answered = [&] {
      const auto now = Clock::now();
      longest = std::max(longest, std::chrono::duration<double>(now - last).count());
      last = now;
    };
    // Four presses move the selection from big0 to big4.
    for (int k = 1; k < 5; ++k) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(files, &press);
      answered();
      // The keyboard's repeat interval, the window answering meanwhile.
      const auto next = Clock::now() + std::chrono::milliseconds(33);
      while (Clock::now() < next) {
        QApplication::processEvents();
        answered();
      }
    }
    // Until the last file's synopsis shows and the window has painted.
    while (platform::GetLines(w.browser.InfoOut).empty() || files->FileName() != folder + "/big4.qlt" ||
           platform::LineCount(w.Output()) < 3'000'000) {
      // Each pump runs for at most 5 ms. The loop ends once there is a synopsis, big4 is selected
      // and the output editor holds at least 3,000,000 lines.
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      answered();
      // This caps the wait at 60 seconds, so a state that is never reached still ends with a time.
      if (Since(t0) > 60) break;
    }
    w.browser.repaint();
    answered();
    seconds = Since(t0);
  }
  std::printf("longest time the window did not answer: %.3f s; synopsis: %s\n", longest,
              platform::GetLines(w.browser.InfoOut).empty() ? "(none)" : platform::GetLines(w.browser.InfoOut)[0].c_str());
  Report("browser, Down arrow over five 3 M-line files", path, seconds, w.Output());
}
BENCHMARK(BM_BrowserArrowsOverFiveThreeMillionLineFiles)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenOutputEditor(benchmark::State& state, int lines, const char* what) {
  const std::string path = TextFile("text.txt", lines);
  Window w;
  double seconds = 0;
  for (auto _ : state) {
    // The fake file dialog answers the OutPut3 command with the generated text file.
    w.pumped.fakes.dialogs.AnswerFile(true, path);
    const auto t0 = Clock::now();
    w.Trigger("OutPut3");
    QApplication::processEvents();
    w.form.repaint();
    seconds = Since(t0);
  }
  Report(what, path, seconds, w.Output());
}
void BM_OpenOutputEditorOneMillionLines(benchmark::State& state) {
  OpenOutputEditor(state, 1'000'000, "Open > Output Editor, 1 M lines");
}
BENCHMARK(BM_OpenOutputEditorOneMillionLines)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_OpenOutputEditorThreeMillionLines(benchmark::State& state) {
  OpenOutputEditor(state, 3'000'000, "Open > Output Editor, 3 M lines");
}
BENCHMARK(BM_OpenOutputEditorThreeMillionLines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenPuzzleWithATenMegabyteLine(benchmark::State& state) {
  const std::string path = PuzzleFile("long.qlt", 0, 10'000'000);
  Window w;
  double seconds = 0;
  for (auto _ : state) {
    // The question is answered Yes and the file is chosen. The output view button is clicked
    // inside the timed span, so showing the 10 MB line counts toward the time.
    w.pumped.fakes.dialogs.AnswerMessage(platform::MsgResult::Yes);
    w.pumped.fakes.dialogs.AnswerFile(true, path);
    const auto t0 = Clock::now();
    w.Trigger("Puzzle1");
    QApplication::processEvents();
    w.form.findChild<QPushButton*>("OutPutViewButton")->click();
    QApplication::processEvents();
    w.form.repaint();
    seconds = Since(t0);
  }
  Report("Open > Puzzle with a 10 MB line, output editor shown", path, seconds, w.Output());
}
BENCHMARK(BM_OpenPuzzleWithATenMegabyteLine)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstKeyAtOneHundredFortyThousandLines(benchmark::State& state) {
  const std::string path = TextFile("edit.txt", 140'000);
  Window w;
  QTextEdit* output = w.Output();
  double seconds = 0;
  for (auto _ : state) {
    // Opening the 140,000-line file and focusing the editor stay out of the timing; only the key
    // is timed.
    state.PauseTiming();
    w.pumped.fakes.dialogs.AnswerFile(true, path);
    w.Trigger("OutPut3");
    output->setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
    const auto t0 = Clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(output, &press);
    // Busy until the cursor is back, and then no more.
    while (QGuiApplication::overrideCursor()) QApplication::processEvents();
    QApplication::processEvents();
    w.form.repaint();
    seconds = Since(t0);
  }
  Report("first key (Return) at 140,000 lines, until the busy cursor ends", path, seconds, output);
}
BENCHMARK(BM_FirstKeyAtOneHundredFortyThousandLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// All the benchmarks registered above run through the shared Qt runner.
int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
