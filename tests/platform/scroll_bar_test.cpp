// The scroll bar that keeps its groove draws, pixel for pixel, what a plain
// QScrollBar draws, whatever its place, size, range and state, and draws the
// groove again only when the groove itself changes.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "platform/qt/scroll_bar.h"

using platform::ScrollBar;

namespace {

// One shape and state for a bar; only the disabled row sets `enabled`, and the rest keep the
// default of true.
struct BarSetup {
  const char* name;
  Qt::Orientation orientation;
  QSize size;
  int maximum, value, page;
  bool enabled = true;
};

void Apply(QScrollBar& bar, const BarSetup& s) {
  bar.setOrientation(s.orientation);
  bar.resize(s.size);
  // The range is set before the value because a QScrollBar clamps its value into the current
  // range: setting 100000 while the range still ended at 10 from an earlier row would leave 10.
  bar.setRange(0, s.maximum);
  bar.setPageStep(s.page);
  bar.setValue(s.value);
  bar.setEnabled(s.enabled);
}

// grab paints the bar into a pixmap; converting it to ARGB32 gives both bars' images one pixel
// format, so EXPECT_EQ compares pixels and nothing else.
QImage Drawn(QScrollBar& bar) { return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// The rows cover each end and the middle of a long range, a range 40 times larger, a tiny and an
// empty range, a shorter bar, a disabled bar, and wide and narrow horizontal bars.
const BarSetup kSetups[] = {
    {"tall list, top", Qt::Vertical, {16, 400}, 100000, 0, 390},
    {"tall list, end", Qt::Vertical, {16, 400}, 100000, 100000, 390},
    {"tall list, middle", Qt::Vertical, {16, 400}, 100000, 41234, 390},
    {"grown list, end", Qt::Vertical, {16, 400}, 4000000, 4000000, 390},
    {"short range", Qt::Vertical, {16, 400}, 10, 3, 390},
    {"nothing to scroll", Qt::Vertical, {16, 400}, 0, 0, 390},
    {"shorter bar", Qt::Vertical, {16, 120}, 500, 250, 100},
    {"disabled", Qt::Vertical, {16, 400}, 100000, 500, 390, false},
    {"wide grid", Qt::Horizontal, {420, 16}, 300, 0, 420},
    {"wide grid, moved", Qt::Horizontal, {420, 16}, 300, 170, 420},
    {"narrow grid", Qt::Horizontal, {90, 16}, 300, 300, 90},
};

}  // namespace

TEST(ScrollBar, DrawsWhatAPlainScrollBarDraws) {
  // The expected images come from a plain QScrollBar in the application style, and this test needs
  // that style to be Fusion; the Windows style test shows the kept bar drawing no groove of its
  // own under another style.
  ASSERT_EQ(QApplication::style()->name().toLower(), "fusion");
  // One bar through every setup: its kept groove must follow each change.
  ScrollBar kept(Qt::Vertical);
  // Each plain bar is made new, while `kept` carries the previous row's orientation, size, range
  // and state into this one.
  for (const BarSetup& s : kSetups) {
    SCOPED_TRACE(s.name);
    QScrollBar plain(s.orientation);
    Apply(plain, s);
    Apply(kept, s);
    const QImage expected = Drawn(plain);
    EXPECT_EQ(Drawn(kept), expected);
    // A fresh bar, drawn once.
    ScrollBar fresh(s.orientation);
    // A second bar that is drawn only once, so its first drawing is checked apart from the redraws
    // of `kept`.
    Apply(fresh, s);
    EXPECT_EQ(Drawn(fresh), expected);
  }
}

TEST(ScrollBar, DrawsTheGrooveAgainOnlyWhenItChanges) {
  // Each step changes one property on both bars; `grooves` is how many groove drawings that change
  // must add.
  struct Step {
    const char* name;
    std::function<void(QScrollBar&)> change;
    int grooves;  // drawn since the bar was first drawn
  } steps[] = {
      {"range grown", [](QScrollBar& b) { b.setRange(0, 200000); }, 0},
      {"moved to the end", [](QScrollBar& b) { b.setValue(b.maximum()); }, 0},
      {"page changed", [](QScrollBar& b) { b.setPageStep(50); }, 0},
      {"taller", [](QScrollBar& b) { b.resize(16, 450); }, 1},
      {"disabled", [](QScrollBar& b) { b.setEnabled(false); }, 1},
      {"new colours",
       [](QScrollBar& b) {
         QPalette p = b.palette();
         p.setColor(QPalette::Button, QColor(200, 220, 180));
         b.setPalette(p);
       },
       1},
  };
  ScrollBar kept(Qt::Vertical);
  kept.resize(16, 400);
  kept.setRange(0, 100000);
  // The first drawing draws the groove once, and `before` keeps that count to subtract from.
  Drawn(kept);
  int before = kept.GroovesDrawn();
  EXPECT_EQ(before, 1);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // The plain bar is copied from the kept bar's current state, so the two differ only by what
    // the step changes.
    QScrollBar plain(Qt::Vertical);
    plain.resize(kept.size());
    plain.setRange(kept.minimum(), kept.maximum());
    plain.setPageStep(kept.pageStep());
    plain.setValue(kept.value());
    plain.setEnabled(kept.isEnabled());
    plain.setPalette(kept.palette());
    // Changes to range, value and page must add no groove drawing; size, enabled state and palette
    // must each add one.
    s.change(kept);
    s.change(plain);
    EXPECT_EQ(Drawn(kept), Drawn(plain));
    EXPECT_EQ(kept.GroovesDrawn() - before, s.grooves);
    // Resetting `before` makes each step count only its own drawings.
    before = kept.GroovesDrawn();
  }
}

TEST(ScrollBar, AnotherStyleIsDrawnAsAPlainScrollBarDrawsIt) {
  // QStyleFactory::create returns a new style that the caller deletes, here at the end of the
  // test.
  QStyle* windows = QStyleFactory::create("Windows");
  ASSERT_NE(windows, nullptr);
  ScrollBar kept(Qt::Vertical);
  QScrollBar plain(Qt::Vertical);
  // The static_cast gives the braced list a single element type, QScrollBar*.
  for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
    bar->setStyle(windows);
    Apply(*bar, kSetups[2]);
  }
  EXPECT_EQ(Drawn(kept), Drawn(plain));
  // Under this style the kept bar draws no groove of its own, yet it matches the plain bar pixel
  // for pixel.
  EXPECT_EQ(kept.GroovesDrawn(), 0);
  delete windows;
}

// A pressed arrow and a dragged slider look pressed, as on a plain bar.
TEST(ScrollBar, PressedPartsLookAsOnAPlainScrollBar) {
  struct Press {
    const char* name;
    // With a range of 0 to 1000 and value 0, these points hit the two arrows at the ends and the
    // slider near the top.
    QPoint at;  // on a 16 x 400 bar
  } presses[] = {
      {"down arrow", {8, 392}},
      {"up arrow", {8, 8}},
      {"slider", {8, 30}},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.name);
    ScrollBar kept(Qt::Vertical);
    QScrollBar plain(Qt::Vertical);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
      Apply(*bar, {"", Qt::Vertical, {16, 400}, 1000, 0, 100});
      // Each bar is drawn once before the press, so the kept bar already holds a groove when its
      // pressed look is drawn.
      Drawn(*bar);
      QTest::mousePress(bar, Qt::LeftButton, {}, press.at);
    }
    const QImage pressed = Drawn(plain);
    EXPECT_EQ(Drawn(kept), pressed);
    // After the release both bars match again, and the plain bar's image differs from the pressed
    // one, which shows that the press did change the look.
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) QTest::mouseRelease(bar, Qt::LeftButton, {}, press.at);
    EXPECT_EQ(Drawn(kept), Drawn(plain));
    EXPECT_NE(Drawn(plain), pressed);
  }
}
