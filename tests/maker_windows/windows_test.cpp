// The main window among the secondary windows: its close ends the program
// while others show, and every window opens wholly on the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <cstdlib>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "common/colour.h"
#include "maker/core/settings.h"
#include "platform/qt/convert.h"
#include "platform/qt/window_placement.h"
#include "tests/maker_windows/windows_fixture.h"

namespace {

using maker_test::WindowsFixture;

class WindowsTest : public WindowsFixture {};

TEST_F(WindowsTest, ClosingTheMainWindowEndsTheProgramWhileOtherWindowsShow) {
  Start();
  Trigger("PuzzleHotkeys1");
  Trigger("GeneralSettings1");
  Trigger("ManualEntry1");
  ASSERT_TRUE(windows.ShortCutsForm->isVisible());
  ASSERT_TRUE(windows.SettingsForm->isVisible());
  ASSERT_TRUE(windows.ManualEntry->isVisible());
  // The program's loop runs; the user closes the main window. A loop that
  // outlives the close is ended by the guard with its own code.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(3000);
  const int code = QApplication::exec();
  guard.stop();
  EXPECT_EQ(code, 0) << "the loop went on after the main window closed";
  EXPECT_FALSE(form->isVisible());
  // The settings were saved on the way out.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(common::ProgramFolder() + "quillet.ini")));
}

TEST_F(WindowsTest, EverySecondaryWindowOpensWithItsFrameInsideTheScreen) {
  Start();
  MakePuzzle();
  const QRect screen = form->screen()->availableGeometry();
  auto command = [this](const char* item) { Trigger(item); };
  const std::vector<std::pair<QWidget*, std::function<void()>>> cases = {
      {form.get(), [] {}},
      {windows.ShortCutsForm.get(), [&] { command("PuzzleHotkeys1"); }},
      {windows.PrintSettingsForm.get(), [&] { command("PrintSettings1"); }},
      {windows.ManualEntry.get(), [&] { command("ManualEntry1"); }},
      {windows.SettingsForm.get(), [&] { command("GeneralSettings1"); }},
      {windows.BitmapForm.get(), [&] { command("MakeGridBitmap1"); }},
      {windows.ListEditForm.get(), [&] { windows.ListEditForm->show(); }},
      {windows.BrowseForm.get(), [&] { command("PuzzlebyBrowsing1"); }},
      {windows.ProblemsForm.get(), [&] { windows.ProblemsForm->show(); }},
  };
  for (const auto& [window, show] : cases) {
    SCOPED_TRACE(window->objectName().toStdString());
    show();
    ASSERT_TRUE(window->isVisible());
    QApplication::processEvents();
    // A window larger than the screen is made as large as the screen.
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height() << " on " << screen.width() << "x" << screen.height();
    if (window != form.get()) window->hide();
  }
}

TEST_F(WindowsTest, APlaceOnTheScreenIsKeptAndAnyOtherIsNearTheMainWindow) {
  Start();
  // The hot-key window's own corner lies on the screen: it opens there.
  Trigger("PuzzleHotkeys1");
  EXPECT_EQ(windows.ShortCutsForm->pos(), QPoint(123, 70));
  // The grid picture's corner (-4, -4) does not: it opens inside the
  // screen, over the main window, with its height kept and no wider than
  // the screen leaves room for.
  Trigger("MakeGridBitmap1");
  const QRect picture = windows.BitmapForm->frameGeometry();
  const QRect screen = form->screen()->availableGeometry();
  const int frameWidth = picture.width() - windows.BitmapForm->width();
  EXPECT_EQ(windows.BitmapForm->size(), QSize(std::min(808, screen.width() - frameWidth), 580));
  EXPECT_TRUE(screen.contains(picture));
}

TEST(FramePlaceOnScreen, KeepsAFittingCornerAndMovesEveryOtherFrameInside) {
  const QRect area(0, 0, 1024, 768);
  const QRect mainFrame(151, 69, 805, 587);
  struct Case {
    const char* what;
    QPoint wanted;
    QSize frame;
    std::optional<QRect> anchor;
    QPoint expected;
  };
  const Case cases[] = {
      {"fits where it is", {123, 70}, {590, 456}, mainFrame, {123, 70}},
      {"above and left of the area: centred on the main window",
       {-4, -4}, {808, 580}, mainFrame, {151 + 402 - 404, 69 + 293 - 290}},
      {"centred on the main window, then inside the right edge", {900, 0}, {400, 300}, QRect(700, 100, 300, 200),
       {1024 - 400, 100 + 99 - 150}},
      {"bottom-right corner: pushed back inside", {1000, 700}, {300, 200}, std::nullopt, {361, 283}},
      {"larger than the area: at its top-left corner", {50, 50}, {1100, 800}, mainFrame, {0, 0}},
      {"exactly filling the area", {0, 0}, {1024, 768}, mainFrame, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QPoint got = platform::FramePlaceOnScreen(c.wanted, c.frame, area, c.anchor);
    EXPECT_EQ(got, c.expected) << got.x() << "," << got.y();
    if (c.frame.width() <= area.width() && c.frame.height() <= area.height())
      EXPECT_TRUE(area.contains(QRect(got, c.frame)));
  }
}

TEST(FramePlaceOnScreen, AnAreaNotAtTheOriginIsHonoured) {
  // A panel above the screen's top leaves the area from y = 30.
  const QRect area(0, 30, 1024, 738);
  EXPECT_EQ(platform::FramePlaceOnScreen({10, 0}, {200, 100}, area, std::nullopt), QPoint(411, 348));
  EXPECT_EQ(platform::FramePlaceOnScreen({10, 40}, {200, 100}, area, std::nullopt), QPoint(10, 40));
}

}  // namespace

namespace {

TEST_F(WindowsTest, TheWindowsColourIsTheOneItShowsWithNoSettingsFile) {
  // No settings file, and no default one made: the window keeps its sky
  // blue, and what the settings, the colour button and the close see is that.
  Start();
  QWidget* face = Control("Form1Client");
  const common::WinColor shown = platform::QColorToWinColor(face->palette().color(face->backgroundRole()));
  EXPECT_EQ(shown, common::kClSkyBlue);
  EXPECT_EQ(form->SettingsColorOf(maker::SettingsColor::kForm), common::kClSkyBlue);
  fake.dialogs.AnswerColor(false);
  QTest::mouseClick(windows.SettingsForm->FormColorButton, Qt::LeftButton);
  EXPECT_EQ(windows.SettingsForm->ColorDialog1, common::kClSkyBlue) << "the button presets the colour shown";
  // A colour chosen for the window shows on its face and leaves its
  // controls' own backgrounds alone.
  QWidget* wordList = Control("Wordlist1");
  const QColor listBase = wordList->palette().color(QPalette::Base);
  fake.dialogs.AnswerColor(true, 0x00FF00);
  QTest::mouseClick(windows.SettingsForm->FormColorButton, Qt::LeftButton);
  EXPECT_EQ(platform::QColorToWinColor(face->palette().color(face->backgroundRole())), 0x00FF00);
  EXPECT_EQ(form->SettingsColorOf(maker::SettingsColor::kForm), 0x00FF00);
  EXPECT_EQ(wordList->palette().color(QPalette::Base), listBase);
}

}  // namespace

namespace {

// The general settings window and the print settings window both lie over
// the main window while they show: the window manager keeps them above it,
// whichever opened first, and the one opened last is active.
TEST_F(WindowsTest, ThePrintSettingsWindowOpensAboveTheMainWindowWhileGeneralSettingsShows) {
  Start();
  QWidget* main = form.get();
  for (const char* first : {"GeneralSettings1", "PrintSettings1"}) {
    SCOPED_TRACE(first);
    windows.SettingsForm->hide();
    windows.PrintSettingsForm->hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const bool generalFirst = first == std::string("GeneralSettings1");
    Trigger(first);
    form->activateWindow();  // the menu of the main window is where the second opens from
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    Trigger(generalFirst ? "PrintSettings1" : "GeneralSettings1");
    QWidget* last = generalFirst ? static_cast<QWidget*>(windows.PrintSettingsForm.get())
                                 : static_cast<QWidget*>(windows.SettingsForm.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(last));
    for (QWidget* w : {static_cast<QWidget*>(windows.SettingsForm.get()),
                       static_cast<QWidget*>(windows.PrintSettingsForm.get())}) {
      SCOPED_TRACE(w->objectName().toStdString());
      ASSERT_TRUE(w->isVisible());
      ASSERT_NE(w->windowHandle(), nullptr);
      EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle()) << "kept above the main window";
      EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    }
  }
}

TEST_F(WindowsTest, TheGeneralSettingsWindowShowsEveryControlWhole) {
  Start();
  Trigger("GeneralSettings1");
  QWidget& w = *windows.SettingsForm;
  ASSERT_TRUE(w.isVisible());
  if (const char* folder = std::getenv("QUILLET_SHOTS"))
    w.grab().save(QString::fromStdString(std::string(folder) + "/maker-general-settings.png"));
  // Every control lies whole inside the client area, clear of its edge.
  const QRect inside = w.rect().adjusted(0, 0, 0, -4);
  for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c->isHidden()) continue;
    SCOPED_TRACE(c->objectName().toStdString());
    EXPECT_TRUE(inside.contains(c->geometry())) << c->geometry().bottom() << " in " << w.height();
    if (qobject_cast<QLineEdit*>(c))
      EXPECT_GE(c->height(), c->minimumSizeHint().height()) << "cut at its own bottom";
  }
  // The placement frame holds its two boxes whole.
  auto* group = w.findChild<QGroupBox*>("PutCopyrightGroup");
  ASSERT_NE(group, nullptr);
  for (QWidget* box : group->findChildren<QWidget*>()) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(group->contentsRect().contains(box->geometry()));
  }
  // The copyright row's edit and button are as tall as the other edits.
  EXPECT_EQ(w.findChild<QWidget*>("CopyrightEdit")->height(), w.findChild<QWidget*>("LetFreqLabel")->height());
  EXPECT_EQ(w.findChild<QWidget*>("CopyrightSymbolButton")->height(), w.findChild<QWidget*>("LetFreqLabel")->height());
  // The window keeps its width; its client area grows only by what it needs.
  EXPECT_EQ(w.width(), 579);
  EXPECT_LE(w.height(), 454);
}

}  // namespace
