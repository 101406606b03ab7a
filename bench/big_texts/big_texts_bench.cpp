// Big texts through each way into a text control of the four programs, in the
// shown window: the time from the command to the control's first paint, the
// longest time the window did not paint (and did not paint under the normal
// cursor), each against a read and split of the same file. The full sizes
// (3 M lines, 63 MB, a 10 MB line) run only with QUILLET_BENCH_FULL=1.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "bench/common/paint_gap.h"
#include "bench/common/qt_bench.h"
#include "bench/common/window_ports.h"
#include "common/lines.h"
#include "common/paths.h"
#include "harvex/gui/report_window.h"
#include "lexbin/gui/list_window.h"
#include "maker/gui/form1.h"
#include "maker/gui/puzzle_browse_form.h"
#include "penloft/gui/editor_window.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"

#include <unistd.h>

namespace {

// ---------------------------------------------------------------- inputs, made once

const std::string& Folder() {
  static const std::string folder = bench_common::MakeTempFolder("big-texts-bench");
  return folder;
}

std::string Write(const std::string& name, const std::string& bytes) {
  const std::string path = Folder() + "/" + name;
  return common::WriteFileAtomic(path, bytes) ? path : std::string();
}

std::string ExamplePuzzle() {
  std::string bytes;
  common::ReadFileBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt", bytes);
  return bytes;
}

// Letters with no space or other place to break a line.
std::string Unbroken(size_t bytes) {
  std::string s(bytes, 'a');
  for (size_t i = 0; i < bytes; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
  return s;
}

// The example puzzle and `lines` lines of 21 bytes after it (3 M lines: 63 MB).
const std::string& PaddedPuzzle(int lines) {
  static std::map<int, std::string> made;
  auto [it, added] = made.try_emplace(lines);
  if (added) {
    std::string bytes = ExamplePuzzle();
    bytes.reserve(bytes.size() + static_cast<size_t>(lines) * 21u);
    char line[32];
    for (int i = 0; i < lines; ++i) {
      std::snprintf(line, sizeof line, "padding %011d\r\n", i);
      bytes += line;
    }
    it->second = Write("padded" + std::to_string(lines) + ".qlt", bytes);
  }
  return it->second;
}

// The example puzzle whose copyright line is `bytes` letters long.
const std::string& LongLinePuzzle(int bytes) {
  static std::map<int, std::string> made;
  auto [it, added] = made.try_emplace(bytes);
  if (added) {
    std::string text = ExamplePuzzle();
    const std::string mark = "[copyright]\r\n";
    const size_t at = text.find(mark);
    if (at != std::string::npos) {
      const size_t from = at + mark.size();
      text.replace(from, text.find("\r\n", from) - from, Unbroken(static_cast<size_t>(bytes)));
    }
    it->second = Write("longline" + std::to_string(bytes) + ".qlt", text);
  }
  return it->second;
}

// A file of `lines` numbered lines in the given printf form, made once per
// process.
const std::string& NumberedLinesFile(const char* name, const char* format, size_t lineBytes, int lines) {
  static std::map<std::pair<std::string, int>, std::string> made;
  auto [it, added] = made.try_emplace({name, lines});
  if (added) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(lines) * lineBytes);
    char line[32];
    for (int i = 0; i < lines; ++i) {
      std::snprintf(line, sizeof line, format, i);
      bytes += line;
    }
    it->second = Write(std::string(name) + std::to_string(lines) + ".txt", bytes);
  }
  return it->second;
}

// `lines` lines of 21 bytes of plain text (3 M lines: 63 MB).
const std::string& LinesTextFile(int lines) { return NumberedLinesFile("lines", "text line %09d\r\n", 21, lines); }

// A quotes file of `lines` quote lines of about 20 bytes (3 M lines: 60 MB).
const std::string& QuotesFile(int lines) { return NumberedLinesFile("quotes", "A%07d@W@Words\r\n", 20, lines); }

const std::string& UnbrokenTextFile(int bytes) {
  static std::map<int, std::string> made;
  auto [it, added] = made.try_emplace(bytes);
  if (added) it->second = Write("unbroken" + std::to_string(bytes) + ".txt", Unbroken(static_cast<size_t>(bytes)) + "\r\n");
  return it->second;
}

const std::string& UnbrokenRtfFile(int bytes) {
  static std::map<int, std::string> made;
  auto [it, added] = made.try_emplace(bytes);
  if (added)
    it->second = Write("unbroken" + std::to_string(bytes) + ".rtf",
                       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs20 " +
                           Unbroken(static_cast<size_t>(bytes)) + "\\par\r\n}");
  return it->second;
}

// The reference: the best of three reads and splits of the file.
double ReadAndSplitSeconds(const std::string& path) {
  static std::map<std::string, double> known;
  auto [it, added] = known.try_emplace(path, 1e9);
  if (added) {
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer t;
      t.start();
      std::string bytes;
      common::ReadFileBytes(path, bytes);
      std::vector<std::string> lines = common::SplitLines(bytes);
      benchmark::DoNotOptimize(lines.data());
      it->second = std::min(it->second, static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
  }
  return it->second;
}

// ---------------------------------------------------------------- timing

// Runs the command in the shown window, waits for `shown` (else the window)
// to paint, then lets
// the window run a while longer so that work left on Qt's timers counts.
void TimeInWindow(benchmark::State& state, const std::string& path, QWidget& window, QWidget* shown,
                  const std::function<void()>& command, const char* what) {
  if (path.empty()) {
    state.SkipWithError("cannot write the input file");
    return;
  }
  const double reference = ReadAndSplitSeconds(path);
  double seconds = 0, gap = 0, idleGap = 0, commandSeconds = 0;
  bool painted = false;
  for (auto _ : state) {
    bench_common::PaintGapWatch watch(window);
    bench_common::FirstPaintWatch first(shown ? shown : watch.Probe());
    watch.Start();
    first.Arm();
    QElapsedTimer t;
    t.start();
    command();
    commandSeconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    painted = first.WaitPainted(20 * 60 * 1000);
    seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    bench_common::PaintGapWatch::PumpFor(300);
    gap = watch.LongestGapSeconds();
    idleGap = watch.LongestIdleCursorGapSeconds();
  }
  state.counters["s_window"] = seconds;
  // The command's own span (under its busy cursor, where it sets one); the
  // rest of s_window is Qt's work after it returned.
  state.counters["s_command"] = commandSeconds;
  state.counters["s_no_paint"] = gap;
  // Of that, the longest under the normal cursor.
  state.counters["s_no_paint_idle"] = idleGap;
  // The limits: no paint for at most 2 s under the normal cursor, 10 s at all.
  const bool within = painted && gap <= 10 && idleGap <= 2;
  state.counters["within_limits"] = within;
  state.counters["s_read_split"] = reference;
  state.counters["x_read_split"] = reference > 0 ? seconds / reference : 0;
  std::printf("%s: %.3f s to the first paint%s (%.3f s in the command), longest without painting %.3f s (%.3f s "
              "under the normal cursor), read and split %.4f s, ratio %.1f%s\n",
              what, seconds, painted ? "" : " (NOT painted)", commandSeconds, gap, idleGap, reference,
              reference > 0 ? seconds / reference : 0, within ? "" : "; OUTSIDE THE LIMITS");
}

// The puzzle maker's main window shown with the real pump, in a program
// folder of its own, with its puzzle browser attached.
struct MakerWindow {
  static std::string ProgramFolder() {
    const std::string folder = bench_common::MakeTempFolder("big-texts-maker") + "/";
    common::SetProgramFolder(folder);
    return folder;
  }
  MakerWindow() : folder(ProgramFolder()), form(pumped.ports, folder + "Quillet3", {}) {
    form.AttachBrowseForm(&browser);
    pumped.Show(form);
  }
  void AnswerOpenPuzzle(const std::string& path) {
    pumped.fakes.dialogs.Clear();
    pumped.fakes.dialogs.AnswerMessage(platform::MsgResult::Yes);
    pumped.fakes.dialogs.AnswerFile(true, path);
  }
  QAction* Command(const char* name) { return form.findChild<QAction*>(name); }
  QTextEdit* Output() { return form.findChild<QTextEdit*>("OutputEditor"); }

  std::string folder;
  bench_common::PumpedPorts pumped;
  maker_gui::TBrowseForm browser;
  maker_gui::TForm1 form;
};

// ---------------------------------------------------------------- the ways in

void BM_BrowserClickOnPuzzleFile(benchmark::State& state) {
  const std::string& path = PaddedPuzzle(static_cast<int>(state.range(0)));
  MakerWindow w;
  w.browser.show();
  QApplication::processEvents();
  TimeInWindow(state, path, w.browser, w.browser.InfoOut->viewport(), [&] { w.browser.MakeInfoReport(path); },
               "puzzle browser, a click on the padded puzzle file");
  state.counters["lines"] = static_cast<double>(state.range(0));
}

// Down arrow over five such files at a key's repeat rate, as a user holding
// the key goes: until the synopsis of the last one shows and the file is in
// the output editor.
void BM_BrowserArrowsOverFiveFiles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& path = PaddedPuzzle(count);
  const std::string folder = bench_common::MakeTempFolder("big-texts-arrows");
  for (int k = 0; k < 5; ++k) {
    const std::string name = folder + "/big" + std::to_string(k) + ".qlt";
    if (::link(path.c_str(), name.c_str()) != 0) std::filesystem::copy_file(path, name);
  }
  MakerWindow w;
  w.browser.ShowAt(folder);
  platform::FileListBox* files = w.browser.FileListBox1;
  files->SelectName("big0.qlt");
  files->setFocus();
  QApplication::processEvents();
  TimeInWindow(state, path, w.browser, w.browser.InfoOut->viewport(), [&] {
    for (int k = 1; k < 5; ++k) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(files, &press);
      // The keyboard's repeat interval, the window answering meanwhile.
      bench_common::PaintGapWatch::PumpFor(33);
    }
    QElapsedTimer t;
    t.start();
    while ((platform::GetLines(w.browser.InfoOut).empty() || files->FileName() != folder + "/big4.qlt" ||
            platform::LineCount(w.Output()) < count) &&
           t.elapsed() < 120000)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
  }, "puzzle browser, Down arrow over five padded files");
  state.counters["lines"] = static_cast<double>(count);
}

void BM_OpenOutputEditor(benchmark::State& state) {
  const std::string& path = PaddedPuzzle(static_cast<int>(state.range(0)));
  MakerWindow w;
  QTextEdit* output = w.Output();
  TimeInWindow(state, path, w.form, output->viewport(), [&] {
    w.pumped.fakes.dialogs.AnswerFile(true, path);
    w.Command("OutPut3")->trigger();
  }, "Open > Output Editor of the padded file");
  state.counters["lines"] = static_cast<double>(state.range(0));
}

void BM_OpenQuotes(benchmark::State& state) {
  const std::string& path = QuotesFile(static_cast<int>(state.range(0)));
  MakerWindow w;
  QTextEdit* quotes = w.form.findChild<QTextEdit*>("QuotesEditor");
  w.form.findChild<QPushButton*>("QuotesViewButton")->click();
  QApplication::processEvents();
  TimeInWindow(state, path, w.form, quotes->viewport(), [&] {
    w.pumped.fakes.dialogs.AnswerFile(true, path);
    w.Command("Quotes1")->trigger();
  }, "Open > Quotes");
  state.counters["lines"] = platform::LineCount(quotes);
  state.counters["held"] = platform::HeldLines(*quotes) != nullptr;
}

void BM_OpenPuzzle(benchmark::State& state) {
  const std::string& path = PaddedPuzzle(static_cast<int>(state.range(0)));
  MakerWindow w;
  TimeInWindow(state, path, w.form, nullptr, [&] {
    w.AnswerOpenPuzzle(path);
    w.Command("Puzzle1")->trigger();
  }, "Open > Puzzle of the padded puzzle file");
  state.counters["lines"] = static_cast<double>(state.range(0));
}

void BM_OpenPuzzleWithLongLine(benchmark::State& state) {
  const std::string& path = LongLinePuzzle(static_cast<int>(state.range(0)));
  MakerWindow w;
  TimeInWindow(state, path, w.form, nullptr, [&] {
    w.AnswerOpenPuzzle(path);
    w.Command("Puzzle1")->trigger();
  }, "Open > Puzzle with a long copyright line");
  state.counters["line_MB"] = static_cast<double>(state.range(0)) / 1e6;
}

void BM_FirstKeyInOutputEditor(benchmark::State& state) {
  const std::string& path = PaddedPuzzle(static_cast<int>(state.range(0)));
  MakerWindow w;
  QTextEdit* output = w.Output();
  w.AnswerOpenPuzzle(path);
  w.Command("Puzzle1")->trigger();
  w.form.findChild<QPushButton*>("OutPutViewButton")->click();
  output->setFocus();
  bench_common::PaintGapWatch::PumpFor(300);
  w.pumped.fakes.dialogs.Clear();
  TimeInWindow(state, path, w.form, output->viewport(), [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(output, &press);
    QApplication::sendEvent(output, &release);
  }, "first key in the output editor");
  state.counters["lines"] = platform::LineCount(output);
  state.counters["held"] = platform::HeldLines(*output) != nullptr;
}

void BM_LexbinMemoOpenUnbrokenLine(benchmark::State& state) {
  const std::string& path = UnbrokenTextFile(static_cast<int>(state.range(0)));
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  common::SetCurrentDir(Folder());
  lexbin::TForm1 form(ports);
  pump.SetMainWindow(&form);
  form.show();
  QApplication::processEvents();
  TimeInWindow(state, path, form, form.Textmemo->viewport(), [&] {
    fakes.dialogs.AnswerFile(true, path);
    form.OpenFile3Click();
  }, "lexbin, Memo > Open File of one unbroken line");
  state.counters["line_MB"] = static_cast<double>(state.range(0)) / 1e6;
  state.counters["unchanged"] = form.Textmemo->toPlainText().size() == state.range(0);
}

void BM_PenloftOpenUnbrokenParagraph(benchmark::State& state) {
  const std::string& path = UnbrokenRtfFile(static_cast<int>(state.range(0)));
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  penloft::TForm1 form(ports, bench_common::MakeTempFolder("big-texts-penloft") + "/");
  pump.SetMainWindow(&form);
  form.show();
  QApplication::processEvents();
  TimeInWindow(state, path, form, form.RichMemo->viewport(), [&] {
    fakes.dialogs.AnswerFile(true, path);
    form.SpeedButton20Click();
  }, "penloft, Open of an RTF paragraph with no space");
  state.counters["para_MB"] = static_cast<double>(state.range(0)) / 1e6;
  state.counters["unchanged"] = form.RichMemo->toPlainText().size() == state.range(0);
}

// A click on a file in harvex's file list: the file into its pane, and the
// preview of its record.
void BM_HarvexClickOnBigFile(benchmark::State& state) {
  const std::string& path = PaddedPuzzle(static_cast<int>(state.range(0)));
  bench_common::PumpedPorts pumped;
  harvex::TForm1 form(pumped.ports);
  pumped.Show(form);
  auto* folders = form.findChild<platform::FolderListBox*>("DirectoryListBox1");
  auto* files = form.findChild<platform::FileListBox*>("FileListBox1");
  folders->SetDirectory(Folder());
  files->SelectName(common::ExtractFileName(path));
  QApplication::processEvents();
  auto* preview = form.findChild<QTextEdit*>("Editor2");
  TimeInWindow(state, path, form, preview->viewport(), [&] { form.FileListBox1Click(); },
               "harvex, a click on the padded puzzle file (its pane and preview)");
  auto* pane = form.findChild<QTextEdit*>("Editor1");
  state.counters["lines"] = platform::LineCount(pane);
  state.counters["held"] = platform::HeldLines(*pane) != nullptr;
}

void BM_PenloftOpenPlainFile(benchmark::State& state) {
  const std::string& path = LinesTextFile(static_cast<int>(state.range(0)));
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  penloft::TForm1 form(ports, bench_common::MakeTempFolder("big-texts-penloft") + "/");
  pump.SetMainWindow(&form);
  form.show();
  QApplication::processEvents();
  TimeInWindow(state, path, form, form.RichMemo->viewport(), [&] {
    fakes.dialogs.AnswerFile(true, path);
    form.SpeedButton20Click();
  }, "penloft, Open of a plain text file");
  state.counters["lines"] = platform::LineCount(form.RichMemo);
  state.counters["held"] = platform::HeldLines(*form.RichMemo) != nullptr;
}

void BM_LexbinMemoOpenLines(benchmark::State& state) {
  const std::string& path = LinesTextFile(static_cast<int>(state.range(0)));
  platform::FakePorts fakes;
  platform::QtPump pump;
  platform::Ports ports = fakes.ports();
  ports.pump = &pump;
  common::SetCurrentDir(Folder());
  lexbin::TForm1 form(ports);
  pump.SetMainWindow(&form);
  form.show();
  QApplication::processEvents();
  TimeInWindow(state, path, form, form.Textmemo->viewport(), [&] {
    fakes.dialogs.AnswerFile(true, path);
    form.OpenFile3Click();
  }, "lexbin, Memo > Open File of many lines");
  state.counters["lines"] = platform::LineCount(form.Textmemo);
  state.counters["held"] = platform::HeldLines(*form.Textmemo) != nullptr;
}

// Each way in once. With QUILLET_BENCH_FULL at the sizes the limits are
// given for (3 M lines, 63 MB, a 10 MB line); without, at a tenth of them,
// so that CI stays short.
void Register() {
  const bool full = std::getenv("QUILLET_BENCH_FULL") != nullptr;
  auto add = [](const char* name, void (*fn)(benchmark::State&), const char* unit, std::vector<int> sizes) {
    auto* b = benchmark::RegisterBenchmark(name, fn)->ArgName(unit)->Iterations(1)->Unit(benchmark::kMillisecond);
    for (int size : sizes) b->Arg(size);
  };
  using Sizes = std::vector<int>;
  add("BM_BrowserClickOnPuzzleFile", BM_BrowserClickOnPuzzleFile, "lines", Sizes{full ? 3'000'000 : 300'000});
  add("BM_BrowserArrowsOverFiveFiles", BM_BrowserArrowsOverFiveFiles, "lines", Sizes{full ? 3'000'000 : 300'000});
  add("BM_OpenOutputEditor", BM_OpenOutputEditor, "lines", full ? Sizes{1'000'000, 3'000'000} : Sizes{300'000});
  add("BM_OpenQuotes", BM_OpenQuotes, "lines", full ? Sizes{200'000, 3'000'000} : Sizes{200'000});
  add("BM_OpenPuzzle", BM_OpenPuzzle, "lines", Sizes{3'000'000});
  add("BM_OpenPuzzleWithLongLine", BM_OpenPuzzleWithLongLine, "line_bytes", Sizes{full ? 10'000'000 : 1'000'000});
  add("BM_FirstKeyInOutputEditor", BM_FirstKeyInOutputEditor, "lines", Sizes{140'000});
  add("BM_HarvexClickOnBigFile", BM_HarvexClickOnBigFile, "lines", Sizes{full ? 3'000'000 : 300'000});
  add("BM_LexbinMemoOpenLines", BM_LexbinMemoOpenLines, "lines", Sizes{full ? 3'000'000 : 300'000});
  add("BM_LexbinMemoOpenUnbrokenLine", BM_LexbinMemoOpenUnbrokenLine, "line_bytes", Sizes{1'000'000});
  add("BM_PenloftOpenPlainFile", BM_PenloftOpenPlainFile, "lines", Sizes{full ? 3'000'000 : 300'000});
  add("BM_PenloftOpenUnbrokenParagraph", BM_PenloftOpenUnbrokenParagraph, "para_bytes", Sizes{1'000'000});
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  return bench_common::RunQtBenchmarks(argc, argv);
}
