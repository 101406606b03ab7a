// Formatted printing: the clue records, the page layout as drawing operations
// in printer pixels (header, grid, key line, instructions, clue columns and
// continuation pages) and Print Now's order of checks before the print job.
#include "maker/core/printing.h"

#include <algorithm>
#include <cmath>

#include "common/number.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/maker.h"

namespace maker {

// Printed only when PrintHelp is set, wrapped word by word at 90% of the clue column width. Only
// the first column holds it, since later columns start at columnTop rather than below this text.
const char* const InstructionsText =
    "Guess the words defined below and write them over their numbered dashes. Then transfer each letter to the "
    "correspondingly numbered square in the pattern. Black squares indicate word endings. The filled pattern will "
    "contain a quotation reading from left to right. The first letters of the guessed words will form an acrostic "
    "giving the author's name and the title of the work.";

// Shown by PrintNow when PrintPages reports that the job did not go out.
const char* const kPrintFailedMessage =
    "Could not print the puzzle. Check printer and printer cable.\rIf printer is on a network, check network "
    "connections.";

namespace {

using platform::DrawList;
using platform::DrawOp;
using platform::TextMeasure;

}  // namespace

// Text stands on a background of its own extent, as the printer canvas
// draws it with an opaque brush.
void PutText(DrawList& ops, TextMeasure& measure, const common::FontSpec& font, int x, int y,
             const std::string& text, common::WinColor background) {
  // The background fill goes in before the text so the text draws over it. An empty text has zero
  // width and adds no fill, only the text op.
  DrawOp back;
  back.kind = DrawOp::Kind::FillRect;
  back.x = x;
  back.y = y;
  back.x2 = x + measure.TextWidth(font, text);
  back.y2 = y + measure.TextHeight(font, text);
  back.color = background;
  if (back.x2 > back.x) ops.push_back(back);
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.x = x;
  op.y = y;
  op.text = text;
  op.font = font;
  ops.push_back(op);
}

void AddFillRect(DrawList& ops, int x, int y, int x2, int y2, common::WinColor color) {
  DrawOp op;
  op.kind = DrawOp::Kind::FillRect;
  op.x = x;
  op.y = y;
  op.x2 = x2;
  op.y2 = y2;
  op.color = color;
  ops.push_back(op);
}

void AddLine(DrawList& ops, int x, int y, int x2, int y2, common::WinColor color, int penWidth) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.x = x;
  op.y = y;
  op.x2 = x2;
  op.y2 = y2;
  op.color = color;
  op.penWidth = penWidth;
  ops.push_back(op);
}

namespace {

// Every line height in the layout is that of "M" in the font, whatever the line's own letters.
int HeightOfM(TextMeasure& measure, const common::FontSpec& font) { return measure.TextHeight(font, "M"); }

}  // namespace

// Wraps a text of blank-separated words: a word that would make the line at
// least maxWidth wide starts a new line; joined words get one blank between.
// The first line thus begins with a blank.
std::vector<std::string> WrapWords(std::string text, TextMeasure& measure, const common::FontSpec& font,
                                   int maxWidth) {
  // Example with a wide limit: "AB CD" gives line " AB", then " AB CD". The width test measures
  // line + word without the joining blank. If the first word alone reaches maxWidth, an empty
  // first line is pushed. An empty text yields one empty line.
  std::vector<std::string> lines;
  std::string line, word;
  while (!text.empty()) {
    GetNextWord(text, word);
    word = common::Trim(word);
    if (measure.TextWidth(font, line + word) >= maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = line + " " + word;
    }
  }
  lines.push_back(line);
  return lines;
}

namespace {

void PutHeaderTitleAndByline(DrawList& ops, const HeaderLayout& hd, const PrintOptions& options,
                             TextMeasure& measure) {
  PutText(ops, measure, options.Fonts.Title, hd.TitleX, hd.TitleY, options.Title);
  PutText(ops, measure, options.Fonts.Byline, hd.BylineX, hd.BylineY, options.Byline);
}

}  // namespace

// ---------------------------------------------------------------- text routines

std::string BlankAnswerLine(int n) {
  // Example: n = 3 gives "___ ___ ___ ". n of zero or less gives an empty string.
  std::string out;
  for (int i = 0; i < n; ++i) out += "___ ";
  return out;
}

// Reads Cell(column, row) across the answer's row. Each non-empty trimmed letter becomes " X  ",
// and empty cells are skipped, so the line can hold fewer than n letters.
std::string KeyAnswerLine(const StringGrid& keyWords, int n, int firstColumn, int row) {
  std::string out;
  for (int c = firstColumn; c < firstColumn + n; ++c) {
    std::string letter = common::Trim(keyWords.Cell(c, row));
    if (letter.empty()) continue;
    out += " " + letter + "  ";
  }
  return out;
}

// GetNextWord trims before it splits, so a run of blanks counts as one separator. Example: "1  2
// 3" gives 3. A text of only blanks gives 0.
int CountWords(std::string text) {
  int n = 0;
  std::string word;
  text = common::Trim(text);
  while (!text.empty()) {
    GetNextWord(text, word);
    ++n;
    text = common::Trim(text);
  }
  return n;
}

// Pads with '@' rather than a blank, so a padded number stays one word for WrapWords and
// GetNextWord, which split at blanks. UnpadNumbers turns the pads back into blanks after wrapping.
std::string PadNumber(const std::string& text) { return common::PadLeft(text, 3, '@'); }

std::string UnpadNumbers(const std::string& text) {
  // Drops the leading blank that WrapWords puts on the first line. A line of only blanks becomes
  // empty.
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::string();
  std::string out = text.substr(start);
  std::replace(out.begin(), out.end(), '@', ' ');
  return out;
}

// std::nearbyint follows the current floating-point rounding mode. Example: a 2400-pixel column
// gives 2400 x 0.9 = 2160.
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

// ---------------------------------------------------------------- clue records

void InitClueRecords(TClueRecords& records) {
  // Resets every record, index 0 included, so records past NumKeywords keep nothing from an
  // earlier layout.
  for (TClueRecord& r : records) r = TClueRecord{};
}

void FillClueTexts(const MakerCore& core, TClueRecords& records, TextMeasure& measure,
                   const common::FontSpec& clueFont, const std::vector<std::string>& clueLines, int maxWidth) {
  // The clamp keeps index i within the kMaxAnswers + 1 records, and a negative NumKeywords fills
  // none.
  const int answers = std::clamp<int>(core.Puzzle.NumKeywords, 0, kMaxAnswers);
  const int thc = HeightOfM(measure, clueFont);
  for (int i = 1; i <= answers; ++i) {
    TClueRecord& rec = records[static_cast<size_t>(i)];
    // A clue list shorter than the answers gives the missing ones an empty clue.
    const size_t at = static_cast<size_t>(i - 1);
    // A missing or empty clue still wraps to one empty line, so its block is one clue line tall.
    rec.ClueLines = WrapWords(at < clueLines.size() ? clueLines[at] : std::string(), measure, clueFont, maxWidth);
    rec.ClueLineCount = static_cast<int32_t>(rec.ClueLines.size());
    // This assigns BlockHeight rather than adding to it, so the number lines must be added after
    // this call, as FillclueRecs does.
    rec.BlockHeight = rec.ClueLineCount * thc;
  }
}

void FillclueRecs(const MakerCore& core, TClueRecords& records, TextMeasure& measure, const PrintFonts& fonts,
                  const std::vector<std::string>& clueLines, int maxWidth, platform::Dialogs& dialogs) {
  const Tpuzzle& p = core.Puzzle;
  const int answers = std::clamp<int>(p.NumKeywords, 0, kMaxAnswers);
  FillClueTexts(core, records, measure, fonts.Clue, clueLines, maxWidth);
  const int thn = HeightOfM(measure, fonts.Number);
  for (int i = 1; i <= answers; ++i) {
    TClueRecord& rec = records[static_cast<size_t>(i)];
    std::string numbers;
    // Walks columns 1 onward of the answer's row (i - 1) and stops at the first empty cell.
    for (int c = 1; c <= kMaxAnswerLetters; ++c) {
      const std::string& entry = core.NumberGrid.Cell(c, i - 1);
      if (entry.empty()) break;
      auto v = common::ParseInt(common::Trim(entry));
      if (!v) {
        // A non-numeric entry is reported and skipped, and the rest of the row is still read.
        dialogs.ShowMessage("Val error in FillclueRecs");
        continue;
      }
      // The entry comes from a control or a file: only a cell of the
      // quotation gives a number.
      if (*v < 1 || *v > p.NumCells || *v > kMaxCells) continue;
      // The entry is an index into p.Cells; the number printed is that cell's CellNumber. Each
      // padded number is followed by one blank.
      numbers += PadNumber(common::IntToStr(p.Cells[static_cast<size_t>(*v)].CellNumber)) + " ";
    }
    rec.NumberLines = WrapWords(numbers, measure, fonts.Number, maxWidth);
    // Unpadding happens after wrapping, so the '@' pads have already kept each number whole within
    // its line.
    for (std::string& line : rec.NumberLines) line = UnpadNumbers(line);
    rec.NumberLineCount = static_cast<int32_t>(rec.NumberLines.size());
    // LayOutPrint compares BlockHeight with the room left in a column to decide where a block
    // goes.
    rec.BlockHeight += 3 * rec.NumberLineCount * thn;
  }
}

// ---------------------------------------------------------------- page layout

HeaderLayout LayOutHeader(const PrintOptions& options, int pageWidth, TextMeasure& measure) {
  const PrintFonts& f = options.Fonts;
  HeaderLayout hd;
  // Centred with integer division. Example: page 4800 and title width 2000 give TitleX = 1400.
  hd.TitleX = (pageWidth - measure.TextWidth(f.Title, options.Title)) / 2;
  hd.TitleY = 20;
  hd.BylineX = (pageWidth - measure.TextWidth(f.Byline, options.Byline)) / 2;
  hd.BylineY = hd.TitleY + measure.TextHeight(f.Title, options.Title);
  hd.BylineBottom = hd.BylineY + measure.TextHeight(f.Byline, options.Byline);
  hd.Bottom = hd.BylineBottom;
  hd.WithCopyright = options.CopyrightUnderByline;
  if (hd.WithCopyright) {
    const int h = measure.TextHeight(f.Copyright, options.CopyrightText);
    hd.CopyrightX = (pageWidth - measure.TextWidth(f.Copyright, options.CopyrightText)) / 2;
    hd.CopyrightY = hd.BylineBottom + h / 2;
    hd.Bottom = hd.CopyrightY + h;
  }
  return hd;
}

DrawList LayOutPrint(MakerCore& core, const PrintOptions& options, const PrintPage& page, TextMeasure& measure,
                     platform::Dialogs& dialogs) {
  DrawList ops;
  const PrintFonts& f = options.Fonts;
  const Tpuzzle& p = core.Puzzle;
  const int pw = page.Width;
  const int ph = page.Height;
  // The page has 50-pixel margins on both sides. Example: pw 4800 gives w 4700 and right 4750.
  const int w = pw - 100;
  const int right = 50 + w;

  InitClueRecords(core.ClueRecords);
  const int columns = page.Landscape ? LandscapeClueColumns : PortraitClueColumns;

  // Header.
  const HeaderLayout hd = LayOutHeader(options, pw, measure);
  PutHeaderTitleAndByline(ops, hd, options, measure);
  if (hd.WithCopyright) PutText(ops, measure, f.Copyright, hd.CopyrightX, hd.CopyrightY, options.CopyrightText);

  // The floor of 1 keeps the square-size division away from zero.
  const int cols = std::max(core.PuzzleGridCols, 1);
  const int rows = std::max(core.PuzzleGridRows, 1);
  // Example: w 4700 over 15 columns gives cs 313. The last column is stretched to right, which
  // takes up the leftover 5 pixels.
  const int cs = w / cols;
  const int thc = HeightOfM(measure, f.Clue);
  const int thn = HeightOfM(measure, f.Number);
  const int thh = HeightOfM(measure, f.Help);
  const int tht = HeightOfM(measure, f.Tiny);
  const bool printGrid = options.What != PrintWhat::CluesOnly;
  const bool printClues = options.What != PrintWhat::GridOnly;

  // Without a grid the clue area starts under the header.
  int bottom = hd.Bottom;
  if (printGrid) {
    const int top = hd.Bottom + 100;
    const int squares = cols * rows;
    // k counts squares row by row from 1, and c and r are 0-based.
    for (int k = 1; k <= squares; ++k) {
      const int r = (k - 1) / cols;
      const int c = (k - 1) % cols;
      const int x = 50 + c * cs;
      const int y = top + r * cs;
      const int x2 = c == cols - 1 ? right : x + cs;
      const int y2 = y + cs;
      // Squares before and after the quotation are blocks. The quotation's
      // own squares are never cut by the tail: a shape read from a file may
      // count more blank squares after it than the grid has room for.
      const int m = k - p.GridOffset;
      if (m < 1 || m > p.NumCells || m > kMaxCells) {
        AddFillRect(ops, x, y, x2, y2, options.BlockColor);
        continue;
      }
      const TMasterCellRec& cell = p.Cells[static_cast<size_t>(m)];
      if (cell.CellNumber != 0) {
        PutText(ops, measure, f.Tiny, x + options.IndentNumber, y + 3, common::IntToStr(cell.CellNumber));
        const int labelWidth = measure.TextWidth(f.Tiny, cell.KeyLabel);
        PutText(ops, measure, f.Tiny, x + cs - labelWidth - options.CellLabelIndent, y + 1, cell.KeyLabel);
        if (options.PrintKey) {
          const int kx = x + cs / 2 - measure.TextWidth(f.Key, "M") / 2;
          // The key letter is centred in the square but kept below the tiny number line at the
          // top.
          const int ky = std::max(y + cs / 2 - HeightOfM(measure, f.Key) / 2, y + 2 + tht);
          PutText(ops, measure, f.Key, kx, ky, std::string(1, cell.Char));
        }
      } else if (cell.Char == '-') {
        const common::FontSpec& font = options.PrintKey ? f.Key : f.Tiny;
        PutText(ops, measure, font, x + cs / 2 - measure.TextWidth(font, "M") / 2, y + cs / 2, "-",
                options.BlockColor);
      } else if (cell.Char == ' ' || cell.Char == '\0') {
        AddFillRect(ops, x, y, x2, y2, options.BlockColor);
      }
    }
    // rows + 1 horizontal lines and one line per column's left edge. The right edge is drawn on
    // its own at right, because the last column is wider than cs.
    for (int r = 0; r <= rows; ++r) AddLine(ops, 50, top + r * cs, right, top + r * cs, common::kClBlack, options.LineWidth);
    for (int c = 0; c < cols; ++c) AddLine(ops, 50 + c * cs, top, 50 + c * cs, top + rows * cs, common::kClBlack, options.LineWidth);
    AddLine(ops, right, top, right, top + rows * cs, common::kClBlack, options.LineWidth);
    bottom = top + rows * cs;
  }

  int x = 50;
  int y = bottom;
  // Example: portrait pw 4800 over 2 columns gives 2400.
  core.ClueColumnWidth = pw / columns;
  // With no key line, the first column and the first page's later columns all start 60 pixels
  // below the grid.
  int columnTop = bottom + 60;  // K: the later columns of the first page

  if (options.PrintKey) {
    // The key line moves the column tops two clue lines below itself.
    PutText(ops, measure, f.Clue, x, bottom + 60, "The Acrostic is: " + p.Author + " " + p.Work);
    y = bottom + 60 + 2 * thc;
    columnTop = y;
  }

  if (options.PrintHelp) {
    y += 60;
    const int limit = RoundToInt(core.ClueColumnWidth * 0.9);
    std::string text = InstructionsText;
    std::string line, word;
    while (!text.empty()) {
      GetNextWord(text, word);
      // Measures the word with its trailing blank against the line so far. A first word at or past
      // the limit prints an empty line first.
      if (measure.TextWidth(f.Help, word + " ") + measure.TextWidth(f.Help, line) < limit) {
        line = line + " " + word;
      } else {
        PutText(ops, measure, f.Help, x, y, line);
        y += thh;
        line = word;
      }
    }
    PutText(ops, measure, f.Help, x, y, line);
    y += 2 * thh;
  } else {
    // With no help text, the first column starts where the later ones do.
    y = columnTop;
  }

  if (printClues) {
    core.ClueColumnWidth = pw / (page.Landscape ? LandscapeClueColumns : PortraitClueColumns);
    // Records are filled at 90% of the column width, as the help text is.
    FillclueRecs(core, core.ClueRecords, measure, f, options.ClueLines, RoundToInt(core.ClueColumnWidth * 0.9),
                 dialogs);
    // Blocks keep clear of a copyright line at the foot of the last page.
    const int limit = options.CopyrightOnLastPage
                          ? ph - measure.TextHeight(f.Copyright, options.CopyrightText) - 4
                          : ph;
    int column = 1;
    const int answers = std::clamp<int>(p.NumKeywords, 0, kMaxAnswers);
    for (int i = 1; i <= answers; ++i) {
      const TClueRecord& rec = core.ClueRecords[static_cast<size_t>(i)];
      // The block moves on when y + BlockHeight reaches the limit.
      if (!(limit > rec.BlockHeight + y)) {
        // The next column whose top lies on the page, else a new page; the
        // block then goes there whole, fitting or not.
        for (;;) {
          // Past the last column, a PageBreak starts a new page. The title and byline are
          // repeated, a "continued" line is added, and columns start 3 clue lines below the byline
          // at x = 1.
          ++column;
          if (column > columns) {
            DrawOp pageBreak;
            pageBreak.kind = DrawOp::Kind::PageBreak;
            ops.push_back(pageBreak);
            column = 1;
            x = 1;
            PutHeaderTitleAndByline(ops, hd, options, measure);
            PutText(ops, measure, f.Clue, 1, hd.BylineBottom, "Puzzle Clues (continued)");
            columnTop = hd.BylineBottom + 3 * thc;
            y = columnTop;
            break;
          }
          x += core.ClueColumnWidth;
          y = columnTop;
          // A column whose top is already at or past the limit is passed over, which can lead on
          // to a new page.
          if (columnTop < limit) break;
        }
      }
      for (const std::string& line : rec.ClueLines) {
        PutText(ops, measure, f.Clue, x, y, line);
        y += thc;
      }
      // Counts key columns across this answer's number lines. Example: a first line of 5 numbers
      // shows letters 1 to 5, and the next line starts at 6.
      int letter = 1;
      for (const std::string& numberLine : rec.NumberLines) {
        // The unpadded blanks between numbers count as one separator, so n is the number of
        // squares on the line.
        const int n = CountWords(numberLine);
        std::string answerLine;
        if (options.PrintKey) {
          answerLine = KeyAnswerLine(core.KeyWords, n, letter, i - 1);
          letter += n;
        } else {
          answerLine = BlankAnswerLine(n);
        }
        // The answer line (dashes or key letters) goes directly above its line of square numbers.
        PutText(ops, measure, f.Number, x, y, answerLine);
        y += thn;
        PutText(ops, measure, f.Number, x, y, numberLine);
        y += thn;
      }
      // One clue-line gap follows each block.
      y += thc;
    }
  }

  // Drawn after every page op, so it stands at the foot of the last page only, 4 pixels above its
  // bottom edge.
  if (options.CopyrightOnLastPage) {
    const int h = measure.TextHeight(f.Copyright, options.CopyrightText);
    PutText(ops, measure, f.Copyright, (pw - measure.TextWidth(f.Copyright, options.CopyrightText)) / 2, ph - h - 4,
            options.CopyrightText);
  }
  return ops;
}

// ---------------------------------------------------------------- Print Now

bool AskOfflinePdf(platform::Dialogs& dialogs, platform::FileDialog* pdfDialog, std::string& pdfPath) {
  using platform::MsgButtons;
  using platform::MsgKind;
  using platform::MsgResult;
  // Any answer but Yes ends Print Now with a notice.
  if (dialogs.Message(MsgKind::Confirmation, MsgButtons::YesNo,
                      "Printer appears to be off line!\rDo you want to try printing anyway? This may produce an "
                      "error.\rTry anyway?") != MsgResult::Yes) {
    dialogs.Message(MsgKind::Information, MsgButtons::Ok, "Exiting the Print function. Connect printer and try again.");
    return false;
  }
  // Without a save dialog, Print Now stops with no message.
  if (!pdfDialog) return false;
  platform::FileDialog& dialog = *pdfDialog;
  if (!dialogs.Execute(dialog, true)) return false;
  // The chosen file name becomes the PDF path handed to PrintPages.
  pdfPath = dialog.fileName;
  return true;
}

bool PrintNow(MakerCore& core, const PrintOptions& options, bool printerReady, platform::Printer& printer,
              platform::Dialogs& dialogs, PrintHost& host) {
  // Without a printer the pages go to a PDF file; it is named before
  // anything changes, so that Cancel leaves the grid as it was.
  std::string pdfPath;
  // AskOfflinePdf runs only when no printer is ready, and it runs before the grid is shaped.
  if (!printerReady && !AskOfflinePdf(dialogs, host.PdfDialog, pdfPath)) return false;

  PrintPage page;
  if (printerReady) {
    platform::PrinterInfo info = printer.Probe();
    page.Width = info.pageWidth;
    page.Height = info.pageHeight;
    page.Landscape = info.landscape;
  } else {
    // Offline pages take the core's stored page size and keep the default portrait orientation.
    page.Width = core.PrinterPageWidth;
    page.Height = core.PrinterPageHeight;
  }
  // This is the same usable width that LayOutPrint computes from the page.
  const int w = page.Width - 100;
  // The printer's measure is used even when the pages go to a PDF.
  platform::TextMeasure& measure = printer.Measure();

  if (options.FixedCellSize) {
    auto typed = common::ParseInt(options.CellSizeText);
    if (!typed) {
      dialogs.ShowMessage("Error in Cell Size edit box! Not a number..");
      return false;
    }
    // 64-bit products, and the shaping ends at the grid's column limits
    // whatever size was typed.
    const int64_t s = *typed;
    // Recomputed each time, because squeezing and stretching change PuzzleGridCols.
    auto width = [&core, s] { return static_cast<int64_t>(core.PuzzleGridCols) * s; };
    if (width() > w) {
      while (width() > w && host.SqueezeGrid) {
        const int before = core.PuzzleGridCols;
        host.SqueezeGrid();
        // A step that leaves the column count unchanged ends the loop, so the loop cannot spin at
        // a column limit.
        if (core.PuzzleGridCols == before) break;
      }
    } else {
      while (width() < w && host.StretchGrid) {
        const int before = core.PuzzleGridCols;
        host.StretchGrid();
        if (core.PuzzleGridCols == before) break;
      }
    }
    // The grid must fit at the size it will be printed, which squeezing
    // makes a little larger than the typed one.
    const int64_t printed = std::max<int64_t>(s, w / std::max(core.PuzzleGridCols, 1));
    const int64_t needed = static_cast<int64_t>(core.PuzzleGridRows) * printed +
                           LayOutHeader(options, page.Width, measure).Bottom + 100;
    if (page.Height < needed) {
      dialogs.ShowMessage("WARNING: At this cell size puzzle grid will not fit on page. Lower the cell size.");
      return false;
    }
  }

  platform::DrawList ops = LayOutPrint(core, options, page, measure, dialogs);
  std::string error;
  // An empty title gives the print job the name "Puzzle".
  const std::string title = options.Title.empty() ? std::string("Puzzle") : options.Title;
  // pdfPath is empty when the printer was ready.
  if (!printer.PrintPages(ops, title, pdfPath, &error)) {
    dialogs.ShowMessage(kPrintFailedMessage);
    return false;
  }
  return true;
}

}  // namespace maker
