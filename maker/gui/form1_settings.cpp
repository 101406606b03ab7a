// The main window's settings commands: reading quillet.ini into the settings
// text IniFile and applying it, the writers, the saves at close and from the
// menus, the default file, and the controls the readers and writers touch.
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>

#include <exception>
#include <functional>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/candidates.h"
#include "maker/core/lists.h"
#include "maker/core/settings.h"
#include "maker/gui/control_files.h"
#include "maker/gui/form1.h"
#include "maker/gui/settings_form.h"
#include "platform/qt/rtf_bridge.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/rich_load_guard.h"

namespace maker_gui {

namespace {


// Background colours keep the stored Windows value, so that a system colour
// ($FF0000nn) is written back as it was read.
const char* const kWinColorProperty = "winColor";

// An edit, list or grid shows its base role; a plain widget (the window's
// face) shows its window role, and its base stays with its controls.
bool ShowsBase(const QWidget* w) { return qobject_cast<const QAbstractScrollArea*>(w) != nullptr; }

void SetBackground(QWidget* w, common::WinColor color) {
  if (!w) return;
  if (ShowsBase(w)) {
    platform::SetBackgroundColor(w, color);
  } else {
    platform::SetWindowColor(w, color);
  }
  w->setProperty(kWinColorProperty, color);
}

common::WinColor Background(const QWidget* w) {
  if (!w) return 0;
  const QColor shown = w->palette().color(ShowsBase(w) ? QPalette::Base : QPalette::Window);
  const QVariant stored = w->property(kWinColorProperty);
  if (stored.isValid() && platform::WinColorToQColor(stored.toInt()) == shown) return stored.toInt();
  return platform::QColorToWinColor(shown);
}

int PointsOf(const QFont& font) {
  if (font.pointSize() > 0) return font.pointSize();
  return font.pixelSize() > 0 ? qRound(font.pixelSize() * 72.0 / 96.0) : 8;
}

std::string Reversed(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

// A failure message's name and cause: ": " and the cause, when one is known.
std::string Failure(const std::string& path, const std::string& cause) {
  return cause.empty() ? path : path + ": " + cause;
}

}  // namespace

// The window side of the settings readers and writers.
class FormSettingsControls : public maker::SettingsControls {
 public:
  explicit FormSettingsControls(TForm1& form) : form_(form) {}

  std::string KeyFontName() override { return platform::FromQString(form_.KeyWords->font().family()); }
  int KeyFontSize() override { return PointsOf(form_.KeyWords->font()); }
  void SetKeyFontName(const std::string& name) override { SetFamily(form_.KeyWords, name); }
  void SetKeyFontSize(int points) override { SetPoints(form_.KeyWords, points); }
  std::string ClueFontName() override { return platform::FromQString(form_.Cluelist->font().family()); }
  int ClueFontSize() override { return PointsOf(form_.Cluelist->font()); }
  void SetClueFontName(const std::string& name) override { SetFamily(form_.Cluelist, name); }
  void SetClueFontSize(int points) override { SetPoints(form_.Cluelist, points); }

  common::WinColor Color(maker::SettingsColor which) override { return Background(ColorWidget(which)); }
  void SetColor(maker::SettingsColor which, common::WinColor color) override {
    SetBackground(ColorWidget(which), color);
  }

  Load LoadQuotesEditor(const std::string& path) override {
    if (!LoadFileIntoControl(*form_.QuotesEditor, path)) return Load::kFailed;
    // The editor now holds the file as stored: nothing to save.
    form_.Core().QuotesChanged = false;
    return Load::kLoaded;
  }
  Load LoadWordList(int n, const std::string& path) override {
    platform::SortedListBox* list = n >= 1 && n <= 4 ? form_.Wordlist[n] : nullptr;
    return list && LoadFileIntoControl(*list, path) ? Load::kLoaded : Load::kFailed;
  }
  bool MaySaveQuotesEditor() override { return form_.MayWriteQuotes(); }
  bool SaveQuotesEditor(const std::string& path) override {
    return common::WriteLines(path, platform::GetLines(form_.QuotesEditor));
  }
  void SetTitleEdit(const std::string& text) override { form_.TitleEdit->setText(platform::ToQString(text)); }
  void SetBylineEdit(const std::string& text) override { form_.BylineEdit->setText(platform::ToQString(text)); }
  void SetDialogFolders(const std::string& folder) override {
    form_.OpenDialog1.initialDir = folder;
    form_.SaveDialog1.initialDir = folder;
  }
  // Without the general settings window the values in force stand in for
  // its controls, so that a save never writes blanks over them.
  bool LoadLastCheck() override {
    return form_.SettingsForm_ ? form_.SettingsForm_->LoadLastCheck->isChecked() : form_.LoadLastFile;
  }
  bool LaunchAtStartupCheck() override {
    return form_.SettingsForm_ ? form_.SettingsForm_->LaunchAtStartupCheckbox->isChecked()
                               : form_.Core().LaunchAtStartup;
  }
  std::string DictDirEditText() override {
    return form_.SettingsForm_ ? platform::FromQString(form_.SettingsForm_->DictDirEdit->text()) : form_.Core().DictionaryFolder;
  }

 private:
  static void SetFamily(QWidget* w, const std::string& name) {
    QFont f = w->font();
    f.setFamily(platform::ToQString(name));
    w->setFont(f);
  }
  static void SetPoints(QWidget* w, int points) {
    if (points <= 0) return;
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
  }
  QWidget* ColorWidget(maker::SettingsColor which) {
    switch (which) {
      case maker::SettingsColor::kForm: return form_.Central;  // the window's colour shows there
      case maker::SettingsColor::kClueList: return form_.Cluelist;
      case maker::SettingsColor::kQuotesEditor: return form_.QuotesEditor;
      case maker::SettingsColor::kOutputEditor: return form_.OutputEditor;
      case maker::SettingsColor::kQuoteWindow: return form_.QuoteWindow;
      case maker::SettingsColor::kPuzzleGrid: return form_.PuzzleGrid;
    }
    return nullptr;
  }

  TForm1& form_;
};

namespace {

maker::SettingsState StateOf(TForm1& form) {
  return maker::SettingsState{form.Core(),         form.QuotesFile,     form.WordListFiles, form.PuzzleFolder,
                              form.StartupFolder, form.LastPuzzleFile, form.LoadLastFile};
}

}  // namespace

// ---------------------------------------------------------------- controls

void TForm1::bindSettingsHandlers() {
  platform::OnDoubleClick(ListLabel, [this] { ListLabelDblClick(); });
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"IniFile1", &TForm1::IniFile1Click},         {"InitFile1", &TForm1::InitFile1Click},
      {"IniFile2", &TForm1::IniFile2Click},         {"SaveIniFile1", &TForm1::SaveIniFile1Click},
      {"MakeDefaultFile1", &TForm1::MakeDefaultFile1Click}};
  BindCommands(commands);
  connect(MenuItem("LoadIniFile1"), &QAction::triggered, this, [this] { LoadIniFile1Click(); });
  EnableCommand("LoadIniFile1");
  // Enabled once the general settings window is attached.
  connect(MenuItem("GeneralSettings1"), &QAction::triggered, this, &TForm1::GeneralSettings1Click);
}

void TForm1::AttachSettingsForm(TSettingsForm* form) {
  SettingsForm_ = form;
  if (form) form->Attach(this, ports_.dialogs);
  EnableCommand("GeneralSettings1", form != nullptr);
}

void TForm1::GeneralSettings1Click() {
  if (SettingsForm_) SettingsForm_->ShowOverMainWindow();
}

std::vector<std::string> TForm1::IniLines() const { return platform::GetLines(IniFile); }

void TForm1::SetIniLines(const std::vector<std::string>& lines) {
  // A line the new values leave as it was keeps the characters typed in it,
  // even those 8-bit text cannot hold.
  QString text;
  bool changed = false;
  QTextBlock block = IniFile->document()->begin();
  for (const std::string& line : lines) {
    const bool same = block.isValid() && platform::FromQString(block.text()) == line;
    changed = changed || !same;
    text += (same ? block.text() : platform::ToQString(line)) + QLatin1Char('\n');
    if (block.isValid()) block = block.next();
  }
  if (changed || platform::GetLines(IniFile).size() != lines.size()) platform::qt::SetPlainText(*IniFile, text);
}

// ---------------------------------------------------------------- look-ups

int TForm1::FindIniKey(const std::string& key) const { return maker::FindIniKey(IniLines(), key); }
std::string TForm1::GetIniValue(const std::string& key) const { return maker::GetIniValue(IniLines(), key); }
int TForm1::GetIniLine(const std::string& key) const { return maker::GetIniLine(IniLines(), key); }

// ---------------------------------------------------------------- reading

bool TForm1::ParseIniFile(maker::QuotesEdits quotesEdits) {
  FormSettingsControls controls(*this);
  maker::SettingsState state = StateOf(*this);
  const std::string dictionaryBefore = core_->DictionaryFolder;
  const bool loadLastBefore = LoadLastFile;
  const bool applied = maker::ParseIniFile(IniLines(), state, controls, *ports_.dialogs, quotesEdits);
  if (SettingsForm_)
    SettingsForm_->SettingsRead(core_->DictionaryFolder != dictionaryBefore, LoadLastFile != loadLastBefore);
  return applied;
}

maker::QuotesEdits TForm1::AskAboutQuotesEdits() {
  FormSettingsControls controls(*this);
  return maker::AskAboutQuotesEdits(*core_, QuotesFile, controls, *ports_.dialogs);
}

bool TForm1::LoadSettingsText(const std::string& path, std::string* cause, bool* tooLarge) {
  const bool ours = path == SettingsFilePath;
  bool large = false;
  std::vector<std::string> lines;
  if (!maker::ReadSettingsFile(path, lines, cause, &large)) {
    if (ours && large) SettingsFileKept_ = true;
    if (tooLarge) *tooLarge = large;
    return false;
  }
  if (tooLarge) *tooLarge = false;
  platform::SetLines(IniFile, lines);
  if (ours) SettingsFileKept_ = false;
  return true;
}

void TForm1::ReadIniFile(const std::string& path) {
  platform::Dialogs& dialogs = *ports_.dialogs;
  if (common::FileExists(path)) {
    bool tooLarge = false;
    SettingsLoaded = LoadSettingsText(path, nullptr, &tooLarge) && ParseIniFile();
    if (tooLarge) {
      // No default file is offered: it would replace the file, which may
      // hold what the user needs.
      dialogs.ShowMessage("IniFile " + SettingsFilePath + " is larger than 1 MB, too large for a settings file: " +
                          "it is not read, and not written over when the program closes");
      return;
    }
  } else if (common::IsSpecialFile(path)) {
    // A FIFO or a device, directly or through a link: there, but no file to read.
    dialogs.ShowMessage("IniFile " + SettingsFilePath + " is not a regular file");
  } else {
    dialogs.ShowMessage("IniFile " + SettingsFilePath + " not found");
  }
  if (SettingsLoaded) return;
  if (!dialogs.Confirm("Could not load INI file. Make default file?")) return;
  MakeDefaultFile1Click();
  // A failure here leaves the program on the values it has.
  if (LoadSettingsText(SettingsFilePath)) {
    SettingsLoaded = true;
    ParseIniFile();
  }
}

void TForm1::IniFile1Click() {
  std::string cause;
  if (!LoadSettingsText(SettingsFilePath, &cause)) {
    ports_.dialogs->ShowMessage(maker::kCouldNotLoadFile + Failure(SettingsFilePath, cause));
    return;
  }
  AllEditorsInvisible();
  IniFile->setVisible(true);
  ParseIniFile();
}

void TForm1::IniFile2Click() {
  // The side picture belongs to the puzzle view alone.
  SideBitMap->setVisible(false);
  if (CharPoolIsInvisible()) ReappearCharPool();
  AllEditorsInvisible();
  IniFile->setVisible(true);
  Cluelist->setVisible(true);
  std::string cause;
  if (!LoadSettingsText(SettingsFilePath, &cause))
    ports_.dialogs->ShowMessage("Could not load: " + Failure(SettingsFilePath, cause));
}

void TForm1::ListLabelDblClick() { ParseIniFile(); }

// ---------------------------------------------------------------- writing

void TForm1::SetColorSettings() {
  FormSettingsControls controls(*this);
  std::vector<std::string> lines = IniLines();
  maker::SetColorSettings(lines, controls);
  SetIniLines(lines);
}

void TForm1::SetIniVariables() {
  FormSettingsControls controls(*this);
  maker::SettingsState state = StateOf(*this);
  std::vector<std::string> lines = IniLines();
  maker::SetIniVariables(lines, state, controls);
  SetIniLines(lines);
}

common::WinColor TForm1::SettingsColorOf(maker::SettingsColor which) { return FormSettingsControls(*this).Color(which); }

void TForm1::SetSettingsColor(maker::SettingsColor which, common::WinColor color) {
  FormSettingsControls(*this).SetColor(which, color);
}

void TForm1::SetFontSettings() {
  FormSettingsControls controls(*this);
  std::vector<std::string> lines = IniLines();
  maker::SetFontSettings(lines, controls);
  SetIniLines(lines);
}

void TForm1::PuzzleViewWithSettingsText() {
  PuzzleView();
  KeyWords->setVisible(false);
  IniFile->setVisible(true);
}

std::vector<std::string> TForm1::WriteSettingsIntoText() {
  FormSettingsControls controls(*this);
  maker::SettingsState state = StateOf(*this);
  std::vector<std::string> lines = IniLines();
  maker::SetColorSettings(lines, controls);
  maker::SetIniVariables(lines, state, controls);
  maker::SetFontSettings(lines, controls);
  SetIniLines(lines);
  return lines;
}

bool TForm1::SaveSettingsAtClose() {
  // The file refused at the read is left as it is.
  if (SettingsFileKept_) return true;
  try {
    const std::vector<std::string> lines = WriteSettingsIntoText();
    std::string cause;
    if (!maker::SaveSettingsFile(SettingsFilePath, lines, &cause))
      ports_.dialogs->ShowMessage(maker::kCouldNotSaveFile + Failure(SettingsFilePath, cause));
    PuzzleViewWithSettingsText();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TForm1::InitFile1Click() { SaveInitFile(maker::QuotesEdits::kAsk); }

void TForm1::SaveInitFile(maker::QuotesEdits quotesEdits) {
  platform::Dialogs& dialogs = *ports_.dialogs;
  // Counted before the values go in: putting them in makes the whole text 8-bit.
  const size_t lost = platform::qt::UnwritableAsPlainText(*IniFile);
  const std::vector<std::string> lines = WriteSettingsIntoText();
  SaveDialog1.title = "Save Initialization File";
  SaveDialog1.fileName = SettingsFilePath;
  // No to writing "?" writes nothing; the settings apply all the same, as after Cancel.
  if (dialogs.Execute(SaveDialog1, true) && platform::qt::MayWritePlainText(dialogs, lost)) {
    std::string cause;
    if (maker::SaveSettingsFile(SaveDialog1.fileName, lines, &cause)) {
      SettingsFilePath = SaveDialog1.fileName;
      SettingsFileKept_ = false;  // the user chose to write this file
      PuzzleViewWithSettingsText();
    } else {
      dialogs.ShowMessage(maker::kCouldNotSaveFile + Failure(SaveDialog1.fileName, cause));
    }
  }
  // Applied again after Cancel too, with the order and problem letters rebuilt.
  ParseIniFile(quotesEdits);
  maker::Tpuzzle& puzzle = core_->Puzzle;
  puzzle.ReverseFrequency = Reversed(puzzle.Frequency);
  core_->FillRankGrid(puzzle.ReverseFrequency);
  core_->SetProblemSet(puzzle.ReverseFrequency);
  GridsChanged();
}

void TForm1::SaveIniFile1Click() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  SaveDialog1.fileName = SettingsFilePath;
  if (!dialogs.Execute(SaveDialog1, true)) return;
  if (!platform::qt::MayWritePlainText(dialogs, platform::qt::UnwritableAsPlainText(*IniFile))) return;
  const std::string chosen = SaveDialog1.fileName;
  std::string cause;
  if (maker::SaveSettingsFile(chosen, IniLines(), &cause)) {
    SettingsFilePath = chosen;
    SettingsFileKept_ = false;  // the user chose to write this file
  } else {
    dialogs.ShowMessage("Could not save " + Failure(chosen, cause));
  }
}

void TForm1::MakeDefaultFile1Click() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  platform::SetLines(OutputEditor, maker::DefaultSettingsLines(QuotesFile, WordListFiles));
  // Both answers save the editor as plain text, whatever its mode.
  const std::vector<std::string> text = platform::GetLines(OutputEditor);
  std::string cause;
  if (dialogs.Confirm("Save as your default INI file?")) {
    if (maker::SaveSettingsFile(SettingsFilePath, text, &cause)) {
      SettingsFileKept_ = false;  // the user chose to replace it
    } else {
      dialogs.ShowMessage("Could not save " + Failure(SettingsFilePath, cause));
    }
    ParseIniFile();
    return;
  }
  SaveDialog1.fileName = SettingsFilePath;
  if (dialogs.Execute(SaveDialog1, true) && !maker::SaveSettingsFile(SaveDialog1.fileName, text, &cause))
    dialogs.ShowMessage("Could not save " + Failure(SaveDialog1.fileName, cause));
}

}  // namespace maker_gui
