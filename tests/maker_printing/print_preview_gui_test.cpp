// The print layout view headless on the fake ports: the preview over the
// puzzle grid, the print status bar and orientation, the printer set-up, the
// print fonts of both windows and the print settings window.
// QUILLET_SCREENSHOTS names a folder to save the views' pictures in.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/text.h"
#include "maker/core/legality.h"
#include "maker/core/print_preview.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/fake/fakes.h"
#include "platform/qt/convert.h"
#include "tests/maker_common/maker_window_fixture.h"
#include "tests/maker_common/print_fixtures.h"

namespace {

using platform::DialogCall;
using platform::DrawOp;

// Subclass that only makes GridShapeChanged and PrintToScreen callable from the tests.
class PreviewForm : public maker_gui::TForm1 {
 public:
  using TForm1::TForm1;
  using TForm1::GridShapeChanged;
  using TForm1::PrintToScreen;
};

// Fixture running the main window and its secondary windows on the fake ports, with a 4800 × 6600
// printer page and a measure of 10-pixel characters and 15-pixel lines for the preview.
class PrintLayoutTest : public maker_test::MakerWindowFixture<PreviewForm> {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp ends this one before the page size is set.
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    fake.printer.info.pageWidth = 4800;
    fake.printer.info.pageHeight = 6600;
  }
  // Tests that need no printer pass false, so the printer reports not ready before the form is
  // made.
  void Start(bool printerReady = true) {
    fake.printer.info.ready = printerReady;
    windows = maker_gui::CreateSecondaryWindows();
    form = std::make_unique<PreviewForm>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    // The print settings window is attached before the form is shown, so its buttons act on this
    // form.
    form->AttachPrintSettingsForm(windows.PrintSettingsForm.get());
    // The screen measure is installed before any drawing, so preview positions follow the 10 × 15
    // measure; single tests may swap it.
    form->SetScreenMeasure(&measure);
    form->show();
    // The dialog record is cleared so later message checks see only what the test itself causes.
    fake.dialogs.Clear();
  }
  maker::MakerCore& Core() { return form->Core(); }
  // The grid's shape as the squeeze and stretch steps leave it.
  void Shape(int cols, int rows, int square) {
    // Sets the grid to cols × rows with the given square size, as the squeeze and stretch steps
    // leave it.
    maker::MakerCore& core = Core();
    core.PuzzleGridCols = cols;
    core.PuzzleGridRows = rows;
    core.PuzzleGridSquare = square;
    maker::Tpuzzle& p = core.Puzzle;
    // The extra squares split with the smaller half first: 21 × 1 over 11 cells gives 10 extra,
    // offset 5 and tail 5; an odd count puts the spare one in the tail.
    p.GridExtra = cols * rows - p.NumCells;
    p.GridOffset = p.GridExtra / 2;
    p.GridTail = p.GridExtra - p.GridOffset;
    // Lets the form react to the new shape as it would after the grid buttons.
    form->GridShapeChanged();
  }
  // The puzzle of the file example: TEAM, IN and MA tied as it lists them.
  void BuildExample() {
    Core().QuotesEditorDblClick("Tim@@I met a man");
    ASSERT_TRUE(Core().PuzzleActive);
    // Row 0 ties cells 5, 4, 7, 9, row 1 cells 1, 11 and row 2 cells 3, 10, each letter going to
    // column j + 1 of its row.
    const std::vector<std::vector<int>> ties = {{5, 4, 7, 9}, {1, 11}, {3, 10}};
    for (int r = 0; r < 3; ++r)
      for (size_t j = 0; j < ties[static_cast<size_t>(r)].size(); ++j)
        Tie(r, static_cast<int>(j) + 1, ties[static_cast<size_t>(r)][j]);
    // One clue per answer; the dialogs are cleared afterwards so messages from the ties do not
    // count.
    form->SetClueLines({"A. Group of players", "B. At home", "C. Mother"});
    fake.dialogs.Clear();
  }
  void Tie(int row, int col, int cell) { maker_test::TieAnswerLetter(Core(), row, col, cell); }
  std::string Panel(int i) {
    // Panels are found by the object names PrintStatusBar1Panel0 to 4; a missing one reads
    // "(none)", so the comparison fails rather than dereferencing null.
    auto* label = form->findChild<QLabel*>(QString("PrintStatusBar1Panel%1").arg(i));
    return label ? label->text().toStdString() : std::string("(none)");
  }
  const DrawOp* Text(const std::string& text) {
    // Returns the first text op with exactly this text, or nullptr when the preview has none.
    for (const DrawOp& op : form->PreviewOps())
      if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
    return nullptr;
  }
  void Screenshot(QWidget* w, const char* name) {
    // Pictures are saved only when QUILLET_SCREENSHOTS names a non-empty folder; otherwise the
    // call does nothing.
    const char* folder = std::getenv("QUILLET_SCREENSHOTS");
    if (!folder || !*folder) return;
    // Pending events are processed first, so the grab shows the latest paint.
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString("%1/%2").arg(folder, name)));
  }

  maker_test::TenByFifteenMeasure measure;
  maker_gui::SecondaryWindows windows;
};

// ---------------------------------------------------------------- preview

TEST_F(PrintLayoutTest, TheFileExampleShowsItsBlocksBelowTheGrid) {
  Start();
  BuildExample();
  // 21 × 1 with 34-pixel squares puts the top of the clue blocks at 34 + 30 = 64.
  Shape(21, 1, 34);
  form->GridButtonClick();
  const maker::MakerCore& core = Core();
  EXPECT_EQ(core.ClueColumnWidth, 266);
  EXPECT_EQ(core.ClueRecords[1].ClueLines, std::vector<std::string>{" A. Group of players"});
  EXPECT_EQ(core.ClueRecords[1].NumberLines, std::vector<std::string>{"  4   3   5   6"});
  // A block is the 15-pixel clue line plus three 15-pixel lines (blanks, numbers, one spare): 60,
  // so the clues stand at 64, 124 and 184.
  EXPECT_EQ(core.ClueRecords[1].BlockHeight, 60);
  struct Case { std::string clue; int y; };
  const Case cases[] = {{" A. Group of players", 64}, {" B. At home", 124}, {" C. Mother", 184}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clue);
    const DrawOp* op = Text(c.clue);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(std::make_pair(op->x, op->y), std::make_pair(1, c.y));
  }
  // Four blanks for the four ties of the first answer and, under them, their square numbers 4, 3,
  // 5, 6.
  const DrawOp* blanks = Text("___ ___ ___ ___ ");
  const DrawOp* numbers = Text("  4   3   5   6");
  ASSERT_TRUE(blanks && numbers);
  // The blanks sit one line below the clue, the numbers two lines below.
  EXPECT_EQ(blanks->y, 64 + 15);
  EXPECT_EQ(numbers->y, 64 + 30);
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  Screenshot(form.get(), "maker-grid.png");

  // Print Key and Print Help leave the preview as it is.
  const size_t shown = form->PreviewOps().size();
  Control<QCheckBox>("MakeKeyCheckbox")->click();
  Control<QCheckBox>("PrintHelpCheckbox")->click();
  EXPECT_EQ(form->PreviewOps().size(), shown);

  // The whole grid drawn afresh covers it; the next command draws it again.
  fake.dialogs.AnswerColor(true, 0x808080);
  Control<QPushButton>("BlockColorButton")->click();
  EXPECT_TRUE(form->PreviewOps().empty());
  Control<QPushButton>("GridStretchButton")->click();
  EXPECT_FALSE(form->PreviewOps().empty());

  // A print refills the records that the preview filled.
  fake.dialogs.Clear();
  // A print lays the records out again for the page: the clue column becomes half the 4800 page
  // width.
  Control<QPushButton>("PrintNowButton")->click();
  ASSERT_EQ(fake.printer.jobs.size(), 1u);
  EXPECT_EQ(Core().ClueColumnWidth, 4800 / 2);
}

// Text as tall as twice its font's size and as wide as the size per
// character: each line's height tells which font measured it.
class FontSizedMeasure : public platform::TextMeasure {
 public:
  int TextWidth(const common::FontSpec& font, const std::string& text) override {
    // Width is the font size times the character count and height twice the size, so 9-point text
    // is 18 high.
    return font.size * static_cast<int>(text.size());
  }
  int TextHeight(const common::FontSpec& font, const std::string&) override { return 2 * font.size; }
};

TEST_F(PrintLayoutTest, ThePreviewDrawsAndSpacesInTheClueAndNumberFonts) {
  Start();
  FontSizedMeasure sized;
  // Swapped in before the example is built and drawn, so the block heights come from the chosen
  // fonts.
  form->SetScreenMeasure(&sized);
  BuildExample();
  Shape(21, 1, 34);
  const common::FontSpec clue{"Arial", 9, 0, false, true};
  const common::FontSpec number{"Courier New", 7, 0, true};
  form->CluePrintFont = clue;
  form->NumberPrintFont = number;
  form->GridButtonClick();
  // The 9-point clue font gives 18-pixel lines and the 7-point number font 14-pixel lines, so each
  // block is 18 + 3 × 14 = 60.
  const int thc = 18, thn = 14, top = 64;
  // Each block: its clue line, the blanks, the numbers, then one empty
  // number line before the next block.
  struct Case { std::string text; const common::FontSpec* font; int y; };
  const int block = thc + 3 * thn;
  const Case cases[] = {
      {" A. Group of players", &clue, top},
      {"___ ___ ___ ___ ", &number, top + thc},
      {"  4   3   5   6", &number, top + thc + thn},
      {" B. At home", &clue, top + block},
      {"___ ___ ", &number, top + block + thc},
      {" C. Mother", &clue, top + 2 * block},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DrawOp* op = Text(c.text);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->font, *c.font);
    EXPECT_EQ(op->y, c.y);
  }
  // The form holds a pointer to the local sized measure; it is set back to the fixture's measure
  // before sized goes out of scope.
  form->SetScreenMeasure(&measure);
}

// Each change of the square numbers, the clues or their fonts shows in the
// preview at once, not only after the next Grid.
TEST_F(PrintLayoutTest, ThePreviewFollowsEveryChangeOfWhatItShows) {
  Start();
  BuildExample();
  Shape(21, 1, 34);
  form->GridButtonClick();
  // The first answer's numbers must be in the preview before any change is made.
  ASSERT_NE(Text("  4   3   5   6"), nullptr);
  auto* keyWords = Control<QTableWidget>("KeyWords");
  auto* grid = Control<QTableWidget>("PuzzleGrid");
  const common::FontSpec arial{"Arial", 12};
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string shown, gone;
    const common::FontSpec* font = nullptr;
  };
  const Step steps[] = {
      // The A of TEAM (cell 7, square 5) and the A of MA (cell 10, square 7).
      {"swap", [&] { maker::SwapCells(Core(), 7, 10); }, "  4   3   7   6", "  4   3   5   6"},
      {"letter taken back with the puzzle grid's focus",
       [&] {
         // With the current cell in column 5 of the first answer row and the puzzle grid focused,
         // Backspace takes back a letter, and the line loses its last number, 6.
         keyWords->setCurrentCell(0, 5);
         grid->setFocus();
         QTest::keyClick(grid, Qt::Key_Backspace);
       },
       "  4   3   7", "  4   3   7   6"},
      {"clue written",
       [&] {
         keyWords->setCurrentCell(0, 2);
         // The input dialog answers "Band" as the clue of the current answer row.
         fake.dialogs.AnswerInput(true, "Band");
         form->MenuItem("WriteClue1")->trigger();
       },
       " A. Band", " A. Group of players"},
      {"clue font",
       [&] {
         // The font dialog returns Arial 12; gone is empty, so only the font of the shown clue is
         // checked.
         fake.dialogs.AnswerFont(true, arial);
         Control<QPushButton>("ClueFontButton")->click();
       },
       " A. Band", "", &arial},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    const DrawOp* op = Text(s.shown);
    ASSERT_NE(op, nullptr);
    // Each step's old text must be gone, not only the new text present.
    if (!s.gone.empty()) EXPECT_EQ(Text(s.gone), nullptr);
    // Only the face name is compared, not the size or style.
    if (s.font) EXPECT_EQ(op->font.name, s.font->name);
  }
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

TEST_F(PrintLayoutTest, AHiddenGridShowsNoPreview) {
  Start();
  BuildExample();
  form->GridButtonClick();
  EXPECT_FALSE(form->PreviewOps().empty());
  // Switching to the puzzle view hides the grid; a later shape change then draws no preview.
  form->PuzzleViewButtonClick();
  Shape(21, 1, 34);
  EXPECT_TRUE(form->PreviewOps().empty());
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

TEST_F(PrintLayoutTest, FiftyTwoAnswersFillThreeColumns) {
  Start();
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  std::string quote;
  for (int i = 0; i < 6; ++i) quote += "the quick brown fox jumps over a lazy dog ";
  // Two alphabets as key words make 52 answers; the quotation repeats a sentence using every
  // letter six times.
  Core().QuotesEditorDblClick(alphabet + "@" + alphabet + "@" + quote);
  ASSERT_EQ(Core().Puzzle.NumKeywords, 52);
  std::vector<std::string> clues;
  for (int i = 1; i <= 52; ++i) clues.push_back(Core().Puzzle.RowLabels[static_cast<size_t>(i)] + ". Clue");
  form->SetClueLines(clues);
  // One tie each, so that every block has one clue line and one number line.
  for (int r = 0; r < 52; ++r) Tie(r, 1, Core().CellOfNumber(r + 1));
  // 52 columns of 14-pixel squares; the rows round the cell count up over 52.
  Shape(52, (Core().Puzzle.NumCells + 51) / 52, 14);
  fake.dialogs.Clear();
  form->GridButtonClick();
  fake.dialogs.AnswerColor(true, common::kClSkyBlue);
  // Color7 with sky blue sets the colour the preview texts stand on.
  form->MenuItem("Color7")->trigger();
  // Blocks start 30 pixels below the grid's bottom edge.
  const int top = Core().PuzzleGridRows * Core().PuzzleGridSquare + 30;
  int drawn = 0;
  for (int i = 1; i <= 52; ++i) {
    const maker::TClueRecord& rec = Core().ClueRecords[static_cast<size_t>(i)];
    ASSERT_EQ(rec.ClueLineCount, 1);
    ASSERT_EQ(rec.NumberLineCount, 1);
    // Counts the answers whose clue line made it into the preview.
    if (Text(rec.ClueLines[0])) ++drawn;
  }
  // The last drawn clue must be in the third column, at x 533.
  const DrawOp* third = Text(Core().ClueRecords[static_cast<size_t>(drawn)].ClueLines[0]);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->x, 533);
  EXPECT_LT(drawn, 52) << "three columns hold fewer than 52 blocks of this size";
  EXPECT_GT(drawn, 24);
  EXPECT_EQ(Text(Core().ClueRecords[1].ClueLines[0])->y, top);
  // The first record's number line is the same op as the text "  1": answer 1 is tied to square 1.
  EXPECT_EQ(Text(Core().ClueRecords[1].NumberLines[0]), Text("  1"));
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  // Each text stands on the grid's colour.
  const platform::DrawList& ops = form->PreviewOps();
  for (size_t k = 1; k < ops.size(); ++k)
    if (ops[k].kind == DrawOp::Kind::Text && !ops[k].text.empty()) EXPECT_EQ(ops[k - 1].color, common::kClSkyBlue);
  // The picture shows it in the screen's own fonts.
  form->SetScreenMeasure(nullptr);
  form->GridButtonClick();
  Screenshot(form.get(), "maker-grid-52.png");
}

// ---------------------------------------------------------------- status bar and printer

TEST_F(PrintLayoutTest, StatusBarAndOrientationFollowThePrinter) {
  Start();
  BuildExample();
  form->GridButtonClick();
  Shape(21, 10, 20);
  auto* orientation = Control<QPushButton>("OrentationButton");
  // Panels give page width, height, square size, orientation and clue position; 4800 / 21 = 228
  // and 228 × 10 rows = 2280 match, as do 6600 / 21 = 314 and 3140 in landscape.
  const std::vector<std::string> portrait = {"Width 4800", "Height 6600", "Size 228", "Portrait", "Clues at 2280"};
  const std::vector<std::string> landscape = {"Width 6600", "Height 4800", "Size 314", "Landscape",
                                              "Clues at 3140"};
  std::vector<std::string> panels;
  for (int i = 0; i < 5; ++i) panels.push_back(Panel(i));
  EXPECT_EQ(panels, portrait);
  // The button's caption names the orientation a click switches to, not the current one.
  EXPECT_EQ(orientation->text(), "Landscape");
  struct Step { const std::vector<std::string>* panels; const char* caption; bool landscape; };
  // Two clicks: to landscape and back, with the printer's landscape flag following each.
  const Step steps[] = {{&landscape, "Portrait", true}, {&portrait, "Landscape", false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.caption);
    orientation->click();
    panels.clear();
    for (int i = 0; i < 5; ++i) panels.push_back(Panel(i));
    EXPECT_EQ(panels, *s.panels);
    EXPECT_EQ(orientation->text(), s.caption);
    EXPECT_EQ(fake.printer.info.landscape, s.landscape);
  }
  // The fifth panel has a fixed width of 50.
  EXPECT_EQ(form->findChild<QLabel*>("PrintStatusBar1Panel4")->width(), 50);
}

TEST_F(PrintLayoutTest, WithoutAPrinterTheStatusBarAndOrientationDoNothing) {
  // The printer's 1200 dpi is not taken over: without a ready printer the form reports 600 both
  // ways.
  fake.printer.info.dpiX = fake.printer.info.dpiY = 1200;
  Start(false);
  EXPECT_FALSE(form->PrinterReady);
  BuildExample();
  Shape(21, 10, 20);
  form->GridButtonClick();
  Control<QPushButton>("OrentationButton")->click();
  // The panels keep their starting captions and the orientation click changes nothing.
  const std::vector<std::string> start = {"PWidth", "PHeight", "PCellsize", "Orientation", "GridHeight"};
  std::vector<std::string> panels;
  for (int i = 0; i < 5; ++i) panels.push_back(Panel(i));
  EXPECT_EQ(panels, start);
  EXPECT_FALSE(fake.printer.info.landscape);
  EXPECT_EQ(form->GetPixelsPerInchX(), 600);
  EXPECT_EQ(form->GetPixelsPerInchY(), 600);
}

TEST_F(PrintLayoutTest, PrinterSetupChoosesThePrinterOfLaterPrints) {
  Start(false);
  BuildExample();
  Shape(21, 10, 20);
  form->GridButtonClick();
  // Cancelled: still no printer.
  fake.dialogs.AnswerPrinterSetup(false);
  fake.printer.info.ready = true;
  form->MenuItem("PrinterSettings")->trigger();
  EXPECT_FALSE(form->PrinterReady);
  // The window's button reaches the same set-up; OK with a printer makes it ready.
  fake.printer.SetLandscape(true);
  fake.dialogs.AnswerPrinterSetup(true);
  windows.PrintSettingsForm->findChild<QPushButton*>("PsetupButton")->click();
  // The menu item and the settings window's button both open the printer set-up dialog, hence two
  // calls.
  EXPECT_EQ(fake.dialogs.CountOf(DialogCall::Kind::PrinterSetup), 2);
  EXPECT_TRUE(form->PrinterReady);
  EXPECT_EQ(Panel(3), "Landscape");
  EXPECT_EQ(Panel(0), "Width 6600");
  EXPECT_EQ(form->GetPixelsPerInchX(), 600);
  fake.dialogs.Clear();
  Control<QPushButton>("PrintNowButton")->click();
  ASSERT_EQ(fake.printer.jobs.size(), 1u);
  // The job goes to the printer, not to a PDF, and with no path.
  EXPECT_FALSE(fake.printer.jobs[0].toPdf);
  EXPECT_TRUE(fake.printer.jobs[0].pdfPath.empty());
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty()) << "no off-line question";
  // Landscape gives three clue columns of 6600 / 3 = 2200.
  EXPECT_EQ(Core().ClueColumnWidth, 6600 / 3) << "landscape prints three clue columns";
}

// ---------------------------------------------------------------- print fonts

TEST_F(PrintLayoutTest, FontHandlersSetTheirFontHolderAndButton) {
  Start();
  BuildExample();
  form->GridButtonClick();
  auto* settings = windows.PrintSettingsForm.get();
  // mainButton and settingsButton build a click action for a named button in the main window or in
  // the print settings window.
  auto mainButton = [this](const char* name) {
    return [this, name] { Control<QPushButton>(name)->click(); };
  };
  auto settingsButton = [settings](const char* name) {
    return [settings, name] { settings->findChild<QPushButton*>(name)->click(); };
  };
  PreviewForm* f = form.get();
  // Never keeps the preview after OK and cancel, AfterOk drops it only when a font is chosen,
  // Always drops it even on cancel.
  enum Repaint { Never, AfterOk, Always };
  struct Case {
    const char* name;
    std::function<void()> click;
    common::FontSpec* font;
    const char* holder;
    const char* button;          // the settings window's, or nullptr
    common::FontSpec* gridFont;  // the screen grid's twin, or nullptr
    Repaint repaint;
  };
  const Case cases[] = {
      {"Tiny Font", mainButton("TinyPrintFontButton"), &f->TinyPrintFont, "TinyPrintFontButton", nullptr,
       &Core().GridTinyFont, AfterOk},
      {"Key Font", mainButton("KeyFontButton"), &f->KeyPrintFont, "KeyFontButton", nullptr, &Core().GridKeyFont,
       Always},
      {"Title Font", mainButton("TitleFontButton"), &f->TitlePrintFont, "TitleFontLabel", nullptr, nullptr, Never},
      {"Byline Font", mainButton("BylineFontButton"), &f->BylinePrintFont, "BylineLabel", nullptr, nullptr, Never},
      {"Clue Font", mainButton("ClueFontButton"), &f->CluePrintFont, "ClueFontButton", nullptr, nullptr, Never},
      {"Help Font", mainButton("HelpFontButton"), &f->HelpPrintFont, "HelpFontButton", nullptr, nullptr, Never},
      {"Set Clue Font", settingsButton("SetClueFontButton"), &f->CluePrintFont, "ClueFontButton",
       "SetClueFontButton", nullptr, Never},
      {"Set Numbers Font", settingsButton("SetNumberFontButton"), &f->NumberPrintFont, "NumberfontButton",
       "SetNumberFontButton", nullptr, Never},
      {"Set Labels Font", settingsButton("SetLabelFontButton"), &f->TinyPrintFont, "TinyPrintFontButton",
       "SetLabelFontButton", &Core().GridTinyFont, AfterOk},
      {"Set Key Font", settingsButton("SetKeyFontButton"), &f->KeyPrintFont, "KeyFontButton", "SetKeyFontButton",
       &Core().GridKeyFont, Always},
      {"Set Help Font", settingsButton("SetHelpFontButton"), &f->HelpPrintFont, "HelpFontButton",
       "SetHelpFontButton", nullptr, Never},
      {"Set Title Font", settingsButton("SetTitleFontButton"), &f->TitlePrintFont, "TitleFontLabel",
       "SetTitleFontButton", nullptr, Never},
      {"Set Byline Font", settingsButton("SetBylineFontButton"), &f->BylinePrintFont, "BylineLabel",
       "SetBylineFontButton", nullptr, Never},
      {"Set Copyright Font", settingsButton("CopyrightFontButton"), &f->CopyrightPrintFont, "CopyrightLabel",
       "CopyrightFontButton", nullptr, Never},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // before and chosen vary in size with n, so neighbouring cases differ and a font left over
    // from the last case shows.
    const common::FontSpec before{"DejaVu Serif", 9 + n % 3, 0, false};
    const common::FontSpec chosen{"DejaVu Sans", 13 + n++ % 5, 0, true, true};
    *c.font = before;
    // The widget whose font displays the choice, found by object name; it must exist before
    // anything is clicked.
    QWidget* holder = form->findChild<QWidget*>(c.holder);
    ASSERT_NE(holder, nullptr);

    // Cancel changes nothing.
    form->PrintToScreen();
    ASSERT_FALSE(form->PreviewOps().empty());
    fake.dialogs.Clear();
    fake.dialogs.AnswerFont(false);
    c.click();
    ASSERT_EQ(fake.dialogs.CountOf(DialogCall::Kind::Font), 1);
    // The font dialog is opened with the current font's name.
    EXPECT_EQ(fake.dialogs.Calls().back().text, before.name) << "the dialog opens with the current font";
    EXPECT_EQ(*c.font, before);
    // After cancel, only the Always cases have dropped the preview.
    EXPECT_EQ(form->PreviewOps().empty(), c.repaint == Always);

    form->PrintToScreen();
    fake.dialogs.AnswerFont(true, chosen);
    c.click();
    EXPECT_EQ(*c.font, chosen);
    EXPECT_EQ(holder->font().family(), "DejaVu Sans");
    EXPECT_EQ(holder->font().pointSize(), chosen.size);
    if (c.button) EXPECT_EQ(settings->findChild<QPushButton*>(c.button)->font().pointSize(), chosen.size);
    // The label and key fonts also set their twin font of the screen grid.
    if (c.gridFont) EXPECT_EQ(*c.gridFont, chosen);
    EXPECT_EQ(form->PreviewOps().empty(), c.repaint != Never);
  }

  // The main window's Number Font keeps the face; the window's takes it all.
  f->NumberPrintFont = maker::PrintFonts{}.Number;
  fake.dialogs.AnswerFont(true, common::FontSpec{"DejaVu Sans", 14, 0, false, true});
  Control<QPushButton>("NumberfontButton")->click();
  // The main window's Number Font button takes the size and styles from the dialog but keeps
  // Courier New.
  EXPECT_EQ(f->NumberPrintFont, (common::FontSpec{"Courier New", 14, 0, false, true}));
  EXPECT_EQ(Control<QPushButton>("NumberfontButton")->font().pointSize(), 14);

  // Each print font keeps its own choice whatever the dialog chose later.
  fake.dialogs.AnswerFont(true, common::FontSpec{"DejaVu Serif", 11});
  Control<QPushButton>("ClueFontButton")->click();
  fake.dialogs.AnswerFont(true, common::FontSpec{"DejaVu Sans Mono", 7});
  Control<QPushButton>("HelpFontButton")->click();
  EXPECT_EQ(f->CluePrintFont, (common::FontSpec{"DejaVu Serif", 11}));
  EXPECT_EQ(f->HelpPrintFont, (common::FontSpec{"DejaVu Sans Mono", 7}));
}

// ---------------------------------------------------------------- the window

TEST_F(PrintLayoutTest, TheSettingsWindowShowsItsFontsAndComesAndGoes) {
  Start();
  auto* w = windows.PrintSettingsForm.get();
  EXPECT_EQ(w->windowTitle(), "Additional Print Settings");
  // Fixed size 463 × 270, money green background, and not modal.
  EXPECT_EQ(w->size(), QSize(463, 270));
  EXPECT_EQ(platform::QColorToWinColor(w->palette().color(QPalette::Window)), common::kClMoneyGreen);
  EXPECT_FALSE(w->isModal());
  struct Shown { const char* button; common::FontSpec font; };
  const Shown shown[] = {{"CopyrightFontButton", form->CopyrightPrintFont},
                         {"SetTitleFontButton", form->TitlePrintFont},
                         {"SetBylineFontButton", form->BylinePrintFont},
                         {"SetNumberFontButton", form->NumberPrintFont}};
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.button);
    // Each listed button shows in the font it sets.
    EXPECT_EQ(w->findChild<QPushButton*>(s.button)->font(), platform::FontSpecToQFont(s.font));
  }
  // Every button keeps its caption whole, inside the window and clear of the others.
  std::vector<QWidget*> controls;
  // Only direct children, so widgets nested inside them are not counted in the overlap check.
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) controls.push_back(c);
  for (QWidget* c : controls) {
    SCOPED_TRACE(c->objectName().toStdString());
    EXPECT_TRUE(w->rect().contains(c->geometry()));
    if (auto* b = qobject_cast<QPushButton*>(c)) {
      // The caption needs 8 pixels to spare across and the font's full line height.
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8);
      EXPECT_GE(b->height(), b->fontMetrics().height());
    }
    for (QWidget* other : controls)
      if (other != c) EXPECT_FALSE(c->geometry().intersects(other->geometry())) << other->objectName().toStdString();
  }
  auto* close = w->findChild<QPushButton*>("SpeedButton1");
  EXPECT_EQ(close->text(), "CLOSE");
  // The red caption is checked through the button's style sheet.
  EXPECT_TRUE(close->styleSheet().contains("#ff0000")) << "a red caption";

  struct Way { const char* name; std::function<void()> open; };
  // Both the Settings button and the Print Settings menu item open the same window, and CLOSE
  // hides it each time.
  const Way ways[] = {{"Settings", [this] { Control<QPushButton>("PrintSettingsButton")->click(); }},
                      {"Print Settings", [this] { form->MenuItem("PrintSettings1")->trigger(); }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.open();
    EXPECT_TRUE(w->isVisible());
    // Waits up to 2000 ms for the window to become active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, 2000));
    close->click();
    EXPECT_FALSE(w->isVisible());
  }
  // Shown again after the last close, so the screenshot has the window on screen.
  w->show();
  Screenshot(w, "maker-print-settings.png");
}

TEST_F(PrintLayoutTest, FormattedWithoutAPuzzleSaysSo) {
  Start();
  // Formatted with no puzzle loaded only shows the message.
  form->MenuItem("Formatted1")->trigger();
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"First you must load or create a puzzle!"});
}

}  // namespace
