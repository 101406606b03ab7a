// Lines into QTextEdit panes with their character formats.
#include "harvex/gui/report_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"

#include <algorithm>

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
  platform::qt::SetPlainLines(pane, lines);
}

std::vector<std::string> ReadingLines(const QTextEdit& pane) {
  if (const std::vector<std::string>* held = platform::HeldLines(pane)) return *held;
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

namespace {

// Lines made ready for one insert: runs of lines in one format, joined by
// newlines, each with the index of its format.
struct Batch {
  std::vector<QTextCharFormat> formats;
  std::vector<std::pair<QString, size_t>> runs;
};

// A report has a handful of fonts: each format is made once per batch, not
// once per line (a font and its colour cost more than the line's insert).
// Lines in a row that share a format go in as one text, joined by newlines,
// which the cursor turns into the same paragraphs at a fraction of the cost
// of a call per line. The first line of a batch goes alone, as it may take
// the empty line of an empty document; so does a line holding a carriage
// return, which the cursor would take with the following newline as one break.
void MakeBatch(const ReportLines& lines, size_t from, size_t to, Batch& batch) {
  std::vector<const ReportLine*> keys;
  size_t i = from;
  while (i < to) {
    size_t k = 0;
    while (k < keys.size() && keys[k]->font != lines[i].font) ++k;
    if (k == keys.size()) {
      keys.push_back(&lines[i]);
      batch.formats.push_back(FormatOf(lines[i]));
    }
    // The run [i, end) of lines in one format.
    size_t end = i + 1;
    if (i != from && lines[i].text.find('\r') == std::string::npos)
      while (end < to && lines[end].font == lines[i].font && lines[end].text.find('\r') == std::string::npos) ++end;
    batch.runs.emplace_back(platform::JoinToQString(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                                    lines.begin() + static_cast<std::ptrdiff_t>(end), QChar(u'\n'),
                                                    [](const ReportLine& line) -> const std::string& { return line.text; }),
                            k);
    i = end;
  }
}

// The batch's runs at the document's end, the first into the empty line of
// an empty document.
void InsertBatch(QTextDocument& doc, const Batch& batch) {
  if (batch.runs.empty()) return;
  QTextCursor cursor(&doc);
  cursor.movePosition(QTextCursor::End);  // and there it stays: each line goes in at the end
  cursor.beginEditBlock();
  for (size_t i = 0; i < batch.runs.size(); ++i) {
    const QTextCharFormat& format = batch.formats[batch.runs[i].second];
    StartLine(cursor, format, i == 0);
    cursor.insertText(batch.runs[i].first, format);
  }
  cursor.endEditBlock();
}

}  // namespace

// Each line's insert looks its format up among the document's. A format
// equal to one the document holds already is taken as the document's own,
// which that look-up knows at a glance; any other is compared property by
// property, at every line.
void UseDocumentFormats(const QTextDocument& doc, std::vector<QTextCharFormat>& formats) {
  const QList<QTextFormat> held = doc.allFormats();
  for (QTextCharFormat& format : formats)
    for (const QTextFormat& h : held)
      if (h.isCharFormat() && h == format) {
        format = h.toCharFormat();
        break;
      }
}

void AppendLines(QTextDocument& doc, const ReportLines& lines, size_t from, size_t to) {
  if (from >= to) return;
  Batch batch;
  MakeBatch(lines, from, to, batch);
  UseDocumentFormats(doc, batch.formats);
  InsertBatch(doc, batch);
}

size_t AppendInSight(QTextEdit& pane, const ReportLines& lines, size_t from, size_t to) {
  // A chunk is a few records: small enough that little is laid out past
  // the sight line, large enough that few inserts are made.
  constexpr size_t kChunk = 36;
  QTextDocument& doc = *pane.document();
  const auto inSight = [&] {
    const qreal end = doc.documentLayout()->documentSize().height();
    return end <= pane.verticalScrollBar()->value() + 2.0 * pane.viewport()->height();
  };
  while (from < to && inSight()) {
    const size_t next = std::min(to, from + kChunk);
    AppendLines(doc, lines, from, next);
    from = next;
  }
  return from;
}

LayoutPause::LayoutPause(QTextEdit& pane)
    : pane_(pane), page_(pane.document()->pageSize()), scroll_(pane.verticalScrollBar()->value()) {
  pane_.document()->setPageSize(QSizeF(0, 0));  // a null page: no layout
}

LayoutPause::~LayoutPause() {
  QTextDocument* doc = pane_.document();
  doc->setPageSize(page_);
  // The lazy layout starts at the top; the view's part is laid out first.
  doc->documentLayout()->hitTest(QPointF(0, scroll_ + pane_.viewport()->height()), Qt::FuzzyHit);
  pane_.verticalScrollBar()->setValue(scroll_);
}

void AppendLines(QTextEdit& pane, const ReportLines& lines) { AppendLines(pane, lines, 0, lines.size()); }

bool TooBigToLayOut(const QTextEdit& pane, size_t lines, size_t longest) {
  return qobject_cast<const platform::LinesTextEdit*>(&pane) &&
         platform::LinesTextEdit::HoldingFor(lines, longest, pane.lineWrapMode() != QTextEdit::NoWrap) ==
             platform::TextHolding::kHeldReadOnly;
}

void ShowLines(QTextEdit& pane, const ReportLines& lines) {
  size_t longest = 0;
  for (const ReportLine& line : lines) longest = std::max(longest, line.text.size());
  if (!TooBigToLayOut(pane, lines.size(), longest)) {
    pane.clear();
    AppendLines(pane, lines);
    return;
  }
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const ReportLine& line : lines) texts.push_back(line.text);
  platform::qt::SetPlainLines(pane, std::move(texts));
}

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
  if (const std::vector<std::string>* held = platform::HeldLines(pane)) return *held;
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
