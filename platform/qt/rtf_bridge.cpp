// The rich-text bridge: model paragraphs become QTextDocument blocks and runs
// become character formats, and back; files go through the common reader and
// writer so that what Qt shows is what the programs store.
#include "platform/qt/rtf_bridge.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "platform/qt/convert.h"

namespace platform::qt {

namespace {

// Marks the first block once a line has been appended into it, so that an
// appended empty first line is not filled again by the next append.
constexpr int kAppendedLineState = 0x51a7;

QString ToQString(const std::u32string& text) {
  std::u32string t = text;
  // A paragraph separator would split the block; inside a paragraph it is a line break.
  for (char32_t& c : t) {
    if (c == U'\u2029') c = common::kRtfLineBreak;
  }
  return QString::fromUcs4(t.data(), static_cast<qsizetype>(t.size()));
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

void InsertRuns(QTextCursor& cur, const common::RtfParagraph& p) {
  for (const common::RtfRun& run : p.runs) cur.insertText(ToQString(run.text), ToCharFormat(run.format));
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
  if (!c.fontName.empty()) f.setFontFamilies(QStringList{platform::ToQString(c.fontName)});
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
  if (!families.isEmpty()) {
    c.fontName = platform::FromQString(families.first());
  } else if (f.hasProperty(QTextFormat::FontFamily)) {
    c.fontName = platform::FromQString(f.stringProperty(QTextFormat::FontFamily));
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

void SetDocument(QTextDocument& target, const common::RtfDocument& doc) {
  // Qt resets the root frame (the text inset) on clear; the control keeps its own.
  const QTextFrameFormat root = target.rootFrame()->frameFormat();
  // A load is no edit: like Qt's own setPlainText it leaves nothing to undo.
  const bool undo = target.isUndoRedoEnabled();
  target.setUndoRedoEnabled(false);
  target.clear();
  target.rootFrame()->setFrameFormat(root);
  QTextCursor cur(&target);
  // Without one block every run re-lays its paragraph: quadratic in a long one.
  cur.beginEditBlock();
  bool first = true;
  for (const common::RtfParagraph& p : doc.paragraphs) {
    if (first) {
      cur.setBlockFormat(ToBlockFormat(p.format));
      first = false;
    } else {
      cur.insertBlock(ToBlockFormat(p.format), QTextCharFormat());
    }
    InsertRuns(cur, p);
  }
  cur.endEditBlock();
  target.setUndoRedoEnabled(undo);
  target.setModified(false);
}

common::RtfDocument GetDocument(const QTextDocument& source) {
  common::RtfDocument doc;
  if (source.isEmpty() && source.blockCount() <= 1 && source.firstBlock().userState() != kAppendedLineState)
    return doc;
  for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
    common::RtfParagraph& p = doc.paragraphs.emplace_back();
    p.format = ParaFormatOf(b.blockFormat());
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (frag.isValid()) p.Append(ToU32(frag.text()), CharFormatOf(frag.charFormat()));
    }
  }
  return doc;
}

void AppendDocument(QTextEdit& edit, const common::RtfDocument& doc) {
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

common::CharFormat DefaultFormatOf(const QTextEdit& edit) {
  const QFont font = edit.document()->defaultFont();
  common::CharFormat c;
  c.fontName = platform::FromQString(font.family());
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

void LoadTextBytes(QTextEdit& edit, const std::string& bytes, TextMode mode, common::RtfLosses* losses) {
  if (mode == TextMode::kRich) {
    SetDocument(*edit.document(), common::ReadRichOrPlain(bytes, losses));
    return;
  }
  if (losses) *losses = common::RtfLosses();
  SetPlainLines(edit, common::SplitLines(bytes));
}

void SetPlainLines(QTextEdit& edit, const std::vector<std::string>& lines) {
  const QTextFrameFormat root = edit.document()->rootFrame()->frameFormat();
  // One text for the one call: every 1252 byte is one UTF-16 unit.
  size_t total = lines.empty() ? 0 : lines.size() - 1;
  for (const std::string& line : lines) total += line.size();
  QString text(static_cast<qsizetype>(total), Qt::Uninitialized);
  QChar* out = text.data();
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) *out++ = QChar('\n');
    first = false;
    for (unsigned char c : line) *out++ = QChar(static_cast<char16_t>(common::Cp1252ToUnicode(c)));
  }
  edit.setPlainText(text);
  // Putting the inset back is no edit of the user's to undo.
  QTextDocument* doc = edit.document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  doc->rootFrame()->setFrameFormat(root);
  doc->setUndoRedoEnabled(undo);
}

bool LoadTextFile(QTextEdit& edit, const std::string& path, TextMode mode, std::string* error,
                  common::RtfLosses* losses) {
  std::string bytes;
  if (!common::ReadFileBytes(path, bytes, error)) return false;
  LoadTextBytes(edit, bytes, mode, losses);
  return true;
}

std::string SaveTextBytes(const QTextEdit& edit, TextMode mode) {
  const common::RtfDocument doc = GetDocument(*edit.document());
  if (mode == TextMode::kRich) return common::WriteRtf(doc, DefaultFormatOf(edit));
  return common::WritePlainText(doc);
}

bool SaveTextFile(const QTextEdit& edit, const std::string& path, TextMode mode, std::string* error) {
  return common::WriteFileAtomic(path, SaveTextBytes(edit, mode), error);
}

}  // namespace platform::qt
