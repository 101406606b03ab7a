// The event pump on Qt: processEvents at most every 20 ms, and waits that
// sleep in an event loop until a flag is set or the main window has closed.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include "platform/ports/pump.h"

namespace platform {

class QtPump : public QObject, public EventPump {
 public:
  // nowMs gives milliseconds on a steady clock; tests pass their own.
  explicit QtPump(std::function<int64_t()> nowMs = {});
  // The window whose closing ends every wait and loop.
  void SetMainWindow(QWidget* window);
  void SetTerminated(bool terminated) { terminated_ = terminated; }

  void ProcessMessages() override;
  void ProcessMessagesNow() override;
  bool WaitUntil(const std::function<bool()>& flag) override;
  bool Terminated() const override;
  bool ProgressDue() override;

  // How often events were really let through (throttling is counted, not timed).
  int PumpCount() const { return pumpCount_; }

  static constexpr int64_t kIntervalMs = 20;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<int64_t()> now_;
  int64_t lastPump_ = INT64_MIN / 2;
  int64_t lastProgress_ = INT64_MIN / 2;
  int pumpCount_ = 0;
  QPointer<QWidget> main_;
  bool hadMain_ = false;
  bool closeSeen_ = false;
  bool terminated_ = false;
};

}  // namespace platform
