// Shared set-up for the puzzle maker's headless window tests: a fresh program
// folder, a fixed random seed, the fake ports and a way to find controls.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "common/paths.h"
#include "common/random.h"
#include "maker/gui/form1.h"
#include "platform/fake/fakes.h"

namespace maker_test {

// Form is the window class under test (TForm1 or a test's subclass of it).
// The window itself is made by each test, as each needs it set up its own way.
template <class Form = maker_gui::TForm1>
class MakerWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    savedDir_ = QDir::currentPath();
    common::SetProgramFolder(folder_.path().toStdString());
    common::RandomSeed = 0;
    // An installed program folder holds the help text the start shows.
    QFile help(folder_.filePath("help1.rtf"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("{\\rtf1\\ansi Basics\\par}");
  }
  void TearDown() override {
    form.reset();
    QDir::setCurrent(savedDir_);
  }

  template <class T = QWidget>
  T* Control(const char* name) {
    T* c = form->template findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  // Runs a menu command as the user would: it must exist and be enabled.
  void Trigger(const char* command) {
    QAction* action = form->template findChild<QAction*>(command);
    ASSERT_NE(action, nullptr) << command;
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
  }

  QTemporaryDir folder_;
  QString savedDir_;
  platform::FakePorts fake;
  std::unique_ptr<Form> form;
};

}  // namespace maker_test
