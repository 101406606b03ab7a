// Small desktop services on Qt: the Esc key state, the clipboard, the clock
// and the XDG file type registration.
#pragma once
#include <QObject>
#include <QString>
#include "platform/ports/system.h"

namespace platform {

// Watches every key event of the application for Esc going down and up.
class QtKeyState : public QObject, public KeyState {
 public:
  QtKeyState();  // installs itself on the application
  ~QtKeyState() override;
  bool EscDown() const override { return escDown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool escDown_ = false;
};

class QtClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() override;
};

class QtClock : public Clock {
 public:
  DateTime Now() const override;
  bool FileDate(const std::string& path, DateTime& when) const override;
};

// $XDG_DATA_HOME, or ~/.local/share when unset or not absolute.
QString XdgDataHome();
// A desktop entry's Exec program, quoted and escaped so that blanks and
// special characters in the path stay part of the one program name.
QString DesktopExecQuote(const QString& program);
// True when a desktop entry can hold the bytes: UTF-8 without control
// characters.
bool DesktopEntryCanHold(const std::string& bytes);

// Registers the file type under $XDG_DATA_HOME, in this order: the MIME type
// (mime/packages/<class>.xml), the icon (icons/hicolor/48x48/apps and
// mimetypes), the desktop entry (applications/<class>.desktop, Exec=<program>
// %f), then the databases refreshed by the system tools where installed. The
// first folder or file that cannot be written ends it there.
class XdgFileTypes : public FileTypes {
 public:
  bool Register(const FileTypeRecord& record, std::string* failedPath) override;
  // Off in tests that do not want the tools run.
  bool runUpdateTools = true;
  // How long each tool may take before it is stopped.
  int toolTimeoutMs = 10000;
};

}  // namespace platform
