// The RTF and plain-text writers: one pass to collect the font and colour
// tables in order of first use, one to write the paragraphs and their runs.
#include "common/rtf/writer.h"

#include <map>
#include <utility>

#include "common/cp1252.h"

namespace common {

namespace {

const char kHex[] = "0123456789abcdef";

// Builds the output, remembering whether the last thing written was a
// control word that the next literal character must be kept apart from.
class RtfOut {
 public:
  void Word(const char* word) {
    out_ += word;
    delimit_ = true;
  }
  void Word(const char* word, int param) {
    out_ += word;
    out_ += std::to_string(param);
    delimit_ = true;
  }
  void Raw(std::string_view s) {
    out_ += s;
    delimit_ = false;
  }
  void Literal(char c) {
    if (delimit_) out_ += ' ';
    out_ += c;
    delimit_ = false;
  }
  void HexByte(unsigned char b) {
    out_ += "\\'";
    out_ += kHex[b >> 4];
    out_ += kHex[b & 15];
    delimit_ = false;
  }
  // \uN with a "?" fallback; N is a signed 16-bit value, and code points above
  // the 16-bit range go as a surrogate pair.
  void Unicode(char32_t cp) {
    // What is no code point (a lone surrogate, beyond U+10FFFF) goes as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    if (cp > 0xFFFF) {
      cp -= 0x10000;
      UnicodeUnit(0xD800 + (cp >> 10));
      UnicodeUnit(0xDC00 + (cp & 0x3FF));
      return;
    }
    UnicodeUnit(cp);
  }
  void UnicodeUnit(char32_t cp) {
    int n = cp > 0x7FFF ? static_cast<int>(cp) - 0x10000 : static_cast<int>(cp);
    out_ += "\\u";
    out_ += std::to_string(n);
    out_ += '?';
    delimit_ = false;
  }
  // A byte of 1252 text: specials escaped, 0x80 and up as \'hh.
  void TextByte(unsigned char b) {
    if (b == '\\' || b == '{' || b == '}') {
      out_ += '\\';
      out_ += static_cast<char>(b);
      delimit_ = false;
    } else if (b >= 0x20 && b < 0x7F) {
      Literal(static_cast<char>(b));
    } else {
      HexByte(b);
    }
  }
  // A character from space on: ASCII as text, the rest as its 1252 byte or,
  // where 1252 has none, as \u.
  void Printable(char32_t cp) {
    if (cp < 0x80) {
      TextByte(static_cast<unsigned char>(cp));
      return;
    }
    bool ok = false;
    const char b = UnicodeToCp1252(cp, &ok);
    if (ok) {
      HexByte(static_cast<unsigned char>(b));
    } else {
      Unicode(cp);
    }
  }
  void Char(char32_t cp) {
    if (cp == U'\t') {
      Word("\\tab");
    } else if (cp == kRtfLineBreak) {
      Word("\\line");
    } else if (cp < 0x20) {
      // Other control characters have no place in a paragraph's text.
    } else {
      Printable(cp);
    }
  }
  // A character of a font's name, written so that it reads back the same: a
  // bare ";" would end the entry, and the table is in 1252 (\fcharset0).
  void NameChar(char32_t cp) {
    if (cp == U';') {
      HexByte(';');
    } else if (cp == U'\t') {
      Word("\\tab");
    } else if (cp < 0x20) {
      HexByte(static_cast<unsigned char>(cp));
    } else {
      Printable(cp);
    }
  }
  void Reserve(size_t n) { out_.reserve(n); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
  bool delimit_ = false;
};

// A run without a size keeps none: any reader gives it the size that text
// with no \fs has, as the file it came from did.
CharFormat WithDefaults(const CharFormat& f, const CharFormat& defaults) {
  CharFormat r = f;
  if (r.fontName.empty()) {
    r.fontName = defaults.fontName;
    r.family = defaults.family;
  }
  if (r.halfPoints < 0) r.halfPoints = 0;
  return r;
}

const char* FamilyWord(FontFamily family) {
  switch (family) {
    case FontFamily::kRoman: return "\\froman";
    case FontFamily::kSwiss: return "\\fswiss";
    case FontFamily::kModern: return "\\fmodern";
    case FontFamily::kScript: return "\\fscript";
    case FontFamily::kDecor: return "\\fdecor";
    case FontFamily::kTech: return "\\ftech";
    case FontFamily::kBidi: return "\\fbidi";
    case FontFamily::kNil: break;
  }
  return "\\fnil";
}

}  // namespace

std::string WriteRtf(const RtfDocument& doc, const CharFormat& defaultFont) {
  // A font is its name and family: the same name read with two families
  // stays two fonts.
  using Font = std::pair<std::string, FontFamily>;
  std::vector<Font> fonts;
  std::map<Font, int> fontIndex;
  std::vector<WinColor> colors;
  std::map<WinColor, int> colorIndex;
  size_t estimate = 256;
  auto addFont = [&](const CharFormat& f) {
    const Font font{f.fontName, f.family};
    if (fontIndex.emplace(font, static_cast<int>(fonts.size())).second) fonts.push_back(font);
  };
  for (const RtfParagraph& p : doc.paragraphs) {
    estimate += 16;
    for (const RtfRun& run : p.runs) {
      estimate += run.text.size() + 24;
      CharFormat f = WithDefaults(run.format, defaultFont);
      addFont(f);
      // Colours start at 1: entry 0 is the automatic colour.
      if (f.color && colorIndex.emplace(*f.color, static_cast<int>(colors.size()) + 1).second)
        colors.push_back(*f.color);
    }
  }
  // \deff0 needs a font 0 even when no run names one.
  if (fonts.empty()) addFont(WithDefaults(CharFormat(), defaultFont));

  RtfOut out;
  // Growing a string of megabytes step by step costs more than the writing.
  out.Reserve(estimate);
  out.Raw("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
  for (size_t i = 0; i < fonts.size(); ++i) {
    out.Raw("{");
    out.Word("\\f", static_cast<int>(i));
    out.Word(FamilyWord(fonts[i].second));
    out.Word("\\fcharset0");
    for (char32_t cp : Utf8ToU32(fonts[i].first)) out.NameChar(cp);
    out.Raw(";}");
  }
  out.Raw("}");
  if (!colors.empty()) {
    out.Raw("{\\colortbl ;");
    for (WinColor c : colors) {
      out.Word("\\red", RedOf(c));
      out.Word("\\green", GreenOf(c));
      out.Word("\\blue", BlueOf(c));
      out.Raw(";");
    }
    out.Raw("}");
  }
  out.Raw("\r\n");

  // The state the reader will have: switches are written only where it changes.
  int font = -1, size = 0, color = 0;
  bool bold = false, italic = false, underline = false, strike = false;
  for (const RtfParagraph& p : doc.paragraphs) {
    out.Word("\\pard");
    switch (p.format.align) {
      case ParaAlign::kLeft: break;
      case ParaAlign::kRight: out.Word("\\qr"); break;
      case ParaAlign::kCenter: out.Word("\\qc"); break;
      case ParaAlign::kJustify: out.Word("\\qj"); break;
    }
    const int fi = RtfFirstLineIndent(p.format);
    const int li = RtfLeftIndent(p.format);
    const int ri = ClampIndent(p.format.rightIndent);
    if (fi != 0) out.Word("\\fi", fi);
    if (li != 0) out.Word("\\li", li);
    if (ri != 0) out.Word("\\ri", ri);
    for (const RtfRun& run : p.runs) {
      CharFormat f = WithDefaults(run.format, defaultFont);
      int fIdx = fontIndex[Font{f.fontName, f.family}];
      if (f.halfPoints == 0 && size != 0) {
        // Only \plain brings back "no size"; it resets the rest to \deff0's
        // plain text, and what this run has is written again below.
        out.Word("\\plain");
        font = 0;
        size = color = 0;
        bold = italic = underline = strike = false;
      }
      if (fIdx != font) out.Word("\\f", font = fIdx);
      if (f.halfPoints != size) out.Word("\\fs", size = f.halfPoints);
      int cIdx = f.color ? colorIndex[*f.color] : 0;
      if (cIdx != color) out.Word("\\cf", color = cIdx);
      if (f.bold != bold) out.Word((bold = f.bold) ? "\\b" : "\\b0");
      if (f.italic != italic) out.Word((italic = f.italic) ? "\\i" : "\\i0");
      if (f.underline != underline) out.Word((underline = f.underline) ? "\\ul" : "\\ulnone");
      if (f.strikeOut != strike) out.Word((strike = f.strikeOut) ? "\\strike" : "\\strike0");
      for (char32_t cp : run.text) out.Char(cp);
    }
    out.Word("\\par");
    out.Raw("\r\n");
  }
  out.Raw("}\r\n");
  return out.Take();
}

std::string WritePlainText(const RtfDocument& doc) {
  std::string out;
  for (const RtfParagraph& p : doc.paragraphs) {
    for (const RtfRun& run : p.runs) {
      for (char32_t cp : run.text) {
        if (cp == kRtfLineBreak) {
          out += "\r\n";
        } else {
          out += UnicodeToCp1252(cp);
        }
      }
    }
    out += "\r\n";
  }
  return out;
}

size_t CountPlainTextUnwritable(const RtfDocument& doc) {
  size_t count = 0;
  for (const RtfParagraph& p : doc.paragraphs) {
    for (const RtfRun& run : p.runs) {
      for (char32_t cp : run.text) {
        bool ok = true;
        if (cp != kRtfLineBreak) UnicodeToCp1252(cp, &ok);
        if (!ok) ++count;
      }
    }
  }
  return count;
}

}  // namespace common
