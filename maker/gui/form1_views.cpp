// The main window's views: which controls of each region show, the view and
// list buttons and their menu twins, the list caption, the output editor's
// width and wrap toggles, the number map and the sound toggle.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

#include "common/paths.h"
#include "maker/core/grid_view.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"

namespace maker_gui {

namespace {

// Sets each listed widget's visibility, skipping null entries. A list may therefore name a control
// that is absent without failing.
void Show(std::initializer_list<QWidget*> widgets, bool visible) {
  for (QWidget* w : widgets)
    if (w) w->setVisible(visible);
}

// A null widget counts as not showing. isHidden reads the widget's own hidden flag, so a control
// can count as showing while its parent is hidden.
bool Showing(const QWidget* w) { return w && !w->isHidden(); }

// These are the output editor's two widths in pixels. Every resize that uses them keeps the
// editor's current height.
constexpr int kShortOutput = 425;
constexpr int kWideOutput = 673;

// The list caption grows with its text, as far as the list header reaches.
constexpr int kCaptionWidth = 106;
constexpr int kCaptionMaxWidth = 238;
// The width is the text's advance plus 2 pixels, clamped to 106..238. For example, a 60-pixel text
// gets 106, a 150-pixel text gets 152, and a 300-pixel text is cut to 238. The height is kept.
void SetListCaption(QLabel* label, const std::string& text) {
  label->setText(platform::ToQString(text));
  const int need = label->fontMetrics().horizontalAdvance(label->text()) + 2;
  label->resize(std::clamp(need, kCaptionWidth, kCaptionMaxWidth), label->height());
}

}  // namespace

// Wires each view button, list button and menu action to its handler, using WordlistButton only at
// indexes 1 to 4. It also runs the appearance and distribution bindings. It hooks the dialogs'
// folder callbacks and installs the event filter that eventFilter below depends on.
void TForm1::bindViewHandlers() {
  connect(PuzzleViewButton, &QPushButton::clicked, this, &TForm1::PuzzleViewButtonClick);
  connect(GridButton, &QPushButton::clicked, this, &TForm1::GridButtonClick);
  connect(QuotesViewButton, &QPushButton::clicked, this, &TForm1::QuotesViewButtonClick);
  connect(OutPutViewButton, &QPushButton::clicked, this, &TForm1::OutPutViewButtonClick);
  connect(WordlistButton[1], &QPushButton::clicked, this, &TForm1::Wordlist1ButtonClick);
  connect(WordlistButton[2], &QPushButton::clicked, this, &TForm1::WordList2ButtonClick);
  connect(WordlistButton[3], &QPushButton::clicked, this, &TForm1::Wordlist3ButtonClick);
  connect(WordlistButton[4], &QPushButton::clicked, this, &TForm1::Wordlist4ButtonClick);
  connect(ClueListButton, &QPushButton::clicked, this, &TForm1::ClueListButtonClick);
  connect(CandidateButton, &QPushButton::clicked, this, &TForm1::CandidateButtonClick);
  connect(test1, &QPushButton::clicked, this, &TForm1::test1Click);
  // A double-click on the number map hides it again (NumberGridDblClick).
  connect(NumberGrid, &QTableWidget::cellDoubleClicked, this, &TForm1::NumberGridDblClick);
  connect(MenuItem("Puzzle3"), &QAction::triggered, this, &TForm1::Puzzle3Click);
  connect(MenuItem("Grid1"), &QAction::triggered, this, &TForm1::Grid1Click);
  connect(MenuItem("Quotes3"), &QAction::triggered, this, &TForm1::Quotes3Click);
  connect(MenuItem("Output1"), &QAction::triggered, this, &TForm1::Output1Click);
  connect(MenuItem("NumberMap1"), &QAction::triggered, this, &TForm1::NumberMap1Click);
  connect(MenuItem("Short1"), &QAction::triggered, this, &TForm1::Short1Click);
  connect(MenuItem("Wordwrap3"), &QAction::triggered, this, &TForm1::Wordwrap3Click);
  connect(MenuItem("SoundToggle1"), &QAction::triggered, this, &TForm1::SoundToggle1Click);
  // Enabled once the puzzle browser window is attached to this window.
  connect(MenuItem("PuzzlebyBrowsing1"), &QAction::triggered, this, &TForm1::PuzzlebyBrowsing1Click);
  connect(MenuItem("Print1"), &QAction::triggered, this, [] {});
  // Bold flips the weight at the cursor: any weight above Normal becomes Normal, and anything else
  // becomes Bold. Merging applies the change to the selection or to the text typed next. When
  // platform::EnsureDocument reports false, nothing changes.
  connect(MenuItem("Bold1"), &QAction::triggered, this, [this] {
    if (!platform::EnsureDocument(*OutputEditor)) return;
    QTextCharFormat f;
    f.setFontWeight(OutputEditor->textCursor().charFormat().fontWeight() > QFont::Normal ? QFont::Normal
                                                                                         : QFont::Bold);
    OutputEditor->mergeCurrentCharFormat(f);
  });
  // Underline flips the underline flag read from the cursor's current character format.
  connect(MenuItem("Underline1"), &QAction::triggered, this, [this] {
    if (!platform::EnsureDocument(*OutputEditor)) return;
    QTextCharFormat f;
    f.setFontUnderline(!OutputEditor->textCursor().charFormat().fontUnderline());
    OutputEditor->mergeCurrentCharFormat(f);
  });
  bindAppearanceHandlers();
  bindDistributionHandlers();
  // Central's events now reach eventFilter first, which is how a background double-click becomes
  // an add-item command.
  Central->installEventFilter(this);
  OpenDialog1.onFolderChange = [this](const std::string& folder) { OpenDialog1FolderChange(folder); };
  SaveDialog1.onFolderChange = [this](const std::string& folder) { SaveDialog1FolderChange(folder); };
}

// Chimes play only when sounds are on and a sound port exists; otherwise the call does nothing.
void TForm1::PlayChimes() {
  if (core_->SoundsOn && ports_.sound) ports_.sound->Play("chimes", false);
}

// ---------------------------------------------------------------- regions

void TForm1::AllListsInvisible() {
  // Hides every list, plus the search status bar. Index 0 of Wordlist is never touched here, since
  // the lists run from 1 to 4.
  Show({Wordlist[1], Wordlist[2], Wordlist[3], Wordlist[4], Cluelist, Candidates, SearchStatusBar}, false);
}

// Checks the same lists as AllListsInvisible but not the search status bar. It returns true only
// when none of the six shows.
bool TForm1::AllListsAreInivisible() const {
  for (QWidget* w : {static_cast<QWidget*>(Wordlist[1]), static_cast<QWidget*>(Wordlist[2]),
                     static_cast<QWidget*>(Wordlist[3]), static_cast<QWidget*>(Wordlist[4]),
                     static_cast<QWidget*>(Cluelist), static_cast<QWidget*>(Candidates)})
    if (Showing(w)) return false;
  return true;
}

// Hides every central editor and grid, including the number map and the print layout grid. Each
// view then shows just its own.
void TForm1::AllEditorsInvisible() {
  Show({OutputEditor, QuotesEditor, IniFile, HelpFile, KeyWords, PuzzleGrid, NumberGrid}, false);
}

// Empties the status row. Unlike RestoreStatusArea, this also hides the candidate status bar and
// the add-item edit.
void TForm1::ClearStatusArea() {
  Show({CharStatus1, CharStatus2, ListLabel, CandidateStatusBar, AddListItemEdit, HeuristicButton}, false);
}

// Shows the captions and the heuristic button, then hides every print-layout control. The status
// row can then be reused after the grid view.
void TForm1::RestoreStatusArea() {
  Show({CharStatus1, CharStatus2, ListLabel, HeuristicButton}, true);
  // The add-item edit lies over the caption's place: the caption shown, the edit goes.
  AddListItemEdit->setVisible(false);
  Show({DistributionButton, PrintStatusBar1, PrintStatusBar2, OrentationButton, PrintNowButton, GridStretchButton,
        GridSqueezeButton, TinyPrintFontButton, KeyFontButton, MakeKeyCheckbox, PrintHelpCheckbox,
        FixedCellSizeCheckBox, CellSizeEdit, ClueFontButton, HelpFontButton, NumberfontButton, PrintBothButton,
        CluesOnlyButton, GridOnlyButton},
       false);
}

// Hides the bottom tool row but leaves the four view buttons alone.
void TForm1::ClearBottomArea() {
  Show({SpeedButton2, ConditionsLabel, Conditions, MaxLabel, MinLabel, MaxEdit, MinEdit, ConditionsCheckbox,
        WordlistButton[1], WordlistButton[2], WordlistButton[3], WordlistButton[4], ClueListButton, CandidateButton,
        RankSortButton, SpeedButton1, SortPoolButton},
       false);
}

// Restores the bottom row and also shows the four view buttons, which ClearBottomArea never hides.
void TForm1::RestoreBottomArea() {
  Show({SpeedButton2, ConditionsLabel, Conditions, MaxLabel, MinLabel, MaxEdit, MinEdit, ConditionsCheckbox,
        WordlistButton[1], WordlistButton[2], WordlistButton[3], WordlistButton[4], ClueListButton, CandidateButton,
        RankSortButton, SpeedButton1, SortPoolButton, PuzzleViewButton, GridButton, QuotesViewButton,
        OutPutViewButton},
       true);
}

// Hides the title, byline and print-layout buttons of the grid view's bottom area.
void TForm1::ClearBottomGridControls() {
  Show({TitleLabel, TitleEdit, BylineLabel, BylineEdit, TitleFontButton, BylineFontButton, PrintSettingsButton,
        BylineEditLabel, DistributionBar, BlockColorButton, CopyrightButton},
       false);
  // The bars go with the distribution bar: the answer bar must not stay over
  // the bottom tool row, and the next print layout view starts without them.
  CloseDistributionBars();
}

// Only PoolNumSortGrid's own hidden flag decides whether the pool counts as hidden.
bool TForm1::CharPoolIsInvisible() const { return PoolNumSortGrid->isHidden(); }

// Repaints only the first showing grid, in the order RankGrid, CharPoolGrid, PoolNumSortGrid. If
// none shows, nothing is repainted.
void TForm1::RepaintCharPool() {
  for (QTableWidget* g : {RankGrid, CharPoolGrid, PoolNumSortGrid}) {
    if (Showing(g)) {
      g->viewport()->update();
      return;
    }
  }
}

// ---------------------------------------------------------------- views

void TForm1::PuzzleView() {
  // Everything is hidden first and the areas are restored after, so the choices below decide the
  // final state. NameShownView comes last because it reads what shows.
  AllListsInvisible();
  AllEditorsInvisible();
  SideBitMap->setVisible(false);
  RestoreStatusArea();
  ClearBottomGridControls();
  RestoreBottomArea();
  if (!SearchRunning) {
    Cluelist->setVisible(true);
    Wordlist[4]->setVisible(false);
  } else {
    // The search writes its finds into word list 4.
    Wordlist[4]->setVisible(true);
    Cluelist->setVisible(false);
    CandidateStatusBar->repaint();
  }
  KeyWords->setVisible(true);
  NameShownView();
}

// The print status and orientation caption refresh only while PrinterReady. PrintToScreen runs
// after the grid is visible.
void TForm1::GridView() {
  AllListsInvisible();
  AllEditorsInvisible();
  if (PrinterReady) {
    UpdatePrintStatusBar();
    ShowOrientationCaption();
  }
  Show({CopyrightButton, OrentationButton, PrintNowButton, GridStretchButton, GridSqueezeButton, PrintBothButton,
        CluesOnlyButton, GridOnlyButton, PrintSettingsButton},
       true);
  PuzzleGrid->setVisible(true);
  PuzzleGrid->setFocus();
  PrintToScreen();
  NameShownView();
}

void TForm1::ShowOrientationCaption() {
  // The caption names the orientation a click switches to.
  if (!ports_.printer) return;
  // For example, a printer probed as landscape makes the button read "Portrait".
  OrentationButton->setText(ports_.printer->Probe().landscape ? "Portrait" : "Landscape");
}

// Shows the grid view's bottom controls in place of the status and bottom rows. A PrinterReady
// flag with no printer port, or with a printer that is not ready, raises a message and clears the
// flag, so later views skip the print status. The orientation and print buttons show in either
// case.
void TForm1::ShowGridControlsOnly() {
  ClearStatusArea();
  ClearBottomArea();
  Show({PrintStatusBar1, PrintStatusBar2, DistributionButton, MakeKeyCheckbox, PrintHelpCheckbox,
        FixedCellSizeCheckBox, CellSizeEdit, TitleLabel, TitleEdit, BylineEditLabel, BylineEdit, BlockColorButton,
        CopyrightButton, PrintSettingsButton},
       true);
  if (PrinterReady) {
    if (!ports_.printer || !ports_.printer->Probe().ready) {
      ports_.dialogs->ShowMessage("error in showgridcontrolsonly");
      PrinterReady = false;
    } else {
      UpdatePrintStatusBar();
      ShowOrientationCaption();
    }
  }
  Show({OrentationButton, PrintNowButton, GridStretchButton, GridSqueezeButton}, true);
}

// Shows the quotes editor with its caption label and brings back the character pool.
void TForm1::QuotesView() {
  AllListsInvisible();
  AllEditorsInvisible();
  CandidateStatusBar->setVisible(false);
  ListLabel->setVisible(true);
  QuotesEditor->setVisible(true);
  ReappearCharPool();
  RestoreStatusArea();
  NameShownView();
}

// Same pattern as the puzzle view, but the output editor is the visible central control, and the
// character pool is brought back.
void TForm1::OutPutView() {
  AllListsInvisible();
  AllEditorsInvisible();
  CandidateStatusBar->setVisible(false);
  ListLabel->setVisible(true);
  OutputEditor->setVisible(true);
  RestoreStatusArea();
  ClearBottomGridControls();
  RestoreBottomArea();
  ReappearCharPool();
  NameShownView();
}

// The candidate list takes over the list area. Its status bar replaces ListLabel, so no caption is
// set here, only the pressed buttons.
void TForm1::CandidatesView() {
  Show({AddListItemEdit, Wordlist[1], Wordlist[2], Wordlist[3], Wordlist[4], Cluelist, SearchStatusBar}, false);
  Candidates->setVisible(true);
  ListLabel->setVisible(false);
  CandidateStatusBar->setVisible(true);
  PressShownButtons();
}

// The clue list, candidates and search bar always hide. An n outside 1..4 leaves all four word
// lists as they were.
void TForm1::SetListView(int32_t n) {
  Show({Cluelist, Candidates, SearchStatusBar}, false);
  if (n >= 1 && n <= 4)
    for (int i = 1; i <= 4; ++i) Wordlist[i]->setVisible(i == n);
  NameShownView();
}

// An n outside 1..4 changes nothing. Otherwise the caption replaces the candidate status bar.
void TForm1::UpdateListLabel(int n) {
  if (n < 1 || n > 4) return;
  SetListCaption(ListLabel, WordListCaption(n));
  ListLabel->setVisible(true);
  CandidateStatusBar->setVisible(false);
  PressShownButtons();
}

// No range check is made; callers pass 1 to 4. For example, a count of 1 gives "<name> - 1 item "
// and 12 gives "<name> - 12 items ", with a trailing space in both.
std::string TForm1::WordListCaption(int n) const {
  const int count = Wordlist[n]->count();
  return common::ExtractFileName(WordListFiles[n]) + " - " + std::to_string(count) +
         (count == 1 ? " item " : " items ");
}

// ---------------------------------------------------------------- what shows

namespace {

// Presses one button of a group, or none when nothing of the group shows
// (an exclusive group would keep one down).
void PressOnly(QAbstractButton* pressed, std::initializer_list<QAbstractButton*> group) {
  // The QButtonGroup is taken from the first button, so the list must not be empty. Exclusivity is
  // lifted while the checks change and restored after. A null pressed button leaves every button
  // unchecked.
  QButtonGroup* g = (*group.begin())->group();
  if (g) g->setExclusive(false);
  for (QAbstractButton* b : group) b->setChecked(b == pressed);
  if (g) g->setExclusive(true);
}

}  // namespace

QAbstractButton* TForm1::ShownViewButton() const {
  // The central panel's stacking order, top first; the number map lies over
  // a view without changing it, the help and settings texts are no view of
  // these buttons.
  if (Showing(KeyWords)) return PuzzleViewButton;
  // No view button is returned over the help or settings text. The number map is never consulted.
  if (Showing(IniFile) || Showing(HelpFile)) return nullptr;
  if (Showing(OutputEditor)) return OutPutViewButton;
  if (Showing(QuotesEditor)) return QuotesViewButton;
  if (Showing(PuzzleGrid)) return GridButton;
  return nullptr;
}

// The clue list is checked first, then word lists 4 down to 1, then candidates. If two lists show
// at once, the earlier one in that order wins.
QAbstractButton* TForm1::ShownListButton() const {
  // The print layout view's grid covers the list area.
  if (ShownViewButton() == GridButton) return nullptr;
  if (Showing(Cluelist)) return ClueListButton;
  for (int n = 4; n >= 1; --n)
    if (Showing(Wordlist[n])) return WordlistButton[n];
  if (Showing(Candidates)) return CandidateButton;
  return nullptr;
}

void TForm1::PressShownButtons() {
  // Over the help or the settings text the button of the view they cover stays.
  if (QAbstractButton* view = ShownViewButton())
    PressOnly(view, {PuzzleViewButton, GridButton, QuotesViewButton, OutPutViewButton});
  // The list group is always set. A null ShownListButton unchecks all six list buttons.
  PressOnly(ShownListButton(), {WordlistButton[1], WordlistButton[2], WordlistButton[3], WordlistButton[4],
                                ClueListButton, CandidateButton});
}

// A list's caption takes precedence over a view's. For example, the output editor with no list
// showing gets OutputListCaption. When neither a list nor the output or quotes view is identified,
// the caption is left unchanged.
void TForm1::NameShownView() {
  PressShownButtons();
  QAbstractButton* view = ShownViewButton();
  QAbstractButton* list = ShownListButton();
  std::string caption;
  if (list == ClueListButton) {
    caption = " List of Clues ";
  } else if (list == CandidateButton) {
    return;  // the candidate status bar stands in for the caption
  } else if (list) {
    for (int n = 1; n <= 4; ++n)
      if (list == WordlistButton[n]) caption = WordListCaption(n);
  } else if (view == OutPutViewButton) {
    caption = OutputListCaption();
  } else if (view == QuotesViewButton) {
    caption = QuotesListCaption();
  } else {
    return;
  }
  SetListCaption(ListLabel, caption);
}

// ---------------------------------------------------------------- view buttons

void TForm1::PuzzleViewButtonClick() {
  // A checkable button may have toggled off on its own click, so it is checked again explicitly.
  PuzzleViewButton->setChecked(true);
  PlayChimes();
  Show({WListLabel, SwapListBox, DistributionBar, AnswerBar}, false);
  // Clearing DistributionShown makes the next grid view show only its plain grid controls.
  DistributionShown = false;
  Show({SideBitMap, CopyrightButton}, false);
  UnHighlightCells();
  UnHighlightWords();
  RestoreStatusArea();
  if (CharPoolIsInvisible()) ReappearCharPool();
  ClearBottomGridControls();
  RestoreBottomArea();
  const maker::Tpuzzle& p = core_->Puzzle;
  ShowQuoteLine(maker::MakerCore::QuoteDisplayLine(p.Quote, p.Author, p.Work));
  PuzzleView();
  // The tag is 0 in the puzzle, quotes and output views and 1 in the grid view.
  LabeledEdit1->setProperty("tag", 0);
  // The first puzzle view does not take focus into KeyWords; every later one does.
  if (!FirstPuzzleView) KeyWords->setFocus();
  FirstPuzzleView = false;
}

void TForm1::GridButtonClick() {
  if (!core_->PuzzleActive) {
    // The view does not change, nor the button pressed with it.
    ports_.dialogs->ShowMessage("There is no puzzle loaded yet!");
    return;
  }
  GridButton->setChecked(true);
  WListLabel->setVisible(false);
  DisappearCharPool();
  SideBitMap->setVisible(false);
  // When the distribution was showing, its bar hides and DistributionButtonClick runs in place of
  // ShowGridControlsOnly.
  if (DistributionShown) {
    DistributionBar->setVisible(false);
    DistributionButtonClick();
  } else {
    ShowGridControlsOnly();
  }
  UnHighlightCells();
  UnHighlightWords();
  ClearStatusArea();
  GridView();
  LabeledEdit1->setProperty("tag", 1);
  LabeledEdit1->setVisible(false);
  // Reshape once so the blank squares, the print status and the preview are
  // fresh. The grid keeps its column count: when the squeeze could not take
  // a column (at its narrowest), no stretch follows; and only the final
  // shape may warn about the fit.
  const int cols = core_->PuzzleGridCols;
  const bool suppress = core_->SuppressFitWarning;
  core_->SuppressFitWarning = true;
  // For example, with 15 columns, a squeeze that leaves 14 is followed by a stretch back to 15,
  // and StretchGrid1Click itself calls GridShapeChanged. A squeeze that leaves 15 goes straight to
  // GridShapeChanged. The warning flag is restored before either, so only that final step may
  // warn.
  SqueezeGrid1Click();
  core_->SuppressFitWarning = suppress;
  if (core_->PuzzleGridCols < cols) {
    StretchGrid1Click();
  } else {
    GridShapeChanged();
  }
}

void TForm1::QuotesViewButtonClick() {
  QuotesViewButton->setChecked(true);
  PlayChimes();
  ClearStatusArea();
  Show({WListLabel, CopyrightButton}, false);
  RestoreStatusArea();
  Show({SideBitMap, SwapListBox}, false);
  ClearBottomGridControls();
  RestoreBottomArea();
  LabeledEdit1->setProperty("tag", 0);
  if (CharPoolIsInvisible()) ReappearCharPool();
  QuotesView();
  SetListCaption(ListLabel, QuotesListCaption());
}

void TForm1::OutPutViewButtonClick() {
  OutPutViewButton->setChecked(true);
  PlayChimes();
  Show({SideBitMap, PuzzleGrid, KeyWords, QuotesEditor, SwapListBox, WListLabel, CopyrightButton}, false);
  // The width follows OutputShort before OutPutView makes the editor visible.
  OutputEditor->resize(OutputShort ? kShortOutput : kWideOutput, OutputEditor->height());
  SetListCaption(ListLabel, OutputListCaption());
  LabeledEdit1->setProperty("tag", 0);
  OutPutView();
}

std::string TForm1::QuotesListCaption() const {
  // Builds the file name, a space, the line count, then " lines " with a trailing space.
  return common::ExtractFileName(QuotesFile) + " " + std::to_string(platform::LineCount(QuotesEditor)) +
         " lines ";
}

std::string TForm1::OutputListCaption() const {
  return common::ExtractFileName(OutputFile) + " " + std::to_string(platform::LineCount(OutputEditor)) +
         " lines ";
}

void TForm1::Puzzle3Click() { PuzzleViewButtonClick(); }

void TForm1::Grid1Click() {
  GridButtonClick();
  // Focus moves only if the grid really showed; with no puzzle loaded it stays hidden.
  if (Showing(PuzzleGrid)) PuzzleGrid->setFocus();
}

void TForm1::Quotes3Click() { QuotesViewButtonClick(); }
void TForm1::Output1Click() { OutPutViewButtonClick(); }

// ---------------------------------------------------------------- list buttons

void TForm1::NarrowWideOutput() {
  // Acts only on a visible, wide editor. List buttons call it first so that a list and the output
  // editor show side by side. The menu text is not changed here.
  if (Showing(OutputEditor) && !OutputShort) {
    OutputEditor->resize(kShortOutput, OutputEditor->height());
    OutputShort = true;
  }
}

void TForm1::ListButtonClick(int n) {
  // In the print layout view the click changes nothing, not even the
  // pressed button.
  if (Showing(PuzzleGrid)) return PressShownButtons();
  WordlistButton[n]->setChecked(true);
  Show({SideBitMap, WListLabel}, false);
  NarrowWideOutput();
  QuotesEditor->setVisible(false);
  // The answer grid covers a help text, settings text or number map, which
  // stays showing under it.
  if (!Showing(OutputEditor)) KeyWords->setVisible(true);
  AllListsInvisible();
  Show({CandidateStatusBar, AddListItemEdit}, false);
  Wordlist[n]->setVisible(true);
  // The add-item edit carries the list number n as its tag.
  AddListItemEdit->setProperty("tag", n);
  UpdateListLabel(n);
  // The search status bar shows only with word list 4, and only during a search.
  if (n == 4 && SearchRunning) SearchStatusBar->setVisible(true);
}

void TForm1::Wordlist1ButtonClick() { ListButtonClick(1); }
void TForm1::WordList2ButtonClick() { ListButtonClick(2); }
void TForm1::Wordlist3ButtonClick() { ListButtonClick(3); }
void TForm1::Wordlist4ButtonClick() { ListButtonClick(4); }

void TForm1::ClueListButtonClick() {
  if (Showing(PuzzleGrid)) return PressShownButtons();
  ClueListButton->setChecked(true);
  AllListsInvisible();
  WListLabel->setVisible(false);
  NarrowWideOutput();
  QuotesEditor->setVisible(false);
  Cluelist->setVisible(true);
  // KeyWords shows only when no central editor is showing, so an open output or quotes editor
  // stays in front.
  if (!Showing(KeyWords) && !Showing(OutputEditor) && !Showing(QuotesEditor)) KeyWords->setVisible(true);
  SetListCaption(ListLabel, " List of Clues ");
  ListLabel->setVisible(true);
  CandidateStatusBar->setVisible(false);
  PressShownButtons();
}

void TForm1::CandidateButtonClick() {
  if (Showing(PuzzleGrid)) return PressShownButtons();
  CandidateButton->setChecked(true);
  // Unlike the word list buttons, this closes the output and quotes editors and always shows
  // KeyWords.
  Show({WListLabel, QuotesEditor, OutputEditor}, false);
  AllListsInvisible();
  Candidates->setVisible(true);
  KeyWords->setVisible(true);
  ListLabel->setVisible(false);
  CandidateStatusBar->setVisible(true);
  PressShownButtons();
}

// ---------------------------------------------------------------- output editor

void TForm1::Short1Click() {
  // The menu text names the width the next click switches to. Going short shows word list 1 if no
  // list shows; going wide hides every list.
  OutputShort = !OutputShort;
  QAction* item = MenuItem("Short1");
  if (OutputShort) {
    OutputEditor->resize(kShortOutput, OutputEditor->height());
    item->setText("Wide");
    if (AllListsAreInivisible()) Wordlist[1]->setVisible(true);
  } else {
    OutputEditor->resize(kWideOutput, OutputEditor->height());
    item->setText("Short");
    AllListsInvisible();
  }
  NameShownView();
}

// Passes true when the editor is currently unwrapped, so each call flips the wrap setting.
void TForm1::Wordwrap3Click() { SetOutputWordWrap(OutputEditor->lineWrapMode() == QTextEdit::NoWrap); }

// ---------------------------------------------------------------- small handlers

void TForm1::test1Click() {
  // Shows the number map, has the core fill its pool counts, then refreshes the grids.
  NumberGrid->setVisible(true);
  core_->ShowPoolCounts();
  GridsChanged();
}

void TForm1::NumberMap1Click() { test1Click(); }

void TForm1::NumberGridDblClick() { NumberGrid->setVisible(false); }

void TForm1::SoundToggle1Click() {
  core_->SoundsOn = !core_->SoundsOn;
  // The menu text names what the next click does.
  MenuItem("SoundToggle1")->setText(core_->SoundsOn ? "Sounds Off" : "Sounds On");
}

void TForm1::QuotesEditorKeyPress() {}

// Qt's dialogs leave the process's folder alone: the folder comes from the
// dialog itself.
void TForm1::OpenDialog1FolderChange(const std::string& folder) {
  // An empty folder is ignored. Otherwise PuzzleFolder is stored with a trailing slash.
  if (!folder.empty()) PuzzleFolder = common::IncludeTrailingSlash(folder);
}

void TForm1::SaveDialog1FolderChange(const std::string& folder) {
  if (!folder.empty()) PuzzleFolder = common::IncludeTrailingSlash(folder);
}

void TForm1::PuzzlebyBrowsing1Click() { ShowPuzzleBrowser(); }

// ---------------------------------------------------------------- grid and item commands
// The highlights, the grid's squeeze and stretch and the item entry: each runs
// the core operation, then shows its result.

void TForm1::UnHighlightCells() {
  maker::UnHighlightCells(*core_);
  RepaintPuzzleGrid();
}
void TForm1::UnHighlightWords() {
  maker::UnHighlightWords(*core_);
  RepaintPuzzleGrid();
}
void TForm1::SqueezeGrid1Click() {
  // A squeeze only reprints. Unlike a stretch it does not call GridShapeChanged, which is why
  // GridButtonClick calls it itself.
  core_->SqueezeGrid1Click();
  PrintToScreen();
}
void TForm1::StretchGrid1Click() {
  core_->StretchGrid1Click();
  GridShapeChanged();
  PrintToScreen();
}
void TForm1::AddanItem1Click() { ShowAddItemEdit(); }

// A double-click on the window's own background adds a list item.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Only Central's double-clicks are handled. Returning true consumes the event; every other event
  // goes on to QMainWindow.
  if (watched == Central && event->type() == QEvent::MouseButtonDblClick) {
    // A label passes its mouse on to the window; its double-click is its
    // own (or nothing), never the background's.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // A double-click over a child that is not a label, or over bare background, still adds an
    // item.
    if (qobject_cast<QLabel*>(Central->childAt(at))) return false;
    AddanItem1Click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace maker_gui
