// The main window's formatted printing: the print option controls and their
// handlers, the print fonts, and Print Now, which hands the options to the
// core's print steps and the page to the printer port.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "common/paths.h"
#include "maker/gui/form1.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_printer.h"

namespace maker_gui {

namespace {

// A control of another window, found by its object name.
template <class T>
T* TopLevelControl(const char* window, const char* name) {
  // Returns the first control with the given name inside the first top-level window with the given
  // name that holds one. It returns nullptr when that window is not open or lacks the control.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(window))
      if (T* c = w->findChild<T*>(QString::fromLatin1(name))) return c;
  return nullptr;
}

// Reads a spin box of the print settings window, or the fallback when that window or control is
// absent.
int SpinValue(const char* name, int fallback) {
  QSpinBox* spin = TopLevelControl<QSpinBox>("PrintSettingsForm", name);
  return spin ? spin->value() : fallback;
}

// Same as SpinValue, but for a check box of the general settings window.
bool CheckValue(const char* name, bool fallback) {
  QCheckBox* box = TopLevelControl<QCheckBox>("SettingsForm", name);
  return box ? box->isChecked() : fallback;
}

// The page of a print without a printer: letter paper with the margins that
// leave 4800 x 5700 pixels at 600 dpi.
void UseDefaultPdfPage(platform::Printer* printer) {
  // Only a Qt printer that has a device gets the page; any other printer port is left as it is.
  // Letter paper is 8.5 x 11 inches, and the margins are given as left, top, right, bottom. That
  // leaves 8.5 - 0.5 = 8 inches across and 11 - 1.5 = 9.5 inches down, which at 600 dpi is 4800 x
  // 5700.
  auto* qt = dynamic_cast<platform::QtPrinter*>(printer);
  if (!qt || !qt->Device()) return;
  qt->Device()->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0.25, 0.75, 0.25, 0.75), QPageLayout::Inch));
}

}  // namespace

// ---------------------------------------------------------------- controls

void TForm1::BuildPrintingControls() {
  // Made controls go on the central widget, or on the window itself when it has none.
  QWidget* parent = centralWidget() ? centralWidget() : this;
  // The print layout controls are placed by the window's layout; any that it
  // lacks are made here, hidden, so that every handler has its control.
  auto button = [&](const char* name, const char* caption) {
    // findChild searches the whole window, so a control the layout already made is returned and
    // reused; only a missing one is created, hidden.
    if (auto* b = findChild<QPushButton*>(QString::fromLatin1(name))) return b;
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->hide();
    return b;
  };
  auto check = [&](const char* name, const char* caption) {
    if (auto* c = findChild<QCheckBox*>(QString::fromLatin1(name))) return c;
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->hide();
    return c;
  };
  auto radio = [&](const char* name, const char* caption) {
    if (auto* r = findChild<QRadioButton*>(QString::fromLatin1(name))) return r;
    auto* r = new QRadioButton(QString::fromLatin1(caption), parent);
    r->setObjectName(QString::fromLatin1(name));
    r->hide();
    return r;
  };
  auto edit = [&](const char* name) {
    if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(name))) return e;
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->hide();
    return e;
  };
  auto label = [&](const char* name) {
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(name))) return l;
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->hide();
    return l;
  };
  button("PrintNowButton", "Print Now");
  button("OrentationButton", "Portrait");
  button("TinyPrintFontButton", "Tiny Font");
  button("KeyFontButton", "Key Font");
  button("TitleFontButton", "Title Font");
  button("BylineFontButton", "Byline Font");
  button("ClueFontButton", "Clue Font");
  button("NumberfontButton", "Number Font");
  button("HelpFontButton", "Help Font");
  button("BlockColorButton", "Block Color");
  // The states set here apply to found controls as well, so each call resets the print options:
  // key, help and fixed cell size off, Both selected, cell size "200".
  check("MakeKeyCheckbox", "Print Key")->setChecked(false);
  check("PrintHelpCheckbox", "Print Help")->setChecked(false);
  check("FixedCellSizeCheckBox", "Cell Size")->setChecked(false);
  radio("GridOnlyButton", "Grid");
  radio("CluesOnlyButton", "Clues");
  radio("PrintBothButton", "Both")->setChecked(true);
  edit("CellSizeEdit")->setText("200");
  edit("TitleEdit");
  edit("BylineEdit");
  label("TitleFontLabel");
  label("BylineLabel");
  label("CopyrightLabel");
}

void TForm1::bindPrintingHandlers() {
  // Looks the control up as QAbstractButton so that push buttons and check boxes both match. A
  // control not found gets no handler. UniqueConnection keeps a second call from making a click
  // fire twice.
  auto onClick = [this](const char* name, void (TForm1::*slot)()) {
    if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(name)))
      connect(b, &QAbstractButton::clicked, this, slot, Qt::UniqueConnection);
  };
  onClick("PrintNowButton", &TForm1::PrintNowButtonClick);
  onClick("TinyPrintFontButton", &TForm1::TinyPrintFontButtonClick);
  onClick("KeyFontButton", &TForm1::KeyFontButtonClick);
  onClick("TitleFontButton", &TForm1::TitleFontButtonClick);
  onClick("BylineFontButton", &TForm1::BylineFontButtonClick);
  onClick("ClueFontButton", &TForm1::ClueFontButtonClick);
  onClick("NumberfontButton", &TForm1::NumberfontButtonClick);
  onClick("HelpFontButton", &TForm1::HelpFontButtonClick);
  onClick("BlockColorButton", &TForm1::BlockColorButtonClick);
  onClick("MakeKeyCheckbox", &TForm1::MakeKeyCheckboxClick);
  onClick("PrintHelpCheckbox", &TForm1::PrintHelpCheckboxClick);
  onClick("FixedCellSizeCheckBox", &TForm1::FixedCellSizeCheckBoxClick);
  // The menu item is optional; it is connected and enabled only when it exists.
  if (QAction* formatted = MenuItem("Formatted1")) {
    connect(formatted, &QAction::triggered, this, &TForm1::Formatted1Click, Qt::UniqueConnection);
    EnableCommand("Formatted1", true);
  }
  // Enables every control in the onClick list above that exists.
  for (const char* name : {"PrintNowButton", "TinyPrintFontButton", "KeyFontButton", "TitleFontButton",
                           "BylineFontButton", "ClueFontButton", "NumberfontButton", "HelpFontButton",
                           "BlockColorButton", "MakeKeyCheckbox", "PrintHelpCheckbox", "FixedCellSizeCheckBox"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setEnabled(true);
}

// Each print font is shown on the control that holds it.
void TForm1::BindPrintFonts() {
  const std::pair<const char*, const common::FontSpec*> holders[] = {
      {"TinyPrintFontButton", &TinyPrintFont}, {"KeyFontButton", &KeyPrintFont},
      {"TitleFontLabel", &TitlePrintFont},     {"BylineLabel", &BylinePrintFont},
      {"CopyrightLabel", &CopyrightPrintFont}, {"ClueFontButton", &CluePrintFont},
      {"NumberfontButton", &NumberPrintFont},  {"HelpFontButton", &HelpPrintFont},
  };
  for (const auto& [name, font] : holders)
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setFont(platform::FontSpecToQFont(*font));
  // Widths depend on the fonts just set, so the holders are fitted afterwards.
  FitPrintFontHolders();
}

// A holder shows its caption in the font it holds: it widens to keep the
// caption whole, and the row of font buttons closes up behind it.
void TForm1::FitPrintFontHolders() {
  for (const char* name : {"TinyPrintFontButton", "KeyFontButton", "ClueFontButton", "NumberfontButton",
                           "HelpFontButton", "TitleFontLabel", "BylineLabel", "CopyrightLabel"}) {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
    int need = 0;
    if (auto* l = qobject_cast<QLabel*>(w)) need = l->fontMetrics().horizontalAdvance(l->text());
    // The '&' mnemonic marker is not drawn, so it is removed before measuring, and 6 pixels are
    // added for the button's edge. For example, a caption 50 px wide needs 56: a button 40 px wide
    // grows to 56, and one 75 px wide keeps its 75.
    if (auto* b = qobject_cast<QPushButton*>(w)) need = b->fontMetrics().horizontalAdvance(b->text().remove('&')) + 6;
    // Holders only ever widen; a smaller font never shrinks them.
    if (w && need > w->width()) w->resize(need, w->height());
  }
  // Each font button is moved to the right edge of the one before it, on that button's row; the
  // first button stays where it is.
  QWidget* previous = nullptr;
  for (const char* name : {"TinyPrintFontButton", "KeyFontButton", "ClueFontButton", "NumberfontButton",
                           "HelpFontButton"}) {
    QWidget* b = findChild<QWidget*>(QString::fromLatin1(name));
    // A missing button ends the chain, so the buttons after it keep their places.
    if (!b) return;
    if (previous) b->move(previous->x() + previous->width(), previous->y());
    previous = b;
  }
}

void TForm1::RepaintVisiblePuzzleGrid() {
  if (auto* grid = findChild<QTableWidget*>("PuzzleGrid"); grid && grid->isVisible()) {
    // The print preview is dropped before the grid redraws, and only while the grid is visible.
    DropPrintPreview();
    grid->viewport()->update();
  }
}

void TForm1::FocusVisiblePuzzleGrid() {
  if (auto* grid = findChild<QTableWidget*>("PuzzleGrid"); grid && grid->isVisible()) grid->setFocus();
}

// The dialog edits a copy, so Cancel leaves the font untouched. Only an accepted choice updates
// the holder, refits the row and follows the preview. The grid repaint, when asked for, happens
// even after Cancel.
void TForm1::ChoosePrintFont(common::FontSpec& font, const char* holder, bool repaintGrid) {
  common::FontSpec chosen = font;
  if (ports_.dialogs->ChooseFont(chosen)) {
    font = chosen;
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(holder))) w->setFont(platform::FontSpecToQFont(font));
    FitPrintFontHolders();
    FollowPrintPreview();
  }
  if (repaintGrid) RepaintVisiblePuzzleGrid();
}

void TForm1::TinyPrintFontButtonClick() {
  common::FontSpec chosen = TinyPrintFont;
  // Unlike KeyFontButtonClick, Cancel here returns before the grid repaint.
  if (!ports_.dialogs->ChooseFont(chosen)) return;
  TinyPrintFont = chosen;
  core_->GridTinyFont = chosen;  // the screen grid follows the tiny font
  if (auto* w = findChild<QWidget*>("TinyPrintFontButton")) w->setFont(platform::FontSpecToQFont(chosen));
  FitPrintFontHolders();
  RepaintVisiblePuzzleGrid();
}
void TForm1::KeyFontButtonClick() {
  common::FontSpec chosen = KeyPrintFont;
  if (ports_.dialogs->ChooseFont(chosen)) {
    KeyPrintFont = chosen;
    core_->GridKeyFont = chosen;  // the screen grid draws its letters in the key font
    if (auto* w = findChild<QWidget*>("KeyFontButton")) w->setFont(platform::FontSpecToQFont(chosen));
    FitPrintFontHolders();
  }
  // Runs even when the dialog was cancelled.
  RepaintVisiblePuzzleGrid();
}
// The title font is shown on TitleFontLabel, not on the button that chooses it.
void TForm1::TitleFontButtonClick() { ChoosePrintFont(TitlePrintFont, "TitleFontLabel", false); }
void TForm1::BylineFontButtonClick() { ChoosePrintFont(BylinePrintFont, "BylineLabel", false); }
void TForm1::ClueFontButtonClick() { ChoosePrintFont(CluePrintFont, "ClueFontButton", false); }
void TForm1::HelpFontButtonClick() { ChoosePrintFont(HelpPrintFont, "HelpFontButton", false); }

void TForm1::NumberfontButtonClick() {
  // Only size and style: the face stays fixed-pitch so numbers stand under
  // their blanks.
  common::FontSpec chosen = NumberPrintFont;
  if (!ports_.dialogs->ChooseFont(chosen)) return;
  // The old face is saved before the chosen spec overwrites it and is put back afterwards. Picking
  // another face at 12 pt bold therefore gives the old face at 12 pt bold.
  const std::string face = NumberPrintFont.name;
  NumberPrintFont = chosen;
  NumberPrintFont.name = face;
  if (auto* w = findChild<QWidget*>("NumberfontButton")) w->setFont(platform::FontSpecToQFont(NumberPrintFont));
  FitPrintFontHolders();
  FollowPrintPreview();
}

void TForm1::BlockColorButtonClick() {
  common::WinColor chosen = core_->BlockColor;
  if (!ports_.dialogs->ChooseColor(chosen)) return;
  // The colour is kept in the core; CurrentPrintOptions copies it into each print.
  core_->BlockColor = chosen;
  RepaintVisiblePuzzleGrid();
}

void TForm1::MakeKeyCheckboxClick() {
  // This handler is connected only when bindPrintingHandlers found this control, so the lookup
  // finds the same control here.
  PrintKey = findChild<QCheckBox*>("MakeKeyCheckbox")->isChecked();
  FocusVisiblePuzzleGrid();
}

void TForm1::PrintHelpCheckboxClick() {
  PrintHelp = findChild<QCheckBox*>("PrintHelpCheckbox")->isChecked();
  FocusVisiblePuzzleGrid();
}

void TForm1::FixedCellSizeCheckBoxClick() {
  FixedCellSize = findChild<QCheckBox*>("FixedCellSizeCheckBox")->isChecked();
  FocusVisiblePuzzleGrid();
}

// ---------------------------------------------------------------- Print Now

// The menu's way to the print layout view.
void TForm1::Formatted1Click() {
  // The print layout view is reached only with a puzzle active; otherwise the user is told to load
  // or create one.
  if (core_->PuzzleActive)
    GridButtonClick();
  else
    ports_.dialogs->ShowMessage("First you must load or create a puzzle!");
}

void TForm1::InitClueRecords() { maker::InitClueRecords(core_->ClueRecords); }

maker::PrintOptions TForm1::CurrentPrintOptions() const {
  maker::PrintOptions o;
  auto radio = [this](const char* name) {
    auto* r = findChild<QRadioButton*>(QString::fromLatin1(name));
    return r && r->isChecked();
  };
  // GridOnly is checked first, then CluesOnly. Both is the result when neither is checked or the
  // radios are missing.
  if (radio("GridOnlyButton"))
    o.What = maker::PrintWhat::GridOnly;
  else if (radio("CluesOnlyButton"))
    o.What = maker::PrintWhat::CluesOnly;
  else
    o.What = maker::PrintWhat::Both;
  // Key and help come from the fields the check box handlers keep, while fixed cell size is read
  // straight from its control.
  o.PrintKey = PrintKey;
  o.PrintHelp = PrintHelp;
  auto* fixed = findChild<QCheckBox*>("FixedCellSizeCheckBox");
  o.FixedCellSize = fixed && fixed->isChecked();
  // The cell size goes through as the text typed, unparsed here; without the edit the field keeps
  // its default.
  if (auto* size = findChild<QLineEdit*>("CellSizeEdit")) o.CellSizeText = platform::FromQString(size->text());
  // Without the print settings window open, the line width is 1 and both indents are 10.
  o.LineWidth = SpinValue("LineWidthSpinEdit", 1);
  o.IndentNumber = SpinValue("IndentNumber", 10);
  o.CellLabelIndent = SpinValue("CellLabelIndent", 10);
  o.CopyrightUnderByline = CheckValue("CopyrightUnderByline", true);
  o.CopyrightOnLastPage = CheckValue("CopyrightOnLastPage", false);
  o.BlockColor = core_->BlockColor;
  o.CopyrightText = core_->CopyrightText;
  if (auto* title = findChild<QLineEdit*>("TitleEdit")) o.Title = platform::FromQString(title->text());
  if (auto* byline = findChild<QLineEdit*>("BylineEdit")) o.Byline = platform::FromQString(byline->text());
  o.ClueLines = ClueLines();
  o.Fonts = {TinyPrintFont, KeyPrintFont,  TitlePrintFont, BylinePrintFont,
             CopyrightPrintFont, CluePrintFont, NumberPrintFont, HelpPrintFont};
  return o;
}

void TForm1::PrintNowButtonClick() {
  // With no printer port, Print Now does nothing.
  if (!ports_.printer) return;
  maker::PrintHost host;
  // The core's print step can call back into the window to squeeze or stretch the grid, and gets
  // the PDF dialog through host.
  host.SqueezeGrid = [this] { SqueezeGrid1Click(); };
  host.StretchGrid = [this] { StretchGrid1Click(); };
  host.PdfDialog = &PreparedPdfDialog();
  // When no printer is ready, the print goes to a PDF on the default letter page, set before the
  // core's print step runs.
  if (!PrinterReady) UseDefaultPdfPage(ports_.printer);
  maker::PrintNow(*core_, CurrentPrintOptions(), PrinterReady, *ports_.printer, *ports_.dialogs, host);
}

// The one PDF dialog of both prints without a printer, offering the
// puzzle's name the first time.
platform::FileDialog& TForm1::PreparedPdfDialog() {
  // Title, filter and extension are set on every call. The folder and file name are filled only
  // when empty, so a choice made in an earlier print is offered again.
  PrintPdfDialog.title = "Print to PDF File";
  PrintPdfDialog.filter = "PDF Files|*.pdf|All Files|*.*";
  PrintPdfDialog.defaultExt = "pdf";
  if (PrintPdfDialog.initialDir.empty()) PrintPdfDialog.initialDir = PuzzleFolder;
  if (PrintPdfDialog.fileName.empty())
    PrintPdfDialog.fileName = common::ExtractFileName(common::ChangeFileExt(core_->PuzzleFileName, ".pdf"));
  return PrintPdfDialog;
}

void TForm1::UseOfflinePage() {
  // Gives other callers the same default page that Print Now uses when no printer is ready.
  if (!PrinterReady) UseDefaultPdfPage(ports_.printer);
}

}  // namespace maker_gui
