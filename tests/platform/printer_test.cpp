// Drawing lists on an image and into a PDF, and measuring at the device's
// resolution.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include "platform/qt/convert.h"
#include "platform/qt/qt_printer.h"

using namespace platform;

namespace {
DrawOp Fill(int x, int y, int x2, int y2, common::WinColor c) {
  DrawOp op;
  op.kind = DrawOp::Kind::FillRect;
  op.x = x, op.y = y, op.x2 = x2, op.y2 = y2;
  op.color = c;
  return op;
}
// Text ops use Arial at a pixel height of 30, so the 60x32 box checked from (50,50) covers the
// glyphs of "Wq".
DrawOp Text(int x, int y, const std::string& s) {
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.x = x, op.y = y;
  op.text = s;
  op.font.name = "Arial";
  op.font.pixelHeight = 30;
  return op;
}
// Scans the rectangle inclusively, counting a pixel as dark when its gray level is below 128.
bool AnyDark(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(img.pixel(x, y)) < 128) return true;
  return false;
}
bool StartsWithPdf(const QString& path) {
  QFile f(path);
  // The read runs only when the open succeeded, and a real PDF file begins with the bytes "%PDF-".
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}
}  // namespace

TEST(DrawPage, FillsLinesAndTextLandWhereAsked) {
  DrawList ops{Fill(10, 10, 20, 20, common::kClRed), Text(50, 50, "Wq")};
  DrawOp line;
  line.kind = DrawOp::Kind::Line;
  line.x = 0, line.y = 150, line.x2 = 199, line.y2 = 150;
  line.penWidth = 3;
  ops.push_back(line);
  QImage img = RenderPage(ops, 200, 200, 96);
  EXPECT_EQ(QColor(img.pixel(15, 15)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(img.pixel(20, 20)), QColor(255, 255, 255));  // right and bottom edges left out
  EXPECT_TRUE(AnyDark(img, QRect(50, 50, 60, 32)));
  // Rows 90 to 129 lie between the text and the line, so nothing may be drawn there.
  EXPECT_FALSE(AnyDark(img, QRect(0, 90, 200, 40)));
  // Rows 149 to 151 cover a 3-pixel pen centred on row 150.
  EXPECT_TRUE(AnyDark(img, QRect(0, 149, 200, 3)));
}

TEST(QtPrinter, WritesPdfPagesWhenNoPrinter) {
  QTemporaryDir tmp;
  QtPrinter printer;
  // With printers switched off, Probe reports not ready, 600 dpi and a portrait page.
  printer.usePrinters = false;
  PrinterInfo info = printer.Probe();
  EXPECT_FALSE(info.ready);
  EXPECT_EQ(info.dpiX, 600);
  EXPECT_GT(info.pageHeight, info.pageWidth);
  printer.SetLandscape(true);
  // Landscape swaps the page sides, so width now exceeds height.
  EXPECT_GT(printer.Probe().pageWidth, printer.Probe().pageHeight);
  printer.SetLandscape(false);

  DrawOp pageBreak;
  pageBreak.kind = DrawOp::Kind::PageBreak;
  DrawList ops{Text(100, 100, "Page one"), pageBreak, Text(100, 100, "Page two")};
  const QString pdf = tmp.filePath(QStringLiteral("out.pdf"));
  std::string error;
  ASSERT_TRUE(printer.PrintPages(ops, "Puzzle", PathFromQString(pdf), &error)) << error;
  EXPECT_TRUE(StartsWithPdf(pdf));

  std::vector<std::string> lines(400, "A line of the plain-text job");
  common::FontSpec courier;
  courier.name = "Courier New";
  courier.size = 10;
  const QString text = tmp.filePath(QStringLiteral("text.pdf"));
  ASSERT_TRUE(printer.PrintTextLines(lines, courier, "Text", PathFromQString(text), &error)) << error;
  EXPECT_TRUE(StartsWithPdf(text));

  // An empty output path must fail and leave a message in error.
  EXPECT_FALSE(printer.PrintPages(ops, "Puzzle", "", &error));
  EXPECT_FALSE(error.empty());
}

TEST(QtPrinter, MeasuresAtPrinterResolution) {
  QtPrinter printer;
  common::FontSpec courier;
  courier.name = "Courier New";
  courier.size = 12;
  TextMeasure& m = printer.Measure();
  // 12 points at 600 dpi: a line is about 100 pixels high.
  EXPECT_GT(m.TextHeight(courier, "X"), 80);
  EXPECT_LT(m.TextHeight(courier, "X"), 160);
  // Courier is monospaced, so "iiii" and "WWWW" measure the same.
  EXPECT_EQ(m.TextWidth(courier, "iiii"), m.TextWidth(courier, "WWWW"));
  common::FontSpec arial = courier;
  arial.name = "Arial";
  // Arial is proportional, so narrow letters give a smaller width.
  EXPECT_LT(m.TextWidth(arial, "iiii"), m.TextWidth(arial, "WWWW"));
}
