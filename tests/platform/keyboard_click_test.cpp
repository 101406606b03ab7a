// A list view's click handler run by keys that move its current item, and the
// keys it leaves alone going on to its parents once, as without the handler.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include "platform/qt/keyboard_click.h"

namespace {

// A parent that counts the key presses that reach it and takes none.
class KeyCountingParent : public QWidget {
 public:
  int presses = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++presses;
    event->ignore();
  }
};

TEST(ClickOnKeyMove, MovesRunTheHandlerAndOtherKeysReachTheParentOnce) {
  struct Case { const char* what; Qt::Key key; int startRow; int clicks; int parentPresses; };
  const Case cases[] = {
      {"down moves", Qt::Key_Down, 0, 1, 0},
      {"end moves", Qt::Key_End, 0, 1, 0},
      {"up at the top: the view leaves it", Qt::Key_Up, 0, 0, 1},
      {"a key the view does not take", Qt::Key_F9, 1, 0, 1},
      {"escape", Qt::Key_Escape, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyCountingParent parent;
    auto* view = new QListView(&parent);
    auto* layout = new QVBoxLayout(&parent);
    layout->addWidget(view);
    QStringListModel model({"one", "two", "three"});
    view->setModel(&model);
    view->setCurrentIndex(model.index(c.startRow));
    int clicks = 0;
    platform::ClickOnKeyMove(view, [&] { ++clicks; });
    parent.show();
    view->setFocus();
    QTest::keyClick(view, c.key);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(parent.presses, c.parentPresses);
  }
}

}  // namespace
