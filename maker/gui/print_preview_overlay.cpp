// The print preview's layer over the puzzle grid.
#include "maker/gui/print_preview_overlay.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

namespace maker_gui {

// The overlay is a child of the grid yet sized to the viewport, so it covers the scrolled content
// without scrolling with it. The screen measure is built on the viewport.
PrintPreviewOverlay::PrintPreviewOverlay(QAbstractScrollArea* grid)
    : QWidget(grid), viewport_(grid->viewport()), screen_(grid->viewport()) {
  setObjectName("PrintPreviewOverlay");
  // Clicks pass through to the grid. With no system background, the grid shows wherever the
  // operations paint nothing.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  viewport_->installEventFilter(this);
  FollowViewport();
  hide();
}

void PrintPreviewOverlay::SetOps(platform::DrawList ops) {
  ops_ = std::move(ops);
  FollowViewport();
  show();
  // The overlay is raised above the grid's other children on every new list, then repainted with
  // it.
  raise();
  update();
}

void PrintPreviewOverlay::Drop() {
  // An empty list means the overlay is already hidden or never shown, so nothing is done.
  if (ops_.empty()) return;
  ops_.clear();
  hide();
}

void PrintPreviewOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(rect());
  platform::DrawPage(painter, ops_);
}

bool PrintPreviewOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    FollowViewport();
  // A grid that goes out of view keeps no preview; its next showing draws one.
  if (watched == viewport_ && event->type() == QEvent::Hide && !ops_.empty()) {
    ops_.clear();
    QWidget::hide();
  }
  return QWidget::eventFilter(watched, event);
}

void PrintPreviewOverlay::FollowViewport() {
  if (viewport_) setGeometry(viewport_->geometry());
}

}  // namespace maker_gui
