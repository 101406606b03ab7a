// The main window's side of the manual entry window: Open > "New Puzzle
// (Manual Entry)", the quote-line road's filling of the window, and the
// quotes editor lines that Add Quote appends.
#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "maker/gui/form1.h"
#include "maker/gui/manual_entry_form.h"
#include "platform/qt/convert.h"

namespace maker_gui {

void TForm1::AttachManualEntry(TManualEntry* form) {
  ManualEntry_ = form;
  if (!form) return;
  ManualEntryHost host;
  host.core = core_.get();
  host.resetHeuristicSearch = [this] { resetHeuristicSearch(); };
  host.appendQuoteLines = [this](const std::vector<std::string>& lines) {
    // Appended as a memo adds lines: after the last line, each ended by a break.
    // A quotes text too long to edit gets none (the user is told why).
    if (!platform::EnsureDocument(*QuotesEditor)) return;
    QTextDocument* doc = QuotesEditor->document();
    QString text;
    if (!doc->lastBlock().text().isEmpty()) text += QLatin1Char('\n');
    for (const std::string& line : lines) text += platform::ToQString(line) + QLatin1Char('\n');
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    end.insertText(text);
  };
  form->Attach(std::move(host));
  connect(MenuItem("ManualEntry1"), &QAction::triggered, this, &TForm1::ManualEntry1Click, Qt::UniqueConnection);
  EnableCommand("ManualEntry1");
}

void TForm1::ManualEntry1Click() {
  if (ManualEntry_) ManualEntry_->Open();
}

void TForm1::FillManualEntry(const std::string& work, const std::string& author, const std::string& quotation) {
  if (ManualEntry_) ManualEntry_->Fill(work, author, quotation);
}

}  // namespace maker_gui
