// Programs start through QProcess with separate arguments, never through a
// shell line, so a file name cannot change what is run.
#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include "platform/qt/convert.h"

namespace platform {

bool MakeWebUrl(const std::string& address, QUrl& url) {
  // The address comes encoded: strict parsing refuses what is not, rather
  // than guessing which characters were meant. Strict parsing still lets
  // raw bytes above 0x7F through, which no encoded address holds.
  for (unsigned char c : address)
    if (c <= 0x20 || c >= 0x7F) return false;
  url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool QtShell::StartProgram(const std::string& path, const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << PathToQString(a);
  return QProcess::startDetached(PathToQString(path), list);
}

bool QtShell::OpenUrl(const std::string& address) {
  QUrl url;
  if (!MakeWebUrl(address, url)) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
