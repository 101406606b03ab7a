// The grid picture window with the main window, headless on the fake ports:
// the picture's pixels, the side picture and its fitting, bad edits, the save
// as a bitmap and the start-up shape. QUILLET_SHOTS names a folder for screenshots.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "common/lines.h"
#include "common/text.h"
#include "tests/maker_picture/example_puzzle.h"
#include "maker/core/grid_view.h"
#include "maker/core/printing.h"
#include "maker/gui/bitmap_form.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/convert.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace {

using platform::MsgResult;

// The block colour that several tests give the core, so its squares can be told apart by pixel
// from the background and the lines.
constexpr common::WinColor kBlock = 0x336699;
// The exact message, trailing space included, that each redraw shows while the line width box
// holds something it cannot use.
const char* const kNumberError = "Numerical Error in values .. please Edit ";

// A failed read is not reported here; the tests that need the bytes check them afterwards, either
// for emptiness or for the bitmap header.
std::string ReadBytes(const std::string& path) {
  std::string bytes;
  common::ReadFileBytes(path, bytes);
  return bytes;
}

// A quotation of exactly n cells: letters with a blank after every fifth.
std::string Quotation(int n) {
  // Each cell is the letter 'A' + i % 26, except a blank wherever i % 5 == 2. For example, n = 7
  // gives "AB DEFG", and the blanks count among the n cells.
  std::string s;
  for (int i = 0; i < n; ++i) s += i % 5 == 2 ? ' ' : static_cast<char>('A' + i % 26);
  return s;
}

// Builds the main window and the picture window on the fixture's fake ports for each test. Start
// can also be called again inside a test to begin afresh, for example after a puzzle file has been
// placed in the program folder.
class BitmapFormTest : public maker_test::MakerWindowFixture<> {
 protected:
  // A fatal failure in the base set-up stops here, before any window is built on a half-made
  // fixture.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    Start();
  }
  // The program's start: the main window, then the other windows; the picture window takes the grid.
  void Start() {
    // The old picture window pointer is dropped first. The old main window is then destroyed while
    // the windows it was attached to still exist, and only after that are those windows replaced.
    bitmap = nullptr;
    form.reset();
    // With the old set released, the order is: the main window is created, the other windows are
    // created after it, and then the picture window is attached to it.
    windows = maker_gui::SecondaryWindows();
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    windows = maker_gui::CreateSecondaryWindows();
    form->AttachBitmapForm(windows.BitmapForm.get());
    bitmap = windows.BitmapForm.get();
    form->show();
    // Any message shown during start-up is cleared, so each test counts only the messages it
    // causes itself.
    fake.dialogs.Clear();
  }
  void TearDown() override {
    // The main window goes before the windows attached to it, as in Start.
    form.reset();
    windows = maker_gui::SecondaryWindows();
    MakerWindowFixture::TearDown();
  }
  template <class T = QWidget>
  T* Pic(const char* name) {
    // Finds the control by object name among the picture window's descendants. A missing control
    // is recorded as a failure that names it.
    T* c = bitmap->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void Trigger(const char* command) {
    // The action must exist and be enabled before it is triggered. Otherwise a disabled command
    // would silently do nothing and the test could pass for the wrong reason.
    QAction* action = form->MenuItem(command);
    ASSERT_NE(action, nullptr) << command;
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
  }
  void BuildExample() {
    // The example puzzle is built on the main window's core, and any fatal failure inside it stops
    // the test.
    ASSERT_NO_FATAL_FAILURE(picture_test::BuildExamplePuzzle(form->Core()));
  }

  void Build(int cells) {
    // A double click in the quotes editor on "A@@" plus the quotation builds the puzzle. The cell
    // count is then checked against n, so blanks count as cells.
    form->Core().QuotesEditorDblClick("A@@" + Quotation(cells));
    ASSERT_TRUE(form->Core().PuzzleActive);
    ASSERT_EQ(form->Core().Puzzle.NumCells, cells);
    // The test switches to the puzzle view and clears the messages that the build showed.
    form->PuzzleViewButtonClick();
    fake.dialogs.Clear();
  }
  QImage Picture() { return bitmap->Picture(); }
  // Converts the program's colour value to the Qt pixel value that QImage::pixel returns, so drawn
  // pixels can be compared with it.
  QRgb Rgb(common::WinColor c) { return platform::WinColorToQColor(c).rgb(); }
  std::string Folder() const { return common::ProgramFolder(); }

  maker_gui::SecondaryWindows windows;
  maker_gui::TBitmapForm* bitmap = nullptr;
};

// Every button of the window is a speed button: a click leaves the keyboard
// focus in the control the user was typing in.
TEST_F(BitmapFormTest, ItsSpeedButtonsLeaveTheFocusWhereItWas) {
  // None of these buttons may take the focus, checked by name one by one before the live click
  // below.
  for (const char* name : {"DrawgridButton", "LeftArrowButton", "RightArrowButton", "LabelFontButton",
                           "KeyFontButton", "BlockColorButton", "BkgdColorButton", "SpeedButton1", "SpeedButton3",
                           "SpeedButton2"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Pic<QPushButton>(name)->focusPolicy(), Qt::NoFocus);
  }
  BuildExample();
  bitmap->show();
  // The window is made active so the spin box can really hold the focus; the click is then a real
  // mouse click and not a call.
  QApplication::setActiveWindow(bitmap);
  QSpinBox* cellSize = Pic<QSpinBox>("CellsizeEdit");
  cellSize->setFocus();
  ASSERT_TRUE(cellSize->hasFocus());
  QTest::mouseClick(Pic<QPushButton>("DrawgridButton"), Qt::LeftButton);
  EXPECT_TRUE(cellSize->hasFocus());
}

TEST_F(BitmapFormTest, StartsWithItsDesignValues) {
  EXPECT_EQ(bitmap->windowTitle(), "Make Puzzle Grid Bitmap");
  EXPECT_EQ(Pic<QSpinBox>("CellsizeEdit")->value(), 23);
  EXPECT_EQ(Pic<QLineEdit>("LinewidthEdit")->text(), "1");
  EXPECT_TRUE(Pic<QCheckBox>("LabelsCheckBox")->isChecked());
  EXPECT_FALSE(Pic<QCheckBox>("KeyCheckBox")->isChecked());
  EXPECT_EQ(Pic<QSpinBox>("KeyVertical")->value(), 3);
  EXPECT_EQ(Pic<QSpinBox>("IndentEdit")->value(), 1);
  EXPECT_TRUE(Pic<QLineEdit>("ColsEdit")->isReadOnly());
  EXPECT_EQ(Pic<QPushButton>("LabelFontButton")->font().family(), "Small Fonts");
  EXPECT_EQ(Pic<QPushButton>("LabelFontButton")->font().pointSize(), 5);
  EXPECT_EQ(Pic<QPushButton>("KeyFontButton")->font().family(), "Arial");
  EXPECT_EQ(Pic<QPushButton>("KeyFontButton")->font().pointSize(), 8);
  EXPECT_EQ(Pic<QLabel>("LabelFontLabel")->font().pixelSize(), 8);
  EXPECT_EQ(Pic<QLabel>("KfontLabel")->font().pixelSize(), 16);
  EXPECT_TRUE(Pic<QLabel>("KfontLabel")->font().bold());
  EXPECT_EQ(bitmap->BitmapFileName, "Bitmap1.bmp");
  // The grid picture lies under the buttons.
  EXPECT_EQ(bitmap->children().indexOf(Pic<QLabel>("GridImage")), 0);
  auto* side = Control<QLabel>("SideBitMap");
  EXPECT_TRUE(side->isHidden());
  // This is the box that the fitting test's pictures must fit into: 350 wide and 460 high.
  EXPECT_EQ(side->geometry(), QRect(440, 49, 350, 460));
  EXPECT_FALSE(side->hasScaledContents());
}

TEST_F(BitmapFormTest, ExamplePictureHasItsSquaresNumbersAndLines) {
  BuildExample();
  form->Core().BlockColor = kBlock;
  Trigger("MakeGridBitmap1");
  EXPECT_TRUE(bitmap->isVisible());
  const QImage img = Picture();
  // 21 columns of 23-pixel squares plus one closing line give 21 * 23 + 1 = 484 pixels wide. The
  // single row gives 23 + 1 = 24 pixels high.
  ASSERT_EQ(img.size(), QSize(484, 24));
  EXPECT_EQ(Pic<QLabel>("GridImage")->size(), QSize(484, 24));
  EXPECT_EQ(Pic<QLineEdit>("ColsEdit")->text(), "21");
  EXPECT_EQ(Pic<QLineEdit>("RowsEdit")->text(), "1");
  // The squares of the example quotation, counted from 1, that are block squares. All other
  // squares keep the background colour.
  const std::vector<int> blocked = {1, 2, 3, 4, 5, 7, 11, 13, 17, 18, 19, 20, 21};
  for (int k = 1; k <= 21; ++k) {
    SCOPED_TRACE(k);
    const bool block = std::find(blocked.begin(), blocked.end(), k) != blocked.end();
    // Square k's centre lies at x = (k - 1) * 23 + 11, y = 11. For example, square 6 is sampled at
    // x = 126.
    EXPECT_EQ(img.pixel((k - 1) * 23 + 11, 11), block ? Rgb(kBlock) : Rgb(bitmap->BitmapBkgdColor));
  }
  // Every vertical line, at x = 0, 23, ..., 483, is checked at y = 17, which is below the corner
  // where a number is written.
  for (int c = 0; c <= 21; ++c) EXPECT_EQ(img.pixel(23 * c, 17), Rgb(bitmap->BitmapLineColor)) << c;
  // The top and bottom lines are checked in the middle of square 6, which is a letter square.
  for (int y : {0, 23}) EXPECT_EQ(img.pixel(5 * 23 + 12, y), Rgb(bitmap->BitmapLineColor)) << y;
  // Something is written in the top left of a numbered square.
  bool inked = false;
  // The top-left corner of square 6, which is not a block, is scanned for any pixel that is not
  // background, standing for its number.
  for (int y = 1; y < 10; ++y)
    for (int x = 5 * 23 + 1; x < 5 * 23 + 8; ++x) inked = inked || img.pixel(x, y) != Rgb(bitmap->BitmapBkgdColor);
  EXPECT_TRUE(inked);
  // The side picture is a copy.
  EXPECT_EQ(Control<QLabel>("SideBitMap")->pixmap().toImage().convertToFormat(img.format()), img);
}

TEST_F(BitmapFormTest, ColourButtonsPresetTheirColourAndRedraw) {
  // The example puzzle is built before the colours are set, so that every colour under test starts
  // at a known value.
  BuildExample();
  // Each colour starts apart from the others, so a dialog preset with the
  // wrong one shows.
  bitmap->BitmapBkgdColor = 0x112233;
  bitmap->BitmapLineColor = 0x445566;
  form->Core().BlockColor = 0x778899;
  struct Case { const char* button; common::WinColor before, color; int x, y; };
  // Each case samples a pixel drawn in the colour that its button sets. The background is sampled
  // inside square 6. The line colour is sampled at x = 23, the line between squares 1 and 2. The
  // block colour is sampled at the centre of square 1, which is a block.
  const Case cases[] = {{"BkgdColorButton", 0x112233, 0x00EEDD, 5 * 23 + 11, 14},
                        {"SpeedButton1", 0x445566, 0x0000AA, 23, 14},
                        {"BlockColorButton", 0x778899, 0x550055, 11, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fake.dialogs.Clear();
    // The dialog is made to answer OK with the case's colour.
    fake.dialogs.AnswerColor(true, c.color);
    Pic<QPushButton>(c.button)->click();
    EXPECT_EQ(Picture().pixel(c.x, c.y), Rgb(c.color));
    // Cancel keeps the colour and still redraws.
    fake.dialogs.AnswerColor(false);
    // Cancel is clicked with the colour already changed, so a redraw that falls back to the old
    // colour would show at the same pixel.
    Pic<QPushButton>(c.button)->click();
    EXPECT_EQ(Picture().pixel(c.x, c.y), Rgb(c.color));
    // The dialog opened on the colour in force each time.
    ASSERT_EQ(fake.dialogs.Calls().size(), 2u);
    // The dialog is opened with the colour in force, written as a decimal number. It is the old
    // colour the first time and the OK'd one the second.
    EXPECT_EQ(fake.dialogs.Calls()[0].text, std::to_string(c.before));
    EXPECT_EQ(fake.dialogs.Calls()[1].text, std::to_string(c.color));
  }
  // The window's own fields keep the last colour that was accepted, after a cancel.
  EXPECT_EQ(bitmap->BitmapBkgdColor, 0x00EEDDu);
  EXPECT_EQ(bitmap->BitmapLineColor, 0x0000AAu);
}

TEST_F(BitmapFormTest, KeyVerticalMovesTheKeyLettersDown) {
  BuildExample();
  // Lines and blocks in their own colours, no labels: what is black is the key.
  bitmap->BitmapLineColor = 0x0000FF;
  form->Core().BlockColor = 0x00FF00;
  Pic<QCheckBox>("LabelsCheckBox")->setChecked(false);
  Pic<QCheckBox>("KeyCheckBox")->setChecked(true);
  auto topOfKey = [&] {
    // The rows are scanned from the top, and the result is the row of the first pixel whose three
    // channels are all below 80. It is -1 when there is none.
    const QImage image = Picture().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qRed(image.pixel(x, y)) < 80 && qGreen(image.pixel(x, y)) < 80 && qBlue(image.pixel(x, y)) < 80) return y;
    return -1;
  };
  // The measure starts from a key offset of 0, so every later offset can be read as a plain shift
  // from that start.
  Pic<QSpinBox>("KeyVertical")->setValue(0);
  const int at0 = topOfKey();
  ASSERT_GE(at0, 0) << "the key letters are drawn";
  // The key is expected to move down by exactly v pixels. The -2 case shows that an offset can
  // also move it above its place at 0.
  for (int v : {3, 6, -2}) {
    SCOPED_TRACE(v);
    Pic<QSpinBox>("KeyVertical")->setValue(v);
    EXPECT_EQ(topOfKey(), at0 + v);
  }
}

TEST_F(BitmapFormTest, IndentsAndFontsTakeTheirControlsChoice) {
  BuildExample();
  // One indent box sets both the left and the right label indent, while the top indent stays at 1.
  Pic<QSpinBox>("IndentEdit")->setValue(4);
  EXPECT_EQ(bitmap->LabelIndentLeft, 4);
  EXPECT_EQ(bitmap->LabelIndentRight, 4);
  EXPECT_EQ(bitmap->LabelIndentTop, 1);

  // A pointer to a member lets one loop check both font fields of the window.
  struct Case { const char* button; const char* holder; common::FontSpec maker_gui::TBitmapForm::*font; };
  const Case cases[] = {{"LabelFontButton", "LabelFontLabel", &maker_gui::TBitmapForm::LabelFont},
                        {"KeyFontButton", "KfontLabel", &maker_gui::TBitmapForm::KeyFont}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const common::FontSpec before = bitmap->*c.font;
    // A cancelled font dialog must leave the font exactly as it was.
    fake.dialogs.AnswerFont(false);
    Pic<QPushButton>(c.button)->click();
    EXPECT_EQ(bitmap->*c.font, before);
    const common::FontSpec chosen{"Courier New", 9};
    fake.dialogs.AnswerFont(true, chosen);
    Pic<QPushButton>(c.button)->click();
    EXPECT_EQ(bitmap->*c.font, chosen);
    EXPECT_EQ(Pic<QLabel>(c.holder)->font().family(), "Courier New");
  }
  // Two dialogs were opened for each of the two buttons, one cancelled and one accepted, making
  // four in all.
  EXPECT_EQ(fake.dialogs.CountOf(platform::DialogCall::Kind::Font), 4);
}

TEST_F(BitmapFormTest, BlockColourHereShowsInTheGridViewAndThePrint) {
  BuildExample();
  fake.dialogs.AnswerColor(true, kBlock);
  Pic<QPushButton>("BlockColorButton")->click();
  maker::MakerCore& core = form->Core();
  EXPECT_EQ(core.BlockColor, kBlock);
  platform::FakeTextMeasure measure;
  // Square (0, 0) of the example is a block. Its first draw operation is expected to fill it in
  // the colour chosen in the picture window, which shows that the core's colour is shared.
  const platform::DrawList cell = maker::DrawCell(core, 0, 0, {0, 0, 29, 29}, measure);
  ASSERT_FALSE(cell.empty());
  EXPECT_EQ(cell.front().color, kBlock);
  // The print layout must hold at least one filled rectangle in the same colour.
  const platform::DrawList page =
      maker::LayOutPrint(core, form->CurrentPrintOptions(), maker::PrintPage{}, measure, fake.dialogs);
  EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const platform::DrawOp& op) {
    return op.kind == platform::DrawOp::Kind::FillRect && op.color == kBlock;
  }));
}

TEST_F(BitmapFormTest, ArrowsReshapeThePuzzleGridWithinItsLimits) {
  // A 100-cell quotation starts at 21 columns, which leaves room to widen and narrow the grid.
  Build(100);
  auto* left = Pic<QPushButton>("LeftArrowButton");
  auto* right = Pic<QPushButton>("RightArrowButton");
  maker::MakerCore& core = form->Core();
  right->click();
  EXPECT_EQ(core.PuzzleGridCols, 22);
  EXPECT_EQ(Pic<QLineEdit>("ColsEdit")->text(), "22");
  // The picture is redrawn at once: 22 * 23 + 1 = 507 pixels wide.
  EXPECT_EQ(Picture().width(), 22 * 23 + 1);
  left->click();
  left->click();
  EXPECT_EQ(core.PuzzleGridCols, 20);
  // The number of rows is worked out again when the column count changes, and the rows box shows
  // it.
  EXPECT_EQ(Pic<QLineEdit>("RowsEdit")->text().toInt(), core.PuzzleGridRows);
  EXPECT_EQ(Picture().height(), core.PuzzleGridRows * 23 + 1);
  // No page-fit warning from the window's narrowing.
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  // From 20 columns, twelve clicks reach 8, and the rest of the twenty clicks leave it at 8.
  for (int i = 0; i < 20; ++i) left->click();
  EXPECT_EQ(core.PuzzleGridCols, 8);
  // Fifty clicks from 8 would reach 58, but the count stops at 52.
  for (int i = 0; i < 50; ++i) right->click();
  EXPECT_EQ(core.PuzzleGridCols, 52);
  // The pop-up's commands do the same.
  Trigger("Narrower1");
  EXPECT_EQ(core.PuzzleGridCols, 51);
  Trigger("Wider1");
  EXPECT_EQ(core.PuzzleGridCols, 52);
}

TEST_F(BitmapFormTest, WithoutAPuzzleTheGridKeepsItsShape) {
  maker::MakerCore& core = form->Core();
  ASSERT_FALSE(core.PuzzleActive);
  // The grid's shape is kept so it can be compared after every command has been tried without a
  // puzzle.
  const int cols = core.PuzzleGridCols, rows = core.PuzzleGridRows;
  Pic<QPushButton>("LeftArrowButton")->click();
  Pic<QPushButton>("RightArrowButton")->click();
  Trigger("Narrower1");
  Trigger("Wider1");
  form->CalculateSideBitmap();
  EXPECT_EQ(core.PuzzleGridCols, cols);
  EXPECT_EQ(core.PuzzleGridRows, rows);
  // The picture is still drawn without a puzzle.
  EXPECT_FALSE(Picture().isNull());
}

TEST_F(BitmapFormTest, CellsizeCommandsStayWithinEightAndHundredTwenty) {
  auto* size = Pic<QSpinBox>("CellsizeEdit");
  // The square size starts at 23, so one step makes it 24. The picture's width follows, as 24 *
  // columns + 1.
  Trigger("IncreaseCellsize1");
  EXPECT_EQ(size->value(), 24);
  EXPECT_EQ(Picture().width(), 24 * form->Core().PuzzleGridCols + 1);
  // Past 120 and below 8 the commands leave the square size unchanged. The geometry used for
  // drawing takes the same value as the box.
  size->setValue(120);
  Trigger("IncreaseCellsize1");
  EXPECT_EQ(size->value(), 120);
  size->setValue(8);
  Trigger("DecreaseCellsize1");
  EXPECT_EQ(size->value(), 8);
  EXPECT_EQ(bitmap->GridBitmapGeometry.CellSize, 8);
}

TEST_F(BitmapFormTest, FittingFindsColumnsAndSquareSizeForTheBox) {
  struct Case { int cells, cols, rows, size, width, height; bool labels; int keyVertical; };
  // Each case gives columns * rows at least the cell count, for example 9 * 12 = 108 >= 100. The
  // picture's size is then columns * size + 1 by rows * size + 1, for example 9 * 36 + 1 = 325 and
  // 12 * 36 + 1 = 433. Every width stays within 350 and every height within 460. Only the
  // 1000-cell case turns the labels off and sets the key offset to 0.
  const Case cases[] = {
      {11, 8, 2, 45, 361, 91, true, 3},
      {100, 9, 12, 36, 325, 433, true, 3},
      {240, 14, 18, 23, 323, 415, true, 3},
      {1000, 29, 35, 12, 349, 421, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    // A fresh start for each case, so that one fitting's fonts, key offset and shape do not carry
    // over into the next.
    Start();
    Build(c.cells);
    ASSERT_EQ(form->Core().PuzzleGridCols, 21);
    Trigger("BitmapView1");
    const maker::MakerCore& core = form->Core();
    EXPECT_EQ(core.PuzzleGridCols, c.cols);
    EXPECT_EQ(core.PuzzleGridRows, c.rows);
    EXPECT_EQ(Pic<QSpinBox>("CellsizeEdit")->value(), c.size);
    EXPECT_EQ(Picture().size(), QSize(c.width, c.height));
    EXPECT_EQ(bitmap->GridBitmapGeometry.Width, c.width);
    EXPECT_EQ(Pic<QCheckBox>("LabelsCheckBox")->isChecked(), c.labels);
    EXPECT_TRUE(Pic<QCheckBox>("KeyCheckBox")->isChecked());
    EXPECT_EQ(Pic<QSpinBox>("KeyVertical")->value(), c.keyVertical);
    EXPECT_EQ(bitmap->LabelFont, (common::FontSpec{"Small Fonts", 5}));
    // The key font keeps its own style (bold as made) in the face and size set.
    EXPECT_EQ(bitmap->KeyFont, (common::FontSpec{"Arial", 10, 0, true}));
    EXPECT_FALSE(Control<QLabel>("SideBitMap")->isHidden());
    EXPECT_EQ(fake.dialogs.CountOf(platform::DialogCall::Kind::Message), 0);
  }
  // Fitting the short puzzle again: one square smaller to fit, then back.
  Start();
  Build(11);
  Trigger("BitmapView1");
  form->PuzzleViewButtonClick();
  Trigger("BitmapView1");
  EXPECT_EQ(form->Core().PuzzleGridCols, 8);
  EXPECT_EQ(Pic<QSpinBox>("CellsizeEdit")->value(), 45);
  EXPECT_EQ(Picture().size(), QSize(361, 91));
  EXPECT_TRUE(Pic<QCheckBox>("LabelsCheckBox")->isChecked());
  EXPECT_EQ(Pic<QSpinBox>("KeyVertical")->value(), 4);
}

TEST_F(BitmapFormTest, BitmapViewHidesTheListsAndAnyViewChangeHidesIt) {
  Build(11);
  Trigger("BitmapView1");
  auto* side = Control<QLabel>("SideBitMap");
  EXPECT_FALSE(side->isHidden());
  // The bitmap view hides every one of these lists and labels of the main window.
  for (const char* name : {"Candidates", "Cluelist", "RankGrid", "PoolNumSortGrid", "CharPoolGrid", "WListLabel",
                           "CandidateStatusBar", "Wordlist1", "Wordlist4"})
    EXPECT_TRUE(Control<QWidget>(name)->isHidden()) << name;
  Trigger("PuzzleMode1");
  EXPECT_TRUE(side->isHidden());

  Trigger("BitmapView1");
  ASSERT_FALSE(side->isHidden());
  form->QuotesViewButtonClick();
  EXPECT_TRUE(side->isHidden());
  // Outside the puzzle view, or while a search runs, nothing happens.
  const int cols = form->Core().PuzzleGridCols;
  Trigger("BitmapView1");
  EXPECT_TRUE(side->isHidden());
  form->PuzzleViewButtonClick();
  // The flag is set by hand to stand for a running search and is reset at the end, so the
  // fixture's teardown sees the window idle.
  form->SearchRunning = true;
  Trigger("BitmapView1");
  EXPECT_TRUE(side->isHidden());
  EXPECT_EQ(form->Core().PuzzleGridCols, cols);
  form->SearchRunning = false;
}

TEST_F(BitmapFormTest, BadLineWidthGivesTheMessageAndKeepsThePicture) {
  BuildExample();
  form->PuzzleViewButtonClick();
  Trigger("MakeGridBitmap1");
  const QImage before = Picture();
  auto* width = Pic<QLineEdit>("LinewidthEdit");
  // Empty, negative, too large and non-numeric widths are each checked in turn.
  for (const char* bad : {"", "-5", "100000", "x"}) {
    SCOPED_TRACE(bad);
    fake.dialogs.Clear();
    // Setting the text alone redraws the picture. The redraw shows one message and leaves the
    // picture as it was.
    width->setText(bad);
    EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{kNumberError});
    EXPECT_EQ(Picture(), before);
    // Every redraw says it again.
    Pic<QPushButton>("DrawgridButton")->click();
    EXPECT_EQ(fake.dialogs.MessageTexts().size(), 2u);
    // The fitting ends at its first failing redraw.
    fake.dialogs.Clear();
    // The fitting redraws, and its first failing redraw ends it with a single message. The test
    // then goes back to the puzzle view so the next case can fit again.
    Trigger("BitmapView1");
    EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{kNumberError});
    form->PuzzleViewButtonClick();
  }
  width->setText("1");
  // With a valid width the picture is drawn again. It differs from the first picture because the
  // fitting had already changed the fonts and the key before it stopped.
  EXPECT_FALSE(Picture() == before);  // the fitting had set its fonts and Key before it stopped
}

TEST_F(BitmapFormTest, SavesA24BitBitmapThatReadsBackEqual) {
  BuildExample();
  Trigger("MakeGridBitmap1");
  // The save dialog is given a filter, extension and title as if another save had already used it.
  form->SaveDialog1.filter = "Puzzle Files|*.qlt";
  form->SaveDialog1.defaultExt = "qlt";
  form->SaveDialog1.title = "Save Puzzle Key as Text File";  // left by an earlier save
  const std::string path = Folder() + "grid.qlt";
  fake.dialogs.AnswerFile(true, path);
  Pic<QPushButton>("SpeedButton3")->click();
  ASSERT_EQ(fake.dialogs.CountOf(platform::DialogCall::Kind::Save), 1);
  // The dialog is opened with the window's default bitmap name and its own caption, while the
  // filter already set is kept.
  EXPECT_EQ(fake.dialogs.Calls().front().text, "Bitmap1.bmp");
  EXPECT_EQ(fake.dialogs.Calls().front().caption, "Save Grid Bitmap");
  EXPECT_EQ(fake.dialogs.Calls().front().filter, "Puzzle Files|*.qlt");
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
  const std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // A bitmap file starts with "BM". Its two headers take 54 bytes, and byte 28 holds the bits per
  // pixel, which here is 24.
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
  QImage back;
  ASSERT_TRUE(back.load(QString::fromStdString(path), "BMP"));
  // Reading the file back gives the drawn picture pixel for pixel once both are in one format.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), Picture().convertToFormat(QImage::Format_RGB32));
  // Saving under another name leaves the window's default file name unchanged.
  EXPECT_EQ(bitmap->BitmapFileName, "Bitmap1.bmp");
}

TEST_F(BitmapFormTest, TheSaveDialogAsksBeforeReplacingAFile) {
  BuildExample();
  const std::string path = Folder() + "puzzle.qlt";
  const std::string old = "! a puzzle file\r\n";
  // A file of another kind stands at the path, so the test can see whether it is replaced.
  ASSERT_TRUE(common::WriteFileAtomic(path, old));
  // The dialog asks, not the window: after the dialog's OK no second question.
  fake.dialogs.AnswerFile(true, path);
  Pic<QPushButton>("SpeedButton3")->click();
  ASSERT_EQ(fake.dialogs.Calls().size(), 1u);
  EXPECT_EQ(fake.dialogs.Calls()[0].kind, platform::DialogCall::Kind::Save);
  // The replace question is left to the dialog through its flag, and no second question is shown
  // after OK. The old file now starts with "BM".
  EXPECT_TRUE(fake.dialogs.Calls()[0].confirmOverwrite);
  EXPECT_EQ(ReadBytes(path).substr(0, 2), "BM");

  // A folder that cannot be written: the message, and nothing is left there.
  fake.dialogs.Clear();
  // The path puts a file name under an existing file as if it were a folder, so the save has to
  // fail.
  const std::string bad = Folder() + "puzzle.qlt/grid.bmp";
  fake.dialogs.AnswerFile(true, bad);
  Pic<QPushButton>("SpeedButton3")->click();
  EXPECT_EQ(fake.dialogs.MessageTexts(), std::vector<std::string>{"Could not save " + bad});
  // The failed save leaves the earlier bitmap at the first path untouched.
  EXPECT_EQ(ReadBytes(path).substr(0, 2), "BM");
  // Cancel saves nothing.
  fake.dialogs.Clear();
  fake.dialogs.AnswerFile(false);
  Pic<QPushButton>("SpeedButton3")->click();
  EXPECT_TRUE(fake.dialogs.MessageTexts().empty());
}

TEST_F(BitmapFormTest, StartUpKeepsTheLastPuzzlesShapeAndAFileReadGivesItsShape) {
  std::string bytes = ReadBytes(std::string(QUILLET_TEST_DATA) + "/maker_pfile/example.qlt");
  ASSERT_FALSE(bytes.empty());
  // The example is written into the program folder under the name that start-up opens, so the new
  // start below begins with that puzzle active.
  ASSERT_TRUE(common::WriteFileAtomic(Folder() + "puzzle1.qlt", bytes));
  Start();
  ASSERT_TRUE(form->Core().PuzzleActive);
  EXPECT_EQ(form->Core().PuzzleGridCols, 21);
  EXPECT_EQ(Pic<QLineEdit>("ColsEdit")->text(), "21");
  // The picture made at start-up already has the file's 21-column shape: 21 * 23 + 1 by 23 + 1.
  EXPECT_EQ(Picture().size(), QSize(484, 24));

  const std::string grid = "[GRID]\r\n#####I#MET#A#MAN#####\r\n";
  // The one-row grid is replaced by two rows of eight, which must open as 8 columns.
  bytes.replace(bytes.find(grid), grid.size(), "[GRID]\r\n##I#MET#\r\nA#MAN###\r\n");
  const std::string path = Folder() + "narrow.qlt";
  ASSERT_TRUE(common::WriteFileAtomic(path, bytes));
  // The command shows a message first, and Yes answers it. The file dialog then returns the new
  // file.
  fake.dialogs.AnswerMessage(MsgResult::Yes);
  fake.dialogs.AnswerFile(true, path);
  Trigger("Puzzle1");
  ASSERT_EQ(form->Core().PuzzleGridCols, 8);
  EXPECT_EQ(form->MenuItem("MakeGridBitmap1")->shortcut(), QKeySequence("Ctrl+B"));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // Ctrl+B is sent as a real key press to the active main window, to show that the shortcut opens
  // the picture window in the new shape.
  QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(bitmap->isVisible());
  EXPECT_EQ(Pic<QLineEdit>("ColsEdit")->text(), "8");
  EXPECT_EQ(Pic<QLineEdit>("RowsEdit")->text(), "2");
  // The picture is 8 * 23 + 1 = 185 pixels wide and 2 * 23 + 1 = 47 pixels high.
  EXPECT_EQ(Picture().size(), QSize(185, 47));
}

TEST_F(BitmapFormTest, Screenshots) {
  BuildExample();
  Pic<QCheckBox>("KeyCheckBox")->setChecked(true);
  Trigger("MakeGridBitmap1");
  const QImage window = bitmap->grab().toImage();
  EXPECT_FALSE(window.isNull());
  {
    // The window shows the picture as drawn, from its picture box's corner.
    const QImage shown = window.convertToFormat(QImage::Format_RGB32);
    const QImage drawn = Picture().convertToFormat(QImage::Format_RGB32);
    const QPoint at = Pic<QLabel>("GridImage")->pos();
    // The grabbed image may have more pixels than the widget's logical size, so the logical
    // positions are scaled by its pixel ratio.
    const qreal ratio = shown.devicePixelRatio();
    int compared = 0;
    // Every fifth row and seventh column of the picture is sampled. For the 484 by 24 picture that
    // is 5 rows of 70 samples, which is well over 100.
    for (int y = 0; y < drawn.height(); y += 5)
      for (int x = 0; x < drawn.width(); x += 7) {
        ASSERT_EQ(shown.pixel(static_cast<int>((at.x() + x) * ratio), static_cast<int>((at.y() + y) * ratio)),
                  drawn.pixel(x, y))
            << x << "," << y;
        ++compared;
      }
    EXPECT_GT(compared, 100);
  }
  form->PuzzleViewButtonClick();
  Trigger("BitmapView1");
  const QImage main = form->grab().toImage();
  {
    // The side picture shows the grid's block squares and the key letters.
    const QImage shown = main.convertToFormat(QImage::Format_RGB32);
    auto* side = Control<QLabel>("SideBitMap");
    // The side picture's rectangle is found in the coordinates of the main window.
    const QRect r(side->mapTo(form.get(), QPoint(0, 0)), side->size());
    const QRgb block = Rgb(form->Core().BlockColor);
    const qreal ratio = shown.devicePixelRatio();
    int blocks = 0, white = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb p = shown.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
        blocks += p == block;
        white += p == qRgb(255, 255, 255);
      }
    const int square = Pic<QSpinBox>("CellsizeEdit")->value();
    // The side area must hold more pixels of the block colour than two whole squares and more
    // white pixels than one whole square.
    EXPECT_GT(blocks, 4 * square * square / 2) << "block squares";
    EXPECT_GT(white, square * square) << "letter squares";
  }
  const std::string saved = Folder() + "shot.bmp";
  // The block colour is set to black and the grid redrawn before saving, so the saved bitmap shows
  // black blocks.
  form->Core().BlockColor = common::kClBlack;
  Pic<QPushButton>("DrawgridButton")->click();
  fake.dialogs.AnswerFile(true, saved);
  Pic<QPushButton>("SpeedButton3")->click();
  QImage picture;
  ASSERT_TRUE(picture.load(QString::fromStdString(saved), "BMP"));
  // The three images are written only when the environment variable names a folder.
  if (const char* dir = std::getenv("QUILLET_SHOTS")) {
    const QString out = QString::fromLocal8Bit(dir) + "/";
    window.save(out + "maker-bitmap-window.png");
    main.save(out + "maker-bitmap-view.png");
    picture.save(out + "maker-bitmap-saved.png");
  }
}

}  // namespace
