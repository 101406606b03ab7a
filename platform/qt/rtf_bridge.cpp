// The rich-text bridge: model paragraphs become QTextDocument blocks and runs
// become character formats, and back; files go through the common reader and
// writer so that what Qt shows is what the programs store.
#include "platform/qt/rtf_bridge.h"

#include <QColor>
#include <QGuiApplication>
#include <QPointer>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/lines.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/long_paragraphs.h"
#include "platform/qt/plain_document.h"

namespace platform::qt {

namespace {

// Marks the first block once a line has been appended into it, so that an
// appended empty first line is not filled again by the next append.
constexpr int kAppendedLineState = 0x51a7;

// Marks text that an RTF file gave no size: it shows at the control's size
// (or the one set for such text) but is saved with none, so other readers
// keep giving it the size it had.
// Text typed or appended with no size saves at the control's size instead.
constexpr int kSizeNotGivenProperty = QTextFormat::UserProperty + 0x51a;
// Where a control shows such text at a size of its own, the mark holds that
// size, and text still at it is saved with none.
constexpr char kUnsizedPointsProperty[] = "quilletUnsizedRtfPoints";

// The RTF family of a run's font, and the name it was given with: a font
// chosen later over the text keeps the mark but not its name, and goes out
// with no family.
constexpr int kFontFamilyProperty = QTextFormat::UserProperty + 0x51b;
constexpr int kFontFamilyOfProperty = QTextFormat::UserProperty + 0x51c;

// Font names are UTF-8 in the model.
QString FontNameToQString(const std::string& name) { return QString::fromStdString(name); }
std::string FontNameOf(const QString& family) { return family.toStdString(); }

double UnsizedPoints(const QTextEdit& edit) { return edit.property(kUnsizedPointsProperty).toDouble(); }

// Characters that would end the block (or a frame) where Qt inserts text;
// inside a paragraph they are a line break.
bool EndsBlock(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\u2029' || c == U'\uFDD0' || c == U'\uFDD1';
}

// Adds a run's text in UTF-16.
void AppendText(QString& out, const std::u32string& text) {
  for (char32_t c : text) {
    if (EndsBlock(c)) c = common::kRtfLineBreak;
    if (c > 0xFFFF) {
      out += QChar(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out += QChar(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out += QChar(static_cast<char16_t>(c));
    }
  }
}

QString ToQString(const std::u32string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  AppendText(out, text);
  return out;
}

std::u32string ToU32(const QString& s) {
  std::u32string out;
  for (char32_t c : s.toUcs4()) {
    if (c != U'\uFFFC') out.push_back(c);  // embedded objects carry no text
  }
  return out;
}

// Clamped before rounding: a margin set in Qt may be any size.
int ToTwips(qreal pixels) {
  const qreal twips = pixels * kTwipsPerPixel;
  return common::ClampIndent(std::llround(std::clamp<qreal>(twips, -common::kMaxIndentTwips, common::kMaxIndentTwips)));
}

// Whether runs without a size came so from an RTF file.
enum class Unsized { kControlSize, kFromFile };

QTextCharFormat RunFormat(const common::CharFormat& c, Unsized unsized, double shownPoints) {
  QTextCharFormat f = ToCharFormat(c);
  if (c.halfPoints > 0 || unsized != Unsized::kFromFile) return f;
  if (shownPoints > 0) {
    f.setFontPointSize(shownPoints);
    f.setProperty(kSizeNotGivenProperty, shownPoints);
  } else {
    f.setProperty(kSizeNotGivenProperty, true);
  }
  return f;
}

void InsertRuns(QTextCursor& cur, const common::RtfParagraph& p, Unsized unsized = Unsized::kControlSize,
                double shownPoints = 0) {
  for (const common::RtfRun& run : p.runs)
    cur.insertText(ToQString(run.text), RunFormat(run.format, unsized, shownPoints));
}

// A size of its own wins over the mark: the user may have given the text one.
bool SizeNotGiven(const QTextCharFormat& f) {
  if (f.hasProperty(QTextFormat::FontPixelSize)) return false;
  const QVariant mark = f.property(kSizeNotGivenProperty);
  if (mark.typeId() == QMetaType::Double) return f.fontPointSize() == mark.toDouble();
  return f.boolProperty(kSizeNotGivenProperty) && !f.hasProperty(QTextFormat::FontPointSize);
}

}  // namespace

QTextBlockFormat ToBlockFormat(const common::ParaFormat& p) {
  QTextBlockFormat f;
  switch (p.align) {
    case common::ParaAlign::kLeft: f.setAlignment(Qt::AlignLeft); break;
    case common::ParaAlign::kRight: f.setAlignment(Qt::AlignRight); break;
    case common::ParaAlign::kCenter: f.setAlignment(Qt::AlignHCenter); break;
    case common::ParaAlign::kJustify: f.setAlignment(Qt::AlignJustify); break;
  }
  // Qt's left margin is RTF's \li and its text indent RTF's \fi.
  f.setLeftMargin(common::RtfLeftIndent(p) / kTwipsPerPixel);
  f.setTextIndent(common::RtfFirstLineIndent(p) / kTwipsPerPixel);
  f.setRightMargin(common::ClampIndent(p.rightIndent) / kTwipsPerPixel);
  return f;
}

common::ParaFormat ParaFormatOf(const QTextBlockFormat& f) {
  common::ParaFormat p;
  const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignJustify) {
    p.align = common::ParaAlign::kJustify;
  } else if (a & Qt::AlignHCenter) {
    p.align = common::ParaAlign::kCenter;
  } else if (a & Qt::AlignRight) {
    p.align = common::ParaAlign::kRight;
  }
  common::SetRtfIndents(p, ToTwips(f.leftMargin()), ToTwips(f.textIndent()), ToTwips(f.rightMargin()));
  return p;
}

QTextCharFormat ToCharFormat(const common::CharFormat& c) {
  QTextCharFormat f;
  if (!c.fontName.empty()) {
    const QString name = FontNameToQString(c.fontName);
    f.setFontFamilies(QStringList{name});
    if (c.family != common::FontFamily::kNil) {
      f.setProperty(kFontFamilyProperty, static_cast<int>(c.family));
      f.setProperty(kFontFamilyOfProperty, name);
    }
  }
  if (c.halfPoints > 0) f.setFontPointSize(c.halfPoints / 2.0);
  if (c.bold) f.setFontWeight(QFont::Bold);
  if (c.italic) f.setFontItalic(true);
  if (c.underline) f.setFontUnderline(true);
  if (c.strikeOut) f.setFontStrikeOut(true);
  if (c.color) {
    f.setForeground(platform::WinColorToQColor(*c.color));
  }
  return f;
}

common::CharFormat CharFormatOf(const QTextCharFormat& f) {
  common::CharFormat c;
  QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
  QString name;
  if (!families.isEmpty()) {
    name = families.first();
  } else if (f.hasProperty(QTextFormat::FontFamily)) {
    name = f.stringProperty(QTextFormat::FontFamily);
  }
  c.fontName = FontNameOf(name);
  if (!name.isEmpty() && f.hasProperty(kFontFamilyProperty) && f.stringProperty(kFontFamilyOfProperty) == name) {
    const int family = f.intProperty(kFontFamilyProperty);
    if (family > 0 && family <= static_cast<int>(common::FontFamily::kBidi)) c.family = static_cast<common::FontFamily>(family);
  }
  if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) {
    c.halfPoints = static_cast<int>(std::lround(f.fontPointSize() * 2));
  } else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0) {
    // 96 dpi, as the windows were laid out.
    c.halfPoints = static_cast<int>(std::lround(f.intProperty(QTextFormat::FontPixelSize) * 1.5));
  }
  c.bold = f.fontWeight() >= QFont::DemiBold;
  c.italic = f.fontItalic();
  c.underline = f.fontUnderline();
  c.strikeOut = f.fontStrikeOut();
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
    c.color = platform::QColorToWinColor(f.foreground().color());
  }
  return c;
}

namespace {

struct CharFormatHash {
  size_t operator()(const common::CharFormat& f) const {
    size_t h = std::hash<std::string>()(f.fontName) * 31 + static_cast<size_t>(f.family);
    h = h * 31 + static_cast<size_t>(f.halfPoints);
    h = h * 31 + (f.bold | f.italic << 1 | f.underline << 2 | f.strikeOut << 3);
    return h * 31 + (f.color ? *f.color + 1 : 0);
  }
};

// Fills an empty document with the model's paragraphs. Qt's cost is per call,
// not per character: paragraphs that share a format go in as one text in the
// format most of their runs have, and only the other runs are formatted after.
void Fill(QTextDocument& target, const common::RtfDocument& doc, Unsized unsized, double shownPoints = 0) {
  QTextCursor cur(&target);
  cur.beginEditBlock();
  std::unordered_map<common::CharFormat, int, CharFormatHash> index;
  std::vector<QTextCharFormat> formats;
  // Runs mostly alternate between a few formats: the last ones found are
  // compared before the table is searched.
  const common::CharFormat* recent[4] = {};
  int recentIndex[4] = {};
  auto formatIndex = [&](const common::CharFormat& c) {
    for (int k = 0; k < 4; ++k)
      if (recent[k] && *recent[k] == c) return recentIndex[k];
    auto [it, added] = index.emplace(c, static_cast<int>(formats.size()));
    if (added) formats.push_back(RunFormat(c, unsized, shownPoints));
    for (int k = 3; k > 0; --k) {
      recent[k] = recent[k - 1];
      recentIndex[k] = recentIndex[k - 1];
    }
    recent[0] = &it->first;
    recentIndex[0] = it->second;
    return it->second;
  };
  struct Span {
    int start, length, format;
  };
  std::vector<Span> spans;
  std::vector<int> uses;
  QString text;
  const std::vector<common::RtfParagraph>& ps = doc.paragraphs;
  for (size_t i = 0; i < ps.size();) {
    size_t end = i + 1;
    while (end < ps.size() && ps[end].format == ps[i].format) ++end;
    // The format of most runs is the group's own.
    spans.clear();
    text.clear();
    uses.assign(formats.size(), 0);
    for (size_t k = i; k < end; ++k) {
      if (k > i) text += QChar::ParagraphSeparator;
      for (const common::RtfRun& run : ps[k].runs) {
        const int start = static_cast<int>(text.size());
        AppendText(text, run.text);
        const int f = formatIndex(run.format);
        if (static_cast<size_t>(f) >= uses.size()) uses.resize(f + 1, 0);
        ++uses[f];
        spans.push_back({start, static_cast<int>(text.size()) - start, f});
      }
    }
    int base = -1;
    for (size_t f = 0; f < uses.size(); ++f)
      if (base < 0 || uses[f] > uses[base]) base = static_cast<int>(f);
    const QTextCharFormat baseFormat = base >= 0 && uses[base] > 0 ? formats[base] : QTextCharFormat();
    if (i == 0) {
      cur.setBlockFormat(ToBlockFormat(ps[i].format));
      cur.setBlockCharFormat(baseFormat);
    } else {
      cur.insertBlock(ToBlockFormat(ps[i].format), baseFormat);
    }
    const int at = cur.position();
    if (!text.isEmpty()) cur.insertText(text, baseFormat);
    QTextCursor span(&target);
    for (const Span& r : spans) {
      if (r.format == base || r.length == 0) continue;
      span.setPosition(at + r.start);
      span.setPosition(at + r.start + r.length, QTextCursor::KeepAnchor);
      span.setCharFormat(formats[r.format]);
    }
    i = end;
  }
  cur.endEditBlock();
}

// Loads the model into the control as a new document. Built apart from the
// control, it is laid out only once set, and then lazily: what is shown first,
// the rest between events. Filled in place, the end of the edit block lays out
// all of it before the first paint.
void LoadDocument(QTextEdit& edit, const common::RtfDocument& doc, Unsized unsized) {
  // Set on the control, which gives it to the document it is given.
  FitWrapToText(edit, StretchesOf(doc));
  QTextDocument* old = edit.document();
  QObject* owner = old->parent() ? old->parent() : &edit;
  auto* fresh = new QTextDocument(owner);
  fresh->setDefaultFont(old->defaultFont());
  fresh->setDefaultTextOption(old->defaultTextOption());
  fresh->setIndentWidth(old->indentWidth());
  fresh->setUseDesignMetrics(old->useDesignMetrics());
  fresh->setDefaultStyleSheet(old->defaultStyleSheet());
  fresh->setMaximumBlockCount(old->maximumBlockCount());
  fresh->setDefaultCursorMoveStyle(old->defaultCursorMoveStyle());
  fresh->rootFrame()->setFrameFormat(old->rootFrame()->frameFormat());
  // A load is no edit: like Qt's own setPlainText it leaves nothing to undo.
  const bool undo = old->isUndoRedoEnabled();
  fresh->setUndoRedoEnabled(false);
  Fill(*fresh, doc, unsized, UnsizedPoints(edit));
  fresh->setUndoRedoEnabled(undo);
  fresh->setModified(false);
  QPointer<QTextDocument> replaced(old);
  // No page yet: the layout the control makes for the document waits for the
  // page the control gives it, and lays out once, not twice.
  fresh->setPageSize(QSizeF(0, 0));
  // Set with the scroll bar a long document will have, the document is laid
  // out at its final width once. Left to appear after the first layout, the
  // bar narrows the view and the control lays out again, twice: for a single
  // long paragraph each is a layout of all of it.
  const Qt::ScrollBarPolicy bar = edit.verticalScrollBarPolicy();
  if (bar == Qt::ScrollBarAsNeeded) edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.setDocument(fresh);
  // A document that needs no bar is short: losing the bar lays it out again cheaply.
  edit.setVerticalScrollBarPolicy(bar);
  // The control deletes a document it owns; one the edit owns goes here.
  if (replaced && replaced->parent() == owner && (owner == &edit || owner->parent() == &edit)) delete replaced;
  edit.setTextCursor(QTextCursor(fresh));
}

}  // namespace

void SetDocument(QTextDocument& target, const common::RtfDocument& doc, bool fromRtfFile) {
  // Qt resets the root frame (the text inset) on clear; the control keeps its own.
  const QTextFrameFormat root = target.rootFrame()->frameFormat();
  // A load is no edit: like Qt's own setPlainText it leaves nothing to undo.
  const bool undo = target.isUndoRedoEnabled();
  target.setUndoRedoEnabled(false);
  target.clear();
  FitWrapToText(target, StretchesOf(doc));
  target.rootFrame()->setFrameFormat(root);
  Fill(target, doc, fromRtfFile ? Unsized::kFromFile : Unsized::kControlSize);
  target.setUndoRedoEnabled(undo);
  target.setModified(false);
}

namespace {

// The model of a document; text with no size that no file gave none takes
// controlHalfPoints (0: none).
common::RtfDocument DocumentOf(const QTextDocument& source, int controlHalfPoints) {
  common::RtfDocument doc;
  if (source.isEmpty() && source.blockCount() <= 1 && source.firstBlock().userState() != kAppendedLineState)
    return doc;
  for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
    common::RtfParagraph& p = doc.paragraphs.emplace_back();
    p.format = ParaFormatOf(b.blockFormat());
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const QTextCharFormat qf = frag.charFormat();
      common::CharFormat f = CharFormatOf(qf);
      if (SizeNotGiven(qf)) {
        f.halfPoints = 0;
      } else if (f.halfPoints == 0) {
        f.halfPoints = controlHalfPoints;
      }
      p.Append(ToU32(frag.text()), f);
    }
  }
  return doc;
}

}  // namespace

common::RtfDocument GetDocument(const QTextDocument& source) { return DocumentOf(source, 0); }

void AppendDocument(QTextEdit& edit, const common::RtfDocument& doc) {
  if (!platform::EnsureDocument(edit)) return;
  WidenWrapFor(edit, StretchesOf(doc));
  QTextDocument* d = edit.document();
  QTextCursor cur(d);
  cur.movePosition(QTextCursor::End);
  bool fillFirst = d->isEmpty() && d->blockCount() == 1 && d->firstBlock().userState() != kAppendedLineState;
  cur.beginEditBlock();
  for (const common::RtfParagraph& p : doc.paragraphs) {
    if (fillFirst) {
      cur.setBlockFormat(ToBlockFormat(p.format));
      d->firstBlock().setUserState(kAppendedLineState);
      fillFirst = false;
    } else {
      cur.insertBlock(ToBlockFormat(p.format), QTextCharFormat());
    }
    InsertRuns(cur, p);
  }
  cur.endEditBlock();
}

void AppendLine(QTextEdit& edit, const std::string& cp1252Text, const common::CharFormat& format) {
  common::RtfDocument doc;
  common::AppendLine(doc, std::string_view(cp1252Text), format);
  AppendDocument(edit, doc);
}

std::string SelectionRtf(const QTextEdit& edit) {
  QTextDocument part;
  part.setDefaultFont(edit.document()->defaultFont());
  QTextCursor(&part).insertFragment(edit.textCursor().selection());
  const common::CharFormat control = DefaultFormatOf(edit);
  return common::WriteRtf(DocumentOf(part, control.halfPoints), control);
}

void InsertRtf(QTextEdit& edit, const std::string& rtf) {
  if (!platform::EnsureDocument(edit)) return;
  const common::RtfDocument doc = common::ReadRtf(rtf);
  WidenWrapFor(edit, StretchesOf(doc));
  QTextCursor cur = edit.textCursor();
  cur.beginEditBlock();
  cur.removeSelectedText();
  // The first paragraph joins the one at the caret, which keeps its format.
  bool first = true;
  for (const common::RtfParagraph& p : doc.paragraphs) {
    if (!first) cur.insertBlock(ToBlockFormat(p.format), QTextCharFormat());
    first = false;
    InsertRuns(cur, p, Unsized::kFromFile, UnsizedPoints(edit));
  }
  cur.endEditBlock();
  edit.setTextCursor(cur);
}

void SetUnsizedRtfPointSize(QTextEdit& edit, double points) { edit.setProperty(kUnsizedPointsProperty, points); }

common::CharFormat DefaultFormatOf(const QTextEdit& edit) {
  const QFont font = edit.document()->defaultFont();
  common::CharFormat c;
  c.fontName = FontNameOf(font.family());
  if (font.pointSizeF() > 0) {
    c.halfPoints = static_cast<int>(std::lround(font.pointSizeF() * 2));
  } else if (font.pixelSize() > 0) {
    // A pixel height turns into whole points at 96 dpi, as Windows does.
    c.halfPoints = 2 * ((font.pixelSize() * 72 + 48) / 96);
  }
  c.bold = font.bold();
  c.italic = font.italic();
  c.underline = font.underline();
  c.strikeOut = font.strikeOut();
  return c;
}

namespace {

bool Wraps(const QTextEdit& edit) { return edit.lineWrapMode() != QTextEdit::NoWrap; }

// Whether the control shows these lines without a document: a text the one
// rule holds, with no line break inside a line (a document would split it
// into blocks).
LinesTextEdit* HolderFor(QTextEdit& edit, const std::vector<std::string>& lines) {
  auto* holder = qobject_cast<LinesTextEdit*>(&edit);
  if (!holder ||
      LinesTextEdit::HoldingFor(CountedLines(lines), LongestLine(lines), Wraps(edit)) == TextHolding::kLaidOut)
    return nullptr;
  // Two scans a line: find_first_of looks up every byte in the set apart.
  for (const std::string& line : lines)
    if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos) return nullptr;
  return holder;
}

// The lines a rich text shows, a line break inside a paragraph opening a
// line, and the size of it as the rule takes it.
std::vector<std::string> ShownLinesOf(const common::RtfDocument& doc) {
  std::vector<std::string> lines;
  lines.reserve(doc.paragraphs.size());
  for (const common::RtfParagraph& p : doc.paragraphs) {
    std::u32string text;
    for (const common::RtfRun& run : p.runs) text += run.text;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && !EndsBlock(text[i]) && text[i] != common::kRtfLineBreak) continue;
      lines.push_back(platform::FromQString(ToQString(text.substr(from, i - from))));
      from = i + 1;
    }
  }
  return lines;
}

// The paragraphs counted and the longest one, in characters.
std::pair<size_t, size_t> SizeOf(const common::RtfDocument& doc) {
  size_t longest = 0;
  for (const common::RtfParagraph& p : doc.paragraphs) {
    size_t length = 0;
    for (const common::RtfRun& run : p.runs) length += run.text.size();
    longest = std::max(longest, length);
  }
  const size_t count = doc.paragraphs.size();
  const bool emptyLast = count > 0 && doc.paragraphs.back().runs.empty();
  return {emptyLast ? count - 1 : count, longest};
}

// The one fill of a rich text: into the document, or, when the rule holds it
// and the control can, as its lines with the document kept for saving.
bool HoldRichText(QTextEdit& edit, common::RtfDocument&& doc) {
  auto* holder = qobject_cast<LinesTextEdit*>(&edit);
  if (!holder) return false;
  const auto [lines, longest] = SizeOf(doc);
  // Held until edited would lose the formats at the first edit: a rich text
  // is laid out unless it is too big for that.
  if (LinesTextEdit::HoldingFor(lines, longest, Wraps(edit)) != TextHolding::kHeldReadOnly) return false;
  std::vector<std::string> shown = ShownLinesOf(doc);
  holder->HoldLines(std::move(shown), std::make_shared<const common::RtfDocument>(std::move(doc)));
  return true;
}

// The busy cursor for a load's span (read, split and fill), or for a fill
// big enough to be seen: from this many lines or characters on. A text laid
// out keeps it until Qt has laid the text out, after the fill returns.
constexpr size_t kBusyFillFrom = 20000;
struct LoadBusy {
  // untilLaidOut false: the span of a read alone (its fill decides for itself).
  LoadBusy(bool on, QTextEdit& edit, bool untilLaidOut = true)
      : on_(on), edit_(untilLaidOut ? &edit : nullptr) {
    if (on_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~LoadBusy() {
    if (!on_) return;
    if (edit_ && !platform::HeldLines(*edit_)) platform::BusyUntilLaidOut(*edit_);
    QGuiApplication::restoreOverrideCursor();
  }
  LoadBusy(const LoadBusy&) = delete;
  LoadBusy& operator=(const LoadBusy&) = delete;
  bool on_;
  QPointer<QTextEdit> edit_;
};
bool BigFill(const std::vector<std::string>& lines) {
  if (lines.size() >= kBusyFillFrom) return true;
  size_t characters = 0;
  for (const std::string& line : lines) characters += line.size();
  return characters >= kBusyFillFrom * 50;
}
bool BigFill(const common::RtfDocument& doc) {
  if (doc.paragraphs.size() >= kBusyFillFrom) return true;
  size_t characters = 0;
  for (const common::RtfParagraph& p : doc.paragraphs)
    for (const common::RtfRun& run : p.runs) characters += run.text.size();
  return characters >= kBusyFillFrom * 50;
}

}  // namespace

void SetDocument(QTextEdit& edit, common::RtfDocument doc) {
  LoadBusy busy(BigFill(doc), edit);
  if (HoldRichText(edit, std::move(doc))) return;
  SetDocument(*edit.document(), doc);
}

void LoadTextBytes(QTextEdit& edit, const std::string& bytes, TextMode mode, common::RtfLosses* losses) {
  // The read of a big file; the fill below decides its own span.
  LoadBusy busy(bytes.size() >= kBusyFillFrom * 50, edit, false);
  if (mode == TextMode::kRich && common::LooksLikeRtf(bytes)) {
    common::RtfDocument doc = common::ReadRtf(bytes, losses);
    LoadBusy fill(BigFill(doc), edit);
    if (HoldRichText(edit, std::move(doc))) return;
    LoadDocument(edit, doc, Unsized::kFromFile);
    return;
  }
  // Any other file is its lines, held by the same rule whichever mode it
  // came in; laid out in rich mode, it gets a fresh document of default
  // formats (none carried over from the text before).
  if (losses) *losses = common::RtfLosses();
  std::vector<std::string> lines = common::SplitLines(bytes);
  LoadBusy fill(BigFill(lines), edit);
  auto* holder = qobject_cast<LinesTextEdit*>(&edit);
  // Split lines hold no line break: the rule alone decides, asked once.
  if (holder && LinesTextEdit::HoldingFor(CountedLines(lines), LongestLine(lines), Wraps(edit)) !=
                    TextHolding::kLaidOut) {
    holder->HoldLines(std::move(lines));
    return;
  }
  if (mode == TextMode::kRich) {
    lines = std::vector<std::string>();
    LoadDocument(edit, common::ReadPlainText(bytes), Unsized::kControlSize);
    return;
  }
  SetPlainLinesInDocument(edit, lines);
}

void SetPlainLines(QTextEdit& edit, std::vector<std::string>&& lines) {
  LoadBusy busy(BigFill(lines), edit);
  if (LinesTextEdit* holder = HolderFor(edit, lines)) {
    holder->HoldLines(std::move(lines));
    return;
  }
  SetPlainLines(edit, static_cast<const std::vector<std::string>&>(lines));
}

void SetPlainLines(QTextEdit& edit, const std::vector<std::string>& lines) {
  LoadBusy busy(BigFill(lines), edit);
  if (LinesTextEdit* holder = HolderFor(edit, lines)) {
    holder->HoldLines(lines);
    return;
  }
  SetPlainLinesInDocument(edit, lines);
}

void SetPlainText(QTextEdit& edit, const QString& text) {
  LoadBusy busy(static_cast<size_t>(text.size()) >= kBusyFillFrom * 50, edit);
  size_t lines = 0, longest = 0, length = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      ++lines;
      longest = std::max(longest, length);
      length = 0;
    } else {
      ++length;
    }
  }
  if (length > 0) ++lines;
  longest = std::max(longest, length);
  if (qobject_cast<LinesTextEdit*>(&edit) &&
      LinesTextEdit::HoldingFor(lines, longest, Wraps(edit)) != TextHolding::kLaidOut) {
    SetPlainLines(edit, common::SplitLines(platform::FromQString(text)));
    return;
  }
  SetPlainTextInDocument(edit, text);
}

bool LoadTextFile(QTextEdit& edit, const std::string& path, TextMode mode, std::string* error,
                  common::RtfLosses* losses) {
  LoadBusy busy(true, edit, false);
  std::string bytes;
  if (!common::ReadFileBytes(path, bytes, error)) return false;
  LoadTextBytes(edit, bytes, mode, losses);
  return true;
}

namespace {

// The model the document would give for held lines: one paragraph per line
// in the formats a plain text's blocks have.
common::RtfDocument DocumentOfLines(const std::vector<std::string>& lines, int controlHalfPoints) {
  common::RtfDocument doc;
  const common::ParaFormat para = ParaFormatOf(QTextBlockFormat());
  common::CharFormat run = CharFormatOf(QTextCharFormat());
  if (run.halfPoints == 0) run.halfPoints = controlHalfPoints;
  doc.paragraphs.reserve(lines.size());
  for (const std::string& line : lines) common::AppendLine(doc, std::string_view(line), run, para);
  return doc;
}

}  // namespace

std::string SaveTextBytes(const QTextEdit& edit, TextMode mode) {
  const std::vector<std::string>* held = platform::HeldLines(edit);
  const auto* holder = qobject_cast<const LinesTextEdit*>(&edit);
  const common::RtfDocument* rich = holder ? holder->HeldRichText() : nullptr;
  if (mode == TextMode::kRich) {
    const common::CharFormat control = DefaultFormatOf(edit);
    // A rich text held saves as it came in.
    if (rich) return common::WriteRtf(*rich, control);
    return common::WriteRtf(held ? DocumentOfLines(*held, control.halfPoints)
                                 : DocumentOf(*edit.document(), control.halfPoints),
                            control);
  }
  if (rich) return common::WritePlainText(*rich);
  return common::WritePlainText(held ? DocumentOfLines(*held, 0) : GetDocument(*edit.document()));
}

bool SaveTextFile(const QTextEdit& edit, const std::string& path, TextMode mode, std::string* error) {
  return common::WriteFileAtomic(path, SaveTextBytes(edit, mode), error);
}

}  // namespace platform::qt
