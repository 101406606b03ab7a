// The main window's candidate work: the scan commands, the candidate list and
// its sorts, the conditions of the bottom tool row, the pool status lines, the
// letter frequency command and the rarity colours of the answer grid.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <functional>

#include "common/number.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/frequency.h"
#include "maker/core/pool_status.h"
#include "maker/gui/form1.h"
#include "platform/qt/keyboard_click.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {

// Double-clicks and keys of controls that have no signal for them.
class CandsEventFilter : public QObject {
 public:
  // The parent takes ownership of the filter, so it lives as long as the form. Leaving onKey empty
  // lets every key pass through untouched.
  CandsEventFilter(QObject* parent, std::function<void()> onDblClick, std::function<bool(int)> onKey = {})
      : QObject(parent), onDblClick_(std::move(onDblClick)), onKey_(std::move(onKey)) {}

 protected:
  // A double-click is consumed (true), so the watched widget never sees it. A key press is
  // consumed only when onKey_ returns true. Everything else goes to the base class, which lets it
  // through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick && onDblClick_) {
      onDblClick_();
      return true;
    }
    // The callback decides per key. For example, the Conditions filter returns false for any key
    // but Return or Enter, so ordinary typing still reaches the line edit.
    if (event->type() == QEvent::KeyPress && onKey_)
      return onKey_(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onDblClick_;
  std::function<bool(int)> onKey_;
};

// A double-click lands on the innermost child under the mouse, such as a spin box's inner line
// edit, so the filter goes on the widget and on every descendant it has at this point. A null
// widget is ignored.
void Watch(QWidget* w, QObject* filter) {
  if (!w) return;
  w->installEventFilter(filter);
  for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(filter);
}

// A null-tolerant visibility test. Qt's isVisible is false if any ancestor is hidden, so focus and
// repaint calls act only on a widget that is actually on screen.
bool Showing(const QWidget* w) { return w && w->isVisible(); }

}  // namespace

// ---------------------------------------------------------------- binding

void TForm1::bindCandidateHandlers() {
  // The pool status bar has a panel for each of its five figures.
  const int widths[] = {80, 46, 46, 56, 0};
  // This makes five panels with widths 80, 46, 46, 56 and 0; the last gets stretch 1 and fills the
  // rest of the bar. An existing panel is removed and added again, so a second call keeps the
  // order and stretch of this table and adds no duplicates. The names follow the
  // object-name-plus-PanelN scheme that SetPanel looks up.
  for (int i = 0; i < 5; ++i) {
    const QString name = QString("CharStatus2Panel%1").arg(i);
    QLabel* panel = CharStatus2->findChild<QLabel*>(name);
    if (!panel) {
      panel = new QLabel(CharStatus2);
      panel->setObjectName(name);
      panel->setFrameShape(QFrame::Panel);
      panel->setFrameShadow(QFrame::Sunken);
    } else {
      CharStatus2->removeWidget(panel);
    }
    if (widths[i] > 0) panel->setFixedWidth(widths[i]);
    CharStatus2->addWidget(panel, widths[i] > 0 ? 0 : 1);
    panel->show();
  }
  // The box takes the core flag before the toggled connection below, so ConditionsCheckboxClick
  // does not run at start-up.
  ConditionsCheckbox->setChecked(core_->ConditionsOn);
  ConditionsCheckbox->setText("On");

  // This enables the named command and returns its menu action, which may be null.
  auto action = [this](const char* name) {
    EnableCommand(name);
    return MenuItem(name);
  };
  // Pairs a menu object name with the member slot its action triggers.
  struct Item { const char* name; void (TForm1::*slot)(); };
  const Item items[] = {
      {"Scan1", &TForm1::Scan1Click},
      {"ScanConditional", &TForm1::ScanConditionalClick},
      {"ScanList11", &TForm1::ScanList11Click},
      {"ScanList21", &TForm1::ScanList21Click},
      {"ScanList31", &TForm1::ScanList31Click},
      {"ScanList41", &TForm1::ScanList41Click},
      {"ToggleConditons1", &TForm1::ToggleConditons1Click},
      {"ToggleConditonsX", &TForm1::ToggleConditonsXClick},
      {"SortbyLength1", &TForm1::SortbyLength1Click},
      {"SortbyVowelcount1", &TForm1::SortbyVowelcount1Click},
      {"SortbyConsonantCount1", &TForm1::SortbyConsonantCount1Click},
      {"SortbyVowelPercent1", &TForm1::SortbyVowelPercent1Click},
      {"SortbyProblemChars1", &TForm1::SortbyProblemChars1Click},
      {"SortbyPrimaryProblemChars1", &TForm1::SortbyPrimaryProblemChars1Click},
      {"SortbyRarityScore1", &TForm1::SortbyRarityScore1Click},
      {"LetterFrequency1", &TForm1::LetterFrequency1Click},
      {"SetRarityColors1", &TForm1::SetRarityColors1Click},
      {"SetraritycolorstoDict1", &TForm1::SetraritycolorstoDict1Click},
  };
  // A name with no menu action is skipped silently.
  for (const Item& it : items)
    if (QAction* a = action(it.name)) connect(a, &QAction::triggered, this, it.slot);

  // A mouse click and a keyboard move both run CandidatesClick, so arrowing through the list
  // updates the statistics just as clicking does.
  connect(Candidates, &QAbstractItemView::clicked, this, &TForm1::CandidatesClick);
  platform::ClickOnKeyMove(Candidates, [this] { CandidatesClick(); });
  connect(KeyWords, &QTableWidget::cellDoubleClicked, this, &TForm1::KeyWordsDblClick);
  connect(SpeedButton2, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
  // toggled also fires when setChecked changes the state from code. ConditionsKeyDown and
  // ToggleConditons1Click depend on this.
  connect(ConditionsCheckbox, &QCheckBox::toggled, this, &TForm1::ConditionsCheckboxClick);

  // Min and Max, 0 (no limit) at start. A typed number counts as a change
  // once it is complete (Enter or leaving the box), so that moving the focus
  // on does not cut a two-digit number short; each arrow step is a change.
  auto bindLimit = [this](QSpinBox* spin, void (TForm1::*change)(), void (TForm1::*dbl)()) {
    // The limits can range from 0 to 52, and 0 means no limit. CurrentConditions passes the value
    // through unchanged.
    spin->setRange(0, 52);
    // The value is set before valueChanged is connected, so the handler does not run here.
    spin->setValue(0);
    spin->setKeyboardTracking(false);
    connect(spin, &QSpinBox::valueChanged, this, change);
    // The double-click is swallowed, so the inner line edit does not also select its text. The
    // member pointer is called on the form, and MinEditDblClick or MaxEditDblClick resets the box
    // to 0.
    Watch(spin, new CandsEventFilter(this, [this, dbl] { (this->*dbl)(); }));
  };
  bindLimit(MinEdit, &TForm1::MinEditChange, &TForm1::MinEditDblClick);
  bindLimit(MaxEdit, &TForm1::MaxEditChange, &TForm1::MaxEditDblClick);

  // A double-click clears the box. Return or Enter runs ConditionsKeyDown and is consumed. Any
  // other key returns false and reaches the edit as usual.
  Conditions->installEventFilter(new CandsEventFilter(
      this, [this] { ConditionsDblClick(); },
      [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        ConditionsKeyDown(key);
        return true;
      }));
  // Watching the child labels means a double-click on a panel counts as well as one on the bar
  // itself.
  Watch(CandidateStatusBar, new CandsEventFilter(this, [this] { CandidateStatusBarDblClick(); }));
  Watch(StatusBar1, new CandsEventFilter(this, [this] { StatusBar1DblClick(); }));
}

// ---------------------------------------------------------------- helpers

void TForm1::PlaySound(const char* name) {
  // A sound plays only while sounds are turned on and a sound port exists.
  if (core_->SoundsOn && ports_.sound) ports_.sound->Play(name, false);
}

// Each panel is a QLabel named after the bar's object name plus PanelN. A missing index creates
// every missing label up to it, so asking for panel 2 on an empty bar makes Panel0, Panel1 and
// Panel2 in order. Labels join the layout only when the bar is a QStatusBar.
void TForm1::SetPanel(QWidget* bar, int panel, const std::string& text) {
  if (!bar) return;
  const QString name = bar->objectName() + QString("Panel%1").arg(panel);
  QLabel* label = bar->findChild<QLabel*>(name);
  if (!label) {
    // Panels the layout did not make are added in order.
    auto* status = qobject_cast<QStatusBar*>(bar);
    for (int i = 0; i <= panel; ++i) {
      QString n = bar->objectName() + QString("Panel%1").arg(i);
      if (bar->findChild<QLabel*>(n)) continue;
      auto* l = new QLabel(bar);
      l->setObjectName(n);
      if (status) status->addWidget(l);
    }
    label = bar->findChild<QLabel*>(name);
  }
  label->setText(platform::ToQString(text));
}

// This reads the condition text and both limits afresh on every call, so each scan uses what is in
// the controls at that moment.
maker::CandidateConditions TForm1::CurrentConditions() const {
  maker::CandidateConditions c;
  c.mustHave = platform::FromQString(Conditions->text());
  c.minLength = MinEdit->value();
  c.maxLength = MaxEdit->value();
  return c;
}

// The test runs against the answer grid's current row as well as the word.
bool TForm1::IsCandidate(const std::string& word, bool useConditions) const {
  return maker::IsCandidate(*core_, KeyWords->currentRow(), word, useConditions, CurrentConditions());
}

// On return, index holds the position that maker::SearchList1 reports for the key.
bool TForm1::SearchList1(const platform::LineListView* list, const std::string& key, int& index) const {
  return maker::SearchList1(list->Lines(), key, index);
}

// This replaces every item, then repaints the list.
void TForm1::ReplaceCandidates(const std::vector<std::string>& entries) {
  auto* candidates = Candidates;
  platform::SetListItems(candidates, entries);
  candidates->update();
}

// ---------------------------------------------------------------- scans

void TForm1::ScanDictionary(platform::LineListView* source, platform::LineListView* destination, bool useConditions,
                            const maker::WordTest& alsoPasses) {
  // The busy state lasts until the guard goes out of scope, which covers the whole scan.
  platform::BusyGuard busy(ports_.busy);
  SetListView(1);
  // The source is refilled below from the dictionary lines that the scan collects in list1.
  source->clear();
  common::PackedLines list1;
  std::vector<std::string> found;
  maker::ScanDictionary(*core_, KeyWords->currentRow(), list1, found, useConditions, CurrentConditions(),
                        *ports_.dialogs, nullptr, alsoPasses);
  // The file is in dictionary order already, as word list 1 keeps it: its
  // buffer goes into the list as it is.
  source->SetLines(std::move(list1));
  // Found words are appended, not substituted. Callers such as Scan1Click clear the destination
  // first.
  destination->AppendLines(found);
  if (Showing(KeyWords)) KeyWords->setFocus();
}

// An empty result gets a single placeholder line and the PSHEW sound; a non-empty one gets DING.
// The scan applies conditions only while the checkbox flag is on.
void TForm1::Scan1Click() {
  auto* candidates = Candidates;
  candidates->clear();
  ScanDictionary(Wordlist[1], candidates, core_->ConditionsOn);
  CandidatesView();
  if (candidates->count() == 0) {
    PlaySound("PSHEW");
    candidates->AppendLine(maker::kNoCandidatesFound);
  } else {
    PlaySound("DING");
  }
}

// Nothing happens without an active puzzle. The repaint shows the puzzle view before the scan,
// which may take a while.
void TForm1::SpeedButton2Click() {
  if (!core_->PuzzleActive) return;
  PuzzleViewButtonClick();
  repaint();
  Scan1Click();
}

// Pumping messages paints the hidden label before the work that follows. If the side picture was
// up, the pool view comes back in the remembered sort: mode 1 ranks, 2 sorts by number, anything
// else sorts alphabetically. Only a double-click in column 1 rescans, after emptying word list 1.
void TForm1::KeyWordsDblClick() {
  WListLabel->setVisible(false);
  if (ports_.pump) ports_.pump->ProcessMessagesNow();
  QWidget* side = SideBitMap;
  if (Showing(side)) {
    side->setVisible(false);
    if (ports_.pump) ports_.pump->ProcessMessagesNow();
    if (core_->PoolSortMode == 1) RankView();
    else if (core_->PoolSortMode == 2) NumSortView();
    else AlphaSortView();
  }
  if (KeyWords->currentColumn() == 1) {
    Wordlist[1]->clear();
    Scan1Click();
  }
}

// A double-click on the candidate status bar repeats the dictionary scan.
void TForm1::CandidateStatusBarDblClick() { Scan1Click(); }

// Only n from 1 to 4 picks a list box; any other n scans an empty line view. Results are appended
// to Candidates, which ScanListClick clears first.
void TForm1::ScanWordlist(int n) {
  platform::BusyGuard busy(ports_.busy);
  platform::SortedListBox* list = n >= 1 && n <= 4 ? Wordlist[n] : nullptr;
  std::vector<std::string> found =
      maker::ScanWordlist(*core_, KeyWords->currentRow(), n, list ? common::LinesView(list->Lines()) : common::LinesView(),
                          WordListFiles[n], core_->ConditionsOn, CurrentConditions());
  Candidates->AppendLines(found);
}

// The label shows the file name (path stripped) of the list being scanned. The side picture is
// hidden so the label and list are visible.
void TForm1::ScanListClick(int n) {
  auto* label = WListLabel;
  label->setText(platform::ToQString(common::ExtractFileName(WordListFiles[n])));
  label->setVisible(true);
  SideBitMap->setVisible(false);
  Candidates->clear();
  ScanWordlist(n);
  CandidatesView();
  KeyWords->setFocus();
}

// The four menu commands scan lists 1 to 4.
void TForm1::ScanList11Click() { ScanListClick(1); }
void TForm1::ScanList21Click() { ScanListClick(2); }
void TForm1::ScanList31Click() { ScanListClick(3); }
void TForm1::ScanList41Click() { ScanListClick(4); }

// ---------------------------------------------------------------- conditions

void TForm1::ConditionsKeyDown(int key) {
  // Enter with an empty text does nothing. The core flag is set before the checkbox, so the
  // toggled handler finds them in agreement, and SpeedButton2Click then rescans with conditions on
  // when a puzzle is active. Focus returns to Conditions for the next edit.
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || Conditions->text().isEmpty()) return;
  core_->ShowPoolCounts();
  GridsChanged();
  core_->ConditionsOn = true;
  ConditionsCheckbox->setChecked(true);  // its handler runs when it was off
  SpeedButton2Click();
  Conditions->setFocus();
}

// Clearing the box does not switch conditions off; only the text becomes empty.
void TForm1::ConditionsDblClick() {
  Conditions->clear();  // the change handler refreshes the pool views
  core_->ShowPoolCounts();
  if (Showing(KeyWords)) KeyWords->setFocus();
}

// The caption and the core flag follow the box's state, then focus goes back to the answer grid.
void TForm1::ConditionsCheckboxClick() {
  auto* check = ConditionsCheckbox;
  check->setText(check->isChecked() ? "On" : "Off");
  core_->ConditionsOn = check->isChecked();
  check->update();
  if (Showing(KeyWords)) KeyWords->setFocus();
}

// setChecked emits toggled, so ConditionsCheckboxClick also runs and moves focus to the answer
// grid. The lines below set the same caption and flag again.
void TForm1::ToggleConditons1Click() {
  auto* check = ConditionsCheckbox;
  check->setChecked(!check->isChecked());
  check->setText(check->isChecked() ? "On" : "Off");
  core_->ConditionsOn = check->isChecked();
  check->update();
}

// Does the same as ToggleConditons1Click.
void TForm1::ToggleConditonsXClick() { ToggleConditons1Click(); }

// This only moves focus. The limits take effect when the next scan reads them through
// CurrentConditions.
void TForm1::MinEditChange() {
  if (Showing(KeyWords)) KeyWords->setFocus();
}
void TForm1::MaxEditChange() {
  if (Showing(KeyWords)) KeyWords->setFocus();
}
// Setting 0 from a non-zero value emits valueChanged, so the change handler also runs.
void TForm1::MinEditDblClick() { MinEdit->setValue(0); }
void TForm1::MaxEditDblClick() { MaxEdit->setValue(0); }

// The caption names what the next click will do. While AutoRowAdvance is on it reads "Auto Row
// Advance Off".
void TForm1::ScanConditionalClick() {
  core_->AutoRowAdvance = !core_->AutoRowAdvance;
  MenuItem("ScanConditional")
      ->setText(core_->AutoRowAdvance ? "Auto Row Advance Off" : "Auto Row Advance On");
}

// ---------------------------------------------------------------- sorts

void TForm1::SortbyLength1Click() {
  // Each sort copies the current items, sorts the copy and writes it back whole.
  auto list = platform::ListItems(Candidates);
  maker::SortByLength(list);
  ReplaceCandidates(list);
  PlaySound("DING");
}

void TForm1::SortbyVowelcount1Click() {
  auto list = platform::ListItems(Candidates);
  // Vowel counting takes the puzzle as well as the words.
  maker::SortByVowelCount(core_->Puzzle, list);
  ReplaceCandidates(list);
  PlaySound("DING");
}

void TForm1::SortbyConsonantCount1Click() {
  auto list = platform::ListItems(Candidates);
  maker::SortByConsonantCount(core_->Puzzle, list);
  ReplaceCandidates(list);
  PlaySound("DING");
}

void TForm1::SortbyVowelPercent1Click() {
  auto list = platform::ListItems(Candidates);
  maker::SortByVowelPercent(core_->Puzzle, list);
  ReplaceCandidates(list);
  PlaySound("DING");
}

// Works on any list view. all set to true sorts on all problem characters, and false sorts on the
// primary ones only.
void TForm1::SortbyProblemChars(platform::LineListView* list, bool all) {
  auto entries = platform::ListItems(list);
  maker::SortbyProblemChars(core_->Puzzle, entries, all);
  platform::SetListItems(list, std::move(entries));
  list->update();
}

void TForm1::SortbyProblemChars1Click() { SortbyProblemChars(Candidates, true); }
void TForm1::SortbyPrimaryProblemChars1Click() { SortbyProblemChars(Candidates, false); }

// This sort finishes without a sound.
void TForm1::SortbyRarityScore1Click() {
  auto list = platform::ListItems(Candidates);
  maker::SortByRarityScore(core_->Puzzle, list);
  ReplaceCandidates(list);
}

// ---------------------------------------------------------------- status lines

void TForm1::RefreshCharStatus() {
  // The texts are for the answer grid's current column and row. Four go to CharStatus1, five to
  // CharStatus2, and the hint and problem characters to status panels 2 and 3; a grid repaint then
  // applies rarity colours.
  maker::CharStatusTexts t = maker::UpdateCharStatus(*core_, KeyWords->currentColumn(), KeyWords->currentRow());
  QWidget* status1 = CharStatus1;
  QWidget* status2 = CharStatus2;
  for (int i = 0; i < 4; ++i) SetPanel(status1, i, t.charStatus1[static_cast<size_t>(i)]);
  for (int i = 0; i < 5; ++i) SetPanel(status2, i, t.charStatus2[static_cast<size_t>(i)]);
  StatusPanels[2]->setText(platform::ToQString(t.hint));
  StatusPanels[3]->setText(platform::ToQString(t.problemChars));
  ApplyRarityColors();
}

// maker::GiveHint builds the final text from the message; it goes into status panel 2.
void TForm1::GiveHint(const std::string& message) { StatusPanels[2]->setText(platform::ToQString(maker::GiveHint(*core_, message))); }

// Panel 3 also receives the problem characters in RefreshCharStatus, so the next refresh
// overwrites this report.
void TForm1::report(const std::string& text) { StatusPanels[3]->setText(platform::ToQString(text)); }

// Flips whether problem characters are shown, then refreshes the status lines.
void TForm1::StatusBar1DblClick() {
  core_->ShowProblemChars = !core_->ShowProblemChars;
  UpdateCharStatus();
}

// This shows statistics for the selected candidate. Its vowel text goes into panel 4 of
// CharStatus2, the stretching panel, and five texts go to the candidate status bar.
void TForm1::CandidatesClick() {
  auto* candidates = Candidates;
  const int row = candidates->currentRow();
  // A click beside the entries selects nothing: nothing to show.
  if (row < 0 || !candidates->IsSelected(row)) return;
  maker::CandidateStats s = maker::CandidateStatistics(*core_, KeyWords->currentRow(), candidates->ItemText(row));
  SetPanel(CharStatus2, 4, s.vowelPanel);
  QWidget* bar = CandidateStatusBar;
  for (int i = 0; i < 5; ++i) SetPanel(bar, i, s.candidateStatus[static_cast<size_t>(i)]);
  if (Showing(KeyWords)) KeyWords->viewport()->update();
}

// ---------------------------------------------------------------- frequency and rarity

void TForm1::LetterFrequency1Click() {
  // The grids are refreshed only when the frequency command reports true.
  if (maker::LetterFrequency1Click(*core_, *ports_.dialogs)) GridsChanged();
}

// The letter is upper-cased before lookup. An index of 0 gives white; any other index picks that
// entry of RarityColors, so entry 0 is never read here.
common::WinColor TForm1::CandsRarityColor(char letter) const {
  int i = maker::LetterIndex(common::UpCase(letter));
  return i ? core_->RarityColors[static_cast<size_t>(i)] : common::kClWhite;
}

// The answer grid paints each first letter on its rarity colour.
void TForm1::ApplyRarityColors() {
  // Colours are read when the grid paints, so a repaint is all it takes to apply them.
  if (Showing(KeyWords)) KeyWords->viewport()->update();
}

// Templist2 is emptied, and Templist3 collects the progress lines of InitRarityColors. The pump
// keeps the window responsive while colours are derived from DictWordCounts into RarityColors.
void TForm1::StartRarityColors() {
  auto* lines = findChild<QListWidget*>("Templist3");
  findChild<QListWidget*>("Templist2")->clear();
  maker::InitRarityColors(
      core_->DictWordCounts, core_->RarityColors, [lines](const std::string& l) { lines->addItem(platform::ToQString(l)); },
      [this] {
        if (ports_.pump) ports_.pump->ProcessMessages();
      });
}

// This runs at most once: the flag is set only at the end of a successful run, so a failed load
// can be tried again. Templist3 serves as a visible progress log on top of the other widgets.
void TForm1::SetRarityColors1Click() {
  if (core_->RarityFromDictionary) return;
  if (Showing(SideBitMap)) PuzzleViewButtonClick();
  auto* lines = findChild<QListWidget*>("Templist3");
  lines->clear();
  lines->setVisible(true);
  lines->raise();
  lines->addItem("Finding word counts from Dictionary files");
  auto pump = [this] {
    if (ports_.pump) ports_.pump->ProcessMessages();
  };
  std::string failed;
  // On failure, failed names the file that could not be loaded.
  if (!maker::GetDictWordCounts(maker::DictionaryFolderOf(*core_), core_->DictWordCounts,
                                [lines](const std::string& l) { lines->addItem(platform::ToQString(l)); }, pump, &failed)) {
    ports_.dialogs->ShowMessage("Could not load file " + failed);
    lines->setVisible(false);
    return;
  }
  lines->clear();
  lines->addItem("Assigning colors based on rarity...");
  StartRarityColors();
  ApplyRarityColors();
  if (Showing(KeyWords)) KeyWords->viewport()->update();
  // Counts are indexed from 1, and index i maps to letter 'A'+i-1. For example, i=1 adds the line
  // "A : " followed by DictWordCounts[1].
  for (int i = 1; i <= maker::kLetters; ++i)
    lines->addItem(platform::ToQString(std::string(1, static_cast<char>('A' + i - 1)) + " : " +
                       common::IntToStr(core_->DictWordCounts[static_cast<size_t>(i)])));
  ports_.dialogs->ShowMessage(maker::RarityColorsMessage());
  lines->setVisible(false);
  core_->RarityFromDictionary = true;
}

// Does the same as SetRarityColors1Click.
void TForm1::SetraritycolorstoDict1Click() { SetRarityColors1Click(); }

}  // namespace maker_gui
