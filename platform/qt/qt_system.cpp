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

QString XmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// Values of a desktop entry hold no line breaks.
QString DesktopValue(QString s) {
  s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  return s;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, std::string* error) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    if (error) *error = "Cannot write " + PathFromQString(path);
    return false;
  }
  return true;
}

}  // namespace

bool XdgFileTypes::Register(const std::string& extension, const std::string& className,
                            const std::string& description, const std::string& programPath,
                            const std::string& iconPath, std::string* error) {
  // The file names and the MIME type come from the class name, kept to
  // characters that are safe in both.
  QString base;
  for (QChar c : ToQString(className).toLower())
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
        c == QLatin1Char('-'))
      base += c;
  QString ext = ToQString(extension);
  if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  if (base.isEmpty() || ext.isEmpty() || ext.contains(QLatin1Char('/')) || ext.contains(QLatin1Char('"')) ||
      ext.contains(QLatin1Char('<'))) {
    if (error) *error = "Invalid file type " + extension;
    return false;
  }
  const QString mimeType = QStringLiteral("application/x-") + base;
  const QString data = XdgDataHome();
  const QString mimeDir = data + QStringLiteral("/mime");
  const QString packages = mimeDir + QStringLiteral("/packages");
  const QString apps = data + QStringLiteral("/applications");
  if (!QDir().mkpath(packages) || !QDir().mkpath(apps)) {
    if (error) *error = "Cannot create " + PathFromQString(data);
    return false;
  }

  const QString comment = XmlEscape(ToQString(description));
  QString xml;
  xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  xml += QStringLiteral("<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
  xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(mimeType);
  xml += QStringLiteral("    <comment>%1</comment>\n").arg(comment);
  xml += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(XmlEscape(ext.toLower()));
  if (ext.toLower() != ext) xml += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(XmlEscape(ext));
  xml += QStringLiteral("  </mime-type>\n</mime-info>\n");
  if (!WriteWhole(packages + QLatin1Char('/') + base + QStringLiteral(".xml"), xml.toUtf8(), error)) return false;

  QString desktop;
  desktop += QStringLiteral("[Desktop Entry]\n");
  desktop += QStringLiteral("Type=Application\n");
  desktop += QStringLiteral("Name=%1\n").arg(DesktopValue(ToQString(description)));
  desktop += QStringLiteral("Exec=%1 %f\n").arg(DesktopExecQuote(PathToQString(programPath)));
  if (!iconPath.empty()) desktop += QStringLiteral("Icon=%1\n").arg(DesktopValue(PathToQString(iconPath)));
  desktop += QStringLiteral("MimeType=%1;\n").arg(mimeType);
  desktop += QStringLiteral("Terminal=false\nNoDisplay=true\n");
  if (!WriteWhole(apps + QLatin1Char('/') + base + QStringLiteral(".desktop"), desktop.toUtf8(), error))
    return false;

  if (runUpdateTools) {
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty()) QProcess::execute(mimeTool, {mimeDir});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty()) QProcess::execute(desktopTool, {apps});
  }
  return true;
}

}  // namespace platform
