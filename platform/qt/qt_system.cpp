// Key state filter, clipboard, clock and the XDG file type registration.
#include "platform/qt/qt_system.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include "platform/qt/convert.h"

namespace platform {

QtKeyState::QtKeyState() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

QtKeyState::~QtKeyState() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool QtKeyState::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) escDown_ = true;
      break;
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) escDown_ = false;
      break;
    }
    case QEvent::ApplicationDeactivate:
      escDown_ = false;  // the release goes to another program
      break;
    default:
      break;
  }
  return false;
}

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

std::string QtClipboard::GetText() { return FromQString(QGuiApplication::clipboard()->text()); }

namespace {
DateTime FromQDateTime(const QDateTime& dt) {
  const QDate d = dt.date();
  const QTime t = dt.time();
  return DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}
}  // namespace

DateTime QtClock::Now() const { return FromQDateTime(QDateTime::currentDateTime()); }

bool QtClock::FileDate(const std::string& path, DateTime& when) const {
  QFileInfo info(PathToQString(path));
  if (!info.exists()) return false;
  when = FromQDateTime(info.lastModified());
  return true;
}

QString XdgDataHome() {
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) home = QDir::homePath() + QStringLiteral("/.local/share");
  return home;
}

QString DesktopExecQuote(const QString& program) {
  // Inside double quotes, the characters " ` $ \ take a backslash; the key
  // file format then doubles every backslash. "%" becomes "%%" as it would
  // otherwise start a field code.
  QString quoted;
  for (QChar c : program) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {
bool HasControl(const std::string& bytes) {
  for (unsigned char c : bytes)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}
}  // namespace

bool DesktopEntryCanHold(const std::string& bytes) {
  if (HasControl(bytes)) return false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  [[maybe_unused]] const QString decoded = utf8.decode(QByteArray::fromStdString(bytes));
  return !utf8.hasError();
}

namespace {

QString XmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// A string value of a desktop entry: its backslashes doubled (the values
// written here are checked to hold no line breaks).
QString DesktopValue(QString s) {
  s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return s;
}

// Whole or not at all: a temporary file in the same folder, then a rename.
bool WriteWhole(const QString& path, const QByteArray& bytes, std::string* failedPath) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    if (failedPath) *failedPath = PathFromQString(path);
    return false;
  }
  return true;
}

bool MakeFolder(const QString& path, std::string* failedPath) {
  if (QDir().mkpath(path) && QFileInfo(path).isDir()) return true;
  if (failedPath) *failedPath = PathFromQString(path);
  return false;
}

// Runs a refreshing tool when it is installed; its outcome is not the
// registration's, so only a hang is cut short.
void RunTool(const char* name, const QString& folder, int timeoutMs) {
  const QString tool = QStandardPaths::findExecutable(QString::fromLatin1(name));
  if (tool.isEmpty()) return;
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(tool, {folder});
  if (!process.waitForFinished(timeoutMs) && process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(1000);
  }
}

}  // namespace

bool XdgFileTypes::Register(const FileTypeRecord& record, std::string* failedPath) {
  // The MIME type and icon name come from the class name, kept to the
  // characters that are safe in both; the files keep the class name.
  QString base;
  for (QChar c : ToQString(record.className).toLower())
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
        c == QLatin1Char('-'))
      base += c;
  const QString name = ToQString(record.className);
  QString ext = ToQString(record.extension);
  if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  const QString data = XdgDataHome();
  const QString apps = data + QStringLiteral("/applications");
  const QString desktopPath = apps + QLatin1Char('/') + name + QStringLiteral(".desktop");
  // A name that would leave its folder, or an entry that cannot be written
  // as a desktop file, is refused before anything is written.
  const bool badName = base.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'));
  const bool badExt = ext.isEmpty() || ext.contains(QLatin1Char('/'));
  const bool badText = HasControl(record.className + record.description + record.shellVerb + record.openCaption);
  if (badName || badExt || badText || !DesktopEntryCanHold(record.programPath) ||
      !DesktopEntryCanHold(PathFromQString(data))) {
    if (failedPath) *failedPath = PathFromQString(desktopPath);
    return false;
  }
  const QString mimeType = QStringLiteral("application/x-") + base;
  const QString iconName = QStringLiteral("application-x-") + base;

  const QString mimeDir = data + QStringLiteral("/mime");
  const QString packages = mimeDir + QStringLiteral("/packages");
  QString xml;
  xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  xml += QStringLiteral("<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
  xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(mimeType);
  xml += QStringLiteral("    <comment>%1</comment>\n").arg(XmlEscape(ToQString(record.description)));
  xml += QStringLiteral("    <icon name=\"%1\"/>\n").arg(iconName);
  // Globs match without regard to case unless marked otherwise.
  xml += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(XmlEscape(ext.toLower()));
  xml += QStringLiteral("  </mime-type>\n</mime-info>\n");
  if (!MakeFolder(packages, failedPath) ||
      !WriteWhole(packages + QLatin1Char('/') + name + QStringLiteral(".xml"), xml.toUtf8(), failedPath))
    return false;

  const QString icons = data + QStringLiteral("/icons/hicolor/48x48");
  const QString appIcon = icons + QStringLiteral("/apps/") + name + QStringLiteral(".png");
  const QByteArray png = QByteArray::fromStdString(record.iconPng);
  if (!MakeFolder(icons + QStringLiteral("/apps"), failedPath) || !WriteWhole(appIcon, png, failedPath) ||
      !MakeFolder(icons + QStringLiteral("/mimetypes"), failedPath) ||
      !WriteWhole(icons + QStringLiteral("/mimetypes/") + iconName + QStringLiteral(".png"), png, failedPath))
    return false;

  QString desktop;
  desktop += QStringLiteral("[Desktop Entry]\n");
  desktop += QStringLiteral("Type=Application\n");
  desktop += QStringLiteral("Name=%1\n").arg(DesktopValue(name));
  desktop += QStringLiteral("Comment=%1\n").arg(DesktopValue(ToQString(record.description)));
  desktop += QStringLiteral("Icon=%1\n").arg(DesktopValue(appIcon));
  desktop += QStringLiteral("Exec=%1 %f\n").arg(DesktopExecQuote(PathToQString(record.programPath)));
  desktop += QStringLiteral("MimeType=%1;\n").arg(mimeType);
  desktop += QStringLiteral("NoDisplay=true\nTerminal=false\n");
  // The desktop entry has no place for the action's name and caption.
  desktop += QStringLiteral("X-%1-Shell=%2\n").arg(name, DesktopValue(ToQString(record.shellVerb)));
  desktop += QStringLiteral("X-%1-Open=%2\n").arg(name, DesktopValue(ToQString(record.openCaption)));
  if (!MakeFolder(apps, failedPath) || !WriteWhole(desktopPath, desktop.toUtf8(), failedPath)) return false;

  if (runUpdateTools) {
    RunTool("update-mime-database", mimeDir, toolTimeoutMs);
    RunTool("update-desktop-database", apps, toolTimeoutMs);
  }
  return true;
}

}  // namespace platform
