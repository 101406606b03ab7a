// Watches a shown window for the longest time it did not paint: a tiny probe
// in the window is asked to repaint every 10 ms, and the gaps between its
// paints are timed. A window blocked in work paints nothing until it returns.
// A thread samples meanwhile whether the busy cursor is up, for the longest
// time without a paint under the normal cursor.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace bench_common {

class PaintGapWatch : public QObject {
 public:
  explicit PaintGapWatch(QWidget& window) : probe_(new QWidget(&window)) {
    probe_->setGeometry(0, 0, 2, 2);
    probe_->setAttribute(Qt::WA_OpaquePaintEvent);
    probe_->show();
    probe_->raise();
    probe_->installEventFilter(this);
    ticks_.setInterval(10);
    connect(&ticks_, &QTimer::timeout, probe_, [this] { probe_->update(); });
    ticks_.start();
    QApplication::processEvents();
  }
  ~PaintGapWatch() override {
    StopSampling();
    delete probe_;
  }

  // The probe, whose paint is the window's.
  QWidget* Probe() const { return probe_; }
  // From now on; now counts as a paint.
  void Start() {
    StopSampling();
    longest_ = 0;
    clock_.start();
    last_ = 0;
    lastPaint_ = 0;
    longestIdle_ = 0;
    sampling_ = true;
    sampler_ = std::thread([this] { Sample(); });
  }
  // The longest time without a paint while the normal cursor showed: the
  // time since the later of the last paint and the last sample that saw the
  // busy cursor, sampled every millisecond.
  double LongestIdleCursorGapSeconds() const { return static_cast<double>(longestIdle_.load()) / 1e9; }
  // The longest gap between two paints since Start, and the time since the
  // last paint (work still blocking at the end counts too).
  double LongestGapSeconds() const {
    return std::max(longest_, static_cast<double>(clock_.nsecsElapsed() - last_) / 1e9);
  }
  // Pumps the events for the given time, so that work Qt left for later
  // (layout on its timers) is seen.
  static void PumpFor(int milliseconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == probe_ && e->type() == QEvent::Paint && clock_.isValid()) {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, static_cast<double>(now - last_) / 1e9);
      last_ = now;
      lastPaint_ = now;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  void StopSampling() {
    sampling_ = false;
    if (sampler_.joinable()) sampler_.join();
  }
  // Reads only whether an override cursor is set (the programs set none but
  // the busy one): a pointer test, while the window's thread may change it.
  void Sample() {
    qint64 lastBusy = 0;
    while (sampling_) {
      const qint64 now = clock_.nsecsElapsed();
      if (QGuiApplication::overrideCursor() != nullptr) {
        lastBusy = now;
      } else {
        const qint64 idle = now - std::max(lastPaint_.load(), lastBusy);
        if (idle > longestIdle_.load()) longestIdle_ = idle;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  QWidget* probe_;
  QTimer ticks_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  double longest_ = 0;
  std::atomic<qint64> lastPaint_{0}, longestIdle_{0};
  std::atomic<bool> sampling_{false};
  std::thread sampler_;
};

// Notes the first paint of a widget after it is armed.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~FirstPaintWatch() override { widget_->removeEventFilter(this); }
  void Arm() { painted_ = false; }
  bool Painted() const { return painted_; }
  // Pumps until the widget has painted, at most timeoutMs; false on timeout.
  bool WaitPainted(int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!painted_ && t.elapsed() < timeoutMs) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return painted_;
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == widget_ && e->type() == QEvent::Paint) painted_ = true;
    return QObject::eventFilter(watched, e);
  }

 private:
  QWidget* widget_;
  bool painted_ = false;
};

}  // namespace bench_common
