// The print preview's clue blocks: records filled on the screen's measures,
// and the blocks placed in up to three columns below the grid's last row.
#include "maker/core/print_preview.h"

#include <algorithm>

#include "common/number.h"
#include "common/text.h"
#include "maker/core/maker.h"

namespace maker {

const char* const kPreviewNumberLineError = "Error in format number line in Print to screen";

std::string PreviewBlankAnswerLine(int n) { return BlankAnswerLine(n); }

int PreviewCountWords(const std::string& text) { return CountWords(text); }

std::string PreviewPadNumber(const std::string& text) { return PadNumber(text); }

std::string PreviewUnpadNumbers(const std::string& text, platform::Dialogs& dialogs) {
  if (text.empty()) {
    dialogs.ShowMessage(kPreviewNumberLineError);
    return std::string();
  }
  return UnpadNumbers(text);
}

std::string DigitsOnly(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch >= '0' && ch <= '9') out += ch;
  return out;
}

namespace {

// One answer's number line text: the tied cell indexes, padded with "@".
std::string CellIndexText(const MakerCore& core, int row) {
  std::string text;
  for (int c = 1; c <= kMaxAnswerLetters; ++c) {
    const std::string& entry = core.NumberGrid.Cell(c, row);
    if (entry.empty()) break;
    text += PreviewPadNumber(common::Trim(entry)) + " ";
  }
  return text;
}

// The square number of a cell index word; a word that names no cell of the
// quotation keeps its digits. Padded with "@" as the print pads it, so that
// the unpadding keeps a short first number under its blank, as printed.
std::string SquareNumberWord(const Tpuzzle& p, const std::string& word) {
  std::string out = DigitsOnly(word);
  if (auto v = common::ParseInt(out); v && *v >= 1 && *v <= p.NumCells && *v <= kMaxCells)
    out = common::IntToStr(p.Cells[static_cast<size_t>(*v)].CellNumber);
  return PreviewPadNumber(out);
}

}  // namespace

void FillPreviewClueRecs(const MakerCore& core, TClueRecords& records, platform::TextMeasure& measure,
                         const common::FontSpec& clueFont, const common::FontSpec& numberFont,
                         const std::vector<std::string>& clueLines, int maxWidth, platform::Dialogs& dialogs) {
  const Tpuzzle& p = core.Puzzle;
  const int answers = std::clamp<int>(p.NumKeywords, 0, kMaxAnswers);
  FillClueTexts(core, records, measure, clueFont, clueLines, maxWidth);
  const int thn = measure.TextHeight(numberFont, "M");
  for (int i = 1; i <= answers; ++i) {
    TClueRecord& rec = records[static_cast<size_t>(i)];
    std::string text = CellIndexText(core, i - 1);
    std::string line, word;
    rec.NumberLines.clear();
    while (!text.empty()) {
      GetNextWord(text, word);
      word = SquareNumberWord(p, word);
      if (measure.TextWidth(numberFont, line + word) >= PreviewNumberWrap) {
        rec.NumberLines.push_back(PreviewUnpadNumbers(line, dialogs));
        line = word;
      } else {
        line = line + " " + word;
      }
    }
    rec.NumberLines.push_back(PreviewUnpadNumbers(line, dialogs));
    rec.NumberLineCount = static_cast<int32_t>(rec.NumberLines.size());
    rec.BlockHeight += 3 * rec.NumberLineCount * thn;
  }
}

platform::DrawList LayOutPreview(MakerCore& core, const PreviewInput& input, platform::TextMeasure& measure,
                                 platform::Dialogs& dialogs) {
  platform::DrawList ops;
  InitClueRecords(core.ClueRecords);
  const int top = input.GridRowCount * input.GridDefaultRowHeight + 30;
  core.ClueColumnWidth = PreviewColumnWidth;
  FillPreviewClueRecs(core, core.ClueRecords, measure, input.ClueFont, input.NumberFont, input.ClueLines,
                      PreviewClueWrap, dialogs);
  const int thc = measure.TextHeight(input.ClueFont, "M");
  const int thn = measure.TextHeight(input.NumberFont, "M");

  auto drawBlock = [&](const TClueRecord& rec, int x, int& y) {
    for (const std::string& line : rec.ClueLines) {
      PutText(ops, measure, input.ClueFont, x, y, line, input.GridColor);
      y += thc;
    }
    for (const std::string& numberLine : rec.NumberLines) {
      PutText(ops, measure, input.NumberFont, x, y, PreviewBlankAnswerLine(PreviewCountWords(numberLine)),
              input.GridColor);
      y += thn;
      PutText(ops, measure, input.NumberFont, x, y, numberLine, input.GridColor);
      y += thn;
    }
  };

  int column = 1;
  int x = PreviewFirstColumnX;
  int y = top;
  const int answers = std::clamp<int>(core.Puzzle.NumKeywords, 0, kMaxAnswers);
  for (int i = 1; i <= answers; ++i) {
    const TClueRecord& rec = core.ClueRecords[static_cast<size_t>(i)];
    if (rec.BlockHeight + y < PreviewHeightLimit) {
      drawBlock(rec, x, y);
    } else {
      // A block that fits no more opens the next column, fitting or not;
      // past the last column the preview ends.
      if (++column > PreviewColumns) break;
      x += PreviewColumnWidth;
      y = top;
      drawBlock(rec, x, y);
      y += thn;
    }
    y += thn;
  }
  return ops;
}

}  // namespace maker
