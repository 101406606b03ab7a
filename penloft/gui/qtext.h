// Windows-1252 text of the core to and from the Qt strings the controls hold.
#pragma once
#include <QColor>
#include <QFile>
#include <QString>
#include <string>

#include "common/colour.h"
#include "common/cp1252.h"

namespace penloft {

inline QString ToQ(const std::string& cp1252) { return QString::fromStdString(common::Cp1252ToUtf8(cp1252)); }
inline std::string FromQ(const QString& text) { return common::Utf8ToCp1252(text.toStdString()); }

// File names are bytes: the file system's own names keep their bytes.
inline std::string PathFromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }
inline QString PathToQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

inline QColor ToQColor(common::WinColor c) {
  return QColor(common::RedOf(c), common::GreenOf(c), common::BlueOf(c));
}
inline common::WinColor FromQColor(const QColor& c) { return common::Rgb(c.red(), c.green(), c.blue()); }

}  // namespace penloft
