// The puzzle browser: its controls, the synopsis shown for a clicked file,
// and Open, which replaces the puzzle through the main window's silent load.
#include "maker/gui/puzzle_browse_form.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QTextEdit>

#include "common/paths.h"
#include "maker/core/puzzle_synopsis.h"
#include "platform/qt/keyboard_click.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"

namespace maker_gui {

namespace {
// Longer than the keyboard's repeat interval, short enough to seem at once.
constexpr int kKeysRestMs = 250;
}  // namespace

TBrowseForm::TBrowseForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("BrowseForm");
  setWindowTitle("Open Puzzle File  (Click file name to see puzzle synopsis)");
  resize(525, 450);
  platform::SetWindowColor(this, common::kClSkyBlue);

  DirectoryListBox1 =
      platform::PlaceControl(new platform::FolderListBox(this), "DirectoryListBox1", 8, 8, 201, 169);
  FileListBox1 = platform::PlaceControl(new platform::FileListBox(this), "FileListBox1", 8, 184, 201, 258);
  FileListBox1->SetMask("*.*");
  FileListBox1->SetMultiSelect(false);
  DirectoryListBox1->SetFileList(FileListBox1);
  // The synopsis of a file with a line too long to lay out is held, as any text is.
  InfoOut = platform::PlaceControl(new platform::LinesTextEdit(this), "InfoOut", 216, 8, 301, 395);
  InfoOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  InfoOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  InfoOut->setLineWrapMode(QTextEdit::NoWrap);
  CancelButton = platform::PlaceControl(new QPushButton("Cancel", this), "CancelButton", 354, 412, 75, 28);
  OpenButton = platform::PlaceControl(new QPushButton("Open", this), "OpenButton", 442, 412, 75, 28);
  bindHandlers();
}

void TBrowseForm::bindHandlers() {
  connect(FileListBox1, &QListWidget::itemClicked, this, [this] {
    keysRest_->stop();
    FileListBox1Click();
  });
  keysRest_ = new QTimer(this);
  keysRest_->setSingleShot(true);
  keysRest_->setInterval(kKeysRestMs);
  connect(keysRest_, &QTimer::timeout, this, &TBrowseForm::FileListBox1Click);
  platform::ClickOnKeyMove(FileListBox1, [this] { keysRest_->start(); });
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TBrowseForm::OpenButtonClick);
  connect(OpenButton, &QPushButton::clicked, this, &TBrowseForm::OpenButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TBrowseForm::CancelButtonClick);
  connect(DirectoryListBox1, &platform::FolderListBox::directoryChanged, this, &TBrowseForm::DirectoryListBox1Change);
}

void TBrowseForm::Attach(BrowseFormHost host) {
  host_ = std::move(host);
  static_cast<platform::LinesTextEdit*>(InfoOut)->SetDialogs(host_.dialogs);
}

void TBrowseForm::ShowAt(const std::string& folder) {
  show();
  raise();
  const std::string before = DirectoryListBox1->Directory();
  // A puzzle folder removed since it was chosen opens the program folder.
  if (!DirectoryListBox1->SetDirectory(folder)) DirectoryListBox1->SetDirectory(common::ProgramFolder());
  // Setting the folder runs the change handler as a user's choice does, also
  // when it names the folder already shown.
  if (DirectoryListBox1->Directory() == before) DirectoryListBox1Change();
}

void TBrowseForm::DirectoryListBox1Change() {
  const std::string folder = DirectoryListBox1->Directory();
  if (host_.puzzleFolder) *host_.puzzleFolder = common::IncludeTrailingSlash(folder);
  QDir::setCurrent(platform::PathToQString(folder));  // a failure leaves the current folder
}

void TBrowseForm::hideEvent(QHideEvent* event) {
  // A synopsis asked for by a key just before Open or Cancel would load a
  // file into the output editor after the window has gone.
  keysRest_->stop();
  QWidget::hideEvent(event);
}

void TBrowseForm::FileListBox1Click() { MakeInfoReport(FileListBox1->FileName()); }

void TBrowseForm::MakeInfoReport(const std::string& fileName) {
  InfoOut->clear();
  // Plain text without the signature in its first two lines is answered from
  // its start alone: a big file that is no puzzle file is never loaded whole.
  if (maker::LookForSignature(fileName) == maker::SignatureLook::kAbsent) {
    platform::SetLines(InfoOut, {maker::kNotAPuzzleFileSynopsis});
    return;
  }
  std::vector<std::string> synopsis;
  const auto read = [&synopsis](const std::vector<std::string>& lines) { synopsis = maker::PuzzleSynopsis(lines); };
  if (!host_.loadIntoOutputEditor || !host_.loadIntoOutputEditor(fileName, read)) {
    if (host_.dialogs) host_.dialogs->ShowMessage("Cannot load " + fileName);
    return;
  }
  platform::SetLines(InfoOut, synopsis);
}

void TBrowseForm::OpenButtonClick() {
  if (host_.dialogs && host_.dialogs->Confirm("This will REPLACE current puzzle. Continue?") && host_.openPuzzle)
    host_.openPuzzle(FileListBox1->FileName());
  hide();
}

void TBrowseForm::CancelButtonClick() { hide(); }

}  // namespace maker_gui
