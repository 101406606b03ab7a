// main() of the GUI test programs: headless Qt application, the font
// substitutions the programs install, then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include "platform/qt/convert.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
