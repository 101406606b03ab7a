// Lines into QTextEdit panes with their character formats.
#include "harvex/gui/report_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include "common/cp1252.h"
#include "platform/qt/convert.h"

namespace harvex::gui {

namespace {

QTextCharFormat FormatOf(const ReportLine& line) {
  QTextCharFormat format;
  if (line.font) {
    format.setFont(platform::FontSpecToQFont(*line.font));
    format.setForeground(platform::WinColorToQColor(line.font->color));
  }
  return format;
}

// A pane holding one empty line counts as holding none, so the first line
// appended goes into it; later lines of the same call always open a new one.
// The cursor is at the document's end.
void StartLine(QTextCursor& cursor, const QTextCharFormat& format, bool first) {
  if (first && cursor.document()->isEmpty()) {
    cursor.setBlockCharFormat(format);
    cursor.setCharFormat(format);
  } else {
    cursor.insertBlock(QTextBlockFormat(), format);
  }
}

// For a pane that is never shown: nothing is laid out, nothing drawn.
class UnlaidLayout : public QAbstractTextDocumentLayout {
 public:
  using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
  void draw(QPainter*, const PaintContext&) override {}
  int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

 protected:
  void documentChanged(int, int, int) override {}
};

}  // namespace

void MakeReadingPane(QTextEdit& pane) {
  QTextDocument* doc = pane.document();
  doc->setDocumentLayout(new UnlaidLayout(doc));
  // An undo list would hold a step per file read.
  doc->setUndoRedoEnabled(false);
}

void ShowReadingLines(QTextEdit& pane, const std::vector<std::string>& lines) {
  size_t size = lines.empty() ? 0 : lines.size() - 1;
  for (const std::string& line : lines) size += line.size();
  // Written straight into one string through a table: a string per line and
  // a check per character cost more than the document's own insert.
  char16_t unicode[256];
  for (int b = 0; b < 256; ++b) unicode[b] = static_cast<char16_t>(common::Cp1252ToUnicode(static_cast<unsigned char>(b)));
  QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
  QChar* out = text.data();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) *out++ = QChar(QChar::LineSeparator);
    for (unsigned char c : lines[i]) *out++ = QChar(unicode[c]);
  }
  // The document's own plain-text fill: the edit's goes through a formatting
  // cursor, ten times slower on a big text.
  pane.document()->setPlainText(text);
}

std::vector<std::string> ReadingLines(const QTextEdit& pane) {
  std::vector<std::string> lines;
  const QTextDocument* doc = pane.document();
  if (doc->isEmpty()) return lines;
  // Every paragraph (one, as filled) and every line in it.
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (const QString& line : b.text().split(QChar(QChar::LineSeparator))) lines.push_back(platform::FromQString(line));
  return lines;
}

void AppendLines(QTextEdit& pane, const ReportLines& lines, size_t from, size_t to) {
  AppendLines(*pane.document(), lines, from, to);
}

void AppendLines(QTextDocument& doc, const ReportLines& lines, size_t from, size_t to) {
  if (from >= to) return;
  QTextCursor cursor(&doc);
  cursor.movePosition(QTextCursor::End);  // and there it stays: each line goes in at the end
  cursor.beginEditBlock();
  // A report has a handful of fonts: each format is made once per call, not
  // once per line (a font and its colour cost more than the line's insert).
  std::vector<std::pair<const ReportLine*, QTextCharFormat>> made;
  made.reserve(8);
  auto formatOf = [&made](const ReportLine& line) -> const QTextCharFormat& {
    for (const auto& [key, format] : made)
      if (key->font == line.font) return format;
    made.emplace_back(&line, FormatOf(line));
    return made.back().second;
  };
  for (size_t i = from; i < to; ++i) {
    const QTextCharFormat& format = formatOf(lines[i]);
    StartLine(cursor, format, i == from);
    cursor.insertText(platform::ToQString(lines[i].text), format);
  }
  cursor.endEditBlock();
}

void AppendLines(QTextEdit& pane, const ReportLines& lines) { AppendLines(pane, lines, 0, lines.size()); }

QTextCursor AppendEmptyLines(QTextEdit& pane, int count) {
  QTextDocument* doc = pane.document();
  const int firstBlock = doc->isEmpty() ? 0 : doc->blockCount();
  QTextCursor cursor(doc);
  cursor.movePosition(QTextCursor::End);
  for (int i = 0; i < count; ++i) StartLine(cursor, QTextCharFormat(), i == 0);
  return QTextCursor(doc->findBlockByNumber(firstBlock));
}

void ReplaceLine(QTextCursor& at, const std::string& text) {
  at.movePosition(QTextCursor::StartOfBlock);
  at.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  at.insertText(platform::ToQString(text), QTextCharFormat());
  at.movePosition(QTextCursor::StartOfBlock);
}

std::vector<std::string> PaneLines(const QTextEdit& pane) {
  std::vector<std::string> lines;
  const QTextDocument* doc = pane.document();
  if (doc->isEmpty()) return lines;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines.push_back(platform::FromQString(b.text()));
  return lines;
}

void SetTextInset(QTextEdit& pane, int margin) {
  QTextFrame* root = pane.document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  format.setLeftMargin(margin);
  format.setRightMargin(margin);
  format.setTopMargin(margin);
  format.setBottomMargin(margin);
  root->setFrameFormat(format);
}

}  // namespace harvex::gui
