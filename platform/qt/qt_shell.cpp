// Programs start through QProcess with separate arguments, never through a
// shell line, so a file name cannot change what is run.
#include "platform/qt/qt_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <memory>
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

namespace {

// xdg-open runs as a child watched from the event loop, so that an exit that
// says it failed ("no method available", a browser that would not start)
// reaches the user without the window waiting for it.
bool OpenThroughXdgOpen(const QString& opener, const QUrl& url, std::function<void()> failedLater) {
  // Owned by the application: the opener may outlive the window that asked.
  auto* process = new QProcess(QCoreApplication::instance());
  // The browser it starts may write to these; unread pipes would stall it.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  auto failed = std::make_shared<std::function<void()>>(std::move(failedLater));
  QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // a crash also ends in finished
    if (*failed) (*failed)();
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
    if ((status != QProcess::NormalExit || code != 0) && *failed) (*failed)();
    process->deleteLater();
  });
  process->start(opener, {QString::fromLatin1(url.toEncoded())});
  return true;
}

}  // namespace

bool QtShell::OpenUrl(const std::string& address, std::function<void()> failedLater) {
  QUrl url;
  if (!MakeWebUrl(address, url)) return false;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!opener.isEmpty()) return OpenThroughXdgOpen(opener, url, std::move(failedLater));
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
