// The line model and its list view: one model signal per change, the text of
// the rows as stored, the current row and selection, and check boxes.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// Counts the model's change signals, by kind.
struct Signals {
  explicit Signals(LineListModel& m)
      : inserted(&m, &QAbstractItemModel::rowsInserted),
        removed(&m, &QAbstractItemModel::rowsRemoved),
        reset(&m, &QAbstractItemModel::modelReset),
        changed(&m, &QAbstractItemModel::dataChanged) {}
  QSignalSpy inserted, removed, reset, changed;
  std::array<qsizetype, 4> Counts() const { return {inserted.count(), removed.count(), reset.count(), changed.count()}; }
};

}  // namespace

TEST(LineListModel, EachChangeIsOneSignalOfItsKind) {
  struct Case {
    const char* name;
    std::function<void(LineListView&)> change;
    Lines after;
    std::array<qsizetype, 4> counts;  // inserted, removed, reset, changed
  } cases[] = {
      {"append many", [](LineListView& v) { v.AppendLines({"x", "y", "z"}); }, {"a", "b", "x", "y", "z"}, {1, 0, 0, 0}},
      {"append none", [](LineListView& v) { v.AppendLines({}); }, {"a", "b"}, {0, 0, 0, 0}},
      {"append taken over",
       [](LineListView& v) {
         Lines more{"x", "y"};
         v.AppendLines(std::move(more));
       },
       {"a", "b", "x", "y"},
       {1, 0, 0, 0}},
      {"refill over the lines",
       [](LineListView& v) {
         const Lines src{"p", "q", "r"};
         v.Model().Refill(3, [&src](int i) -> const std::string& { return src[i]; }, [](int) { return false; });
       },
       {"p", "q", "r"},
       {0, 0, 1, 0}},
      {"insert", [](LineListView& v) { v.InsertLine(1, "m"); }, {"a", "m", "b"}, {1, 0, 0, 0}},
      {"insert past the end", [](LineListView& v) { v.InsertLine(9, "m"); }, {"a", "b", "m"}, {1, 0, 0, 0}},
      {"remove", [](LineListView& v) { v.RemoveRow(0); }, {"b"}, {0, 1, 0, 0}},
      {"remove out of range", [](LineListView& v) { v.RemoveRow(2); }, {"a", "b"}, {0, 0, 0, 0}},
      {"refill", [](LineListView& v) { v.SetLines({"q"}); }, {"q"}, {0, 0, 1, 0}},
      {"clear", [](LineListView& v) { v.clear(); }, {}, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineListView view;
    view.SetLines({"a", "b"});
    Signals spy(view.Model());
    c.change(view);
    EXPECT_EQ(view.Lines(), c.after);
    EXPECT_EQ(view.count(), static_cast<int>(c.after.size()));
    EXPECT_EQ(spy.Counts(), c.counts);
  }
}

// A list that grows in batches past several growths of its buffers keeps
// every line in order, its check marks and one insert signal per batch, also
// with edits and a reserve between.
TEST(LineListModel, GrowingInBatchesKeepsEveryLineAndMark) {
  LineListView view;
  view.SetCheckable(true);
  Lines expected;
  Signals spy(view.Model());
  int batches = 0;
  for (int b = 0; expected.size() < 600000; ++b, ++batches) {
    Lines batch;
    for (int i = 0; i < 8192; ++i) batch.push_back("line " + std::to_string(expected.size() + batch.size()) + " of the list");
    expected.insert(expected.end(), batch.begin(), batch.end());
    view.AppendLines(std::move(batch));
    if (b == 20) {
      view.SetChecked(5, true);
      view.RemoveRow(1);
      expected.erase(expected.begin() + 1);
      view.InsertLine(2, "inserted");
      expected.insert(expected.begin() + 2, "inserted");
    }
    if (b == 50) view.Model().Reserve(size_t{1} << 20);
  }
  EXPECT_EQ(view.Lines(), expected);
  EXPECT_EQ(spy.inserted.count(), batches + 1);
  EXPECT_EQ(spy.reset.count(), 0);
  EXPECT_TRUE(view.IsChecked(5));
  EXPECT_FALSE(view.IsChecked(6));
  EXPECT_FALSE(view.IsChecked(view.count() - 1));
  view.AppendLine("last");
  EXPECT_EQ(view.ItemText(view.count() - 1), "last");
  EXPECT_EQ(view.count(), static_cast<int>(expected.size()) + 1);
}

TEST(LineListModel, RowsShowTheStoredBytesAndOutOfRangeRowsAreEmpty) {
  LineListView view;
  view.AppendLines({"caf\xE9", "\x80 euro", ""});
  const LineListModel& m = view.Model();
  EXPECT_EQ(m.data(m.index(0)).toString(), QString::fromUtf8("caf\xC3\xA9"));
  EXPECT_EQ(m.data(m.index(1)).toString(), QString::fromUtf8("\xE2\x82\xAC euro"));
  EXPECT_EQ(view.ItemText(0), "caf\xE9");
  EXPECT_EQ(view.ItemText(3), "");
  EXPECT_EQ(view.ItemText(-1), "");
  EXPECT_FALSE(m.data(m.index(1), Qt::CheckStateRole).isValid());  // no check boxes unless asked
  EXPECT_FALSE(m.flags(m.index(0)) & Qt::ItemIsUserCheckable);
}

// A line longer than a row can show is drawn and measured by its first
// bytes only; the line itself stays whole.
TEST(LineListModel, AnOverlongLineIsShownAndMeasuredByItsHead) {
  const size_t cut = LineListModel::kShownBytes;
  std::string huge(cut * 40, 'm');
  huge.replace(cut - 3, 3, "end");
  LineListView view;
  view.setFont(QFont("DejaVu Sans", 11));
  view.SetLines({"short", huge});
  const LineListModel& m = view.Model();
  const QString shown = m.data(m.index(1)).toString();
  EXPECT_EQ(static_cast<size_t>(shown.size()), cut);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("end")));
  EXPECT_EQ(m.data(m.index(0)).toString(), QStringLiteral("short"));
  EXPECT_EQ(view.ItemText(1), huge);
  EXPECT_EQ(WidestItemWidth(&view), QFontMetrics(view.font()).horizontalAdvance(ToQString(huge.substr(0, cut))));
}

// Many lines of one length in a proportional font: only a few are measured,
// yet the widest is found wherever it stands.
TEST(LineListView, WidestOfManyEqualLengthLinesIsFoundWherever) {
  for (int at : {0, 1, 777, 2999}) {
    SCOPED_TRACE(at);
    Lines lines(3000, std::string(300, 'n'));
    for (size_t i = 0; i < lines.size(); ++i) lines[i][i % 300] = 'i';  // all a little narrower
    lines[static_cast<size_t>(at)] = std::string(299, 'n') + "W";
    LineListView view;
    view.setFont(QFont("DejaVu Sans", 11));
    view.SetLines(lines);
    EXPECT_EQ(WidestItemWidth(&view), QFontMetrics(view.font()).horizontalAdvance(ToQString(lines[static_cast<size_t>(at)])));
  }
}

TEST(SortedListBox, InsertsInOrderAfterEqualsAndKeepsDuplicates) {
  SortedListBox list;
  Signals spy(list.Model());
  list.AddItems({"b", "a", "C"});  // out of order: sorted
  EXPECT_EQ(list.Items(), (Lines{"a", "b", "C"}));
  EXPECT_EQ(list.AddItem("B"), 2);
  EXPECT_EQ(list.AddItem("b"), 3);
  list.AddItems({"a", "d"});  // merged after the equal ones
  EXPECT_EQ(list.Items(), (Lines{"a", "a", "b", "B", "b", "C", "d"}));
  EXPECT_EQ(spy.inserted.count(), 2);
  EXPECT_EQ(spy.reset.count(), 2);
}

// Packed lines (a letter file as read) go into a list with their buffer: a
// file of millions of lines is never held twice. A sorted list box sorts
// them first when they are out of order, and merges them into lines it has.
TEST(SortedListBox, PackedLinesGoInWithTheirBuffer) {
  const Lines sorted = {"apple pie", "Banana split", "cherry tart", "date and walnut loaf"};
  struct Case {
    const char* name;
    Lines given, held, after;
    bool sameBuffer;
  };
  const Case cases[] = {
      {"in order, into an empty list", sorted, {}, sorted, true},
      {"out of order", {"cherry tart", "apple pie", "date and walnut loaf", "Banana split"}, {}, sorted, false},
      {"into a list with lines", {"apple pie", "cherry tart"}, {"Banana split", "date and walnut loaf"}, sorted, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SortedListBox list;
    list.AddItems(c.held);
    common::PackedLines packed(c.given);
    const char* buffer = packed.text().data();
    list.AddItems(std::move(packed));
    EXPECT_EQ(list.Lines(), c.after);
    EXPECT_EQ(list.Lines().text().data() == buffer, c.sameBuffer);
  }
  LineListView view;
  common::PackedLines packed(sorted);
  const char* buffer = packed.text().data();
  view.SetLines(std::move(packed));
  EXPECT_EQ(view.Lines().text().data(), buffer);
  EXPECT_EQ(view.ItemText(3), "date and walnut loaf");
}

TEST(LineListView, CurrentRowSelectsAndFollowsRemovals) {
  LineListView view;
  view.SetLines({"a", "b", "c"});
  QSignalSpy rows(&view, &LineListView::currentRowChanged);
  EXPECT_EQ(view.currentRow(), -1);
  view.setCurrentRow(1);
  EXPECT_EQ(view.currentRow(), 1);
  EXPECT_TRUE(view.IsSelected(1));
  EXPECT_FALSE(view.IsSelected(0));
  view.setCurrentRow(-1);
  EXPECT_EQ(view.currentRow(), -1);
  EXPECT_FALSE(view.IsSelected(1));
  ASSERT_EQ(rows.count(), 2);
  EXPECT_EQ(rows.at(1).at(0).toInt(), -1);
  view.setCurrentRow(2);
  view.clear();
  EXPECT_EQ(view.currentRow(), -1);
}

TEST(LineListView, CheckBoxesKeepTheirMarksThroughEditsAndReportUserChanges) {
  LineListView view;
  view.SetCheckable(true);
  view.Model().SetLines({"a", "b", "c"}, {0, 1});  // the missing mark is unchecked
  EXPECT_EQ((std::vector<bool>{view.IsChecked(0), view.IsChecked(1), view.IsChecked(2)}),
            (std::vector<bool>{false, true, false}));
  QSignalSpy checks(&view, &LineListView::checkChanged);
  view.InsertLine(0, "new");
  EXPECT_FALSE(view.IsChecked(0));
  EXPECT_TRUE(view.IsChecked(2));  // "b" moved down with its mark
  view.RemoveRow(1);
  EXPECT_TRUE(view.IsChecked(1));
  EXPECT_EQ(checks.count(), 0);

  // A click on a row's box, as the user turns it.
  view.resize(200, 200);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const QRect row = view.RowRect(2);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.left() + row.height() / 2 + 2, row.center().y()));
  ASSERT_EQ(checks.count(), 1);
  EXPECT_EQ(checks.at(0).at(0).toInt(), 2);
  EXPECT_TRUE(checks.at(0).at(1).toBool());
  EXPECT_TRUE(view.IsChecked(2));
  view.SetChecked(2, true);  // no change, no signal
  EXPECT_EQ(checks.count(), 1);
}

TEST(LineListModel, RefillWritesOverTheHeldLinesWithTheirMarks) {
  LineListView view;
  view.SetCheckable(true);
  Lines big;
  for (int i = 0; i < 1000; ++i) big.push_back("a long line of the old list, number " + std::to_string(i));
  view.SetLines(big);
  view.SetChecked(5, true);
  const char* storage = view.Lines().text().data();

  Lines next;
  for (int i = 0; i < 900; ++i) next.push_back("new " + std::to_string(i));
  view.Model().Refill(900, [&next](int i) -> const std::string& { return next[i]; },
                      [](int i) { return i % 3 == 0; });
  EXPECT_EQ(view.Lines(), next);
  EXPECT_EQ(view.Lines().text().data(), storage);  // the same storage, written over
  for (int i : {0, 1, 2, 3, 5, 899}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view.IsChecked(i), i % 3 == 0);
  }

  // Grown again, and then down to a few lines, which keep no big storage.
  big.push_back("one more");
  view.Model().Refill(1001, [&big](int i) -> const std::string& { return big[i]; }, [](int) { return false; });
  EXPECT_EQ(view.Lines(), big);
  EXPECT_FALSE(view.IsChecked(0));
  view.Model().Refill(2, [&next](int i) -> const std::string& { return next[i]; }, [](int i) { return i == 1; });
  EXPECT_EQ(view.Lines(), (Lines{"new 0", "new 1"}));
  EXPECT_LT(view.Lines().capacity(), 100u);
  EXPECT_LT(view.Lines().text_capacity(), 1000u);
  EXPECT_TRUE(view.IsChecked(1));
  view.Model().Refill(0, [&next](int i) -> const std::string& { return next[i]; }, [](int) { return true; });
  EXPECT_EQ(view.count(), 0);
}

TEST(LineListView, DoubleClickNearTheEndOfABigListReportsThatRow) {
  LineListView view;
  Lines lines;
  for (int i = 0; i < 300000; ++i) lines.push_back("LINE" + std::to_string(i));
  view.AppendLines(lines);
  view.resize(240, 400);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.scrollToBottom();
  QSignalSpy clicks(&view, &LineListView::rowDoubleClicked);
  const QRect row = view.RowRect(299998);
  ASSERT_TRUE(view.viewport()->rect().contains(row.center()));
  // A user's double-click arrives as a click, then the double-click.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(view.currentRow(), 299998);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 299998);
}

TEST(LineListView, KeysMoveTheCurrentRowAndKeepItInView) {
  LineListView view;
  Lines lines;
  for (int i = 0; i < 100; ++i) lines.push_back("LINE" + std::to_string(i));
  view.AppendLines(lines);
  view.resize(240, 10 * view.RowHeight() + 2 * view.frameWidth());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.setFocus();
  const int page = view.viewport()->height() / view.RowHeight();
  ASSERT_GE(page, 9);
  struct Case { int from; Qt::Key key; int to; };
  const Case cases[] = {
      {5, Qt::Key_Down, 6},     {5, Qt::Key_Up, 4},         {0, Qt::Key_Up, 0},
      {99, Qt::Key_Down, 99},   {5, Qt::Key_Home, 0},       {5, Qt::Key_End, 99},
      {5, Qt::Key_PageDown, 5 + page}, {50, Qt::Key_PageUp, 50 - page}, {2, Qt::Key_PageUp, 0},
      {95, Qt::Key_PageDown, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
    view.setCurrentRow(c.from);
    QSignalSpy rows(&view, &LineListView::currentRowChanged);
    QTest::keyClick(&view, c.key);
    EXPECT_EQ(view.currentRow(), c.to);
    EXPECT_TRUE(view.IsSelected(c.to));
    EXPECT_EQ(rows.count(), c.to == c.from ? 0 : 1);
    EXPECT_TRUE(view.viewport()->rect().contains(view.RowRect(c.to))) << "the current row is in view";
  }
  // With no current row, Down picks the first.
  view.setCurrentRow(-1);
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.currentRow(), 0);
}

TEST(LineListView, EveryRowHasTheOneRowHeight) {
  LineListView view;
  Lines lines = {"a", "a much longer line than the others", "", "x"};
  for (int i = 0; i < 1000; ++i) lines.push_back(std::string(static_cast<size_t>(i % 50), 'w'));
  view.AppendLines(lines);
  view.resize(240, 400);
  const int h = view.RowHeight();
  ASSERT_GT(h, 0);
  for (int row : {0, 1, 2, 3, 500, 1003}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(view.RowRect(row).height(), h);
    EXPECT_EQ(view.RowRect(row).top() - view.RowRect(0).top(), row * h);
  }
}

TEST(LineListView, HorizontalExtentWidensEveryRow) {
  LineListView view;
  view.SetLines({"short", "another"});
  view.resize(200, 150);
  view.show();
  SetHorizontalExtent(&view, WidestItemWidth(&view) + 1000);
  QApplication::processEvents();
  EXPECT_EQ(HorizontalExtent(&view), WidestItemWidth(&view) + 1000);
  EXPECT_GE(view.horizontalScrollBar()->maximum(), 800);
  EXPECT_EQ(ListItems(&view), (Lines{"short", "another"}));
}

TEST(LineListView, WidestItemWidthIsTheWidestMeasuredLine) {
  // Short lines of wide letters against longer lines of narrow ones, in a
  // proportional and a fixed-pitch font.
  const Lines lines = {"iiiiiiiiiiii", "WWWWWWW", "", "caf\xE9", "MMMMMMMM", "l", "iiiiiiiiiiiiiiii"};
  for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono"}) {
    SCOPED_TRACE(family);
    LineListView view;
    view.setFont(QFont(family, 11));
    view.SetLines(lines);
    QFontMetrics fm(view.font());
    int want = 0;
    for (const std::string& line : lines) want = std::max(want, fm.horizontalAdvance(ToQString(line)));
    EXPECT_EQ(WidestItemWidth(&view), want);
  }
  LineListView empty;
  EXPECT_EQ(WidestItemWidth(&empty), 0);
}

TEST(LineListModel, MergeSortedPutsEachLineAfterItsEqualsAndKeepsTheChecks) {
  auto less = [](std::string_view a, std::string_view b) { return a < b; };
  struct Case {
    const char* name;
    Lines before, added, after;
    int resets;  // a batch spread over many gaps is one merge and reset
  };
  const Case cases[] = {
      {"into an empty list", {}, {"a", "b"}, {"a", "b"}, 0},
      {"at the end", {"a", "b"}, {"c", "d"}, {"a", "b", "c", "d"}, 0},
      {"into two gaps", {"a", "m", "z"}, {"b", "c", "n"}, {"a", "b", "c", "m", "n", "z"}, 0},
      {"after its equals", {"a", "b", "b", "c"}, {"b"}, {"a", "b", "b", "b", "c"}, 0},
      {"spread over many gaps", {"b", "d", "f", "h", "j", "l"}, {"a", "c", "e", "g", "i", "k", "m"},
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineListModel model;
    model.SetCheckable(true);
    model.SetLines(c.before);
    // Every old line checked: the new ones come unchecked, the old keep theirs.
    for (int i = 0; i < model.Count(); ++i) model.SetChecked(i, true);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    Lines added = c.added;
    model.MergeSorted(std::move(added), less);
    EXPECT_EQ(model.Lines(), c.after);
    EXPECT_EQ(resets.count(), c.resets);
    if (!c.resets) EXPECT_LE(inserts.count(), 2);
    int checked = 0;
    for (int i = 0; i < model.Count(); ++i) checked += model.Checked(i) ? 1 : 0;
    EXPECT_EQ(checked, static_cast<int>(c.before.size()));
    // The equal line already there keeps its check mark and its place first.
    if (std::string(c.name) == "after its equals") {
      EXPECT_TRUE(model.Checked(1));
      EXPECT_TRUE(model.Checked(2));
      EXPECT_FALSE(model.Checked(3));
    }
  }
}

// Plain rows drawn straight from their text look exactly as the style's item
// drawing makes them, in every state the list can be in; the rows the style
// must draw (selected, current with focus, checked, elided, several lines)
// are still drawn by it.
TEST(LineListView, PlainRowsDrawnDirectlyLookAsTheStyleDrawsThem) {
  const Lines search = {"Beginning brute force search", "Use Right-click menu to EXIT",
                        "STRONGISH * WOMANED * CELIAS", "!STRONGISH*WOMANED*CELIAS", "", "caf\xE9 \x80 \xF1" "and\xFA",
                        "tab\there", "a line far too long to fit in the list, so the style elides it at the end",
                        "two\nlines", "Found 71618 solutions"};
  Lines many;
  for (int i = 0; i < 3000; ++i) many.push_back("WORD" + std::to_string(i) + " * SECOND * THIRD");
  struct Case {
    const char* name;
    Lines lines;
    std::function<void(LineListView&)> setup;
    int direct;  // rows drawn directly in one paint; -1: some of them
  } cases[] = {
      // The shown list takes the focus and its first row becomes current.
      {"every kind of line", search, [](LineListView&) {}, 7},
      {"current row with focus",
       search,
       [](LineListView& v) {
         v.setCurrentRow(2);
         v.setFocus();
       },
       -1},
      {"selected row without focus", search, [](LineListView& v) { v.setCurrentRow(3); }, -1},
      {"disabled", search, [](LineListView& v) { v.setEnabled(false); }, 8},
      {"check boxes", search, [](LineListView& v) { v.SetCheckable(true); v.SetChecked(2, true); }, 0},
      {"fixed-pitch bold font",
       search,
       [](LineListView& v) {
         QFont f("Courier New");
         f.setPixelSize(12);
         f.setBold(true);
         v.setFont(f);
       },
       -1},
      {"large font",
       search,
       [](LineListView& v) {
         QFont f("Arial");
         f.setPixelSize(17);
         v.setFont(f);
       },
       -1},
      {"scrolled down and across",
       many,
       [](LineListView& v) {
         SetHorizontalExtent(&v, 600);
         v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum() / 2 + 7);
         v.horizontalScrollBar()->setValue(13);
       },
       -1},
      {"scrolled to the end", many, [](LineListView& v) { v.scrollToBottom(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineListView view;
    view.resize(241, 260);
    view.SetLines(c.lines);
    view.show();
    c.setup(view);
    QApplication::processEvents();
    view.SetPlainRowsDrawnDirectly(false);
    const int before = view.RowsDrawnDirectly();
    const QImage byStyle = view.grab().toImage();
    EXPECT_EQ(view.RowsDrawnDirectly(), before);
    view.SetPlainRowsDrawnDirectly(true);
    const QImage direct = view.grab().toImage();
    const int drawn = view.RowsDrawnDirectly() - before;
    if (c.direct >= 0) EXPECT_EQ(drawn, c.direct);
    else EXPECT_GT(drawn, 0);
    EXPECT_TRUE(direct == byStyle);
  }
}
