// The puzzle object's operations, construction from a quote line and the
// start-up file rule. Messages go through the dialog port so that they come
// in the program's order and tests can answer them.
#include "maker/core/maker.h"

#include "maker/core/legality.h"
#include "maker/core/puzzle_file.h"

#include <algorithm>
#include <cmath>

#include "common/number.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/text.h"

namespace maker {

namespace {
// Used as Frequency when no setting is given; CountPoolLetters ranks each letter by its 1-based
// position here, so E gets rank 1 and Z rank 26.
const char* const kDefaultFrequency = "ETAOINSHRDLUCMFGYPWBVKXJQZ";
const char* const kCouldNotCreate = " Could not create blank puzzle. Check Puzzle Data ";

std::string Reversed(const std::string& s) { return std::string(s.rbegin(), s.rend()); }
// Maps a 1-based letter index to its letter: Letter(1) is "A", Letter(26) is "Z".
std::string Letter(int i) { return std::string(1, static_cast<char>('A' + i - 1)); }
}  // namespace

// The dialogs and views are held by reference and must outlive the object; sound may be null, as
// StretchGrid1Click checks it before playing.
MakerCore::MakerCore(platform::Dialogs& dialogs, MakerViews& views, platform::Sound* sound)
    : dialogs_(dialogs), views_(views), sound_(sound) {}

// ---------------------------------------------------------------- puzzle object

void MakerCore::InitPuzzle() {
  Tpuzzle& p = Puzzle;
  LockedLetters.fill(false);
  p.SpareCount.fill(0);
  p.PrevRankPool.fill(0);
  p.ProblemPool.clear();
  p.PoolChars.clear();
  p.VowelSet = common::Vowels();
  p.ConsonantSet = common::Consonants();
  p.DropSet = common::DropSet();
  p.SeparatorSet = common::Separators();
  if (!FrequencySetting.empty()) {
    p.Frequency = FrequencySetting;
    p.ReverseFrequency = Reversed(p.Frequency);
    // The count held now decides: the settings' count at start, 14 later.
    SetProblemSet(p.ReverseFrequency);
  } else {
    p.Frequency = kDefaultFrequency;
    // The fixed problem set is used only when the settings give no frequency string.
    p.ProblemSet = common::CharSet::Of("BFHJKQVWXYZ");
  }
  p.GridExtra = 0;
  p.AvgWordLen = 0;
  p.GridOffset = 0;
  p.GridTail = 0;
  // The grid control keeps at least one column and one row.
  PuzzleGridCols = 1;
  PuzzleGridRows = 1;
  // Cells are 1-based: indexes 1 through kMaxCells are reset to default records.
  for (int k = 1; k <= kMaxCells; ++k) p.Cells[k] = TMasterCellRec{};
  p.NumProblems = 14;
  ClearClueRecords();
}

void MakerCore::ResetPuzzle() {
  Tpuzzle& p = Puzzle;
  for (int k = 1; k <= kMaxCells; ++k) {
    TMasterCellRec& c = p.Cells[k];
    c.Char = '\0';
    c.CellNumber = 0;
    c.Special = false;
    c.Mapped = false;
    c.KeywordRow = 0;
    c.KeywordCol = 0;
    c.KeyLabel.clear();
  }
  p.PoolCount.fill(0);
  KeyWords.ClearAll();
  p.QuoteUpper.clear();
  p.AuthorUpper.clear();
  p.Acrostic.clear();
  p.MasterQuote.clear();
  p.WorkUpper.clear();
  p.NumKeywords = 0;
  // InitPuzzle must come before InitPoolGrids, which rebuilds the rank column from the Frequency
  // it sets, and InitRowLabels before InitNumberGrid, which copies the row labels into column 0.
  InitPuzzle();
  ClearLetterTables();
  InitPoolGrids();
  InitRowLabels();
  InitNumberGrid();
  views_.GridsChanged();
}

void MakerCore::ClearLetterTables() { Puzzle.RankPool.fill(0); }

void MakerCore::InitRowLabels() {
  for (int i = 1; i <= kMaxAnswers; ++i) Puzzle.RowLabels[i] = common::RowLabel(i);
}

void MakerCore::InitPoolGrids() {
  Tpuzzle& p = Puzzle;
  p.ReverseFrequency = Reversed(p.Frequency);
  for (int r = 1; r <= kLetters; ++r) {
    CharPoolGrid.SetCell(0, r, Letter(r));
    CharPoolGrid.SetCell(2, r, "");
    // A settings frequency shorter than 26 letters leaves the lower rank rows blank instead of
    // reading past its end.
    RankGrid.SetCell(0, r, r <= static_cast<int>(p.ReverseFrequency.size()) ? p.ReverseFrequency.substr(r - 1, 1) : "");
    // Rank counts down: row 1, holding the last letter of Frequency, gets 26, and row 26 gets 1.
    RankGrid.SetCell(2, r, common::IntToStr(27 - r));
  }
  for (StringGrid* g : {&CharPoolGrid, &RankGrid, &PoolNumSortGrid}) {
    g->SetCell(0, 0, "Char");
    g->SetCell(1, 0, "Pool");
    g->SetCell(2, 0, "Rank");
  }
}

void MakerCore::InitNumberGrid() {
  for (int r = 0; r < NumberGrid.StorageRows(); ++r) {
    // Grid rows are 0-based and row labels 1-based, so row r shows the label of answer r+1.
    NumberGrid.SetCell(0, r, Puzzle.RowLabels[r + 1]);
    for (int c = 1; c < NumberGrid.StorageCols(); ++c) NumberGrid.SetCell(c, r, "");
  }
}

void MakerCore::SetProblemSet(const std::string& letters) {
  // The clamp keeps substr within the string: with 14 problems and 26 letters the first 14 are
  // taken; with 30 problems all 26.
  int n = std::clamp<int>(Puzzle.NumProblems, 0, static_cast<int>(letters.size()));
  Puzzle.ProblemSet = common::CharSet::Of(common::UpperCase(letters.substr(0, n)));
}

void MakerCore::FillRankGrid(const std::string& letters) {
  Tpuzzle& p = Puzzle;
  // The old rank counts are saved before being overwritten.
  p.PrevRankPool = p.RankPool;
  for (size_t i = 1; i <= letters.size() && i <= static_cast<size_t>(kLetters); ++i) {
    char c = common::UpCase(letters[i - 1]);
    // A character that is no letter gets row 0, so its count is empty text and its RankPool entry
    // 0.
    int row = LetterIndex(c);
    std::string count = row ? CharPoolGrid.Cell(1, row) : std::string();
    p.RankPool[i] = common::ParseIntOr(count, 0);
    RankGrid.SetCell(0, static_cast<int>(i), std::string(1, c));
    RankGrid.SetCell(1, static_cast<int>(i), count);
  }
}

int32_t MakerCore::VowelsInPool() const {
  int32_t n = 0;
  for (int i = 1; i <= kLetters; ++i)
    if (Puzzle.VowelSet.Has(static_cast<char>('A' + i - 1))) n += Puzzle.PoolCount[i];
  return n;
}

int32_t MakerCore::ConsonantsInPool() const {
  int32_t n = 0;
  for (int i = 1; i <= kLetters; ++i)
    if (Puzzle.ConsonantSet.Has(static_cast<char>('A' + i - 1))) n += Puzzle.PoolCount[i];
  return n;
}

int32_t MakerCore::PoolSize() const {
  int32_t n = 0;
  for (int i = 1; i <= kLetters; ++i) n += Puzzle.PoolCount[i];
  return n;
}

bool MakerCore::PoolIsEmpty() const {
  for (int i = 1; i <= kLetters; ++i)
    if (Puzzle.PoolCount[i] >= 1) return false;
  return true;
}

std::string MakerCore::GetSingleLetters() const {
  std::string out;
  for (int i = 1; i <= kLetters; ++i) {
    char c = static_cast<char>('A' + i - 1);
    // Exactly one spare copy and no use in the acrostic; the letters are joined in label-list
    // form, e.g. "J*Q*".
    if (Puzzle.SpareCount[i] == 1 && Puzzle.Acrostic.find(c) == std::string::npos) {
      out += c;
      out += '*';
    }
  }
  return out;
}

void MakerCore::GetCellWord(int cell, std::string& labels, std::string& word) const {
  labels.clear();
  word.clear();
  const Tpuzzle& p = Puzzle;
  // A cell outside 1..NumCells (or past kMaxCells) yields empty labels and word.
  if (cell < 1 || cell > std::min(p.NumCells, kMaxCells)) return;
  int i = cell;
  if (p.Cells[i].Special) {
    ++i;  // a separator carries the word that follows it
  } else {
    while (i > 1 && !p.Cells[i - 1].Special) --i;
  }
  for (; i <= p.NumCells && !p.Cells[i].Special; ++i) {
    word += p.Cells[i].Char;
    // Every cell adds its label and a "*", so an unmapped cell adds "*" alone; e.g. cells C, A, T
    // labelled A, none, B give labels "A**B*" and word "CAT".
    labels += p.Cells[i].KeyLabel + "*";
  }
  word = common::Trim(word);
}

int MakerCore::CellOfNumber(int32_t n) const {
  for (int k = 1; k <= Puzzle.NumCells; ++k)
    if (Puzzle.Cells[k].CellNumber == n) return k;
  // Letter cells are numbered from 1, so 0 means no cell carries the number.
  return 0;
}

int MakerCore::CellOfKeyPosition(int c, int r) const {
  for (int k = 1; k <= Puzzle.NumCells; ++k)
    if (Puzzle.Cells[k].KeywordCol == c && Puzzle.Cells[k].KeywordRow == r) return k;
  return 0;
}

void MakerCore::UpdateCellWord(int cell) {
  // Only the kMaxCells bound is checked here; GetCellWord clears both fields for a cell past
  // NumCells.
  if (cell < 1 || cell > kMaxCells) return;
  TMasterCellRec& c = Puzzle.Cells[cell];
  GetCellWord(cell, c.Labelstr, c.Wordstr);
}

// ---------------------------------------------------------------- construction

std::string MakerCore::QuoteDisplayLine(const std::string& quote, const std::string& author,
                                        const std::string& work) {
  // E.g. quote "Hi", author "X" and work "Y" give "\"Hi\" - X Y".
  return "\"" + quote + "\" - " + author + " " + work;
}

bool MakerCore::QuotesEditorClick(const std::string& line) {
  // The status panel is cleared first so that a warning from a previous line does not linger.
  views_.SetStatusPanel(3, "");
  common::QuoteParts parts = common::SplitQuoteLine(line);
  PreviewAuthor = parts.author;
  PreviewWork = parts.work;
  PreviewQuote = parts.quote;
  if (parts.ok) views_.ShowQuoteLine(QuoteDisplayLine(PreviewQuote, PreviewAuthor, PreviewWork));
  std::string message;
  // The acrostic check runs even when the line did not parse, on whatever parts the split
  // returned; this method only previews and never resets the puzzle.
  if (!CheckAcrosticLetters(StripParens(parts.author) + StripParens(parts.work), parts.quote, message))
    views_.SetStatusPanel(3, "IMPOSSIBLE ACROSTIC! " + message);
  return parts.ok;
}

bool MakerCore::QuotationAcceptable(const std::string& author, const std::string& work,
                                    const std::string& quotation, bool showFailure) {
  std::string fixed = FixSpacesAndHyphens(quotation);
  std::string message;
  // Only this first refusal is silent when showFailure is false; the size and no-letter refusals
  // below always show their message.
  if (!CheckAcrosticLetters(author + work, fixed, message)) {
    if (showFailure) dialogs_.ShowMessage("IMPOSSIBLE ACROSTIC! " + message);
    return false;
  }
  std::string master = MakeMasterQuote(common::UpperCase(fixed));
  std::string acrostic = MakeAcrostic(common::UpperCase(author) + common::UpperCase(work));
  if (master.size() > static_cast<size_t>(kMaxCells)) {
    dialogs_.ShowMessage("The quotation has " + common::IntToStr(static_cast<long long>(master.size())) +
                         " characters; a puzzle holds at most " + common::IntToStr(kMaxCells) + ".");
    return false;
  }
  if (acrostic.size() > static_cast<size_t>(kMaxAnswers)) {
    dialogs_.ShowMessage("Author and work have " + common::IntToStr(static_cast<long long>(acrostic.size())) +
                         " letters; a puzzle holds at most " + common::IntToStr(kMaxAnswers) + " answers.");
    return false;
  }
  // A quotation of blanks and hyphens alone has no letter and is refused.
  bool anyLetter = std::any_of(master.begin(), master.end(), [](char ch) { return LetterIndex(ch) != 0; });
  if (!anyLetter) {
    dialogs_.ShowMessage("The quotation has no letters.");
    return false;
  }
  return true;
}

void MakerCore::QuotesEditorDblClick(const std::string& line) {
  views_.TurnOffHeuristicButton();
  views_.SetStatusPanel(3, "");
  if (line.empty()) {
    dialogs_.ShowMessage("That is a blank line! Dbl-click on a quote line");
    return;
  }
  // Refuse a line that cannot become a puzzle before the current one is
  // reset, so that a bad line never costs the user the puzzle in hand.
  std::string author, work, quotation;
  bool ok = false;
  SplitQuoteLine(line, author, work, quotation, ok);
  if (!ok) {
    dialogs_.ShowMessage("Could not parse Quote line. Check formatting.");
    return;
  }
  if (!NoSectionMarkers(dialogs_, {{"author", &author}, {"work", &work}, {"quotation", &quotation}})) return;
  if (!QuotationAcceptable(StripParens(author), StripParens(work), quotation, true)) {
    dialogs_.ShowMessage(kCouldNotCreate);
    return;
  }

  ResetPuzzle();
  // The new puzzle takes NewPuzzleName in place of the file name of the puzzle it replaces.
  PuzzleFileName = NewPuzzleName;
  Tpuzzle& p = Puzzle;
  p.QuoteLine = line;
  p.Quote = quotation;
  p.Author = author;
  p.Work = work;
  p.AuthorText = StripParens(author);
  p.WorkText = StripParens(work);
  // The Upper fields hold the stripped text here; ConstructPuzzle upper-cases them.
  p.AuthorUpper = p.AuthorText;
  p.WorkUpper = p.WorkText;
  // ConstructPuzzle checks the stripped author and work again through QuotationAcceptable.
  if (ConstructPuzzle(p.AuthorText, p.WorkText, quotation)) {
    views_.FillManualEntry(p.Work, p.Author, quotation);
    p.QuoteText = quotation;
  } else {
    dialogs_.ShowMessage(kCouldNotCreate);
  }
  // This runs on either branch, so a failed construction still gets spare counts, locks and single
  // letters for the reset state.
  FinishNewPuzzle();
}

void MakerCore::FinishNewPuzzle() {
  Tpuzzle& p = Puzzle;
  // Spare counts come first: GetSingleLetters reads SpareCount.
  ComputeSpareCounts(p.Acrostic, p.MasterQuote);
  MarkLockedCells();
  p.SingleLetters = GetSingleLetters();
  views_.GridsChanged();
}

bool MakerCore::ConstructPuzzle(const std::string& author, const std::string& work,
                                const std::string& quotationIn) {
  Tpuzzle& p = Puzzle;
  std::string quotation = FixSpacesAndHyphens(quotationIn);
  // The line shown is built from the puzzle's stored quote, author and work, before the check.
  views_.ShowQuoteLine(QuoteDisplayLine(p.Quote, p.Author, p.Work));
  // The manual entry road comes here after its reset; refusing here keeps
  // every table within its bounds.
  if (!QuotationAcceptable(author, work, quotation, true)) return false;
  p.AuthorUpper = common::UpperCase(author);
  p.WorkUpper = common::UpperCase(work);
  p.QuoteUpper = common::UpperCase(quotation);
  p.Acrostic = MakeAcrostic(p.AuthorUpper + p.WorkUpper);
  p.MasterQuote = MakeMasterQuote(p.QuoteUpper);

  // One answer per acrostic letter.
  p.NumKeywords = static_cast<int32_t>(p.Acrostic.size());
  views_.InitClueList(p.NumKeywords);
  NumberGrid.SetRowCount(p.NumKeywords);

  // Counting quote plus acrostic and then taking the acrostic back leaves the quote's letters;
  // each answer start mapped below takes one more, e.g. 3 E's in the quote and 1 in the acrostic
  // count 4, drop to 3, then 2, matching the spare count 3 - 1.
  CountPoolLetters(p.MasterQuote + p.Acrostic);
  TakeFromPool(p.Acrostic);
  ShowPoolCounts();
  views_.UpdateCharStatus();

  FillAnswerStarts(p.Acrostic);
  InitNumberGrid();
  // Cells are built after the grids are sized and cleared, since the mapping loop below ties
  // answer starts to these cells.
  BuildCells(p.MasterQuote);

  // After a reset the grid has one column, so this gives NumCells + 1 rows until StretchGrid1Click
  // trims them.
  PuzzleGridRows = p.NumCells / std::max(PuzzleGridCols, 1) + 1;
  KeyWords.SetRowCount(p.NumKeywords);

  for (int i = 1; i <= p.NumKeywords; ++i) {
    // Answer i's first letter is tied into number-grid column 1, row i-1; a 0 return means no cell
    // could take it.
    if (MapAnswerLetter(p.Acrostic[i - 1], 1, i - 1) == 0) dialogs_.ShowMessage("Warning in K/Dblclk, cell=0");
  }

  ShowPoolCounts();
  views_.UpdateCharStatus();
  views_.DisappearCharPool();
  PuzzleGridCols = 20;
  // Setting 20 and stretching gives 21 columns and trims the rows, e.g. 50 cells: 21 columns and 3
  // rows with 13 extra; an exact fit shows "They are equal" and skips FinishGridShape.
  StretchGrid1Click();
  views_.GridsChanged();
  views_.ShowNewPuzzleViews();

  PuzzleActive = true;
  PuzzleChanged = false;
  PreviewAuthor = p.Author;
  PreviewWork = p.Work;
  PreviewQuote = p.Quote;
  return true;
}

void MakerCore::FillAnswerStarts(const std::string& acrostic) {
  KeyWords.ClearAll();
  // Rows stop at the smallest of the answer count, the acrostic length and kMaxAnswers.
  for (int r = 0; r < Puzzle.NumKeywords && r < static_cast<int>(acrostic.size()) && r < kMaxAnswers; ++r) {
    KeyWords.SetCell(1, r, acrostic.substr(static_cast<size_t>(r), 1));
    KeyWords.SetCell(0, r, Puzzle.RowLabels[r + 1]);
  }
}

void MakerCore::BuildCells(const std::string& master) {
  Tpuzzle& p = Puzzle;
  p.NumCells = static_cast<int32_t>(std::min(master.size(), static_cast<size_t>(kMaxCells)));
  int32_t number = 0;
  for (int i = 1; i <= p.NumCells; ++i) {
    TMasterCellRec& c = p.Cells[i];
    char ch = master[static_cast<size_t>(i - 1)];
    // Only blanks and hyphens become separators with number 0; any other character, punctuation
    // included, is numbered.
    if (ch == ' ' || ch == '-') {
      c.Char = ch;
      c.Special = true;
      c.CellNumber = 0;
    } else {
      c.Char = common::UpCase(ch);
      c.Special = false;
      // Numbers count letter cells only, e.g. "AB C" numbers cells 1, 2 and 4 as 1, 2 and 3.
      c.CellNumber = ++number;
    }
  }
}

// ---------------------------------------------------------------- ties

void MakerCore::ShuffleCandidates(std::vector<int>& candidates) {
  int m = static_cast<int>(candidates.size());
  // Twenty swaps of positions drawn from 1..m; the caller passes at least two candidates.
  for (int round = 0; round < 20; ++round) {
    int a = common::RandomBelow(m) + 1;  // a is drawn first
    int b = common::RandomBelow(m) + 1;
    std::swap(candidates[static_cast<size_t>(a - 1)], candidates[static_cast<size_t>(b - 1)]);
  }
}

int MakerCore::MapAnswerLetter(char letter, int c, int r) {
  Tpuzzle& p = Puzzle;
  if (!NumberGrid.InRange(c, r)) return 0;
  // A column past the first may already hold a tie; it is undone first, returning its letter to
  // the pool, even if the new tie then fails.
  if (c >= 2) {
    auto k = common::ParseInt(common::Trim(NumberGrid.Cell(c, r)));
    // The entry comes from a control the user can type in: only a cell of
    // the quotation counts as a tie.
    if (k && *k >= 1 && *k <= p.NumCells) UnmapCell(p.Cells[*k].Char, *k, c, r);
  }
  ShowPoolCounts();
  letter = common::UpCase(letter);
  int li = LetterIndex(letter);
  // A non-letter or a letter with no pool copies left leaves every cell unchanged.
  if (li == 0 || p.PoolCount[li] <= 0) {
    dialogs_.ShowMessage("no chars left in assign keyword char ");
    return 0;
  }
  std::vector<int> candidates;
  for (int k = 1; k <= p.NumCells; ++k)
    if (common::UpCase(p.Cells[k].Char) == letter && !p.Cells[k].Mapped) candidates.push_back(k);
  if (candidates.empty()) {
    std::string s(1, letter);
    dialogs_.ShowMessage("Warning.. no candidates Find no cell with \"" + s + "\" char ");
    std::string count = common::IntToStr(p.PoolCount[li]);
    dialogs_.ShowMessage("numofchar: " + s + " is " + count + " in charpool: " + count);
    return 0;
  }
  // The answer's label sits in column 0 of the keyword row.
  std::string label = KeyWords.Cell(0, r);
  if (candidates.size() > 1) ShuffleCandidates(candidates);
  int chosen = 0;
  for (int k : candidates) {
    std::string labels, word;
    GetCellWord(k, labels, word);
    if (!common::Contains(labels, label)) {  // plain substring: "A" is found in "AA*"
      chosen = k;
      break;
    }
  }
  // When each candidate's word already holds the label, the last candidate after the shuffle is
  // taken anyway and marked Illegal.
  if (chosen == 0) {
    chosen = candidates.back();
    p.Cells[chosen].Illegal = true;
  }
  TMasterCellRec& cell = p.Cells[chosen];
  cell.Char = letter;
  cell.Special = false;
  cell.Mapped = true;
  cell.KeywordRow = r;
  cell.KeywordCol = c;
  // The label index r+1 is clamped to 1..kMaxAnswers and the label cut to kMaxKeyLabel characters.
  cell.KeyLabel = p.RowLabels[static_cast<size_t>(std::clamp(r + 1, 1, kMaxAnswers))].substr(0, kMaxKeyLabel);
  GetCellWord(chosen, cell.Labelstr, cell.Wordstr);
  // The chosen cell index is stored here, and the check at the top of this method reads it back to
  // undo the tie.
  NumberGrid.SetCell(c, r, common::IntToStr(chosen));
  ShowPoolCounts();
  TakeFromPool(std::string(1, letter));
  return chosen;
}

void MakerCore::UnmapCell(char letter, int k, int c, int r) {
  // The letter goes back to the pool even when k is out of range.
  ReturnToPool(std::string(1, common::UpCase(letter)));
  if (k >= 1 && k <= kMaxCells) {
    TMasterCellRec& cell = Puzzle.Cells[k];
    cell.Mapped = false;
    cell.KeywordRow = 0;
    cell.KeywordCol = 0;
    cell.KeyLabel.clear();
    cell.Illegal = false;
    cell.Locked = false;
    UpdateCellWord(k);
  }
  NumberGrid.SetCell(c, r, "");
  // The keyword cell at the same column and row is cleared as well.
  KeyWords.SetCell(c, r, "");
}

// ---------------------------------------------------------------- letter pool

void MakerCore::CountPoolLetters(const std::string& text) {
  Puzzle.PoolCount = CountLetters(RemoveSpaces(common::UpperCase(text)));
  for (int i = 1; i <= kLetters; ++i) {
    size_t pos = Puzzle.Frequency.find(static_cast<char>('A' + i - 1));
    // Column 2 holds the letter's 1-based position in Frequency, or 0 when it is absent.
    CharPoolGrid.SetCell(2, i, common::IntToStr(pos == std::string::npos ? 0 : static_cast<long long>(pos) + 1));
  }
}

void MakerCore::ShowPoolCounts() {
  for (int i = 1; i <= kLetters; ++i) CharPoolGrid.SetCell(1, i, common::IntToStr(Puzzle.PoolCount[i]));
  // UpdateNumSort reads the counts from column 1, so that column is filled first.
  UpdateRankSort();
  UpdateNumSort();
}

void MakerCore::TakeFromPool(const std::string& text) {
  // Text of blanks alone changes nothing and skips the refresh; there is no floor, so counts can
  // go below zero.
  if (common::Trim(text).empty()) return;
  for (char ch : common::UpperCase(text))
    if (int i = LetterIndex(ch)) --Puzzle.PoolCount[i];
  ShowPoolCounts();
  views_.UpdateCharStatus();
}

void MakerCore::ReturnToPool(const std::string& text) {
  for (char ch : common::UpperCase(text))
    if (int i = LetterIndex(ch)) ++Puzzle.PoolCount[i];
  ShowPoolCounts();
  views_.UpdateCharStatus();
}

std::string MakerCore::PoolLetters() const { return CountsToLetters(Puzzle.PoolCount); }

void MakerCore::ComputeSpareCounts(const std::string& acrostic, const std::string& master) {
  LetterTable q = CountLetters(RemoveSpaces(common::Trim(master)));
  LetterTable a = CountLetters(acrostic);
  // The spare count is what the quote holds beyond the acrostic; it is negative when the acrostic
  // needs more of a letter.
  for (int i = 1; i <= kLetters; ++i) Puzzle.SpareCount[i] = q[i] - a[i];
}

bool MakerCore::CompletesPuzzle(const std::string& word) const {
  if (word.empty()) return false;
  std::string w = common::UpperCase(common::Trim(RemoveSpaces(word)));
  // True when the word's letters, blanks removed, give the same letter string as the pool; an
  // empty word never completes.
  return CountsToLetters(CountLetters(w)) == PoolLetters();
}

void MakerCore::UpdateRankSort() {
  for (int r = 1; r <= kLetters; ++r) {
    std::string letter = common::Trim(RankGrid.Cell(0, r));
    if (letter.empty()) continue;
    if (int i = LetterIndex(common::UpCase(letter[0]))) RankGrid.SetCell(1, r, common::IntToStr(Puzzle.PoolCount[i]));
  }
}

void MakerCore::UpdateNumSort() {
  // Keys "007 E@1" sorted as text and laid in from the bottom row up, so the
  // largest count is on top and equal counts read Z above A.
  std::vector<std::string> keys;
  for (int r = 1; r <= kLetters; ++r) {
    std::string count = common::Trim(CharPoolGrid.Cell(1, r));
    while (count.size() < 3) count.insert(count.begin(), '0');
    keys.push_back(count + " " + CharPoolGrid.Cell(0, r) + "@" + CharPoolGrid.Cell(2, r));
  }
  common::SortDict(keys);
  for (int i = 0; i < kLetters; ++i) {
    const std::string& key = keys[static_cast<size_t>(i)];
    size_t blank = key.find(' ');
    size_t at = key.find('@');
    std::string letter = (blank != std::string::npos && at != std::string::npos && at > blank)
                             ? key.substr(blank + 1, at - blank - 1)
                             : std::string();
    std::string count = key.substr(0, 3);
    size_t nz = count.find_first_not_of('0');
    // A count of "000" shows as "0".
    count = nz == std::string::npos ? "0" : count.substr(nz);
    // The smallest key (i = 0) goes to row 26, the largest to row 1.
    int row = kLetters - i;
    PoolNumSortGrid.SetCell(0, row, letter);
    PoolNumSortGrid.SetCell(1, row, count);
    PoolNumSortGrid.SetCell(2, row, at == std::string::npos ? std::string() : key.substr(at + 1));
  }
}

std::string MakerCore::FixConditions(const std::string& conditions) const {
  LetterTable want = CountLetters(conditions);
  std::string out;
  for (int i = 1; i <= kLetters; ++i) {
    int n = want[i];
    int pool = Puzzle.PoolCount[i];
    if (n <= 0) continue;
    // E.g. wanting "EEE" with one E in the pool keeps "EE", wanting "E" with two keeps "E", and
    // with none keeps nothing; a want equal to the pool is kept whole.
    if (pool <= 0) n = 0;
    else if (n > pool) n -= pool;  // more than the pool holds: keep the excess
    out.append(static_cast<size_t>(n), static_cast<char>('A' + i - 1));
  }
  return out;
}

// ---------------------------------------------------------------- grid shape

void MakerCore::StretchGrid1Click() {
  // At kGridColumns the shape is left as it is.
  if (PuzzleGridCols >= kGridColumns) return;
  ++PuzzleGridCols;
  if (SoundsOn && sound_) sound_->Play("tick", false);
  // An exact fit returns before FinishGridShape, so the extra, offset and tail keep their old
  // values.
  if (PuzzleGridCols * PuzzleGridRows == Puzzle.NumCells) {
    dialogs_.ShowMessage("They are equal");
    return;
  }
  // A whole blank row goes; the grid keeps at least one row.
  while (PuzzleGridRows > 1 && PuzzleGridCols * PuzzleGridRows - Puzzle.NumCells >= PuzzleGridCols) --PuzzleGridRows;
  FinishGridShape();
}

void MakerCore::FinishGridShape() {
  Tpuzzle& p = Puzzle;
  p.GridExtra = PuzzleGridCols * PuzzleGridRows - p.NumCells;
  // The blank squares are split with the smaller half in front: 13 extra give offset 6 and tail 7.
  p.GridOffset = p.GridExtra / 2;
  p.GridTail = p.GridExtra - p.GridOffset;
  PrintStatusBar2 = {"Columns " + common::IntToStr(PuzzleGridCols), "Rows " + common::IntToStr(PuzzleGridRows),
                     "Extra " + common::IntToStr(p.GridExtra)};
  // A printer that reports no resolution keeps the default one.
  double perInch = (PrinterPixelsPerInch > 0 ? PrinterPixelsPerInch : 600) / 90.0;
  double size = (PrinterPageWidth / PuzzleGridCols) / perInch;
  // Halves go to the even neighbour.
  PuzzleGridSquare = static_cast<int>(std::nearbyint(size));
  views_.GridShapeChanged();
}

// ---------------------------------------------------------------- later work

// Locked squares: the label legality work.
void MakerCore::MarkLockedCells() { MarkSingleLetterCellsLocked(*this); }
// The print clue records start empty with every puzzle.
void MakerCore::ClearClueRecords() { InitClueRecords(ClueRecords); }

std::string ConditionsAfterPoolClick(const std::string& conditions, char letter, int column) {
  std::string out = conditions;
  if (column == 1) {
    out += letter;
  } else if (column == 2) {
    // Column 2 removes only the first copy of the letter, e.g. "ABA" becomes "BA"; any other
    // column returns the conditions unchanged.
    size_t at = out.find(letter);
    if (at != std::string::npos) out.erase(at, 1);
  }
  return out;
}

// ---------------------------------------------------------------- start-up

std::string StartupPuzzleFile(const std::vector<std::string>& args, const std::string& lastPuzzleFile,
                              const std::string& programFolder) {
  std::string name;
  if (args.empty()) {
    // With no arguments the last puzzle file is opened.
    name = lastPuzzleFile;
  } else if (args.size() == 1) {
    name = args[0];
  } else {
    // A path with blanks arrives split; join it again.
    for (size_t i = 0; i < args.size(); ++i) name += (i ? " " : "") + args[i];
    name = common::Trim(name);
  }
  // The program folder is put in front as it stands, with no separator added.
  if (common::ExtractFilePath(name).empty()) name = programFolder + name;
  return name;
}

}  // namespace maker
