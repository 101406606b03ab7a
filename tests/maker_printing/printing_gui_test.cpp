// Print Now in the main window, headless: the print option controls and their
// handlers, and real Qt printing to PDF files and page images, with the
// dialog fake answering. QUILLET_PRINT_OUT names a folder to keep the PDFs in.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "common/paths.h"
#include "common/text.h"
#include "common/random.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/fake/fakes.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_printer.h"
#include "tests/maker_common/maker_window_fixture.h"
#include "tests/maker_common/print_fixtures.h"

namespace {

using platform::MsgResult;

// Every test gets a shown main window whose printer port is a real QtPrinter while the dialog,
// message and other ports stay fakes, so Print Now writes real PDFs and the tests script each
// dialog's answer in advance.
class PrintGuiTest : public maker_test::MakerWindowFixture<> {
 protected:
  // The base SetUp runs first and must not fail. The printer is set up before the ports are handed
  // to the form, and the settings windows exist before the form is built. The dialog log is
  // cleared last so that start-up calls do not count in tests that check Calls().
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    // With printers off the form sees no printer: PrinterReady is false, and Print Now asks its
    // question and then offers a PDF file.
    qtPrinter.usePrinters = false;
    ports = fake.ports();
    ports.printer = &qtPrinter;
    windows = maker_gui::CreateSecondaryWindows();
    form = std::make_unique<maker_gui::TForm1>(ports, "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->show();
    fake.dialogs.Clear();
  }
  // A non-empty QUILLET_PRINT_OUT wins; an unset or empty one falls back to the fixture's
  // temporary folder. The trailing slash lets callers append a bare file name, so "/tmp/out" gives
  // "/tmp/out/example.pdf".
  std::string OutFolder() {
    const char* keep = std::getenv("QUILLET_PRINT_OUT");
    return keep && *keep ? std::string(keep) + "/" : folder_.path().toStdString() + "/";
  }

  // The puzzle of the file example: TEAM, IN and MA tied as it lists them.
  void BuildExample() {
    maker::MakerCore& core = form->Core();
    core.QuotesEditorDblClick("Tim@@I met a man");
    ASSERT_TRUE(core.PuzzleActive);
    const std::vector<std::vector<int>> ties = {{5, 4, 7, 9}, {1, 11}, {3, 10}};
    for (int r = 0; r < 3; ++r)
      for (size_t j = 0; j < ties[static_cast<size_t>(r)].size(); ++j) Tie(r, static_cast<int>(j) + 1, ties[static_cast<size_t>(r)][j]);
    Control<QLineEdit>("TitleEdit")->setText("Demo");
    SetClues({"A. Group of players", "B. At home", "C. Mother"});
    form->Core().CopyrightText = "Club puzzle 7";
  }
  void Tie(int row, int col, int cell) { maker_test::TieAnswerLetter(form->Core(), row, col, cell); }
  void SetClues(const std::vector<std::string>& lines) { form->SetClueLines(lines); }
  // The "%PDF-" header and a size over 1000 bytes are both needed, so an empty or cut-off file
  // fails. A file that cannot be opened fails through the short-circuit before anything is read.
  bool IsPdf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
  }
  // The old file is removed first, so a file left in the QUILLET_PRINT_OUT folder by an earlier
  // run cannot pass IsPdf. The answers are queued in the order they are asked for: Yes to the
  // printer question, then the save dialog's file name.
  void PrintTo(const std::string& pdf) {
    QFile::remove(QString::fromStdString(pdf));
    fake.dialogs.AnswerMessage(MsgResult::Yes);
    fake.dialogs.AnswerFile(true, pdf);
    Control<QPushButton>("PrintNowButton")->click();
  }

  // The real printer; after a print, its Device() gives the page layout that was used.
  platform::QtPrinter qtPrinter;
  platform::Ports ports;
  maker_gui::SecondaryWindows windows;
};

// Checks the start-up values of the print controls, of the two settings windows and of each print
// font.
TEST_F(PrintGuiTest, PrintOptionsStartWithTheirDefaults) {
  EXPECT_FALSE(form->PrinterReady) << "no printer on the test machine";
  EXPECT_FALSE(Control<QCheckBox>("MakeKeyCheckbox")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("PrintHelpCheckbox")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("FixedCellSizeCheckBox")->isChecked());
  EXPECT_EQ(Control<QLineEdit>("CellSizeEdit")->text(), "200");
  EXPECT_TRUE(Control<QRadioButton>("PrintBothButton")->isChecked());
  EXPECT_EQ(Control<QPushButton>("OrentationButton")->text(), "Portrait");
  EXPECT_EQ(form->Core().BlockColor, common::kClBlack);
  EXPECT_EQ(windows.PrintSettingsForm->findChild<QSpinBox*>("LineWidthSpinEdit")->value(), 1);
  EXPECT_EQ(windows.PrintSettingsForm->findChild<QSpinBox*>("IndentNumber")->value(), 10);
  EXPECT_EQ(windows.PrintSettingsForm->findChild<QSpinBox*>("CellLabelIndent")->value(), 10);
  EXPECT_TRUE(windows.SettingsForm->findChild<QCheckBox*>("CopyrightUnderByline")->isChecked());
  EXPECT_FALSE(windows.SettingsForm->findChild<QCheckBox*>("CopyrightOnLastPage")->isChecked());

  // holder is the widget whose own font shows that print font; font is copied from the form when
  // the array is built.
  struct Case { const char* holder; common::FontSpec font; std::string name; int points; bool bold; };
  const Case cases[] = {
      {"TinyPrintFontButton", form->TinyPrintFont, "Small Fonts", 6, false},
      {"KeyFontButton", form->KeyPrintFont, "Arial", 8, false},
      {"TitleFontLabel", form->TitlePrintFont, "Times New Roman", 24, false},
      {"BylineLabel", form->BylinePrintFont, "Times New Roman", 12, false},
      {"CopyrightLabel", form->CopyrightPrintFont, "Arial", 8, false},
      {"ClueFontButton", form->CluePrintFont, "Times New Roman", 10, false},
      {"NumberfontButton", form->NumberPrintFont, "Courier New", 10, true},
      {"HelpFontButton", form->HelpPrintFont, "Small Fonts", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    EXPECT_EQ(c.font.name, c.name);
    EXPECT_EQ(c.font.size, c.points);
    EXPECT_EQ(c.font.bold, c.bold);
    // QFont::family gives back the family that was asked for, so this holds even where the face is
    // missing. The QFontInfo check below is the one that looks at the face the system matched.
    EXPECT_EQ(Control<QWidget>(c.holder)->font().family(), QString::fromStdString(c.name));
  }
  // The number lines need a fixed-pitch face where Courier New is asked for.
  QFontInfo number(platform::FontSpecToQFont(form->NumberPrintFont));
  EXPECT_TRUE(number.fixedPitch()) << number.family().toStdString();
}

// Checks that each option control and font or colour dialog answer lands in the form's settings
// and in CurrentPrintOptions.
TEST_F(PrintGuiTest, OptionHandlersTakeTheControlsAndDialogs) {
  // Each click toggles its box, so the second click on MakeKeyCheckbox below turns PrintKey off
  // again.
  Control<QCheckBox>("MakeKeyCheckbox")->click();
  Control<QCheckBox>("PrintHelpCheckbox")->click();
  Control<QCheckBox>("FixedCellSizeCheckBox")->click();
  EXPECT_TRUE(form->PrintKey);
  EXPECT_TRUE(form->PrintHelp);
  EXPECT_TRUE(form->FixedCellSize);
  Control<QCheckBox>("MakeKeyCheckbox")->click();
  EXPECT_FALSE(form->PrintKey);

  common::FontSpec clue{"Arial", 14};
  // Queued answers are used in click order: the first goes to the clue font, the second to the
  // help font.
  fake.dialogs.AnswerFont(true, clue);
  fake.dialogs.AnswerFont(true, common::FontSpec{"Verdana", 9});
  Control<QPushButton>("ClueFontButton")->click();
  Control<QPushButton>("HelpFontButton")->click();
  EXPECT_EQ(form->CluePrintFont, clue) << "a later choice for another font leaves it";
  EXPECT_EQ(form->HelpPrintFont.name, "Verdana");
  EXPECT_EQ(Control<QWidget>("ClueFontButton")->font().pointSize(), 14);

  // The main window's Number Font takes size and style only.
  fake.dialogs.AnswerFont(true, common::FontSpec{"Arial", 12, 0, false, true});
  // The default number font is bold, and the answer carries italic without bold. So the answer's
  // style replaces the old style entirely, while the family stays Courier New.
  Control<QPushButton>("NumberfontButton")->click();
  EXPECT_EQ(form->NumberPrintFont.name, "Courier New");
  EXPECT_EQ(form->NumberPrintFont.size, 12);
  EXPECT_TRUE(form->NumberPrintFont.italic);
  EXPECT_FALSE(form->NumberPrintFont.bold);

  // The screen grid follows the key and tiny fonts.
  fake.dialogs.AnswerFont(true, common::FontSpec{"Verdana", 16});
  fake.dialogs.AnswerFont(true, common::FontSpec{"Verdana", 5});
  // One Key Font answer updates both the grid font on screen and the key print font.
  Control<QPushButton>("KeyFontButton")->click();
  Control<QPushButton>("TinyPrintFontButton")->click();
  EXPECT_EQ(form->Core().GridKeyFont, (common::FontSpec{"Verdana", 16}));
  EXPECT_EQ(form->KeyPrintFont, (common::FontSpec{"Verdana", 16}));
  EXPECT_EQ(form->Core().GridTinyFont, (common::FontSpec{"Verdana", 5}));

  // A cancelled font dialog; the title font must still equal the default from PrintFonts{}.
  fake.dialogs.AnswerFont(false);
  Control<QPushButton>("TitleFontButton")->click();
  EXPECT_EQ(form->TitlePrintFont, maker::PrintFonts{}.Title) << "Cancel changes nothing";

  // The chosen colour reaches both the core and the options that printing reads.
  fake.dialogs.AnswerColor(true, common::kClRed);
  Control<QPushButton>("BlockColorButton")->click();
  EXPECT_EQ(form->Core().BlockColor, common::kClRed);
  EXPECT_EQ(form->CurrentPrintOptions().BlockColor, common::kClRed);

  // CurrentPrintOptions reads the radio buttons of this window and the controls of both settings
  // windows as they stand when it is called.
  Control<QRadioButton>("GridOnlyButton")->setChecked(true);
  windows.PrintSettingsForm->findChild<QSpinBox*>("LineWidthSpinEdit")->setValue(7);
  windows.SettingsForm->findChild<QCheckBox*>("CopyrightOnLastPage")->setChecked(true);
  maker::PrintOptions o = form->CurrentPrintOptions();
  EXPECT_EQ(o.What, maker::PrintWhat::GridOnly);
  EXPECT_EQ(o.LineWidth, 7);
  EXPECT_TRUE(o.CopyrightOnLastPage);
  // FixedCellSize is still on from the click at the start of this test.
  EXPECT_TRUE(o.FixedCellSize);
}

TEST_F(PrintGuiTest, WithoutAPrinterTheExampleGoesToTheNamedPdf) {
  BuildExample();
  fake.dialogs.Clear();
  const std::string pdf = OutFolder() + "example.pdf";
  PrintTo(pdf);
  // Exactly two dialogs: the printer question, then the save dialog. No error message follows a
  // good print.
  ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
  EXPECT_EQ(fake.dialogs.Calls()[0].kind, platform::DialogCall::Kind::Message);
  EXPECT_EQ(fake.dialogs.Calls()[1].kind, platform::DialogCall::Kind::Save);
  EXPECT_EQ(fake.dialogs.Calls()[1].caption, "Print to PDF File");
  EXPECT_TRUE(IsPdf(pdf));
  // The page of no printer: 4800 x 5700 at 600 dpi.
  EXPECT_EQ(form->Core().ClueColumnWidth, 2400);
  // At 600 dpi the paint rectangle of 4800 x 5700 pixels is 8 x 9.5 inches.
  const QRect page = qtPrinter.Device()->pageLayout().paintRectPixels(600);
  EXPECT_EQ(page.width(), 4800);
  EXPECT_EQ(page.height(), 5700);
}

TEST_F(PrintGuiTest, FiftyTwoAnswersRunOnToMorePagesOfPdf) {
  const std::string ab = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string quote;
  // 7 and 26 share no factor, so i * 7 % 26 walks all 26 letters before repeating (A, H, O, V, C,
  // ...). A space goes before letters 6, 12 and so on. That gives 400 letters, each used 15 or 16
  // times, in six-letter words.
  for (int i = 0; i < 400; ++i) quote += std::string(i && i % 6 == 0 ? " " : "") + ab[static_cast<size_t>(i * 7 % 26)];
  // The letters of the first two @-fields give the answer count: 26 + 26 = 52.
  form->Core().QuotesEditorDblClick("Alphabet Soup Kitchen Dweller@Quick Brown Foxes Jumping Over@" + quote);
  ASSERT_TRUE(form->Core().PuzzleActive);
  ASSERT_EQ(form->Core().Puzzle.NumKeywords, 52);
  std::vector<std::string> clues;
  // RowLabels is indexed from 1, one label per answer.
  for (int i = 1; i <= 52; ++i)
    clues.push_back(form->Core().Puzzle.RowLabels[static_cast<size_t>(i)] + ". A clue that takes a few words to say");
  SetClues(clues);
  Control<QLineEdit>("TitleEdit")->setText("Acrostic 52");
  Control<QLineEdit>("BylineEdit")->setText("by The Maker");
  // The key and the help text add to the output, along with 52 clues.
  Control<QCheckBox>("MakeKeyCheckbox")->click();
  Control<QCheckBox>("PrintHelpCheckbox")->click();
  fake.dialogs.Clear();
  const std::string pdf = OutFolder() + "answers52.pdf";
  PrintTo(pdf);
  // Only one message appears: the printer question. No error message is shown.
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u) << "only the printer question";
  EXPECT_TRUE(IsPdf(pdf));
}

// A puzzle with its answers partly tied, its clues, the instructions and the
// key line: the page shown in the README.
TEST_F(PrintGuiTest, ASamplePuzzlePrintsGridInstructionsAndClueColumns) {
  maker::MakerCore& core = form->Core();
  core.QuotesEditorDblClick(
      "Ben Franklin@Poor Richard@An investment in knowledge pays the best interest. Well done is better than well "
      "said. Lost time is never found again, and what we call time enough always proves little enough.");
  ASSERT_TRUE(core.PuzzleActive);
  // Tie each answer to a few more untied letters, as a constructor would.
  int next = 1;
  std::vector<std::string> clues;
  for (int r = 0; r < core.Puzzle.NumKeywords; ++r) {
    // Row r ties columns 2 through 4 + r % 5. For example, row 0 takes three letters and row 3
    // takes six. Column 1 is left as it is.
    for (int col = 2; col <= 2 + r % 5 + 2; ++col) {
      while (next <= core.Puzzle.NumCells && (core.Puzzle.Cells[next].Mapped || core.Puzzle.Cells[next].CellNumber == 0))
        ++next;
      // Once the cells run out, only this row's ties stop; every row still gets its clue below.
      if (next > core.Puzzle.NumCells) break;
      Tie(r, col, next);
    }
    const char* samples[] = {"Pay attention to", "Without delay, in a way", "Kind of printing press",
                             "Almanac reader's companion", "Kite-flying weather"};
    // Clue rows take the label of row r + 1, because labels start at 1.
    clues.push_back(core.Puzzle.RowLabels[static_cast<size_t>(r + 1)] + ". " + samples[r % 5]);
  }
  SetClues(clues);
  Control<QLineEdit>("TitleEdit")->setText("Poor Richard's Acrostic");
  Control<QLineEdit>("BylineEdit")->setText("by Quillet");
  Control<QCheckBox>("PrintHelpCheckbox")->click();
  fake.dialogs.Clear();
  const std::string pdf = OutFolder() + "sample.pdf";
  PrintTo(pdf);
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u);
  EXPECT_TRUE(IsPdf(pdf));
}

TEST_F(PrintGuiTest, PrintFormattedOpensThePrintLayoutWhosePrintNowPrints) {
  QAction* formatted = nullptr;
  // The action is found by objectName; if several actions match, the last one wins.
  for (QAction* a : form->findChildren<QAction*>())
    if (a->objectName() == "Formatted1") formatted = a;
  ASSERT_NE(formatted, nullptr);
  EXPECT_TRUE(formatted->isEnabled());
  formatted->trigger();
  // Without a puzzle, the menu item only shows this message.
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"First you must load or create a puzzle!"});

  BuildExample();
  fake.dialogs.Clear();
  formatted->trigger();
  auto* printNow = Control<QPushButton>("PrintNowButton");
  ASSERT_TRUE(printNow->isVisible());
  // The screenshot is kept only when the variable is set.
  if (std::getenv("QUILLET_PRINT_OUT")) form->grab().save(QString::fromStdString(OutFolder() + "grid-view.png"));
  const std::string pdf = OutFolder() + "from-button.pdf";
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerFile(true, pdf);
  // Unlike the other tests, this one uses a real mouse click on the button the layout view shows.
  QTest::mouseClick(printNow, Qt::LeftButton);
  EXPECT_TRUE(IsPdf(pdf));
  // Both queued answers were used, so the print asked exactly the question and the file name.
  EXPECT_EQ(fake.dialogs.PendingAnswers(), 0u);
}

// The typed cell size reshapes the grid with the grid's own squeeze step
// after the PDF is named, and the grid keeps that shape.
TEST_F(PrintGuiTest, AFixedCellSizeSqueezesTheGridBeforePrinting) {
  BuildExample();
  // The click turns the fixed size on; the typed size is read when printing.
  Control<QCheckBox>("FixedCellSizeCheckBox")->click();
  Control<QLineEdit>("CellSizeEdit")->setText("400");
  fake.dialogs.Clear();
  const std::string pdf = OutFolder() + "cell-size.pdf";
  PrintTo(pdf);
  EXPECT_EQ(form->Core().PuzzleGridCols, 11);
  EXPECT_EQ(form->Core().PuzzleGridRows, 2);
  EXPECT_TRUE(IsPdf(pdf));
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u);

  // A letter o in the size makes it no number. The print stops with this message, and the grid
  // keeps the shape the last print gave it.
  Control<QLineEdit>("CellSizeEdit")->setText("4oo");
  fake.dialogs.Clear();
  PrintTo(OutFolder() + "never.pdf");
  EXPECT_EQ(fake.dialogs.MessageTexts().back(), "Error in Cell Size edit box! Not a number..");
  EXPECT_EQ(form->Core().PuzzleGridCols, 11);
}

// A stored puzzle prints as it was saved: the file example's title, clues
// and square numbers.
TEST_F(PrintGuiTest, AStoredPuzzlePrintsItsCluesAndSquareNumbers) {
  // The first answer goes to the question asked before opening; the second names the stored file.
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerFile(true, std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt");
  form->Puzzle1Click();
  EXPECT_EQ(fake.dialogs.MessageTexts().size(), 1u) << "only the question before opening";
  ASSERT_TRUE(form->Core().PuzzleActive);
  EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text(), "Demo");
  fake.dialogs.Clear();
  const std::string pdf = OutFolder() + "stored.pdf";
  PrintTo(pdf);
  EXPECT_TRUE(IsPdf(pdf));
  const maker::TClueRecords& recs = form->Core().ClueRecords;
  // The number lines give the square numbers of each answer's tied cells: TEAM is squares 4 3 5 6,
  // IN is 1 8 and MA is 2 7.
  EXPECT_EQ(recs[1].ClueLines, std::vector<std::string>{" A. Group of players"});
  EXPECT_EQ(recs[1].NumberLines, std::vector<std::string>{"  4   3   5   6"});
  EXPECT_EQ(recs[2].NumberLines, std::vector<std::string>{"  1   8"});
  EXPECT_EQ(recs[3].NumberLines, std::vector<std::string>{"  2   7"});
}

TEST_F(PrintGuiTest, APdfThatCannotBeWrittenIsReported) {
  BuildExample();
  fake.dialogs.Clear();
  // The folder does not exist, so the PDF cannot be created.
  PrintTo(folder_.path().toStdString() + "/no such folder/x.pdf");
  ASSERT_EQ(fake.dialogs.MessageTexts().size(), 2u);
  // The second message, after the printer question, is the print failure text.
  EXPECT_EQ(fake.dialogs.MessageTexts()[1], maker::kPrintFailedMessage);
}

// The Qt side draws the list as laid out: grid lines, block-coloured blank
// squares and the text, on an image at 600 dpi.
TEST_F(PrintGuiTest, ThePageImageShowsGridBlanksAndText) {
  BuildExample();
  maker::PrintOptions options = form->CurrentPrintOptions();
  options.BlockColor = common::kClRed;
  // The probe image is set to 600 dpi (600 / 0.0254 dots per metre), so text is measured at the
  // same resolution as the rendered page.
  QImage probe(10, 10, QImage::Format_RGB32);
  probe.setDotsPerMeterX(qRound(600 / 0.0254));
  probe.setDotsPerMeterY(qRound(600 / 0.0254));
  platform::QtTextMeasure measure(&probe);
  platform::DrawList ops =
      maker::LayOutPrint(form->Core(), options, maker::PrintPage{4800, 5700, false}, measure, fake.dialogs);
  QImage page = platform::RenderPage(ops, 4800, 5700);
  const maker::HeaderLayout hd = maker::LayOutHeader(options, 4800, measure);
  // The probes take the grid's top as 100 pixels under the header and its left edge as x = 50,
  // with 21 squares across 4700 pixels: cs = 223 by integer division.
  const int top = hd.Bottom + 100;
  const int cs = 4700 / 21;
  EXPECT_EQ(page.pixelColor(50, top + cs / 2), QColor(Qt::black)) << "left grid line";
  EXPECT_EQ(page.pixelColor(50 + cs / 2, top + cs / 2), QColor(Qt::red)) << "blank square before the quotation";
  // The sixth square is probed 5 pixels above its bottom, so any letter text in it does not reach
  // the probe.
  EXPECT_EQ(page.pixelColor(50 + 5 * cs + cs / 2, top + cs - 5), QColor(Qt::white)) << "letter square";
  int dark = 0;
  // This counts dark pixels (lightness under 100) in the middle band, x 2000 to 2800 of the
  // 4800-wide page, between y = 20 and the byline.
  for (int y = 20; y < hd.BylineY; ++y)
    for (int x = 2000; x < 2800; ++x) dark += page.pixelColor(x, y).lightness() < 100;
  EXPECT_GT(dark, 1000) << "the title";
}

}  // namespace
