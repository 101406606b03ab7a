// The main window: controls, the start-up and shut-down sequences, the quote
// line clicks and the pool view buttons.
#include "maker/gui/form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QThread>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>

#include "common/paths.h"
#include "common/text.h"
#include "maker/core/clues.h"
#include "maker/core/file_type.h"
#include "platform/qt/convert.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

namespace {

// Mirrors a core grid into its control: shape and every text.
void FillTable(QTableWidget* table, const maker::StringGrid& grid) {
  table->setColumnCount(grid.ColCount());
  table->setRowCount(grid.RowCount());
  for (int r = 0; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) {
      QString text = platform::ToQString(grid.Cell(c, r));
      QTableWidgetItem* item = table->item(r, c);
      if (!item) {
        if (text.isEmpty()) continue;
        table->setItem(r, c, new QTableWidgetItem(text));
      } else if (item->text() != text) {
        item->setText(text);
      }
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- quotes memo

void QuotesMemo::mouseReleaseEvent(QMouseEvent* e) {
  platform::LinesTextEdit::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton) emit clicked();
}

void QuotesMemo::mouseDoubleClickEvent(QMouseEvent* e) {
  platform::LinesTextEdit::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void QuotesMemo::HeldMouseReleased(QMouseEvent*) { emit clicked(); }
void QuotesMemo::HeldMouseDoubleClicked(QMouseEvent*) { emit doubleClicked(); }

// ---------------------------------------------------------------- construction

TForm1::TForm1(const platform::Ports& ports, std::string exePath, std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent), ports_(ports), args_(std::move(args)) {
  ExePath = std::move(exePath);
  setObjectName("Form1");
  setWindowIcon(QIcon(QStringLiteral(":/icons/Quillet3.png")));
  core_ = std::make_unique<maker::MakerCore>(*ports_.dialogs, *this, ports_.sound);
  BuildControls();
  bindHandlers();
  bindSettingsHandlers();
  bindListHandlers();
  bindCandidateHandlers();
  bindWebHandlers();
  BuildPrintingControls();
  bindPrintingHandlers();
  bindExportHandlers();
  bindPreviewHandlers();
  bindHelpHandlers();
}

TForm1::~TForm1() {
  // The children are deleted after this (by QWidget) and still signal as they
  // go, a list's model its reset among them: no handler of a window being
  // destroyed may run, so every connection into it ends here.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TForm1::BuildControls() {
  // The window keeps the fixed arrangement its users know: every control at
  // its own place, several controls sharing each region.
  Central = new QWidget(this);
  Central->setObjectName("Form1Client");
  Central->setFixedSize(797, 533);
  Central->setAutoFillBackground(true);
  setCentralWidget(Central);
  BuildLayout();
  BuildPopups();
  BuildMenus();
  // The window's outer 805 x 587 holds a 797 x 533 client area under the
  // menu bar; the frame itself belongs to the window manager.
  setFixedSize(Central->width(), Central->height() + menuBar()->sizeHint().height());
  move(151, 69);
  // On a screen too small for that corner the window opens inside it.
  platform::OpenOnScreen(this, platform::Opening::kWhereItIs);
}

void TForm1::bindHandlers() {
  connect(QuotesEditor, &QuotesMemo::doubleClicked, this, &TForm1::QuotesEditorDblClick);
  connect(QuotesEditor, &QuotesMemo::clicked, this, &TForm1::QuotesEditorClick);
  connect(QuotesEditor, &QTextEdit::textChanged, this, &TForm1::QuotesEditorChange);
  connect(MakePuzzleofCurrentLine1, &QAction::triggered, this, &TForm1::MakePuzzleofCurrentLine1Click);
  connect(ExitProgram1, &QAction::triggered, this, &TForm1::ExitProgram1Click);
  connect(SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(RankSortButton, &QPushButton::clicked, this, &TForm1::RankSortButtonClick);
  connect(SortPoolButton, &QPushButton::clicked, this, &TForm1::SortPoolButtonClick);
  connect(CharPoolGrid, &QTableWidget::cellDoubleClicked, this, &TForm1::CharPoolGridDblClick);
  connect(RankGrid, &QTableWidget::cellDoubleClicked, this, &TForm1::RankGridDblClick);
  connect(PoolNumSortGrid, &QTableWidget::cellDoubleClicked, this, &TForm1::PoolNumSortGridDblClick);
  connect(Conditions, &QLineEdit::textChanged, this, &TForm1::ConditionsChange);
  connect(CharPoolGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    CharPoolPopupPopup();
    CharPoolPopup->popup(CharPoolGrid->viewport()->mapToGlobal(at));
  });
  connect(LockPopup, &QAction::triggered, this, &TForm1::LockPopupClick);
  bindViewHandlers();
  bindHeuristicHandlers();
  BindAnswerControls();
  BindPuzzleFileCommands();
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate() {
  maker::MakerCore& core = *core_;
  if (ports_.pump) ports_.pump->ProcessMessagesNow();

  const std::string folder = common::ProgramFolder();
  PuzzleFolder = folder;
  if (!common::SetCurrentDir(folder)) ports_.dialogs->ShowMessage(common::CannotSetPathMessage(folder));
  SettingsFilePath = folder + "quillet.ini";
  CurrentHelpFile = folder + "help1.rtf";
  StartupFolder = folder;
  SolverProgram = folder + "threadle";  // started by name, without ".exe"

  // Qt paints double-buffered already; nothing to switch on for the
  // search status bar, the puzzle grid or the window.
  LoadIniFile1Click();

  core.InitPuzzle();
  core.ClearLetterTables();
  core.InitPoolGrids();
  core.InitRowLabels();
  core.InitNumberGrid();
  GridsChanged();

  BindPrintFonts();
  CellSizeEdit->setText("200");
  InitClueList(52);

  QuoteWindowFile = folder + "QuoteWindow.rtf";
  if (common::FileExists(QuoteWindowFile)) {
    QuoteWindow->clear();
    QuoteWindow->setAcceptRichText(true);
    LoadQuoteWindowRtf(QuoteWindowFile);
  }

  AlphaSortView();
  InitRarityColors();
  Basics1Click();

  core.PuzzleChanged = false;
  core.QuotesChanged = false;
  update();
  if (ports_.pump) ports_.pump->ProcessMessagesNow();

  // A refused registration is reported; the start-up goes on without it.
  RegisterExtension(".qlt");

  core.PuzzleFileName = maker::StartupPuzzleFile(args_, LastPuzzleFile, folder);
  if (common::FileExists(core.PuzzleFileName) && LoadLastFile) SimplyLoadPuzzle();
  SetCaption(core.PuzzleFileName);

  if (ports_.printer) {
    platform::PrinterInfo info = ports_.printer->Probe();
    PrinterReady = info.ready;
    if (PrinterReady) {
      TakePrinterFigures(info);
    } else {
      ports_.dialogs->ShowMessage("WARNING NOTE: Printer appears to be off line");
    }
  }
}

void TForm1::RegisterExtension(const std::string& extension) {
  if (!ports_.fileTypes) return;
  QFile icon(QStringLiteral(":/icons/Quillet3.png"));
  const std::string png = icon.open(QIODevice::ReadOnly) ? icon.readAll().toStdString() : std::string();
  std::string failed;
  if (!ports_.fileTypes->Register(maker::PuzzleFileType(extension, ExePath, png), &failed))
    ports_.dialogs->ShowMessage("Could not save file " + failed);
}

bool TForm1::LoadQuoteWindowRtf(const std::string& path) {
  return platform::qt::LoadTextFile(*QuoteWindow, path, platform::qt::TextMode::kRich);
}

void TForm1::SetCaption(const std::string& name) { setWindowTitle(platform::ToQString("Quillet 3.1 - Puzzle: " + name)); }

// ---------------------------------------------------------------- shut-down

bool TForm1::FormClose() {
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  resetHeuristicSearch();
  if (!SimplySaveIniFile()) dialogs.ShowMessage("Could not save ini file");
  // A save the user asked for that fails, or that would write characters as
  // "?" and is declined, keeps the window open, so that the quotes or the
  // puzzle are not lost.
  const auto keepsOpen = [](SaveOutcome outcome) {
    return outcome == SaveOutcome::Failed || outcome == SaveOutcome::Declined;
  };
  if (core.QuotesChanged && dialogs.Confirm("Quotes file has changed.  Save it?")) {
    SaveDialog1.title = "Save Quotes file: " + QuotesFile;
    if (keepsOpen(Quotes2Click())) return false;
  }
  if (core.PuzzleChanged && dialogs.Confirm("Puzzle file has changed.  Save it?")) {
    SaveDialog1.title = "Save Puzzle file: " + core.PuzzleFileName;
    if (keepsOpen(Puzzle2Click())) return false;
  }
  return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (exitRequested_ || FormClose()) {
    event->accept();
    // The main window's close ends the program even while other windows
    // show; they go with it. The loop ends directly, without closing each
    // window (a close of all windows would run this handler again). With
    // no loop running (the window used on its own) there is none to end.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
  } else {
    event->ignore();
  }
}

void TForm1::ExitProgram1Click() {
  // Ends the loop without the close handling: no settings, no questions.
  exitRequested_ = true;
  // A search or weeding pumps events in its own loop, which the exit would
  // not end: stop it as the close handling does.
  resetHeuristicSearch();
  QCoreApplication::exit(0);
}

// ---------------------------------------------------------------- quote lines

std::string TForm1::CaretLine() const {
  if (const std::vector<std::string>* held = platform::HeldLines(*QuotesEditor)) {
    const size_t line = static_cast<size_t>(std::max(0, QuotesEditor->CaretLineShown()));
    return line < held->size() ? (*held)[line] : std::string();
  }
  QTextCursor cursor = QuotesEditor->textCursor();
  return platform::FromQString(QuotesEditor->document()->findBlock(cursor.selectionStart()).text());
}

void TForm1::QuotesEditorDblClick() { core_->QuotesEditorDblClick(common::Trim(CaretLine())); }

void TForm1::MakePuzzleofCurrentLine1Click() { QuotesEditorDblClick(); }

void TForm1::QuotesEditorClick() {
  QuoteWindow->setFont(QuoteFontLabel->font());
  QuoteWindow->setAlignment(Qt::AlignLeft);
  if (core_->QuotesEditorClick(CaretLine())) {
    QuoteWindow->setFocus();
    QuotesEditor->setFocus();
  }
}

void TForm1::QuotesEditorChange() { core_->QuotesChanged = true; }

// ---------------------------------------------------------------- pool views

void TForm1::ShowSortButton(QPushButton* shown) {
  for (QPushButton* b : {RankSortButton, SortPoolButton, SpeedButton1}) {
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, b == shown ? Qt::red : Qt::black);
    b->setPalette(pal);
  }
}

void TForm1::AlphaSortView() {
  CharPoolGrid->setVisible(true);
  RankGrid->setVisible(false);
  PoolNumSortGrid->setVisible(false);
  ShowSortButton(SpeedButton1);
}

void TForm1::RankView() {
  RankGrid->setVisible(true);
  CharPoolGrid->setVisible(false);
  PoolNumSortGrid->setVisible(false);
  ShowSortButton(RankSortButton);
}

void TForm1::NumSortView() {
  PoolNumSortGrid->setVisible(true);
  CharPoolGrid->setVisible(false);
  RankGrid->setVisible(false);
  ShowSortButton(SortPoolButton);
}

void TForm1::ReappearCharPool() {
  CharPoolGrid->setVisible(true);
  for (QPushButton* b : {RankSortButton, SpeedButton1, SortPoolButton}) b->setVisible(true);
}

void TForm1::DisappearCharPool() {
  for (QWidget* w : {static_cast<QWidget*>(CharPoolGrid), static_cast<QWidget*>(RankGrid),
                     static_cast<QWidget*>(PoolNumSortGrid), static_cast<QWidget*>(RankSortButton),
                     static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SortPoolButton)})
    w->setVisible(false);
}

void TForm1::SpeedButton1Click() {
  core_->PoolSortMode = 0;
  AlphaSortView();
}

void TForm1::RankSortButtonClick() {
  core_->PoolSortMode = 1;
  RankView();
  core_->UpdateRankSort();
  FillTable(RankGrid, core_->RankGrid);
  PaintPoolGrids();
}

void TForm1::SortPoolButtonClick() {
  if (core_->SoundsOn && ports_.sound) ports_.sound->Play("type0", false);
  core_->PoolSortMode = 2;
  NumSortView();
  core_->UpdateNumSort();
  FillTable(PoolNumSortGrid, core_->PoolNumSortGrid);
  PaintPoolGrids();
}

void TForm1::PoolViewDblClick(QTableWidget* grid, bool letterFromColumn0) {
  int row = grid->currentRow();
  int col = grid->currentColumn();
  if (row < 1 || row > maker::kLetters) return;
  std::string letter;
  if (letterFromColumn0) {
    QTableWidgetItem* item = grid->item(row, 0);
    letter = common::Trim(item ? platform::FromQString(item->text()) : std::string());
  } else {
    letter = common::RowLabel(row);
  }
  if (letter.empty()) return;
  std::string conditions = maker::ConditionsAfterPoolClick(platform::FromQString(Conditions->text()), letter[0], col);
  if (conditions != platform::FromQString(Conditions->text())) Conditions->setText(platform::ToQString(conditions));
  grid->viewport()->update();
}

void TForm1::CharPoolGridDblClick() { PoolViewDblClick(CharPoolGrid, false); }
void TForm1::RankGridDblClick() { PoolViewDblClick(RankGrid, true); }
void TForm1::PoolNumSortGridDblClick() { PoolViewDblClick(PoolNumSortGrid, true); }

void TForm1::ConditionsChange() {
  core_->ShowPoolCounts();
  GridsChanged();
}

void TForm1::FixConditions() { Conditions->setText(platform::ToQString(core_->FixConditions(platform::FromQString(Conditions->text())))); }

void TForm1::CharPoolPopupPopup() {
  int row = CharPoolGrid->currentRow();
  bool locked = row >= 1 && row <= maker::kLetters && core_->LockedLetters[static_cast<size_t>(row)];
  LockPopup->setText(locked ? "Free Character" : "Lock Character");
}

void TForm1::LockPopupClick() {
  int row = CharPoolGrid->currentRow();
  if (row < 1 || row > maker::kLetters) return;
  bool& locked = core_->LockedLetters[static_cast<size_t>(row)];
  locked = !locked;
  LockPopup->setText(locked ? "Free Character" : "Lock Character");
  PaintPoolGrids();
}

void TForm1::PaintPoolGrids() {
  const std::string must = platform::FromQString(Conditions->text());
  auto inMust = [&must](const QString& letter) {
    std::string l = common::Trim(platform::FromQString(letter));
    return !l.empty() && must.find(l[0]) != std::string::npos;
  };
  const QColor skyBlue = platform::WinColorToQColor(common::kClSkyBlue);
  auto paint = [](QTableWidget* grid, int row, int col, const QColor* bg, const QColor& fg) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
      item = new QTableWidgetItem;
      grid->setItem(row, col, item);
    }
    item->setBackground(bg ? QBrush(*bg) : QBrush());
    item->setForeground(QBrush(fg));
  };
  for (int r = 1; r <= maker::kLetters; ++r) {
    // Alphabetical view: Must Have counts sky blue, locked ranks red.
    bool must1 = inMust(platform::ToQString(common::RowLabel(r)));
    bool locked = core_->LockedLetters[static_cast<size_t>(r)];
    const QColor red = Qt::red;
    paint(CharPoolGrid, r, 1, must1 ? &skyBlue : nullptr, Qt::black);
    paint(CharPoolGrid, r, 2, locked ? &red : nullptr, locked ? Qt::white : Qt::black);
    for (QTableWidget* g : {RankGrid, PoolNumSortGrid}) {
      QTableWidgetItem* letter = g->item(r, 0);
      QTableWidgetItem* count = g->item(r, 1);
      bool hit = letter && inMust(letter->text()) && (g == RankGrid || (count && !count->text().isEmpty()));
      paint(g, r, 1, hit ? &skyBlue : nullptr, hit ? Qt::red : Qt::black);
    }
  }
}

// ---------------------------------------------------------------- core views

void TForm1::ShowQuoteLine(const std::string& line) {
  QuoteWindow->setFont(QuoteFontLabel->font());
  QuoteWindow->clear();
  QuoteWindow->setAlignment(Qt::AlignLeft);
  platform::qt::SetPlainLines(*QuoteWindow, std::vector<std::string>{line});
  if (platform::HeldLines(*QuoteWindow)) return;  // a line too long to lay out: its view has its own caret
  QTextCursor cursor = QuoteWindow->textCursor();
  cursor.setPosition(std::min(1, static_cast<int>(line.size())));
  QuoteWindow->setTextCursor(cursor);
}

void TForm1::SetStatusPanel(int panel, const std::string& text) {
  if (panel >= 0 && panel < 4) StatusPanels[panel]->setText(platform::ToQString(text));
}

void TForm1::GridsChanged() {
  const maker::MakerCore& core = *core_;
  FillTable(KeyWords, core.KeyWords);
  FillTable(NumberGrid, core.NumberGrid);
  FillTable(CharPoolGrid, core.CharPoolGrid);
  FillTable(RankGrid, core.RankGrid);
  FillTable(PoolNumSortGrid, core.PoolNumSortGrid);
  PaintPoolGrids();
  GridShapeChanged();
  // A tie or a swap changes the square numbers that the preview shows.
  FollowPrintPreview();
}

void TForm1::GridShapeChanged() {
  const maker::MakerCore& core = *core_;
  PuzzleGrid->setColumnCount(std::max(core.PuzzleGridCols, 1));
  PuzzleGrid->setRowCount(std::max(core.PuzzleGridRows, 1));
  PuzzleGrid->horizontalHeader()->setDefaultSectionSize(core.PuzzleGridSquare);
  PuzzleGrid->verticalHeader()->setDefaultSectionSize(core.PuzzleGridSquare);
  PuzzleGrid->viewport()->update();
  for (int i = 0; i < 3; ++i) PrintStatusPanels[i]->setText(platform::ToQString(core.PrintStatusBar2[static_cast<size_t>(i)]));
  SetBitmapFormGridSize(core.PuzzleGridCols, core.PuzzleGridRows);
  UpdatePrintStatusBar();
}

void TForm1::ShowNewPuzzleViews() {
  // The print layout view shows only in passing here, before the answers
  // are tied: its preview would be covered at once, so none is drawn.
  const bool previewHeld = PreviewHeld_;
  PreviewHeld_ = true;
  ShowGridControlsOnly();
  update();
  GridView();
  PuzzleGrid->viewport()->update();
  PuzzleGrid->setFocus();
  PuzzleView();
  RestoreStatusArea();
  ClearBottomGridControls();
  RestoreBottomArea();
  ReappearCharPool();
  core_->ShowPoolCounts();
  GridsChanged();
  RankSortButtonClick();
  SortPoolButtonClick();
  AlphaSortView();
  SelectFirstAnswer();
  PreviewHeld_ = previewHeld;
}

void TForm1::SelectFirstAnswer() {
  if (KeyWords->rowCount() < 1 || KeyWords->columnCount() < 2) return;
  KeyWords->setCurrentCell(0, 1);
  KeyWordsClick();
}

// ---------------------------------------------------------------- later work
// Each of these is called where the program needs it; its body comes with
// the part of the program that owns it.

void TForm1::LoadIniFile1Click() { ReadIniFile(SettingsFilePath); }
bool TForm1::SimplySaveIniFile() { return SaveSettingsAtClose(); }
SaveOutcome TForm1::Quotes2Click() { return SaveQuotesFile(); }
SaveOutcome TForm1::Puzzle2Click() { return SavePuzzleFile(); }
void TForm1::SimplyLoadPuzzle() { LoadPuzzleSilently(); }
void TForm1::resetHeuristicSearch() { HeuristicReset(); }
void TForm1::InitRarityColors() { StartRarityColors(); }
void TForm1::TurnOffHeuristicButton() { HeuristicTurnOff(); }
void TForm1::InitClueList(int n) { SetClueLines(maker::InitClueList(core_->Puzzle, n)); }
void TForm1::UpdateCharStatus() { RefreshCharStatus(); }

}  // namespace maker_gui
