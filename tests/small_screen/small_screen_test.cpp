// The three companions' main windows on an 800 x 600 screen: each opens with
// its frame wholly on the screen, is no larger than the screen, can be made
// that small, and keeps its controls inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <memory>

#include "common/paths.h"
#include "harvex/gui/report_window.h"
#include "lexbin/gui/list_window.h"
#include "penloft/gui/editor_window.h"
#include "platform/fake/fakes.h"
#include "cut_captions.h"
#include "temp_folder.h"

namespace {

QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The visible named controls that lie partly outside the window's client
// area; what a scroll area holds is seen through its viewport instead.
std::vector<std::string> ControlsOutside(QWidget& window) {
  std::vector<std::string> outside;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisibleTo(&window) || w->isWindow()) continue;
    if (auto* area = qobject_cast<QScrollArea*>(w->parentWidget()->parentWidget());
        area && area->widget() == w)
      continue;
    const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
    if (!window.rect().contains(r))
      outside.push_back(w->objectName().toStdString() + " " + Describe(r).toStdString());
  }
  return outside;
}

TEST(CompanionWindows, OpenWhollyOnASmallScreenWithTheirControlsInside) {
  common_test::TempFolder folder;
  common::SetProgramFolder(folder.path());
  platform::FakePorts fake;
  struct Case { const char* program; std::function<std::unique_ptr<QWidget>()> make; };
  const Case cases[] = {
      {"lexbin", [&] { return std::make_unique<lexbin::TForm1>(fake.ports()); }},
      {"harvex", [&] { return std::make_unique<harvex::TForm1>(fake.ports()); }},
      {"penloft", [&] { return std::make_unique<penloft::TForm1>(fake.ports(), folder.path()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::unique_ptr<QWidget> window = c.make();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(800, 600)) << "run through ctest, which gives the small screen";
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << Describe(frame).toStdString() << " on " << Describe(area).toStdString();
    const QSize room = area.size() - (frame.size() - window->size());
    EXPECT_LE(window->minimumWidth(), room.width());
    EXPECT_LE(window->minimumHeight(), room.height());
    EXPECT_EQ(ControlsOutside(*window), std::vector<std::string>{});
    // The editor's tool rows wrap to keep every caption whole.
    if (std::string(c.program) == "penloft") EXPECT_EQ(common_test::CutCaptions(*window), std::vector<std::string>{});
    if (const char* shots = std::getenv("QUILLET_SHOTS"))
      window->grab().save(QString::fromStdString(std::string(shots) + "/" + c.program + "-small-screen.png"));
  }
}

}  // namespace
