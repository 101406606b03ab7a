// Find, find next and replace on a rich-text editor.
#include "penloft/gui/SearchDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/qt/convert.h"
#include "platform/ports/dialogs.h"

namespace penloft {

// The dialog keeps a reference to dialogs, which has to outlive it.
TSearchDialog::TSearchDialog(platform::Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setObjectName("SearchDialog");
  // Modeless, so the editor stays usable while the window is open.
  setModal(false);
  auto* grid = new QGridLayout(this);
  FindEdit = new QLineEdit(this);
  FindEdit->setObjectName("FindEdit");
  ReplaceEdit = new QLineEdit(this);
  ReplaceEdit->setObjectName("ReplaceEdit");
  replaceLabel_ = new QLabel("Replace with:", this);
  MatchCaseBox = new QCheckBox("Match case", this);
  MatchCaseBox->setObjectName("MatchCaseBox");
  WholeWordBox = new QCheckBox("Whole word only", this);
  WholeWordBox->setObjectName("WholeWordBox");
  FindNextButton = new QPushButton("Find Next", this);
  FindNextButton->setObjectName("FindNextButton");
  // Enter in either field presses Find Next.
  FindNextButton->setDefault(true);
  ReplaceButton = new QPushButton("Replace", this);
  ReplaceButton->setObjectName("ReplaceButton");
  ReplaceAllButton = new QPushButton("Replace All", this);
  ReplaceAllButton->setObjectName("ReplaceAllButton");
  CancelButton = new QPushButton("Cancel", this);
  CancelButton->setObjectName("CancelButton");
  grid->addWidget(new QLabel("Find what:", this), 0, 0);
  grid->addWidget(FindEdit, 0, 1);
  grid->addWidget(replaceLabel_, 1, 0);
  grid->addWidget(ReplaceEdit, 1, 1);
  grid->addWidget(MatchCaseBox, 2, 0, 1, 2);
  grid->addWidget(WholeWordBox, 3, 0, 1, 2);
  grid->addWidget(FindNextButton, 0, 2);
  grid->addWidget(ReplaceButton, 1, 2);
  grid->addWidget(ReplaceAllButton, 2, 2);
  grid->addWidget(CancelButton, 3, 2);
  connect(FindNextButton, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(ReplaceButton, &QPushButton::clicked, this, [this] { ReplaceOne(); });
  connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { ReplaceAll(); });
  // Cancel only hides: the window and its fields live on, so the next Start shows the last search
  // text.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::hide);
}

void TSearchDialog::Start(QTextEdit* target, bool replace) {
  target_ = target;
  // The same window serves both commands; find mode hides the replace row and its two buttons.
  setWindowTitle(replace ? "Replace" : "Find");
  replaceLabel_->setVisible(replace);
  ReplaceEdit->setVisible(replace);
  ReplaceButton->setVisible(replace);
  ReplaceAllButton->setVisible(replace);
  // A selection inside one paragraph becomes the search text; selectedText marks paragraph breaks
  // with U+2029, so a selection spanning paragraphs leaves the field as it was.
  if (target_ && target_->textCursor().hasSelection() && !target_->textCursor().selectedText().contains(QChar(0x2029)))
    FindEdit->setText(target_->textCursor().selectedText());
  show();
  raise();
  // Focus and a full selection in the field make typing replace the old search text at once.
  FindEdit->setFocus();
  FindEdit->selectAll();
}

// With neither box checked the search ignores case and also matches inside words.
static QTextDocument::FindFlags FlagsOf(const QCheckBox* matchCase, const QCheckBox* wholeWord) {
  QTextDocument::FindFlags flags;
  if (matchCase->isChecked()) flags |= QTextDocument::FindCaseSensitively;
  if (wholeWord->isChecked()) flags |= QTextDocument::FindWholeWords;
  return flags;
}

bool TSearchDialog::FindNext() {
  // Without a target or search text nothing happens: no message, and HasSearched does not change.
  if (!target_ || FindEdit->text().isEmpty()) return false;
  searched_ = true;
  QTextCursor from = target_->textCursor();
  // Starting at the selection's end skips the match already selected; the search runs down to the
  // end of the document and does not go round to the top, so after the last match "Text not found"
  // shows.
  from.setPosition(from.selectionEnd());
  const QTextCursor found = target_->document()->find(FindEdit->text(), from, FlagsOf(MatchCaseBox, WholeWordBox));
  if (found.isNull()) {
    dialogs_.ShowMessage("Text not found: \"" + platform::FromQString(FindEdit->text()) + "\"");
    return false;
  }
  // The match becomes the selection, which the next FindNext starts after and ReplaceOne checks.
  target_->setTextCursor(found);
  target_->ensureCursorVisible();
  return true;
}

bool TSearchDialog::SelectionMatches() const {
  const QString selected = target_->textCursor().selectedText();
  // Only case is checked here, not whole words: any selection equal to the search text counts as a
  // match.
  const Qt::CaseSensitivity cs = MatchCaseBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  return !selected.isEmpty() && selected.compare(FindEdit->text(), cs) == 0;
}

void TSearchDialog::ReplaceOne() {
  if (!target_ || FindEdit->text().isEmpty()) return;
  // A selection that is not a match is left alone, so on fresh text the first Replace click only
  // finds.
  if (SelectionMatches()) target_->textCursor().insertText(ReplaceEdit->text());
  FindNext();
}

int TSearchDialog::ReplaceAll() {
  if (!target_ || FindEdit->text().isEmpty()) return 0;
  searched_ = true;
  int count = 0;
  // One edit block around all the insertions makes Replace All a single undo step.
  QTextCursor edit(target_->document());
  edit.beginEditBlock();
  // The search starts at the document's start, so every match is replaced whatever the selection.
  QTextCursor at(target_->document());
  for (;;) {
    at = target_->document()->find(FindEdit->text(), at, FlagsOf(MatchCaseBox, WholeWordBox));
    if (at.isNull()) break;
    // insertText replaces the match and leaves the cursor after the new text, so the next search
    // goes on from there: "aa" to "b" in "aaaa" gives "bb" and a count of 2.
    at.insertText(ReplaceEdit->text());
    ++count;
  }
  edit.endEditBlock();
  // The message shows only when nothing was replaced.
  if (count == 0) dialogs_.ShowMessage("Text not found: \"" + platform::FromQString(FindEdit->text()) + "\"");
  return count;
}

}  // namespace penloft
