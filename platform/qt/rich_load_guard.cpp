// The load notice and the save-over question of the rich-text editors.
#include "platform/qt/rich_load_guard.h"

#include <filesystem>
#include <QList>
#include <QString>
#include <vector>
#include "common/rtf/writer.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"

namespace platform::qt {

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    // Names are joined with commas and " and " before the last: {"a","b","c"} gives "a, b and c",
    // one name gives just that name, and none gives "".
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

// The order here fixes the order in which the notices list the dropped kinds.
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
  // {1251} gives "code page 1251"; {1251, 932} gives "code pages 1251 and 932".
  return (pages.size() == 1 ? "code page " : "code pages ") + JoinNames(names);
}

// "1 character is" / "3 characters are".
std::string Characters(size_t n, const char* one, const char* many) {
  // Only n == 1 takes the singular: Characters(3, ...) gives "3 characters " followed by the many
  // text.
  return std::to_string(n) + (n == 1 ? " character " + std::string(one) : " characters " + std::string(many));
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // equivalent matches one file reached by two paths. It fails when either file is missing, and
  // the string comparison then still matches a path with itself.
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
    // Lines within one message are separated by "\r".
    if (!text.empty()) text += "\r";
    text += "This document is written in " + CodePageList(losses.unknownCodePages) +
            ", which this editor cannot read; its text is shown as Windows-1252.";
  }
  return text;
}

std::string SaveOverQuestion(const std::string& path, const common::RtfLosses& losses, size_t unheld) {
  std::vector<std::string> kinds = DroppedKinds(losses);
  if (!losses.unknownCodePages.empty()) kinds.push_back("text in " + CodePageList(losses.unknownCodePages));
  // Both texts are the same because the noun before them already carries the plural.
  if (unheld > 0) kinds.push_back(Characters(unheld, "outside Windows-1252", "outside Windows-1252"));
  // MaySaveTo asks this only when the guard holds some loss.
  return path + " holds " + JoinNames(kinds) + " that this editor cannot keep. Save over it all the same?";
}

std::string UnheldNotice(size_t unheld) {
  if (unheld == 0) return std::string();
  return Characters(unheld, "of this file is outside Windows-1252: it shows as \"?\", and saving writes it so.",
                    "of this file are outside Windows-1252: they show as \"?\", and saving writes them so.");
}

std::string PlainTextLossQuestion(size_t count) {
  return Characters(count,
                    "of this text is outside Windows-1252 and cannot be written as plain text: it would be saved "
                    "as \"?\". Save all the same?",
                    "of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
                    "as \"?\". Save all the same?");
}

size_t UnwritableAsPlainText(const QTextDocument& document) {
  return common::CountPlainTextUnwritable(GetDocument(document));
}

size_t UnwritableAsPlainText(const QTextEdit& edit) {
  // A rich text held is saved from its model, which may hold what 1252
  // cannot; held plain lines are 1252 text already: all of it writes.
  if (const auto* holder = qobject_cast<const platform::LinesTextEdit*>(&edit))
    if (const common::RtfDocument* rich = holder->HeldRichText()) return common::CountPlainTextUnwritable(*rich);
  // Held plain lines are already 1252 text, so nothing counts as unwritable.
  if (platform::HeldLines(edit)) return 0;
  return UnwritableAsPlainText(*edit.document());
}

size_t UnwritableAsPlainText(const QString& text) {
  const QList<uint> ucs = text.toUcs4();
  common::RtfDocument doc;
  // The whole string becomes one run in one paragraph, so it is counted by the same rule as a
  // document.
  doc.paragraphs.emplace_back().runs.push_back({std::u32string(ucs.begin(), ucs.end()), {}});
  return common::CountPlainTextUnwritable(doc);
}

bool MayWritePlainText(Dialogs& dialogs, size_t unwritable) {
  // With nothing unwritable, no dialog is shown.
  if (unwritable == 0) return true;
  return dialogs.Message(MsgKind::Confirmation, MsgButtons::YesNo, PlainTextLossQuestion(unwritable)) ==
         MsgResult::Yes;
}

void RichLoadGuard::Loaded(const std::string& path, const common::RtfLosses& losses, size_t unheld) {
  // Each load replaces the state of the one before.
  path_ = path;
  losses_ = losses;
  unheld_ = unheld;
}

void RichLoadGuard::Notify(Dialogs& dialogs) const {
  std::string text = LossNotice(losses_);
  const std::string unheld = UnheldNotice(unheld_);
  // The two notices share one message, and nothing is shown when both are empty.
  if (!text.empty() && !unheld.empty()) text += "\r";
  text += unheld;
  if (!text.empty()) dialogs.Message(MsgKind::Warning, MsgButtons::Ok, text);
}

bool RichLoadGuard::MaySaveTo(Dialogs& dialogs, const std::string& path) const {
  // A save to another file, or after a load that lost nothing, goes ahead without asking.
  if (!Any() || !SameFile(path, path_)) return true;
  // A file removed since the load holds nothing to lose.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  return dialogs.Message(MsgKind::Confirmation, MsgButtons::YesNo, SaveOverQuestion(path, losses_, unheld_)) ==
         MsgResult::Yes;
}

void RichLoadGuard::Saved(const std::string& path) {
  // Only a save over the loaded file clears the losses. A save elsewhere keeps them, so a later
  // save back over that file still asks.
  if (Any() && SameFile(path, path_)) {
    losses_ = common::RtfLosses();
    unheld_ = 0;
  }
}

}  // namespace platform::qt
