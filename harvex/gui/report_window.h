// The harvex window TForm1: three numbered steps (gather file names, scan
// them, save the report pane), the preview of one clicked file and the help
// pane. The controls hold the state; the scan itself runs in harvex_core.
#pragma once
#include <QTextCursor>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include "harvex/core/report.h"
#include "platform/ports/dialogs.h"
#include "platform/ports/platform.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextDocument;
class QTextEdit;

namespace platform {
class FolderListBox;
class FileListBox;
}  // namespace platform

namespace harvex {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(const platform::Ports& ports, QWidget* parent = nullptr);

  // Program-wide values.
  const std::string& OutputFileName() const { return OutputFileName_; }
  int RecordCounter() const { return RecordCounter_; }
  static constexpr int HelpMargin = 20;
  // Load and save modes of the two panes that switch (rich when false).
  bool Memo1PlainText() const { return memo1PlainText_; }
  bool Editor2PlainText() const { return editor2PlainText_; }
  bool Running() const { return running_; }
  // The clock in ms that paces a run's records into the report pane (a
  // steady clock unless a test steps its own).
  void SetClock(std::function<int64_t()> nowMs);

  // Splits a quote line into author, work and quotation.
  harvex::QuoteInfo GetQuoteInfo(const std::string& line) const;

 public slots:
  void FormCreate();
  void SetEditRect();
  void Button4Click();
  void Help1MouseDown();
  void Button1Click();
  void HarvexButtonClick();
  void Button2Click();
  void ClearSelectedClick();
  void Button3Click();
  void Button5Click();
  void FileListBox1Click();
  void FileListBox1DblClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void bindHandlers();
  void PlaceHelp();
  harvex::Style CurrentStyle() const;
  harvex::Filter CurrentFilter() const;
  std::string ClickedPath() const;
  void SetRunControlsEnabled(bool enabled);
  // Brings the report pane up to the run's lines and header: all of them
  // when last, else the records in sight, at most every kRecordsEveryMs.
  void ShowRun(const harvex::ScanRun& run, const std::string& fileName, bool last);

  platform::Ports ports_;

  platform::FolderListBox* DirectoryListBox1 = nullptr;
  platform::FileListBox* FileListBox1 = nullptr;
  QListWidget* SelectedFilesList = nullptr;
  QListWidget* Worklist = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* HarvexButton = nullptr;
  QPushButton* Button2 = nullptr;
  QGroupBox* StyleGroup = nullptr;
  QRadioButton* StyleReport = nullptr;
  QRadioButton* StyleData = nullptr;
  QGroupBox* Options1 = nullptr;
  QRadioButton* CompletedOnlyButton = nullptr;
  QRadioButton* IncompleteOnlyButton = nullptr;
  QRadioButton* AllButton = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* ClearSelected = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button5 = nullptr;
  QTextEdit* Editor1 = nullptr;
  QTextEdit* Editor2 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QLabel* CurrentFileLabel = nullptr;
  QLabel* ReportLabel = nullptr;
  QTextEdit* Help1 = nullptr;
  platform::FileDialog SaveDialog1;

  std::string OutputFileName_ = "output.txt";
  int RecordCounter_ = 1;
  bool memo1PlainText_ = false;
  bool editor2PlainText_ = false;

  // The scan in progress: its header line in Memo1 and how many of its lines
  // Memo1 shows already.
  bool running_ = false;
  bool closing_ = false;
  QTextCursor header_;
  // The clock that paces the run's records into the pane, and when they
  // last went in (ms).
  std::function<int64_t()> nowMs_ = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  int64_t lastShownMs_ = 0;
  static constexpr int64_t kRecordsEveryMs = 100;
  // Record lines below the header line up to which it is rewritten as the
  // run goes (a few milliseconds of layout).
  static constexpr size_t kLiveHeaderLines = 400;
  std::string shownHeader_;
  size_t shownLines_ = 0;
  // The report grown too big to lay out is held as lines: its header line's
  // number there, and the report's lines and longest line so far (before
  // the run's records not yet shown), as the one rule takes them.
  int heldHeaderLine_ = -1;
  size_t reportLines_ = 0, reportLongest_ = 0;
  // Holds the whole report as lines, the run's records up to the last included.
  void HoldReport(const harvex::ScanRun& run);
};

}  // namespace harvex
