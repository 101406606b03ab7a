// The general settings window: its controls at their places, the browsing
// and colour and font handlers, "Close" and the steps of "Save Ini".
#include "maker/gui/settings_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>
#include <algorithm>

#include "common/number.h"
#include "common/paths.h"
#include "common/text.h"
#include "maker/core/lists.h"
#include "maker/gui/control_files.h"
#include "maker/gui/form1.h"
#include "maker/gui/print_settings_controls.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/window_placement.h"

namespace maker_gui {

namespace {

// These are the design size of the window. FormCreate later shrinks the height to fit the window
// without its caption bar.
constexpr int kWidth = 579;
constexpr int kHeight = 454;
// The caption bar's share of the window's height, given to nothing.
constexpr int kCaptionHeight = 40;
// What the bottom row needs beyond that client area: the copyright frame
// and edit end at 417, and a few pixels keep them off the edge.
constexpr int kBottomRowSpace = 11;
// This count is used when the problem-count edit is blank or does not parse, and it matches the
// "14" the edit starts with.
constexpr int kDefaultProblemCount = 14;

std::string TextOf(const QLineEdit* edit) { return platform::FromQString(edit->text()); }

// An edit with its caption just above it, as a labelled edit shows.
QLineEdit* LabelledEdit(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height = 21) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  // The caption is 16 pixels tall and ends where the edit begins. It is at least 100 wide, so a
  // caption over a narrow edit is not clipped to the edit's width. For example, Num Problems at
  // 472 with width 41 gets a label from 472 to 572.
  label->setGeometry(left, top - 16, std::max(width, 100), 16);
  auto* edit = platform::PlaceControl(new QLineEdit(parent), name, left, top, width, height);
  label->setBuddy(edit);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height) {
  return platform::PlaceControl(new QPushButton(caption, parent), name, left, top, width, height);
}

// A pixel size, not a point size, keeps the text the same size as the fixed pixel geometry of the
// controls.
QFont PixelFont(const char* family, int pixels) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  return f;
}

}  // namespace

// Building, binding and FormCreate run in that order. Until Attach, form_ is null, so FormCreate
// only resizes the window here.
TSettingsForm::TSettingsForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("SettingsForm");
  resize(kWidth, kHeight);
  // As in the main window: Arial's substitute keeps the captions of the
  // fixed-size controls whole, the general one is too wide.
  setFont(PixelFont("Arial", 11));
  platform::SetBackgroundColor(this, common::kClMoneyGreen);
  BuildControls();
  bindHandlers();
  FormCreate();
}

void TSettingsForm::BuildControls() {
  HeadingLabel = platform::PlaceControl(new QLabel("General Settings in Initialization File", this), "HeadingLabel",
                                        20, 8, 540, 32);
  HeadingLabel->setFont(PixelFont("Arial", 27));
  // The palette is copied from the heading alone, so only the heading's text turns red.
  QPalette red = HeadingLabel->palette();
  red.setColor(QPalette::WindowText, platform::WinColorToQColor(common::kClRed));
  HeadingLabel->setPalette(red);

  QuotenameEdit = LabelledEdit(this, "QuotenameEdit", "Quotes Filename", 20, 60, 224);
  // Slot 0 is null so that n from 1 to 4 indexes names, captions, ListNameEdit and WordListFiles
  // alike. For example, list 2 sits at top 140.
  const char* const listNames[] = {nullptr, "List1NameEdit", "List2NameEdit", "List3NameEdit", "List4NameEdit"};
  const char* const listCaptions[] = {nullptr, "Wordlist 1 Filename", "Wordlist 2 Filename", "Wordlist 3 Filename",
                                      "Wordlist 4 Filename"};
  for (int n = 1; n <= 4; ++n)
    ListNameEdit[n] = LabelledEdit(this, listNames[n], listCaptions[n], 20, 60 + 40 * n, 224);
  StartupEdit = LabelledEdit(this, "StartupEdit", "Startup Directory", 20, 260, 224);
  DictDirEdit = LabelledEdit(this, "DictDirEdit", "Dictionary Directory", 20, 300, 224);
  DblClickLabel = platform::PlaceControl(new QLabel("(Dbl-click above to Browse)", this), "DblClickLabel", 24, 324,
                                         200, 16);

  FormColorButton = Button(this, "FormColorButton", "Background Color", 420, 52, 137, 25);
  QuotesColorButton = Button(this, "QuotesColorButton", "Quotes Color", 420, 80, 137, 25);
  EditorColorButton = Button(this, "EditorColorButton", "Editor Color", 420, 108, 137, 25);
  QuoteWindowColor = Button(this, "QuoteWindowColor", "Quote Window Color", 420, 156, 137, 25);
  GridColorButton = Button(this, "GridColorButton", "Puzzle Grid Color", 420, 184, 137, 25);
  CluesColorButton = Button(this, "CluesColorButton", "Clues Color", 420, 212, 137, 25);
  KeywordColorButton = Button(this, "KeywordColorButton", "Answers Font", 272, 164, 129, 25);
  GridFontButton = Button(this, "GridFontButton", "Puzzle Grid Font", 270, 192, 131, 25);
  CluefontButton = Button(this, "CluefontButton", "Clues Font", 270, 220, 131, 25);

  SaveIniButton = Button(this, "SaveIniButton", "Save Ini", 436, 244, 113, 34);
  SaveIniButton->setFont(PixelFont("Arial", 21));
  SaveIniButton->setStyleSheet("color: #0000ff");
  SpeedButton1 = Button(this, "SpeedButton1", "Close", 436, 284, 113, 34);
  QFont closeFont = SpeedButton1->font();
  closeFont.setPixelSize(24);
  SpeedButton1->setFont(closeFont);
  SpeedButton1->setStyleSheet("color: #ff0000");

  // The folder list lies over the font buttons while it shows.
  DirectoryListBox1 = platform::PlaceControl(new platform::FolderListBox(this), "DirectoryListBox1", 256, 48, 149, 209);
  // The folder list stays hidden until the startup or dictionary edit is double-clicked.
  DirectoryListBox1->hide();
  AcceptButton = Button(this, "AcceptButton", "Accept", 256, 268, 65, 25);
  Accept2Button = Button(this, "Accept2Button", "Accept", 328, 268, 65, 25);
  // Which Accept button is showing records which edit the folder list fills (see
  // DirectoryListBox1Change), so both start hidden.
  AcceptButton->hide();
  Accept2Button->hide();

  LoadLastCheck = platform::PlaceControl(new QCheckBox("Load Last File", this), "LoadLastCheck", 256, 296, 160, 17);
  LaunchAtStartupCheckbox = platform::PlaceControl(new QCheckBox("Launch at Windows Startup", this),
                                                   "LaunchAtStartupCheckbox", 256, 316, 170, 17);
  LetFreqLabel = LabelledEdit(this, "LetFreqLabel", "Letter Frequency String", 252, 356, 209);
  NumProbsEdit = LabelledEdit(this, "NumProbsEdit", "Num Problems", 472, 348, 41);
  // This is a placeholder until FillFromSettings writes the puzzle's own count.
  NumProbsEdit->setText("14");
  CopyrightEdit = LabelledEdit(this, "CopyrightEdit", "Copyright String", 252, 396, 209);
  CopyrightEdit->setText(platform::ToQString("\xA9 2003 by"));
  CopyrightSymbolButton = Button(this, "CopyrightSymbolButton", platform::ToQString("\xA9"), 472, 396, 25, 21);
  AddCopyrightPlacementControls(this);
}

void TSettingsForm::bindHandlers() {
  const std::pair<QLineEdit*, void (TSettingsForm::*)()> edits[] = {
      {QuotenameEdit, &TSettingsForm::QuotenameEditDblClick},
      {ListNameEdit[1], &TSettingsForm::List1NameEditDblClick},
      {ListNameEdit[2], &TSettingsForm::List2NameEditDblClick},
      {ListNameEdit[3], &TSettingsForm::List3NameEditDblClick},
      {ListNameEdit[4], &TSettingsForm::List4NameEditDblClick},
      {StartupEdit, &TSettingsForm::StartupEditDblClick},
      {DictDirEdit, &TSettingsForm::DictDirEditDblClick},
  };
  // The member pointer is copied into the lambda, because a structured binding cannot be captured
  // by reference past the loop.
  for (const auto& [edit, slot] : edits) platform::OnDoubleClick(edit, [this, h = slot] { (this->*h)(); });

  const std::pair<QPushButton*, void (TSettingsForm::*)()> buttons[] = {
      {AcceptButton, &TSettingsForm::AcceptButtonClick},
      {Accept2Button, &TSettingsForm::Accept2ButtonClick},
      {FormColorButton, &TSettingsForm::FormColorButtonClick},
      {QuotesColorButton, &TSettingsForm::QuotesColorButtonClick},
      {EditorColorButton, &TSettingsForm::EditorColorButtonClick},
      {QuoteWindowColor, &TSettingsForm::QuoteWindowColorClick},
      {GridColorButton, &TSettingsForm::GridColorButtonClick},
      {CluesColorButton, &TSettingsForm::CluesColorButtonClick},
      {KeywordColorButton, &TSettingsForm::KeywordColorButtonClick},
      {CopyrightSymbolButton, &TSettingsForm::CopyrightSymbolButtonClick},
      {SpeedButton1, &TSettingsForm::SpeedButton1Click},
      {SaveIniButton, &TSettingsForm::SaveIniButtonClick},
  };
  for (const auto& [button, slot] : buttons) connect(button, &QPushButton::clicked, this, slot);
  connect(DirectoryListBox1, &platform::FolderListBox::directoryChanged, this,
          &TSettingsForm::DirectoryListBox1Change);
}

// FormCreate runs again now that form_ is set, so the controls take the attached window's values.
void TSettingsForm::Attach(TForm1* form, platform::Dialogs* dialogs) {
  form_ = form;
  dialogs_ = dialogs;
  FormCreate();
}

void TSettingsForm::FormCreate() {
  // No caption bar: the client area is the window less the caption's height.
  resize(kWidth, kHeight - kCaptionHeight + kBottomRowSpace);
  FillFromSettings();
}

void TSettingsForm::FillFromSettings() {
  // Without an attached main window the controls keep their built-in texts.
  if (!form_) return;
  TForm1& f = *form_;
  maker::MakerCore& core = f.Core();
  QuotenameEdit->setText(platform::ToQString(f.QuotesFile));
  for (int n = 1; n <= 4; ++n) ListNameEdit[n]->setText(platform::ToQString(f.WordListFiles[n]));
  StartupEdit->setText(platform::ToQString(f.PuzzleFolder));
  ShowDictionaryFolder();
  LetFreqLabel->setText(platform::ToQString(core.FrequencySetting));
  NumProbsEdit->setText(platform::ToQString(common::IntToStr(core.Puzzle.NumProblems)));
  CopyrightEdit->setText(platform::ToQString(core.CopyrightText));
  LoadLastCheck->setChecked(f.LoadLastFile);
  LaunchAtStartupCheckbox->setChecked(core.LaunchAtStartup);
}

// The program folder is shown when the folder is empty. Close or Save Ini then reads this text
// back through TakeDictionaryEdit, so the core ends up holding that folder with a trailing
// separator.
void TSettingsForm::ShowDictionaryFolder() {
  if (!form_) return;
  const std::string& folder = form_->Core().DictionaryFolder;
  // No dictionary folder yet means the program folder, which the edit shows.
  DictDirEdit->setText(platform::ToQString(folder.empty() ? common::ProgramFolder() : folder));
}

// Only the controls whose settings changed are refreshed, so other unsaved edits in the window
// stay as typed.
void TSettingsForm::SettingsRead(bool dictionaryChanged, bool loadLastChanged) {
  if (!form_) return;
  if (dictionaryChanged) ShowDictionaryFolder();
  if (loadLastChanged) LoadLastCheck->setChecked(form_->LoadLastFile);
}

void TSettingsForm::ShowOverMainWindow() {
  if (!form_) return;
  LaunchAtStartupCheckbox->setChecked(form_->Core().LaunchAtStartup);
  QWidget* main = form_->window();
  // The window is centred on the main window's frame. For example, a centre of (800,500) and a
  // size of 579 by 425 give a top-left corner of (511,288).
  move(main->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  // Kept above the main window (not above every window) while both show.
  platform::KeepAbove(this, main);
  show();
  raise();
  activateWindow();
}

// ---------------------------------------------------------------- browsing

void TSettingsForm::BrowseFile(QLineEdit* edit, std::string& value) {
  // The dialog starts at the current value. Cancel changes nothing. OK writes straight into the
  // main window's field as well as the edit, before any Close or Save Ini.
  if (!dialogs_) return;
  OpenDialog2.fileName = value;
  if (!dialogs_->Execute(OpenDialog2, false)) return;
  value = OpenDialog2.fileName;
  edit->setText(platform::ToQString(value));
}

void TSettingsForm::QuotenameEditDblClick() {
  if (form_) BrowseFile(QuotenameEdit, form_->QuotesFile);
}
void TSettingsForm::List1NameEditDblClick() {
  if (form_) BrowseFile(ListNameEdit[1], form_->WordListFiles[1]);
}
void TSettingsForm::List2NameEditDblClick() {
  if (form_) BrowseFile(ListNameEdit[2], form_->WordListFiles[2]);
}
void TSettingsForm::List3NameEditDblClick() {
  if (form_) BrowseFile(ListNameEdit[3], form_->WordListFiles[3]);
}
void TSettingsForm::List4NameEditDblClick() {
  if (form_) BrowseFile(ListNameEdit[4], form_->WordListFiles[4]);
}

// The list is raised because it overlaps the font buttons. Hiding the other Accept button leaves a
// single target edit for DirectoryListBox1Change.
void TSettingsForm::ShowFolderList(QPushButton* shown, QPushButton* hidden) {
  DirectoryListBox1->show();
  DirectoryListBox1->raise();
  shown->show();
  hidden->hide();
}

void TSettingsForm::StartupEditDblClick() { ShowFolderList(AcceptButton, Accept2Button); }
void TSettingsForm::DictDirEditDblClick() { ShowFolderList(Accept2Button, AcceptButton); }

void TSettingsForm::DirectoryListBox1Change() {
  const QString folder = platform::ToQString(DirectoryListBox1->Directory());
  // Accept2Button is tested first. ShowFolderList keeps at most one of the two visible, so only
  // one edit is filled.
  if (!Accept2Button->isHidden()) {
    DictDirEdit->setText(folder);
  } else if (!AcceptButton->isHidden()) {
    StartupEdit->setText(folder);
  }
}

void TSettingsForm::AcceptButtonClick() {
  // The edit keeps the last folder picked. Nothing reaches the main window until Close or Save
  // Ini.
  DirectoryListBox1->hide();
  AcceptButton->hide();
}

void TSettingsForm::Accept2ButtonClick() {
  DirectoryListBox1->hide();
  Accept2Button->hide();
}

// ---------------------------------------------------------------- colours and font

void TSettingsForm::ChooseColor(maker::SettingsColor which) {
  if (!form_ || !dialogs_) return;
  // The dialog opens on the colour in use, and the colour is applied only when the dialog returns
  // true.
  ColorDialog1 = form_->SettingsColorOf(which);
  if (dialogs_->ChooseColor(ColorDialog1)) form_->SetSettingsColor(which, ColorDialog1);
}

void TSettingsForm::FormColorButtonClick() { ChooseColor(maker::SettingsColor::kForm); }
void TSettingsForm::QuotesColorButtonClick() { ChooseColor(maker::SettingsColor::kQuotesEditor); }
void TSettingsForm::EditorColorButtonClick() { ChooseColor(maker::SettingsColor::kOutputEditor); }
void TSettingsForm::QuoteWindowColorClick() { ChooseColor(maker::SettingsColor::kQuoteWindow); }
void TSettingsForm::GridColorButtonClick() { ChooseColor(maker::SettingsColor::kPuzzleGrid); }
void TSettingsForm::CluesColorButtonClick() { ChooseColor(maker::SettingsColor::kClueList); }

void TSettingsForm::KeywordColorButtonClick() {
  // Despite the button's name, this picks the font of the answers (KeyWords) shown in the main
  // window.
  if (!form_ || !dialogs_) return;
  FontDialog1 = platform::QFontToFontSpec(form_->KeyWords->font());
  if (!dialogs_->ChooseFont(FontDialog1)) return;
  form_->KeyWords->setFont(platform::FontSpecToQFont(FontDialog1));
  // The printed solution letters follow; the Key Font button and the grid
  // view keep the font they show.
  form_->KeyPrintFont = FontDialog1;
}

// The symbol is put in front of the current text, so each click adds one more.
void TSettingsForm::CopyrightSymbolButtonClick() { CopyrightEdit->setText(platform::ToQString("\xA9") + CopyrightEdit->text()); }

// ---------------------------------------------------------------- the edits taken over

void TSettingsForm::TakeFrequencyEdit() {
  if (!form_ || !dialogs_) return;
  // The trimmed text is written back before the loop, so the edit shows what is checked. For
  // example, "ETAOIN" (6 letters) opens the box prefilled with "ETAOIN". An answer of any other
  // length leaves the order as it was and asks again; letters and repeats are not checked.
  std::string order = common::Trim(TextOf(LetFreqLabel));
  LetFreqLabel->setText(platform::ToQString(order));
  // Only the length counts; Cancel gives back the edit's text, which brings
  // the box back.
  while (order.size() != static_cast<size_t>(maker::kLetters)) {
    std::string answer = order;
    dialogs_->InputBox("Letter Frequency", "Enter 26 letters exaclty", answer);
    answer = common::Trim(answer);
    if (answer.size() == static_cast<size_t>(maker::kLetters)) {
      order = answer;
      LetFreqLabel->setText(platform::ToQString(order));
    }
  }
  form_->Core().FrequencySetting = order;
}

void TSettingsForm::TakeProblemCountEdit() {
  if (!form_) return;
  // A blank edit shows 14 again but leaves the core's count unchanged. Text that does not parse,
  // such as "abc", stores 14 while the edit keeps "abc".
  const std::string text = common::Trim(TextOf(NumProbsEdit));
  NumProbsEdit->setText(platform::ToQString(text));
  if (text.empty()) {
    NumProbsEdit->setText(platform::ToQString(common::IntToStr(kDefaultProblemCount)));
    return;
  }
  form_->Core().Puzzle.NumProblems = common::ParseIntOr(text, kDefaultProblemCount);
}

void TSettingsForm::TakeStartupEdit() {
  if (!form_) return;
  // A folder ends in its separator, as the letter files are joined to it directly.
  const std::string folder = common::IncludeTrailingSlash(TextOf(StartupEdit));
  StartupEdit->setText(platform::ToQString(folder));
  // The folder goes to StartupFolder, not PuzzleFolder.
  form_->StartupFolder = folder;
}

void TSettingsForm::TakeDictionaryEdit() {
  if (!form_) return;
  std::string folder = TextOf(DictDirEdit);
  // Blanks stay as they are; blanks around a folder would become part of
  // its name, so they go before the separator is added.
  if (!common::Trim(folder).empty()) {
    // For example, "  /dict " becomes "/dict/". Text made only of blanks is stored untrimmed.
    folder = common::IncludeTrailingSlash(common::Trim(folder));
    DictDirEdit->setText(platform::ToQString(folder));
  }
  form_->Core().DictionaryFolder = folder;
}

// ---------------------------------------------------------------- Close and Save Ini

void TSettingsForm::SpeedButton1Click() {
  if (form_) {
    TForm1& f = *form_;
    f.QuotesFile = TextOf(QuotenameEdit);
    for (int n = 1; n <= 4; ++n) f.WordListFiles[n] = TextOf(ListNameEdit[n]);
    f.StartupFolder = TextOf(StartupEdit);
    TakeDictionaryEdit();
    f.Core().CopyrightText = TextOf(CopyrightEdit);
  }
  hide();
}

void TSettingsForm::SaveIniButtonClick() {
  if (!form_ || !dialogs_) return;
  TForm1& f = *form_;
  maker::MakerCore& core = f.Core();
  // The values in use go into the settings text first; step 8 writes the
  // ones taken over here again.
  f.SetColorSettings();
  // This is set before SetIniVariables, unlike the values taken over below, so that call already
  // sees the check box's state.
  core.LaunchAtStartup = LaunchAtStartupCheckbox->isChecked();
  f.SetIniVariables();

  f.QuotesFile = TextOf(QuotenameEdit);
  for (int n = 1; n <= 4; ++n) f.WordListFiles[n] = TextOf(ListNameEdit[n]);
  core.CopyrightText = TextOf(CopyrightEdit);
  // This step can keep asking for input until the order has exactly maker::kLetters letters, and
  // only then does the rest of the save go on.
  TakeFrequencyEdit();
  TakeProblemCountEdit();
  TakeStartupEdit();
  TakeDictionaryEdit();
  f.LoadLastFile = LoadLastCheck->isChecked();

  // Unsaved quotes edits are asked about once, before anything reloads the
  // editor; when their save fails they stay, and no later step drops them.
  const maker::QuotesEdits quotesEdits = f.AskAboutQuotesEdits();
  f.SaveInitFile(quotesEdits);
  // The word lists are reloaded from the file names just taken from the edits.
  f.ReloadWordLists1Click();

  // The quotes editor is reloaded from QuotesFile unless the answer was to keep the edits. On
  // success, PuzzleFolder follows the file's folder when the name has one. On failure, the message
  // adds the cause when one is found, and IniFile2Click runs.
  if (quotesEdits != maker::QuotesEdits::kKeep) {
    std::string error;
    if (LoadFileIntoControl(*f.QuotesEditor, f.QuotesFile, &error)) {
      core.QuotesChanged = false;  // the file as stored: nothing to save
      const std::string folder = common::ExtractFilePath(f.QuotesFile);
      if (!folder.empty()) f.PuzzleFolder = folder;
    } else {
      const std::string cause = maker::CauseOf(f.QuotesFile, error);
      dialogs_->ShowMessage(maker::kCouldNotLoadFile + f.QuotesFile + (cause.empty() ? "" : ": " + cause));
      f.IniFile2Click();
    }
  }
  // The button's pressed look is released before the window hides.
  SaveIniButton->setDown(false);
  hide();
}

}  // namespace maker_gui
