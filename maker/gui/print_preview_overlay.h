// The print preview's layer over the puzzle grid: a see-through widget on
// the grid's viewport that draws the preview's operations until dropped.
#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/ports/printer.h"
#include "platform/qt/qt_printer.h"

class QAbstractScrollArea;

namespace maker_gui {

class PrintPreviewOverlay : public QWidget {
 public:
  // Lies over the grid's viewport (not inside it, so scrolling never moves it).
  explicit PrintPreviewOverlay(QAbstractScrollArea* grid);
  void SetOps(platform::DrawList ops);
  // The grid's own repaint covers the preview.
  void Drop();
  const platform::DrawList& Ops() const { return ops_; }
  // The screen's measure, or the one a test handed in.
  platform::TextMeasure& Measure() { return measure_ ? *measure_ : screen_; }
  void SetMeasure(platform::TextMeasure* measure) { measure_ = measure; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowViewport();
  // Kept apart from the grid, whose viewport still sends events while the
  // grid is being destroyed.
  QPointer<QWidget> viewport_;
  platform::DrawList ops_;
  platform::QtTextMeasure screen_;
  platform::TextMeasure* measure_ = nullptr;
};

}  // namespace maker_gui
