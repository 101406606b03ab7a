// Windows placed at their show: near the main window the first time, where
// the user left them after, and never larger than the screen or off it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include "platform/qt/window_placement.h"

namespace {

QString Describe(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(OpenOnScreen, AWindowNearTheMainWindowOpensOverItThenWhereTheUserLeftIt) {
  QMainWindow main;
  main.setGeometry(160, 110, 420, 300);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QWidget other(nullptr, Qt::Window);
  other.resize(200, 120);
  other.move(5, 5);  // a place of its own does not count at the first show
  platform::OpenOnScreen(&other, platform::Opening::kNearMainWindow);
  other.show();
  QApplication::processEvents();
  const QPoint offset = other.frameGeometry().center() - main.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << Describe(other.frameGeometry()).toStdString() << " over "
                                         << Describe(main.frameGeometry()).toStdString();
  // The user moves it away and closes it; it opens again where it was left.
  other.move(20, 30);
  QApplication::processEvents();
  other.hide();
  other.show();
  QApplication::processEvents();
  EXPECT_EQ(other.pos(), QPoint(20, 30));
}

TEST(OpenOnScreen, AWindowLargerThanTheScreenIsMadeAsLargeAsTheScreenAndLiesOnIt) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  struct Case { const char* what; QPoint place; QSize size; QSize minimum; };
  const Case cases[] = {
      {"wider, above and left of the screen", {-4, -4}, {area.width() + 8, area.height() - 20}, {}},
      {"taller", {0, 0}, {300, area.height() + 100}, {}},
      {"larger both ways, with a minimum larger still", {10, 10}, area.size() + QSize(300, 50),
       area.size() + QSize(400, 60)},
      {"fits: kept as it is", {30, 20}, {400, 300}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window(nullptr, Qt::Window);
    if (!c.minimum.isEmpty()) window.setMinimumSize(c.minimum);
    window.resize(c.size);
    window.move(c.place);
    platform::OpenOnScreen(&window, platform::Opening::kWhereItIs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << Describe(frame).toStdString() << " on " << Describe(area).toStdString();
    const QSize room = area.size() - (frame.size() - window.size());
    EXPECT_EQ(window.size(), c.size.boundedTo(room));
    if (area.contains(QRect(c.place, c.size))) EXPECT_EQ(window.pos(), c.place);
    // The user can make it no larger than the screen's room, not smaller than
    // what the window itself asks (here nothing).
    EXPECT_LE(window.minimumWidth(), room.width());
    EXPECT_LE(window.minimumHeight(), room.height());
  }
}

}  // namespace
