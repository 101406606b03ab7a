// Keeps what a rich-text load could not keep from one file: the editor tells
// the user once after the load, and asks before a save would overwrite that
// file with less than it held.
#pragma once
#include <string>
#include "common/rtf/reader.h"
#include "platform/ports/dialogs.h"

namespace platform::qt {

// "This document holds pictures and tables that this editor cannot keep;
// saving it will drop them.", a line on code pages with no table, both, or ""
// when the losses are none.
std::string LossNotice(const common::RtfLosses& losses);
// The question before saving over the file the losses came from.
std::string SaveOverQuestion(const std::string& path, const common::RtfLosses& losses);

class RichLoadGuard {
 public:
  // After a load from path: the reader's losses (none for a plain load).
  void Loaded(const std::string& path, const common::RtfLosses& losses);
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

 private:
  std::string path_;
  common::RtfLosses losses_;
};

}  // namespace platform::qt
