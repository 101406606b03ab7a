// The dialog port on Qt: message boxes, the input box, non-native file and
// folder dialogs with Windows-style filters, font, colour and printer set-up.
#pragma once
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>
#include "platform/ports/dialogs.h"

class QPrinter;

namespace platform {

// A Windows-style filter ("Desc|*.a;*.b|Other|*.") as Qt name filters
// ("Desc (*.a *.b)"). "*.*" means every file and becomes "*"; "*." means
// files without an extension, which the name filter cannot say: it becomes
// "*" and noExtension marks it so that the dialog hides names with a dot.
struct QtFilter {
  QStringList filters;
  std::vector<bool> noExtension;  // one per filter
};
QtFilter ConvertFilter(const std::string& windowsFilter);

class QtDialogs : public Dialogs {
 public:
  // Dialogs open over the program's active window, or over the parent when
  // no window of the program is active.
  void SetParent(QWidget* parent) { parent_ = parent; }
  // The window the next dialog opens over.
  QWidget* Parent() const;
  // The printer that the set-up dialog configures.
  void SetPrinter(QPrinter* printer) { printer_ = printer; }

  MsgResult Message(MsgKind kind, MsgButtons buttons, const std::string& text,
                    const std::string& caption = std::string()) override;
  bool InputBox(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool Execute(FileDialog& dialog, bool save) override;
  bool SelectFolder(const std::string& caption, std::string& folder) override;
  bool ChooseFont(common::FontSpec& font) override;
  bool ChooseColor(common::WinColor& color) override;
  bool PrinterSetup() override;

 private:
  QPointer<QWidget> parent_;
  QPrinter* printer_ = nullptr;
};

}  // namespace platform
