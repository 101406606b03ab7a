// The shared control helpers: lines, caret, inset, list boxes, the folder
// and file lists and the hot-key edit, driven as a user drives them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QHeaderView>
#include <QTableWidget>
#include <map>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextFrame>
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

using namespace platform;
using Lines = std::vector<std::string>;

// Each case goes through both a QTextEdit and a QPlainTextEdit and must read back unchanged. The
// cases cover no lines at all, an empty middle line, a trailing empty line and bytes above 0x7F.
// So GetLines must keep a final empty line, and LineCount must report 0 for an empty list even
// though a Qt document always holds at least one block.
TEST(TextLines, SetThenGetGivesTheSameLines) {
  const Lines cases[] = {{}, {"one"}, {"one", "", "three"}, {"a", ""}, {"\xA9 caf\xE9", "\x80"}};
  for (const auto& lines : cases) {
    SCOPED_TRACE(lines.size());
    QTextEdit rich;
    SetLines(&rich, lines);
    EXPECT_EQ(GetLines(&rich), lines);
    EXPECT_EQ(LineCount(rich.document()), static_cast<int>(lines.size()));
    QPlainTextEdit plain;
    SetLines(&plain, lines);
    EXPECT_EQ(GetLines(&plain), lines);
  }
}

// The text is set directly, not through SetLines, so there is no break after "y"; GetLines must
// still report "y" as a second line.
TEST(TextLines, TypedTextWithoutFinalBreakCountsItsLastLine) {
  QPlainTextEdit edit;
  edit.setPlainText(QStringLiteral("x\ny"));
  EXPECT_EQ(GetLines(&edit), (Lines{"x", "y"}));
}

TEST(TextLines, CaretByLogicalLineEvenWhenWrapped) {
  QTextEdit edit;
  edit.resize(120, 100);
  edit.setLineWrapMode(QTextEdit::WidgetWidth);
  SetLines(&edit, {std::string(200, 'w'), "second", "third"});
  SetCaret(&edit, 1, 3);
  EXPECT_EQ(CaretLine(&edit), 1);
  EXPECT_EQ(CaretColumn(&edit), 3);
  SetCaret(&edit, 99, 99);  // clamped to the text
  EXPECT_EQ(CaretLine(&edit), 3);
  // LineStart and LineFromPosition undo each other for an existing line, while a line past the end
  // gives -1 instead of a clamped position.
  EXPECT_EQ(LineFromPosition(edit.document(), LineStart(edit.document(), 2)), 2);
  EXPECT_EQ(LineStart(edit.document(), 50), -1);
}

// The inset is read back from the root frame's format. Plain text, clear and HTML each replace the
// document's content, and after each one all four margins must still be as set.
TEST(TextInset, SurvivesLoadingAndClearing) {
  QTextEdit edit;
  SetTextInset(&edit, 12, 2, 12, 2);
  auto margins = [&] {
    QTextFrameFormat f = edit.document()->rootFrame()->frameFormat();
    return std::vector<double>{f.leftMargin(), f.topMargin(), f.rightMargin(), f.bottomMargin()};
  };
  const std::vector<double> want{12, 2, 12, 2};
  EXPECT_EQ(margins(), want);
  edit.setPlainText(QStringLiteral("loaded"));
  EXPECT_EQ(margins(), want);
  edit.clear();
  EXPECT_EQ(margins(), want);
  edit.setHtml(QStringLiteral("<p>rich</p>"));
  EXPECT_EQ(margins(), want);
  SetTextInset(&edit, 20, 20, 20, 20);  // a new inset replaces the old one
  // Clearing after the second inset checks that the new values, not the first ones, are the ones
  // that come back.
  edit.clear();
  EXPECT_EQ(margins(), (std::vector<double>{20, 20, 20, 20}));
}

// The order ignores case, and equal names keep the order they were added in: "Apple" came before
// "apple". "Banana2" follows "banana" because it shares that prefix and is longer, so "BANANA",
// added later and equal to "banana", gets index 3.
TEST(SortedListBox, KeepsDictionaryOrderIgnoringCase) {
  SortedListBox list;
  list.AddItems({"banana", "Apple", "cherry", "apple", "Banana2"});
  EXPECT_EQ(list.Items(), (Lines{"Apple", "apple", "banana", "Banana2", "cherry"}));
  EXPECT_EQ(list.AddItem("BANANA"), 3);  // after the equal one
  EXPECT_EQ(list.AddItem("aardvark"), 0);
  // A batch merges into the existing order, so "Cherry" lands after the earlier "cherry" and
  // "zebra" at the end.
  list.AddItems({"zebra", "Cherry"});
  EXPECT_EQ(list.Items(), (Lines{"aardvark", "Apple", "apple", "banana", "BANANA", "Banana2", "cherry", "Cherry", "zebra"}));
}

// show() and processEvents let the view lay itself out, so the scroll bar reflects the extent.
// With a view under 200 px wide, an extent 1000 px past the widest item leaves a scroll range of
// more than 800.
TEST(ListBox, HorizontalExtentGivesTheScrollRange) {
  QListWidget list;
  list.resize(200, 150);
  SetListItems(&list, {"short", "another"});
  list.show();
  SetHorizontalExtent(&list, WidestItemWidth(&list) + 1000);
  QApplication::processEvents();
  EXPECT_EQ(HorizontalExtent(&list), WidestItemWidth(&list) + 1000);
  EXPECT_GE(list.horizontalScrollBar()->maximum(), 800);
  // Setting the extent leaves the items as they were.
  EXPECT_EQ(ListItems(&list), (Lines{"short", "another"}));
}

// The fixture holds two subfolders, files with mixed-case names and extensions, a dot file, a file
// without an extension, and one file inside "sub". canonicalPath resolves links in the temporary
// path, so root compares equal to the paths the lists build.
class FolderAndFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    root = PathFromQString(QDir(tmp_.path()).canonicalPath());
    QDir dir(PathToQString(root));
    dir.mkdir(QStringLiteral("sub"));
    dir.mkdir(QStringLiteral("Another"));
    for (const char* name : {"b.txt", "A.qlt", "c.TXT", ".hidden", "noext", "sub/inner.txt"}) {
      QFile f(dir.filePath(QString::fromLatin1(name)));
      // Opening for writing creates each file empty, and the QFile closes it as the iteration
      // ends.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  QTemporaryDir tmp_;
  std::string root;
};

// With no mask set, only the top-level files are listed in case-insensitive order, without
// ".hidden", the subfolders or the nested file. Masks match extensions regardless of case ("*.txt"
// takes "c.TXT"), and ";" joins several masks. FileName is empty until a name is selected and then
// gives the full path.
TEST_F(FolderAndFiles, FileListShowsMatchingFilesInDictionaryOrder) {
  FileListBox files;
  files.SetDirectory(root);
  EXPECT_EQ(files.FileNames(), (Lines{"A.qlt", "b.txt", "c.TXT", "noext"}));
  files.SetMask("*.txt");
  EXPECT_EQ(files.FileNames(), (Lines{"b.txt", "c.TXT"}));
  files.SetMask("*.qlt;*.txt");
  EXPECT_EQ(files.FileNames(), (Lines{"A.qlt", "b.txt", "c.TXT"}));
  EXPECT_EQ(files.FileName(), "");
  ASSERT_TRUE(files.SelectName("b.txt"));
  EXPECT_EQ(files.FileName(), root + "/b.txt");
}

// The rows are A.qlt (0), b.txt (1) and c.TXT (2), and show() is needed for visualItemRect to give
// real positions. A plain click on row 2 and then a Ctrl-click on row 0 select both, reported in
// list order rather than click order.
TEST_F(FolderAndFiles, MultiSelectGivesSelectedNamesInListOrder) {
  FileListBox files;
  files.SetDirectory(root);
  files.SetMultiSelect(true);
  files.show();
  auto clickRow = [&](int row, Qt::KeyboardModifiers mods) {
    QRect r = files.visualItemRect(files.item(row));
    QTest::mouseClick(files.viewport(), Qt::LeftButton, mods, r.center());
  };
  clickRow(2, Qt::NoModifier);
  clickRow(0, Qt::ControlModifier);
  EXPECT_EQ(files.SelectedNames(), (Lines{"A.qlt", "c.TXT"}));
}

// Once the file list is linked, each directory the folder list takes also moves the file list.
// Setting the folder fires directoryChanged exactly once.
TEST_F(FolderAndFiles, ChoosingAFolderMovesTheLinkedFileList) {
  FolderListBox folders;
  FileListBox files;
  folders.SetFileList(&files);
  QSignalSpy changed(&folders, &FolderListBox::directoryChanged);
  ASSERT_TRUE(folders.SetDirectory(root));
  EXPECT_EQ(folders.Directory(), root);
  EXPECT_EQ(files.Directory(), root);
  EXPECT_EQ(changed.count(), 1);

  // The subfolders follow the current folder, in dictionary order.
  int rows = folders.count();
  // The last two rows are the two subfolders, "Another" before "sub" because case is ignored.
  ASSERT_GE(rows, 2);
  EXPECT_EQ(folders.FolderAt(rows - 2), root + "/Another");
  EXPECT_EQ(folders.FolderAt(rows - 1), root + "/sub");

  folders.show();
  QRect r = folders.visualItemRect(folders.item(rows - 1));
  // A double-click is a click and then the second press.
  QTest::mouseClick(folders.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  // Opening "sub" moves the folder list and the linked file list, and fires a second
  // directoryChanged carrying the new path.
  QTest::mouseDClick(folders.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  EXPECT_EQ(folders.Directory(), root + "/sub");
  EXPECT_EQ(files.FileNames(), Lines{"inner.txt"});
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.last().at(0).toString(), PathToQString(root + "/sub"));

  // A folder that does not exist is refused, and the current one stays.
  EXPECT_FALSE(folders.SetDirectory(root + "/missing"));
  EXPECT_EQ(folders.Directory(), root + "/sub");
}

// A key with neither Ctrl nor Alt keeps the modifiers of the start value: Ctrl+S plus X gives
// Ctrl+X, and Ctrl+Alt+T plus K gives Ctrl+Alt+K. Shift on its own counts as no modifier and is
// dropped. Any Ctrl or Alt pressed replaces the old modifiers, and a start without modifiers (F9,
// Ins) gives the bare key.
TEST(HotKeyEdit, KeysWithoutModifierTakeTheControlsOwn) {
  struct Case {
    QKeySequence start;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QKeySequence expected;
  };
  const Case cases[] = {
      {QKeySequence("Ctrl+S"), Qt::Key_X, Qt::NoModifier, QKeySequence("Ctrl+X")},
      {QKeySequence("Ctrl+S"), Qt::Key_X, Qt::ShiftModifier, QKeySequence("Ctrl+X")},
      {QKeySequence("Ctrl+S"), Qt::Key_X, Qt::AltModifier, QKeySequence("Alt+X")},
      {QKeySequence("Ctrl+S"), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, QKeySequence("Ctrl+Shift+X")},
      {QKeySequence("Ctrl+Alt+T"), Qt::Key_K, Qt::NoModifier, QKeySequence("Ctrl+Alt+K")},
      {QKeySequence("F9"), Qt::Key_F5, Qt::NoModifier, QKeySequence("F5")},
      {QKeySequence("Ins"), Qt::Key_A, Qt::ShiftModifier, QKeySequence("A")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.toString().toStdString());
    HotKeyEdit edit;
    edit.SetStartValue(c.start);
    EXPECT_EQ(edit.HotKey(), c.start);
    // The edit is shown and focused so keyClick reaches it. Each single key press must emit
    // hotKeyChanged exactly once.
    edit.show();
    edit.setFocus();
    QSignalSpy spy(&edit, &HotKeyEdit::hotKeyChanged);
    QTest::keyClick(&edit, c.key, c.mods);
    EXPECT_EQ(edit.HotKey(), c.expected);
    EXPECT_EQ(spy.count(), 1);
  }
}

// What changed in a window is painted at once, and nothing else is.
TEST(PaintPendingNow, PaintsTheChangedControlsOnlyAndAtOnce) {
  // Counts paint events per object and returns false, so each widget still paints.
  struct PaintCounter : QObject {
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints[o];
      return false;
    }
  };
  QWidget window;
  window.resize(300, 200);
  auto* changed = new QLabel("before", &window);
  auto* same = new QLabel("stays", &window);
  changed->setGeometry(0, 0, 150, 30);
  same->setGeometry(0, 40, 150, 30);
  window.show();
  // The first paints are processed before the counter is installed, so they are not counted.
  QApplication::processEvents();
  PaintCounter counter;
  for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(changed), static_cast<QWidget*>(same)})
    w->installEventFilter(&counter);
  changed->setText("after");
  PaintPendingNow(same);  // any control of the window
  // Given only the unchanged label, PaintPendingNow must paint the changed label at once, before
  // any event loop runs, and must not paint the unchanged one.
  EXPECT_EQ(counter.paints[changed], 1);
  EXPECT_EQ(counter.paints[same], 0);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints[changed], 1);  // nothing was left waiting
  EXPECT_EQ(counter.paints[same], 0);
}

namespace {
// The region a widget was asked to paint, from the time it is made.
class PaintedRegion : public QObject {
 public:
  // The filter is installed when the object is made, so only paints from then on are collected.
  explicit PaintedRegion(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // The regions of all paint events are joined into one.
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion region;
};

// The grid as the window shows it now, and as a paint of all of it shows it.
std::pair<QImage, QImage> ShownAndFresh(QWidget& window, QWidget* grid) {
  const QRect r(grid->mapTo(&window, QPoint(0, 0)), grid->size());
  // "shown" is what the window last put on screen, grabbed from the screen. "fresh" is the same
  // rectangle rendered anew through QWidget::grab. Both are converted to one format, so ==
  // compares pixels.
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage().copy(r).convertToFormat(QImage::Format_RGB32);
  const QImage fresh = window.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
  return {shown, fresh};
}
}  // namespace

TEST(GridFocus, LosingTheFocusLooksAsAWholeRepaintWould) {
  // The second pass gives inactive cells their own colours, so a stale focused look would show as
  // a difference.
  for (const bool inactiveLooksOther : {false, true}) {
    SCOPED_TRACE(inactiveLooksOther);
    QWidget window;
    window.resize(320, 220);
    auto* grid = new Grid(8, 8, &window);
    grid->setGeometry(0, 0, 220, 220);
    auto* other = new QLineEdit(&window);
    other->setGeometry(230, 0, 80, 20);
    // All cells in sight, as in the answer grid.
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(24);
    grid->verticalHeader()->setDefaultSectionSize(24);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) grid->setItem(r, c, new QTableWidgetItem(QString("%1%2").arg(r).arg(c)));
    if (inactiveLooksOther) {
      QPalette p = grid->palette();
      p.setColor(QPalette::Inactive, QPalette::Base, Qt::yellow);
      p.setColor(QPalette::Inactive, QPalette::Text, Qt::blue);
      grid->setPalette(p);
    }
    window.show();
    // The window must be exposed before focus and selection, or there would be no painted state to
    // compare.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    // A current cell plus a second selected cell gives items whose look can depend on focus.
    grid->setCurrentCell(2, 3);
    grid->selectionModel()->select(grid->model()->index(5, 1), QItemSelectionModel::Select);
    QTest::qWait(50);  // the window's first paints
    // Only the paints caused by the focus change are collected from here.
    PaintedRegion painted(grid->viewport());
    other->setFocus();
    // Events are processed so the repaint for the focus loss runs before the grab.
    QCoreApplication::processEvents();
    ASSERT_FALSE(grid->hasFocus());
    const auto [shown, fresh] = ShownAndFresh(window, grid);
    EXPECT_TRUE(shown == fresh);
    // A look of unfocused items of its own repaints every cell.
    if (inactiveLooksOther) EXPECT_EQ(painted.region.boundingRect(), grid->viewport()->rect());
  }
}
