// Placing secondary windows on the screen at each show.
#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

int Inside(int pos, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(pos, areaStart, areaStart + areaLength - length);
}

bool Fits(QPoint corner, QSize frame, QRect available) { return available.contains(QRect(corner, frame)); }

QWidget* MainWindow(const QWidget* except) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != except && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  }
  return nullptr;
}

// The frame's width around the client area: a frameless window has none;
// others are taken to have the main window's (none before a window manager
// has framed it).
QMargins FrameMargins(const QWidget* window, const QWidget* main) {
  if (window->windowFlags() & Qt::FramelessWindowHint) return {};
  const QWidget* framed = window->isVisible() ? window : main;
  if (!framed) return {};
  const QRect outer = framed->frameGeometry();
  const QRect inner = framed->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

class ScreenKeeper : public QObject {
 public:
  ScreenKeeper(QWidget* window, Opening opening) : QObject(window), window_(window), opening_(opening) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      Place();
      WatchForTheFrame();
    }
    return false;
  }

 private:
  // A window manager frames the window some time after it maps (an X server
  // answers when it will): until the frame is known, the window was placed
  // as if it had none, so its title bar and lower edge may lie off the
  // screen. Look again for a short while and place it once more with the
  // frame it really got.
  void WatchForTheFrame() {
    ticksLeft_ = kFrameTicks;
    if (!frameTimer_) {
      frameTimer_ = new QTimer(this);
      frameTimer_->setInterval(kFrameTickMs);
      connect(frameTimer_, &QTimer::timeout, this, [this] {
        if (!window_->isVisible() || --ticksLeft_ <= 0) {
          frameTimer_->stop();
          return;
        }
        if (FrameMargins(window_, MainWindow(window_)) != usedMargins_) {
          frameTimer_->stop();
          Place();
        }
      });
    }
    frameTimer_->start();
  }

  void Place() {
    QWidget* main = MainWindow(window_);
    QScreen* screen = main ? main->screen() : window_->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins m = FrameMargins(window_, main);
    usedMargins_ = m;
    FitInside(area.size().shrunkBy(m));
    const QSize frame = window_->size().grownBy(m);
    QPoint wanted = window_->pos();  // a window's position is its frame's
    std::optional<QRect> anchor;
    if (main) anchor = main->frameGeometry();
    if (opening_ == Opening::kNearMainWindow && !placed_) {
      // Centred on the main window: a corner that is never taken as it is.
      wanted = area.bottomRight() + QPoint(1, 1);
    }
    placed_ = true;
    const QPoint corner = FramePlaceOnScreen(wanted, frame, area, anchor);
    // The client area goes inside the frame's corner: a move() of a window
    // not framed yet would put its client area there and leave the title
    // bar above the screen once the window manager adds it.
    const QPoint client = corner + QPoint(m.left(), m.top());
    if (client != window_->geometry().topLeft()) window_->setGeometry(QRect(client, window_->size()));
  }

  // A window larger than the room its frame leaves is made as large as that
  // room, and its minimum size allows it.
  void FitInside(QSize room) {
    const QSize fit = window_->size().boundedTo(room);
    if (fit == window_->size()) return;
    window_->setMinimumSize(window_->minimumSize().boundedTo(fit));
    window_->resize(fit);
  }

  static constexpr int kFrameTickMs = 25;
  static constexpr int kFrameTicks = 40;  // a second at most

  QWidget* window_;
  Opening opening_;
  bool placed_ = false;
  QMargins usedMargins_;
  QTimer* frameTimer_ = nullptr;
  int ticksLeft_ = 0;
};

}  // namespace

QPoint FramePlaceOnScreen(QPoint wanted, QSize frame, QRect available, std::optional<QRect> anchor) {
  QPoint corner = wanted;
  if (!Fits(corner, frame, available)) {
    const QPoint centre = anchor ? anchor->center() : available.center();
    corner = centre - QPoint(frame.width() / 2, frame.height() / 2);
  }
  return {Inside(corner.x(), frame.width(), available.left(), available.width()),
          Inside(corner.y(), frame.height(), available.top(), available.height())};
}

void OpenOnScreen(QWidget* window, Opening opening) {
  if (window) new ScreenKeeper(window, opening);
}

void KeepAbove(QWidget* window, QWidget* owner) {
  if (!window || !owner) return;
  QWidget* top = owner->window();
  if (top == window) return;
  // Both need their native windows for the tie.
  (void)window->winId();
  (void)top->winId();
  if (window->windowHandle() && top->windowHandle()) window->windowHandle()->setTransientParent(top->windowHandle());
}

}  // namespace platform
