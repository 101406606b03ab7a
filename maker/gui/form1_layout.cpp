// The main window's controls at their fixed places: the quote, status, list
// header, print layout, central, list, pool, picture and bottom regions.
// Within a region, later windowed controls cover earlier ones.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QValidator>

#include "maker/core/puzzle_file.h"
#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/fixed_column_grid.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/scroll_bar.h"

namespace maker_gui {

namespace {

constexpr common::WinColor kClSilver = 0xC0C0C0;
constexpr common::WinColor kClInfoBk = 0xFF000018;  // the system's tool-tip colour

// The Must Have edit takes letters in upper case.
class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

template <class T>
T* Place(T* w, const char* name, int x, int y, int width, int height) {
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(x, y, width, height);
  return w;
}

using platform::PixelFont;

void Paint(QWidget* w, common::WinColor background) {
  QPalette pal = w->palette();
  QColor c = platform::WinColorToQColor(background);
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Button, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void TextColour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::Text, c);
  w->setPalette(pal);
}

QTableWidget* MakeGrid(QWidget* parent, const char* name, int cols, int rows, int cellSize,
                       bool fixedColumn = false) {
  platform::Grid* g = fixedColumn ? new platform::FixedColumnGrid(rows, cols, parent)
                                  : new platform::Grid(rows, cols, parent);
  g->setObjectName(QString::fromLatin1(name));
  // Typing into the grids goes through the program's own key handling.
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->horizontalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setMinimumSectionSize(1);
  g->horizontalHeader()->setDefaultSectionSize(cellSize);
  g->verticalHeader()->setDefaultSectionSize(cellSize);
  // The answer grid scrolls to the answer being searched at each new word.
  platform::UseScrollBarsKeepingGroove(g);
  return g;
}

// A status bar of fixed panels; panel i is the label "<name>Panel<i>".
QStatusBar* MakeBar(QWidget* parent, const char* name, int x, int y, int w, int h,
                    std::initializer_list<std::pair<const char*, int>> panels) {
  auto* bar = Place(new QStatusBar(parent), name, x, y, w, h);
  bar->setSizeGripEnabled(false);
  bar->setContentsMargins(0, 0, 0, 0);
  int i = 0;
  for (const auto& [text, width] : panels) {
    auto* panel = new QLabel(QString::fromLatin1(text), bar);
    panel->setObjectName(QString("%1Panel%2").arg(QString::fromLatin1(name)).arg(i++));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (width > 0) panel->setFixedWidth(width);
    bar->addWidget(panel, width > 0 ? 0 : 1);
  }
  return bar;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h = 21) {
  return Place(new QPushButton(QString::fromLatin1(caption), parent), name, x, y, w, h);
}

// A button of the view or the list group. A click presses nothing by itself:
// its handler presses the button of what then shows, so that a command
// refused (Grid without a puzzle) leaves the group as it was.
class GroupButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void nextCheckState() override {}
};

QPushButton* GroupMember(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
  return Place(new GroupButton(QString::fromLatin1(caption), parent), name, x, y, w, h);
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h = 15) {
  return Place(new QLabel(QString::fromLatin1(caption), parent), name, x, y, w, h);
}

// The squeeze and stretch pictures: two arrowheads on either side of a
// column line, pointing at it (fewer columns) or away from it (more).
QIcon GridShapeIcon(bool squeeze) {
  QPixmap pixmap(15, 12);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRect(7, 0, 1, 12);
  const int tip[2] = {squeeze ? 5 : 0, squeeze ? 9 : 14};
  const int base[2] = {squeeze ? 0 : 5, squeeze ? 14 : 9};
  for (int side = 0; side < 2; ++side) {
    const QPoint head[3] = {{base[side], 2}, {base[side], 9}, {tip[side], 5}};
    p.drawPolygon(head, 3);
  }
  return QIcon(pixmap);
}

}  // namespace

void TForm1::BuildLayout() {
  QWidget* c = Central;
  // The window's face is "MS Sans Serif" 11 px; Debian has no face of its
  // widths, and the general substitute (DejaVu Sans) is wide enough to cut
  // the captions of the fixed-size controls. Arial's substitute (Liberation
  // Sans) keeps the original widths.
  setFont(PixelFont("Arial", 11));
  // Only the window's own background: the controls keep their white.
  QPalette pal = c->palette();
  pal.setColor(QPalette::Window, platform::WinColorToQColor(common::kClSkyBlue));
  c->setPalette(pal);

  // Labels and buttons first: they lie under every windowed control.
  // List header.
  HeuristicButton = Button(c, "HeuristicButton", "Heuristic Search", 440, 44, 96, 21);
  HeuristicButton->setEnabled(false);
  HeuristicButton->setFocusPolicy(Qt::NoFocus);  // a speed button
  // Its caption colour is a style sheet, which would drop the window's face
  // for the wider default one and cut the caption.
  HeuristicButton->setFont(PixelFont("Arial", 11));
  WListLabel = Label(c, "WListLabel", "Wordlist-Filename", 540, 47, 140);
  // The list caption takes "&&" as a plain "&" (no mnemonic on a label).
  ListLabel = Label(c, "ListLabel", "Word Lists & Clues", 443, 66, 106);
  ListLabel->setTextFormat(Qt::PlainText);
  ListLabel->setFont(PixelFont("Arial", 12));
  Paint(ListLabel, common::kClCream);

  // Print layout controls.
  OrentationButton = Button(c, "OrentationButton", "Portrait", 440, 47, 62);
  PrintNowButton = Button(c, "PrintNowButton", "Print Now", 504, 47, 60);
  TextColour(PrintNowButton, Qt::red);
  PrintSettingsButton = Button(c, "PrintSettingsButton", "Settings", 566, 47, 60);
  DistributionButton = Button(c, "DistributionButton", "Distribution", 584, 66, 86);
  DistributionButton->setFocusPolicy(Qt::NoFocus);  // a speed button
  GridOnlyButton = Place(new QRadioButton("Grid", c), "GridOnlyButton", 440, 69, 44, 17);
  CluesOnlyButton = Place(new QRadioButton("Clues", c), "CluesOnlyButton", 486, 69, 48, 17);
  PrintBothButton = Place(new QRadioButton("Both", c), "PrintBothButton", 534, 69, 48, 17);
  PrintBothButton->setChecked(true);
  GridSqueezeButton = Button(c, "GridSqueezeButton", "", 740, 30, 23, 22);
  GridSqueezeButton->setToolTip("Squeeze Grid");
  GridSqueezeButton->setIcon(GridShapeIcon(true));
  GridStretchButton = Button(c, "GridStretchButton", "", 764, 30, 23, 22);
  GridStretchButton->setToolTip("Stretch Grid");
  GridStretchButton->setIcon(GridShapeIcon(false));
  for (QPushButton* b : {GridSqueezeButton, GridStretchButton}) b->setIconSize(QSize(15, 12));
  TinyPrintFontButton = Button(c, "TinyPrintFontButton", "Tiny Font", 440, 30, 62, 17);
  KeyFontButton = Button(c, "KeyFontButton", "Key Font", 504, 30, 56, 17);
  ClueFontButton = Button(c, "ClueFontButton", "Clue Font", 562, 30, 56, 17);
  NumberfontButton = Button(c, "NumberfontButton", "Number Font", 620, 30, 52, 17);
  HelpFontButton = Button(c, "HelpFontButton", "Help Font", 628, 47, 44, 17);

  // Bottom tool row.
  PuzzleViewButton = GroupMember(c, "PuzzleViewButton", "Puzzle", 8, 494, 43, 20);
  GridButton = GroupMember(c, "GridButton", "Grid", 50, 494, 33, 20);
  QuotesViewButton = GroupMember(c, "QuotesViewButton", "Quotes", 82, 494, 43, 20);
  OutPutViewButton = GroupMember(c, "OutPutViewButton", "Output", 124, 494, 45, 20);
  ConditionsLabel = Label(c, "ConditionsLabel", " Must Have ", 173, 497, 58);
  TextColour(ConditionsLabel, Qt::red);
  Paint(ConditionsLabel, common::kClCream);
  MaxLabel = Label(c, "MaxLabel", "Min", 289, 497, 22);
  MinLabel = Label(c, "MinLabel", "Max", 350, 497, 24);
  SpeedButton2 = Button(c, "SpeedButton2", "Scan", 453, 494, 40, 20);
  const char* listCaptions[5] = {"", "1", "2", "3", "4"};
  const char* listNames[5] = {"", "Wordlist1Button", "Wordlist2Button", "Wordlist3Button", "Wordlist4Button"};
  for (int n = 1; n <= 4; ++n) {
    WordlistButton[n] = GroupMember(c, listNames[n], listCaptions[n], 496 + 20 * (n - 1), 494, 20, 20);
    WordlistButton[n]->setFont(PixelFont("Arial", 12, true));
  }
  ClueListButton = GroupMember(c, "ClueListButton", "Clues", 576, 494, 38, 20);
  CandidateButton = GroupMember(c, "CandidateButton", "Candidates", 615, 494, 66, 20);
  RankSortButton = Button(c, "RankSortButton", "Rank", 688, 494, 32, 20);
  SpeedButton1 = Button(c, "SpeedButton1", "Alpha", 720, 494, 36, 20);
  SortPoolButton = Button(c, "SortPoolButton", "Sort", 756, 494, 36, 20);
  // The four view buttons form one group and the six list buttons another:
  // one button of each stays pressed.
  auto* views = new QButtonGroup(this);
  views->setObjectName("ViewButtons");
  auto* lists = new QButtonGroup(this);
  lists->setObjectName("ListButtons");
  for (QPushButton* b : {PuzzleViewButton, GridButton, QuotesViewButton, OutPutViewButton}) {
    b->setCheckable(true);
    views->addButton(b);
  }
  for (QPushButton* b : {WordlistButton[1], WordlistButton[2], WordlistButton[3], WordlistButton[4], ClueListButton,
                         CandidateButton}) {
    b->setCheckable(true);
    lists->addButton(b);
  }
  PuzzleViewButton->setChecked(true);
  // The bottom row's buttons are speed buttons: a click never takes the
  // keyboard focus from the control the user types in.
  for (QPushButton* b : {PuzzleViewButton, GridButton, QuotesViewButton, OutPutViewButton, SpeedButton2,
                         WordlistButton[1], WordlistButton[2], WordlistButton[3], WordlistButton[4], ClueListButton,
                         CandidateButton, RankSortButton, SpeedButton1, SortPoolButton})
    b->setFocusPolicy(Qt::NoFocus);

  // Print layout row.
  TitleLabel = Label(c, "TitleLabel", "Title: ", 178, 496, 32);
  BylineEditLabel = Label(c, "BylineEditLabel", "Byline:", 486, 496, 38);
  BylineLabel = Label(c, "BylineLabel", "Byline: ", 489, 496, 36);
  TitleFontButton = Button(c, "TitleFontButton", "Title Font", 548, 493, 52, 20);
  BylineFontButton = Button(c, "BylineFontButton", "Byline Font", 600, 493, 52, 20);
  BlockColorButton = Button(c, "BlockColorButton", "Block Color", 652, 493, 62, 20);
  CopyrightButton = Button(c, "CopyrightButton", "Copyright", 714, 493, 76, 20);
  test1 = Button(c, "test1", "test", 696, 56, 40, 20);

  SideBitMap = Place(new QLabel(c), "SideBitMap", 440, 49, 350, 460);
  SideBitMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Windowed controls, each region in its stacking order.
  // Quote area.
  // The quote shown, the quotes, the settings text: each a control the one
  // fill of a text holds when it is too big to lay out, saying why at the
  // first edit tried.
  auto* quoteWindow = new platform::LinesTextEdit(c);
  quoteWindow->SetDialogs(ports_.dialogs);
  QuoteWindow = Place(quoteWindow, "QuoteWindow", 8, 4, 425, 82);
  Paint(QuoteWindow, common::kClMoneyGreen);
  QuoteWindow->setFont(PixelFont("Times New Roman", 13));
  QuoteWindow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QuoteWindow->setContextMenuPolicy(Qt::CustomContextMenu);
  SwapListBox = Place(new QListWidget(c), "SwapListBox", 8, 4, 425, 81);

  // Status area.
  // The letter panel takes a few pixels of the square's to hold "No char".
  CharStatus1 = MakeBar(c, "CharStatus1", 440, 3, 353, 19, {{"", 82}, {"", 48}, {"", 40}, {"", 0}});
  Paint(CharStatus1, kClSilver);
  CharStatus2 = MakeBar(c, "CharStatus2", 440, 24, 353, 19, {{"", 0}});
  Paint(CharStatus2, common::kClCream);
  PrintStatusBar1 = MakeBar(c, "PrintStatusBar1", 440, 3, 353, 19,
                            {{"PWidth", 70}, {"PHeight", 70}, {"PCellsize", 60}, {"Orientation", 60}, {"GridHeight", 50}});
  PrintStatusBar2 = MakeBar(c, "PrintStatusBar2", 440, 24, 225, 19, {{"", 75}, {"", 75}, {"", 0}});
  for (int i = 0; i < 3; ++i)
    PrintStatusPanels[i] = PrintStatusBar2->findChild<QLabel*>(QString("PrintStatusBar2Panel%1").arg(i));

  // List header, over the list caption.
  SearchStatusBar = MakeBar(c, "SearchStatusBar", 440, 64, 241, 19, {{"word1", 80}, {"word2", 80}, {"word3", 0}});
  // Cream and opaque: its panels change all through a search, and a bar that
  // let the window show through would repaint what lies behind it at every change.
  Paint(SearchStatusBar, common::kClCream);
  AddListItemEdit = Place(new QLineEdit(c), "AddListItemEdit", 440, 64, 241, 21);
  AddListItemEdit->setProperty("tag", 1);
  LabeledEdit1Label = Label(c, "LabeledEdit1Label", "Most common to least - Press Enter to accept", 440, 49, 241);
  LabeledEdit1 = Place(new QLineEdit(c), "LabeledEdit1", 440, 64, 241, 21);
  LabeledEdit1->setValidator(new UpperCaseValidator(LabeledEdit1));
  LabeledEdit1->setProperty("tag", 0);
  CandidateStatusBar = MakeBar(c, "CandidateStatusBar", 440, 66, 241, 19,
                               {{"Vowels", 58}, {"Score 1", 48}, {"Score 2", 48}, {"Len", 40}, {"Avg", 0}});
  Paint(CandidateStatusBar, kClSilver);
  CandidateStatusBar->setToolTip("Vowel  Percent - Problem Chars - Worst Problem chars - Length - New Avg Wrd Length");

  // Print layout check boxes and edits.
  MakeKeyCheckbox = Place(new QCheckBox("Print Key", c), "MakeKeyCheckbox", 674, 30, 66, 17);
  PrintHelpCheckbox = Place(new QCheckBox("Print Help", c), "PrintHelpCheckbox", 674, 48, 70, 17);
  FixedCellSizeCheckBox = Place(new QCheckBox("Cell Size", c), "FixedCellSizeCheckBox", 674, 66, 62, 17);
  CellSizeEdit = Place(new QLineEdit(c), "CellSizeEdit", 736, 62, 50, 21);

  // Central panel.
  PuzzleGrid = MakeGrid(c, "PuzzleGrid", 21, 52, 29);
  PuzzleGrid->setGeometry(8, 88, 785, 401);
  PuzzleGrid->setCursor(Qt::PointingHandCursor);
  QuotesEditor = Place(new QuotesMemo(c), "QuotesEditor", 8, 88, 673, 401);
  QuotesEditor->SetDialogs(ports_.dialogs);
  QuotesEditor->setAcceptRichText(false);
  QuotesEditor->setLineWrapMode(QTextEdit::NoWrap);
  QuotesEditor->setContextMenuPolicy(Qt::CustomContextMenu);
  // A big file opened shows as lines, without the wait for a document of them.
  auto* outputLines = new platform::LinesTextEdit(c);
  // A file too long to edit tells the user so, once, at the first edit tried.
  outputLines->SetDialogs(ports_.dialogs);
  OutputEditor = Place(outputLines, "OutputEditor", 8, 88, 673, 401);
  OutputEditor->setFont(PixelFont("Courier New", 12));
  OutputEditor->setAcceptRichText(false);
  OutputEditor->setLineWrapMode(QTextEdit::NoWrap);
  OutputEditor->setContextMenuPolicy(Qt::CustomContextMenu);
  NumberGrid = MakeGrid(c, "NumberGrid", maker::kGridColumns, maker::kMaxAnswers, 24);
  NumberGrid->setGeometry(8, 88, 425, 401);
  HelpFile = Place(new QTextEdit(c), "HelpFile", 8, 88, 425, 401);
  Paint(HelpFile, common::kClWhite);
  HelpFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HelpFile->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* iniLines = new platform::LinesTextEdit(c);
  iniLines->SetDialogs(ports_.dialogs);
  IniFile = Place(iniLines, "IniFile", 8, 88, 425, 401);
  Paint(IniFile, common::kClSkyBlue);
  IniFile->setAcceptRichText(false);
  platform::SetLines(IniFile, {"IniFile"});
  IniFile->setLineWrapMode(QTextEdit::NoWrap);
  IniFile->setContextMenuPolicy(Qt::CustomContextMenu);
  // The label column stays at the left while a long answer scrolls.
  KeyWords = MakeGrid(c, "KeyWords", maker::kGridColumns, maker::kMaxAnswers, 22, true);
  KeyWords->setGeometry(8, 88, 425, 400);
  Paint(KeyWords, kClInfoBk);
  KeyWords->setFont(PixelFont("Comic Sans MS", 13));
  KeyWords->setContextMenuPolicy(Qt::CustomContextMenu);
  for (QWidget* w : {static_cast<QWidget*>(NumberGrid), static_cast<QWidget*>(HelpFile), static_cast<QWidget*>(IniFile)})
    w->setVisible(false);

  // List area.
  Candidates = Place(new platform::LineListView(c), "Candidates", 440, 88, 241, 401);
  Candidates->setFont(PixelFont("Courier New", 11));
  Candidates->setContextMenuPolicy(Qt::CustomContextMenu);
  const char* wordlistNames[5] = {"", "Wordlist1", "Wordlist2", "Wordlist3", "Wordlist4"};
  for (int n = 1; n <= 4; ++n) {
    Wordlist[n] = Place(new platform::SortedListBox(c), wordlistNames[n], 440, 88, 241, 401);
    Wordlist[n]->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  Cluelist = Place(new QTextEdit(c), "Cluelist", 440, 88, 241, 401);
  Cluelist->setFont(PixelFont("MS Sans Serif", 11));
  Cluelist->setLineWrapMode(QTextEdit::NoWrap);
  Cluelist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Cluelist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Cluelist->setContextMenuPolicy(Qt::CustomContextMenu);

  // Hidden working controls of the list area.
  for (const char* name : {"TempList1", "Templist2", "Templist3", "SortList", "TempDictList"}) {
    auto* l = Place(new QListWidget(c), name, 440, 88, 241, 401);
    l->setVisible(false);
  }
  // The problem-letter scan's per-letter take, sorted like the candidates.
  Place(new platform::LineListView(c), "bucket", 440, 88, 241, 401)->setVisible(false);
  Place(new QLineEdit(c), "Workedit1", 440, 88, 241, 21)->setVisible(false);

  // Pool area.
  CharPoolGrid = MakeGrid(c, "CharPoolGrid", 3, maker::kLetters + 1, 32);
  RankGrid = MakeGrid(c, "RankGrid", 3, maker::kLetters + 1, 32);
  PoolNumSortGrid = MakeGrid(c, "PoolNumSortGrid", 3, maker::kLetters + 1, 32);
  for (QTableWidget* g : {CharPoolGrid, RankGrid, PoolNumSortGrid}) {
    g->verticalHeader()->setDefaultSectionSize(15);
    g->setGeometry(692, 56, g == PoolNumSortGrid ? 101 : 100, 433);
    // The grids' spare pixels go to the rank column, whose header "Rank" is the widest.
    g->setColumnWidth(2, 34);
    g->setVisible(false);
  }
  CharPoolGrid->setContextMenuPolicy(Qt::CustomContextMenu);

  // Bottom row edits and check box.
  Conditions = Place(new QLineEdit(c), "Conditions", 233, 494, 51, 21);
  Conditions->setValidator(new UpperCaseValidator(Conditions));
  MinEdit = Place(new QSpinBox(c), "MinEdit", 313, 494, 34, 21);
  MaxEdit = Place(new QSpinBox(c), "MaxEdit", 376, 494, 34, 21);
  ConditionsCheckbox = Place(new QCheckBox("On", c), "ConditionsCheckbox", 415, 496, 36, 17);
  ConditionsCheckbox->setChecked(true);

  TitleEdit = Place(new QLineEdit(c), "TitleEdit", 212, 492, 263, 21);
  BylineEdit = Place(new QLineEdit(c), "BylineEdit", 525, 492, 121, 21);
  // The reader refuses longer texts, so that nothing is cut when they are set.
  TitleEdit->setMaxLength(maker::kMaxTitleLength);
  BylineEdit->setMaxLength(maker::kMaxTitleLength);
  DistributionBar = MakeGrid(c, "DistributionBar", 1, 1, 15);
  DistributionBar->setGeometry(50, 492, 740, 22);
  DistributionBar->verticalHeader()->setDefaultSectionSize(22);
  DistributionBar->setFont(PixelFont("Comic Sans MS", 13, true));
  DistributionBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DistributionBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DistributionBar->setFrameShape(QFrame::NoFrame);
  DistributionBar->setToolTip("Click on a letter to see that word and its distribution");
  AnswerBar = MakeGrid(c, "AnswerBar", 1, 1, 15);
  AnswerBar->setGeometry(532, 495, 260, 17);
  for (QWidget* w : {static_cast<QWidget*>(TitleLabel), static_cast<QWidget*>(TitleEdit),
                     static_cast<QWidget*>(BylineEditLabel), static_cast<QWidget*>(BylineLabel),
                     static_cast<QWidget*>(BylineEdit), static_cast<QWidget*>(TitleFontButton),
                     static_cast<QWidget*>(BylineFontButton), static_cast<QWidget*>(BlockColorButton),
                     static_cast<QWidget*>(CopyrightButton), static_cast<QWidget*>(DistributionBar),
                     static_cast<QWidget*>(AnswerBar), static_cast<QWidget*>(test1),
                     static_cast<QWidget*>(SideBitMap), static_cast<QWidget*>(SwapListBox),
                     static_cast<QWidget*>(CharStatus2), static_cast<QWidget*>(SearchStatusBar),
                     static_cast<QWidget*>(AddListItemEdit), static_cast<QWidget*>(LabeledEdit1),
                     static_cast<QWidget*>(LabeledEdit1Label), static_cast<QWidget*>(CandidateStatusBar),
                     static_cast<QWidget*>(Cluelist)})
    w->setVisible(false);
  // The print layout controls (the status lines stay shown until a view hides them).
  for (QWidget* w : std::initializer_list<QWidget*>{
           OrentationButton, PrintNowButton, PrintSettingsButton, DistributionButton, MakeKeyCheckbox,
           PrintHelpCheckbox, FixedCellSizeCheckBox, CellSizeEdit, GridSqueezeButton, GridStretchButton,
           GridOnlyButton, CluesOnlyButton, PrintBothButton, TinyPrintFontButton, KeyFontButton, ClueFontButton,
           NumberfontButton, HelpFontButton})
    w->setVisible(false);

  // Hidden labels that keep fonts for other operations.
  QuoteFontLabel = Label(c, "QuoteFontLabel", "", 0, 0, 1, 1);
  QuoteFontLabel->setFont(PixelFont("Times New Roman", 13));
  for (const char* name : {"OutputFontLabel", "TitleFontLabel", "GridFontLabel", "TinyFont", "CopyrightLabel"})
    Label(c, name, "", 0, 0, 1, 1)->setVisible(false);
  QuoteFontLabel->setVisible(false);

  // The print layout's small option boxes sit close to their neighbours.
  for (QWidget* w : std::initializer_list<QWidget*>{GridOnlyButton, CluesOnlyButton, PrintBothButton, MakeKeyCheckbox,
                                                    PrintHelpCheckbox, FixedCellSizeCheckBox, ConditionsCheckbox}) {
    w->setStyleSheet("spacing: 3px");
  }
  // Labels size themselves to their caption, as they do on the original
  // platform; buttons and option boxes widen where their caption needs it.
  for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (!l->text().isEmpty()) l->resize(std::max(l->width(), l->fontMetrics().horizontalAdvance(l->text())), l->height());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      const bool option = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
      const int need = option ? b->sizeHint().width() : b->fontMetrics().horizontalAdvance(b->text().remove('&')) + 6;
      if (need > b->width()) b->resize(need, b->height());
    }
  }
  // The print font buttons have no place of their own: one row, left to right.
  int x = 440;
  for (QPushButton* b : {TinyPrintFontButton, KeyFontButton, ClueFontButton, NumberfontButton, HelpFontButton}) {
    b->move(x, 30);
    x += b->width();
  }

  // Bottom status bar.
  StatusBar1 = MakeBar(c, "StatusBar1", 0, 516, 797, 17, {{"Row", 46}, {"Col", 46}, {"", 160}, {"Chars", 0}});
  Paint(StatusBar1, common::kClCream);
  for (int i = 0; i < 4; ++i) StatusPanels[i] = StatusBar1->findChild<QLabel*>(QString("StatusBar1Panel%1").arg(i));
}

}  // namespace maker_gui
