// Document to printer pages.
#include "penloft/gui/PrintLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "platform/qt/convert.h"

namespace penloft {

namespace {

common::FontSpec SpecOf(const QTextCharFormat& f) {
  common::FontSpec value;
  const QFont font = f.font();
  value.name = platform::FromQString(font.family());
  // A font sized in pixels reports no point size, so its runs print at 10 points.
  value.size = font.pointSizeF() > 0 ? static_cast<int>(std::lround(font.pointSizeF())) : 10;
  value.bold = font.bold();
  value.italic = font.italic();
  value.underline = font.underline();
  value.strikeOut = font.strikeOut();
  // A run without its own foreground brush prints black rather than in a palette colour.
  value.color = f.foreground().style() == Qt::NoBrush ? common::kClBlack : platform::QColorToWinColor(f.foreground().color());
  return value;
}

}  // namespace

platform::DrawList LayOutForPrint(const QTextDocument& doc, const platform::PrinterInfo& page) {
  platform::DrawList ops;
  // The layout runs at screen resolution (96 dpi); positions scale up to the printer's.
  const double sx = page.dpiX / 96.0, sy = page.dpiY / 96.0;
  // Positions scale by dpi/96: at 600 dpi sx is 6.25, and a 6600-pixel page height becomes 1056
  // layout units.
  const double pageHeight = page.pageHeight / sy;
  // The layout works on a clone, so the margin and width set below never reach the editor's own
  // document.
  std::unique_ptr<QTextDocument> copy(doc.clone());
  copy->setDocumentMargin(0);
  // Wrapping at the page width in layout units breaks lines where they will fit once scaled up to
  // the printer.
  copy->setTextWidth(page.pageWidth / sx);
  QAbstractTextDocumentLayout* layout = copy->documentLayout();
  // pageTop is the layout y of the current page's top; every y is drawn relative to it.
  double pageTop = 0;
  bool anyOnPage = false;
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    const QPointF origin = layout->blockBoundingRect(block).topLeft();
    const QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const double top = origin.y() + line.y();
      // A line that would cross the page bottom starts a new page, unless the page is still empty:
      // a line taller than a page is placed anyway. With pageTop 0 and pageHeight 1056, a line at
      // top 1040 and height 20 ends at 1060, so a PageBreak follows and that line draws at y 0.
      if (anyOnPage && top + line.height() - pageTop > pageHeight) {
        platform::DrawOp brk;
        brk.kind = platform::DrawOp::Kind::PageBreak;
        ops.push_back(brk);
        pageTop = top;
        anyOnPage = false;
      }
      anyOnPage = true;
      // The line's range in positions relative to its block, the same frame the fragment bounds
      // are converted to below.
      const int lineStart = line.textStart(), lineEnd = line.textStart() + line.textLength();
      for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        // Each fragment, a run of one character format, is clipped to the line: a fragment over
        // 5..20 on a line over 0..12 gives 5..12.
        const int from = std::max(lineStart, frag.position() - block.position());
        const int to = std::min(lineEnd, frag.position() - block.position() + frag.length());
        if (from >= to) continue;
        QString text = block.text().mid(from, to - from);
        // The line-separator character U+2028 is removed and each tab becomes one blank, since a
        // run draws as a single piece of text.
        text.replace(QChar(0x2028), QString()).replace('\t', ' ');
        // A piece holding only blanks adds no operation.
        if (text.trimmed().isEmpty()) continue;
        platform::DrawOp op;
        op.kind = platform::DrawOp::Kind::Text;
        // The x comes from the line's cursor position at the piece's start, so a run lands after
        // the runs before it on the same line.
        op.x = static_cast<int>(std::lround((origin.x() + line.cursorToX(from)) * sx));
        // y is measured from the current page's top, then scaled to printer pixels.
        op.y = static_cast<int>(std::lround((top - pageTop) * sy));
        op.text = platform::FromQString(text);
        op.font = SpecOf(frag.charFormat());
        op.color = op.font.color;
        ops.push_back(op);
      }
    }
  }
  return ops;
}

}  // namespace penloft
