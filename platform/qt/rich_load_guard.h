// Keeps what a rich-text load could not keep from one file: the editor tells
// the user once after the load, and asks before a save would overwrite that
// file with less than it held.
#pragma once
#include <string>
#include "common/rtf/reader.h"
#include "platform/ports/dialogs.h"

class QString;
class QTextDocument;
class QTextEdit;

namespace platform::qt {

// "This document holds pictures and tables that this editor cannot keep;
// saving it will drop them.", a line on code pages with no table, both, or ""
// when the losses are none.
std::string LossNotice(const common::RtfLosses& losses);
// The question before saving over the file the losses came from; unheld
// counts the characters the load could only show as "?".
std::string SaveOverQuestion(const std::string& path, const common::RtfLosses& losses, size_t unheld = 0);
// The notice after a load that showed unheld characters as "?", or "" for none.
std::string UnheldNotice(size_t unheld);

// The question before writing text as plain text when count of its
// characters cannot be written (Windows-1252 has no byte for them).
std::string PlainTextLossQuestion(size_t count);
// How many of the document's characters plain text cannot hold.
size_t UnwritableAsPlainText(const QTextDocument& document);
// The same for a control's text, held as lines, as a held rich text or in
// its document: what a save of the control writes (a control holding its
// text empties its document, so a save asks this one).
size_t UnwritableAsPlainText(const QTextEdit& edit);
// The same for a line of text, as a line edit holds it.
size_t UnwritableAsPlainText(const QString& text);
// Before writing plain text that cannot hold unwritable of its characters:
// true when there are none or the user answers Yes to the question.
bool MayWritePlainText(Dialogs& dialogs, size_t unwritable);

class RichLoadGuard {
 public:
  // After a load from path: the reader's losses (none for a plain load) and
  // how many characters the load could only show as "?".
  void Loaded(const std::string& path, const common::RtfLosses& losses, size_t unheld = 0);
  // The notice for the last load, once; a caller that only shows a file
  // (and never saves it) leaves it out.
  void Notify(Dialogs& dialogs) const;
  // Before saving to path: false when the save would overwrite the loaded
  // file with less than it held and the user answers No.
  bool MaySaveTo(Dialogs& dialogs, const std::string& path) const;
  // After a successful save to path: the loaded file, if that was it, now
  // holds nothing more to lose.
  void Saved(const std::string& path);

  const common::RtfLosses& Losses() const { return losses_; }
  size_t Unheld() const { return unheld_; }

 private:
  bool Any() const { return losses_.Any() || unheld_ > 0; }
  std::string path_;
  common::RtfLosses losses_;
  size_t unheld_ = 0;
};

}  // namespace platform::qt
