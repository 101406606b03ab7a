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

// Registers the extension as a MIME type (mime/packages/<name>.xml) bound to
// a desktop entry (applications/<name>.desktop, Exec=<program> %f), then
// refreshes the databases with the system tools when they are installed.
class XdgFileTypes : public FileTypes {
 public:
  bool Register(const std::string& extension, const std::string& className, const std::string& description,
                const std::string& programPath, const std::string& iconPath, std::string* error) override;
  // Off in tests that do not want the tools run.
  bool runUpdateTools = true;
};

}  // namespace platform
