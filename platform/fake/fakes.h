// Scripted and recording fakes of every platform port, for tests: dialogs
// answer from queues, the pump never blocks, and every call is recorded in
// order so a test can check what the program asked, played or started.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "platform/ports/platform.h"

namespace platform {

// One recorded dialog call.
struct DialogCall {
  enum class Kind { Message, InputBox, Open, Save, Folder, Font, Color, PrinterSetup };
  Kind kind = Kind::Message;
  MsgKind msgKind = MsgKind::Plain;      // messages only
  MsgButtons buttons = MsgButtons::Ok;   // messages only
  std::string text;     // message text, input prompt, file dialog's preset file name, folder
  std::string caption;  // message caption, input caption, file dialog title, folder caption
  std::string filter;   // file dialogs: the filter as given
  std::string initialDir;  // file dialogs: the folder it opened in
  std::string offered;     // input box: the text it offered
  bool confirmOverwrite = false;   // save dialogs: it would ask before replacing a file
  bool answeredByDefault = false;  // nothing was scripted for it
  MsgResult result = MsgResult::Cancel;  // messages: the answer given
  bool ok = false;                       // other dialogs: OK or Cancel
  int busyDepth = 0;  // how many busy-cursor spans were open when it was asked
};

// Records the busy cursor's spans: a test checks that work ran under it
// (depth > 0, e.g. from the pump's onProcess) and that it ended restored.
class FakeBusyCursor : public BusyCursor {
 public:
  void Begin() override {
    ++begins;
    ++depth;
    if (depth > maxDepth) maxDepth = depth;
  }
  void End() override {
    ++ends;
    --depth;
  }
  bool Busy() const { return depth > 0; }
  int depth = 0;
  int maxDepth = 0;
  int begins = 0;
  int ends = 0;
};

// Answers dialogs from one queue per dialog kind, in order. With nothing
// scripted: Ok for an Ok-only message, No for Yes/No, Cancel for
// OkCancel/YesNoCancel; every other dialog is cancelled (the input box keeps
// its default text). Such calls are recorded with answeredByDefault.
class FakeDialogs : public Dialogs {
 public:
  // Scripting.
  void AnswerMessage(MsgResult result) { messages_.push_back(result); }
  void AnswerInput(bool ok, const std::string& text = std::string()) { inputs_.push_back({ok, text}); }
  // An empty fileName keeps the dialog's preset name; files fills multiSelect dialogs
  // (the first of them becomes fileName when fileName is empty).
  void AnswerFile(bool ok, const std::string& fileName = std::string(),
                  const std::vector<std::string>& files = {}) {
    files_.push_back({ok, fileName, files});
  }
  void AnswerFolder(bool ok, const std::string& folder = std::string()) { folders_.push_back({ok, folder}); }
  void AnswerFont(bool ok, const common::FontSpec& font = common::FontSpec()) { fonts_.push_back({ok, font}); }
  void AnswerColor(bool ok, common::WinColor color = common::kClBlack) { colors_.push_back({ok, color}); }
  void AnswerPrinterSetup(bool ok) { printerSetups_.push_back(ok); }
  // False: a file dialog answered OK reports no move to another folder, as
  // when the user types a whole path without browsing there.
  bool reportFolderChanges = true;

  // What was asked.
  const std::vector<DialogCall>& Calls() const { return calls_; }
  std::vector<std::string> MessageTexts() const;  // the texts of the messages, in order
  int CountOf(DialogCall::Kind kind) const;
  // Scripted answers not used yet (a test can check it used all it gave).
  size_t PendingAnswers() const;
  void Clear();  // forgets calls and answers
  // When set, each call records the cursor's depth in busyDepth.
  const FakeBusyCursor* busy = nullptr;
  // Run as each dialog is asked, before it is answered (a test looks at the
  // window as the user would see it behind the dialog).
  std::function<void(const DialogCall&)> onCall;

  // Dialogs
  MsgResult Message(MsgKind kind, MsgButtons buttons, const std::string& text,
                    const std::string& caption = std::string()) override;
  bool InputBox(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool Execute(FileDialog& dialog, bool save) override;
  bool SelectFolder(const std::string& caption, std::string& folder) override;
  bool ChooseFont(common::FontSpec& font) override;
  bool ChooseColor(common::WinColor& color) override;
  bool PrinterSetup() override;

 private:
  struct TextAnswer { bool ok; std::string text; };
  struct FileAnswer { bool ok; std::string fileName; std::vector<std::string> files; };
  struct FontAnswer { bool ok; common::FontSpec font; };
  struct ColorAnswer { bool ok; common::WinColor color; };
  std::deque<MsgResult> messages_;
  std::deque<TextAnswer> inputs_;
  std::deque<FileAnswer> files_;
  std::deque<TextAnswer> folders_;
  std::deque<FontAnswer> fonts_;
  std::deque<ColorAnswer> colors_;
  std::deque<bool> printerSetups_;
  std::vector<DialogCall> calls_;
  void Record(DialogCall& call);
};

// Counts calls and never blocks. WaitUntil runs the scripted callback (the
// "user" acting while the program waits) and then returns the flag.
class FakePump : public EventPump {
 public:
  void ProcessMessages() override;
  void ProcessMessagesNow() override;
  bool WaitUntil(const std::function<bool()>& flag) override;
  bool Terminated() const override { return terminated; }
  bool ProgressDue() override;

  int processCalls = 0;     // ProcessMessages
  int processNowCalls = 0;  // ProcessMessagesNow
  int waitCalls = 0;
  int progressCalls = 0;
  bool terminated = false;
  // Every n-th ProgressDue call answers true (1: always).
  int progressEvery = 1;
  // Run inside WaitUntil before the flag is read.
  std::function<void()> onWait;
  // Run inside every ProcessMessages / ProcessMessagesNow (e.g. to press a
  // stop button half-way through a loop).
  std::function<void()> onProcess;
};

class FakeShell : public Shell {
 public:
  struct Start { std::string path; std::vector<std::string> args; };
  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  // Records every address; like the real shell, accepts only http and https.
  bool OpenUrl(const std::string& url, std::function<void()> failedLater = {}) override;

  std::vector<Start> programs;
  std::vector<std::string> urls;
  bool startResult = true;
  bool openResult = true;  // false: as when no browser can be started
};

class FakeSound : public Sound {
 public:
  struct Played { std::string name; bool wait; };
  void Play(const std::string& name, bool wait) override { played.push_back({name, wait}); }
  std::vector<std::string> Names() const;
  std::vector<Played> played;
};

class FakeKeyState : public KeyState {
 public:
  bool EscDown() const override;
  bool escDown = false;
  // When >= 0: Esc reads as up this many times, then as down (a user who
  // presses Esc part-way through a loop).
  mutable int escAfter = -1;
};

class FakeClipboard : public Clipboard {
 public:
  void SetText(const std::string& value) override { text = value; ++setCalls; }
  std::string GetText() override { return text; }
  std::string text;
  int setCalls = 0;
};

// Now is settable; file dates come from the table, else from the file's real
// modification time (local time).
class FakeClock : public Clock {
 public:
  DateTime Now() const override { return now; }
  bool FileDate(const std::string& path, DateTime& when) const override;
  DateTime now{2024, 1, 2, 3, 4, 5};
  std::map<std::string, DateTime> fileDates;
  bool useRealFileDates = true;
};

class FakeFileTypes : public FileTypes {
 public:
  bool Register(const FileTypeRecord& record, std::string* failedPath) override;
  std::vector<FileTypeRecord> registrations;
  bool result = true;
  std::string failed = "/xdg/applications";  // the path reported on failure
};

// Fixed-pitch measuring: a font's height in pixels is its pixel height, or
// its point size at dpi (rounded); every character is half as wide (at least 1).
class FakeTextMeasure : public TextMeasure {
 public:
  int TextWidth(const common::FontSpec& font, const std::string& text) override;
  int TextHeight(const common::FontSpec& font, const std::string& text) override;
  int FontHeight(const common::FontSpec& font) const;
  int dpi = 600;
  int widthCalls = 0, heightCalls = 0;
};

// A printer with settable info that records what it was asked to print.
class FakePrinter : public Printer {
 public:
  FakePrinter();
  PrinterInfo Probe() override { ++probeCalls; return info; }
  void SetLandscape(bool landscape) override;
  TextMeasure& Measure() override { return measure; }
  bool PrintPages(const DrawList& ops, const std::string& title, const std::string& pdfPath,
                  std::string* error) override;
  bool PrintTextLines(const std::vector<std::string>& lines, const common::FontSpec& font, const std::string& title,
                      const std::string& pdfPath, std::string* error) override;

  // Letter paper at 600 dpi, a printer present.
  PrinterInfo info;
  FakeTextMeasure measure;
  bool result = true;
  int probeCalls = 0;

  struct Job {
    std::string title, pdfPath;
    bool toPdf = false;               // no printer was ready
    std::vector<DrawList> pages;      // PrintPages: split at PageBreak (the breaks left out)
    std::vector<std::string> lines;   // PrintTextLines
    common::FontSpec font;            // PrintTextLines
  };
  std::vector<Job> jobs;
};

// One of each fake and the bundle pointing at them.
struct FakePorts {
  FakePorts() { dialogs.busy = &busy; }
  FakePorts(const FakePorts&) = delete;
  FakePorts& operator=(const FakePorts&) = delete;
  FakeBusyCursor busy;
  FakeDialogs dialogs;
  FakePump pump;
  FakeShell shell;
  FakeSound sound;
  FakeKeyState keys;
  FakeClipboard clipboard;
  FakeClock clock;
  FakeFileTypes fileTypes;
  FakePrinter printer;
  Ports ports() { return Ports{&dialogs, &pump, &shell, &sound, &keys, &clipboard, &clock, &fileTypes, &printer, &busy}; }
};

}  // namespace platform
