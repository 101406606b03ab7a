// Records the messages shown through the dialog port; questions and dialogs
// answer "no" (the window tests script them with the platform fake).
#pragma once
#include <string>
#include <vector>

#include "platform/ports/dialogs.h"

class RecordingDialogs : public platform::Dialogs {
 public:
  std::vector<std::string> messages;
  platform::MsgResult Message(platform::MsgKind, platform::MsgButtons, const std::string& text,
                              const std::string&) override {
    messages.push_back(text);
    return platform::MsgResult::No;
  }
  bool InputBox(const std::string&, const std::string&, std::string&) override { return false; }
  bool Execute(platform::FileDialog&, bool) override { return false; }
  bool SelectFolder(const std::string&, std::string&) override { return false; }
  bool ChooseFont(common::FontSpec&) override { return false; }
  bool ChooseColor(common::WinColor&) override { return false; }
  bool PrinterSetup() override { return false; }
};
