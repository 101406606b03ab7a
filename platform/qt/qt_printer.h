// Printing on Qt: a DrawList drawn with QPainter on a QPrinter at 600 dpi,
// on a PDF when no printer is installed, or on a QImage for previews.
#pragma once
#include <QImage>
#include <QPainter>
#include <memory>
#include "platform/ports/printer.h"

class QPrinter;
class QPaintDevice;

namespace platform {

// Measures with QFontMetrics at the device's resolution.
class QtTextMeasure : public TextMeasure {
 public:
  explicit QtTextMeasure(QPaintDevice* device) : device_(device) {}
  void SetDevice(QPaintDevice* device) { device_ = device; }
  int TextWidth(const common::FontSpec& font, const std::string& text) override;
  int TextHeight(const common::FontSpec& font, const std::string& text) override;

 private:
  QPaintDevice* device_;
};

// Draws the ops of one page (no PageBreak handling) on an open painter.
void DrawPage(QPainter& painter, const DrawList& ops);
// Splits at PageBreak ops.
std::vector<DrawList> SplitPages(const DrawList& ops);
// A page as an image of the given pixel size at dpi, white behind.
QImage RenderPage(const DrawList& ops, int width, int height, int dpi = 600);

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  QPrinter* Device() { return printer_.get(); }
  // Tests point this at false to force the PDF path.
  bool usePrinters = true;

  PrinterInfo Probe() override;
  void SetLandscape(bool landscape) override;
  TextMeasure& Measure() override { return measure_; }
  bool PrintPages(const DrawList& ops, const std::string& title, const std::string& pdfPath,
                  std::string* error) override;
  bool PrintTextLines(const std::vector<std::string>& lines, const common::FontSpec& font, const std::string& title,
                      const std::string& pdfPath, std::string* error) override;

 private:
  bool HasPrinter() const;
  // Chooses the printer or the PDF file; false with error when neither works.
  bool PrepareOutput(const std::string& title, const std::string& pdfPath, std::string* error);
  std::unique_ptr<QPrinter> printer_;
  QtTextMeasure measure_;
};

}  // namespace platform
