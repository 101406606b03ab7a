// Text, colour and font conversions between the core values and Qt.
#include "platform/qt/convert.h"

#include <QFile>
#include "common/cp1252.h"

namespace platform {

// Each byte maps through Cp1252ToUnicode to exactly one UTF-16 unit, so the result has as many
// characters as the input has bytes, and the reserve sizes it exactly.
QString ToQString(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char c : cp1252) {
    char32_t cp = common::Cp1252ToUnicode(c);
    out.append(QChar(static_cast<char16_t>(cp)));  // every 1252 code point is in the BMP
  }
  return out;
}

// The table is built once, on the first call, from the same Cp1252ToUnicode mapping. JoinToQString
// then looks up one array entry per byte instead of making a call for each byte.
const std::array<char16_t, 256>& Cp1252Units() {
  static const std::array<char16_t, 256> units = [] {
    std::array<char16_t, 256> table{};
    for (int c = 0; c < 256; ++c)
      table[static_cast<size_t>(c)] = static_cast<char16_t>(common::Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return table;
  }();
  return units;
}

// toUcs4 joins a surrogate pair into one code point, so it yields one output byte. The UTF-16
// length is therefore an upper bound on the result's size.
std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (char32_t cp : text.toUcs4()) out.push_back(common::UnicodeToCp1252(cp));
  return out;
}

// Paths go through QFile's file-name encoding rather than 1252, so a name read from disk and
// passed back through PathFromQString names the same file.
QString PathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

// CRLF must be replaced before a lone CR. In the other order, "\r\n" would become "\n\n" and give
// an empty line. For example, "a\r\nb\rc" becomes "a\nb\nc".
QString MessageToQString(const std::string& cp1252) {
  QString s = ToQString(cp1252);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

namespace {

// The classic desktop scheme's system colours, by index.
constexpr common::WinColor kSystemColors[31] = {
    common::Rgb(212, 208, 200),  // 0 scroll bar
    common::Rgb(58, 110, 165),   // 1 desktop
    common::Rgb(10, 36, 106),    // 2 active caption
    common::Rgb(128, 128, 128),  // 3 inactive caption
    common::Rgb(212, 208, 200),  // 4 menu
    common::Rgb(255, 255, 255),  // 5 window
    common::Rgb(0, 0, 0),        // 6 window frame
    common::Rgb(0, 0, 0),        // 7 menu text
    common::Rgb(0, 0, 0),        // 8 window text
    common::Rgb(255, 255, 255),  // 9 caption text
    common::Rgb(212, 208, 200),  // 10 active border
    common::Rgb(212, 208, 200),  // 11 inactive border
    common::Rgb(128, 128, 128),  // 12 application workspace
    common::Rgb(10, 36, 106),    // 13 highlight
    common::Rgb(255, 255, 255),  // 14 highlight text
    common::Rgb(212, 208, 200),  // 15 button face
    common::Rgb(128, 128, 128),  // 16 button shadow
    common::Rgb(128, 128, 128),  // 17 grey text
    common::Rgb(0, 0, 0),        // 18 button text
    common::Rgb(212, 208, 200),  // 19 inactive caption text
    common::Rgb(255, 255, 255),  // 20 button highlight
    common::Rgb(64, 64, 64),     // 21 3D dark shadow
    common::Rgb(212, 208, 200),  // 22 3D light
    common::Rgb(0, 0, 0),        // 23 info text
    common::Rgb(255, 255, 225),  // 24 info background
    common::Rgb(181, 181, 181),  // 25 (unassigned)
    common::Rgb(0, 0, 128),      // 26 hot-tracked item
    common::Rgb(166, 202, 240),  // 27 active caption gradient
    common::Rgb(192, 192, 192),  // 28 inactive caption gradient
    common::Rgb(49, 106, 197),   // 29 menu highlight
    common::Rgb(212, 208, 200),  // 30 menu bar
};

}  // namespace

// A system colour takes its RGB from the fixed table by index, and an index past 30 falls back to
// black. For example, system colour 5 gives white, the table's window entry.
QColor WinColorToQColor(common::WinColor color) {
  if (common::IsSystemColor(color)) {
    int index = common::SystemColorIndex(color);
    color = index <= 30 ? kSystemColors[index] : common::kClBlack;
  }
  return QColor(common::RedOf(color), common::GreenOf(color), common::BlueOf(color));
}

// Alpha is dropped, and only red, green and blue go into the Windows value.
common::WinColor QColorToWinColor(const QColor& color) { return common::Rgb(color.red(), color.green(), color.blue()); }

// A pixel size, unlike a point size, does not scale with the screen's DPI, so text measured for
// the windows' fixed layouts fits at any resolution.
QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont f{QString::fromLatin1(family)};
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// pixelHeight takes precedence over size. When both are zero or less, neither is set, and the font
// keeps QFont's default size.
QFont FontSpecToQFont(const common::FontSpec& value) {
  QFont font(ToQString(value.name));
  if (value.pixelHeight > 0)
    font.setPixelSize(value.pixelHeight);
  else if (value.size > 0)
    font.setPointSize(value.size);
  font.setBold(value.bold);
  font.setItalic(value.italic);
  font.setUnderline(value.underline);
  font.setStrikeOut(value.strikeOut);
  return font;
}

common::FontSpec QFontToFontSpec(const QFont& font, common::WinColor color) {
  common::FontSpec value;
  value.name = FromQString(font.family());
  // With a pixel size, size is zeroed so that FontSpecToQFont takes the pixel branch again on the
  // way back. Otherwise the point size is rounded, so 10.5 pt is stored as 11 (qRound rounds
  // halves up).
  if (font.pixelSize() > 0) {
    value.pixelHeight = font.pixelSize();
    value.size = 0;
  } else {
    value.size = qRound(font.pointSizeF());
  }
  value.bold = font.bold();
  value.italic = font.italic();
  value.underline = font.underline();
  value.strikeOut = font.strikeOut();
  value.color = color;
  return value;
}

// Each stored Windows name gets a list of installed families to try in order when a font asks for
// that name. The substitutions apply to every font the process makes afterwards.
void InstallFontSubstitutions() {
  struct Sub { const char* name; QStringList families; };
  const Sub subs[] = {
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
      {"Courier", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
      {"Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
      {"Helvetica", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif", "Serif"}},
      {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
      {"Small Fonts", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
      {"MS Serif", {"DejaVu Serif", "Liberation Serif", "Serif"}},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
      {"Verdana", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
      {"Comic Sans MS", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
      {"System", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
  };
  for (const auto& s : subs) QFont::insertSubstitutions(QString::fromLatin1(s.name), s.families);
}

}  // namespace platform
