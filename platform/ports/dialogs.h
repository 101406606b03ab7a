// The dialog port: messages, questions, input boxes and the common file,
// folder, font, colour and printer dialogs. Core code asks through it so that
// tests answer with the scripted fake; all text is Windows-1252.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "common/colour.h"
#include "common/font.h"

namespace platform {

enum class MsgKind { Plain, Information, Warning, Confirmation, Error };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// A long-lived file dialog: the program sets its fields before each use and
// reads the chosen name back; the folder the user moved to is kept.
struct FileDialog {
  std::string title;
  std::string filter;       // "Desc|*.ext|Desc2|*.a;*.b"; "*." means no extension
  int filterIndex = 1;      // 1-based, as chosen
  std::string defaultExt;   // without the dot; added to a name that has none
  std::string initialDir;   // where the dialog opens; updated to the folder moved to
  std::string fileName;     // preset and result (full path after OK)
  bool multiSelect = false;
  // Save dialogs ask before replacing an existing file, unless the caller
  // asks a question of its own (then only that one is asked).
  bool confirmOverwrite = true;
  std::vector<std::string> files;  // the chosen files when multiSelect
  // Called with each folder the user moves to while the dialog is open, and
  // with the chosen file's folder on OK (no trailing "/").
  std::function<void(const std::string&)> onFolderChange;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message; a CR inside the text is a line break.
  virtual MsgResult Message(MsgKind kind, MsgButtons buttons, const std::string& text,
                            const std::string& caption = std::string()) = 0;
  void ShowMessage(const std::string& text) { Message(MsgKind::Plain, MsgButtons::Ok, text); }
  bool Confirm(const std::string& text) {
    return Message(MsgKind::Confirmation, MsgButtons::YesNo, text) == MsgResult::Yes;
  }
  // Returns whether OK was pressed; value holds the text (the default on Cancel).
  virtual bool InputBox(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // Open or save dialog; false when cancelled. A save dialog asks before
  // replacing an existing file while the dialog's confirmOverwrite is set.
  virtual bool Execute(FileDialog& dialog, bool save) = 0;
  // A save whose caller asks its own question before replacing a file: the
  // dialog asks none this time and keeps its setting for the other saves.
  bool ExecuteSaveOwnQuestion(FileDialog& dialog) {
    const bool asks = dialog.confirmOverwrite;
    dialog.confirmOverwrite = false;
    const bool ok = Execute(dialog, true);
    dialog.confirmOverwrite = asks;
    return ok;
  }
  // Folder chooser; folder is the start and the result.
  virtual bool SelectFolder(const std::string& caption, std::string& folder) = 0;
  // Font and colour dialogs keep their last choice between uses: the value
  // passed in is what the dialog shows and, on OK, takes the choice, so a
  // caller keeps one value per dialog (FontDialog1, ColorDialog1) and presets
  // it from a control only where it wants to. Cancel leaves it unchanged.
  virtual bool ChooseFont(common::FontSpec& font) = 0;
  virtual bool ChooseColor(common::WinColor& color) = 0;
  virtual bool PrinterSetup() = 0;
};

}  // namespace platform
