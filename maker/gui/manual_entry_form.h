// The manual entry window TManualEntry: a quote box and two edits, and the
// buttons that make a puzzle of them, append them as a quote line, clear
// them or close the window. The work itself is maker/core/manual_entry.
#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "maker/core/manual_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace maker_gui {

// What the window needs of the main window.
struct ManualEntryHost {
  maker::MakerCore* core = nullptr;
  std::function<void()> resetHeuristicSearch;
  // Appends lines to the quotes editor, whose change handler marks the quotes changed.
  std::function<void(const std::vector<std::string>&)> appendQuoteLines;
};

class TManualEntry : public QWidget {
  Q_OBJECT
 public:
  explicit TManualEntry(QWidget* parent = nullptr);
  void Attach(ManualEntryHost host);

  // Opens the window with the previewed quote parts and the puzzle's strings.
  void Open();
  // A puzzle built from a quote line keeps its parts here for a later edit.
  void Fill(const std::string& work, const std::string& author, const std::string& quotation);
  // The quote box's lines: its paragraphs, a Shift+Enter break counted as a line end.
  std::vector<std::string> QuoteLines() const;

  maker::ManualEntryStrings Strings;

  QLabel* ManualEntryLabel = nullptr;
  QLabel* ManualEntryLabel2 = nullptr;
  QTextEdit* ManualQuote = nullptr;
  QLineEdit* AuthorEdit = nullptr;
  QLineEdit* QuoteSourceEdit = nullptr;
  QPushButton* MakePuzzleButton = nullptr;
  QPushButton* ManualExitButton = nullptr;
  QPushButton* AddQuoteButton = nullptr;
  QPushButton* SpeedButton1 = nullptr;

 public slots:
  void MakePuzzleButtonClick();
  void AddQuoteButtonClick();
  void SpeedButton1Click();
  void ManualExitButtonClick();

 private:
  void bindHandlers();
  maker::ManualEntryInput Input() const;
  ManualEntryHost host_;
};

}  // namespace maker_gui
