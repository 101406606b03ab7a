// The maker's secondary windows, created once at start in a fixed order and
// shown and hidden by commands; their contents come with their own work.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maker/gui/bitmap_form.h"
#include "maker/gui/problems_form.h"
#include "maker/gui/print_settings_form.h"
#include "maker/gui/shortcuts_form.h"
#include "maker/gui/word_weeder_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace maker_gui {

// A plain top-level window with its object name and caption.
class SecondaryWindow : public QWidget {
  Q_OBJECT
 public:
  SecondaryWindow(const char* name, const QString& caption, QWidget* parent = nullptr);
};

#define QUILLET_SECONDARY_WINDOW(Class, Name, Caption)                                \
  class Class : public SecondaryWindow {                                              \
   public:                                                                            \
    explicit Class(QWidget* parent = nullptr) : SecondaryWindow(Name, Caption, parent) {} \
  };

// The one-line clue entry (stays on top): Enter hides it, keeps the text
// and hands it to onEnter; Esc hides it.
class TGetString : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit TGetString(QWidget* parent = nullptr);
  QLabel* PromptLabel = nullptr;
  QLineEdit* Edit1 = nullptr;
  std::string EnteredText;
  std::function<void(const std::string&)> onEnter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
QUILLET_SECONDARY_WINDOW(TManualEntry, "ManualEntry", "Manual Entry Form")
QUILLET_SECONDARY_WINDOW(TYesNoForm1, "YesNoForm1", "Yes or No?")
QUILLET_SECONDARY_WINDOW(TInputForm1, "InputForm1", "Input String")
QUILLET_SECONDARY_WINDOW(TBrowseForm, "BrowseForm", "Open Puzzle File  (Click file name to see puzzle synopsis)")

#undef QUILLET_SECONDARY_WINDOW

// The start window: created with the others and never shown.
class TSplashForm : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit TSplashForm(QWidget* parent = nullptr);
  QLabel* SplashLabel1 = nullptr;
};

// --- settings file ---
// The general settings window; for now the three controls whose state every
// save of the settings reads, filled from the settings read at start.
class TSettingsForm : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit TSettingsForm(QWidget* parent = nullptr);
  // The window's creation step: its controls take the values in force.
  void FillFromSettings(bool loadLastFile, bool launchAtStartup, const std::string& dictionaryFolder);

  QCheckBox* LoadLastCheck = nullptr;
  QCheckBox* LaunchAtStartupCheckbox = nullptr;
  QLineEdit* DictDirEdit = nullptr;
  // The copyright line printed with a puzzle.
  QLineEdit* CopyrightEdit = nullptr;
};

// The secondary windows, created once each after the main window, in the
// order the program needs them, and hidden until a command shows them.
struct SecondaryWindows {
  std::unique_ptr<TGetString> GetString;
  std::unique_ptr<TShortCutsForm> ShortCutsForm;
  std::unique_ptr<TPrintSettingsForm> PrintSettingsForm;
  std::unique_ptr<TManualEntry> ManualEntry;
  std::unique_ptr<TYesNoForm1> YesNoForm1;
  std::unique_ptr<TSettingsForm> SettingsForm;
  std::unique_ptr<TBitmapForm> BitmapForm;
  std::unique_ptr<TListEditForm> ListEditForm;
  std::unique_ptr<TInputForm1> InputForm1;
  std::unique_ptr<TSplashForm> SplashForm;
  std::unique_ptr<TBrowseForm> BrowseForm;
  std::unique_ptr<TProblemsForm> ProblemsForm;
  // In creation order.
  std::vector<QWidget*> InOrder() const;
};
SecondaryWindows CreateSecondaryWindows();

}  // namespace maker_gui
