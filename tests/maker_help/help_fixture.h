// The main window on the fake ports in a program folder that holds the
// help texts the program ships, for the help and shortcut tests.
#pragma once
#include <QTest>
#include <filesystem>
#include <string>

#include "tests/maker_common/maker_window_fixture.h"

namespace maker_test {

// Where the shipped texts live in the source tree.
inline std::string ShippedText(const std::string& relative) {
  return std::string(QUILLET_TEST_DATA) + "/../../" + relative;
}

class HelpWindowFixture : public MakerWindowFixture<> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    for (const char* name : {"help1.rtf", "help2.rtf", "help3.rtf", "help4.rtf"})
      std::filesystem::copy_file(ShippedText(std::string("maker/res/") + name), Folder() + name,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  std::string Folder() const { return common::ProgramFolder(); }
  void Start() {
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), "/opt/quillet/Quillet3", std::vector<std::string>{});
    form->FormCreate();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    startMessages = fake.dialogs.MessageTexts();
    fake.dialogs.Clear();
  }
  // What the start said (the settings file is missing in a fresh folder).
  std::vector<std::string> startMessages;
};

}  // namespace maker_test
