// The scroll bar with a kept groove.
#include "platform/qt/scroll_bar.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

// The style's name is compared without regard to case, so any style reporting "fusion" in any case
// counts; any other name draws in one go through QScrollBar.
bool ScrollBar::GrooveApart() const {
  const QStyle* s = style();
  // A style sheet's style reports no name of its own and draws its own way.
  if (s->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return false;
  // A style that hints transient scroll bars is also left to QScrollBar's own painting.
  if (s->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) return false;
  // Hovered and pressed parts are known to QScrollBar alone.
  return !underMouse() && !isSliderDown() && buttonsDown_ == 0;
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
  // At a press, buttons() holds every button now down, this one included; at a release it no
  // longer holds the released one, so the count falls to 0 only when the last button is let go.
  buttonsDown_ = static_cast<int>(event->buttons());
  QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  buttonsDown_ = static_cast<int>(event->buttons());
  QScrollBar::mouseReleaseEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  if (!GrooveApart()) return QScrollBar::paintEvent(event);
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  // Every part is drawn and none is marked active, matching a bar that nothing hovers or presses.
  opt.subControls = QStyle::SC_All;
  opt.activeSubControls = QStyle::SC_None;
  const qreal ratio = devicePixelRatioF();
  // The slider's value is not in the key, so scrolling reuses the kept groove; a resize, a new
  // ratio, a state or palette change, or another style draws it anew.
  const Key key{size(), ratio, static_cast<int>(opt.state), static_cast<int>(opt.palette.currentColorGroup()),
                opt.palette.cacheKey(), style()};
  if (groove_.isNull() || !(key == key_)) {
    // The pixmap is sized in device pixels: a 12×200 bar at ratio 1.5 gets 18×300, and the ratio
    // set next paints it back at 12×200.
    groove_ = QPixmap(size() * ratio);
    groove_.setDevicePixelRatio(ratio);
    groove_.fill(Qt::transparent);
    QPainter p(&groove_);
    QStyleOptionSlider grooveOnly = opt;
    grooveOnly.subControls = QStyle::SC_ScrollBarGroove;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &grooveOnly, &p, this);
    key_ = key;
    ++groovesDrawn_;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, groove_);
  // With the groove taken out, the style draws only the slider and the other parts over the kept
  // pixmap.
  opt.subControls &= ~QStyle::SC_ScrollBarGroove;
  style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
}

void UseScrollBarsKeepingGroove(QAbstractScrollArea* area) {
  area->setVerticalScrollBar(new ScrollBar(Qt::Vertical, area));
  area->setHorizontalScrollBar(new ScrollBar(Qt::Horizontal, area));
}

}  // namespace platform
