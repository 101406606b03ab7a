// Formatted printing of the puzzle: the clue layout records, the number and
// answer lines, and the page laid out as drawing operations in printer pixels,
// measured through the text measuring port; Print Now's order of steps.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/colour.h"
#include "common/font.h"
#include "maker/core/puzzle.h"
#include "maker/core/string_grid.h"
#include "platform/ports/dialogs.h"
#include "platform/ports/printer.h"

namespace maker {

class MakerCore;

// One clue block as laid out: the wrapped clue text and the wrapped square
// numbers. Line n is ClueLines[n - 1]; the lists grow as a long clue needs,
// so nothing is ever cut.
struct TClueRecord {
  int32_t BlockHeight = 0;      // clue lines x THc + 3 x number lines x THn
  int32_t ClueLineCount = 0;
  int32_t NumberLineCount = 0;
  std::vector<std::string> ClueLines;
  std::vector<std::string> NumberLines;
};
// Record i belongs to answer i; index 0 is unused.
using TClueRecords = std::array<TClueRecord, kMaxAnswers + 1>;

constexpr int LandscapeClueColumns = 3;
constexpr int PortraitClueColumns = 2;
extern const char* const InstructionsText;
extern const char* const kPrintFailedMessage;

// The eight print fonts with their start values.
struct PrintFonts {
  common::FontSpec Tiny{"Small Fonts", 6};
  common::FontSpec Key{"Arial", 8};
  common::FontSpec Title{"Times New Roman", 24};
  common::FontSpec Byline{"Times New Roman", 12};
  common::FontSpec Copyright{"Arial", 8};
  common::FontSpec Clue{"Times New Roman", 10};
  common::FontSpec Number{"Courier New", 10, 0, true};
  common::FontSpec Help{"Small Fonts", 7};
};

enum class PrintWhat { GridOnly, CluesOnly, Both };

// Everything the print reads from the window's controls, taken as they stand
// when Print Now is pressed.
struct PrintOptions {
  PrintWhat What = PrintWhat::Both;
  bool PrintKey = false;
  bool PrintHelp = false;
  bool FixedCellSize = false;
  std::string CellSizeText = "200";
  int LineWidth = 1;
  int IndentNumber = 10;
  int CellLabelIndent = 10;
  bool CopyrightUnderByline = true;
  bool CopyrightOnLastPage = false;
  common::WinColor BlockColor = common::kClBlack;
  std::string CopyrightText;
  std::string Title;
  std::string Byline;
  std::vector<std::string> ClueLines;  // the clue list; line i - 1 is answer i's
  PrintFonts Fonts;
};

// The printable area in printer pixels.
struct PrintPage {
  int Width = 4800;
  int Height = 5700;
  bool Landscape = false;
};

// A text on a background of its own extent, as the printer canvas draws it
// with an opaque brush: a fill, then the text.
void PutText(platform::DrawList& ops, platform::TextMeasure& measure, const common::FontSpec& font, int x, int y,
             const std::string& text, common::WinColor background = common::kClWhite);
// A filled rectangle (x2, y2 outside) and a line of the pen width, as the
// print and the grid picture both draw them.
void AddFillRect(platform::DrawList& ops, int x, int y, int x2, int y2, common::WinColor color);
void AddLine(platform::DrawList& ops, int x, int y, int x2, int y2, common::WinColor color, int penWidth);
// Wraps a text of blank-separated words: a word that would make the line at
// least maxWidth wide starts a new line; joined words get one blank between,
// so the first line begins with a blank.
std::vector<std::string> WrapWords(std::string text, platform::TextMeasure& measure, const common::FontSpec& font,
                                   int maxWidth);

// --- the small text routines of the clue blocks ---
std::string BlankAnswerLine(int n);
// Columns firstColumn .. firstColumn + n - 1 of the answer row; a column
// past the answer's end adds nothing.
std::string KeyAnswerLine(const StringGrid& keyWords, int n, int firstColumn, int row);
int CountWords(std::string text);
std::string PadNumber(const std::string& text);
std::string UnpadNumbers(const std::string& text);
// Halves to the even neighbour, as every rounding of the program.
int RoundToInt(double v);

void InitClueRecords(TClueRecords& records);
// The clue half of records 1 to NumKeywords, shared by the print and its
// preview: each clue wrapped at maxWidth in the clue font, and BlockHeight
// set to the height of those lines (the number lines add theirs after).
void FillClueTexts(const MakerCore& core, TClueRecords& records, platform::TextMeasure& measure,
                   const common::FontSpec& clueFont, const std::vector<std::string>& clueLines, int maxWidth);
// Fills records 1 to NumKeywords; an entry of the number grid that is no
// whole number is reported once each through dialogs.
void FillclueRecs(const MakerCore& core, TClueRecords& records, platform::TextMeasure& measure,
                  const PrintFonts& fonts, const std::vector<std::string>& clueLines, int maxWidth,
                  platform::Dialogs& dialogs);

// The header's lines and the header bottom, shared by the page layout and
// the page-height test.
struct HeaderLayout {
  int TitleX = 0, TitleY = 20;
  int BylineX = 0, BylineY = 0, BylineBottom = 0;
  int CopyrightX = 0, CopyrightY = 0;
  bool WithCopyright = false;
  int Bottom = 0;  // HB
};
HeaderLayout LayOutHeader(const PrintOptions& options, int pageWidth, platform::TextMeasure& measure);

// Lays out every page of the print (pages split by PageBreak ops). Fills
// core.ClueRecords and core.ClueColumnWidth as it goes; the grid shape is
// that of core.PuzzleGridCols x core.PuzzleGridRows.
platform::DrawList LayOutPrint(MakerCore& core, const PrintOptions& options, const PrintPage& page,
                               platform::TextMeasure& measure, platform::Dialogs& dialogs);

// What Print Now asks of the window around the core steps.
struct PrintHost {
  // The grid's squeeze and stretch steps with all their side effects.
  std::function<void()> SqueezeGrid;
  std::function<void()> StretchGrid;
  // The save dialog that names the PDF written when no printer is ready.
  platform::FileDialog* PdfDialog = nullptr;
};

// With no printer ready: asks whether to print all the same and names the
// PDF file that takes the pages. False when the user stops.
bool AskOfflinePdf(platform::Dialogs& dialogs, platform::FileDialog* pdfDialog, std::string& pdfPath);

// The steps of Print Now in their order: the printer check, the PDF name when
// there is no printer, the fixed cell size, the layout and the print job.
// Returns whether the pages went out.
bool PrintNow(MakerCore& core, const PrintOptions& options, bool printerReady, platform::Printer& printer,
              platform::Dialogs& dialogs, PrintHost& host);

}  // namespace maker
