// The two-pane editor window: builds the controls, binds the handlers, starts
// up and runs the document list commands; editor_window_editors.cpp holds the
// commands on the editors.
#include "penloft/gui/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "common/paths.h"
#include "penloft/gui/flow_layout.h"
#include "penloft/gui/window_palette.h"
#include "penloft/core/list_line.h"
#include "penloft/core/lists.h"
#include "penloft/gui/SearchDialog.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/rich_text_edit.h"
#include "platform/qt/window_placement.h"

namespace penloft {

using platform::qt::TextMode;
using platform::FromQString;
using platform::ToQString;
using platform::WinColorToQColor;

namespace {

constexpr common::WinColor kClGray = 0x808080;
constexpr common::WinColor kClLightGray = 0xC0C0C0;
// The size RTF gives text that names none (\fs24), which the files of other
// writers rely on for their body text.
constexpr double kRtfUnsizedPoints = 12;

// How narrow a control may become when the window is as small as the screen.
constexpr int kNarrowest = 16;
// The list panes and the browse lists keep at least this width however narrow the window gets.
constexpr int kListSideNarrowest = 150;
// Room beside a caption on each side, beyond what the style keeps.
constexpr int kCaptionPad = 3;
// The gap in pixels between tool buttons within a flow row and between rows.
constexpr int kToolGap = 6;

// The width at which a button shows the widest of its captions whole.
int CaptionWidth(const QPushButton* b, const QStringList& captions) {
  // The style's button margin and two frame widths are read for this very button, so the width
  // follows the current style.
  QStyleOptionButton opt;
  opt.initFrom(b);
  // Example: a widest caption of 40 pixels, a margin of 6 and a frame width of 1 give 40 + 6 + 2 +
  // 6 = 54.
  const int margins = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                      2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
  int text = 0;
  for (const QString& caption : captions)
    text = std::max(text, b->fontMetrics().size(Qt::TextShowMnemonic, caption).width());
  return text + margins + 2 * kCaptionPad;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  // A click on a button leaves the keyboard focus where it was, which the edit actions find
  // through focusWidget().
  b->setFocusPolicy(Qt::NoFocus);
  // Enter in a field never presses one of these buttons.
  b->setAutoDefault(false);
  // Wider where there is room, never narrower than its caption.
  b->setMinimumWidth(CaptionWidth(b, {b->text()}));
  return b;
}

// Tool buttons as wide as their captions (every caption they take), in their
// own fonts; the tool rows wrap where the window is too narrow for them.
void Compact(QPushButton* b, const QStringList& captions = {}) {
  // Equal minimum and maximum fix the width, so the flow rows wrap instead of squeezing the
  // buttons.
  const int width = CaptionWidth(b, captions.isEmpty() ? QStringList{b->text()} : captions);
  b->setMinimumWidth(width);
  b->setMaximumWidth(width);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

TForm1::TForm1(const platform::Ports& ports, const std::string& programFolder, QWidget* parent)
    : QWidget(parent), ports_(ports) {
  setObjectName("Form1");
  ProgramFolder = programFolder;
  // BuildControls must come first: BuildActions connects to the search window's buttons, and
  // bindHandlers to every control.
  BuildControls();
  BuildActions();
  bindHandlers();
  // The start-up files are read only once every control and handler is in place.
  FormCreate();
  platform::OpenOnScreen(this, platform::Opening::kWhereItIs);
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  setWindowTitle("Two-Pane Editor");
  // A starting size only; the placement call below decides where the window opens.
  resize(1180, 720);

  // Hidden labels whose fonts the editor buttons and loads borrow.
  Hotfont = MakeLabel(this, "Hotfont", "Hot");
  QFont hot = Hotfont->font();
  hot.setBold(true);
  Hotfont->setFont(hot);
  QPalette hp = Hotfont->palette();
  hp.setColor(QPalette::WindowText, WinColorToQColor(common::kClRed));
  Hotfont->setPalette(hp);
  Hotfont->hide();
  Coolfont = MakeLabel(this, "Coolfont", "Cool");
  QPalette cp = Coolfont->palette();
  cp.setColor(QPalette::WindowText, WinColorToQColor(kClGray));
  Coolfont->setPalette(cp);
  Coolfont->hide();
  NormalFontLabel = MakeLabel(this, "NormalFontLabel", "Normal");
  NormalFontLabel->setFont(font());
  NormalFontLabel->hide();
  // A hidden list used as a staging list when browsed files are added to the file list.
  Selection = new QListWidget(this);
  Selection->setObjectName("Selection");
  Selection->hide();

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);

  // The list side.
  auto* left = new QVBoxLayout;
  // The list side takes a quarter of the width, the editors the rest.
  outer->addLayout(left, 1);
  // Shows the current file list's path; the small minimum width lets a long path be cut.
  FileListLabel = MakeLabel(this, "FileListLabel");
  FileListLabel->setMinimumWidth(10);
  left->addWidget(FileListLabel);
  auto* upper = new QGridLayout;
  auto* lower = new QGridLayout;
  FileListMemo = new QPlainTextEdit(this);
  FileListMemo->setObjectName("FileListMemo");
  FileListMemo->setFont(QFont("Courier New", 8));
  FileListMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  FileListMemo->setToolTip("Double-click filename to load file");
  // Base colours set here tell the panes apart: tooltip colour above, light grey below.
  SetBase(FileListMemo, palette().color(QPalette::ToolTipBase));
  FileListMemo->setMinimumWidth(kListSideNarrowest);
  upper->addWidget(FileListMemo, 0, 0);
  IniFileMemo = new QPlainTextEdit(this);
  IniFileMemo->setObjectName("IniFileMemo");
  IniFileMemo->setFont(QFont("MS Sans Serif", 10));
  IniFileMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  IniFileMemo->setToolTip("Double-click file name to load file list");
  SetBase(IniFileMemo, WinColorToQColor(kClLightGray));
  lower->addWidget(IniFileMemo, 0, 0);
  // The browse lists share grid cell 0,0 with the two memo panes; BrowseButtonClick shows one set
  // or the other.
  FileList1 = new platform::FileListBox(this);
  FileList1->setObjectName("FileList1");
  FileList1->SetMultiSelect(true);
  DirList1 = new platform::FolderListBox(this);
  DirList1->setObjectName("DirList1");
  // The folder list drives the file list: changing folder refills it.
  DirList1->SetFileList(FileList1);
  FileList1->setToolTip("Double-click filename to load file");
  FileList1->setMinimumWidth(kListSideNarrowest);
  DirList1->setMinimumWidth(kListSideNarrowest);
  FileList1->hide();
  DirList1->hide();
  upper->addWidget(FileList1, 0, 0);
  lower->addWidget(DirList1, 0, 0);
  // Of the list side's height the upper pane takes 3 parts and the lower 2.
  left->addLayout(upper, 3);
  auto* row1 = new QHBoxLayout;
  SpeedButton1 = MakeButton(this, "SpeedButton1", "Save");
  SpeedButton2 = MakeButton(this, "SpeedButton2", "Open");
  SpeedButton3 = MakeButton(this, "SpeedButton3", "Add File");
  SpeedButton4 = MakeButton(this, "SpeedButton4", "Clear");
  for (auto* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) row1->addWidget(b);
  left->addLayout(row1);
  DriveLabel = MakeLabel(this, "DriveLabel");
  DriveLabel->setFont(QFont("Arial", 11));
  DriveLabel->hide();
  left->addWidget(DriveLabel);
  left->addLayout(lower, 2);
  auto* row2 = new QHBoxLayout;
  SpeedButton5 = MakeButton(this, "SpeedButton5", "Save");
  SpeedButton6 = MakeButton(this, "SpeedButton6", "Open");
  SpeedButton7 = MakeButton(this, "SpeedButton7", "Add File");
  SpeedButton8 = MakeButton(this, "SpeedButton8", "Clear");
  for (auto* b : {SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8}) row2->addWidget(b);
  left->addLayout(row2);
  BrowseButton = MakeButton(this, "BrowseButton", "Browse");
  left->addWidget(BrowseButton);

  // The editor side.
  auto* right = new QVBoxLayout;
  outer->addLayout(right, 3);
  // Two groups of tool buttons, each in as many rows as the width needs; the
  // caret label stays at the top right.
  auto* top = new QHBoxLayout;
  auto* tools1 = new FlowLayout(kToolGap);
  auto* tools2 = new FlowLayout(kToolGap);
  auto* names = new QHBoxLayout;
  top->addLayout(tools1, 1);
  right->addLayout(top);
  right->addLayout(tools2);
  right->addLayout(names);
  SpeedButton10 = MakeButton(this, "SpeedButton10", "Editor 1");
  SpeedButton9 = MakeButton(this, "SpeedButton9", "Editor 2");
  // An exclusive group keeps exactly one editor button checked once either has been pressed.
  auto* editors = new QButtonGroup(this);
  for (auto* b : {SpeedButton10, SpeedButton9}) {
    b->setCheckable(true);
    editors->addButton(b);
  }
  SpeedButton20 = MakeButton(this, "SpeedButton20", "Open");
  SpeedButton11 = MakeButton(this, "SpeedButton11", "Save as Rich");
  SpeedButton24 = MakeButton(this, "SpeedButton24", "Save as Text");
  SpeedButton15 = MakeButton(this, "SpeedButton15", "Clear");
  SpeedButton14 = MakeButton(this, "SpeedButton14", "No Wrap");
  RichButton = MakeButton(this, "RichButton", "Rich");
  TextButton = MakeButton(this, "TextButton", "Text");
  // The Rich and Text buttons form a second exclusive group of their own.
  auto* modes = new QButtonGroup(this);
  for (auto* b : {RichButton, TextButton}) {
    b->setCheckable(true);
    modes->addButton(b);
  }
  PrintButton = MakeButton(this, "PrintButton", "Print");
  HTMLButton = MakeButton(this, "HTMLButton", "HTML");
  HelpButton = MakeButton(this, "HelpButton", "Help");
  Label1 = MakeLabel(this, "Label1");
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setMinimumWidth(120);
  for (QPushButton* b : {SpeedButton10, SpeedButton9, SpeedButton20, SpeedButton11, SpeedButton24, SpeedButton15,
                         SpeedButton14, RichButton, TextButton, PrintButton, HTMLButton, HelpButton}) {
    tools1->addWidget(b);
    Compact(b);
  }
  // The wrap button reads "Wordwrap" while the editor does not wrap.
  Compact(SpeedButton14, {"No Wrap", "Wordwrap"});
  // As tall as a button, so it reads level with the first row.
  Label1->setMinimumHeight(SpeedButton10->sizeHint().height());
  top->addWidget(Label1, 0, Qt::AlignTop);

  SpeedButton19 = MakeButton(this, "SpeedButton19", "Font");
  SpeedButton16 = MakeButton(this, "SpeedButton16", "Courier");
  SpeedButton16->setFont(QFont("Courier", 9));
  SpeedButton17 = MakeButton(this, "SpeedButton17", "Times");
  SpeedButton17->setFont(QFont("Times New Roman", 9));
  SpeedButton18 = MakeButton(this, "SpeedButton18", "Arial");
  SpeedButton18->setFont(QFont("Arial", 9));
  SpeedButton21 = MakeButton(this, "SpeedButton21", "Comic");
  SpeedButton21->setFont(QFont("Comic Sans MS", 9));
  FontSizeEdit = new QSpinBox(this);
  FontSizeEdit->setObjectName("FontSizeEdit");
  // The spin box keeps to 6..126 and steps by 2 from 8, the same limits FontSizeFromText applies.
  FontSizeEdit->setRange(kMinFontSize, kMaxFontSize);
  FontSizeEdit->setSingleStep(kFontSizeStep);
  FontSizeEdit->setValue(kStartFontSize);
  // The size field is not compacted like the buttons; it only keeps a 32-pixel minimum.
  FontSizeEdit->setMinimumWidth(kNarrowest * 2);
  SpeedButton22 = MakeButton(this, "SpeedButton22", "Color");
  SpeedButton25 = MakeButton(this, "SpeedButton25", "Bold");
  SpeedButton26 = MakeButton(this, "SpeedButton26", "Italic");
  SpeedButton27 = MakeButton(this, "SpeedButton27", "Und");
  SpeedButton28 = MakeButton(this, "SpeedButton28", "Normal");
  outdentButton = MakeButton(this, "outdentButton", "<");
  IndentButton = MakeButton(this, "IndentButton", ">");
  SpeedButton12 = MakeButton(this, "SpeedButton12", "Edit 1 > 2");
  SpeedButton13 = MakeButton(this, "SpeedButton13", "Edit 2  > 1");
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton19, SpeedButton16, SpeedButton17, SpeedButton18,
                                                    SpeedButton21, FontSizeEdit, SpeedButton22, SpeedButton25,
                                                    SpeedButton26, SpeedButton27, SpeedButton28, outdentButton,
                                                    IndentButton, SpeedButton12, SpeedButton13})
    tools2->addWidget(w);
  for (auto* b : std::initializer_list<QPushButton*>{SpeedButton19, SpeedButton16, SpeedButton17, SpeedButton18,
                                                     SpeedButton21, SpeedButton22, SpeedButton25, SpeedButton26,
                                                     SpeedButton27, SpeedButton28, outdentButton, IndentButton,
                                                     SpeedButton12, SpeedButton13})
    Compact(b);

  RichFileLabel = MakeLabel(this, "RichFileLabel");
  TextFileLabel = MakeLabel(this, "TextFileLabel");
  SelectionLabel = MakeLabel(this, "SelectionLabel", ToQString(SelectionText(0, 0)));
  SelectionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SelectionLabel->setMinimumWidth(160);
  // A long file name is cut rather than widening the window.
  for (QLabel* l : {RichFileLabel, TextFileLabel}) l->setMinimumWidth(kNarrowest);
  names->addWidget(RichFileLabel);
  names->addWidget(TextFileLabel);
  names->addStretch(1);
  names->addWidget(SelectionLabel);

  auto* place = new QGridLayout;
  right->addLayout(place, 1);
  // Both editors sit in the same grid cell; TextMemo starts hidden, so RichMemo is the one seen
  // first.
  RichMemo = new platform::qt::RichTextEdit(this);
  RichMemo->setObjectName("RichMemo");
  SetBase(RichMemo, WinColorToQColor(common::kClCream));
  TextMemo = new platform::qt::RichTextEdit(this);
  TextMemo->setObjectName("TextMemo");
  SetBase(TextMemo, palette().color(QPalette::ToolTipBase));
  // A text too big to lay out is held; its first edit says why.
  for (QTextEdit* memo : {RichMemo, TextMemo}) static_cast<platform::qt::RichTextEdit*>(memo)->SetDialogs(ports_.dialogs);
  for (QTextEdit* memo : {RichMemo, TextMemo}) {
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setFont(NormalFontLabel->font());
    // Rich text that names no size shows at 12 points instead of the editor's own font size.
    platform::qt::SetUnsizedRtfPointSize(*memo, kRtfUnsizedPoints);
    place->addWidget(memo, 0, 0);
  }
  TextMemo->hide();

  HelpFile = new QTextEdit(this);
  HelpFile->setObjectName("HelpFile");
  HelpFile->setReadOnly(true);
  // The help view keeps its vertical scroll bar at all times and never scrolls sideways.
  HelpFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  HelpFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HelpFile->hide();

  // Created in BuildControls so that BuildActions can connect to its buttons.
  search_ = new TSearchDialog(*ports_.dialogs, this);
}

void TForm1::BuildActions() {
  RichEditPopup = new QMenu(this);
  RichEditPopup->setObjectName("RichEditPopup");
  // Every action is also added to the window, so its shortcut works wherever the focus is in the
  // window; inMenu false keeps Undo and Find Next out of the popup while their keys still work.
  auto add = [this](const char* name, const char* caption, const QKeySequence& key, auto&& slot,
                    bool inMenu = true) {
    auto* a = new QAction(QString::fromLatin1(caption), this);
    a->setObjectName(name);
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, slot);
    addAction(a);
    if (inMenu) RichEditPopup->addAction(a);
    return a;
  };
  // The focus widget is read when the action fires, so the edit commands act on whichever editor
  // or list pane has the focus, and on nothing else.
  auto text = [this]() -> QWidget* { return focusWidget(); };
  add("SelectAll1", "Select All", QKeySequence::SelectAll, [this, text] {
    if (auto* e = qobject_cast<QTextEdit*>(text())) e->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(text())) p->selectAll();
  });
  add("Copy1", "Copy", QKeySequence::Copy, [this, text] {
    if (auto* e = qobject_cast<QTextEdit*>(text())) e->copy();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(text())) p->copy();
  });
  add("Paste1", "Paste", QKeySequence::Paste, [this, text] {
    if (auto* e = qobject_cast<QTextEdit*>(text())) e->paste();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(text())) p->paste();
  });
  // Delete removes only selected text; with no selection nothing changes.
  add("Delete1", "Delete", QKeySequence(Qt::Key_Delete), [this, text] {
    if (auto* e = qobject_cast<QTextEdit*>(text())) e->textCursor().removeSelectedText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(text())) p->textCursor().removeSelectedText();
  });
  add("Undo1", "Undo", QKeySequence::Undo, [this, text] {
    if (auto* e = qobject_cast<QTextEdit*>(text())) e->undo();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(text())) p->undo();
  }, false);
  RichEditPopup->addSeparator();
  add("Color1", "Color", QKeySequence(), [this] { Color1Click(); });
  auto style = [this](int which) {
    QTextEdit* e = FocusedEditor();
    if (!e || !platform::EnsureDocument(*e)) return;
    const QTextCharFormat now = e->currentCharFormat();
    QTextCharFormat f;
    switch (which) {
      // Any weight at or above bold counts as bold and turns back to normal; anything lighter
      // becomes bold.
      case 0: f.setFontWeight(now.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold); break;
      case 1: f.setFontItalic(!now.fontItalic()); break;
      case 2: f.setFontUnderline(!now.fontUnderline()); break;
      default: f.setFontStrikeOut(!now.fontStrikeOut()); break;
    }
    // Only the one property toggled is merged, so the other character formats stay.
    e->mergeCurrentCharFormat(f);
  };
  styleActions_ = {add("Bold1", "Bold", QKeySequence::Bold, [style] { style(0); }),
                   add("Italic1", "Italic", QKeySequence::Italic, [style] { style(1); }),
                   add("Underline1", "Underline", QKeySequence::Underline, [style] { style(2); }),
                   add("Strikeout1", "Strikeout", QKeySequence(), [style] { style(3); })};
  // Checkable so that their checks can mirror the current format when the popup opens.
  for (QAction* a : styleActions_) a->setCheckable(true);
  auto align = [this](Qt::Alignment how) {
    if (QTextEdit* e = FocusedEditor(); e && platform::EnsureDocument(*e)) e->setAlignment(how);
  };
  // AlignAbsolute makes right mean right and left mean left even in right-to-left text.
  add("AlignRight1", "Align Right", QKeySequence(), [align] { align(Qt::AlignRight | Qt::AlignAbsolute); });
  add("AlignLeft1", "Align Left", QKeySequence(), [align] { align(Qt::AlignLeft | Qt::AlignAbsolute); });
  add("Center1", "Center", QKeySequence(), [align] { align(Qt::AlignHCenter); });
  RichEditPopup->addSeparator();
  add("Find1", "Find...", QKeySequence::Find, [this] { OpenSearch(false); });
  add("Replace1", "Replace", QKeySequence(), [this] { OpenSearch(true); });
  findNextAction_ = add("FindNext1", "Find Next", QKeySequence::FindNext, [this] { FindNextCommand(); }, false);
  // Find Next stays off until Find Next or Replace is pressed in the search window; Replace All
  // does not turn it on.
  findNextAction_->setEnabled(false);
  RichEditPopup->addSeparator();
  add("FileDate1", "File Date", QKeySequence(), [this] { FileDate1Click(); });
  // The checks are refreshed every time, just before the menu opens.
  connect(RichEditPopup, &QMenu::aboutToShow, this, [this] { UpdatePopupChecks(); });
  connect(search_->FindNextButton, &QPushButton::clicked, this, [this] { findNextAction_->setEnabled(true); });
  connect(search_->ReplaceButton, &QPushButton::clicked, this, [this] { findNextAction_->setEnabled(true); });

  FileListPopup = new QMenu(this);
  FileListPopup->setObjectName("FileListPopup");
  AddSelectedToFileList = FileListPopup->addAction("Add Selected to File List");
  AddSelectedToFileList->setObjectName("AddSelectedToFileList");
  // Enabled only while browse mode is on, the one time the browse file list is shown.
  AddSelectedToFileList->setEnabled(false);
}

void TForm1::bindHandlers() {
  // Binds a button's click to a slot of this window, one line per button below.
  auto click = [this](QPushButton* b, void (TForm1::*slot)()) { connect(b, &QPushButton::clicked, this, slot); };
  click(SpeedButton10, &TForm1::SpeedButton10Click);
  click(SpeedButton9, &TForm1::SpeedButton9Click);
  click(SpeedButton20, &TForm1::SpeedButton20Click);
  click(SpeedButton11, &TForm1::SpeedButton11Click);
  click(SpeedButton24, &TForm1::SpeedButton24Click);
  click(SpeedButton15, &TForm1::SpeedButton15Click);
  click(SpeedButton14, &TForm1::SpeedButton14Click);
  click(RichButton, &TForm1::RichButtonClick);
  click(TextButton, &TForm1::TextButtonClick);
  click(SpeedButton19, &TForm1::SpeedButton19Click);
  click(SpeedButton16, &TForm1::SpeedButton16Click);
  click(SpeedButton17, &TForm1::SpeedButton17Click);
  click(SpeedButton18, &TForm1::SpeedButton18Click);
  click(SpeedButton21, &TForm1::SpeedButton21Click);
  click(SpeedButton22, &TForm1::SpeedButton22Click);
  click(SpeedButton25, &TForm1::SpeedButton25Click);
  click(SpeedButton26, &TForm1::SpeedButton26Click);
  click(SpeedButton27, &TForm1::SpeedButton27Click);
  click(SpeedButton28, &TForm1::SpeedButton28Click);
  click(IndentButton, &TForm1::IndentButtonClick);
  click(outdentButton, &TForm1::outdentButtonClick);
  click(SpeedButton12, &TForm1::SpeedButton12Click);
  click(SpeedButton13, &TForm1::SpeedButton13Click);
  click(PrintButton, &TForm1::PrintButtonClick);
  click(HTMLButton, &TForm1::HTMLButtonClick);
  click(HelpButton, &TForm1::HelpButtonClick);
  click(SpeedButton1, &TForm1::SpeedButton1Click);
  click(SpeedButton2, &TForm1::SpeedButton2Click);
  click(SpeedButton3, &TForm1::SpeedButton3Click);
  click(SpeedButton4, &TForm1::SpeedButton4Click);
  click(SpeedButton5, &TForm1::SpeedButton5Click);
  click(SpeedButton6, &TForm1::SpeedButton6Click);
  click(SpeedButton7, &TForm1::SpeedButton7Click);
  click(SpeedButton8, &TForm1::SpeedButton8Click);
  click(BrowseButton, &TForm1::BrowseButtonClick);
  // The field's own text, so that an empty or half-typed size is seen too.
  if (auto* field = FontSizeEdit->findChild<QLineEdit*>())
    connect(field, &QLineEdit::textChanged, this, &TForm1::FontSizeEditChange);
  // Either editor's every text change calls its handler, loads and clears included.
  connect(RichMemo, &QTextEdit::textChanged, this, &TForm1::RichMemoChange);
  connect(TextMemo, &QTextEdit::textChanged, this, &TForm1::TextMemoChange);
  // Mouse events of a text editor reach its viewport, so that is where the filter goes.
  RichMemo->viewport()->installEventFilter(this);
  // A held text's clicks land on the view over the viewport.
  connect(static_cast<platform::LinesTextEdit*>(RichMemo), &platform::LinesTextEdit::heldMouseReleased, this,
          &TForm1::RichMemoMouseUp);
  // The two list panes are watched the same way, for the left-button release that counts as a
  // click.
  FileListMemo->viewport()->installEventFilter(this);
  IniFileMemo->viewport()->installEventFilter(this);
  HelpFile->installEventFilter(this);
  // A right click in the rich editor opens RichEditPopup at the mouse instead of the standard
  // menu.
  RichMemo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(RichMemo, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { RichEditPopup->popup(RichMemo->viewport()->mapToGlobal(at)); });
  connect(FileList1, &QListWidget::itemDoubleClicked, this, &TForm1::FileList1DblClick);
  FileList1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FileList1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { FileListPopup->popup(FileList1->viewport()->mapToGlobal(at)); });
  connect(AddSelectedToFileList, &QAction::triggered, this, &TForm1::AddSelectedToFileListClick);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    // A click is the left button; any button's release updates the caret labels.
    const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // By the time a release arrives the press has already moved the caret, so the list handlers
    // read the clicked line.
    if (watched == RichMemo->viewport()) RichMemoMouseUp();
    else if (left && watched == FileListMemo->viewport()) FileListMemoClick();
    else if (left && watched == IniFileMemo->viewport()) IniFileMemoClick();
  } else if (watched == HelpFile && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    HelpFileKeyPress(key);
    // Escape stops here once HelpFileKeyPress has had it; every other key also goes on to the help
    // view.
    if (key == Qt::Key_Escape) return true;
  }
  // The base filter lets the event through, so the watched widget still handles the click or key.
  return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Runs after the base handler so that the help pane is placed against the new size.
  PlaceHelpPane();
}

// ---- start-up

void TForm1::FormCreate() {
  const StartNames names = MakeStartNames(ProgramFolder);
  HelpFilePath = names.helpFilePath;
  ListOfListsFileName = names.listOfListsFileName;
  RichFileName = names.richFileName;
  TextFileName = names.textFileName;
  FileListFileName = names.fileListFileName;
  // The names set just above are the defaults; only a loaded first list replaces the file-list
  // name.
  const StartLists lists = LoadStartLists(names, *ports_.dialogs);
  platform::SetLines(IniFileMemo, lists.listOfLists);
  if (lists.fileListLoaded) {
    platform::SetLines(FileListMemo, lists.fileList);
    FileListFileName = lists.fileListFileName;
  }
  // Without a loaded first list the label shows the default filelist1.txt path.
  FileListLabel->setText(ToQString(FileListFileName));
  // The browse lists start at the process's current folder, not the program folder.
  DirList1->SetDirectory(common::GetCurrentDir());
  ChooseEditor(0);
  SyncModeButtons();
}

// ---- the document lists

std::string TForm1::LineAtCaret(const QPlainTextEdit* memo) const {
  return FromQString(memo->textCursor().block().text());
}

void TForm1::SetMemoRowCol(QPlainTextEdit* memo, int row, int column) {
  // A row past the end moves nothing.
  const QTextBlock block = memo->document()->findBlockByNumber(row);
  if (!block.isValid()) return;
  QTextCursor c(block);
  // A block's length counts its line end, so length minus one is just after the last character:
  // column 99 in "abc" lands at offset 3.
  c.setPosition(block.position() + std::min(column, block.length() - 1));
  memo->setTextCursor(c);
}

void TForm1::AppendMemoLine(QPlainTextEdit* memo, const std::string& line) {
  // The whole pane is read, extended by one line and written back.
  std::vector<std::string> lines = platform::GetLines(memo);
  lines.push_back(line);
  platform::SetLines(memo, lines);
}

void TForm1::FileListMemoClick() {
  const std::string line = LineAtCaret(FileListMemo);
  // A blank line returns before any save question is asked.
  if (IsBlankListLine(line)) return;
  const int row = FileListMemo->textCursor().blockNumber();
  QTextEdit* memo = ActiveMemo();
  platform::Dialogs& dialogs = *ports_.dialogs;
  // Only a changed document asks; answering No loads the new file over the edits.
  if (memo->document()->isModified() &&
      dialogs.Message(platform::MsgKind::Confirmation, platform::MsgButtons::YesNo,
                      "File " + ActiveFileName() + " has changed..SAVE IT?") == platform::MsgResult::Yes) {
    const bool rich = dialogs.Message(platform::MsgKind::Confirmation, platform::MsgButtons::YesNo,
                                      "Save in RICHTEXT format? (No=Plaintext)") == platform::MsgResult::Yes;
    // A save that was asked for and failed or was declined keeps the edits:
    // loading now would lose them.
    const SaveOutcome saved = SaveActive(rich ? TextMode::kRich : TextMode::kPlain);
    if (saved == SaveOutcome::Failed || saved == SaveOutcome::Declined) return;
  }
  // The caret is put back at the start of the clicked row before the load.
  SetMemoRowCol(FileListMemo, row, 0);
  const std::string path = UnFormatFn(line, ProgramFolder);
  // ActiveFileName gives the stored name itself, so the name changes even when the read then
  // fails.
  ActiveFileName() = path;
  // Clearing and resetting the font first keeps the old text's formatting off the file now loaded.
  memo->clear();
  memo->setFont(NormalFontLabel->font());
  if (ReadIntoEditor(memo, ActiveEditor, path)) {
    ShowActiveName();
    ResetActiveToggles();
    // Loading fills the document, which would otherwise count as a change and prompt a save on the
    // next click.
    memo->document()->setModified(false);
  } else {
    dialogs.ShowMessage(std::string(kLoadFailed) + " - " + path);
  }
  // Whatever the outcome, the caret ends at the top of the list.
  SetMemoRowCol(FileListMemo, 0, 0);
}

void TForm1::IniFileMemoClick() {
  std::vector<std::string> lines;
  std::string path;
  // Only a loaded list goes on; a blank line, a missing file or a failed read leaves the pane and
  // its name as they are.
  if (LoadListOfListsLine(LineAtCaret(IniFileMemo), ProgramFolder, lines, path, *ports_.dialogs) !=
      ListLoad::Loaded)
    return;
  platform::SetLines(FileListMemo, lines);
  FileListFileName = path;
  FileListLabel->setText(ToQString(path));
}

void TForm1::SpeedButton1Click() {
  // The dialog proposes the current file-list name.
  SaveDialog1.fileName = FileListFileName;
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return;
  if (!platform::qt::MayWritePlainText(*ports_.dialogs, platform::qt::UnwritableAsPlainText(*FileListMemo->document())))
    return;
  // The name changes only after the write succeeds.
  if (SaveListFile(SaveDialog1.fileName, platform::GetLines(FileListMemo), *ports_.dialogs))
    FileListFileName = SaveDialog1.fileName;
}

void TForm1::SpeedButton2Click() {
  // No name is proposed here; the dialog keeps whatever name it last held.
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  std::vector<std::string> lines;
  if (!LoadListFile(OpenDialog1.fileName, lines, *ports_.dialogs)) return;
  platform::SetLines(FileListMemo, lines);
  FileListFileName = OpenDialog1.fileName;
  FileListLabel->setText(ToQString(FileListFileName));
}

void TForm1::SpeedButton3Click() {
  // The browse starts from the active editor's file.
  OpenDialog1.fileName = ActiveFileName();
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  // The line goes in the "[name]" format that a click reads back through UnFormatFn.
  AppendMemoLine(FileListMemo, FormatFn(OpenDialog1.fileName));
}

void TForm1::SpeedButton4Click() {
  FileListMemo->clear();
  // A later save proposes this name in the program's current folder rather than the cleared
  // list's.
  FileListFileName = kClearedFileListName;
  FileListLabel->setText(ToQString(FileListFileName));
}

void TForm1::SpeedButton5Click() {
  SaveDialog1.fileName = ListOfListsFileName;
  if (!ports_.dialogs->Execute(SaveDialog1, true)) return;
  if (!platform::qt::MayWritePlainText(*ports_.dialogs, platform::qt::UnwritableAsPlainText(*IniFileMemo->document())))
    return;
  if (SaveListFile(SaveDialog1.fileName, platform::GetLines(IniFileMemo), *ports_.dialogs))
    ListOfListsFileName = SaveDialog1.fileName;
}

void TForm1::SpeedButton6Click() {
  OpenDialog1.fileName = ListOfListsFileName;
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  std::vector<std::string> lines;
  if (!LoadListFile(OpenDialog1.fileName, lines, *ports_.dialogs)) return;
  platform::SetLines(IniFileMemo, lines);
  ListOfListsFileName = OpenDialog1.fileName;
}

void TForm1::SpeedButton7Click() {
  OpenDialog1.fileName = FileListFileName;
  if (!ports_.dialogs->Execute(OpenDialog1, false)) return;
  AppendMemoLine(IniFileMemo, FormatFn(OpenDialog1.fileName));
}

void TForm1::SpeedButton8Click() {
  IniFileMemo->clear();
  // The lower pane has no label, so only the stored name changes.
  ListOfListsFileName = kClearedListOfListsName;
}

void TForm1::BrowseButtonClick() {
  // Each click swaps between the two list panes with their buttons and the browse pair with its
  // drive label.
  BrowseMode = !BrowseMode;
  AddSelectedToFileList->setEnabled(BrowseMode);
  for (QWidget* w : std::initializer_list<QWidget*>{FileListMemo, IniFileMemo, FileListLabel, SpeedButton1,
                                                    SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                                                    SpeedButton6, SpeedButton7, SpeedButton8})
    w->setVisible(!BrowseMode);
  DirList1->setVisible(BrowseMode);
  FileList1->setVisible(BrowseMode);
  DriveLabel->setVisible(BrowseMode);
  if (BrowseMode) {
    // Raised above the memo panes that share their grid cells.
    DirList1->raise();
    FileList1->raise();
    DriveLabel->setText("Disk drive ");
  }
  // The caption names the mode the next click goes to.
  BrowseButton->setText(BrowseMode ? "Lists" : "Browse");
}

void TForm1::FileList1DblClick() {
  const std::string name = FileList1->CurrentName();
  // An empty name means no current file in the list.
  if (name.empty()) return;
  // BrowsedPath puts a "/" between folder and name when the folder lacks one.
  const std::string path = BrowsedPath(FileList1->Directory(), name);
  QTextEdit* memo = ActiveMemo();
  // Only the text changes: name, label, toggles and changed flag stay.
  const bool changed = memo->document()->isModified();
  ReadIntoEditor(memo, ActiveEditor, path);
  memo->document()->setModified(changed);
  // Focus goes back to the file list so that browsing carries on from the keyboard.
  FileList1->setFocus();
}

void TForm1::AddSelectedToFileListClick() {
  // The selected names are copied into the hidden list first and then appended one line each.
  Selection->clear();
  for (const std::string& name : FileList1->SelectedNames()) Selection->addItem(platform::PathToQString(name));
  // Each name becomes a "[name]" line with the browsed folder, at the end of the file list.
  for (int i = 0; i < Selection->count(); ++i)
    AppendMemoLine(FileListMemo,
                   FormatFn(BrowsedPath(FileList1->Directory(), platform::PathFromQString(Selection->item(i)->text()))));
}

}  // namespace penloft
