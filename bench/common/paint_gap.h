// Watches a shown window for the longest time it did not paint: a tiny probe
// in the window is asked to repaint every 10 ms, and the gaps between its
// paints are timed. A window blocked in work paints nothing until it returns.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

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
  ~PaintGapWatch() override { delete probe_; }

  // The probe, whose paint is the window's.
  QWidget* Probe() const { return probe_; }
  // From now on; now counts as a paint.
  void Start() {
    longest_ = 0;
    clock_.start();
    last_ = 0;
  }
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
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  QWidget* probe_;
  QTimer ticks_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  double longest_ = 0;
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
