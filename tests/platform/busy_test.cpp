// The Qt busy cursor: the wait cursor for the span of the work, the arrow
// over a dialog asked during it, nothing left behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <vector>
#include "platform/qt/qt_busy.h"
#include "platform/qt/qt_pump.h"

using namespace platform;

namespace {

// The override cursor's shape, or -1 when none is set.
int OverrideShape() {
  const QCursor* c = QApplication::overrideCursor();
  return c ? static_cast<int>(c->shape()) : -1;
}

}  // namespace

TEST(QtBusyCursor, WaitCursorForTheSpanOfTheGuardAndNothingAfter) {
  ASSERT_EQ(OverrideShape(), -1);
  QtBusyCursor cursor;
  {
    BusyGuard outer(&cursor);
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    {
      BusyGuard inner(&cursor);
      EXPECT_EQ(cursor.Depth(), 2);
    }
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  }
  EXPECT_EQ(OverrideShape(), -1);
  // A stray End must not pop a cursor someone else set.
  QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
  cursor.End();
  EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
  QApplication::restoreOverrideCursor();
  EXPECT_EQ(OverrideShape(), -1);
}

TEST(QtBusyCursor, DialogsAskedDuringTheWorkShowTheArrow) {
  QtBusyCursor cursor;
  {
    NormalCursorWhileAsking idle;  // no work: nothing to change
    EXPECT_EQ(OverrideShape(), -1);
  }
  {
    BusyGuard busy(&cursor);
    {
      NormalCursorWhileAsking asking;
      EXPECT_EQ(OverrideShape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  }
  EXPECT_EQ(OverrideShape(), -1);
}

TEST(QtBusyCursor, AWaitForTheUserShowsTheArrow) {
  QtBusyCursor cursor;
  QtPump pump;
  BusyGuard busy(&cursor);
  std::vector<int> shapes;
  int calls = 0;
  pump.WaitUntil([&] {
    shapes.push_back(OverrideShape());
    return ++calls >= 3;
  });
  ASSERT_GE(shapes.size(), 3u);
  for (int shape : shapes) EXPECT_EQ(shape, Qt::ArrowCursor);
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
}
