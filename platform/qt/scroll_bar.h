// A scroll bar that draws like QScrollBar but keeps its groove: the groove
// of the Fusion style (a gradient and alpha lines along the whole bar) costs
// far more to draw than the rest, and a list that grows while a long loop
// runs repaints its scroll bar at every event pump.
#pragma once
#include <QPixmap>
#include <QScrollBar>

class QAbstractScrollArea;

namespace platform {

class ScrollBar : public QScrollBar {
 public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // How often the groove was drawn anew (for tests).
  int GroovesDrawn() const { return groovesDrawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Whether the groove drawn alone and the rest drawn over it make what the
  // style draws in one go: a style known to draw the groove first, whole and
  // apart from the slider's place, and no part hovered or pressed.
  bool GrooveApart() const;

  QPixmap groove_;
  // What the kept groove was drawn for.
  struct Key {
    QSize size;
    qreal ratio = 0;
    int state = 0;
    int group = 0;
    qint64 palette = 0;
    const void* style = nullptr;
    bool operator==(const Key&) const = default;
  } key_;
  int groovesDrawn_ = 0;
  int buttonsDown_ = 0;  // pressed on the bar and not yet released
};

// Gives a scroll area (a list, a grid) scroll bars that keep their groove.
void UseScrollBarsKeepingGroove(QAbstractScrollArea* area);

}  // namespace platform
