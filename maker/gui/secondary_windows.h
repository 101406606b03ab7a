// The maker's secondary windows, created once at start in a fixed order and
// shown and hidden by commands; their contents come with their own work.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maker/gui/bitmap_form.h"
#include "maker/gui/manual_entry_form.h"
#include "maker/gui/puzzle_browse_form.h"
#include "maker/gui/problems_form.h"
#include "maker/gui/print_settings_form.h"
#include "maker/gui/settings_form.h"
#include "maker/gui/shortcuts_form.h"
#include "maker/gui/word_weeder_form.h"

class QLabel;
class QLineEdit;

namespace maker_gui {

// A plain top-level window with its object name and caption.
class SecondaryWindow : public QWidget {
  Q_OBJECT
 public:
  SecondaryWindow(const char* name, const QString& caption, QWidget* parent = nullptr);
};

// An edit with its caption just above it, as a labelled edit shows.
QLineEdit* LabelledEdit(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height = 21);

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
QUILLET_SECONDARY_WINDOW(TYesNoForm1, "YesNoForm1", "Yes or No?")
QUILLET_SECONDARY_WINDOW(TInputForm1, "InputForm1", "Input String")

#undef QUILLET_SECONDARY_WINDOW

// The start window: created with the others and never shown.
class TSplashForm : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit TSplashForm(QWidget* parent = nullptr);
  QLabel* SplashLabel1 = nullptr;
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
