// A caption counts as cut when its text, in the button's own font, is wider
// than the button less its style's margin and frame.
#include "cut_captions.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace common_test {

std::vector<std::string> CutCaptions(QWidget& window) {
  std::vector<std::string> cut;
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(&window) || b->text().isEmpty()) continue;
    QStyleOptionButton opt;
    opt.initFrom(b);
    const int margins = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                        2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    const int room = b->contentsRect().width() - margins;
    const int needed = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    if (needed > room)
      cut.push_back(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\" needs " +
                    std::to_string(needed) + " has " + std::to_string(room));
  }
  return cut;
}

}  // namespace common_test
