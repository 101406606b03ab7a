// Throttled processEvents and event-loop waits.
#include "platform/qt/qt_pump.h"

#include "platform/qt/qt_busy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace platform {

QtPump::QtPump(std::function<int64_t()> nowMs) : now_(std::move(nowMs)) {
  if (!now_)
    now_ = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
}

void QtPump::SetMainWindow(QWidget* window) {
  if (main_) main_->removeEventFilter(this);
  main_ = window;
  hadMain_ = window != nullptr;
  closeSeen_ = false;
  if (window) window->installEventFilter(this);
}

bool QtPump::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_ && event->type() == QEvent::Close) closeSeen_ = true;
  return false;
}

bool QtPump::Terminated() const {
  if (terminated_ || QCoreApplication::closingDown()) return true;
  if (!hadMain_) return false;
  if (main_.isNull()) return true;
  // A close that was refused leaves the window visible: not terminated.
  return closeSeen_ && !main_->isVisible();
}

void QtPump::ProcessMessages() {
  int64_t t = now_();
  if (t - lastPump_ < kIntervalMs) return;
  lastPump_ = t;
  ++pumpCount_;
  QCoreApplication::processEvents();
}

void QtPump::ProcessMessagesNow() {
  lastPump_ = now_();
  ++pumpCount_;
  QCoreApplication::processEvents();
}

bool QtPump::WaitUntil(const std::function<bool()>& flag) {
  // Sleeps in a nested loop; the timer wakes it to look at the flag, as a
  // flag set outside a signal would not end the loop by itself. The wait is
  // for the user, so the busy cursor of the work around it makes way.
  NormalCursorWhileAsking arrow;
  while (!flag() && !Terminated()) {
    QEventLoop loop;
    QTimer::singleShot(kIntervalMs, &loop, &QEventLoop::quit);
    loop.exec();
    ++pumpCount_;
  }
  return flag();
}

bool QtPump::ProgressDue() {
  int64_t t = now_();
  if (t - lastProgress_ < kIntervalMs) return false;
  lastProgress_ = t;
  return true;
}

}  // namespace platform
