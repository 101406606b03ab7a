// The puzzle browser TBrowseForm: a folder list over a file list, and the
// synopsis of the clicked file (maker/core/puzzle_synopsis) beside them;
// Open replaces the current puzzle by the chosen file.
#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/ports/dialogs.h"

class QPushButton;
class QTimer;
class QTextEdit;

namespace platform {
class FolderListBox;
class FileListBox;
}  // namespace platform

namespace maker_gui {

// What the browser needs of the main window.
struct BrowseFormHost {
  platform::Dialogs* dialogs = nullptr;
  // The program-wide puzzle folder, which the folder list sets.
  std::string* puzzleFolder = nullptr;
  // Loads the file into the output editor in rich mode and hands its lines to
  // the reader (an empty last line may follow them); false (the editor's text
  // kept, the reader not called) when it cannot be read.
  using LinesReader = std::function<void(const std::vector<std::string>& lines)>;
  std::function<bool(const std::string& path, const LinesReader& read)> loadIntoOutputEditor;
  // Loads the path silently if it exists; the path becomes the puzzle's file
  // name and caption unless the reader refuses the file.
  std::function<void(const std::string& path)> openPuzzle;
};

class TBrowseForm : public QWidget {
  Q_OBJECT
 public:
  explicit TBrowseForm(QWidget* parent = nullptr);
  void Attach(BrowseFormHost host);
  // Shows the browser at the folder (the program folder when it is gone).
  void ShowAt(const std::string& folder);
  // The synopsis of the file into InfoOut.
  void MakeInfoReport(const std::string& fileName);

  platform::FolderListBox* DirectoryListBox1 = nullptr;
  platform::FileListBox* FileListBox1 = nullptr;
  QTextEdit* InfoOut = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OpenButton = nullptr;

 public slots:
  void FileListBox1Click();
  void OpenButtonClick();
  void CancelButtonClick();
  void DirectoryListBox1Change();

 private:
  void bindHandlers();
  void hideEvent(QHideEvent* event) override;
  BrowseFormHost host_;
  // A move by key shows its synopsis once the keys rest: arrowing over big
  // files loads only the one stopped on.
  QTimer* keysRest_ = nullptr;
};

}  // namespace maker_gui
