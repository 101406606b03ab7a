// The Qt event pump: throttling counted against a test clock, and waits.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include "platform/qt/qt_pump.h"

using namespace platform;

TEST(QtPump, LetsEventsThroughAtMostEveryTwentyMilliseconds) {
  int64_t now = 1000;
  // The clock reads `now` through a reference, so moving `now` moves the pump's time; at 1000 the
  // first call lets events through and the other 99 at the same time add nothing.
  QtPump pump([&] { return now; });
  for (int i = 0; i < 100; ++i) pump.ProcessMessages();
  EXPECT_EQ(pump.PumpCount(), 1);
  // At 1019 only 19 ms have passed since the last pump, so nothing goes through; at 1020 the full
  // 20 ms have, and a second call at 1020 counts nothing.
  now += 19;
  pump.ProcessMessages();
  EXPECT_EQ(pump.PumpCount(), 1);
  now += 1;
  pump.ProcessMessages();
  pump.ProcessMessages();
  EXPECT_EQ(pump.PumpCount(), 2);
  // ProcessMessagesNow pumps whatever the throttle says.
  pump.ProcessMessagesNow();
  EXPECT_EQ(pump.PumpCount(), 3);

  // ProgressDue says yes once, then no at the same time, until another 20 ms have passed.
  EXPECT_TRUE(pump.ProgressDue());
  EXPECT_FALSE(pump.ProgressDue());
  now += 20;
  EXPECT_TRUE(pump.ProgressDue());
}

TEST(QtPump, WaitEndsWhenTheFlagIsSet) {
  QtPump pump;
  bool flag = false;
  QTimer::singleShot(30, [&] { flag = true; });
  EXPECT_TRUE(pump.WaitUntil([&] { return flag; }));
}

TEST(QtPump, WaitEndsWhenTheMainWindowCloses) {
  QtPump pump;
  QWidget main;
  main.show();
  pump.SetMainWindow(&main);
  EXPECT_FALSE(pump.Terminated());
  QTimer::singleShot(30, &main, [&] { main.close(); });
  EXPECT_FALSE(pump.WaitUntil([] { return false; }));
  EXPECT_TRUE(pump.Terminated());
}
