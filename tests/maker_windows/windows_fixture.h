// The main window started with its secondary windows made and attached as
// the program does, for the window tests.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "tests/maker_common/maker_window_fixture.h"

namespace maker_test {

// Fixture that builds the main window and hands it each secondary window before any test acts.
// Tests call Start first, since MakePuzzle reaches the form that Start makes and windows stays
// empty until then.
class WindowsFixture : public MakerWindowFixture<> {
 protected:
  // The form is destroyed first, while the secondary windows it was given still exist, then those
  // windows, then the base fixture's state.
  void TearDown() override {
    form.reset();
    windows = {};
    MakerWindowFixture::TearDown();
  }

  maker_gui::TForm1& Start() {
    form = std::make_unique<maker_gui::TForm1>(fake.ports(), common::ProgramFolder() + "Quillet3",
                                               std::vector<std::string>{});
    form->FormCreate();
    windows = maker_gui::CreateSecondaryWindows();
    form->SetListEditForm(windows.ListEditForm.get());
    form->AttachSettingsForm(windows.SettingsForm.get());
    form->AttachBitmapForm(windows.BitmapForm.get());
    form->SetProblemsForm(windows.ProblemsForm.get());
    form->AttachPrintSettingsForm(windows.PrintSettingsForm.get());
    form->AttachShortCutsForm(windows.ShortCutsForm.get());
    form->AttachManualEntry(windows.ManualEntry.get());
    form->AttachBrowseForm(windows.BrowseForm.get());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Dialog calls made while the form was built and shown are dropped, so each test sees only the
    // dialogs its own steps cause.
    fake.dialogs.Clear();
    return *form;
  }

  void MakePuzzle(const std::string& line = "Tim@@I met a man") { form->Core().QuotesEditorDblClick(line); }

  maker_gui::SecondaryWindows windows;
};

}  // namespace maker_test
