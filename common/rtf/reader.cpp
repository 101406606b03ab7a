// The RTF reader: one linear pass over the bytes with a stack of group
// states; destinations that hold no text are skipped, the font and colour
// tables are collected, and text goes into paragraphs of runs.
#include "common/rtf/reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

#include "common/code_pages.h"
#include "common/cp1252.h"
#include "common/lines.h"

namespace common {

namespace {

// Deeper groups than this share their parent's state, so hostile nesting
// costs no memory beyond a counter.
constexpr size_t kMaxGroupDepth = 512;
// Longer control words are unknown ones; longer parameters saturate.
constexpr size_t kMaxWordLength = 32;
constexpr size_t kMaxParamDigits = 10;

enum class Dest { kText, kSkip, kFontTable, kColorTable };

struct CharState {
  int font = -1;  // -1: the \deff font
  int halfPoints = 0;
  bool bold = false, italic = false, underline = false, strikeOut = false;
  bool hidden = false;  // \v: text the model cannot show
  int color = -1;  // index into the colour table; -1: automatic
};

// \uN is a signed 16-bit value (negative N stands for N + 65536); a value
// that names no code point reads as U+FFFD, as it would be written back.
char32_t UnicodeParam(int param) {
  if (param < -32768 || param > 0x10FFFF) return U'\uFFFD';
  return static_cast<char32_t>(param < 0 ? param + 65536 : param);
}

// Paragraph properties in RTF terms; converted when the paragraph ends.
struct ParaState {
  ParaAlign align = ParaAlign::kLeft;
  int fi = 0, li = 0, ri = 0;
};

struct Group {
  CharState ch;
  ParaState para;
  Dest dest = Dest::kText;
  int uc = 1;  // characters that follow \uN as its fallback
};

const std::unordered_set<std::string>& SkippedDestinations() {
  static const std::unordered_set<std::string> words = {
      "stylesheet", "info", "pict", "object", "objdata", "result", "header", "headerl",
      "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "fldinst",
      "listtable", "listoverridetable", "rsidtbl", "generator", "themedata",
      "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "filetbl", "revtbl",
      "pgdsctbl", "footnote", "annotation", "atnid", "atnauthor", "pn", "pntxta", "pntxtb",
      "bkmkstart", "bkmkend", "shppict", "nonshppict", "userprops", "template", "mmathPr",
      "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "docvar", "xe", "tc",
      "panose", "falt", "fname", "listpicture", "protusertbl", "wgrffmtfilter", "pgdsc"};
  return words;
}

bool IsUnderlineWord(const std::string& w) {
  static const std::unordered_set<std::string> words = {
      "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
      "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
      "ulwave"};
  return words.count(w) > 0;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The control words that stand for one character, in text and in font names alike.
char32_t CharacterWordValue(const std::string& w) {
  switch (w[0]) {
    case 'b': return w == "bullet" ? U'\u2022' : 0;
    case 'e':
      if (w == "emdash") return U'\u2014';
      if (w == "endash") return U'\u2013';
      if (w == "emspace") return U'\u2003';
      if (w == "enspace") return U'\u2002';
      return 0;
    case 'l':
      if (w == "line") return kRtfLineBreak;
      if (w == "lquote") return U'\u2018';
      if (w == "ldblquote") return U'\u201C';
      return 0;
    case 'r':
      if (w == "rquote") return U'\u2019';
      if (w == "rdblquote") return U'\u201D';
      return 0;
    case 't': return w == "tab" ? U'\t' : 0;
    default: return 0;
  }
}

std::optional<FontFamily> FamilyOfWord(const std::string& w) {
  static const std::map<std::string, FontFamily> words = {
      {"fnil", FontFamily::kNil},       {"froman", FontFamily::kRoman}, {"fswiss", FontFamily::kSwiss},
      {"fmodern", FontFamily::kModern}, {"fscript", FontFamily::kScript}, {"fdecor", FontFamily::kDecor},
      {"ftech", FontFamily::kTech},     {"fbidi", FontFamily::kBidi}};
  auto it = words.find(w);
  if (it == words.end()) return std::nullopt;
  return it->second;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skipped destinations whose content a reader of the saved file would miss.
void NoteDroppedDestination(const std::string& w, RtfLosses& losses) {
  if (w == "pict" || w == "shppict" || w == "nonshppict" || w == "object") losses.pictures = true;
  else if (w == "footnote") losses.footnotes = true;
  else if (w == "fldinst") losses.fieldTargets = true;
}

class RtfParser {
 public:
  RtfParser(std::string_view in, RtfLosses& losses) : in_(in), losses_(losses) {}

  RtfDocument Parse() {
    groups_.push_back(Group());
    while (pos_ < in_.size() && !done_) Step();
    // Text cut off inside a group that holds none is still kept.
    EndParagraph(/*always=*/false, /*atEnd=*/true);
    return std::move(doc_);
  }

 private:
  Group& Top() { return groups_.back(); }

  void Step() {
    char c = in_[pos_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ControlSequence(); break;
      case '\r':
      case '\n': break;
      case '\t': Text(U'\t', true); break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) break;  // stray control bytes carry nothing
        Byte(static_cast<unsigned char>(c));
        break;
    }
  }

  void OpenGroup() {
    skip_ = 0;
    ++depth_;
    if (groups_.size() < kMaxGroupDepth) {
      groups_.push_back(groups_.back());
    } else {
      ++overflow_;
    }
    groupStart_ = true;
    starred_ = false;
  }

  void CloseGroup() {
    skip_ = 0;
    groupStart_ = false;
    starred_ = false;
    if (overflow_ > 0) {
      --overflow_;
    } else if (groups_.size() > 1) {
      Dest closing = Top().dest;
      groups_.pop_back();
      if (closing == Dest::kFontTable) {
        EndFontEntry();
        ClearFontEntry();
      }
      formatDirty_ = true;
    }
    if (depth_ > 0) --depth_;
    // The closing brace of the outermost group ends the document.
    if (depth_ == 0 && sawRtf_) done_ = true;
  }

  void ControlSequence() {
    if (pos_ >= in_.size()) return;  // a cut-off backslash
    char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    std::string word(in_.substr(start, std::min(pos_ - start, kMaxWordLength)));
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    size_t digits = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      if (digits++ < kMaxParamDigits) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
      hasParam = true;
    }
    if (negative) param = -param;
    param = std::clamp<long long>(param, INT_MIN, INT_MAX);
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiting space
    ControlWord(word, hasParam, static_cast<int>(param));
  }

  // A control symbol or word read while the fallback of \uN is being skipped
  // counts as one skipped character.
  bool SkippingFallback() {
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    return false;
  }

  void ControlSymbol(char c) {
    if (c == '\'') {
      int hi = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
      int lo = pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
      if (hi < 0 || lo < 0) {
        // A cut or bad hex escape: take what hex digit there is and go on.
        if (hi >= 0) ++pos_;
        return;
      }
      pos_ += 2;
      Byte(static_cast<unsigned char>(hi * 16 + lo), /*escaped=*/true);
      return;
    }
    if (c == '*') {
      if (SkippingFallback()) return;
      // \* marks a destination only where a group opens.
      starred_ = groupStart_;
      return;
    }
    if (SkippingFallback()) return;
    groupStart_ = false;
    switch (c) {
      case '\\': case '{': case '}': Text(static_cast<char32_t>(c), false); break;
      case '~': Text(U'\u00A0', false); break;
      case '-': Text(U'\u00AD', false); break;
      case '_': Text(U'\u2011', false); break;
      case '\r': case '\n': EndParagraph(true); break;  // an escaped line end is \par
      case '\t': Text(U'\t', false); break;
      default: break;  // \| \: and the rest carry nothing here
    }
  }

  void ControlWord(const std::string& w, bool hasParam, int param) {
    // \bin's data is skipped whatever state the reader is in.
    if (w == "bin") {
      size_t n = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
      pos_ += std::min(n, in_.size() - pos_);
      groupStart_ = false;
      return;
    }
    if (skip_ > 0 && w != "u") {
      --skip_;
      return;
    }
    bool first = groupStart_;
    bool starred = starred_;
    groupStart_ = false;
    starred_ = false;
    Group& g = Top();
    if (g.dest == Dest::kSkip) return;

    if (w == "rtf" && !sawRtf_) {
      sawRtf_ = true;
      return;
    }
    // Destinations: a word opening its group, or any word after \*.
    if (starred) {
      NoteDroppedDestination(w, losses_);
      g.dest = Dest::kSkip;
      return;
    }
    if (first) {
      if (SkippedDestinations().count(w)) {
        NoteDroppedDestination(w, losses_);
        g.dest = Dest::kSkip;
        return;
      }
    }
    if (w == "fonttbl") {
      g.dest = Dest::kFontTable;
      return;
    }
    if (w == "colortbl") {
      g.dest = Dest::kColorTable;
      colorTable_.clear();
      colorPending_ = false;
      return;
    }
    if (g.dest == Dest::kFontTable) {
      FontTableWord(w, hasParam, param);
      return;
    }
    if (g.dest == Dest::kColorTable) {
      int v = std::clamp(param, 0, 255);
      if (w == "red") { red_ = v; colorPending_ = true; }
      else if (w == "green") { green_ = v; colorPending_ = true; }
      else if (w == "blue") { blue_ = v; colorPending_ = true; }
      return;
    }
    TextWord(w, hasParam, param);
  }

  void FontTableWord(const std::string& w, bool hasParam, int param) {
    if (const char32_t c = CharacterWordValue(w)) {
      Text(c, false);
      return;
    }
    if (w == "f" && hasParam) {
      // What came before \f in the entry (a family, a character set) is its own.
      EndFontEntry();
      fontIndex_ = param;
      fontName_.clear();
      inFontEntry_ = true;
    } else if (const std::optional<FontFamily> family = FamilyOfWord(w)) {
      fontFamily_ = *family;
    } else if (w == "fcharset" && hasParam) {
      fontCharsetPage_ = CodePageOfCharset(param);
    } else if (w == "cpg" && hasParam) {
      fontCpg_ = param;
    } else if (w == "u" && hasParam) {
      Unicode(param);
    } else if (w == "uc" && hasParam) {
      Top().uc = std::clamp(param, 0, 16);
    }
    // \fprq and the rest do not change what runs carry.
  }

  void EndFontEntry() {
    if (!inFontEntry_) return;
    // Names are often padded by writers; the table keeps them trimmed.
    size_t b = fontName_.find_first_not_of(U' ');
    size_t e = fontName_.find_last_not_of(U' ');
    FontEntry& entry = fonts_[fontIndex_];
    entry.name = b == std::u32string::npos ? std::string() : U32ToUtf8(fontName_.substr(b, e - b + 1));
    // A family alone names no font: the run takes the control's.
    entry.family = entry.name.empty() ? FontFamily::kNil : fontFamily_;
    // An explicit \cpg outranks the character set.
    fontCodePages_[fontIndex_] = fontCpg_ != 0 ? fontCpg_ : fontCharsetPage_;
    ++pageVersion_;
    inFontEntry_ = false;
    formatDirty_ = true;
    ClearFontEntry();
  }

  // An entry's properties last to its end (its ";" or its group's close).
  void ClearFontEntry() {
    fontName_.clear();
    fontFamily_ = FontFamily::kNil;
    fontCharsetPage_ = fontCpg_ = 0;
  }

  void TextWord(const std::string& w, bool hasParam, int param) {
    if (const char32_t c = CharacterWordValue(w)) {
      Text(c, false);
      return;
    }
    Group& g = Top();
    CharState& ch = g.ch;
    bool on = !hasParam || param != 0;
    switch (w[0]) {
      case 'a':
        if (w == "ansicpg" && hasParam) SetDocumentCodePage(param);
        else if (w == "ansi") SetDocumentCodePage(kCodePage1252);
        return;
      case 'b':
        if (w == "b") { ch.bold = on; formatDirty_ = true; }
        return;
      case 'c':
        if (w == "cf") { ch.color = hasParam ? param : -1; formatDirty_ = true; }
        else if (w == "cell") { losses_.tables = true; EndParagraph(true); }
        return;
      case 'd':
        if (w == "deff" && hasParam) { defaultFont_ = param; formatDirty_ = true; }
        return;
      case 'f':
        if (w == "f") { ch.font = hasParam ? param : -1; formatDirty_ = true; }
        else if (w == "fs") { ch.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 0; formatDirty_ = true; }
        else if (w == "fi") g.para.fi = ClampIndent(param);
        return;
      case 'i':
        if (w == "i") { ch.italic = on; formatDirty_ = true; }
        return;
      case 'm':
        if (w == "mac") SetDocumentCodePage(kCodePageMacRoman);
        return;
      case 'l':
        if (w == "li") g.para.li = ClampIndent(param);
        return;
      case 'p':
        if (w == "par") EndParagraph(true);
        else if (w == "pard") g.para = ParaState();
        else if (w == "plain") { ch = CharState(); formatDirty_ = true; }
        else if (w == "page") EndParagraph(false);
        else if (w == "pc") SetDocumentCodePage(437);
        else if (w == "pca") SetDocumentCodePage(850);
        return;
      case 'q':
        if (w == "ql") g.para.align = ParaAlign::kLeft;
        else if (w == "qr") g.para.align = ParaAlign::kRight;
        else if (w == "qc") g.para.align = ParaAlign::kCenter;
        else if (w == "qj" || w == "qd") g.para.align = ParaAlign::kJustify;
        return;
      case 'r':
        if (w == "ri") g.para.ri = ClampIndent(param);
        else if (w == "row") { losses_.tables = true; EndParagraph(false); }
        return;
      case 's':
        if (w == "strike" || w == "striked") { ch.strikeOut = on; formatDirty_ = true; }
        else if (w == "sect") EndParagraph(false);
        return;
      case 't':
        if (w == "trowd") losses_.tables = true;
        return;
      case 'u':
        if (w == "u" && hasParam) Unicode(param);
        else if (w == "uc" && hasParam) g.uc = std::clamp(param, 0, 16);
        else if (w == "ulnone") { ch.underline = false; formatDirty_ = true; }
        else if (IsUnderlineWord(w)) { ch.underline = on; formatDirty_ = true; }
        return;
      case 'v':
        if (w == "v") ch.hidden = on;
        return;
      default:
        return;
    }
  }

  void SetDocumentCodePage(int codePage) {
    docCodePage_ = codePage;
    ++pageVersion_;
  }

  // A byte of text in the code page in force, looked up again only when the
  // font or the tables have changed since the last byte.
  char32_t DecodeByte(unsigned char b) {
    if (b < 0x80) return b;
    const int font = Top().ch.font >= 0 ? Top().ch.font : defaultFont_;
    if (!pageTable_ || font != pageFont_ || pageVersion_ != pageTableVersion_) {
      pageFont_ = font;
      pageTableVersion_ = pageVersion_;
      auto it = fontCodePages_.find(font);
      const int codePage = it != fontCodePages_.end() && it->second != 0 ? it->second : docCodePage_;
      pageTable_ = FindCodePage(codePage);
      if (!pageTable_) {
        pageTable_ = FindCodePage(kCodePage1252);
        std::vector<int>& unknown = losses_.unknownCodePages;
        if (std::find(unknown.begin(), unknown.end(), codePage) == unknown.end()) unknown.push_back(codePage);
      }
    }
    return (*pageTable_)[b];
  }

  // A byte of a font's name, in the code page its entry gives, else the
  // document's.
  char32_t DecodeNameByte(unsigned char b) const {
    if (b < 0x80) return b;
    const int entryPage = fontCpg_ != 0 ? fontCpg_ : fontCharsetPage_;
    const CodePageTable* table = FindCodePage(entryPage != 0 ? entryPage : docCodePage_);
    return (*(table ? table : FindCodePage(kCodePage1252)))[b];
  }

  void Unicode(int param) {
    // A skip still pending from an earlier \uN ends here: its fallback was shorter.
    skip_ = 0;
    const char32_t cp = UnicodeParam(param);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      highSurrogate_ = cp;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (highSurrogate_) {
        Text(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00), false);
      } else {
        Text(U'\uFFFD', false);
      }
      highSurrogate_ = 0;
    } else {
      Text(cp, false);
    }
    skip_ = Top().uc;
  }

  // A byte of text, literal or \'hh (escaped): a fallback byte after \uN is
  // skipped.
  void Byte(unsigned char b, bool escaped = false) {
    groupStart_ = false;
    starred_ = false;
    if (SkippingFallback()) return;
    Group& g = Top();
    if (g.dest == Dest::kFontTable) {
      // Only a bare ";" ends a font's entry; an escaped one is part of its name.
      if (b == ';' && !escaped) {
        EndFontEntry();
      } else {
        Text(DecodeNameByte(b), false);
      }
      return;
    }
    if (g.dest == Dest::kColorTable) {
      if (b == ';') {
        colorTable_.push_back(colorPending_ ? std::optional<WinColor>(Rgb(red_, green_, blue_))
                                            : std::nullopt);
        red_ = green_ = blue_ = 0;
        colorPending_ = false;
      }
      return;
    }
    Text(DecodeByte(b), false);
  }

  // Text goes into the current paragraph; literalTab marks a tab byte of the
  // input, which may still be a fallback character to skip.
  void Text(char32_t cp, bool literalTab) {
    if (literalTab && SkippingFallback()) return;
    groupStart_ = false;
    highSurrogate_ = 0;
    Group& g = Top();
    // A font's name holds escaped characters as text does; a tab byte there
    // is layout, not part of the name (\tab is).
    if (g.dest == Dest::kFontTable) {
      if (inFontEntry_ && !literalTab) fontName_ += cp;
      return;
    }
    if (g.dest != Dest::kText) return;
    if (g.ch.hidden) {
      losses_.hiddenText = true;
      return;
    }
    if (formatDirty_) {
      format_ = Resolve(g.ch);
      formatDirty_ = false;
      runChecked_ = false;
    }
    RtfParagraph& p = paragraph_;
    // Formats are compared only after they may have changed, not per character.
    if (p.runs.empty() || (!runChecked_ && !(p.runs.back().format == format_))) {
      p.runs.push_back(RtfRun{std::u32string(), format_});
    }
    runChecked_ = true;
    p.runs.back().text.push_back(cp);
    paraOpen_ = true;
  }

  CharFormat Resolve(const CharState& ch) const {
    CharFormat f;
    int font = ch.font >= 0 ? ch.font : defaultFont_;
    auto it = fonts_.find(font);
    if (it != fonts_.end()) {
      f.fontName = it->second.name;
      f.family = it->second.family;
    }
    f.halfPoints = ch.halfPoints;
    f.bold = ch.bold;
    f.italic = ch.italic;
    f.underline = ch.underline;
    f.strikeOut = ch.strikeOut;
    if (ch.color >= 0 && static_cast<size_t>(ch.color) < colorTable_.size()) f.color = colorTable_[ch.color];
    return f;
  }

  // Ends the current paragraph. A paragraph mark always does; the softer
  // breaks (\page, \sect, \row) only when text is waiting, so that "\par\page"
  // opens no empty paragraph.
  void EndParagraph(bool always, bool atEnd = false) {
    groupStart_ = false;
    if (Top().dest != Dest::kText && !atEnd) return;
    if (!always && !paraOpen_) return;
    const ParaState& ps = Top().para;
    paragraph_.format.align = ps.align;
    SetRtfIndents(paragraph_.format, ps.li, ps.fi, ps.ri);
    doc_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RtfParagraph();
    paraOpen_ = false;
    runChecked_ = false;
  }

  std::string_view in_;
  RtfLosses& losses_;
  size_t pos_ = 0;
  bool done_ = false;
  bool sawRtf_ = false;
  std::vector<Group> groups_;
  size_t depth_ = 0;
  size_t overflow_ = 0;
  bool groupStart_ = false;
  bool starred_ = false;
  int skip_ = 0;
  char32_t highSurrogate_ = 0;

  int defaultFont_ = -1;
  struct FontEntry {
    std::string name;  // UTF-8, as CharFormat keeps it
    FontFamily family = FontFamily::kNil;
  };
  std::map<int, FontEntry> fonts_;
  bool inFontEntry_ = false;
  int fontIndex_ = 0;
  std::u32string fontName_;
  FontFamily fontFamily_ = FontFamily::kNil;
  int fontCharsetPage_ = 0, fontCpg_ = 0;  // of the font entry being read
  std::map<int, int> fontCodePages_;       // 0: the document's code page
  int docCodePage_ = kCodePage1252;
  // The table of the last byte decoded and what it was found for.
  const CodePageTable* pageTable_ = nullptr;
  int pageFont_ = -1;
  unsigned pageVersion_ = 0, pageTableVersion_ = 0;
  std::vector<std::optional<WinColor>> colorTable_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorPending_ = false;

  CharFormat format_;
  bool formatDirty_ = true;
  RtfParagraph paragraph_;
  bool paraOpen_ = false;
  bool runChecked_ = false;
  RtfDocument doc_;
};

}  // namespace

bool LooksLikeRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

bool RtfLosses::Any() const {
  return pictures || tables || hiddenText || fieldTargets || footnotes || !unknownCodePages.empty();
}

RtfDocument ReadRtf(std::string_view bytes, RtfLosses* losses) {
  RtfLosses found;
  RtfDocument doc = RtfParser(bytes, found).Parse();
  if (losses) *losses = std::move(found);
  return doc;
}

RtfDocument ReadPlainText(std::string_view bytes) {
  RtfDocument doc;
  for (const std::string& line : SplitLines(std::string(bytes))) {
    RtfParagraph& p = doc.paragraphs.emplace_back();
    p.Append(Cp1252ToU32(line), CharFormat());
  }
  return doc;
}

RtfDocument ReadRichOrPlain(std::string_view bytes, RtfLosses* losses) {
  if (LooksLikeRtf(bytes)) return ReadRtf(bytes, losses);
  if (losses) *losses = RtfLosses();
  return ReadPlainText(bytes);
}

}  // namespace common
