// The Word Weeder window: check lists in, checked words out, and the expunge
// of checked words from the dictionary letter files through the weeder rules.
#include "maker/gui/word_weeder_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include "common/paths.h"
#include "common/text.h"
#include "platform/qt/controls.h"
#include "maker/core/web_lookups.h"
#include "maker/gui/web_open.h"
#include "platform/qt/convert.h"
#include "platform/qt/rtf_bridge.h"

namespace maker_gui {

namespace {

// Sets the object name and geometry and returns the same pointer with its own type, so a control
// can be made, named, placed and stored in one expression.
template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height) {
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(x, y, width, height);
  return w;
}

}  // namespace

// WindowStaysOnTopHint keeps the weeder above the main window while EditThreeLists waits on it.
TListEditForm::TListEditForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("ListEditForm");
  setWindowTitle("Edit Lists to Remove Words ");
  setFixedSize(385, 556);
  platform::SetBackgroundColor(this, common::kClSkyBlue);

  TitleLabel = Place(new QLabel("Word Weeder - Exclude Checked", this), "TitleLabel", 12, 8, 260, 16);
  TitleLabel->setFont(QFont("Arial", 10));
  const char* listNames[3] = {"List1Box", "List2Box", "List3Box"};
  const char* popupNames[3] = {"List1Popup", "List2Popup", "List3Popup"};
  const char* lookupNames[3] = {"LookupwordatMerriamWebster1", "LookupwordatMerriamWebster2",
                                "LookupwordatMerriamWebster3"};
  for (int n = 0; n < 3; ++n) {
    // All three lists share one rectangle. ShowList makes exactly one of them visible, and
    // CurrentList reports which.
    ListBox[n] = Place(new platform::LineListView(this), listNames[n], 12, 52, 353, 405);
    ListBox[n]->SetCheckable(true);
    ListPopup[n] = new QMenu(this);
    ListPopup[n]->setObjectName(popupNames[n]);
    LookupItem[n] = ListPopup[n]->addAction("Look up word at Merriam-Webster");
    LookupItem[n]->setObjectName(lookupNames[n]);
    // A custom context-menu policy is what makes the list emit the request that bindHandlers turns
    // into that list's own pop-up.
    ListBox[n]->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  // Worklist1 and Memo1 lie inside the list rectangle, so ShowList raises them above the visible
  // list.
  Worklist1 = Place(new platform::LineListView(this), "Worklist1", 152, 60, 185, 173);
  Memo1 = Place(new QPlainTextEdit(this), "Memo1", 152, 240, 185, 201);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The help pane covers the same rectangle as the lists. A mouse press on its viewport is caught
  // by eventFilter and returns the window to list 1.
  WordWeederHelp = Place(new QTextEdit(this), "WordWeederHelp", 12, 52, 353, 405);
  WordWeederHelp->setReadOnly(true);
  WordWeederHelp->setVisible(false);
  WordWeederHelp->viewport()->installEventFilter(this);

  StatusBar1 = Place(new QStatusBar(this), "StatusBar1", 0, 537, 385, 19);
  StatusBar1->setSizeGripEnabled(false);
  // Panel 0 shows the line being deleted, panel 1 its index and panel 2 the count; SetCount writes
  // only panel 2.
  const std::pair<const char*, int> panels[3] = {{"Deleting:", 150}, {"Index:", 100}, {"Count: ", 50}};
  for (int i = 0; i < 3; ++i) {
    StatusPanels[i] = new QLabel(panels[i].first, StatusBar1);
    StatusPanels[i]->setObjectName(QString("StatusBar1Panel%1").arg(i));
    StatusPanels[i]->setFixedWidth(panels[i].second);
    StatusBar1->addWidget(StatusPanels[i]);
  }

  const char* buttonNames[3] = {"List1Button", "List2Button", "List3Button"};
  const char* buttonCaptions[3] = {"1.", "2.", "3."};
  // An exclusive group, so checking one list button unchecks the other two.
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  for (int n = 0; n < 3; ++n) {
    ListButton[n] = Place(new QPushButton(buttonCaptions[n], this), buttonNames[n], 12 + n * 30, 28, 28, 22);
    ListButton[n]->setCheckable(true);
    group->addButton(ListButton[n]);
  }
  ListButton[0]->setChecked(true);
  DictionaryLookup = Place(new QPushButton("Lookup", this), "DictionaryLookup", 110, 28, 60, 22);
  HelpButton = Place(new QPushButton("Help", this), "HelpButton", 172, 28, 50, 22);
  CopyButton = Place(new QPushButton("Copy Checks", this), "CopyButton", 224, 28, 80, 22);
  BailOutButton = Place(new QPushButton("Cancel", this), "BailOutButton", 306, 28, 60, 22);
  BailOutButton->setStyleSheet("color: #0000ff");
  OkayButton = Place(new QPushButton("OK", this), "OkayButton", 306, 4, 60, 22);
  OkayButton->setStyleSheet("color: #ff0000; font-weight: bold");
  ExpungeButton = Place(new QPushButton("Expunge Checked Items from Dictionary - Caution!", this), "ExpungeButton",
                        12, 462, 353, 24);
  // Speed buttons: a click leaves the keyboard focus in the list.
  for (QPushButton* b : {ListButton[0], ListButton[1], ListButton[2], DictionaryLookup, HelpButton, CopyButton,
                         BailOutButton, OkayButton, ExpungeButton})
    b->setFocusPolicy(Qt::NoFocus);
  bindHandlers();
  ShowList(1);
}

void TListEditForm::bindHandlers() {
  connect(OkayButton, &QPushButton::clicked, this, &TListEditForm::OkayButtonClick);
  connect(BailOutButton, &QPushButton::clicked, this, &TListEditForm::BailOutButtonClick);
  connect(ListButton[0], &QPushButton::clicked, this, &TListEditForm::List1ButtonClick);
  connect(ListButton[1], &QPushButton::clicked, this, &TListEditForm::List2ButtonClick);
  connect(ListButton[2], &QPushButton::clicked, this, &TListEditForm::List3ButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TListEditForm::HelpButtonClick);
  connect(CopyButton, &QPushButton::clicked, this, &TListEditForm::CopyButtonClick);
  connect(ExpungeButton, &QPushButton::clicked, this, &TListEditForm::ExpungeButtonClick);
  connect(DictionaryLookup, &QPushButton::clicked, this, &TListEditForm::DictionaryLookupClick);
  connect(LookupItem[0], &QAction::triggered, this, &TListEditForm::LookupwordatMerriamWebster1Click);
  connect(LookupItem[1], &QAction::triggered, this, &TListEditForm::LookupwordatMerriamWebster2Click);
  connect(LookupItem[2], &QAction::triggered, this, &TListEditForm::LookupwordatMerriamWebster3Click);
  for (int n = 0; n < 3; ++n) {
    platform::LineListView* box = ListBox[n];
    QMenu* menu = ListPopup[n];
    // The requested point is mapped through the list's viewport to screen coordinates, so the menu
    // opens where the user clicked.
    connect(box, &QWidget::customContextMenuRequested, menu,
            [menu, box](const QPoint& at) { menu->popup(box->viewport()->mapToGlobal(at)); });
  }
}

// Both callbacks are read at expunge time, not here. Without a folder callback the program folder
// is used, and without a sounds callback sounds stay off.
void TListEditForm::Attach(const platform::Ports& ports, std::function<std::string()> dictionaryFolder,
                           std::function<bool()> soundsOn) {
  ports_ = ports;
  dictionaryFolder_ = std::move(dictionaryFolder);
  soundsOn_ = std::move(soundsOn);
}

// Returns 1 to 3 for the list shown, or 0 when none is shown, as while the help pane is up.
int TListEditForm::CurrentList() const {
  for (int n = 0; n < 3; ++n)
    if (!ListBox[n]->isHidden()) return n + 1;
  return 0;
}

// Snapshots every list's texts and check marks, in row order, into the list index 0 to 2.
maker::WeederLists TListEditForm::TakeLists() const {
  maker::WeederLists lists;
  for (int n = 0; n < 3; ++n)
    for (int i = 0; i < ListBox[n]->count(); ++i) lists[n].push_back({ListBox[n]->ItemText(i), ListBox[n]->IsChecked(i)});
  return lists;
}

// Replaces every list's lines and check marks in one call per list; check marks go in as 1 or 0.
void TListEditForm::PutLists(const maker::WeederLists& lists) {
  for (int n = 0; n < 3; ++n) {
    std::vector<std::string> texts;
    std::vector<char> checked;
    texts.reserve(lists[n].size());
    checked.reserve(lists[n].size());
    for (const auto& entry : lists[n]) {
      texts.push_back(entry.text);
      checked.push_back(entry.checked ? 1 : 0);
    }
    ListBox[n]->Model().SetLines(std::move(texts), std::move(checked));
  }
}

// Shows DeletedCount, for example "Count: 7".
void TListEditForm::SetCount() { StatusPanels[2]->setText(platform::ToQString("Count: " + common::IntToStr(DeletedCount))); }

// Fills the three lists from the caller's vectors and shows the window centred on the primary
// screen. It then waits until OK, Cancel or the close box sets WeederDone. After the wait it
// removes every checked word and writes the remaining texts back into the caller's vectors.
// Without a pump there is no wait, and the lists are taken back at once.
void TListEditForm::EditThreeLists(std::array<std::vector<std::string>, 3>& lists) {
  WeederDone = false;
  WeederBailOut = false;
  ShowList(1);
  Worklist1->clear();
  Memo1->clear();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  show();
  maker::WeederLists checks;
  for (int n = 0; n < 3; ++n) checks[n] = maker::MakeCheckList(lists[n]);
  PutLists(checks);
  Waiting = true;
  // The program's end also ends the wait; the search then stops as on Cancel.
  if (ports_.pump && !ports_.pump->WaitUntil([this] { return WeederDone; })) BailOutButtonClick();
  Waiting = false;
  // Read again after the wait, because the user's check marks live only in the controls.
  checks = TakeLists();
  for (int n = 0; n < 3; ++n) {
    maker::DeleteChecked(checks[n]);
    lists[n] = maker::CheckListTexts(checks[n]);
  }
  // The window is refilled with the kept words before it hides, so it matches what the caller now
  // holds.
  PutLists(checks);
  hide();
}

// Ends the wait in EditThreeLists and resets DeletedCount to 0.
void TListEditForm::OkayButtonClick() {
  WeederDone = true;
  DeletedCount = 0;
}

// WeederDone ends the wait; WeederBailOut stays set after EditThreeLists returns.
void TListEditForm::BailOutButtonClick() {
  WeederBailOut = true;
  WeederDone = true;
}

void TListEditForm::closeEvent(QCloseEvent* event) {
  // The close box ends a weeding as Cancel, so its wait never hangs.
  if (Waiting) BailOutButtonClick();
  event->accept();
}

// n must be 1 to 3, since it indexes ListButton. This also hides the help pane and brings the work
// list and memo back above the list they overlap.
void TListEditForm::ShowList(int n) {
  for (int i = 0; i < 3; ++i) ListBox[i]->setVisible(i + 1 == n);
  ListButton[n - 1]->setChecked(true);
  WordWeederHelp->setVisible(false);
  Worklist1->setVisible(true);
  Memo1->setVisible(true);
  Worklist1->raise();
  Memo1->raise();
}

void TListEditForm::List1ButtonClick() { ShowList(1); }
void TListEditForm::List2ButtonClick() { ShowList(2); }
void TListEditForm::List3ButtonClick() { ShowList(3); }

// The lists are hidden after the load, so CurrentList is 0 while help shows. If the file cannot be
// loaded, the message is shown and the pane is shown anyway.
void TListEditForm::HelpButtonClick() {
  Worklist1->setVisible(false);
  Memo1->setVisible(false);
  const std::string path = common::ProgramFolder() + WeederHelpFile;
  if (!platform::qt::LoadTextFile(*WordWeederHelp, path, platform::qt::TextMode::kRich) && ports_.dialogs)
    ports_.dialogs->ShowMessage("Cannot find help file " + path);
  for (auto* box : ListBox) box->setVisible(false);
  WordWeederHelp->setVisible(true);
  WordWeederHelp->raise();
}

// Always returns to list 1, whichever list was shown before the help.
void TListEditForm::WordWeederHelpMouseDown() {
  WordWeederHelp->setVisible(false);
  List1ButtonClick();
}

// Only a mouse press on the help viewport is consumed; every other event passes on.
bool TListEditForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == WordWeederHelp->viewport() && event->type() == QEvent::MouseButtonPress) {
    WordWeederHelpMouseDown();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Does nothing while help shows. After CopyChecks, marks are only ever set, never cleared, and the
// indexes match because the lists were read just before.
void TListEditForm::CopyButtonClick() {
  int c = CurrentList();
  if (c == 0) return;
  maker::WeederLists lists = TakeLists();
  maker::CopyChecks(lists, c);
  for (int n = 0; n < 3; ++n)
    for (int i = 0; i < ListBox[n]->count(); ++i)
      if (lists[n][static_cast<size_t>(i)].checked) ListBox[n]->SetChecked(i, true);
}

// ports_.dialogs must be set, since it is dereferenced without a check. Every list must be
// non-empty. If help is up, list 1 is shown first, so the question always has a list to ask about.
void TListEditForm::ExpungeButtonClick() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  maker::WeederLists lists = TakeLists();
  for (const auto& l : lists)
    if (l.empty()) {
      dialogs.ShowMessage("One of the lists is empty!");
      return;
    }
  if (CurrentList() == 0) ShowList(1);
  const std::string question = maker::ExpungeQuestion(lists[static_cast<size_t>(CurrentList() - 1)]);
  if (dialogs.Message(platform::MsgKind::Warning, platform::MsgButtons::YesNo, question) != platform::MsgResult::Yes)
    return;
  maker::ExpungeViews views;
  // These callbacks let the expunge drive the window: switch lists, fill the work list, show
  // progress and append to the memo.
  views.showList = [this](int n) { ShowList(n); };
  views.showWorkList = [this](const std::vector<std::string>& lines) {
    Worklist1->SetLines(lines);
  };
  views.deleting = [this](const std::string& line, int index, int count) {
    StatusPanels[0]->setText(platform::ToQString("Deleting " + line));
    StatusPanels[1]->setText(platform::ToQString("Index: " + common::IntToStr(index)));
    StatusPanels[2]->setText(platform::ToQString("Count: " + common::IntToStr(count)));
  };
  views.memo = [this](const std::string& text) { Memo1->appendPlainText(platform::ToQString(text)); };
  const std::string folder = dictionaryFolder_ ? dictionaryFolder_() : common::ProgramFolder();
  // Sounds play only when a sounds callback exists and returns true. DeletedCount is passed in and
  // shown by SetCount afterwards.
  maker::DoExpungeFiles(folder, lists, DeletedCount, dialogs, views, ports_.sound, soundsOn_ && soundsOn_());
  // The list shown after the expunge is shown again once the lists have been refilled.
  const int shown = CurrentList();
  PutLists(lists);
  if (shown) ShowList(shown);
  SetCount();
}

// n is 1 to 3. Nothing happens when the list has no current row or that row's text is empty.
void TListEditForm::LookUpSelected(int n) {
  const int row = ListBox[n - 1]->currentRow();
  if (row < 0 || ListBox[n - 1]->ItemText(row).empty()) return;
  OpenWordLookup(ListBox[n - 1]->ItemText(row));
}

// Does nothing while help shows, because CurrentList is then 0.
void TListEditForm::DictionaryLookupClick() {
  if (int n = CurrentList()) LookUpSelected(n);
}
void TListEditForm::LookupwordatMerriamWebster1Click() { LookUpSelected(1); }
void TListEditForm::LookupwordatMerriamWebster2Click() { LookUpSelected(2); }
void TListEditForm::LookupwordatMerriamWebster3Click() { LookUpSelected(3); }

void TListEditForm::OpenWordLookup(const std::string& word) {
  // The word as listed, not lower-cased.
  OpenLookupAddress(ports_, this, maker::DictionaryAddress(word));
}

}  // namespace maker_gui
