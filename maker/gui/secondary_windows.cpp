// The maker's secondary windows.
#include "maker/gui/secondary_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "maker/gui/print_settings_controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

SecondaryWindow::SecondaryWindow(const char* name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
}


// --- settings file ---

TSettingsForm::TSettingsForm(QWidget* parent) : SecondaryWindow("SettingsForm", "", parent) {
  resize(579, 454);
  auto* dictLabel = new QLabel("Dictionary Directory", this);
  dictLabel->setGeometry(20, 284, 224, 16);
  DictDirEdit = new QLineEdit(this);
  DictDirEdit->setObjectName("DictDirEdit");
  DictDirEdit->setGeometry(20, 300, 224, 21);
  dictLabel->setBuddy(DictDirEdit);
  LoadLastCheck = new QCheckBox("Load Last File", this);
  LoadLastCheck->setObjectName("LoadLastCheck");
  LoadLastCheck->setGeometry(256, 296, 160, 17);
  LaunchAtStartupCheckbox = new QCheckBox("Launch at Windows Startup", this);
  LaunchAtStartupCheckbox->setObjectName("LaunchAtStartupCheckbox");
  LaunchAtStartupCheckbox->setGeometry(256, 316, 200, 17);
  auto* copyrightLabel = new QLabel("Copyright String", this);
  copyrightLabel->setGeometry(252, 380, 209, 16);
  CopyrightEdit = new QLineEdit(this);
  CopyrightEdit->setObjectName("CopyrightEdit");
  CopyrightEdit->setGeometry(252, 396, 209, 21);
  copyrightLabel->setBuddy(CopyrightEdit);
}

void TSettingsForm::FillFromSettings(bool loadLastFile, bool launchAtStartup, const std::string& dictionaryFolder) {
  LoadLastCheck->setChecked(loadLastFile);
  LaunchAtStartupCheckbox->setChecked(launchAtStartup);
  DictDirEdit->setText(platform::ToQString(dictionaryFolder));
}

SecondaryWindows CreateSecondaryWindows() {
  SecondaryWindows w;
  w.GetString = std::make_unique<TGetString>();
  w.ShortCutsForm = std::make_unique<TShortCutsForm>();
  w.PrintSettingsForm = std::make_unique<TPrintSettingsForm>();
  AddPrintSettingsControls(w.PrintSettingsForm.get());
  w.ManualEntry = std::make_unique<TManualEntry>();
  w.YesNoForm1 = std::make_unique<TYesNoForm1>();
  w.SettingsForm = std::make_unique<TSettingsForm>();
  AddCopyrightPlacementControls(w.SettingsForm.get());
  w.BitmapForm = std::make_unique<TBitmapForm>();
  w.ListEditForm = std::make_unique<TListEditForm>();
  w.InputForm1 = std::make_unique<TInputForm1>();
  w.SplashForm = std::make_unique<TSplashForm>();
  w.BrowseForm = std::make_unique<TBrowseForm>();
  w.ProblemsForm = std::make_unique<TProblemsForm>();
  return w;
}

std::vector<QWidget*> SecondaryWindows::InOrder() const {
  return {GetString.get(),  ShortCutsForm.get(), PrintSettingsForm.get(), ManualEntry.get(),
          YesNoForm1.get(), SettingsForm.get(),  BitmapForm.get(),        ListEditForm.get(),
          InputForm1.get(), SplashForm.get(),    BrowseForm.get(),        ProblemsForm.get()};
}

}  // namespace maker_gui
