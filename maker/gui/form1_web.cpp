// The main window's web look-ups (Internet menu, the hidden Tools items and
// the answer grid's and candidate list's pop-ups) and the Tools items that
// start the companion programs and the outside solver.
#include <QListWidget>

#include "common/paths.h"
#include "common/text.h"
#include "maker/core/answers.h"
#include "maker/core/web_lookups.h"
#include "maker/gui/form1.h"
#include "maker/gui/web_open.h"
#include "platform/qt/convert.h"

namespace maker_gui {

// Maps each menu item name to its handler and hands the table to BindCommands. Several names reach
// the same look-up through one-line forwarding methods.
void TForm1::bindWebHandlers() {
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"Solver1", &TForm1::Solver1Click},
      {"WordLists1", &TForm1::WordLists1Click},
      {"extEditor1", &TForm1::extEditor1Click},
      {"PuzzleManager1", &TForm1::PuzzleManager1Click},
      {"MerriamWebsterDictionaryLookup1", &TForm1::MerriamWebsterDictionaryLookup1Click},
      {"MainMerriamLookup", &TForm1::MainMerriamLookupClick},
      {"MerriamThesaurus", &TForm1::MerriamThesaurusClick},
      {"ThesaurusLookup", &TForm1::ThesaurusLookupClick},
      {"GoogleWebLookup", &TForm1::GoogleWebLookupClick},
      {"GoogleLookup1", &TForm1::GoogleLookup1Click},
      {"MovieDatabase", &TForm1::MovieDatabaseClick},
      {"MovieDataBaseLookup", &TForm1::MovieDataBaseLookupClick},
      {"BritannicaLookup", &TForm1::BritannicaLookupClick},
      {"KeywordMerriamLookup", &TForm1::KeywordMerriamLookupClick},
      {"hesaurusLookup1", &TForm1::hesaurusLookup1Click},
      {"GoogleLookup2", &TForm1::GoogleLookup2Click},
      {"MerriamWebsterLookup1", &TForm1::MerriamWebsterLookup1Click},
      {"GoogleLookup3", &TForm1::GoogleLookup3Click},
      {"Website1", &TForm1::Website1Click},
  };
  BindCommands(commands);
}

// ---------------------------------------------------------------- programs

void TForm1::StartProgram(const std::string& path, const std::vector<std::string>& args) {
  // No shell and no working folder of its own: the program inherits ours.
  if (maker::IsStartableProgram(path) && ports_.shell && ports_.shell->StartProgram(path, args)) return;
  // Reached when the path is not startable, there is no shell port, or the start fails.
  ports_.dialogs->ShowMessage(maker::ProgramNotFoundMessage(path));
}

void TForm1::Solver1Click() {
  // The puzzle file goes whole, as one argument, whether it exists or not.
  const std::string& file = core_->PuzzleFileName;
  // An empty puzzle file name passes no arguments at all rather than an empty one.
  StartProgram(SolverProgram, file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file});
}

// Each companion program is looked for in the program's own folder by a fixed name and gets no
// arguments.
void TForm1::WordLists1Click() { StartProgram(common::ProgramFolder() + "lexbin", {}); }
void TForm1::extEditor1Click() { StartProgram(common::ProgramFolder() + "penloft", {}); }
void TForm1::PuzzleManager1Click() { StartProgram(common::ProgramFolder() + "harvex", {}); }

// ---------------------------------------------------------------- look-ups

std::string TForm1::AskLookupText(const char* caption, const char* prompt, const std::string& offered) {
  // When InputBox returns false, the offered text is returned even if it was edited in the box.
  std::string text = offered;
  if (!ports_.dialogs->InputBox(caption, prompt, text)) text = offered;
  return text;
}

bool TForm1::SelectedCandidate(std::string& text) const {
  // A current row that is not selected counts as no candidate, and text is left untouched.
  const int row = Candidates->currentRow();
  if (row < 0 || !Candidates->IsSelected(row)) return false;
  text = Candidates->ItemText(row);
  return true;
}

void TForm1::OpenAddress(const std::string& address) {
  // No browser, or one that refuses the address: the user hears of it.
  OpenLookupAddress(ports_, this, address);
}

void TForm1::AskAndOpen(const char* caption, const char* prompt, const std::string& offered, bool lowerCase,
                        std::string (*address)(const std::string&)) {
  // For example, cancelling a prompt that offered "" yields "" and opens nothing. A prompt that
  // offered an answer still opens it when cancelled.
  std::string text = AskLookupText(caption, prompt, offered);
  if (lowerCase) text = common::LowerCase(text);
  if (!text.empty()) OpenAddress(address(text));
}

// Two menu names lead to the same dictionary prompt.
void TForm1::MerriamWebsterDictionaryLookup1Click() { MainMerriamLookupClick(); }

void TForm1::MainMerriamLookupClick() {
  AskAndOpen("Merriam-Webster Website Lookup", "Word to look up: ", "", false, maker::DictionaryAddress);
}

void TForm1::MerriamThesaurusClick() { ThesaurusLookupClick(); }

void TForm1::ThesaurusLookupClick() {
  AskAndOpen("Merriam-Webster Thesaurus Lookup", "Word to look up: ", "", false, maker::ThesaurusAddress);
}

void TForm1::GoogleWebLookupClick() { GoogleLookup1Click(); }

void TForm1::GoogleLookup1Click() {
  AskAndOpen("Google Lookup", "Word or phrase to look up: ", "", false, maker::WebSearchAddress);
}

void TForm1::MovieDatabaseClick() { MovieDataBaseLookupClick(); }

void TForm1::MovieDataBaseLookupClick() {
  AskAndOpen("INTERNET MOVIE DATABASE", "Enter movie title, actor or actress : ", "", true,
             maker::MovieDatabaseAddress);
}

void TForm1::BritannicaLookupClick() {
  // Opens the search even for an empty text.
  OpenAddress(maker::EncyclopaediaAddress(AskLookupText("Britannica Lookup", "Word or phrase to look up: ", "")));
}

void TForm1::KeywordMerriamLookupClick() {
  // Looks up the answer at the cursor's row, lowercased. An empty answer opens nothing, unlike the
  // thesaurus item below.
  const std::string word = common::LowerCase(maker::Keystring(*core_, AnswerCursor().row));
  if (!word.empty()) OpenAddress(maker::DictionaryAddress(word));
}

void TForm1::hesaurusLookup1Click() {
  // An empty answer still opens the thesaurus.
  OpenAddress(maker::ThesaurusAddress(common::LowerCase(maker::Keystring(*core_, AnswerCursor().row))));
}

void TForm1::GoogleLookup2Click() {
  // The answer at the cursor's row is offered for editing and lowercased before the search.
  AskAndOpen("GOOGLE LOOKUP", "Put SPACES between words, if necessary : ", maker::Keystring(*core_, AnswerCursor().row),
             true, maker::WebSearchAddress);
}

void TForm1::MerriamWebsterLookup1Click() {
  std::string word;
  // Nothing opens without a selected candidate, or when it is empty.
  if (!SelectedCandidate(word)) return;
  word = common::LowerCase(word);
  if (!word.empty()) OpenAddress(maker::DictionaryAddress(word));
}

void TForm1::GoogleLookup3Click() {
  std::string candidate;
  // The selected candidate is offered for editing before the lowercased web search.
  if (SelectedCandidate(candidate))
    AskAndOpen("GOOGLE LOOKUP", "Put SPACES between words if necessary : ", candidate, true, maker::WebSearchAddress);
}

void TForm1::Website1Click() {
  const std::string page = maker::ProductWebPage;
  // An empty ProductWebPage gives a message instead of opening an address.
  if (page.empty()) {
    ports_.dialogs->ShowMessage("This program has no web page yet.");
    return;
  }
  OpenAddress(page);
}

}  // namespace maker_gui
