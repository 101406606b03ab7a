// lexbin's window: builds the controls at their places, binds the handlers,
// shows the lists and counts, opens and saves files and switches the views;
// list_window_commands.cpp holds the list and memo commands, cull and merge.
#include "lexbin/gui/list_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "common/packed_lines.h"
#include "common/paths.h"
#include "lexbin/core/cull.h"
#include "lexbin/core/list_commands.h"
#include "lexbin/core/list_files.h"
#include "lexbin/core/merge.h"
#include "lexbin/core/text_rules.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"
#include "platform/qt/window_placement.h"

namespace lexbin {

using platform::ToQString;

namespace {

constexpr const char* kOpenFilter = "All Files|*.*|Text Files|*.txt|Ini Files|*.ini|No Extension|*.";
constexpr const char* kSaveFilter = "All Files|*.*|Text Files|*.txt";
// Pixel places inside the fixed client area: the lists start 18 px down and are 400 px tall; the
// memo column starts at x 502 and is 287 wide, so it ends at 789 inside the 796 px area.
constexpr int kListTop = 18;
constexpr int kListHeight = 400;
constexpr int kList1Left = 8;
constexpr int kMemoLeft = 502;
constexpr int kMemoWidth = 287;
constexpr int kMemoHeight = 459;
// Where the folder and file boxes begin; the browse view shortens the memo to end just above this.
constexpr int kBrowseTop = 300;
// The memo's width when it spans the lists: from List 1's left edge at 8 it ends at 794.
constexpr int kWideMemoWidth = 786;
// The panes' area, where they lie at fixed places.
constexpr QSize kClientSize(796, 540);

// Both roles are set, so the same call colours push buttons and labels.
void SetTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}
}  // namespace

// The base class handles the press first; clicked is then sent on the press itself, not on
// release.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  emit clicked();
}

// The order matters: controls must exist before the menus, both before bindHandlers connects them,
// and FormCreate reads widget geometry back, so it comes after all of them.
TForm1::TForm1(platform::Ports ports, QWidget* parent) : QMainWindow(parent), ports_(ports) {
  setObjectName("Form1");
  setWindowTitle("Quillet 3.0 - Wordlist Manager");
  OpenDialog1.filter = kOpenFilter;
  SaveDialog1.filter = kSaveFilter;
  BuildControls();
  BuildMenus();
  // As large as its panes where the screen has room.
  resize(kClientSize + QSize(0, menuBar()->sizeHint().height()));
  bindHandlers();
  FormCreate();
  platform::OpenOnScreen(this, platform::Opening::kWhereItIs);
}

void TForm1::BuildControls() {
  auto* c = new QWidget;
  c->setObjectName("ClientArea");
  // A fixed size keeps every pane at its absolute place; only the scroll area around it changes
  // size.
  c->setFixedSize(kClientSize);
  // The panes keep their places; on a screen smaller than they are, the
  // window shrinks with it and the panes scroll.
  auto* room = new QScrollArea(this);
  room->setObjectName("ClientRoom");
  room->setFrameShape(QFrame::NoFrame);
  room->setWidget(c);
  setCentralWidget(room);
  QFont listFont("Courier New", 8);

  // Both lists share top and height and differ only in their left edge; the custom menu policy
  // lets bindHandlers pop up their own menus.
  auto makeList = [&](const char* name, int left) {
    auto* l = new platform::LineListView(c);
    l->SetCheckable(true);
    l->setObjectName(name);
    l->setFont(listFont);
    l->setGeometry(left, kListTop, ListWidth, kListHeight);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    return l;
  };
  auto makeLabel = [&](const char* name, const QString& text, int x, int y, int w) {
    return platform::PlaceControl(new QLabel(text, c), name, x, y, w, 16);
  };
  auto makeButton = [&](const char* name, const QString& text, int x, int y, int w) {
    return platform::PlaceControl(new QPushButton(text, c), name, x, y, w, 24);
  };
  // Reuses a given edit (the memo) or makes a plain one; rich text is off unless the caller turns
  // it on.
  auto makeEdit = [&](const char* name, bool wrap, QTextEdit* e = nullptr) {
    if (!e) e = new QTextEdit(c);
    e->setObjectName(name);
    e->setAcceptRichText(false);
    e->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    return e;
  };

  CheckListBox1 = makeList("CheckListBox1", kList1Left);
  CheckListBox2 = makeList("CheckListBox2", List2Left);
  Label1 = makeLabel("Label1", "List 1", kList1Left, 1, ListWidth);
  Label2 = makeLabel("Label2", "List 2", List2Left, 1, ListWidth);
  // Under each list: the count at 420 (18 + 400 + 2), the edit at 438 and the sort button at 464.
  List1CountLabel = makeLabel("List1CountLabel", "0 items", kList1Left, kListTop + kListHeight + 2, 120);
  List2CountLabel = makeLabel("List2CountLabel", "0 items", List2Left, kListTop + kListHeight + 2, 120);
  Edit1 = platform::PlaceControl(new QLineEdit(c), "Edit1", kList1Left, kListTop + kListHeight + 20, ListWidth, 22);
  Edit2 = platform::PlaceControl(new QLineEdit(c), "Edit2", List2Left, kListTop + kListHeight + 20, ListWidth, 22);
  Sort1Button = makeButton("Sort1Button", "List is Not Sorted", kList1Left, kListTop + kListHeight + 46, ListWidth);
  Sort2Button = makeButton("Sort2Button", "List is Not Sorted", List2Left, kListTop + kListHeight + 46, ListWidth);

  // A file opened into the memo passes the big-text rule (held when too big to lay out).
  auto* memo = new platform::LinesTextEdit(c);
  memo->SetDialogs(ports_.dialogs);
  Textmemo = makeEdit("Textmemo", true, memo);
  // This overrides the setAcceptRichText(false) that makeEdit applied just before.
  Textmemo->setAcceptRichText(true);  // rich mode at start
  Textmemo->setGeometry(kMemoLeft, kListTop, kMemoWidth, kMemoHeight);
  Textmemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Textmemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Textmemo->setContextMenuPolicy(Qt::CustomContextMenu);
  Label3 = platform::PlaceControl(new ClickLabel("Memo", c), "Label3", kMemoLeft, 1, 230, 16);
  // Lies in the same rectangle as Textmemo; Label3 and Memo2Label switch which of the two is
  // visible.
  BuildMemo = makeEdit("BuildMemo", true);
  BuildMemo->setGeometry(kMemoLeft, kListTop, kMemoWidth, kMemoHeight);
  BuildMemo->hide();
  Memo2Label = platform::PlaceControl(new ClickLabel("Memo2", c), "Memo2Label", kMemoLeft + kMemoWidth - 44, 1, 44, 16);
  WorkMemo = makeEdit("WorkMemo", false);
  WorkMemo->setGeometry(kMemoLeft, kListTop, 50, 50);
  WorkMemo->hide();

  // Both boxes fill the memo column from 300 down to 477 (18 + 459), so they are 177 px tall; the
  // file box starts 3 px right of the 140 px folder box and takes the remaining 144 px.
  DirectoryListBox1 = platform::PlaceControl(new platform::FolderListBox(c), "DirectoryListBox1", kMemoLeft,
                                             kBrowseTop, 140, kListTop + kMemoHeight - kBrowseTop);
  FileListBox1 = platform::PlaceControl(new platform::FileListBox(c), "FileListBox1", kMemoLeft + 143, kBrowseTop,
                                        kMemoWidth - 143, kListTop + kMemoHeight - kBrowseTop);
  // The folder box drives the file box, whose folder is then read by DictionaryFolder and
  // FileListBox1DblClick.
  DirectoryListBox1->SetFileList(FileListBox1);

  // The first button row is at 483 (18 + 459 + 6), the second 28 px below; the five buttons with 1
  // px gaps end at 789, the memo's right edge.
  const int row = kListTop + kMemoHeight + 6;
  MemoButton = makeButton("MemoButton", "Memo", kMemoLeft, row, 48);
  BrowseButton1 = makeButton("BrowseButton1", "Browse 1", kMemoLeft + 49, row, 62);
  BrowseButton2 = makeButton("BrowseButton2", "Browse 2", kMemoLeft + 112, row, 62);
  PlainRichButton = makeButton("PlainRichButton", "Plain", kMemoLeft + 175, row, 50);
  WrapButton = makeButton("WrapButton", "No Wrap", kMemoLeft + 226, row, 61);
  CullTextButton = makeButton("CullTextButton", "Cull", kMemoLeft, row + 28, 140);
  Spit26button = makeButton("Spit26button", "Split 26", kMemoLeft + 147, row + 28, 140);

  Worklist1 = new platform::LineListView(c);
  // The progress log follows its last line by itself, once per report.
  Worklist1->setAutoScroll(false);
  Worklist1->setObjectName("Worklist1");
  Worklist1->setFont(listFont);
  Worklist1->setGeometry(kMemoLeft, kListTop, kMemoWidth, kMemoHeight);
  Worklist1->hide();
  // No geometry is given; it stays hidden.
  Worklist2 = new platform::LineListView(c);
  Worklist2->setObjectName("Worklist2");
  Worklist2->hide();

  HelpFile = makeEdit("HelpFile", true);
  // Left editable, so the help text can be changed and written back by SaveHelpFile1Click.
  HelpFile->setReadOnly(false);
  HelpFile->setGeometry(150, 40, 500, 420);
  HelpFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The filter sits on the viewport because that is the widget that receives the mouse presses,
  // which eventFilter catches.
  HelpFile->viewport()->installEventFilter(this);
  HelpFile->hide();

  listControls_ = {CheckListBox1, CheckListBox2, Edit1, Edit2, Sort1Button, Sort2Button, CullTextButton,
                   Spit26button, FileListBox1};
}

// The action is parented to the window, which owns it; its triggered signal calls the given member
// slot.
QAction* TForm1::NewAction(QMenu* menu, const char* name, const QString& text, void (TForm1::*slot)()) {
  auto* a = new QAction(text, this);
  a->setObjectName(name);
  menu->addAction(a);
  connect(a, &QAction::triggered, this, slot);
  return a;
}

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  // The hidden File menu: its items still answer their shortcuts.
  auto* file = new QMenu("File", this);
  file->setObjectName("File1");
  QMenu* open = file->addMenu("Open");
  open->setObjectName("Open1");
  // listActions_ gets the actions that load or change a list, the same as the L helper below;
  // saves, sends to the memo and Wide are left out.
  listActions_.push_back(NewAction(open, "List12", "List 1", &TForm1::List12Click));
  listActions_.push_back(NewAction(open, "List22", "List 2", &TForm1::List22Click));
  NewAction(open, "Memo2", "Memo", &TForm1::Memo2Click);
  QMenu* save = file->addMenu("Save");
  save->setObjectName("Save1");
  NewAction(save, "List13", "List 1", &TForm1::List13Click);
  NewAction(save, "List23", "List 2", &TForm1::List23Click);
  NewAction(save, "Memo3", "Memo", &TForm1::Memo3Click);
  NewAction(file, "Exit1", "Exit", &TForm1::Exit1Click);
  addActions(file->actions());

  QMenu* m1 = bar->addMenu("List 1");
  m1->setObjectName("List11");
  auto L = [&](QMenu* m, const char* name, const QString& text, void (TForm1::*slot)()) {
    QAction* a = NewAction(m, name, text, slot);
    listActions_.push_back(a);
    return a;
  };
  L(m1, "OpenFile1", "Open File", &TForm1::OpenFile1Click);
  NewAction(m1, "SaveFile1", "SaveFile", &TForm1::SaveFile1Click);
  L(m1, "SendChecke1", "Send Checked to List 2", &TForm1::SendChecke1Click);
  NewAction(m1, "SendCheckedtoMemo1", "Send Checked to Memo", &TForm1::SendCheckedtoMemo1Click);
  L(m1, "CheckAll1", "Check All", &TForm1::CheckAll1Click);
  L(m1, "UncheckAll1", "Uncheck All", &TForm1::UncheckAll1Click);
  L(m1, "ReverseChecks1", "Reverse Checked", &TForm1::ReverseChecks1Click);
  L(m1, "DeleteChecked1", "Delete Checked", &TForm1::DeleteChecked1Click);
  L(m1, "RemoveDuplicates1", "Remove Duplicates", &TForm1::RemoveDuplicates1Click);
  L(m1, "LowerCase1", "Lower Case", &TForm1::LowerCase1Click);
  L(m1, "UpperCase1", "Upper Case", &TForm1::UpperCase1Click);
  L(m1, "YesNoFilter1", "Yes/No Filter", &TForm1::YesNoFilter1Click);
  L(m1, "Clear1", "Clear", &TForm1::Clear1Click);
  // Wide1 is kept so Wide1Click can switch its caption between Wide and Narrow, together with
  // Wide3.
  Wide1 = NewAction(m1, "Wide1", "Wide", &TForm1::Wide1Click);

  QMenu* m2 = bar->addMenu("List 2");
  m2->setObjectName("List21");
  L(m2, "OpenFile2", "Open File", &TForm1::OpenFile2Click);
  NewAction(m2, "SaveFile2", "Save File", &TForm1::SaveFile2Click);
  L(m2, "SendCheckedtoList11", "Send Checked to List 1", &TForm1::SendCheckedtoList11Click);
  NewAction(m2, "SendCheckedtoMemo2", "Send Checked to Memo", &TForm1::SendCheckedtoMemo2Click);
  L(m2, "CheckAll2", "Check All", &TForm1::CheckAll2Click);
  L(m2, "UnCheckAll2", "UnCheck All", &TForm1::UnCheckAll2Click);
  L(m2, "ReverseChecked1", "Reverse Checked", &TForm1::ReverseChecked1Click);
  L(m2, "DeleteChecked2", "Delete Checked", &TForm1::DeleteChecked2Click);
  L(m2, "RemoveDuplicates2", "Remove Duplicates", &TForm1::RemoveDuplicates2Click);
  L(m2, "LowerCase2", "Lower Case", &TForm1::LowerCase2Click);
  L(m2, "UpperCase2", "Upper Case", &TForm1::UpperCase2Click);
  L(m2, "Clear2", "Clear", &TForm1::Clear2Click);
  Wide2 = NewAction(m2, "Wide2", "Wide", &TForm1::Wide2Click);

  QMenu* m3 = bar->addMenu("Memo");
  m3->setObjectName("Memo1");
  NewAction(m3, "OpenFile3", "Open File", &TForm1::OpenFile3Click);
  NewAction(m3, "SaveFile3", "Save File", &TForm1::SaveFile3Click);
  L(m3, "AddtoList11", "Add to List 1", &TForm1::AddtoList11Click);
  L(m3, "AddtoList21", "Add to List 2", &TForm1::AddtoList21Click);
  NewAction(m3, "Clear3", "Clear", &TForm1::Clear3Click);
  WordWrap1 = NewAction(m3, "WordWrap1", "No Wrap", &TForm1::WordWrap1Click);

  // Browse and Help are plain actions placed on the bar itself rather than menus.
  auto* b1 = new QAction("Browse 1", this);
  b1->setObjectName("Browse11");
  connect(b1, &QAction::triggered, this, &TForm1::Browse11Click);
  bar->addAction(b1);
  auto* b2 = new QAction("Browse 2", this);
  b2->setObjectName("Browse21");
  connect(b2, &QAction::triggered, this, &TForm1::Browse21Click);
  bar->addAction(b2);
  auto* help = new QAction("Help", this);
  help->setObjectName("Help1");
  connect(help, &QAction::triggered, this, &TForm1::Help1Click);
  bar->addAction(help);

  // The popups have no parent widget showing them; the customContextMenuRequested handlers set up
  // in bindHandlers open them.
  List1Popup = new QMenu(this);
  List1Popup->setObjectName("List1Popup");
  L(List1Popup, "Edit3", "Edit", &TForm1::Edit3Click);
  L(List1Popup, "DeleteSelected1", "Delete Selected", &TForm1::DeleteSelected1Click);
  L(List1Popup, "SendCheckedtoList21", "Send Checked to List 2", &TForm1::SendCheckedtoList21Click);
  NewAction(List1Popup, "SendCheckedtoMemo3", "Send Checked to Memo", &TForm1::SendCheckedtoMemo3Click);
  L(List1Popup, "DeleteChecked3", "Delete Checked", &TForm1::DeleteChecked3Click);
  L(List1Popup, "DeleteBlanks1", "Delete Blanks", &TForm1::DeleteBlanks1Click);
  L(List1Popup, "NormalizeList1", "Normalize List", &TForm1::NormalizeList1Click);
  Wide3 = NewAction(List1Popup, "Wide3", "Wide", &TForm1::Wide3Click);
  NewAction(List1Popup, "SaveList11", "Save List 1", &TForm1::SaveList11Click);

  List2Popup = new QMenu(this);
  List2Popup->setObjectName("List2Popup");
  L(List2Popup, "Edit4", "Edit", &TForm1::Edit4Click);
  L(List2Popup, "DeleteSelected2", "Delete Selected", &TForm1::DeleteSelected2Click);
  L(List2Popup, "SendCheckedtoList12", "Send Checked to List 1", &TForm1::SendCheckedtoList12Click);
  NewAction(List2Popup, "SendCheckedtoMemo4", "Send Checked to Memo", &TForm1::SendCheckedtoMemo4Click);
  L(List2Popup, "DeleteBlanks21", "Delete Blanks", &TForm1::DeleteBlanks21Click);
  L(List2Popup, "DeleteChecked4", "Delete Checked", &TForm1::DeleteChecked4Click);
  L(List2Popup, "NormalizeList2", "Normalize List", &TForm1::NormalizeList2Click);
  NewAction(List2Popup, "CommaformatCulledWords1", "Comma format Culled Words",
            &TForm1::CommaformatCulledWords1Click);
  Wide4 = NewAction(List2Popup, "Wide4", "Wide", &TForm1::Wide4Click);
  NewAction(List2Popup, "SaveList21", "Save List 2", &TForm1::SaveList21Click);

  MemoPopup = new QMenu(this);
  MemoPopup->setObjectName("MemoPopup");
  L(MemoPopup, "SendtoList11", "Send to List 1", &TForm1::SendtoList11Click);
  L(MemoPopup, "SendtoList21", "Send to List 2", &TForm1::SendtoList21Click);
  NewAction(MemoPopup, "SaveMemo1", "Save Memo", &TForm1::SaveMemo1Click);
  Wide5 = NewAction(MemoPopup, "Wide5", "Wide", &TForm1::Wide5Click);
  NewAction(MemoPopup, "ShowMemo21", "Show Memo2", &TForm1::ShowMemo21Click);

  // Opened by eventFilter on a right click over the help text.
  HelpPopUp = new QMenu(this);
  HelpPopUp->setObjectName("HelpPopUp");
  NewAction(HelpPopUp, "SaveHelpFile1", "Save Help File", &TForm1::SaveHelpFile1Click);
}

void TForm1::bindHandlers() {
  connect(Sort1Button, &QPushButton::clicked, this, &TForm1::Sort1ButtonClick);
  connect(Sort2Button, &QPushButton::clicked, this, &TForm1::Sort2ButtonClick);
  connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::Edit1KeyDown);
  connect(Edit2, &QLineEdit::returnPressed, this, &TForm1::Edit2KeyDown);
  connect(PlainRichButton, &QPushButton::clicked, this, &TForm1::PlainRichButtonClick);
  connect(WrapButton, &QPushButton::clicked, this, &TForm1::WrapButtonClick);
  connect(MemoButton, &QPushButton::clicked, this, &TForm1::MemoButtonClick);
  connect(BrowseButton1, &QPushButton::clicked, this, &TForm1::BrowseButton1Click);
  connect(BrowseButton2, &QPushButton::clicked, this, &TForm1::BrowseButton2Click);
  connect(CullTextButton, &QPushButton::clicked, this, &TForm1::CullTextButtonClick);
  connect(Spit26button, &QPushButton::clicked, this, &TForm1::Spit26buttonClick);
  connect(Label3, &ClickLabel::clicked, this, &TForm1::Label3Click);
  connect(Memo2Label, &ClickLabel::clicked, this, &TForm1::Memo2LabelClick);
  // For scroll areas the request's position is in viewport coordinates, so it is mapped from the
  // viewport; mapping from the frame would place the menu off by the frame.
  auto popup = [this](QWidget* owner, QMenu* menu) {
    connect(owner, &QWidget::customContextMenuRequested, this, [owner, menu](const QPoint& pos) {
      auto* area = qobject_cast<QAbstractScrollArea*>(owner);
      QWidget* from = area ? area->viewport() : owner;
      menu->popup(from->mapToGlobal(pos));
    });
  };
  popup(CheckListBox1, List1Popup);
  popup(CheckListBox2, List2Popup);
  popup(Textmemo, MemoPopup);
  // The lambda drops the clicked item; the handler reads the current name from the box itself.
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
  for (int n = 1; n <= 2; ++n) {
    platform::LineListView* box = ListBox(n);
    // n is captured by value, so each of the two connections stays tied to its own list and model.
    connect(box, &platform::LineListView::checkChanged, this, [this, n](int row, bool checked) {
      // Rows outside the model are ignored, so a check from a row the model no longer holds
      // changes nothing.
      if (row >= 0 && row < Model(n).Count()) Model(n).SetChecked(row, checked);
    });
    // A row of -1 (no current row) is passed on to Select as it is.
    connect(box, &platform::LineListView::currentRowChanged, this, [this, n](int row) { Model(n).Select(row); });
  }
}

void TForm1::FormCreate() {
  ProgramFolder = common::ProgramFolder();
  HelpFilePath = ProgramFolder + "LHelp1.rtf";
  DialogFolder = ProgramFolder;
  if (common::FileExists(HelpFilePath))
    platform::qt::LoadTextFile(*HelpFile, HelpFilePath, platform::qt::TextMode::kRich);  // errors ignored
  SetTextColour(MemoButton, Qt::red);
  // ListWidth is read back from the width BuildControls gave List 1; MemoBounds keeps the memo's
  // full rectangle for MemoButtonClick and Wide5Click to restore.
  ListWidth = CheckListBox1->width();
  MemoBounds = Textmemo->geometry();
  UpdateCount();
  // The same result as StartupPunctSet: InitialPunctSet without "-" and ".".
  PunctSet = lexbin::InitialPunctSet();
  PunctSet.Remove('-').Remove('.');
  DirectoryListBox1->SetDirectory(common::GetCurrentDir());
  // Start-up opens in the browse view for List 1, with the memo shortened above the file boxes.
  BrowseButton1Click();
}

// ---- Showing the models.

void TForm1::ShowList(int n) {
  platform::LineListView* box = ListBox(n);
  const lexbin::CheckList& model = Model(n);
  // Blocking the box's signals keeps the refill from sending checkChanged or currentRowChanged
  // back into the model, which would select or check rows from the view's passing state.
  QSignalBlocker block(box);
  box->Model().Refill(
      model.Count(), [&model](int i) -> const std::string& { return model.Text(i); },
      [&model](int i) { return model.Checked(i); });  // one reset
  // A model selection of -1 leaves the refilled box with no current row.
  if (model.Selected() >= 0) box->setCurrentRow(model.Selected());
}

// Two passes over the model: the first adds up the text bytes so PackedLines reserves once, the
// second copies the texts and checks; the pump is asked every 8192 lines in each, about 61 times
// per pass for 500,000 lines.
void TForm1::ShowListBetweenPumps(int n) {
  // Lines gathered between two pumps (a fraction of a millisecond).
  constexpr size_t kLinesPerPump = 8192;
  const lexbin::CheckList& model = Model(n);
  const size_t count = static_cast<size_t>(model.Count());
  auto pump = [this] {
    if (ports_.pump) ports_.pump->ProcessMessages();
  };
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    bytes += model.Text(static_cast<int>(i)).size();
    if (i % kLinesPerPump == kLinesPerPump - 1) pump();
  }
  common::PackedLines lines;
  lines.reserve(count, bytes);
  // One char per row, 1 for checked and 0 for not.
  std::vector<char> checked(count, 0);
  for (size_t i = 0; i < count; ++i) {
    lines.push_back(model.Text(static_cast<int>(i)));
    checked[i] = model.Checked(static_cast<int>(i)) ? 1 : 0;
    if (i % kLinesPerPump == kLinesPerPump - 1) pump();
  }
  platform::LineListView* box = ListBox(n);
  QSignalBlocker block(box);
  box->Model().SetLines(std::move(lines), std::move(checked));  // one reset
  if (model.Selected() >= 0) box->setCurrentRow(model.Selected());
}

void TForm1::UpdateCount() {
  List1CountLabel->setText(ToQString(lexbin::CountCaption(list1_.Count())));
  List2CountLabel->setText(ToQString(lexbin::CountCaption(list2_.Count())));
}

// Both lists are redrawn whichever one changed, and both sort captions follow the models' sorted
// flags.
void TForm1::AfterListChange() {
  ShowList(1);
  ShowList(2);
  UpdateCount();
  Sort1Button->setText(ToQString(lexbin::SortCaption(list1_.Sorted())));
  Sort2Button->setText(ToQString(lexbin::SortCaption(list2_.Sorted())));
}

void TForm1::RefreshLists() { AfterListChange(); }

void TForm1::MakeList1ScrollBar() {
  // The scroll extent is the widest row plus a 100 px margin, so it has to be recomputed after
  // each refill.
  platform::SetHorizontalExtent(CheckListBox1, platform::WidestItemWidth(CheckListBox1) + 100);
}

void TForm1::MakeList2ScrollBar() {
  platform::SetHorizontalExtent(CheckListBox2, platform::WidestItemWidth(CheckListBox2) + 100);
}

std::string TForm1::DictionaryFolder() const { return FileListBox1->Directory(); }

// ---- Files.

bool TForm1::ReadRtfList(int n, const std::string& path, std::vector<std::string>& lines) {
  // The losses and the unheld count go to the list's guard, listGuard_[0] or [1], which Notify
  // reports; a failed read shows its message and leaves the guard as it was.
  common::RtfLosses losses;
  size_t unheld = 0;
  if (!lexbin::ReadRtfListFile(path, lines, nullptr, &losses, &unheld)) {
    ports_.dialogs->ShowMessage("Could not load " + path);
    return false;
  }
  listGuard_[n - 1].Loaded(path, losses, unheld);
  listGuard_[n - 1].Notify(*ports_.dialogs);
  return true;
}

void TForm1::OpenListFromDialog(int n) {
  // BusyGuard is taken only after the dialog closes, so the dialog itself never runs in the busy
  // state.
  if (Busy()) return;
  OpenDialog1.initialDir = DialogFolder;
  OpenDialog1.fileName = ListFileName(n);
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  const std::string path = OpenDialog1.fileName;
  platform::BusyGuard busy(ports_.busy);
  std::vector<std::string> lines;
  // On an RTF list, only List 1 moves DialogFolder; a text list moves it for either list.
  if (lexbin::IsRtfListName(path)) {
    if (!ReadRtfList(n, path, lines)) return;
    ListFileName(n) = path;
    Model(n).SetTexts(std::move(lines));
    if (n == 1) DialogFolder = common::ExtractFilePath(path);
  } else if (lexbin::ReadListFile(path, lines)) {
    Model(n).SetTexts(std::move(lines));
    ListFileName(n) = path;
    DialogFolder = common::ExtractFilePath(path);
  } else {
    ports_.dialogs->ShowMessage("Could not load file ");
  }
  // The label and both lists are redrawn on every path past the dialog, also when the read failed
  // and the model kept its lines.
  ListLabel(n)->setText(ToQString(ListFileName(n)));
  AfterListChange();
  n == 1 ? MakeList1ScrollBar() : MakeList2ScrollBar();
}

// The guard may ask before writing; the file name, label and folder change only after the write
// succeeds.
void TForm1::SaveListFromDialog(int n) {
  SaveDialog1.initialDir = DialogFolder;
  SaveDialog1.fileName = ListFileName(n);
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return;
  const std::string path = SaveDialog1.fileName;
  if (!listGuard_[n - 1].MaySaveTo(*ports_.dialogs, path)) return;
  if (!lexbin::WriteListFile(path, Model(n).Texts())) {
    ports_.dialogs->ShowMessage("Could not save file ");
    return;
  }
  listGuard_[n - 1].Saved(path);
  ListFileName(n) = path;
  ListLabel(n)->setText(ToQString(path));
  DialogFolder = common::ExtractFilePath(path);
}

void TForm1::List12Click() { OpenListFromDialog(1); }
void TForm1::List22Click() { OpenListFromDialog(2); }
void TForm1::List13Click() { SaveListFromDialog(1); }
void TForm1::List23Click() { SaveListFromDialog(2); }
void TForm1::OpenFile1Click() { List12Click(); }
void TForm1::SaveFile1Click() { List13Click(); }
void TForm1::OpenFile2Click() { List22Click(); }
void TForm1::SaveFile2Click() { List23Click(); }
void TForm1::SaveList11Click() { List13Click(); }
void TForm1::SaveList21Click() { List23Click(); }
void TForm1::OpenFile3Click() { Memo2Click(); }
void TForm1::SaveFile3Click() { Memo3Click(); }
void TForm1::SaveMemo1Click() { SaveFile3Click(); }

void TForm1::Memo2Click() {
  OpenDialog1.initialDir = DialogFolder;
  OpenDialog1.fileName = MemoFileName;
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  const std::string path = OpenDialog1.fileName;
  // A text of megabytes takes a second or more to lay out.
  platform::BusyGuard busy(ports_.busy);
  // The memo loads in the mode it is in now, rich or plain.
  auto mode = MemoRich ? platform::qt::TextMode::kRich : platform::qt::TextMode::kPlain;
  common::RtfLosses losses;
  if (!platform::qt::LoadTextFile(*Textmemo, path, mode, nullptr, &losses)) {
    ports_.dialogs->ShowMessage("Could not load file ");
    return;
  }
  MemoFileName = path;
  Label3->setText(ToQString(path));
  DialogFolder = common::ExtractFilePath(path);
  memoGuard_.Loaded(path, losses);
  memoGuard_.Notify(*ports_.dialogs);
}

void TForm1::Memo3Click() {
  SaveDialog1.initialDir = DialogFolder;
  SaveDialog1.fileName = MemoFileName;
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return;
  const std::string path = SaveDialog1.fileName;
  auto mode = MemoRich ? platform::qt::TextMode::kRich : platform::qt::TextMode::kPlain;
  // No to either question writes nothing.
  if (!MemoRich &&
      !platform::qt::MayWritePlainText(*ports_.dialogs, platform::qt::UnwritableAsPlainText(*Textmemo)))
    return;
  if (!memoGuard_.MaySaveTo(*ports_.dialogs, path)) return;
  // The memo is written in the mode chosen above, with the file name only taken once the save
  // succeeds.
  if (!platform::qt::SaveTextFile(*Textmemo, path, mode)) {
    ports_.dialogs->ShowMessage("Could not save file ");
    return;
  }
  memoGuard_.Saved(path);
  MemoFileName = path;
  DialogFolder = common::ExtractFilePath(path);
}

void TForm1::Exit1Click() { close(); }

void TForm1::SaveHelpFile1Click() {
  // Written back in rich form to the program folder's help file that FormCreate loaded.
  if (!platform::qt::SaveTextFile(*HelpFile, HelpFilePath, platform::qt::TextMode::kRich))
    ports_.dialogs->ShowMessage("Error saving");
}

void TForm1::FileListBox1DblClick() {
  if (Busy()) return;
  const std::string name = FileListBox1->CurrentName();
  if (name.empty()) return;
  const std::string path = common::IncludeTrailingSlash(FileListBox1->Directory()) + name;
  // A BrowseTarget of 2 loads into List 2; any other value loads into List 1.
  const int n = BrowseTarget == 2 ? 2 : 1;
  platform::BusyGuard busy(ports_.busy);
  std::vector<std::string> lines;
  if (lexbin::IsRtfListName(path)) {
    if (!ReadRtfList(n, path, lines)) return;
    Model(n).SetTexts(std::move(lines));
    ListFileName(n) = path;
    // On an RTF list only List 1's label is updated; a text list sets the label for either list.
    if (n == 1) Label1->setText(ToQString(path));
  } else {
    if (lexbin::ReadListFile(path, lines)) {
      Model(n).SetTexts(std::move(lines));
      ListFileName(n) = path;
    } else {
      ports_.dialogs->ShowMessage("Cannot load " + path);
    }
    ListLabel(n)->setText(ToQString(path));
  }
  AfterListChange();
  n == 1 ? MakeList1ScrollBar() : MakeList2ScrollBar();
}

// ---- Views.

void TForm1::SetViewButtonColours(QPushButton* red) {
  // The given button turns red and the other two black, so exactly one view button is marked; any
  // other button turns all three black.
  for (QPushButton* b : {MemoButton, BrowseButton1, BrowseButton2}) SetTextColour(b, b == red ? Qt::red : Qt::black);
}

void TForm1::DoBrowseMode() {
  QRect r = Textmemo->geometry();
  // The memo ends 4 px above the folder box: with the box at 300 and the memo at 18, its height
  // becomes 278; BuildMemo takes the same rectangle.
  r.setHeight(DirectoryListBox1->y() - 4 - r.top());
  Textmemo->setGeometry(r);
  BuildMemo->setGeometry(r);
  DirectoryListBox1->show();
  FileListBox1->show();
}

void TForm1::BrowseButton1Click() {
  BrowseTarget = 1;
  DoBrowseMode();
  SetViewButtonColours(BrowseButton1);
}

void TForm1::BrowseButton2Click() {
  BrowseTarget = 2;
  DoBrowseMode();
  SetViewButtonColours(BrowseButton2);
}

void TForm1::Browse11Click() { BrowseButton1Click(); }
void TForm1::Browse21Click() { BrowseButton2Click(); }

void TForm1::MemoButtonClick() {
  QRect r = Textmemo->geometry();
  // Only the height comes back from MemoBounds; left and width stay, so a wide memo stays wide.
  r.setHeight(MemoBounds.height());
  Textmemo->setGeometry(r);
  BuildMemo->setGeometry(r);
  DirectoryListBox1->hide();
  FileListBox1->hide();
  SetViewButtonColours(MemoButton);
}

void TForm1::Wide1Click() {
  // Only one list may be wide: while List 2 is wide this does nothing.
  if (List2Wide) return;
  List1Wide = !List1Wide;
  CheckListBox2->setVisible(!List1Wide);
  Label2->setVisible(!List1Wide);
  // Wide, List 1 spans both list widths plus the gap and 2 px, covering List 2's place.
  CheckListBox1->resize(List1Wide ? ListWidth + ListWidth + ListGap + 2 : ListWidth, CheckListBox1->height());
  const QString caption = List1Wide ? "Narrow" : "Wide";
  Wide1->setText(caption);
  Wide3->setText(caption);
}

void TForm1::Wide3Click() { Wide1Click(); }

void TForm1::Wide2Click() {
  if (List1Wide) return;
  List2Wide = !List2Wide;
  CheckListBox1->setVisible(!List2Wide);
  Label1->setVisible(!List2Wide);
  if (List2Wide) {
    // List 2 moves to List 1's left edge and takes List 1's width plus ListWidth and 5 px.
    CheckListBox2->setGeometry(CheckListBox1->x(), CheckListBox2->y(), CheckListBox1->width() + ListWidth + 5,
                               CheckListBox2->height());
    Label2->move(Label1->x(), Label2->y());
  } else {
    CheckListBox2->setGeometry(List2Left, CheckListBox2->y(), ListWidth, CheckListBox2->height());
    Label2->move(List2Left, Label2->y());
  }
  const QString caption = List2Wide ? "Narrow" : "Wide";
  Wide2->setText(caption);
  Wide4->setText(caption);
}

void TForm1::Wide4Click() { Wide2Click(); }

void TForm1::Wide5Click() {
  MemoWide = !MemoWide;
  QRect r = Textmemo->geometry();
  if (MemoWide) {
    // The explicit initializer_list gives the list views and labels one element type for the loop.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckListBox1, Label1, CheckListBox2, Label2}) w->hide();
    r.moveLeft(CheckListBox1->x());
    r.setWidth(kWideMemoWidth);
    Label3->move(CheckListBox1->x(), Label3->y());
  } else {
    // A list shows again unless the other list is wide: with neither wide both show; with List 1
    // wide only List 1 shows.
    const bool show1 = List1Wide || !List2Wide;
    const bool show2 = List2Wide || !List1Wide;
    CheckListBox1->setVisible(show1);
    Label1->setVisible(show1);
    CheckListBox2->setVisible(show2);
    Label2->setVisible(show2);
    r.moveLeft(MemoBounds.left());
    r.setWidth(MemoBounds.width());
    Label3->move(MemoBounds.left(), Label3->y());
  }
  Textmemo->setGeometry(r);
  BuildMemo->setGeometry(r);
  Wide5->setText(MemoWide ? "Narrow" : "Wide");
}

void TForm1::Memo2LabelClick() {
  // Swaps the visible memo for BuildMemo in the same place; Label3Click swaps back.
  Textmemo->hide();
  BuildMemo->show();
}

void TForm1::ShowMemo21Click() { Memo2LabelClick(); }

void TForm1::Label3Click() {
  BuildMemo->hide();
  Textmemo->show();
}

// The help text is inset by HelpMargin left and right and 2 px top and bottom.
void TForm1::SetEditRect() { platform::SetTextInset(HelpFile, HelpMargin, 2, HelpMargin, 2); }

void TForm1::Help1Click() {
  SetEditRect();
  // The help opens at its top, whatever the load or the last reading left.
  HelpFile->moveCursor(QTextCursor::Start);
  HelpFile->show();
  HelpFile->raise();
  HelpFile->verticalScrollBar()->setValue(0);
}

void TForm1::HelpFileMouseDown() { HelpFile->hide(); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse press on the help text's viewport hides it and is consumed, so it never reaches the
  // text; a right click also opens HelpPopUp where the mouse is.
  if (event->type() == QEvent::MouseButtonPress && watched == HelpFile->viewport()) {
    auto* e = static_cast<QMouseEvent*>(event);
    HelpFileMouseDown();
    if (e->button() == Qt::RightButton) HelpPopUp->popup(e->globalPosition().toPoint());
    return true;
  }
  // All other events go to the base class as usual.
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lexbin
