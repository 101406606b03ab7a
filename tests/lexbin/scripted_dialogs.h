// A small scripted dialog port for the core tests: answers come from a queue,
// every call is recorded in order.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/ports/dialogs.h"

namespace lexbin_test {

// For an input call, caption holds the caption, then "|", then the value as it stood before the
// answer.
struct Call {
  std::string what;  // "message", "input"
  platform::MsgButtons buttons = platform::MsgButtons::Ok;
  std::string text;   // message text or prompt
  std::string caption;
};

class ScriptedDialogs : public platform::Dialogs {
 public:
  std::deque<platform::MsgResult> answers;
  std::deque<std::pair<bool, std::string>> inputs;
  std::vector<Call> calls;

  // A message with only an Ok button answers Ok and takes nothing from the queue. Any other
  // message takes the next queued answer, or Cancel when the queue is empty.
  platform::MsgResult Message(platform::MsgKind, platform::MsgButtons buttons, const std::string& text,
                              const std::string& caption) override {
    calls.push_back({"message", buttons, text, caption});
    if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
    if (answers.empty()) return platform::MsgResult::Cancel;
    auto r = answers.front();
    answers.pop_front();
    return r;
  }
  // An empty queue or a queued false leaves value unchanged and returns false.
  bool InputBox(const std::string& caption, const std::string& prompt, std::string& value) override {
    calls.push_back({"input", platform::MsgButtons::Ok, prompt, caption + "|" + value});
    if (inputs.empty()) return false;
    auto [ok, text] = inputs.front();
    inputs.pop_front();
    if (ok) value = text;
    return ok;
  }
  // The other dialogs always decline and change nothing.
  bool Execute(platform::FileDialog&, bool) override { return false; }
  bool SelectFolder(const std::string&, std::string&) override { return false; }
  bool ChooseFont(common::FontSpec&) override { return false; }
  bool ChooseColor(common::WinColor&) override { return false; }
  bool PrinterSetup() override { return false; }

  // Message texts in call order, with input calls left out.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.what == "message") out.push_back(c.text);
    return out;
  }
};

}  // namespace lexbin_test
