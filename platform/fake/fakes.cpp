// The scripted fakes: default answers, recording, and the fixed-pitch measure.
#include "platform/fake/fakes.h"

#include <sys/stat.h>
#include <ctime>

namespace platform {

namespace {

// "/a/b.txt" gives "/a", "/a" gives "/", and "b.txt" gives "".
std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool HasExtension(const std::string& path) {
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  // A dot counts only after the last slash, so "dir.x/file" has no extension.
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// Used when no answer is queued: Ok for Ok, No for YesNo, and Cancel for every other button set.
MsgResult DefaultAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    default: return MsgResult::Cancel;
  }
}

bool IsWebAddress(const std::string& url) {
  auto lower = url.substr(0, 8);
  for (auto& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

// ---- FakeDialogs

std::vector<std::string> FakeDialogs::MessageTexts() const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.kind == DialogCall::Kind::Message) out.push_back(c.text);
  return out;
}

int FakeDialogs::CountOf(DialogCall::Kind kind) const {
  int n = 0;
  for (const auto& c : calls_) n += c.kind == kind ? 1 : 0;
  return n;
}

size_t FakeDialogs::PendingAnswers() const {
  return messages_.size() + inputs_.size() + files_.size() + folders_.size() + fonts_.size() + colors_.size() +
         printerSetups_.size();
}

// Drops queued answers and recorded calls; busy, onCall and the other settings are kept.
void FakeDialogs::Clear() {
  messages_.clear();
  inputs_.clear();
  files_.clear();
  folders_.clear();
  fonts_.clear();
  colors_.clear();
  printerSetups_.clear();
  calls_.clear();
}

void FakeDialogs::Record(DialogCall& call) {
  // busyDepth is captured at the time of the call, so a test can check that a dialog appeared
  // while busy. onCall sees the call before it is stored and may change it.
  if (busy) call.busyDepth = busy->depth;
  if (onCall) onCall(call);
  calls_.push_back(call);
}

MsgResult FakeDialogs::Message(MsgKind kind, MsgButtons buttons, const std::string& text,
                               const std::string& caption) {
  DialogCall call;
  call.kind = DialogCall::Kind::Message;
  call.msgKind = kind;
  call.buttons = buttons;
  call.text = text;
  call.caption = caption;
  // Queued answers are used in order; an empty queue gives the default and marks the call as
  // answered by default.
  if (messages_.empty()) {
    call.answeredByDefault = true;
    call.result = DefaultAnswer(buttons);
  } else {
    call.result = messages_.front();
    messages_.pop_front();
  }
  // ok is true only for Ok and Yes.
  call.ok = call.result == MsgResult::Ok || call.result == MsgResult::Yes;
  Record(call);
  return call.result;
}

bool FakeDialogs::InputBox(const std::string& caption, const std::string& prompt, std::string& value) {
  DialogCall call;
  call.kind = DialogCall::Kind::InputBox;
  call.text = prompt;
  call.offered = value;
  call.caption = caption;
  // An unscripted input box leaves value unchanged.
  if (inputs_.empty()) {
    call.answeredByDefault = true;
  } else {
    call.ok = inputs_.front().ok;
    if (call.ok) value = inputs_.front().text;
    inputs_.pop_front();
  }
  Record(call);
  return call.ok;
}

bool FakeDialogs::Execute(FileDialog& dialog, bool save) {
  DialogCall call;
  call.kind = save ? DialogCall::Kind::Save : DialogCall::Kind::Open;
  call.text = dialog.fileName;
  call.caption = dialog.title;
  call.filter = dialog.filter;
  call.initialDir = dialog.initialDir;
  call.confirmOverwrite = save && dialog.confirmOverwrite;
  if (files_.empty()) {
    call.answeredByDefault = true;
  } else {
    FileAnswer answer = files_.front();
    files_.pop_front();
    call.ok = answer.ok;
    if (answer.ok) {
      // The name comes from the answer's fileName, then the first of its files, then the dialog's
      // current name. With initialDir "/docs", answer "a" and defaultExt "txt", the result is
      // "/docs/a.txt".
      std::string name = answer.fileName;
      if (name.empty() && !answer.files.empty()) name = answer.files.front();
      if (name.empty()) name = dialog.fileName;
      // Like the real dialog: a name without a folder is in the folder shown.
      if (!name.empty() && name.find('/') == std::string::npos && !dialog.initialDir.empty()) {
        std::string dir = dialog.initialDir;
        if (dir.back() != '/') dir += '/';
        name = dir + name;
      }
      if (!dialog.defaultExt.empty() && !name.empty() && !HasExtension(name)) name += "." + dialog.defaultExt;
      dialog.fileName = name;
      // files holds the single name when the answer lists no files.
      dialog.files = answer.files.empty() ? std::vector<std::string>{name} : answer.files;
      std::string folder = FolderOf(name);
      if (!folder.empty()) {
        dialog.initialDir = folder;
        // The callback runs only when reportFolderChanges is set, though initialDir still follows
        // the chosen folder.
        if (dialog.onFolderChange && reportFolderChanges) dialog.onFolderChange(folder);
      }
    }
  }
  Record(call);
  return call.ok;
}

bool FakeDialogs::SelectFolder(const std::string& caption, std::string& folder) {
  DialogCall call;
  call.kind = DialogCall::Kind::Folder;
  call.caption = caption;
  call.text = folder;
  if (folders_.empty()) {
    call.answeredByDefault = true;
  } else {
    call.ok = folders_.front().ok;
    if (call.ok) folder = folders_.front().text;
    folders_.pop_front();
  }
  Record(call);
  return call.ok;
}

bool FakeDialogs::ChooseFont(common::FontSpec& font) {
  DialogCall call;
  call.kind = DialogCall::Kind::Font;
  call.text = font.name;
  if (fonts_.empty()) {
    call.answeredByDefault = true;
  } else {
    call.ok = fonts_.front().ok;
    if (call.ok) font = fonts_.front().font;
    fonts_.pop_front();
  }
  Record(call);
  return call.ok;
}

bool FakeDialogs::ChooseColor(common::WinColor& color) {
  DialogCall call;
  call.kind = DialogCall::Kind::Color;
  call.text = std::to_string(color);
  if (colors_.empty()) {
    call.answeredByDefault = true;
  } else {
    call.ok = colors_.front().ok;
    if (call.ok) color = colors_.front().color;
    colors_.pop_front();
  }
  Record(call);
  return call.ok;
}

bool FakeDialogs::PrinterSetup() {
  DialogCall call;
  call.kind = DialogCall::Kind::PrinterSetup;
  if (printerSetups_.empty()) {
    call.answeredByDefault = true;
  } else {
    call.ok = printerSetups_.front();
    printerSetups_.pop_front();
  }
  Record(call);
  return call.ok;
}

// ---- FakePump

void FakePump::ProcessMessages() {
  ++processCalls;
  if (onProcess) onProcess();
}

void FakePump::ProcessMessagesNow() {
  ++processNowCalls;
  if (onProcess) onProcess();
}

// Does not loop: it runs onWait once and returns the flag as it then stands.
bool FakePump::WaitUntil(const std::function<bool()>& flag) {
  ++waitCalls;
  if (onWait) onWait();
  return flag();
}

bool FakePump::ProgressDue() {
  ++progressCalls;
  // With progressEvery 3, this returns true on the 3rd, 6th and later multiples of 3; a value of 1
  // or less makes every call true.
  return progressEvery <= 1 || progressCalls % progressEvery == 0;
}

// ---- FakeShell, FakeSound, FakeKeyState

bool FakeShell::StartProgram(const std::string& path, const std::vector<std::string>& args) {
  programs.push_back({path, args});
  return startResult;
}

bool FakeShell::OpenUrl(const std::string& url, std::function<void()>) {
  urls.push_back(url);
  // The URL is recorded even when opening fails. Success needs both openResult and an http or
  // https address.
  return openResult && IsWebAddress(url);
}

std::vector<std::string> FakeSound::Names() const {
  std::vector<std::string> out;
  for (const auto& p : played) out.push_back(p.name);
  return out;
}

bool FakeKeyState::EscDown() const {
  // A negative escAfter returns escDown. Otherwise escAfter counts down through false answers,
  // then returns true on every later call.
  if (escAfter < 0) return escDown;
  if (escAfter == 0) return true;
  --escAfter;
  return false;
}

// ---- FakeClock

bool FakeClock::FileDate(const std::string& path, DateTime& when) const {
  // Scripted dates come first. The real file's modification time, in local time, is used only when
  // useRealFileDates is set.
  auto it = fileDates.find(path);
  if (it != fileDates.end()) {
    when = it->second;
    return true;
  }
  if (!useRealFileDates) return false;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  std::tm tm {};
  time_t t = st.st_mtime;
  if (!localtime_r(&t, &tm)) return false;
  when = DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  return true;
}

// ---- FakeFileTypes

bool FakeFileTypes::Register(const FileTypeRecord& record, std::string* failedPath) {
  registrations.push_back(record);
  if (!result && failedPath) *failedPath = failed;
  return result;
}

// ---- FakeTextMeasure, FakePrinter

int FakeTextMeasure::FontHeight(const common::FontSpec& font) const {
  if (font.pixelHeight > 0) return font.pixelHeight;
  // Points at dpi, rounded to nearest: 10 pt at 96 dpi gives 996 / 72 = 13. The result is never
  // below 1.
  int h = (font.size * dpi + 36) / 72;
  return h > 0 ? h : 1;
}

int FakeTextMeasure::TextWidth(const common::FontSpec& font, const std::string& text) {
  ++widthCalls;
  // Fixed pitch of half the font height per byte, at least 1: at height 13 each byte is 6, so
  // "abc" measures 18.
  int w = FontHeight(font) / 2;
  return static_cast<int>(text.size()) * (w > 0 ? w : 1);
}

int FakeTextMeasure::TextHeight(const common::FontSpec& font, const std::string&) {
  ++heightCalls;
  return FontHeight(font);
}

FakePrinter::FakePrinter() {
  info.ready = true;
  // Defaults to a ready portrait page of 8.5 by 11 inches at 600 dpi.
  info.dpiX = info.dpiY = 600;
  info.pageWidth = 5100;
  info.pageHeight = 6600;
  info.landscape = false;
}

void FakePrinter::SetLandscape(bool landscape) {
  // Width and height swap only when the orientation actually changes.
  if (landscape != info.landscape) std::swap(info.pageWidth, info.pageHeight);
  info.landscape = landscape;
}

bool FakePrinter::PrintPages(const DrawList& ops, const std::string& title, const std::string& pdfPath,
                             std::string* error) {
  Job job;
  job.title = title;
  job.pdfPath = pdfPath;
  job.toPdf = !info.ready;
  // Starts with one page, so an empty list records a single empty page. PageBreak ops start new
  // pages and are not stored themselves.
  job.pages.emplace_back();
  for (const auto& op : ops) {
    if (op.kind == DrawOp::Kind::PageBreak)
      job.pages.emplace_back();
    else
      job.pages.back().push_back(op);
  }
  jobs.push_back(std::move(job));
  // The error text is written only on a scripted failure; the job is recorded either way.
  if (!result && error) *error = "Printing failed";
  return result;
}

bool FakePrinter::PrintTextLines(const std::vector<std::string>& lines, const common::FontSpec& font,
                                 const std::string& title, const std::string& pdfPath, std::string* error) {
  Job job;
  job.title = title;
  job.pdfPath = pdfPath;
  job.toPdf = !info.ready;
  job.lines = lines;
  job.font = font;
  jobs.push_back(std::move(job));
  if (!result && error) *error = "Printing failed";
  return result;
}

}  // namespace platform
