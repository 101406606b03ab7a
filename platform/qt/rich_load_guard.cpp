// The load notice and the save-over question of the rich-text editors.
#include "platform/qt/rich_load_guard.h"

#include <filesystem>
#include <vector>

namespace platform::qt {

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

std::vector<std::string> DroppedKinds(const common::RtfLosses& l) {
  std::vector<std::string> kinds;
  if (l.pictures) kinds.push_back("pictures");
  if (l.tables) kinds.push_back("tables");
  if (l.hiddenText) kinds.push_back("hidden text");
  if (l.fieldTargets) kinds.push_back("field targets");
  if (l.footnotes) kinds.push_back("footnotes");
  return kinds;
}

std::string CodePageList(const std::vector<int>& pages) {
  std::vector<std::string> names;
  for (int p : pages) names.push_back(std::to_string(p));
  return (pages.size() == 1 ? "code page " : "code pages ") + JoinNames(names);
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return a == b;
}

}  // namespace

std::string LossNotice(const common::RtfLosses& losses) {
  std::string text;
  const std::vector<std::string> kinds = DroppedKinds(losses);
  if (!kinds.empty())
    text = "This document holds " + JoinNames(kinds) + " that this editor cannot keep; saving it will drop them.";
  if (!losses.unknownCodePages.empty()) {
    if (!text.empty()) text += "\r";
    text += "This document is written in " + CodePageList(losses.unknownCodePages) +
            ", which this editor cannot read; its text is shown as Windows-1252.";
  }
  return text;
}

std::string SaveOverQuestion(const std::string& path, const common::RtfLosses& losses) {
  std::vector<std::string> kinds = DroppedKinds(losses);
  if (!losses.unknownCodePages.empty()) kinds.push_back("text in " + CodePageList(losses.unknownCodePages));
  return path + " holds " + JoinNames(kinds) + " that this editor cannot keep. Save over it all the same?";
}

void RichLoadGuard::Loaded(const std::string& path, const common::RtfLosses& losses) {
  path_ = path;
  losses_ = losses;
}

void RichLoadGuard::Notify(Dialogs& dialogs) const {
  const std::string text = LossNotice(losses_);
  if (!text.empty()) dialogs.Message(MsgKind::Warning, MsgButtons::Ok, text);
}

bool RichLoadGuard::MaySaveTo(Dialogs& dialogs, const std::string& path) const {
  if (!losses_.Any() || !SameFile(path, path_)) return true;
  // A file removed since the load holds nothing to lose.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  return dialogs.Message(MsgKind::Confirmation, MsgButtons::YesNo, SaveOverQuestion(path, losses_)) ==
         MsgResult::Yes;
}

void RichLoadGuard::Saved(const std::string& path) {
  if (losses_.Any() && SameFile(path, path_)) losses_ = common::RtfLosses();
}

}  // namespace platform::qt
