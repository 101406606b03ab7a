// The harvex window: controls and their handlers.
#include "harvex/gui/report_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

#include "common/colour.h"
#include "common/paths.h"
#include "common/text.h"
#include "harvex/gui/report_pane.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/keyboard_click.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/rtf_bridge.h"
#include "platform/qt/window_placement.h"

namespace harvex {

using platform::ToQString;

namespace {

// Shown as the window title.
const char* const kCaption = "Harvex : Quillet 3.0 Puzzle File Information Extractor";
// Asked before each save: a yes from Confirm saves rich text, a no saves plain text.
const char* const kSaveQuestion = " Save as Rich Text Format? (No = Plaintext) ";
// The double quote spliced into help lines that quote a word, since these lines are built by
// concatenation.
constexpr char kQ = '"';

// Built once on the first call, as a function-local static, and returned by reference; each empty
// string becomes a blank line between paragraphs when SetLines fills Help1.
const std::vector<std::string>& HelpLines() {
  static const std::vector<std::string> lines = {
      "This program scans Puzzle files made by the Quillet 3.0 puzzle maker program.",
      "",
      "It extracts the information from the Puzzle files and makes a Report file or a Data file (for use with ",
      "database programs like Access).",
      "",
      "First select the files you want to scan. Use Ctrl-Click to add single files to your selection. Click ",
      "on a range of files with Shift-Click to select them all.",
      "",
      "Now follow steps 1. 2., and 3. ",
      "",
      "1. Get selected just gathers the file names you have selected into a list.",
      "",
      std::string("2. Harvex gets the information from the files you have selected. You can select  ") + kQ + "Report ",
      std::string("Style") + kQ + " or raw data style.",
      "",
      "3. Save simply saves your report or data file as a text file.",
      "",
      std::string("If you make a raw data file you can ") + kQ + "suck" + kQ + " it into a database program.",
      "",
      "The report style gives you a record of your puzzles you can print out and refer to, including the ",
      "Quote, the Acrostic text, the filename, and number of words fit and clues done. This is very handy ",
      "when you sit down to work on your puzzles.",
      "",
      "Click on this to Close it",
      "",
  };
  // Callers get the static vector itself, so its lifetime is the program's and no copy is made
  // here.
  return lines;
}

// The label is owned by its Qt parent, which deletes it, so callers never free it.
QLabel* Caption(const char* text, QWidget* parent) { return new QLabel(ToQString(text), parent); }

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class T>
T* Named(T* widget, const char* name) {
  // The name is read as Latin-1 bytes, which suits the plain identifiers passed here.
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A null hint, as the Help, Clear Report and Reset Numbering buttons pass, leaves the button with
// no tooltip.
QPushButton* Button(const char* name, const char* text, const char* hint, QWidget* parent) {
  auto* b = Named(new QPushButton(ToQString(text), parent), name);
  if (hint) b->setToolTip(ToQString(hint));
  return b;
}

// A step number beside its button.
QWidget* Step(const char* number, QPushButton* button, QWidget* parent) {
  // A bare row widget, so the step can be added to a column layout as a single item.
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  // Zero margins keep the number and button flush with the other widgets in the middle column.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(ToQString(number), row);
  // The bold font is a copy of the label's own, so only the weight changes from the inherited
  // font.
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  // A stretch of 1 gives the button all the spare width, while the number keeps its natural size.
  layout->addWidget(button, 1);
  return row;
}

}  // namespace

// The order matters: the controls must exist before bindHandlers connects them, and FormCreate
// insets Help1, which CreateControls makes; the window is placed on screen only once it is built.
TForm1::TForm1(const platform::Ports& ports, QWidget* parent) : QWidget(parent), ports_(ports) {
  setObjectName("Form1");
  setWindowTitle(ToQString(kCaption));
  CreateControls();
  bindHandlers();
  FormCreate();
  platform::OpenOnScreen(this, platform::Opening::kWhereItIs);
}

void TForm1::CreateControls() {
  // A grid of three columns: the left and middle columns span both rows, and the right column
  // splits into the file panes above and the report below.
  auto* grid = new QGridLayout(this);

  // Left: the folder and its files.
  auto* left = new QVBoxLayout;
  left->addWidget(Caption("Directory", this));
  DirectoryListBox1 = Named(new platform::FolderListBox(this), "DirectoryListBox1");
  // The stretch factors 2 and 3 give the file list more height than the folder list.
  left->addWidget(DirectoryListBox1, 2);
  left->addWidget(Caption("Select Your Files Here", this));
  FileListBox1 = Named(new platform::FileListBox(this), "FileListBox1");
  FileListBox1->SetMultiSelect(true);
  FileListBox1->setToolTip(ToQString("Use Ctrl (or Shift) key with Click to select multiple files"));
  // The file list is attached before the starting folder is set, so it lists that folder's files.
  DirectoryListBox1->SetFileList(FileListBox1);
  DirectoryListBox1->SetDirectory(common::GetCurrentDir());
  left->addWidget(FileListBox1, 3);
  // Spans rows 0 and 1 of column 0.
  grid->addLayout(left, 0, 0, 2, 1);

  // Middle: the three steps and their options.
  auto* middle = new QVBoxLayout;
  Button1 = Button("Button1", "Get Selected", "This makes a list of the files you have selected from File List", this);
  middle->addWidget(Step("1.", Button1, this));
  middle->addWidget(Caption("Selected Files to  Annotate", this));
  // Each item keeps its full path as raw bytes under Qt::UserRole, and HarvexButtonClick reads
  // those bytes rather than the display text.
  SelectedFilesList = Named(new QListWidget(this), "SelectedFilesList");
  SelectedFilesList->setToolTip(ToQString("Puzzle Info will be extracted from these files"));
  middle->addWidget(SelectedFilesList, 1);
  // Scratch list for Button1Click, never shown; it holds the selected names while they are turned
  // into full paths.
  Worklist = Named(new QListWidget(this), "Worklist");
  Worklist->hide();
  ClearSelected = Button("ClearSelected", "(Clear Selected)", "Clear list first if you want to make another", this);
  middle->addWidget(ClearSelected);

  HarvexButton = Button("HarvexButton", "Harvex", "Process selected Puzzles and make Puzzle Data file", this);
  middle->addWidget(Step("2.", HarvexButton, this));
  StyleGroup = Named(new QGroupBox(ToQString("Style"), this), "StyleGroup");
  auto* styles = new QHBoxLayout(StyleGroup);
  StyleReport = Named(new QRadioButton(ToQString("Report"), StyleGroup), "StyleGroupItem0");
  StyleData = Named(new QRadioButton(ToQString("Data"), StyleGroup), "StyleGroupItem1");
  // Report style is the default; CurrentStyle tests only this button, so anything else counts as
  // Data.
  StyleReport->setChecked(true);
  styles->addWidget(StyleReport);
  styles->addWidget(StyleData);
  middle->addWidget(StyleGroup);
  Options1 = Named(new QGroupBox(ToQString("Options"), this), "Options1");
  auto* options = new QVBoxLayout(Options1);
  CompletedOnlyButton = Named(new QRadioButton(ToQString("Completed Only"), Options1), "CompletedOnlyButton");
  IncompleteOnlyButton = Named(new QRadioButton(ToQString("Incomplete Only"), Options1), "IncompleteOnlyButton");
  AllButton = Named(new QRadioButton(ToQString("All "), Options1), "AllButton");
  // All is the default, and CurrentFilter falls through to All when neither other option is
  // checked.
  AllButton->setChecked(true);
  options->addWidget(CompletedOnlyButton);
  options->addWidget(IncompleteOnlyButton);
  options->addWidget(AllButton);
  middle->addWidget(Options1);

  Button2 = Button("Button2", "Save Culled List", "Save the Puzzle data as a text file", this);
  middle->addWidget(Step("3.", Button2, this));
  Button4 = Button("Button4", "Help", nullptr, this);
  Button3 = Button("Button3", "(Clear Report)", nullptr, this);
  Button5 = Button("Button5", "Reset Numbering", nullptr, this);
  // Extra space sets the three utility buttons apart from the numbered steps.
  middle->addSpacing(8);
  middle->addWidget(Button4);
  middle->addWidget(Button3);
  middle->addWidget(Button5);
  grid->addLayout(middle, 0, 1, 2, 1);

  // Right: the reading and preview panes in one place, the report pane below.
  auto* top = new QVBoxLayout;
  top->addWidget(Caption("Puzzle File", this));
  // Each pane gets its text through the one fill of a text control, which
  // holds a text too big to lay out; its first edit says why.
  Editor1 = Named(new platform::LinesTextEdit(this), "Editor1");
  // No wrapping, so TooBigToLayOut judges this pane as unwrapped.
  Editor1->setLineWrapMode(QTextEdit::NoWrap);
  Editor1->setToolTip(ToQString("This is just the file being looked at"));
  // The reading pane starts hidden and MakeReadingPane gives it a layout that never lays anything
  // out, so Editor2 shows in the shared cell.
  Editor1->hide();
  harvex::gui::MakeReadingPane(*Editor1);
  Editor2 = Named(new platform::LinesTextEdit(this), "Editor2");
  auto* panes = new QGridLayout;
  // Both panes share cell (0, 0) and are stacked; FileListBox1Click hides Editor1 and shows
  // Editor2.
  panes->addWidget(Editor1, 0, 0);
  panes->addWidget(Editor2, 0, 0);
  top->addLayout(panes, 1);
  grid->addLayout(top, 0, 2);

  auto* bottom = new QVBoxLayout;
  bottom->addWidget(Caption("New Puzzle Data File", this));
  Memo1 = Named(new platform::LinesTextEdit(this), "Memo1");
  // The static_cast holds because all three panes were created as LinesTextEdit just above; each
  // gets the dialogs port.
  for (QTextEdit* pane : {Editor1, Editor2, Memo1}) static_cast<platform::LinesTextEdit*>(pane)->SetDialogs(ports_.dialogs);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setToolTip(ToQString("This is the info about your puzzles. Save this (step 3)"));
  bottom->addWidget(Memo1, 1);
  CurrentFileLabel = Named(new QLabel(this), "CurrentFileLabel");
  bottom->addWidget(CurrentFileLabel);
  grid->addLayout(bottom, 1, 2);
  // Column widths in the ratio 2:2:5, and the right column's rows in the ratio 2:3.
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 5);
  grid->setRowStretch(0, 2);
  grid->setRowStretch(1, 3);

  // Never shown: it only carries DataFont, which Data style copies onto Memo1 and Editor2.
  ReportLabel = Named(new QLabel(this), "ReportLabel");
  ReportLabel->setFont(platform::FontSpecToQFont(harvex::DataFont()));
  ReportLabel->hide();

  // The help pane floats over the middle of the window.
  Help1 = Named(new QTextEdit(this), "Help1");
  Help1->setReadOnly(true);
  // An immediately invoked lambda builds the 9-point Arial spec in place.
  Help1->setFont(platform::FontSpecToQFont([] {
    common::FontSpec f;
    f.name = "Arial";
    f.size = 9;
    return f;
  }()));
  QPalette palette = Help1->palette();
  // A cream base colour marks the help pane apart from the white text panes.
  palette.setColor(QPalette::Base, platform::WinColorToQColor(common::kClCream));
  Help1->setPalette(palette);
  platform::SetLines(Help1, HelpLines());
  Help1->hide();
  // Mouse presses land on the viewport, not on the QTextEdit itself, so the filter is installed
  // there for eventFilter to catch.
  Help1->viewport()->installEventFilter(this);

  SaveDialog1.title = "Save As";
  // The starting size, before OpenOnScreen places the window.
  resize(1000, 680);
}

void TForm1::bindHandlers() {
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(HarvexButton, &QPushButton::clicked, this, &TForm1::HarvexButtonClick);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(ClearSelected, &QPushButton::clicked, this, &TForm1::ClearSelectedClick);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(FileListBox1, &QListWidget::itemClicked, this, &TForm1::FileListBox1Click);
  // Moving through the file list with the keyboard triggers the same preview as a click.
  platform::ClickOnKeyMove(FileListBox1, [this] { FileListBox1Click(); });
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TForm1::FileListBox1DblClick);
  // The chosen folder becomes the current folder, where bare names land.
  connect(DirectoryListBox1, &platform::FolderListBox::directoryChanged, this,
          [this] { common::SetCurrentDir(DirectoryListBox1->Directory()); });
}

void TForm1::FormCreate() { SetEditRect(); }

// Insets the help text by HelpMargin on all four sides; Button4Click applies it again each time
// help opens.
void TForm1::SetEditRect() { harvex::gui::SetTextInset(*Help1, HelpMargin); }

void TForm1::Button4Click() {
  // The inset and placement are renewed before showing, and raise puts the pane above the sibling
  // widgets it overlaps.
  SetEditRect();
  PlaceHelp();
  Help1->show();
  Help1->raise();
}

void TForm1::Help1MouseDown() { Help1->hide(); }

void TForm1::PlaceHelp() {
  // Three fifths of the window each way, centred with integer division: at 1000 by 680 that is 600
  // by 408 at (200, 136).
  QSize size(width() * 3 / 5, height() * 3 / 5);
  Help1->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

void TForm1::resizeEvent(QResizeEvent* event) {
  // Placement follows every resize, even while help is hidden, so it opens centred.
  QWidget::resizeEvent(event);
  PlaceHelp();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Any press on the help text hides the pane; returning true consumes the press, so it neither
  // sets a cursor nor selects text.
  if (watched == Help1->viewport() && event->type() == QEvent::MouseButtonPress) {
    Help1MouseDown();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

harvex::QuoteInfo TForm1::GetQuoteInfo(const std::string& line) const { return harvex::GetQuoteInfo(line); }

harvex::Style TForm1::CurrentStyle() const {
  return StyleReport->isChecked() ? harvex::Style::Report : harvex::Style::Data;
}

harvex::Filter TForm1::CurrentFilter() const {
  if (CompletedOnlyButton->isChecked()) return harvex::Filter::CompletedOnly;
  if (IncompleteOnlyButton->isChecked()) return harvex::Filter::IncompleteOnly;
  return harvex::Filter::All;
}

namespace {

// Adds a slash only when the folder lacks one: "/a/" and "b" give "/a/b", as do "/a" and "b"; an
// empty folder gives "/b".
std::string JoinPath(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The display text is a converted form of the path, while UserRole keeps its exact bytes so the
// path round-trips unchanged.
QListWidgetItem* PathItem(const std::string& path) {
  auto* item = new QListWidgetItem(platform::PathToQString(path));
  item->setData(Qt::UserRole, QByteArray::fromStdString(path));
  return item;
}

}  // namespace

// The selected names go into Worklist, and each is rewritten there as a full path, which is then
// appended to SelectedFilesList without clearing it, so repeated clicks add the files again until
// ClearSelected empties the list.
void TForm1::Button1Click() {
  // Ignored while a scan runs.
  if (running_) return;
  Worklist->clear();
  for (const std::string& name : FileListBox1->SelectedNames()) Worklist->addItem(PathItem(name));
  const std::string folder = FileListBox1->Directory();
  for (int i = 0; i < Worklist->count(); ++i) {
    QListWidgetItem* item = Worklist->item(i);
    std::string path = JoinPath(folder, item->data(Qt::UserRole).toByteArray().toStdString());
    item->setText(platform::PathToQString(path));
    item->setData(Qt::UserRole, QByteArray::fromStdString(path));
    SelectedFilesList->addItem(PathItem(path));
  }
}

void TForm1::ClearSelectedClick() {
  if (running_) return;
  SelectedFilesList->clear();
}

void TForm1::Button3Click() {
  if (running_) return;
  // Clearing the report also restarts record numbering at 1; Button5 restarts numbering alone.
  Memo1->clear();
  RecordCounter_ = 1;
}

void TForm1::Button5Click() { RecordCounter_ = 1; }

void TForm1::SetRunControlsEnabled(bool enabled) {
  // Save, Help and Reset Numbering stay enabled; Button2Click checks running_ itself.
  for (QPushButton* b : {HarvexButton, Button1, ClearSelected, Button3}) b->setEnabled(enabled);
  // The run writes its header line and records into the pane as it goes:
  // typing there meanwhile would land in the middle of them.
  Memo1->setReadOnly(!enabled);
}

void TForm1::ShowRun(const harvex::ScanRun& run, const std::string& fileName, bool last) {
  // An empty name leaves the label showing the last file.
  if (!fileName.empty()) CurrentFileLabel->setText(platform::PathToQString(fileName));
  // The records reach the pane a few times a second, and as many as are in
  // sight: the pane lays out what it is given at once, and laying out every
  // record as it comes costs several times the scan itself.
  const int64_t now = nowMs_();
  // Calls that come within kRecordsEveryMs of the last shown one return at once, and their records
  // wait in run.records() for a later call; the last call always goes through.
  if (!last && now - lastShownMs_ < kRecordsEveryMs) return;
  lastShownMs_ = now;
  const harvex::ReportLines& lines = run.records();
  // A report too big to lay out is held whole as its lines from then on.
  for (size_t i = shownLines_; i < lines.size(); ++i) reportLongest_ = std::max(reportLongest_, lines[i].text.size());
  // Once the report is held it stays held for the whole run; otherwise its size is the pane's
  // lines plus the records not yet shown.
  if (heldHeaderLine_ >= 0 ||
      harvex::gui::TooBigToLayOut(*Memo1, reportLines_ + lines.size() - shownLines_, reportLongest_)) {
    HoldReport(run);
    return;
  }
  const size_t before = shownLines_;
  // AppendInSight stops once the pane's end leaves sight and returns the index it reached;
  // reportLines_ grows by the number actually added.
  shownLines_ = harvex::gui::AppendInSight(*Memo1, lines, shownLines_, lines.size());
  reportLines_ += shownLines_ - before;
  // Rewriting the header line lays out again every line below it, so it
  // follows the run only while few records stand there (as while the view
  // is left at the top); at the end it is rewritten, and the rest of the
  // records go in, unlaid, for the pane to lay out lazily.
  const bool header = run.header() && *run.header() != shownHeader_;
  const bool fewBelow = shownLines_ <= kLiveHeaderLines;
  std::optional<harvex::gui::LayoutPause> pause;
  // The optional keeps the pause alive to the end of the function, so the remaining records and
  // the header rewrite both happen unlaid, and the view is restored afterwards.
  if (last && (shownLines_ < lines.size() || (header && !fewBelow))) pause.emplace(*Memo1);
  if (last && shownLines_ < lines.size()) {
    // The rest of the records go straight into the document, whether in sight or not.
    harvex::gui::AppendLines(*Memo1->document(), lines, shownLines_, lines.size());
    reportLines_ += lines.size() - shownLines_;
    shownLines_ = lines.size();
  }
  // header_ is null when the pane was held at the start of the run, as HarvexButtonClick then
  // makes no cursor.
  if (header && (last || fewBelow) && !header_.isNull()) {
    shownHeader_ = *run.header();
    harvex::gui::ReplaceLine(header_, shownHeader_);
  }
}

void TForm1::HoldReport(const harvex::ScanRun& run) {
  // The pane's current lines, whether already held or taken from its paragraphs, become the start
  // of the held report.
  std::vector<std::string> report = harvex::gui::PaneLines(*Memo1);
  // The header's paragraph number is taken once, on the first switch to held lines; later calls
  // reuse it.
  if (heldHeaderLine_ < 0) heldHeaderLine_ = header_.isNull() ? -1 : header_.blockNumber();
  // A null cursor, as the document it followed is about to be emptied.
  header_ = QTextCursor();  // the document it follows is emptied
  const harvex::ReportLines& lines = run.records();
  for (size_t i = shownLines_; i < lines.size(); ++i) report.push_back(lines[i].text);
  reportLines_ += lines.size() - shownLines_;
  shownLines_ = lines.size();
  // The header is written into the held lines only when its index lies inside them.
  if (run.header() && heldHeaderLine_ >= 0 && static_cast<size_t>(heldHeaderLine_) < report.size()) {
    shownHeader_ = *run.header();
    report[static_cast<size_t>(heldHeaderLine_)] = shownHeader_;
  }
  platform::qt::SetPlainLines(*Memo1, std::move(report));
}

// Replaces the time source behind the record throttle in ShowRun.
void TForm1::SetClock(std::function<int64_t()> nowMs) { nowMs_ = std::move(nowMs); }

void TForm1::HarvexButtonClick() {
  // The list being walked and the header being rewritten must stay put.
  if (running_) return;
  running_ = true;
  SetRunControlsEnabled(false);

  const harvex::Style style = CurrentStyle();
  closing_ = false;
  // The report so far, as the rule counts it; a held one stays held.
  heldHeaderLine_ = -1;
  reportLines_ = reportLongest_ = 0;
  if (const std::vector<std::string>* held = platform::HeldLines(*Memo1)) {
    std::vector<std::string> report = *held;
    report.insert(report.end(), 2, std::string());
    heldHeaderLine_ = static_cast<int>(report.size()) - 2;
    reportLines_ = report.size();
    reportLongest_ = platform::LongestLine(report);
    platform::qt::SetPlainLines(*Memo1, std::move(report));
  } else {
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
      reportLongest_ = std::max(reportLongest_, static_cast<size_t>(b.length()));
    // Two empty lines: the header line, then a blank after it; on an empty pane the cursor is at
    // paragraph 0.
    header_ = harvex::gui::AppendEmptyLines(*Memo1, 2);
    reportLines_ = static_cast<size_t>(Memo1->document()->blockCount());
  }
  if (style == harvex::Style::Report) {
    memo1PlainText_ = false;
  } else {
    memo1PlainText_ = true;
    // Data style shows the report in ReportLabel's font.
    Memo1->setFont(ReportLabel->font());
  }
  shownHeader_.clear();
  shownLines_ = 0;

  std::vector<std::string> paths;
  for (int i = 0; i < SelectedFilesList->count(); ++i)
    paths.push_back(SelectedFilesList->item(i)->data(Qt::UserRole).toByteArray().toStdString());

  harvex::ScanRun run(style);
  harvex::ScanHooks hooks;
  // The filter is read through the lambda when called, not fixed when the run starts.
  hooks.filter = [this] { return CurrentFilter(); };
  hooks.show = [this](const harvex::ScanRun& r, const std::string& name, bool last) { ShowRun(r, name, last); };
  // Stops the scan once closeEvent has set closing_.
  hooks.stop = [this] { return closing_; };
  platform::BusyGuard busy(ports_.busy);
  // The records a run adds are the program's, not edits to undo; an undo
  // list of every line would cost as much again. (This also ends the undo
  // list of the user's edits before the run.)
  QTextDocument* report = Memo1->document();
  report->setUndoRedoEnabled(false);
  // The throttle's clock starts with the run, so the first records wait a full interval unless the
  // run ends first.
  lastShownMs_ = nowMs_();
  harvex::RunScan(run, paths, RecordCounter_, ports_, hooks);
  report->setUndoRedoEnabled(true);
  // The reading pane gets the run's file lines, but only when files were scanned.
  if (!paths.empty()) harvex::gui::ShowReadingLines(*Editor1, run.fileLines());

  // The cursor stops following the report once the run ends.
  header_ = QTextCursor();
  running_ = false;
  SetRunControlsEnabled(true);
}

namespace {

// The save dialog's preset follows the format chosen: "output.txt" becomes
// "output.rtf" for rich text, and a name saved as rich text goes back to
// ".txt" for plain text.
std::string PresetName(const std::string& name, bool rich) {
  std::string ext = common::ExtractFileExt(name);
  // The extension is upcased, so ".rtf", ".Rtf" and ".RTF" all compare equal to ".RTF".
  for (char& c : ext) c = static_cast<char>(common::UpCase(c));
  if (rich) return ext == ".RTF" ? name : common::ChangeFileExt(name, ".rtf");
  return ext == ".RTF" ? common::ChangeFileExt(name, ".txt") : name;
}

}  // namespace

void TForm1::Button2Click() {
  // The report is not whole while a run adds to it.
  if (running_) return;
  const bool rich = ports_.dialogs->Confirm(kSaveQuestion);
  // memo1PlainText_ holds the chosen mode only while the dialogs run, and is false again on every
  // way out.
  memo1PlainText_ = !rich;
  SaveDialog1.fileName = PresetName(OutputFileName_, rich);
  if (ports_.dialogs->Execute(SaveDialog1, true)) {
    const std::string name = SaveDialog1.fileName;
    std::string error;
    using platform::qt::TextMode;
    // No to writing "?" for what plain text cannot hold writes nothing.
    if (!rich && !platform::qt::MayWritePlainText(*ports_.dialogs,
                                                  platform::qt::UnwritableAsPlainText(*Memo1))) {
      memo1PlainText_ = false;
      return;
    }
    // The name is remembered only after a successful save, and becomes the preset for the next
    // one.
    if (platform::qt::SaveTextFile(*Memo1, name, rich ? TextMode::kRich : TextMode::kPlain, &error))
      OutputFileName_ = name;
    else
      ports_.dialogs->ShowMessage("Could not save file " + name);
  }
  memo1PlainText_ = false;
}

std::string TForm1::ClickedPath() const {
  const std::string name = FileListBox1->CurrentName();
  // Empty when the list has no current item, which callers treat as nothing to read.
  return name.empty() ? std::string() : JoinPath(FileListBox1->Directory(), name);
}

void TForm1::FileListBox1Click() {
  const std::string path = ClickedPath();
  platform::BusyGuard busy(ports_.busy);
  harvex::Lines lines;
  // An unreadable file leaves both panes as they were.
  if (path.empty() || !harvex::ReadPuzzleLines(path, lines)) return;
  harvex::gui::ShowReadingLines(*Editor1, lines);
  Editor2->clear();
  Editor1->hide();
  Editor2->show();
  const harvex::Style style = CurrentStyle();
  if (style == harvex::Style::Report) {
    editor2PlainText_ = false;
  } else {
    editor2PlainText_ = true;
    Editor2->setFont(ReportLabel->font());
  }
  std::optional<harvex::PuzzleInfo> info = harvex::ReadForPreview(path, lines);
  // Editor2 stays empty when ReadForPreview yields no info.
  if (info) harvex::gui::ShowLines(*Editor2, harvex::PreviewRecord(*info, style));
}

void TForm1::FileListBox1DblClick() {
  harvex::Lines lines;
  const std::string path = ClickedPath();
  // Refills only the reading pane and leaves the preview untouched.
  if (!path.empty() && harvex::ReadPuzzleLines(path, lines)) harvex::gui::ShowReadingLines(*Editor1, lines);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A scan in progress stops after its current file.
  closing_ = true;
  event->accept();
}

}  // namespace harvex
