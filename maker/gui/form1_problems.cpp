// The problem-letter scan of the answer grid's pop-up menu: the problem
// search window asks for the threshold and the words per letter, then every
// unsolved answer's letter file is scanned for words rich in problem letters.
#include <QAction>
#include <algorithm>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>

#include "common/text.h"
#include "maker/core/answers.h"
#include "maker/core/candidates.h"
#include "maker/gui/form1.h"
#include "maker/gui/problems_form.h"
#include "platform/qt/controls.h"

namespace maker_gui {

namespace {

const char* const kNoProblemWords = "No words found for this search";

// Clears a flag when the scope ends, however it ends.
struct BusyFlag {
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyFlag() { flag_ = false; }
  bool& flag_;
};

}  // namespace

void TForm1::SetProblemsForm(TProblemsForm* form) {
  ProblemsForm_ = form;
  if (!form) return;
  form->setWindowModality(Qt::ApplicationModal);
  EnableCommand("MajorProblemScan");
  if (QAction* item = MenuItem("MajorProblemScan"))
    connect(item, &QAction::triggered, this, &TForm1::MajorProblemScanClick, Qt::UniqueConnection);
}

std::string TForm1::UndoneStartsString() const { return maker::UndoneStartsString(*core_); }

void TForm1::ScanDictionaryForProblems(platform::LineListView* source, platform::LineListView* destination,
                                       bool useConditions) {
  const maker::Tpuzzle* puzzle = &core_->Puzzle;
  const int threshold = ProblemThreshold;
  ScanDictionary(source, destination, useConditions, [puzzle, threshold](const std::string& word) {
    return maker::numProblemChars(*puzzle, word) >= threshold;
  });
}

void TForm1::MajorProblemScanClick() {
  // A second start would clear the lists under the running wait or scan.
  if (!ProblemsForm_ || ProblemScanBusy_) return;
  BusyFlag busy(ProblemScanBusy_);
  TProblemsForm& form = *ProblemsForm_;
  form.SpinEdit1->setValue(ProblemThreshold);
  form.SpinEdit2->setValue(ProblemWordCount);
  form.show();
  form.activateWindow();
  // The wait ends once the window is gone and a button (or a close, taken as
  // "Cancel") has set a flag; the program's end is a cancel too.
  form.Waiting = true;
  const bool answered = ports_.pump && ports_.pump->WaitUntil([&form] {
    return form.isHidden() && (form.ProblemsSearchNow || form.ProblemsCancel);
  });
  form.Waiting = false;
  if (!answered || form.ProblemsCancel) {
    form.ProblemsCancel = false;
    form.hide();
    return;
  }
  ProblemThreshold = form.SpinEdit1->value();
  ProblemWordCount = form.SpinEdit2->value();
  form.ProblemsSearchNow = false;
  RunProblemScan();
}

void TForm1::RunProblemScan() {
  platform::BusyGuard busy(ports_.busy);
  auto* bucket = findChild<platform::LineListView*>("bucket");
  bucket->clear();
  Candidates->clear();
  // The letters are taken once: a puzzle replaced through the pump cannot
  // change what is walked.
  const std::string letters = common::UpperCase(UndoneStartsString());
  for (char c : letters) {
    // A close of the main window in the last letter's pump ends the scan
    // once that letter is done.
    if (ports_.pump) {
      if (ports_.pump->Terminated()) break;
      ports_.pump->ProcessMessages();
    }
    const int row = maker::GetFirstFreeRow(*core_, c);
    if (row < 0) continue;  // no longer an answer of this puzzle
    Wordlist[1]->clear();
    bucket->clear();
    report(std::string("Scanning ") + c);
    KeyWords->setCurrentCell(row, std::max(KeyWords->currentColumn(), 1));
    ScanDictionaryForProblems(Wordlist[1], bucket, true);
    SortbyProblemChars(bucket, false);
    const common::PackedLines& sorted = bucket->Lines();
    const size_t n = std::min(sorted.size(), static_cast<size_t>(std::max(ProblemWordCount, 0)));
    if (n == 0) continue;
    Candidates->AppendLines(std::vector<std::string>(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n)));
  }
  CandidateButtonClick();
  SortbyProblemChars(Candidates, true);
  if (Candidates->count() == 0) Candidates->AppendLine(kNoProblemWords);
}

}  // namespace maker_gui
