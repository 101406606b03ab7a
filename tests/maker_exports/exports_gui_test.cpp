// Save Puzzle as Text, Save Puzzle Key as Text, Print > As Text, the puzzle
// information file and the Copyright button in the main window, headless:
// the files written, the questions in order, and what the printer was given.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPrinter>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/lines.h"
#include "common/paths.h"
#include "common/rtf/reader.h"
#include "maker/core/printing.h"
#include "maker/core/text_exports.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_printer.h"
#include "tests/maker_common/maker_window_fixture.h"
#include "tests/maker_pfile/pfile_fixture.h"

namespace {

using platform::DialogCall;
using platform::MsgResult;
using pfile_test::ReadBytes;

const std::vector<std::string> kExampleInfo = {"Demo", "Club puzzle 7", "", "Acrostic: Tim ", "", "I met a man", "",
                                               "A. TEAM", "B. IN", "C. MA"};

// Dialogs that also keep the text each input box showed.
class ShownInputDialogs : public platform::FakeDialogs {
 public:
  bool InputBox(const std::string& caption, const std::string& prompt, std::string& value) override {
    shown.push_back(value);
    return FakeDialogs::InputBox(caption, prompt, value);
  }
  // The hook runs before the fake returns its queued answer, so a test can inspect the window as
  // it stands while the file dialog is open.
  bool Execute(platform::FileDialog& dialog, bool save) override {
    if (onExecute) onExecute();
    return FakeDialogs::Execute(dialog, save);
  }
  // These are default values in call order. The base Clear() cannot reach this member, so tests
  // clear it themselves after Clear().
  std::vector<std::string> shown;
  std::function<void()> onExecute;  // what the window shows while a file dialog is open
};

// Builds a headless main window whose dialogs are the recording fake. Each test queues answers,
// triggers a menu command by name, then checks the dialog record, the files written and the
// printer jobs.
class ExportsWindowTest : public maker_test::MakerWindowFixture<> {
 protected:
  // The fake dialogs must be placed in the ports before TForm1 is constructed, because the form
  // takes its ports at construction. Clear() comes last, so dialog calls made while the window
  // starts up are not counted by the tests.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    platform::Ports ports = fake.ports();
    ports.dialogs = &dialogs;
    windows = maker_gui::CreateSecondaryWindows();
    form = std::make_unique<maker_gui::TForm1>(ports, "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->AttachSettingsForm(windows.SettingsForm.get());
    form->show();
    dialogs.Clear();
  }
  void TearDown() override {
    MakerWindowFixture::TearDown();
    windows = {};
  }
  std::string Folder() const { return common::ProgramFolder(); }
  // Opens the example puzzle file (byline "by Anonymous") under the given name.
  void OpenExample(const std::string& name = "demo.qlt") {
    // The example is copied into the program folder under the requested name, so tests that save
    // next to it get names derived from that name.
    const std::string path = Folder() + name;
    ASSERT_TRUE(common::WriteFileAtomic(path, ReadBytes(pfile_test::DataPath("example.qlt"))));
    // Marking the puzzle changed makes opening ask about the current puzzle first. The queued Yes
    // answers that question, and the file answer picks the copy.
    form->Core().PuzzleChanged = true;
    dialogs.AnswerMessage(MsgResult::Yes);
    dialogs.AnswerFile(true, path);
    Trigger("Puzzle1");
    ASSERT_TRUE(form->Core().PuzzleActive);
    ASSERT_EQ(Control<QLineEdit>("BylineEdit")->text(), "by Anonymous");
    // Both the call record and the shown defaults are emptied, so each test counts only its own
    // dialogs.
    dialogs.Clear();
    dialogs.shown.clear();
  }
  std::vector<std::string> OutputLines() { return platform::GetLines(Control<QTextEdit>("OutputEditor")); }
  std::string Fixture(const char* name) {
    return ReadBytes(std::string(QUILLET_TEST_DATA) + "/maker_exports/" + name);
  }
  // Returns the kinds of the recorded dialogs in the order they were shown, so a test can compare
  // whole sequences such as a message followed by a save.
  std::vector<DialogCall::Kind> Kinds() const {
    std::vector<DialogCall::Kind> kinds;
    for (const DialogCall& call : dialogs.Calls()) kinds.push_back(call.kind);
    return kinds;
  }

  ShownInputDialogs dialogs;
  maker_gui::SecondaryWindows windows;
};

// With no puzzle, each export command shows exactly one message and stops. The Print As Text
// wording differs from that of the two save commands.
TEST_F(ExportsWindowTest, CommandsNeedAPuzzle) {
  // The output editor is preloaded so the test can show that a refused command leaves its text
  // alone.
  platform::SetLines(Control<QTextEdit>("OutputEditor"), {"kept"});
  struct Case {
    const char* command;
    const char* message;
  };
  for (const Case& c : {Case{"SavePuzzleasText1", "First you must load a puzzle!"},
                        Case{"SavePuzzleKey1", "First you must load a puzzle!"},
                        Case{"AsText1", "First you must load or create a puzzle"}}) {
    SCOPED_TRACE(c.command);
    dialogs.Clear();
    Trigger(c.command);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message});
    // Exactly one call means no file dialog and no other question followed the message.
    EXPECT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(OutputLines(), std::vector<std::string>{"kept"});
  }
  EXPECT_TRUE(fake.printer.jobs.empty());
}

TEST_F(ExportsWindowTest, SavesTheTextsOfTheExample) {
  OpenExample();
  struct Case {
    const char* command;
    MsgResult gridAnswer;
    const char* title;
    const char* fixture;
    size_t lines;
  };
  // Only Save Puzzle as Text asks about the text grid. The key always includes it, which is why
  // the key has 22 lines against 20 for the puzzle text with its grid.
  const Case cases[] = {
      {"SavePuzzleasText1", MsgResult::Yes, "Save Puzzle as Text", "puzzle_text.txt", 20},
      {"SavePuzzleasText1", MsgResult::No, "Save Puzzle as Text", "puzzle_text_no_grid.txt", 12},
      {"SavePuzzleKey1", MsgResult::Yes, "Save Puzzle Key as Text File", "key_text.txt", 22},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    dialogs.Clear();
    // Each case gets a new file name, so no overwrite question appears and consumes an answer
    // meant for something else.
    const std::string path = Folder() + "out" + std::to_string(++n) + ".txt";
    const bool asks = std::string(c.command) == "SavePuzzleasText1";
    if (asks) dialogs.AnswerMessage(c.gridAnswer);
    dialogs.AnswerFile(true, path);
    Trigger(c.command);

    const std::vector<DialogCall::Kind> expected =
        asks ? std::vector<DialogCall::Kind>{DialogCall::Kind::Message, DialogCall::Kind::Save}
             : std::vector<DialogCall::Kind>{DialogCall::Kind::Save};
    EXPECT_EQ(Kinds(), expected);
    if (asks) EXPECT_EQ(dialogs.Calls()[0].text, "Include Puzzle grid made of text chars?");
    EXPECT_EQ(dialogs.Calls().back().caption, c.title);
    EXPECT_EQ(ReadBytes(path), Fixture(c.fixture));
    EXPECT_EQ(OutputLines().size(), c.lines);
    // The editor shows exactly what was written: its lines joined with CRLF equal the file bytes.
    EXPECT_EQ(common::JoinLinesCrLf(OutputLines()), Fixture(c.fixture));
    EXPECT_EQ(form->OutputFile, path);
    EXPECT_TRUE(form->OutputEditorRich);
    EXPECT_TRUE(Control<QTextEdit>("OutputEditor")->isVisible());
    // No queued answer is left over, which proves no expected question was skipped.
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);
  }
}

// Cancelling the file dialog, or refusing to overwrite, still leaves the built text in the editor.
// The file on disk keeps its old contents, and OutputFile does not take the refused path.
TEST_F(ExportsWindowTest, CancelOrRefusedOverwriteKeepsTheFileAndTheText) {
  OpenExample();
  const std::string path = Folder() + "kept.txt";
  ASSERT_TRUE(common::WriteFileAtomic(path, "old"));

  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(false);
  Trigger("SavePuzzleasText1");
  EXPECT_EQ(common::JoinLinesCrLf(OutputLines()), Fixture("puzzle_text.txt"));

  dialogs.Clear();
  // These answers are for the file dialog and for the overwrite question it raises, because the
  // chosen path already holds "old".
  dialogs.AnswerFile(true, path);
  dialogs.AnswerMessage(MsgResult::No);
  Trigger("SavePuzzleKey1");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"File " + path + " exists! Overwrite ?"});
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(common::JoinLinesCrLf(OutputLines()), Fixture("key_text.txt"));
  EXPECT_NE(form->OutputFile, path);
}

// Adds a helper that builds a hand-made puzzle straight through the core, so the print tests do
// not depend on the example file.
class PrintAsTextTest : public ExportsWindowTest {
 protected:
  // A 43-cell quotation: 21 columns by 3 rows once built.
  void Build43() {
    maker::MakerCore& core = form->Core();
    // The quotation has 43 characters counting spaces, and each one is a cell. 21 columns by 3
    // rows gives 63 squares, which holds all 43.
    core.QuotesEditorDblClick("Tim@@I met a man who sold hats in the park today");
    ASSERT_TRUE(core.PuzzleActive);
    ASSERT_EQ(core.Puzzle.NumCells, 43);
    ASSERT_EQ(core.PuzzleGridCols, 21);
    ASSERT_EQ(core.PuzzleGridRows, 3);
    dialogs.Clear();
  }
};

// With a printer ready, Print As Text squeezes the grid to 14 columns and then hands the editor
// lines to the printer. The queued answers are Ok to the opening notice, Yes to the text grid, and
// Cancel in the save dialog.
TEST_F(PrintAsTextTest, NarrowsTheGridThenPrintsTheEditorLines) {
  Build43();
  fake.printer.info.ready = true;
  form->PrinterReady = true;
  dialogs.AnswerMessage(MsgResult::Ok);
  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(false);
  Trigger("AsText1");

  maker::MakerCore& core = form->Core();
  // 14 columns by 3 rows gives 42 squares, one short of 43, so the narrowed grid needs 4 rows.
  EXPECT_EQ(core.PuzzleGridCols, 14);
  EXPECT_EQ(core.PuzzleGridRows, 4);
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{" You will have a chance to save, or not, then Printing will begin ",
                                      "Include Puzzle grid made of text chars?"}));
  EXPECT_EQ(Kinds(), (std::vector<DialogCall::Kind>{DialogCall::Kind::Message, DialogCall::Kind::Message,
                                                    DialogCall::Kind::Save}));
  const std::vector<std::string> lines = OutputLines();
  // The count is 3 header lines (title, byline and the top separator), then 4 lines for each of
  // the 4 grid rows, 1 blank line, and 4 lines for each of the 3 answers. That totals 32. The same
  // formula gives the example's 20 lines with its single row.
  ASSERT_EQ(lines.size(), 3u + 4 * 4 + 1 + 4 * 3);
  for (size_t i = 2; i <= 18; ++i) EXPECT_EQ(lines[i].size(), 113u) << i;

  ASSERT_EQ(fake.printer.jobs.size(), 1u);
  const platform::FakePrinter::Job& job = fake.printer.jobs[0];
  // The printer receives the editor's lines unchanged, in bold Courier New at 8 points, sent to
  // the printer rather than to a PDF file.
  EXPECT_EQ(job.lines, lines);
  EXPECT_EQ(job.font.name, "Courier New");
  EXPECT_EQ(job.font.size, 8);
  EXPECT_TRUE(job.font.bold);
  EXPECT_FALSE(job.toPdf);
}

TEST_F(PrintAsTextTest, FitWarningComesBeforeTheGridQuestion) {
  Build43();
  // A page height of 100 leaves room for no grid, which forces the fit warning. Only the first
  // message has a queued answer here.
  form->Core().PrinterPageHeight = 100;  // no grid fits
  dialogs.AnswerMessage(MsgResult::Ok);
  Trigger("AsText1");
  const std::vector<std::string> messages = dialogs.MessageTexts();
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages.front(), " You will have a chance to save, or not, then Printing will begin ");
  EXPECT_EQ(messages[1], "WARNING: Grid will not fit on the page at this size!");
  EXPECT_EQ(messages[messages.size() - 1], "Include Puzzle grid made of text chars?");
  // Even after the warning the command goes on to the grid question and the save dialog.
  EXPECT_EQ(Kinds().back(), DialogCall::Kind::Save);
}

TEST_F(PrintAsTextTest, WithoutAPrinterTheLinesGoToTheNamedPdf) {
  Build43();
  form->Core().PuzzleFileName = Folder() + "hats.qlt";
  fake.printer.info.ready = false;
  form->PrinterReady = false;
  // The offline question separates its sentences with carriage returns.
  const std::string offline =
      "Printer appears to be off line!\rDo you want to try printing anyway? This may produce an error.\rTry anyway?";

  // No: nothing is printed, but the text was built and offered for saving.
  dialogs.AnswerMessage(MsgResult::Ok);
  dialogs.AnswerMessage(MsgResult::No);  // no text grid
  dialogs.AnswerFile(false);
  dialogs.AnswerMessage(MsgResult::No);  // not all the same
  Trigger("AsText1");
  // The grid is narrowed before the printer is checked, so it stays at 14 columns even though
  // nothing is printed.
  EXPECT_EQ(form->Core().PuzzleGridCols, 14);
  EXPECT_EQ(dialogs.MessageTexts(),
            (std::vector<std::string>{" You will have a chance to save, or not, then Printing will begin ",
                                      "Include Puzzle grid made of text chars?", offline,
                                      "Exiting the Print function. Connect printer and try again."}));
  // There are 12 lines: 4 for each of the 3 answers and no grid, because the grid question was
  // answered No.
  EXPECT_EQ(OutputLines().size(), 12u);
  EXPECT_TRUE(fake.printer.jobs.empty());

  // Yes: the PDF dialog of Print Now, offering the puzzle's name.
  dialogs.Clear();
  // The suggested name comes from the puzzle's file name, but the path that comes back from the
  // dialog is the one the job writes to.
  const std::string pdf = Folder() + "hats text.pdf";
  dialogs.AnswerMessage(MsgResult::Ok);
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(false);
  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(true, pdf);
  Trigger("AsText1");
  const DialogCall& named = dialogs.Calls().back();
  EXPECT_EQ(named.kind, DialogCall::Kind::Save);
  EXPECT_EQ(named.caption, "Print to PDF File");
  EXPECT_EQ(named.filter, "PDF Files|*.pdf|All Files|*.*");
  EXPECT_EQ(named.text, "hats.pdf");
  ASSERT_EQ(fake.printer.jobs.size(), 1u);
  EXPECT_TRUE(fake.printer.jobs[0].toPdf);
  EXPECT_EQ(fake.printer.jobs[0].pdfPath, pdf);
  // The PDF job receives the same lines as the editor shows.
  EXPECT_EQ(fake.printer.jobs[0].lines, OutputLines());

  // Cancel in the PDF dialog prints nothing.
  dialogs.Clear();
  fake.printer.jobs.clear();
  dialogs.AnswerMessage(MsgResult::Ok);
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(false);
  dialogs.AnswerMessage(MsgResult::Yes);
  // This cancels the PDF dialog, the second file dialog of the command. Nothing new is said after
  // it, so the offline question remains the last message.
  dialogs.AnswerFile(false);
  Trigger("AsText1");
  EXPECT_TRUE(fake.printer.jobs.empty());
  EXPECT_EQ(dialogs.MessageTexts().back(), offline);
}

// Calling PrintOutputEditor directly skips the export questions. The fake records the job even
// though it reports failure.
TEST_F(PrintAsTextTest, NotReadyOrFailingPrinterIsReported) {
  Build43();

  // A job that fails once opened: the print failure message, never silence.
  dialogs.Clear();
  form->PrinterReady = true;
  fake.printer.result = false;
  form->PrintOutputEditor();
  EXPECT_EQ(fake.printer.jobs.size(), 1u);
  // A failed job produces exactly one message, the print failure text.
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{maker::kPrintFailedMessage});

  // A grid already 14 columns wide or narrower keeps its shape.
  dialogs.Clear();
  fake.printer.result = true;
  // 10 columns by 5 rows gives 50 squares, which holds the 43 cells, and Print As Text leaves a
  // grid this narrow as it is.
  form->Core().PuzzleGridCols = 10;
  form->Core().PuzzleGridRows = 5;
  Trigger("AsText1");
  EXPECT_EQ(form->Core().PuzzleGridCols, 10);
  EXPECT_EQ(form->Core().PuzzleGridRows, 5);
}

// A squeeze that cannot narrow the grid further.
class StuckSqueezeForm : public maker_gui::TForm1 {
 public:
  using TForm1::TForm1;
  int squeezes = 0;

 protected:
  void SqueezeGrid1Click() override { ++squeezes; }
};

// Narrowing stops as soon as one squeeze leaves the column count unchanged. The command then
// prints the 21-column grid instead of looping forever.
TEST_F(PrintAsTextTest, NarrowingEndsWhenASqueezeChangesNothing) {
  platform::Ports ports = fake.ports();
  ports.dialogs = &dialogs;
  auto stuck = std::make_unique<StuckSqueezeForm>(ports, "/opt/quillet/Quillet3", std::vector<std::string>{});
  StuckSqueezeForm* window = stuck.get();
  // The fixture's form takes ownership of the new window, and window stays a non-owning pointer
  // that is valid while form holds it.
  form = std::move(stuck);
  form->FormCreate();
  form->show();
  Build43();
  Trigger("AsText1");
  EXPECT_EQ(window->squeezes, 1);
  EXPECT_EQ(form->Core().PuzzleGridCols, 21);
  EXPECT_EQ(fake.printer.jobs.size(), 1u);
}

// Prints a 52-answer text through the real Qt printer into a PDF file, then checks the page count
// that pdfinfo reports. At 4 lines per answer, the clues alone take 208 lines, which is more than
// one page.
TEST_F(PrintAsTextTest, QtJobPrintsAFiftyTwoAnswerTextToPdf) {
  maker::MakerCore& core = form->Core();
  core.QuotesEditorDblClick(
      "Abcdefghijklmnopqrstuvwxyz@Abcdefghijklmnopqrstuvwxyz@The quick brown fox jumps over the lazy dog. The "
      "quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog.");
  ASSERT_TRUE(core.PuzzleActive);
  ASSERT_EQ(core.Puzzle.NumKeywords, 52);
  while (core.PuzzleGridCols > 14) core.SqueezeGrid1Click();
  const std::vector<std::string> lines =
      maker::BuildPuzzleText(core, {form->ClueLines(), "Fifty-two", "by Test"}, true);

  platform::QtPrinter printer;
  printer.usePrinters = false;
  const std::string pdf = folder_.path().toStdString() + "/text.pdf";
  std::string error;
  ASSERT_TRUE(printer.PrintTextLines(lines, {"Courier New", 8, 0, true}, "Puzzle", pdf, &error)) << error;

  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(pdf)});
  // The external tool is optional. Without it the test is skipped rather than failed.
  if (!info.waitForFinished(10000) || info.exitCode() != 0) GTEST_SKIP() << "pdfinfo is not available";
  const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
  const qsizetype at = out.indexOf("Pages:");
  ASSERT_GE(at, 0);
  // Reads the number that follows the 6-character "Pages:" label on the same output line.
  const int pages = out.mid(at + 6).split('\n').front().trimmed().toInt();
  // H div h lines a page: the page's height over the font's line spacing.
  QPrinter device(QPrinter::HighResolution);
  device.setResolution(600);
  device.setOutputFormat(QPrinter::PdfFormat);
  QFont font = platform::FontSpecToQFont({"Courier New", 8, 0, true});
  font.setFixedPitch(true);
  font.setStyleHint(QFont::TypeWriter);
  const int perPage = printer.Probe().pageHeight / QFontMetrics(font, &device).lineSpacing();
  ASSERT_GT(perPage, 0);
  const int count = static_cast<int>(lines.size());
  EXPECT_GE(pages, 2);
  // The expected page count is the line count divided by lines per page, rounded up. For example,
  // 250 lines at 90 per page gives (250 + 89) / 90 = 3.
  EXPECT_EQ(pages, (count + perPage - 1) / perPage) << count << " lines, " << perPage << " a page";

  // If this environment variable names a folder, the first page is rendered there as a 60 dpi PNG
  // for inspection by eye.
  const char* keep = std::getenv("QUILLET_PRINT_OUT");
  if (keep && *keep) QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1",
                                                     QString::fromStdString(pdf), QString(keep) + "/text_page"});
}

// Answering No to the rich text question gives a plain file. The save dialog suggests the puzzle's
// name with .txt in the puzzle folder.
TEST_F(ExportsWindowTest, InformationFilePlainAndRich) {
  OpenExample("samplepuzzle1.qlt");
  const std::string plain = Folder() + "samplepuzzle1.txt";
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(true, plain);
  Trigger("SaveInfo");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Use RICHTEXT format? (No=Plaintext) "});
  const DialogCall& save = dialogs.Calls().back();
  EXPECT_EQ(save.kind, DialogCall::Kind::Save);
  EXPECT_EQ(save.text, "samplepuzzle1.txt");
  EXPECT_EQ(save.initialDir, form->PuzzleFolder);
  EXPECT_EQ(ReadBytes(plain), common::JoinLinesCrLf(kExampleInfo));
  // The ten lines hold 59 characters, and each line is followed by a CRLF pair, so 59 + 20 = 79
  // bytes.
  EXPECT_EQ(ReadBytes(plain).size(), 79u);
  // Not remembered; the editor ends plain, without wrap, in the puzzle view.
  EXPECT_NE(form->OutputFile, plain);
  EXPECT_FALSE(form->OutputEditorRich);
  EXPECT_EQ(Control<QTextEdit>("OutputEditor")->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_TRUE(Control<QPushButton>("PuzzleViewButton")->isChecked());
  // The save leaves no default extension behind on the shared SaveDialog1.
  EXPECT_TRUE(form->SaveDialog1.defaultExt.empty());

  dialogs.Clear();
  // The rich file suggests .rtf and holds the same lines as paragraphs. Each checked line's first
  // run carries its own font, with the size in half points, so 20 points is 40.
  const std::string rich = Folder() + "samplepuzzle1.rtf";
  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(true, rich);
  Trigger("SaveInfo");
  EXPECT_EQ(dialogs.Calls().back().text, "samplepuzzle1.rtf");
  const common::RtfDocument doc = common::ReadRtf(ReadBytes(rich));
  EXPECT_EQ(common::ParagraphLines(doc), kExampleInfo);
  struct Font {
    size_t line;
    const char* name;
    int points;
  };
  for (const Font& f : {Font{0, "Times New Roman", 20}, Font{1, "Arial", 11}, Font{3, "Arial", 12},
                        Font{5, "Times New Roman", 12}, Font{7, "Courier", 12}}) {
    SCOPED_TRACE(f.line);
    ASSERT_FALSE(doc.paragraphs[f.line].runs.empty());
    EXPECT_EQ(doc.paragraphs[f.line].runs[0].format.fontName, f.name);
    EXPECT_EQ(doc.paragraphs[f.line].runs[0].format.halfPoints, f.points * 2);
  }
  EXPECT_FALSE(form->OutputEditorRich);
}

// Each text export puts its text in Courier New 8 in the output view, even when the user then
// cancels. Resetting the font to Times on each pass makes the second command set the font itself.
TEST_F(ExportsWindowTest, TextExportsShowTheirTextInTheOutputFont) {
  OpenExample();
  auto* output = Control<QTextEdit>("OutputEditor");
  for (const char* command : {"SavePuzzleasText1", "SavePuzzleKey1"}) {
    SCOPED_TRACE(command);
    output->setFont(QFont("Times New Roman", 14));
    dialogs.Clear();
    dialogs.onExecute = [&] {
      // While the user names the file, the text stands in Courier New 8.
      EXPECT_EQ(output->font().family(), "Courier New");
      EXPECT_EQ(output->font().pointSize(), 8);
      EXPECT_EQ(output->document()->defaultFont().family(), "Courier New");
      EXPECT_TRUE(Control<QPushButton>("OutPutViewButton")->isChecked());
    };
    dialogs.AnswerFile(false);
    Trigger(command);
    dialogs.onExecute = nullptr;
    EXPECT_EQ(output->font().family(), "Courier New");
    EXPECT_EQ(output->font().pointSize(), 8);
  }
}

// Each command sets its own caption on the shared save dialog, so the key export's caption does
// not carry over to the information file.
TEST_F(ExportsWindowTest, InformationFileSaveHasItsOwnTitle) {
  OpenExample("samplepuzzle1.qlt");
  // The key export first, which leaves its own title on the shared dialog.
  dialogs.AnswerFile(false);
  Trigger("SavePuzzleKey1");
  ASSERT_EQ(dialogs.Calls().back().caption, "Save Puzzle Key as Text File");
  dialogs.Clear();
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(false);
  Trigger("SaveInfo");
  EXPECT_EQ(dialogs.Calls().back().kind, DialogCall::Kind::Save);
  EXPECT_EQ(dialogs.Calls().back().caption, "Save Puzzle Information File");
}

// The window starts in the puzzle view on each pass. This shows it is the information save that
// switches to the wrapped output view for the file dialog, for plain and rich alike.
TEST_F(ExportsWindowTest, InformationFileIsShownWrappedInTheOutputViewWhileSaving) {
  OpenExample("samplepuzzle1.qlt");
  auto* output = Control<QTextEdit>("OutputEditor");
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "rich" : "plain");
    form->PuzzleViewButtonClick();
    bool seen = false;
    dialogs.onExecute = [&] {
      seen = true;
      EXPECT_EQ(output->lineWrapMode(), QTextEdit::WidgetWidth);
      EXPECT_TRUE(output->isVisibleTo(form.get()));
      EXPECT_TRUE(Control<QPushButton>("OutPutViewButton")->isChecked());
      EXPECT_FALSE(Control<QPushButton>("PuzzleViewButton")->isChecked());
      EXPECT_EQ(platform::GetLines(output), kExampleInfo);
      EXPECT_EQ(form->MenuItem("Wordwrap3")->text(), "No Wrap");
    };
    dialogs.AnswerMessage(rich ? MsgResult::Yes : MsgResult::No);
    dialogs.AnswerFile(false);
    Trigger("SaveInfo");
    EXPECT_TRUE(seen);
    dialogs.onExecute = nullptr;
    // Afterwards: no wrap, the puzzle view.
    EXPECT_EQ(output->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_TRUE(Control<QPushButton>("PuzzleViewButton")->isChecked());
    dialogs.Clear();
  }
}

TEST_F(ExportsWindowTest, InformationFilePromptsAtFreshStart) {
  // Empty title, Cancel: an empty first line; the copyright is not asked for.
  const std::string path = Folder() + "fresh.txt";
  dialogs.AnswerInput(false);
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(true, path);
  Trigger("SaveInfo");
  // One input box means that only the title was asked for.
  ASSERT_EQ(dialogs.CountOf(DialogCall::Kind::InputBox), 1);
  EXPECT_EQ(dialogs.Calls()[0].caption, "Input Box");
  EXPECT_EQ(dialogs.Calls()[0].text, "Enter Puzzle Title: ");
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{""});
  EXPECT_EQ(ReadBytes(path),
            common::JoinLinesCrLf({"", "Puzzle \xA9 2003 by", "", "Acrostic:  ", "", "", ""}));

  // A blank-only title is asked again and the answer kept as typed; an empty
  // copyright is offered with the year, and Cancel leaves it empty.
  dialogs.Clear();
  dialogs.shown.clear();
  // A title of blanks alone counts as no title and is asked for again, although the box offers an
  // empty string and not the blanks.
  Control<QLineEdit>("TitleEdit")->setText("   ");
  form->Core().CopyrightText = " ";
  dialogs.AnswerInput(true, " My Title ");
  dialogs.AnswerInput(false);
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(true, path);
  dialogs.AnswerMessage(MsgResult::Yes);
  Trigger("SaveInfo");
  ASSERT_EQ(dialogs.CountOf(DialogCall::Kind::InputBox), 2);
  EXPECT_EQ(dialogs.Calls()[1].caption, "Input Box");
  EXPECT_EQ(dialogs.Calls()[1].text, "Enter Copyright string : ");
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"", "\xA9 2024"}));
  EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text(), " My Title ");
  EXPECT_EQ(form->Core().CopyrightText, " ");
  // The information file's overwrite question has its own wording, different from the text
  // exports' question.
  EXPECT_EQ(dialogs.MessageTexts().back(), "File exists! Save anyway? ");
  EXPECT_EQ(ReadBytes(path), common::JoinLinesCrLf({" My Title ", " ", "", "Acrostic:  ", "", "", ""}));

  // OK takes the copyright answer.
  dialogs.Clear();
  dialogs.AnswerInput(true, "Mine");
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(false);
  Trigger("SaveInfo");
  EXPECT_EQ(form->Core().CopyrightText, "Mine");
}

// A refused overwrite keeps the old bytes. A path inside a folder that does not exist makes the
// save report that it could not save.
TEST_F(ExportsWindowTest, InformationFileRefusedOrFailedSave) {
  OpenExample();
  const std::string path = Folder() + "demo.txt";
  ASSERT_TRUE(common::WriteFileAtomic(path, "old"));
  dialogs.AnswerMessage(MsgResult::No);
  dialogs.AnswerFile(true, path);
  dialogs.AnswerMessage(MsgResult::No);
  Trigger("SaveInfo");
  EXPECT_EQ(ReadBytes(path), "old");

  dialogs.Clear();
  // Switching to the output view first shows that even a failed save returns the editor to plain,
  // unwrapped text in the puzzle view.
  form->OutPutViewButtonClick();
  const std::string bad = Folder() + "missing/folder/demo.rtf";
  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(true, bad);
  Trigger("SaveInfo");
  EXPECT_EQ(dialogs.MessageTexts().back(), "Could not save " + bad);
  EXPECT_FALSE(form->OutputEditorRich);
  EXPECT_EQ(Control<QTextEdit>("OutputEditor")->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_TRUE(Control<QPushButton>("PuzzleViewButton")->isChecked());
}

// Text typed in the title and the clues that 8-bit text cannot hold: each
// plain save asks after its overwrite question; No keeps the file and the
// names, Yes writes "?" for those characters.
TEST_F(ExportsWindowTest, PlainSavesAskBeforeWritingTypedCharactersAsQuestionMarks) {
  OpenExample();
  const QString title = QString::fromUtf8("\u0414\u0435\u043c\u043e");
  Control<QLineEdit>("TitleEdit")->setText(title);
  QTextEdit* clues = Control<QTextEdit>("Cluelist");
  QStringList clueLines = clues->toPlainText().split(QLatin1Char('\n'));
  clueLines[0] = QString::fromUtf8("A. \u041a\u043e\u0442");
  clues->setPlainText(clueLines.join(QLatin1Char('\n')));
  struct Case {
    const char* command;
    std::vector<MsgResult> first;  // the questions before the file dialog
    size_t lost;
    bool overwriteNamesFile;
    bool withTitle, withClue;
  };
  // The lost counts are 4 title characters plus 3 clue characters, which gives 7. Without the grid
  // only the clue's 3 are lost, since that text starts at answer A's clue. The information file
  // loses only the title's 4, because it lists answers, not clues.
  const Case cases[] = {
      {"SavePuzzleasText1", {MsgResult::Yes}, 7, true, true, true},
      {"SavePuzzleasText1", {MsgResult::No}, 3, true, false, true},
      {"SavePuzzleKey1", {}, 7, true, true, true},
      {"SaveInfo", {MsgResult::No}, 4, false, true, false},
      {"Puzzle2", {}, 7, true, true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = Folder() + "typed" + std::to_string(++n) + ".txt";
    ASSERT_TRUE(common::WriteFileAtomic(path, "old"));
    // The text exports and the puzzle save name the file in their overwrite question, while the
    // information file uses its own fixed wording.
    const std::string overwrite = c.overwriteNamesFile ? "File " + path + " exists! Overwrite ?" : "File exists! Save anyway? ";
    const std::string question = std::to_string(c.lost) +
                                 " characters of this text are outside Windows-1252 and cannot be written as plain "
                                 "text: they would be saved as \"?\". Save all the same?";
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.lost) + (answer == MsgResult::Yes ? " Yes" : " No"));
      const std::string outputFile = form->OutputFile, puzzleFile = form->Core().PuzzleFileName;
      // Marking the puzzle changed lets the test show that neither answer marks it saved, since
      // the typed text was not written whole.
      form->Core().PuzzleChanged = true;
      dialogs.Clear();
      for (MsgResult r : c.first) dialogs.AnswerMessage(r);
      dialogs.AnswerFile(true, path);
      // The overwrite question always comes before the question about characters that will be
      // lost, which is why it is second to last.
      dialogs.AnswerMessage(MsgResult::Yes);  // replace the file
      dialogs.AnswerMessage(answer);
      Trigger(c.command);
      const std::vector<std::string> texts = dialogs.MessageTexts();
      // Exactly the command's own opening questions plus these two appear, and nothing else is
      // asked.
      ASSERT_EQ(texts.size(), c.first.size() + 2);
      EXPECT_EQ(texts[texts.size() - 2], overwrite);
      EXPECT_EQ(texts.back(), question);
      EXPECT_EQ(dialogs.PendingAnswers(), 0u);
      const std::string bytes = ReadBytes(path);
      if (answer == MsgResult::No) {
        EXPECT_EQ(bytes, "old");
        // Saying No leaves both remembered file names as they were before the command.
        EXPECT_EQ(form->OutputFile, outputFile);
        EXPECT_EQ(form->Core().PuzzleFileName, puzzleFile);
      } else {
        EXPECT_EQ(bytes.find("\xD0"), std::string::npos);
        EXPECT_EQ(bytes.find("????\r\n") != std::string::npos, c.withTitle) << bytes;
        EXPECT_EQ(bytes.find("A. ???\r\n") != std::string::npos, c.withClue) << bytes;
      }
      // The typed text itself is left as it was, and is not yet saved whole.
      EXPECT_TRUE(form->Core().PuzzleChanged);
      EXPECT_EQ(Control<QLineEdit>("TitleEdit")->text(), title);
      EXPECT_EQ(clues->toPlainText().split(QLatin1Char('\n'))[0], clueLines[0]);
    }
  }
  // The rich information file keeps the title as typed, and so asks nothing.
  const std::string rich = Folder() + "typed.rtf";
  dialogs.Clear();
  dialogs.AnswerMessage(MsgResult::Yes);
  dialogs.AnswerFile(true, rich);
  Trigger("SaveInfo");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Use RICHTEXT format? (No=Plaintext) "});
  const common::RtfDocument doc = common::ReadRtf(ReadBytes(rich));
  ASSERT_FALSE(doc.paragraphs.empty());
  EXPECT_EQ(doc.paragraphs[0].Text(), U"\u0414\u0435\u043c\u043e");
}

TEST_F(ExportsWindowTest, CopyrightButtonEditsTheNotice) {
  QLineEdit* edit = windows.SettingsForm->findChild<QLineEdit*>("CopyrightEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), QString::fromUtf8("Puzzle \u00A9 2003 by"));
  QPushButton* button = Control<QPushButton>("CopyrightButton");
  ASSERT_TRUE(button->isEnabled());

  dialogs.AnswerInput(true, "Puzzle by me");
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].caption, "Copyright Notice");
  EXPECT_EQ(dialogs.Calls()[0].text, "(See General Settings for placement)");
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Puzzle \xA9 2003 by"});
  EXPECT_EQ(form->Core().CopyrightText, "Puzzle by me");
  EXPECT_EQ(edit->text(), "Puzzle by me");

  // An empty notice becomes the year's, and Cancel keeps that.
  dialogs.shown.clear();
  // An empty notice is replaced by the default one before the box opens. Cancel then keeps that
  // default in both the core and the edit, unlike the information file, where Cancel keeps a
  // blank.
  form->Core().CopyrightText = "";
  dialogs.AnswerInput(false);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"\xA9 2024"});
  EXPECT_EQ(form->Core().CopyrightText, "\xA9 2024");
  EXPECT_EQ(edit->text(), QString::fromUtf8("\u00A9 2024"));
}

}  // namespace
