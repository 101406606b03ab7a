// The maker's secondary windows.
#include "maker/gui/secondary_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "common/colour.h"
#include "maker/gui/print_settings_controls.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

SecondaryWindow::SecondaryWindow(const char* name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
}

TSplashForm::TSplashForm(QWidget* parent) : SecondaryWindow("SplashForm", "Quillet Puzzle Maker 3.0", parent) {
  setFixedSize(529, 242);
  platform::SetBackgroundColor(this, common::kClSkyBlue);
  SplashLabel1 = platform::PlaceControl(new QLabel("Quillet 3.0", this), "SplashLabel1", 0, 0, 529, 242);
  QFont font("Arial");
  font.setPixelSize(64);
  SplashLabel1->setFont(font);
  SplashLabel1->setAlignment(Qt::AlignCenter);
}

// --- settings file ---

namespace {
// An edit with its caption just above it, as a labelled edit shows.
QLineEdit* LabelledEdit(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setGeometry(left, top - 16, width, 16);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, top, width, 21);
  label->setBuddy(edit);
  return edit;
}
}  // namespace

TSettingsForm::TSettingsForm(QWidget* parent) : SecondaryWindow("SettingsForm", "", parent) {
  resize(579, 454);
  DictDirEdit = LabelledEdit(this, "DictDirEdit", "Dictionary Directory", 20, 300, 224);
  LoadLastCheck = new QCheckBox("Load Last File", this);
  LoadLastCheck->setObjectName("LoadLastCheck");
  LoadLastCheck->setGeometry(256, 296, 160, 17);
  LaunchAtStartupCheckbox = new QCheckBox("Launch at Windows Startup", this);
  LaunchAtStartupCheckbox->setObjectName("LaunchAtStartupCheckbox");
  LaunchAtStartupCheckbox->setGeometry(256, 316, 200, 17);
  CopyrightEdit = LabelledEdit(this, "CopyrightEdit", "Copyright String", 252, 396, 209);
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
