// The print preview: the clue blocks laid out in up to three columns below
// the puzzle grid, as drawing operations in screen pixels, filling the same
// clue records as the print with the preview's own number lines.
#pragma once
#include <string>
#include <vector>

#include "common/colour.h"
#include "common/font.h"
#include "maker/core/printing.h"
#include "platform/ports/dialogs.h"
#include "platform/ports/printer.h"

namespace maker {

// Fixed screen measures, whatever the size of the grid control.
constexpr int PreviewHeightLimit = 800;
constexpr int PreviewColumns = 3;
constexpr int PreviewColumnWidth = 266;  // 800 div 3
constexpr int PreviewFirstColumnX = 1;
constexpr int PreviewClueWrap = 213;     // 266 x 0.8, rounded
constexpr int PreviewNumberWrap = 239;   // 266 x 0.9, rounded
extern const char* const kPreviewNumberLineError;

std::string PreviewBlankAnswerLine(int n);
int PreviewCountWords(const std::string& text);
std::string PreviewPadNumber(const std::string& text);
// Leading blanks dropped, then every "@" made a blank; an empty text is
// reported through dialogs and stays empty.
std::string PreviewUnpadNumbers(const std::string& text, platform::Dialogs& dialogs);
std::string DigitsOnly(const std::string& text);

// Fills records 1 to NumKeywords: the clue text wrapped as the print wraps
// it at maxWidth, the square numbers wrapped at PreviewNumberWrap.
void FillPreviewClueRecs(const MakerCore& core, TClueRecords& records, platform::TextMeasure& measure,
                         const common::FontSpec& clueFont, const common::FontSpec& numberFont,
                         const std::vector<std::string>& clueLines, int maxWidth, platform::Dialogs& dialogs);

// What the preview reads from the window.
struct PreviewInput {
  common::FontSpec ClueFont;
  common::FontSpec NumberFont;
  std::vector<std::string> ClueLines;  // the clue list; line i - 1 is answer i's
  int GridRowCount = 1;
  int GridDefaultRowHeight = 0;
  common::WinColor GridColor = common::kClWhite;  // every text stands on it
};

// The preview's drawing operations in the grid's viewport coordinates. Fills
// core.ClueRecords and sets core.ClueColumnWidth to PreviewColumnWidth.
platform::DrawList LayOutPreview(MakerCore& core, const PreviewInput& input, platform::TextMeasure& measure,
                                 platform::Dialogs& dialogs);

}  // namespace maker
