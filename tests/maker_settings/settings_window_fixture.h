// The settings tests' shared set-up: a program folder with a dictionary
// letter file, and the main window started with the general settings window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/gui/form1.h"
#include "maker/gui/settings_form.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace maker_test {

class SettingsFixture : public MakerWindowFixture<> {
 protected:
  using Lines = std::vector<std::string>;
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakerWindowFixture::SetUp());
    // A dictionary letter file keeps the folder warning out of the way.
    Write("a.txt", {"ABLE"});
  }
  void TearDown() override {
    form.reset();
    settingsForm.reset();
    MakerWindowFixture::TearDown();
  }

  std::string Folder() const { return common::ProgramFolder(); }
  std::string IniPath() const { return Folder() + "quillet.ini"; }
  void Write(const std::string& name, const Lines& lines) { ASSERT_TRUE(common::WriteLines(Folder() + name, lines)); }
  std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(common::ReadFileBytes(path, bytes)) << path;
    return bytes;
  }
  std::vector<std::string> Messages() { return fake.dialogs.MessageTexts(); }

  // The start-up, then the general settings window made and attached, as
  // the program does.
  maker_gui::TForm1& Start() {
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), Folder() + "Quillet3", std::vector<std::string>{});
    form->FormCreate();
    settingsForm = std::make_unique<maker_gui::TSettingsForm>();
    form->AttachSettingsForm(settingsForm.get());
    form->show();
    return *form;
  }

  std::unique_ptr<maker_gui::TSettingsForm> settingsForm;
};

}  // namespace maker_test
