// The find and replace window of the standard search commands: it searches
// the editor that had the focus when it was opened, down from the selection.
#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace platform {
class Dialogs;
}

namespace penloft {

class TSearchDialog : public QDialog {
  Q_OBJECT
 public:
  TSearchDialog(platform::Dialogs& dialogs, QWidget* parent);
  // Shows the window for find (replace false) or replace on target.
  void Start(QTextEdit* target, bool replace);
  QTextEdit* Target() const { return target_; }
  void SetTarget(QTextEdit* target) { target_ = target; }
  // True once a search text has been entered and searched for.
  bool HasSearched() const { return searched_; }

  // Selects the next match after the selection; "Text not found" message when none.
  bool FindNext();
  // Replaces the selection when it is a match, then finds the next one.
  void ReplaceOne();
  // Replaces every match; returns how many.
  int ReplaceAll();

  QLineEdit* FindEdit = nullptr;
  QLineEdit* ReplaceEdit = nullptr;
  QCheckBox* MatchCaseBox = nullptr;
  QCheckBox* WholeWordBox = nullptr;
  QPushButton* FindNextButton = nullptr;
  QPushButton* ReplaceButton = nullptr;
  QPushButton* ReplaceAllButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  bool SelectionMatches() const;
  platform::Dialogs& dialogs_;
  QTextEdit* target_ = nullptr;
  QLabel* replaceLabel_ = nullptr;
  bool searched_ = false;
};

}  // namespace penloft
