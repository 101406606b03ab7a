// The maker's secondary windows.
#include "maker/gui/secondary_windows.h"

#include <QLabel>
#include <QLineEdit>

#include "common/colour.h"
#include "maker/gui/print_settings_controls.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/window_placement.h"

namespace maker_gui {

// Qt::Window makes the widget a top-level window of its own even when a parent is given. The
// object name is read as Latin-1 text.
SecondaryWindow::SecondaryWindow(const char* name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
}

// The label covers the whole fixed 529 by 242 client area, so its centred text sits in the middle
// of the window.
TSplashForm::TSplashForm(QWidget* parent) : SecondaryWindow("SplashForm", "Quillet Puzzle Maker 3.0", parent) {
  setFixedSize(529, 242);
  platform::SetBackgroundColor(this, common::kClSkyBlue);
  SplashLabel1 = platform::PlaceControl(new QLabel("Quillet 3.0", this), "SplashLabel1", 0, 0, 529, 242);
  QFont font("Arial");
  font.setPixelSize(64);
  SplashLabel1->setFont(font);
  SplashLabel1->setAlignment(Qt::AlignCenter);
}

QLineEdit* LabelledEdit(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  // The caption ends exactly at the edit's top. For example, an edit at top 60 with height 21 gets
  // a label from 44 to 60, 16 pixels tall. The buddy passes the label's mnemonic to the edit.
  label->setGeometry(left, top - height + 5, width, height - 5);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, top, width, height);
  label->setBuddy(edit);
  return edit;
}

// Each window is made without a parent. Every one of the twelve windows falls into exactly one of
// the two placement lists below.
SecondaryWindows CreateSecondaryWindows() {
  SecondaryWindows w;
  w.GetString = std::make_unique<TGetString>();
  w.ShortCutsForm = std::make_unique<TShortCutsForm>();
  w.PrintSettingsForm = std::make_unique<TPrintSettingsForm>();
  // The print settings controls are added as soon as that window exists, before any window is
  // placed.
  AddPrintSettingsControls(w.PrintSettingsForm.get());
  w.ManualEntry = std::make_unique<TManualEntry>();
  w.YesNoForm1 = std::make_unique<TYesNoForm1>();
  w.SettingsForm = std::make_unique<TSettingsForm>();
  w.BitmapForm = std::make_unique<TBitmapForm>();
  w.ListEditForm = std::make_unique<TListEditForm>();
  w.InputForm1 = std::make_unique<TInputForm1>();
  w.SplashForm = std::make_unique<TSplashForm>();
  w.BrowseForm = std::make_unique<TBrowseForm>();
  w.ProblemsForm = std::make_unique<TProblemsForm>();
  // Every window opens wholly on the screen: those with a place of their
  // own (a fixed corner, or centred by their show) keep it where it lies
  // on the screen; the others open over the main window.
  using platform::Opening;
  for (QWidget* own : std::initializer_list<QWidget*>{w.ShortCutsForm.get(), w.SettingsForm.get(),
                                                      w.BitmapForm.get(), w.ListEditForm.get()})
    platform::OpenOnScreen(own, Opening::kWhereItIs);
  for (QWidget* near : std::initializer_list<QWidget*>{w.GetString.get(), w.PrintSettingsForm.get(),
                                                       w.ManualEntry.get(), w.YesNoForm1.get(), w.InputForm1.get(),
                                                       w.SplashForm.get(), w.BrowseForm.get(), w.ProblemsForm.get()})
    platform::OpenOnScreen(near, Opening::kNearMainWindow);
  return w;
}

// The order matches the creation order in CreateSecondaryWindows. A window added to the struct
// must be added in both places, or the two orders drift apart. Any window not created shows here
// as null.
std::vector<QWidget*> SecondaryWindows::InOrder() const {
  return {GetString.get(),  ShortCutsForm.get(), PrintSettingsForm.get(), ManualEntry.get(),
          YesNoForm1.get(), SettingsForm.get(),  BitmapForm.get(),        ListEditForm.get(),
          InputForm1.get(), SplashForm.get(),    BrowseForm.get(),        ProblemsForm.get()};
}

}  // namespace maker_gui
