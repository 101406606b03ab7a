// TForm1's three-answer search: the Heuristic Search button, the search run
// over the indexed core search with the event pump, its stops (Esc, the menu,
// the status-bar skip), and laying a solution line of word list 4 in.
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <functional>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/answers.h"
#include "maker/core/candidates.h"
#include "maker/core/heuristic.h"
#include "maker/gui/form1.h"
#include "maker/gui/word_weeder_form.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {

// Reports presses and double-clicks on the search status bar and its panels.
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> click, std::function<void()> dblClick)
      : QObject(parent), click_(std::move(click)), dblClick_(std::move(dblClick)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) click_();
    else if (event->type() == QEvent::MouseButtonDblClick) dblClick_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> click_, dblClick_;
};

std::string Tail(const std::string& w) { return w.size() > 1 ? w.substr(1) : std::string(); }

}  // namespace

void TForm1::bindHeuristicHandlers() {
  connect(HeuristicButton, &QPushButton::clicked, this, &TForm1::HeuristicButtonClick);
  auto* filter = new ClickFilter(this, [this] { SearchStatusBarClick(); }, [this] { SearchStatusBarDblClick(); });
  SearchStatusBar->installEventFilter(filter);
  for (QLabel* panel : SearchStatusBar->findChildren<QLabel*>()) panel->installEventFilter(filter);
  SearchStatusBar->setToolTip("Click to skip to next word");
  if (QAction* stop = MenuItem("EndHeuristicSearchNow1")) {
    connect(stop, &QAction::triggered, this, &TForm1::EndHeuristicSearchNow1Click);
    EnableCommand("EndHeuristicSearchNow1");
  }
  connect(Wordlist[4], &platform::LineListView::rowDoubleClicked, this, [this] { Wordlist4DblClick(); });
  // The loops work on copies; a change of the lists by the user has them
  // check that their positions are still in the lists.
  for (int n = 1; n <= 3; ++n) {
    QAbstractItemModel* model = Wordlist[n]->model();
    auto mark = [this] { SearchListsChanged_ = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, mark);
    connect(model, &QAbstractItemModel::rowsRemoved, this, mark);
    connect(model, &QAbstractItemModel::dataChanged, this, mark);
    connect(model, &QAbstractItemModel::modelReset, this, mark);
  }
}

void TForm1::SetListEditForm(TListEditForm* form) {
  ListEditForm = form;
  if (form)
    form->Attach(ports_, [this] { return SearchDictionaryFolder(); }, [this] { return core_->SoundsOn; });
}

std::string TForm1::SearchDictionaryFolder() const {
  return maker::DictionaryFolderOf(*core_);
}
void TForm1::ReloadWordLists1Click() { ReloadWordLists(); }

int TForm1::NumEmpty() const { return maker::NumEmpty(core_->KeyWords, core_->Puzzle.NumKeywords); }

void TForm1::SetHeuristicButton(bool enabled) {
  HeuristicButton->setEnabled(enabled);
  HeuristicButton->setStyleSheet(enabled ? "color: #ff0000" : "color: #000000");
}

void TForm1::HeuristicTurnOff() {
  SearchRunning = false;
  SetHeuristicButton(false);
}

void TForm1::HeuristicReset() {
  SearchRunning = false;
  SearchSkip = true;
  SetHeuristicButton(NumEmpty() == 3);
  HeuristicButton->setVisible(true);
  // A weeding that waits is part of the search: it ends as Cancel.
  if (ListEditForm && ListEditForm->Waiting) ListEditForm->BailOutButtonClick();
}

void TForm1::ShowSearchStatusBar() {
  SearchStatusBar->setVisible(true);
  ListLabel->setVisible(false);
  AddListItemEdit->setVisible(false);
  CandidateStatusBar->setVisible(false);
}

void TForm1::SearchStatusBarClick() { SearchSkip = true; }
void TForm1::SearchStatusBarDblClick() {}
void TForm1::EndHeuristicSearchNow1Click() { resetHeuristicSearch(); }

void TForm1::SetConditionsOff() {
  ConditionsCheckbox->setChecked(false);
  ConditionsCheckbox->setText("Off");
}

void TForm1::RestoreConditions() {
  ConditionsCheckbox->setChecked(SavedConditionsOn);
  ConditionsCheckbox->setText(SavedConditionsOn ? "On" : "Off");
}

const common::PackedLines& TForm1::ListLines(int n) const { return Wordlist[n]->Lines(); }

void TForm1::SetListLines(int n, std::vector<std::string> lines) {
  platform::SortedListBox* list = Wordlist[n];
  list->clear();
  list->AddItems(std::move(lines));
}

void TForm1::AddSearchLines(std::vector<std::string> lines) {
  if (lines.empty()) return;
  // List 4 is unsorted while it holds the search log: appended in one model
  // signal. The scroll to the end and the paint wait for the next pump, so
  // the rows already there are laid out once per pump, not once per flush.
  Wordlist[4]->AppendLines(std::move(lines));
  Wordlist[4]->ScrollToEndLater();
}

void TForm1::ShowSearchWords(const std::string& w1, const std::string& w2, const std::string& w3) {
  const std::string words[3] = {w1, w2, w3};
  for (int i = 0; i < 3; ++i)
    if (auto* panel = SearchStatusBar->findChild<QLabel*>(QString("SearchStatusBarPanel%1").arg(i)))
      panel->setText(platform::ToQString(words[i]));
  // Painted at the next pump: a synchronous repaint here flushed the whole
  // window once per batch of solutions.
  SearchStatusBar->update();
}

void TForm1::EndSearchEarly(const std::string& message, bool ding) {
  SetStatusPanel(3, message);
  if (ding && core_->SoundsOn && ports_.sound) ports_.sound->Play("DING", false);
  SearchRunning = false;
  RestoreConditions();
  ReloadWordLists1Click();
}

void TForm1::HeuristicButtonClick() {
  // A second start would replace the lists under the running loops.
  if (SearchRunning) return;
  platform::BusyGuard busy(ports_.busy);  // the weeder's wait shows the arrow
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  const bool sounds = core.SoundsOn && ports_.sound;
  auto ding = [&] {
    if (sounds) ports_.sound->Play("DING", false);
  };

  SearchRunning = true;
  SearchSkip = false;
  SavedConditionsOn = ConditionsCheckbox->isChecked();
  Wordlist[4]->clear();
  SetListView(4);
  ShowSearchStatusBar();
  SetStatusPanel(3, "Preparing Lists....");
  SetConditionsOff();
  AddSearchLines({"One moment please.....", "Preparing the brute force search"});
  // Shown before the letter files load; the rest of the window is as it was.
  platform::PaintPendingNow(this);

  const std::vector<int> rows = maker::FirstEmptyRows(core.KeyWords, core.Puzzle.NumKeywords);
  if (rows.size() < 3) {
    dialogs.ShowMessage(" There must be 3 and only 3 empty Answers available ");
    SearchRunning = false;
    RestoreConditions();
    return;
  }
  const int32_t L = core.PoolSize();
  char initials[3];
  for (int n = 0; n < 3; ++n) {
    const std::string& cell = core.KeyWords.Cell(1, rows[static_cast<size_t>(n)]);
    initials[n] = cell.empty() ? '\0' : cell[0];
  }

  // The letter files of the three initials. A file's lines are scanned as
  // soon as it is read, and only its candidates are kept: the whole file in
  // the list first would be sorted and shown for nothing, and the three files
  // held at once would take the memory of all three. Nothing else happens
  // between a read and its scan, so the scan sees what it would see later.
  // A list whose file cannot be loaded keeps what it held, and that is
  // scanned when its turn comes.
  const std::string folder = SearchDictionaryFolder();
  maker::CandidateScan scans[3];
  bool wasLoaded[3] = {false, false, false};
  for (int n = 1; n <= 3; ++n) {
    SetStatusPanel(3, "Loading " + folder + std::string(1, initials[n - 1]) + ".txt");
    common::PackedLines file;
    wasLoaded[n - 1] = common::ReadLines(common::FindLetterFile(folder, initials[n - 1]), file);
    if (!wasLoaded[n - 1]) dialogs.ShowMessage("Could not load file ");
    else scans[n - 1] = maker::ScanCandidates(core, rows[static_cast<size_t>(n - 1)], file, false, {});
    file = common::PackedLines();
    // Big letter files take a while: the window stays responsive between them.
    ports_.pump->ProcessMessages();
  }
  // The candidates of each answer, with the conditions off. Each list is
  // made ready for the search (no empty lines, no over-long words) while its
  // candidates are at hand, before they fill it: the list is filled once,
  // and the steps that follow find nothing to copy. They still look, for a
  // list the user changes in a pump.
  int pruned[3] = {0, 0, 0};
  for (int n = 1; n <= 3; ++n) {
    KeyWords->setCurrentCell(rows[static_cast<size_t>(n - 1)], 1);
    Candidates->clear();
    maker::CandidateScan& scan = scans[n - 1];
    if (!wasLoaded[n - 1]) scan = maker::ScanCandidates(core, rows[static_cast<size_t>(n - 1)], ListLines(n), false, {});
    std::vector<std::string>& words = scan.words;
    maker::RemoveEmptyLines(words);
    pruned[n - 1] = maker::PruneLongWords(words, L);
    // What is left of words in order is in order; a sort keeps equal words
    // as they came, so sorting before or after the removals gives one list.
    if (!scan.inOrder) common::SortDict(words);
    Wordlist[n]->SetLines(std::move(words));
    ports_.pump->ProcessMessages();
  }
  // Preparation.
  SetStatusPanel(3, "");
  SetStatusPanel(3, "WORKING, please wait...");
  for (int n = 1; n <= 3; ++n) {
    SetStatusPanel(3, "Clearing empty lines in List " + common::IntToStr(n));
    // Copied only when there is something to remove; what is left of a list
    // in order is in order.
    const auto& held = ListLines(n);
    if (std::any_of(held.begin(), held.end(), [](std::string_view w) { return w.empty(); })) {
      std::vector<std::string> lines = held.ToVector();
      maker::RemoveEmptyLines(lines);
      Wordlist[n]->SetLines(std::move(lines));
    }
    if (sounds) ports_.sound->Play("QCLICK", true);
  }
  SetStatusPanel(3, "");
  SetStatusPanel(3, "Pruning lists... please wait..");
  for (int n = 1; n <= 3; ++n) {
    if (static_cast<int64_t>(maker::MaxListContribution(ListLines(n))) > static_cast<int64_t>(L) - 4) {
      std::vector<std::string> lines = ListLines(n).ToVector();
      pruned[n - 1] += maker::PruneLongWords(lines, L);
      Wordlist[n]->SetLines(std::move(lines));
    }
    if (n < 3) ding();
    SetStatusPanel(3, "Pruned " + common::IntToStr(pruned[n - 1]) + " words from list " + common::IntToStr(n));
  }
  SetStatusPanel(3, "");
  SetStatusPanel(3, "Lists are ready for brute force search.");
  SetStatusPanel(3, "This can take a long time... To end search, right-click menu, \"End Heurisitic Search Now\"");
  ding();

  const std::string empty =
      maker::EmptyListsMessage(Wordlist[1]->count() == 0, Wordlist[2]->count() == 0, Wordlist[3]->count() == 0);
  if (!empty.empty()) return EndSearchEarly(empty, false);

  if (dialogs.Confirm("Do you want to prune the 3 lists?") && ListEditForm) {
    std::array<std::vector<std::string>, 3> lists = {ListLines(1).ToVector(), ListLines(2).ToVector(),
                                                     ListLines(3).ToVector()};
    ListEditForm->EditThreeLists(lists);
    for (int n = 1; n <= 3; ++n) SetListLines(n, lists[static_cast<size_t>(n - 1)]);
    if (ListEditForm->WeederBailOut || !SearchRunning) {
      SearchRunning = false;
      PuzzleViewButtonClick();
      RestoreConditions();
      return;
    }
    ding();
  }

  if (maker::MaxListContribution(ListLines(1)) + maker::MaxListContribution(ListLines(2)) +
          maker::MaxListContribution(ListLines(3)) < L)
    return EndSearchEarly("Acrostic search failed because words in list are too short", true);
  const std::string missing =
      maker::FindMissingLetters(core.Puzzle.PoolCount, ListLines(1), ListLines(2), ListLines(3));
  if (!missing.empty()) return EndSearchEarly("Ooops! Letter(s) missing from the lists: " + missing, false);

  Candidates->clear();
  Wordlist[4]->clear();
  SearchStatusBar->setFocus();
  AddSearchLines({"Beginning brute force search", "Use Right-click menu to EXIT"});
  RunSearchLoops();
}

void TForm1::RunSearchLoops() {
  maker::MakerCore& core = *core_;
  platform::EventPump& pump = *ports_.pump;
  // Snapshots: the loops must not mix these with lists or a pool changed later.
  maker::TripleSearch search(ListLines(1), ListLines(2), ListLines(3), core.PoolSize(), core.Puzzle.PoolCount);
  SearchListsChanged_ = false;

  std::vector<maker::SearchTriple> found;
  size_t shown = 0;
  // Room for millions of solution lines: it costs address space only, and the
  // lines already shown are never moved to make room for more.
  constexpr size_t kRoomForLines = size_t{1} << 22;
  Wordlist[4]->Model().Reserve(kRoomForLines);
  Candidates->Model().Reserve(kRoomForLines);
  auto word = [&](int n, uint32_t i) -> const std::string& { return search.List(n)[i]; };
  // A slice can find tens of thousands of solutions at once; their lines go
  // into the lists a bounded batch at a time, with a pump between batches,
  // so no stretch without pumps grows with the number of solutions.
  constexpr size_t kFlushLines = 8192;
  // The words tried and the scroll to the last line reach the window a few
  // times a second: between them, rows added below the visible ones cost no
  // paint, and most pumps find nothing to paint.
  constexpr auto kReportEvery = std::chrono::milliseconds(100);
  auto lastReport = std::chrono::steady_clock::now();
  auto flush = [&] {
    const size_t from = shown, n = std::min(found.size() - shown, kFlushLines);
    // Made in place in the lists: a batch of temporary lines would be fresh
    // memory at every flush.
    Wordlist[4]->Model().AppendMade(n, [&](size_t k) {
      const auto& t = found[from + k];
      return maker::SolutionLine(word(1, t.i1), word(2, t.i2), word(3, t.i3));
    });
    Candidates->Model().AppendMade(n, [&](size_t k) {
      const auto& t = found[from + k];
      return maker::SolutionCandidateLine(word(1, t.i1), word(2, t.i2), word(3, t.i3));
    });
    shown += n;
  };
  auto showTried = [&] {
    maker::SearchTriple t;
    if (search.LastFitted(t)) ShowSearchWords(word(1, t.i1), word(2, t.i2), word(3, t.i3));
  };

  bool aborted = false, changed = false, flushedSincePump = false;
  uint32_t first = UINT32_MAX;
  while (SearchRunning && !search.Done()) {
    if (search.CurrentFirst() != first) {
      // The user may have switched views since the last word of list 1.
      first = search.CurrentFirst();
      CandidateStatusBar->setVisible(false);
      AddListItemEdit->setVisible(false);
      SearchStatusBar->setVisible(true);
    }
    // While a batch of lines is waiting the search rests, and the lines go first.
    const bool backlog = found.size() - shown >= kFlushLines;
    if (!backlog) search.Run(SearchPairsPerSlice, found);
    pump.ProcessMessages();
    flushedSincePump = false;
    if (pump.Terminated()) SearchRunning = false;
    if (ports_.keys && ports_.keys->EscDown()) {
      aborted = true;
      break;
    }
    // Only a list that no longer holds a position the loops reach ends them:
    // list 3 is walked whole for every pair, so any shortening of it does,
    // and loops that have run to their end have passed every position. A
    // slice may have run past the end of a shortened list 1 or 2: what it
    // found from there on is not shown.
    if (SearchListsChanged_) {
      const int64_t n1 = Wordlist[1]->count(), n2 = Wordlist[2]->count(), n3 = Wordlist[3]->count();
      const auto outside = [&](uint32_t i1, uint32_t i2) { return int64_t{i1} >= n1 || int64_t{i2} >= n2; };
      const auto shorter = [&](int n, int64_t now) { return now < static_cast<int64_t>(search.List(n).size()); };
      const bool gone = shorter(3, n3) || (search.Done() ? shorter(1, n1) || shorter(2, n2)
                                                         : outside(search.CurrentFirst(), search.CurrentSecond()));
      if (gone) {
        auto first = std::find_if(found.begin() + static_cast<std::ptrdiff_t>(shown), found.end(),
                                  [&](const maker::SearchTriple& t) { return outside(t.i1, t.i2); });
        found.erase(first, found.end());
        changed = true;
        break;
      }
    }
    if (SearchSkip) {
      SearchSkip = false;
      search.SkipFirstWord();
    }
    const auto now = std::chrono::steady_clock::now();
    const bool report = pump.ProgressDue() && now - lastReport >= kReportEvery;
    if (backlog || report) {
      flush();
      flushedSincePump = true;
    }
    if (report) {
      lastReport = now;
      Wordlist[4]->ScrollToEndLater();
      showTried();
    }
  }
  while (shown < found.size()) {
    if (flushedSincePump) pump.ProcessMessages();
    flush();
    flushedSincePump = true;
  }
  Wordlist[4]->ScrollToEndLater();
  showTried();
  if (changed) {
    SetStatusPanel(3, "Index out of range in Brute Force Search");
    RestoreConditions();
    SearchRunning = false;
    return;
  }
  if (aborted) {
    SearchRunning = false;
    RestoreConditions();
    AddSearchLines({"", "User has aborted search."});
  }
  const size_t solutions = found.size();
  if (solutions > 0) AddSearchLines({"Found " + common::IntToStr(static_cast<long long>(solutions)) + " solutions"});
  else SetStatusPanel(3, "No Solutions found");
  SearchRunning = false;
  RestoreConditions();
  if (solutions == 0) ReloadWordLists1Click();
}

void TForm1::Wordlist4DblClick() {
  maker::MakerCore& core = *core_;
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (NumEmpty() != 3) {
    dialogs.ShowMessage(" There must be 3 and only 3 empty Answers available ");
    RestoreConditions();
    return;
  }
  if (SearchRunning) {
    dialogs.ShowMessage("First you must exit the Heuristic Search!\rRight-Click Wordlist and select \"End Search Now\"");
    RestoreConditions();
    return;
  }
  const int row = Wordlist[4]->currentRow();
  if (row < 0) return;
  std::string w[3];
  if (!maker::ParseSolutionLine(Wordlist[4]->ItemText(row), w[0], w[1], w[2]) || w[0].empty() ||
      w[1].empty() || w[2].empty()) {
    RestoreConditions();
    return;
  }
  // The pool may have changed since the line was found.
  if (!core.CompletesPuzzle(Tail(w[0]) + Tail(w[1]) + Tail(w[2]))) {
    dialogs.ShowMessage("These three words no longer complete the letter pool");
    RestoreConditions();
    return;
  }
  for (const std::string& word : w) {
    for (int r = 0; r < core.KeyWords.RowCount(); ++r) {
      const std::string& initial = core.KeyWords.Cell(1, r);
      if (!initial.empty() && common::UpCase(initial[0]) == word[0] && core.KeyWords.Cell(2, r).empty()) {
        maker::LayInString(core, word, r);
        break;
      }
    }
  }
  resetHeuristicSearch();
  PuzzleViewButtonClick();
}

}  // namespace maker_gui
