// Key presses that move a view's current index run its click handler.
#include "platform/qt/keyboard_click.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPersistentModelIndex>
#include <QPointer>

namespace platform {

namespace {

class KeyMoveClick : public QObject {
 public:
  KeyMoveClick(QAbstractItemView* view, std::function<void()> handler)
      : QObject(view), view_(view), handler_(std::move(handler)) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_ || event->type() != QEvent::KeyPress || delivering_) return false;
    // The key goes on to the view (and the filters behind this one) here,
    // so that the move it makes is known when it returns.
    const QPersistentModelIndex before = view_->currentIndex();
    QPointer<KeyMoveClick> self(this);
    delivering_ = true;
    QCoreApplication::sendEvent(view_, event);
    if (!self) return true;  // the key closed the view's window and took it along
    delivering_ = false;
    // That delivery already went on to the parents where the view left the
    // key alone; the original one ends here.
    event->accept();
    if (view_ && QPersistentModelIndex(view_->currentIndex()) != before && handler_) handler_();
    return true;
  }

 private:
  QPointer<QAbstractItemView> view_;
  std::function<void()> handler_;
  bool delivering_ = false;
};

}  // namespace

void ClickOnKeyMove(QAbstractItemView* view, std::function<void()> handler) {
  if (view) new KeyMoveClick(view, std::move(handler));
}

}  // namespace platform
