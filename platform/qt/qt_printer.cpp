// QPainter drawing of the page lists, the plain-text job and the measuring.
#include "platform/qt/qt_printer.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include "platform/qt/convert.h"

namespace platform {

namespace {
// The printer's resolution in dots per inch, so measurements and page sizes come out in these
// dots.
constexpr int kDpi = 600;
}

int QtTextMeasure::TextWidth(const common::FontSpec& font, const std::string& text) {
  // Measured against device_, so widths are in that device's pixels (600 dpi for the printer).
  QFontMetrics fm(FontSpecToQFont(font), device_);
  return fm.horizontalAdvance(ToQString(text));
}

// The text is ignored: the height is the font's ascent plus descent.
int QtTextMeasure::TextHeight(const common::FontSpec& font, const std::string&) {
  QFontMetrics fm(FontSpecToQFont(font), device_);
  return fm.height();
}

std::vector<DrawList> SplitPages(const DrawList& ops) {
  // Starts with one empty page. Each PageBreak opens a new page and is itself dropped, so [Text,
  // Break, Text, Break] gives three pages, the last one empty.
  std::vector<DrawList> pages(1);
  for (const auto& op : ops) {
    if (op.kind == DrawOp::Kind::PageBreak)
      pages.emplace_back();
    else
      pages.back().push_back(op);
  }
  return pages;
}

void DrawPage(QPainter& painter, const DrawList& ops) {
  for (const auto& op : ops) {
    switch (op.kind) {
      case DrawOp::Kind::Text: {
        QFont font = FontSpecToQFont(op.font);
        painter.setFont(font);
        painter.setPen(WinColorToQColor(op.font.color));
        // The op's point is the text cell's top-left corner.
        QFontMetrics fm(font, painter.device());
        painter.drawText(QPoint(op.x, op.y + fm.ascent()), ToQString(op.text));
        break;
      }
      case DrawOp::Kind::Line:
        painter.setPen(QPen(WinColorToQColor(op.color), op.penWidth));
        painter.drawLine(op.x, op.y, op.x2, op.y2);
        break;
      case DrawOp::Kind::FillRect:
        // The right and bottom edges are outside, as in the Windows canvas.
        painter.fillRect(QRect(QPoint(op.x, op.y), QPoint(op.x2 - 1, op.y2 - 1)), WinColorToQColor(op.color));
        break;
      case DrawOp::Kind::Rect:
        painter.setPen(QPen(WinColorToQColor(op.color), op.penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(op.x, op.y), QPoint(op.x2 - 1, op.y2 - 1)));
        break;
      case DrawOp::Kind::PageBreak:
        break;
    }
  }
}

QImage RenderPage(const DrawList& ops, int width, int height, int dpi) {
  QImage image(width, height, QImage::Format_RGB32);
  // Dots per metre: 600 dpi gives about 23622.
  const int dpm = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  // Format_RGB32 starts with unset pixels, so the page is filled white before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawPage(painter, ops);
  return image;
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), measure_(nullptr) {
  printer_->setResolution(kDpi);
  // With full page off, the origin is the corner of the printable area.
  printer_->setFullPage(false);
  measure_.SetDevice(printer_.get());
}

QtPrinter::~QtPrinter() = default;

// Needs both the usePrinters switch and at least one installed printer.
bool QtPrinter::HasPrinter() const { return usePrinters && !QPrinterInfo::availablePrinters().isEmpty(); }

PrinterInfo QtPrinter::Probe() {
  PrinterInfo info;
  info.ready = HasPrinter();
  info.dpiX = printer_->resolution();
  info.dpiY = printer_->resolution();
  // The printable area in device dots at the printer's resolution, matching Probe's dpi.
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  info.pageWidth = page.width();
  info.pageHeight = page.height();
  info.landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
  return info;
}

void QtPrinter::SetLandscape(bool landscape) {
  printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinter::PrepareOutput(const std::string& title, const std::string& pdfPath, std::string* error) {
  printer_->setDocName(ToQString(title));
  // A real printer is preferred. PDF is used only when none is installed and a path is given;
  // otherwise an error is reported.
  if (HasPrinter()) {
    printer_->setOutputFormat(QPrinter::NativeFormat);
    // A name chosen earlier, for example in the set-up dialog, is kept.
    if (printer_->printerName().isEmpty()) printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    return true;
  }
  if (pdfPath.empty()) {
    if (error) *error = "No printer is installed";
    return false;
  }
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(PathToQString(pdfPath));
  return true;
}

bool QtPrinter::PrintPages(const DrawList& ops, const std::string& title, const std::string& pdfPath,
                           std::string* error) {
  if (!PrepareOutput(title, pdfPath, error)) return false;
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    if (error) *error = "Cannot start printing";
    return false;
  }
  const auto pages = SplitPages(ops);
  for (size_t i = 0; i < pages.size(); ++i) {
    // Every page but the first needs newPage; if that fails, the painter is ended before
    // returning.
    if (i > 0 && !printer_->newPage()) {
      painter.end();
      if (error) *error = "Cannot start a new page";
      return false;
    }
    DrawPage(painter, pages[i]);
  }
  // The result of end tells whether the job was finished.
  return painter.end();
}

bool QtPrinter::PrintTextLines(const std::vector<std::string>& lines, const common::FontSpec& font,
                               const std::string& title, const std::string& pdfPath, std::string* error) {
  if (!PrepareOutput(title, pdfPath, error)) return false;
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    if (error) *error = "Cannot start printing";
    return false;
  }
  QFont qfont = FontSpecToQFont(font);
  qfont.setFixedPitch(true);
  qfont.setStyleHint(QFont::TypeWriter);
  painter.setFont(qfont);
  painter.setPen(WinColorToQColor(font.color));
  QFontMetrics fm(qfont, printer_.get());
  const int lineHeight = fm.lineSpacing();
  const int pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  int y = 0;
  for (const auto& line : lines) {
    // The y > 0 test puts at least one line on each page, even a line taller than the page. With
    // pageHeight 6000 and lineHeight 100, 60 lines fit per page.
    if (y > 0 && y + lineHeight > pageHeight) {
      if (!printer_->newPage()) {
        painter.end();
        if (error) *error = "Cannot start a new page";
        return false;
      }
      y = 0;
    }
    painter.drawText(QPoint(0, y + fm.ascent()), ToQString(line));
    y += lineHeight;
  }
  return painter.end();
}

}  // namespace platform
