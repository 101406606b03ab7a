// Conversions between the Qt-free values and Qt's: Windows-1252 text,
// Windows colour integers, font values, and the font substitutions that map
// the stored Windows font names to installed families.
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include "common/colour.h"
#include "common/font.h"

namespace platform {

QString ToQString(std::string_view cp1252);
// Each Windows-1252 byte's UTF-16 unit (every 1252 code point is in the BMP).
const std::array<char16_t, 256>& Cp1252Units();
// The texts of [first, last) (textOf gives an item's 1252 bytes) joined by
// separator, written straight into one string: for big fills, where a string
// per line costs more than the document insert it feeds.
template <class It, class TextOf>
QString JoinToQString(It first, It last, QChar separator, TextOf textOf) {
  size_t size = 0;
  for (It it = first; it != last; ++it) size += (it == first ? 0 : 1) + textOf(*it).size();
  const std::array<char16_t, 256>& units = Cp1252Units();
  QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
  QChar* out = text.data();
  for (It it = first; it != last; ++it) {
    if (it != first) *out++ = separator;
    for (unsigned char c : textOf(*it)) *out++ = QChar(units[c]);
  }
  return text;
}
// Characters that 1252 cannot hold become "?".
std::string FromQString(const QString& text);

// File names are bytes on disk: passed through as they are.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

// A message's text: 1252 decoded, and a CR (alone or before LF) a line break.
QString MessageToQString(const std::string& cp1252);

// $00BBGGRR, or $FF0000nn for system colour nn from the fixed table (0..30;
// other indexes give black).
QColor WinColorToQColor(common::WinColor color);
common::WinColor QColorToWinColor(const QColor& color);

// The family keeps the Windows name; the substitutions pick the installed one.
QFont FontSpecToQFont(const common::FontSpec& value);
// Colour is not part of QFont: the caller's colour is kept.
common::FontSpec QFontToFontSpec(const QFont& font, common::WinColor color = common::kClBlack);
// A face at a size in pixels, as the windows' fixed layouts are measured.
QFont PixelFont(const char* family, int pixels, bool bold = false);

// Maps "Courier New", "Arial", "Times New Roman", "MS Sans Serif" and the
// other stored names to installed families. Call once at start.
void InstallFontSubstitutions();

}  // namespace platform
