// The manual entry window: its controls, and handlers that hand the typed
// texts to the core's Make Puzzle and Add Quote.
#include "maker/gui/manual_entry_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "maker/core/grid_view.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {
// Every control in the window shares this left edge and width, so with the window 458 wide both
// margins are 12: 458 − 12 − 434 leaves 12 on the right.
constexpr int kLeft = 12;
constexpr int kWidth = 434;

// Places a flat, 30-high button across the full control width at the given top. The colour also
// goes into the palette's ButtonText role, because a QFont carries no colour and that role is what
// paints the caption.
QPushButton* FlatButton(QWidget* parent, const char* name, const char* caption, common::WinColor colour, int top) {
  auto* b = platform::PlaceControl(new QPushButton(QString::fromLatin1(caption), parent), name, kLeft, top, kWidth, 30);
  b->setFlat(true);
  b->setFont(platform::FontSpecToQFont(common::FontSpec{"Arial", 10, 0, true, false, false, false, colour}));
  QPalette pal = b->palette();
  pal.setColor(QPalette::ButtonText, platform::WinColorToQColor(colour));
  b->setPalette(pal);
  return b;
}
}  // namespace

// Qt::Window makes the form its own top-level window even though it has a parent. The buttons sit
// 36 apart at 298, 334, 370 and 406, so the last ends at 436, inside the 451-high window.
TManualEntry::TManualEntry(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("ManualEntry");
  setWindowTitle("Manual Entry Form");
  resize(458, 451);
  platform::SetWindowColor(this, common::kClCream);
  setFont(platform::FontSpecToQFont(common::FontSpec{"Times New Roman", 11, 15}));

  ManualEntryLabel = platform::PlaceControl(new QLabel("QUOTE DATA - MANUAL ENTRY", this), "ManualEntryLabel", kLeft,
                                            8, kWidth, 26);
  ManualEntryLabel->setFont(platform::FontSpecToQFont(common::FontSpec{"MS Sans Serif", 14, 19}));
  QPalette red = ManualEntryLabel->palette();
  red.setColor(QPalette::WindowText, platform::WinColorToQColor(common::kClRed));
  ManualEntryLabel->setPalette(red);
  ManualEntryLabel2 = platform::PlaceControl(new QLabel("Type in your Quote in the Box below", this),
                                             "ManualEntryLabel2", kLeft, 38, kWidth, 20);
  ManualQuote = platform::PlaceControl(new QTextEdit(this), "ManualQuote", kLeft, 60, kWidth, 120);
  // Only plain text is accepted, so pasted formatting never reaches the lines QuoteLines reads
  // back.
  ManualQuote->setAcceptRichText(false);
  ManualQuote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  AuthorEdit = LabelledEdit(this, "AuthorEdit", "Type in the Author's name", kLeft, 210, kWidth, 24);
  QuoteSourceEdit = LabelledEdit(this, "QuoteSourceEdit", "Type in the name of the Work", kLeft, 262, kWidth, 24);
  MakePuzzleButton = FlatButton(this, "MakePuzzleButton", "MAKE PUZZLE NOW", common::kClRed, 298);
  ManualExitButton = FlatButton(this, "ManualExitButton", "EXIT WITHOUT MAKING PUZZLE", maker::kClBlue, 334);
  AddQuoteButton = FlatButton(this, "AddQuoteButton", "ADD THIS QUOTE TO THE QUOTES FILE", common::kClBlack, 370);
  SpeedButton1 = FlatButton(this, "SpeedButton1", "CLEAR", common::kClRed, 406);
  // This runs only after every button exists, since each connect needs its sender.
  bindHandlers();
}

void TManualEntry::bindHandlers() {
  connect(MakePuzzleButton, &QPushButton::clicked, this, &TManualEntry::MakePuzzleButtonClick);
  connect(AddQuoteButton, &QPushButton::clicked, this, &TManualEntry::AddQuoteButtonClick);
  connect(SpeedButton1, &QPushButton::clicked, this, &TManualEntry::SpeedButton1Click);
  connect(ManualExitButton, &QPushButton::clicked, this, &TManualEntry::ManualExitButtonClick);
}

// Until this runs, host_.core is null, and Open, Make Puzzle and Add Quote return at once.
void TManualEntry::Attach(ManualEntryHost host) { host_ = std::move(host); }

// Each text block is a paragraph, while a Shift+Enter break stays inside its block as U+2028,
// hence the split. Typing "a", Enter, "b", Enter gives the blocks "a", "b" and "", so the lines
// are {"a", "b"}. Only one trailing empty line is dropped, and an empty box yields no lines.
std::vector<std::string> TManualEntry::QuoteLines() const {
  std::vector<std::string> lines;
  for (QTextBlock b = ManualQuote->document()->begin(); b.isValid(); b = b.next())
    for (const QString& part : b.text().split(QChar::LineSeparator)) lines.push_back(platform::FromQString(part));
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

maker::ManualEntryInput TManualEntry::Input() const {
  // The three parts must follow the field order of ManualEntryInput: the quote lines, then the
  // author, then the work.
  return {QuoteLines(), platform::FromQString(AuthorEdit->text()), platform::FromQString(QuoteSourceEdit->text())};
}

void TManualEntry::Fill(const std::string& work, const std::string& author, const std::string& quotation) {
  QuoteSourceEdit->setText(platform::ToQString(work));
  AuthorEdit->setText(platform::ToQString(author));
  platform::SetLines(ManualQuote, {quotation});
}

void TManualEntry::Open() {
  if (!host_.core) return;
  hide();
  const maker::MakerCore& core = *host_.core;
  QuoteSourceEdit->clear();
  // The controls show the core's preview parts, while Strings takes the puzzle's own texts, so the
  // two can differ.
  platform::SetLines(ManualQuote, {core.PreviewQuote});
  Strings.ManualQuoteText = core.Puzzle.QuoteText;
  AuthorEdit->setText(platform::ToQString(core.PreviewAuthor));
  Strings.ManualAuthor = core.Puzzle.AuthorText;
  QuoteSourceEdit->setText(platform::ToQString(core.PreviewWork));
  Strings.ManualWork = core.Puzzle.WorkText;
  show();
  raise();
}

void TManualEntry::MakePuzzleButtonClick() {
  if (!host_.core) return;
  // The core gets a way to hide this window and the host's reset, and decides itself whether and
  // when to call them.
  maker::ManualEntryWindowSteps steps{[this] { hide(); }, host_.resetHeuristicSearch};
  maker::MakeManualPuzzle(*host_.core, Strings, Input(), steps);
}

void TManualEntry::AddQuoteButtonClick() {
  if (!host_.core) return;
  std::vector<std::string> lines;
  // If the core refuses, the window stays open with its texts so the entry can be corrected. It
  // hides only after the lines are made, whether or not the host appends them.
  if (!maker::ManualQuoteLines(host_.core->DialogPort(), Strings, Input(), lines)) return;
  if (host_.appendQuoteLines) host_.appendQuoteLines(lines);
  hide();
}

// Strings is cleared as well as the controls, so nothing of the previous entry is kept anywhere in
// the window.
void TManualEntry::SpeedButton1Click() {
  Strings.ManualQuoteText.clear();
  Strings.ManualAuthor.clear();
  Strings.ManualWork.clear();
  ManualQuote->clear();
  AuthorEdit->clear();
  QuoteSourceEdit->clear();
}

// Nothing is cleared here, but the next Open refills the controls from the core anyway.
void TManualEntry::ManualExitButtonClick() { hide(); }

}  // namespace maker_gui
