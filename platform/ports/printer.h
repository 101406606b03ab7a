// Printing and text measuring: a page is a list of drawing operations in
// printer pixels, drawn on a printer, a PDF or an image by the Qt side.
#pragma once
#include <string>
#include <vector>
#include "common/colour.h"
#include "common/font.h"

namespace platform {

struct DrawOp {
  enum class Kind { Text, Line, FillRect, Rect, PageBreak };
  Kind kind = Kind::Text;
  int x = 0, y = 0, x2 = 0, y2 = 0;  // text: top-left; line: ends; rects: corners (x2, y2 outside)
  std::string text;                  // Windows-1252
  common::FontSpec font;
  common::WinColor color = common::kClBlack;  // pen or brush; text takes its font's colour
  int penWidth = 1;
};
using DrawList = std::vector<DrawOp>;

// Measures text as the target device will draw it.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int TextWidth(const common::FontSpec& font, const std::string& text) = 0;
  virtual int TextHeight(const common::FontSpec& font, const std::string& text) = 0;
};

struct PrinterInfo {
  bool ready = false;     // a printer is installed
  int dpiX = 600, dpiY = 600;
  int pageWidth = 0, pageHeight = 0;  // pixels
  bool landscape = false;
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrinterInfo Probe() = 0;
  virtual void SetLandscape(bool landscape) = 0;
  virtual TextMeasure& Measure() = 0;
  // Prints the pages (split at PageBreak ops). When no printer is installed
  // the implementation writes a PDF named by pdfPath. False on failure.
  virtual bool PrintPages(const DrawList& ops, const std::string& title, const std::string& pdfPath,
                          std::string* error) = 0;
  // The plain-text job: lines in a fixed-pitch font, paging at the page end.
  virtual bool PrintTextLines(const std::vector<std::string>& lines, const common::FontSpec& font,
                              const std::string& title, const std::string& pdfPath, std::string* error) = 0;
};

}  // namespace platform
