// A big puzzle file opened the user's way: Open > Puzzle in the main window,
// the file chosen, until the puzzle is laid in and the window has painted.
// The reference is the plain read of the same file split into lines. Then
// the first key typed into the output editor, in the shown window: for that
// file, and for one of the most lines the editor still puts into a document.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"

namespace {

constexpr int kPaddingLines = 3'000'000;

// The example puzzle followed by short lines that no section reads, made in a
// private folder; "" when it cannot be written.
std::string PaddedPuzzleFile(int padding, const char* name) {
  std::string bytes;
  if (!common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes)) return {};
  bytes.reserve(bytes.size() + static_cast<size_t>(padding) * 11u);
  for (int i = 0; i < padding; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "pad %06d\r\n", i % 1000000);
    bytes += line;
  }
  const std::string folder = bench_common::MakeTempFolder("maker-pfile-bench");
  if (folder.empty()) return {};
  const std::string path = folder + "/" + name;
  return common::WriteFileAtomic(path, bytes) ? path : std::string();
}

// 3 million lines (about 30 MB), made once per run.
const std::string& BigPuzzleFile() {
  static const std::string path = PaddedPuzzleFile(kPaddingLines, "big.qlt");
  return path;
}

double reference = 0;  // seconds of the plain read and split, for the ratio
double editableReference = 0;  // seconds of a bare document's fill and layout of the longest editable file

void BM_ReadAndSplitBigPuzzleFile(benchmark::State& state) {
  const std::string& path = BigPuzzleFile();
  if (path.empty()) {
    state.SkipWithError("cannot write the puzzle file");
    return;
  }
  size_t count = 0;
  double best = 1e9;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::string bytes;
    if (!common::ReadFileBytes(path, bytes)) state.SkipWithError("cannot read");
    std::vector<std::string> lines = common::SplitLines(bytes);
    count = lines.size();
    benchmark::DoNotOptimize(lines.data());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  reference = best;
  state.counters["lines"] = static_cast<double>(count);
  std::printf("read and split %zu lines: %.3f s\n", count, best);
}
BENCHMARK(BM_ReadAndSplitBigPuzzleFile)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor under any fill of a text control: the same text set into a bare
// document (no view, no undo), one block per line.
void BM_BareDocumentFillOfTheSameLines(benchmark::State& state) {
  const std::string& path = BigPuzzleFile();
  std::string bytes;
  if (path.empty() || !common::ReadFileBytes(path, bytes)) {
    state.SkipWithError("cannot read the puzzle file");
    return;
  }
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  text.remove(QLatin1Char('\r'));
  double seconds = 0;
  for (auto _ : state) {
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    const auto t0 = std::chrono::steady_clock::now();
    doc.setPlainText(text);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  std::printf("bare document fill of the same lines: %.3f s", seconds);
  if (reference > 0) std::printf(", ratio to read and split: %.2f", seconds / reference);
  std::printf("\n");
}
BENCHMARK(BM_BareDocumentFillOfTheSameLines)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main window shown with the real pump, in a program folder of its own.
struct ShownMainWindow {
  static std::string ProgramFolderFor(const char* name) {
    const std::string folder = bench_common::MakeTempFolder(name) + "/";
    common::SetProgramFolder(folder);
    return folder;
  }
  explicit ShownMainWindow(const char* name)
      : folder(ProgramFolderFor(name)), form(pumped.ports, folder + "Quillet3", {}) {
    pumped.Show(form);
  }
  // Open > Puzzle answered as a user would: Yes to the question, then the file.
  void AnswerOpen(const std::string& path) {
    pumped.fakes.dialogs.Clear();
    pumped.fakes.dialogs.AnswerMessage(platform::MsgResult::Yes);
    pumped.fakes.dialogs.AnswerFile(true, path);
  }
  QAction* OpenCommand() { return form.findChild<QAction*>("Puzzle1"); }
  QTextEdit* Output() { return form.findChild<QTextEdit*>("OutputEditor"); }

  std::string folder;
  bench_common::PumpedPorts pumped;
  maker_gui::TForm1 form;
};

void BM_WindowOpenBigPuzzleFile(benchmark::State& state) {
  const std::string& path = BigPuzzleFile();
  if (path.empty()) {
    state.SkipWithError("cannot write the puzzle file");
    return;
  }
  ShownMainWindow window("maker-pfile-bench-window");
  maker_gui::TForm1& form = window.form;
  QAction* open = window.OpenCommand();
  QTextEdit* output = window.Output();
  double seconds = 0;
  for (auto _ : state) {
    window.AnswerOpen(path);
    const auto t0 = std::chrono::steady_clock::now();
    open->trigger();
    QApplication::processEvents();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const bool active = form.Core().PuzzleActive;
  // The lines the editor shows, held as lines or in its document.
  const int shown = platform::LineCount(output);
  state.counters["lines"] = shown;
  std::printf("Open > Puzzle of the same file into the output editor: %.3f s, %d lines, puzzle %s\n", seconds, shown,
              active ? "laid in" : "NOT laid in");
  if (reference > 0) std::printf("ratio to read and split: %.2f (target within 3)\n", seconds / reference);
}
BENCHMARK(BM_WindowOpenBigPuzzleFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opens the file in a shown main window, then types one key into the shown
// output editor and times it until the window has handled and painted it.
void FirstKeyInTheOutputEditor(benchmark::State& state, const std::string& path, const char* what) {
  if (path.empty()) {
    state.SkipWithError("cannot write the puzzle file");
    return;
  }
  ShownMainWindow window("maker-pfile-bench-edit");
  QTextEdit* output = window.Output();
  double seconds = 0;
  int lines = 0;
  bool held = false;
  for (auto _ : state) {
    state.PauseTiming();
    window.AnswerOpen(path);
    window.OpenCommand()->trigger();
    window.form.findChild<QPushButton*>("OutPutViewButton")->click();
    output->setFocus();
    QApplication::processEvents();
    lines = platform::LineCount(output);
    window.pumped.fakes.dialogs.Clear();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(output, &press);
    QApplication::sendEvent(output, &release);
    QApplication::processEvents();
    window.form.repaint();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    held = platform::HeldLines(*output) != nullptr;
  }
  const size_t messages = window.pumped.fakes.dialogs.MessageTexts().size();
  state.counters["lines"] = lines;
  std::printf("first key typed into the output editor, %s (%d lines): %.3f s, %s, %zu message(s)\n", what, lines,
              seconds, held ? "text kept read-only" : "edited in its document", messages);
  if (held) {
    if (reference > 0) std::printf("ratio to read and split of the same file: %.4f\n", seconds / reference);
  } else if (editableReference > 0) {
    std::printf("ratio to the bare document's fill and layout: %.2f\n", seconds / editableReference);
  }
}

void BM_FirstKeyIntoTheBigFileInTheShownWindow(benchmark::State& state) {
  FirstKeyInTheOutputEditor(state, BigPuzzleFile(), "3-million-line file");
}
BENCHMARK(BM_FirstKeyIntoTheBigFileInTheShownWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The example's own lines and the padding: at most the lines still edited.
// Its reference: the same text set into a bare document and laid out whole.
void BM_FirstKeyIntoTheLongestEditableFileInTheShownWindow(benchmark::State& state) {
  static const std::string path = PaddedPuzzleFile(
      static_cast<int>(platform::LinesTextEdit::kEditableLinesTo) - 100, "editable.qlt");
  std::string bytes;
  if (!path.empty() && common::ReadFileBytes(path, bytes)) {
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.remove(QLatin1Char('\r'));
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    const auto t0 = std::chrono::steady_clock::now();
    doc.setPlainText(text);
    doc.documentLayout()->documentSize();
    const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("bare document fill and layout of the longest editable file: %.3f s\n", bare);
    editableReference = bare;
  }
  FirstKeyInTheOutputEditor(state, path, "longest editable file");
}
BENCHMARK(BM_FirstKeyIntoTheLongestEditableFileInTheShownWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_common::RunQtBenchmarks(argc, argv); }
