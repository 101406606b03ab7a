// The puzzle maker's main window TForm1: its controls mirror the core's
// grids, its creation handler runs the start-up steps and its close handler
// the shut-down questions. Layout, menus and views live in form1_*.cpp.
#pragma once
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "maker/core/answers.h"
#include "maker/core/legality.h"
#include "common/colour.h"
#include "common/font.h"
#include "maker/core/maker.h"
#include "maker/core/settings.h"
#include "maker/core/text_exports.h"
#include "platform/ports/platform.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"
#include "maker/core/candidates.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTextEdit;
class QAction;
class QAbstractButton;
class QMenu;
class QCheckBox;
class QRadioButton;
class QListWidget;
class QShortcut;

namespace maker_gui {

class TListEditForm;
class TProblemsForm;
class TSettingsForm;
class TBitmapForm;
class TPrintSettingsForm;
class TShortCutsForm;
class PrintPreviewOverlay;
class TManualEntry;
class TBrowseForm;

// The quotes editor: a memo that reports single and double clicks after its
// own handling has placed the caret, on a text in its document or held.
class QuotesMemo : public platform::LinesTextEdit {
  Q_OBJECT
 public:
  using platform::LinesTextEdit::LinesTextEdit;
 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void HeldMouseReleased(QMouseEvent* e) override;
  void HeldMouseDoubleClicked(QMouseEvent* e) override;
};

// How a save that the close questions asked for ended.
// Declined: the user chose not to write characters plain text cannot hold.
enum class SaveOutcome { Saved, Cancelled, Failed, NothingToSave, Declined };

class TForm1 : public QMainWindow, public maker::MakerViews {
  Q_OBJECT
  // --- candidates: scans, sorts, status lines, frequency and rarity ---
 public slots:
  void Scan1Click();
  void SpeedButton2Click();
  void KeyWordsDblClick();
  void CandidateStatusBarDblClick();
  void ScanList11Click();
  void ScanList21Click();
  void ScanList31Click();
  void ScanList41Click();
  void ConditionsKeyDown(int key);
  void ConditionsDblClick();
  void ConditionsCheckboxClick();
  void ToggleConditons1Click();
  void ToggleConditonsXClick();
  void MinEditChange();
  void MaxEditChange();
  void MinEditDblClick();
  void MaxEditDblClick();
  void ScanConditionalClick();
  void SortbyLength1Click();
  void SortbyVowelcount1Click();
  void SortbyConsonantCount1Click();
  void SortbyVowelPercent1Click();
  void SortbyProblemChars1Click();
  void SortbyPrimaryProblemChars1Click();
  void SortbyRarityScore1Click();
  void CandidatesClick();
  void StatusBar1DblClick();
  void LetterFrequency1Click();
  void SetRarityColors1Click();
  void SetraritycolorstoDict1Click();

 public:
  // The candidate test for the current answer row with the bottom row's conditions.
  bool IsCandidate(const std::string& word, bool useConditions) const;
  maker::CandidateConditions CurrentConditions() const;
  // Loads the current answer's letter file into source and adds its candidates to destination.
  void ScanDictionary(platform::LineListView* source, platform::LineListView* destination, bool useConditions,
                      const maker::WordTest& alsoPasses = {});
  // Candidates of word list n (1..4), or the notice lines of an empty result.
  void ScanWordlist(int n);
  bool SearchList1(const platform::LineListView* list, const std::string& key, int& index) const;
  void SortbyProblemChars(platform::LineListView* list, bool all);
  void GiveHint(const std::string& message);
  void report(const std::string& text);

 private:
  void bindCandidateHandlers();
  void RefreshCharStatus();
  void ApplyRarityColors();
  common::WinColor CandsRarityColor(char letter) const;
  void StartRarityColors();
  void ScanListClick(int n);
  void ReplaceCandidates(const std::vector<std::string>& entries);
  void PlaySound(const char* name);
  void SetPanel(QWidget* bar, int panel, const std::string& text);
  // --- end of candidates ---

 public:
  // exePath is the absolute path of the running program, args its arguments.
  TForm1(const platform::Ports& ports, std::string exePath, std::vector<std::string> args,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // The creation handler; the program calls it right after construction,
  // before any other window exists.
  void FormCreate();
  // The shut-down steps; false keeps the window open (a requested save failed).
  bool FormClose();
  // The window caption for a puzzle file name.
  void SetCaption(const std::string& name);
  // Trims the Must Have letters to the pool (after a word is laid in).
  void FixConditions();

  maker::MakerCore& Core() { return *core_; }

  // Program-wide values of the start-up.
  std::string ExePath;
  std::string PuzzleFolder;
  std::string SettingsFilePath;
  std::string CurrentHelpFile;
  std::string StartupFolder;
  std::string SolverProgram;
  std::string QuoteWindowFile;
  bool PrinterReady = true;
  // Settings the start-up reads (the settings file fills them).
  std::string LastPuzzleFile = "puzzle1.qlt";
  bool LoadLastFile = true;
  std::string QuotesFile = "quotes.txt";
  platform::FileDialog OpenDialog1;
  platform::FileDialog SaveDialog1;

 public slots:
  void QuotesEditorDblClick();
  void QuotesEditorClick();
  void MakePuzzleofCurrentLine1Click();
  void QuotesEditorChange();
  void ExitProgram1Click();
  void SpeedButton1Click();
  void RankSortButtonClick();
  void SortPoolButtonClick();
  void CharPoolGridDblClick();
  void RankGridDblClick();
  void PoolNumSortGridDblClick();
  void ConditionsChange();
  void CharPoolPopupPopup();
  void LockPopupClick();

  // --- main window layout and views ---
  void PuzzleViewButtonClick();
  void GridButtonClick();
  void QuotesViewButtonClick();
  void OutPutViewButtonClick();
  void Puzzle3Click();
  void Grid1Click();
  void Quotes3Click();
  void Output1Click();
  void NumberMap1Click();
  void test1Click();
  void NumberGridDblClick();
  void Wordlist1ButtonClick();
  void WordList2ButtonClick();
  void Wordlist3ButtonClick();
  void Wordlist4ButtonClick();
  void ClueListButtonClick();
  void CandidateButtonClick();
  void Short1Click();
  void Wordwrap3Click();
  void SoundToggle1Click();
  void QuotesEditorKeyPress();
  void PuzzlebyBrowsing1Click();

 public:
  // The open and save dialogs report each folder the user moves to.
  void OpenDialog1FolderChange(const std::string& folder);
  void SaveDialog1FolderChange(const std::string& folder);
  // View operations other parts of the program call.
  void AllListsInvisible();
  bool AllListsAreInivisible() const;
  void AllEditorsInvisible();
  void ClearStatusArea();
  void ClearBottomArea();
  void QuotesView();
  void OutPutView();
  void CandidatesView();
  void SetListView(int32_t n);
  void UpdateListLabel(int n);
  bool CharPoolIsInvisible() const;
  void RepaintCharPool();
  // Names of the lists' files, shown by the list caption.
  std::string OutputFile;
  std::string WordListFiles[5] = {"", "words1.txt", "words2.txt", "words3.txt", "words4.txt"};
  bool OutputShort = false;
  bool DistributionShown = false;
  bool FirstPuzzleView = true;
  bool SearchRunning = false;
  // The main menu's and pop-up menus' items by object name (nullptr if none).
  QAction* MenuItem(const char* name) const;
  // Enables a command once its work is wired (also the key of a hidden item).
  void EnableCommand(const char* name, bool enabled = true);
  // Wires each named menu command to its handler (once) and enables it.
  void BindCommands(std::span<const std::pair<const char*, void (TForm1::*)()>> commands);
  // --- end of main window layout and views ---

 protected:
  void closeEvent(QCloseEvent* event) override;

  // Work that later parts of the program fill; tests stand in for them.
  virtual void LoadIniFile1Click();
  virtual bool SimplySaveIniFile();  // false when the file could not be written
  virtual SaveOutcome Quotes2Click();
  virtual SaveOutcome Puzzle2Click();
  virtual void SimplyLoadPuzzle();
  virtual void resetHeuristicSearch();
  virtual void BindPrintFonts();
  virtual void InitRarityColors();
  virtual void Basics1Click();
  virtual void ShowGridControlsOnly();
  virtual void GridView();
  virtual void PuzzleView();
  virtual void RestoreStatusArea();
  virtual void ClearBottomGridControls();
  virtual void RestoreBottomArea();
  virtual void UpdatePrintStatusBar();
  virtual void PrintToScreen();
  virtual void SetBitmapFormGridSize(int cols, int rows);
  // --- main window layout and views: later work ---
  virtual void UnHighlightCells();
  virtual void UnHighlightWords();
  virtual void DistributionButtonClick();
  virtual void SqueezeGrid1Click();
  virtual void StretchGrid1Click();
  virtual void ShowPuzzleBrowser();
  virtual void AddanItem1Click();
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Registers the puzzle file type; reports a refusal and goes on.
  void RegisterExtension(const std::string& extension);
  bool LoadQuoteWindowRtf(const std::string& path);

  // Pool views.
  void AlphaSortView();
  void RankView();
  void NumSortView();
  void ReappearCharPool();

  // MakerViews
  void ShowQuoteLine(const std::string& line) override;
  void SetStatusPanel(int panel, const std::string& text) override;
  void TurnOffHeuristicButton() override;
  void InitClueList(int n) override;
  void UpdateCharStatus() override;
  void GridsChanged() override;
  void DisappearCharPool() override;
  void GridShapeChanged() override;
  void ShowNewPuzzleViews() override;
  // A new or loaded puzzle starts on its first answer, at the cell a click
  // on that row picks.
  void SelectFirstAnswer();
  void FillManualEntry(const std::string& work, const std::string& author, const std::string& quotation) override;

  platform::Ports ports_;
  std::vector<std::string> args_;
  std::unique_ptr<maker::MakerCore> core_;
  bool exitRequested_ = false;

 private:
  void BuildControls();
  void bindHandlers();
  std::string CaretLine() const;
  void ShowSortButton(QPushButton* shown);
  // The pool views' highlighting: Must Have letters and locked letters.
  void PaintPoolGrids();
  void PoolViewDblClick(QTableWidget* grid, bool letterFromColumn0);

  QTextEdit* QuoteWindow = nullptr;
  QuotesMemo* QuotesEditor = nullptr;
  QTableWidget* KeyWords = nullptr;
  QTableWidget* NumberGrid = nullptr;
  QTableWidget* PuzzleGrid = nullptr;
  QTableWidget* CharPoolGrid = nullptr;
  QTableWidget* RankGrid = nullptr;
  QTableWidget* PoolNumSortGrid = nullptr;
  QPushButton* RankSortButton = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SortPoolButton = nullptr;
  QLineEdit* CellSizeEdit = nullptr;
  QLineEdit* Conditions = nullptr;
  QLabel* QuoteFontLabel = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanels[4] = {};
  QStatusBar* PrintStatusBar2 = nullptr;
  QLabel* PrintStatusPanels[3] = {};
  QMenu* QuoteEditorPopup = nullptr;
  QMenu* CharPoolPopup = nullptr;
  QAction* LockPopup = nullptr;
  QAction* MakePuzzleofCurrentLine1 = nullptr;
  QAction* ExitProgram1 = nullptr;

  // --- main window layout and views ---
  void BuildLayout();
  void BuildMenus();
  void BuildPopups();
  void bindViewHandlers();
  void ListButtonClick(int n);
  void NarrowWideOutput();
  // The pressed view and list buttons and the list caption name what shows,
  // however the view came about.
  void NameShownView();
  void PressShownButtons();
  QAbstractButton* ShownViewButton() const;
  QAbstractButton* ShownListButton() const;
  std::string WordListCaption(int n) const;
  std::string QuotesListCaption() const;
  void PlayChimes();
  void ShowOrientationCaption();
  void bindAppearanceHandlers();
  // The colour and font dialogs keep their last choice between uses.
  common::WinColor LastColor_ = 0;
  common::FontSpec LastFont_;
  QWidget* Central = nullptr;
  QListWidget* SwapListBox = nullptr;
  QStatusBar* CharStatus1 = nullptr;
  QStatusBar* CharStatus2 = nullptr;
  QStatusBar* PrintStatusBar1 = nullptr;
  QStatusBar* SearchStatusBar = nullptr;
  QStatusBar* CandidateStatusBar = nullptr;
  QPushButton* HeuristicButton = nullptr;
  QLabel* WListLabel = nullptr;
  QLabel* ListLabel = nullptr;
  QLineEdit* AddListItemEdit = nullptr;
  QLineEdit* LabeledEdit1 = nullptr;
  QLabel* LabeledEdit1Label = nullptr;
  QPushButton* OrentationButton = nullptr;
  QPushButton* PrintNowButton = nullptr;
  QPushButton* PrintSettingsButton = nullptr;
  QPushButton* DistributionButton = nullptr;
  QCheckBox* MakeKeyCheckbox = nullptr;
  QCheckBox* PrintHelpCheckbox = nullptr;
  QCheckBox* FixedCellSizeCheckBox = nullptr;
  QPushButton* GridSqueezeButton = nullptr;
  QPushButton* GridStretchButton = nullptr;
  QRadioButton* GridOnlyButton = nullptr;
  QRadioButton* CluesOnlyButton = nullptr;
  QRadioButton* PrintBothButton = nullptr;
  QPushButton* TinyPrintFontButton = nullptr;
  QPushButton* KeyFontButton = nullptr;
  QPushButton* ClueFontButton = nullptr;
  QPushButton* NumberfontButton = nullptr;
  QPushButton* HelpFontButton = nullptr;
  QTextEdit* OutputEditor = nullptr;
  QTextEdit* IniFile = nullptr;
  QTextEdit* HelpFile = nullptr;
  platform::LineListView* Candidates = nullptr;
  platform::SortedListBox* Wordlist[5] = {};
  QTextEdit* Cluelist = nullptr;
  QLabel* SideBitMap = nullptr;
  QPushButton* PuzzleViewButton = nullptr;
  QPushButton* GridButton = nullptr;
  QPushButton* QuotesViewButton = nullptr;
  QPushButton* OutPutViewButton = nullptr;
  QLabel* ConditionsLabel = nullptr;
  QLabel* MaxLabel = nullptr;
  QSpinBox* MinEdit = nullptr;
  QLabel* MinLabel = nullptr;
  QSpinBox* MaxEdit = nullptr;
  QCheckBox* ConditionsCheckbox = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QPushButton* WordlistButton[5] = {};
  QPushButton* ClueListButton = nullptr;
  QPushButton* CandidateButton = nullptr;
  QLabel* TitleLabel = nullptr;
  QLineEdit* TitleEdit = nullptr;
  QLabel* BylineEditLabel = nullptr;
  QLabel* BylineLabel = nullptr;
  QLineEdit* BylineEdit = nullptr;
  QPushButton* TitleFontButton = nullptr;
  QPushButton* BylineFontButton = nullptr;
  QPushButton* BlockColorButton = nullptr;
  QPushButton* CopyrightButton = nullptr;
  QTableWidget* DistributionBar = nullptr;
  QTableWidget* AnswerBar = nullptr;
  QPushButton* test1 = nullptr;
  QMenu* OutputPopup = nullptr;
  // --- end of main window layout and views ---

  // --- heuristic search and Word Weeder ---
 public:
  // The Word Weeder window; the program hands it over once it exists.
  void SetListEditForm(TListEditForm* form);
  int NumEmpty() const;
  void ShowSearchStatusBar();
  bool SearchSkip = false;
  bool SavedConditionsOn = false;
  // Pairs of words 1 and 2 the search tries between two looks at the pump.
  uint64_t SearchPairsPerSlice = 65536;

 public slots:
  void HeuristicButtonClick();
  void SearchStatusBarClick();
  void SearchStatusBarDblClick();
  void EndHeuristicSearchNow1Click();
  void Wordlist4DblClick();

 protected:
  // Where the letter files are: the dictionary folder, or the program
  // folder while it is empty.
  virtual std::string SearchDictionaryFolder() const;
  // Work that the word list commands fill.
  virtual void ReloadWordLists1Click();

 private:
  void bindHeuristicHandlers();
  void HeuristicReset();
  void HeuristicTurnOff();
  void SetHeuristicButton(bool enabled);
  void RestoreConditions();
  void SetConditionsOff();
  // An end before the loops: message, optional sound, then the word lists reloaded.
  void EndSearchEarly(const std::string& message, bool ding);
  void RunSearchLoops();
  // Read in place; a copy is taken only where the caller keeps one.
  const common::PackedLines& ListLines(int n) const;
  void SetListLines(int n, std::vector<std::string> lines);
  void AddSearchLines(std::vector<std::string> lines);
  void ShowSearchWords(const std::string& w1, const std::string& w2, const std::string& w3);
  TListEditForm* ListEditForm = nullptr;
  bool SearchListsChanged_ = false;
  // --- end of heuristic search and Word Weeder ---

  // --- distribution bars ---
 public slots:
  void DistributionBarClick();
  void AnswerBarClick();
  void ShowAcrosticDistribution1Click();

 private:
  void bindDistributionHandlers();
  // The answer bar beside the distribution bar, filled with the row's letters.
  void FillAnswerBar(int row);
  // Hides both bars and their highlighting, as leaving the print layout does.
  void CloseDistributionBars();

  // --- problem-letter scan ---
 public:
  // The problem search window; the program hands it over once it exists,
  // which enables the menu command.
  void SetProblemsForm(TProblemsForm* form);
  std::string UndoneStartsString() const;
  // The dictionary scan, taking only words with at least ProblemThreshold
  // problem letters (the initial letter counted).
  void ScanDictionaryForProblems(platform::LineListView* source, platform::LineListView* destination,
                                 bool useConditions);
  // The window's last confirmed values, kept for the run only.
  int ProblemThreshold = 1;
  int ProblemWordCount = 18;

 public slots:
  void MajorProblemScanClick();

 private:
  void RunProblemScan();
  TProblemsForm* ProblemsForm_ = nullptr;
  bool ProblemScanBusy_ = false;  // waiting on the window or scanning

  // --- settings file ---
  // The settings text is the memo IniFile; the commands below load, apply,
  // write and save it.
 public:
  bool SettingsLoaded = false;
  // The general settings window, whose controls the writers read; its
  // controls are filled from the settings in force.
  void AttachSettingsForm(TSettingsForm* form);
  int FindIniKey(const std::string& key) const;
  std::string GetIniValue(const std::string& key) const;
  int GetIniLine(const std::string& key) const;
  void ReadIniFile(const std::string& path);
  // Applies the settings text; the general settings window follows it.
  bool ParseIniFile(maker::QuotesEdits quotesEdits = maker::QuotesEdits::kAsk);
  void SetColorSettings();
  void SetIniVariables();
  void SetFontSettings();
  // The colour of a control whose colour the settings keep, and setting it.
  common::WinColor SettingsColorOf(maker::SettingsColor which);
  void SetSettingsColor(maker::SettingsColor which, common::WinColor color);
  // Offers unsaved quotes edits for saving before the editor is reloaded.
  maker::QuotesEdits AskAboutQuotesEdits();
  // Save > Init File with an answer about unsaved quotes edits already given.
  void SaveInitFile(maker::QuotesEdits quotesEdits);

 public slots:
  void IniFile1Click();
  void IniFile2Click();
  void InitFile1Click();
  void SaveIniFile1Click();
  void MakeDefaultFile1Click();
  void ListLabelDblClick();
  void GeneralSettings1Click();

 private:
  friend class FormSettingsControls;
  friend class TSettingsForm;
  void bindSettingsHandlers();
  // The close's save: writers, then the file; false on an unexpected failure.
  bool SaveSettingsAtClose();
  std::vector<std::string> IniLines() const;
  void SetIniLines(const std::vector<std::string>& lines);
  // The puzzle view, with the settings text where the answer grid shows.
  void PuzzleViewWithSettingsText();
  // The three writers run on one copy of the settings text's lines, which
  // the text then shows: one read and one refill of the memo in all.
  std::vector<std::string> WriteSettingsIntoText();
  // Loads the settings file into the settings text, refusing one far larger
  // than any settings file (tooLarge then says so); cause says why it failed.
  bool LoadSettingsText(const std::string& path, std::string* cause = nullptr, bool* tooLarge = nullptr);
  TSettingsForm* SettingsForm_ = nullptr;
  // The settings file was refused as too large: it is kept as it is, and the
  // close does not write the run's settings over it.
  bool SettingsFileKept_ = false;

  // --- answer entry, clues, puzzle grid view, legality and swaps ---
 public slots:
  void KeyWordsSelectCell(int row, int col, int previousRow, int previousCol);
  void KeyWordsClick();
  void ClearWord1Click();
  void ClearPuzzle1Click();
  void CopyKeywordClick();
  void RowAdvanceClick();
  void WriteClue1Click();
  void WriteClue2Click();
  void WriteClue3Click();
  void CandidatesDblClick();
  void PuzzleGridDblClick(int row, int col);
  void SwapListBoxDblClick();
  void HighLightCommonClick();

 public:
  // A character key typed in the answer grid or the puzzle grid; false
  // when the key is not one the entry takes (arrows stay with the grid).
  bool KeyWordsKeyPress(int key, const QString& text);
  maker::GridCursor AnswerCursor() const;
  void SetAnswerCursor(const maker::GridCursor& cursor);
  // The string input window's Enter: the text becomes the current answer's
  // clue and the answer grid moves one row down.
  void GetStringEntered(const std::string& text);
  // The clue list's lines, handed to the core and taken back.
  std::vector<std::string> ClueLines() const;
  void SetClueLines(const std::vector<std::string>& lines);
  // How many characters typed in the first count clue lines, and in the title
  // and byline when asked, the 8-bit texts taken from them lost as "?".
  size_t UnwritableInTypedTexts(int clueCount, bool titles) const;

 protected:
  void CheckNumEmpty() override;
  void RepaintPuzzleGrid() override;
  void MoveAnswerCursor(int col, int row) override;
  // The acrostic letter's background in the answer grid.
  virtual common::WinColor RarityColorOf(char letter);

 private:
  void BindAnswerControls();
  void ShowSwapList();
  QAction* HighLightCommon = nullptr;
  maker::SwapListState swapList_;

  // --- word lists, quotes file and output file ---
 public:
  // The output editor's text mode, plain at start: saving writes RTF while
  // it is rich. Loading reads an RTF file as rich text in either mode.
  bool OutputEditorRich = false;
  // Saves the output editor under a name chosen in SaveDialog1, whose title
  // the caller sets. lost counts characters already lost as "?" on the way
  // into the editor, so that plain text asks before writing them.
  void SaveOutputFile(size_t lost = 0);
  // What the last open of an output file could not keep; loads that only
  // show a file leave it alone.
  platform::qt::RichLoadGuard OutputLoadGuard;

 public slots:
  void Quotes1Click();
  void OutPut3Click();
  void Output2Click();
  void SaveOutputFile1Click();
  void Wordlist11Click();
  void Wordlist21Click();
  void Wordlist31Click();
  void Wordlist41Click();
  void LoadList11Click();
  void LoadList21Click();
  void LoadList31Click();
  void LoadList41Click();
  void Wordlist12Click();
  void Wordlist22Click();
  void Wordlist32Click();
  void Wordlist42Click();
  void SaveList11Click();
  void SaveList21Click();
  void SaveList31Click();
  void SaveList41Click();
  void ClearList1Click();
  void Clearlist2Click();
  void Clearlist3Click();
  void ClearList4Click();
  void addword2Click();
  void AddItem1Click();
  void AddItem2Click();
  void AddListItemEditKeyPress();
  void AddFromOutputClick();
  void AddToWord2Click();
  void AddfromOutputEditor1Click();
  void AddfromOutputEditor2Click();
  void AddThisItemtoOutputEditor1Click();
  void Wordlist1KeyDown(int key);
  void Wordlist2KeyDown(int key);
  void Wordlist3KeyDown(int key);
  void Wordlist4KeyDown(int key);
  void List1CopyClick();
  void List2copyClick();
  void List3copyClick();
  void List4copyClick();
  void CandidateCopyClick();
  void DictionaryClick();

 private:
  void bindListHandlers();
  // Reloads the four word lists from their files (ReloadWordLists1Click).
  void ReloadWordLists();
  SaveOutcome SaveQuotesFile();
  // Before writing the quotes editor as it stands: false when it holds
  // characters plain text cannot hold and the user answers No.
  bool MayWriteQuotes();
  void ShowAddItemEdit();
  void OpenWordList(int n);
  void SaveWordList(int n);
  void AddLinesToWordList(int n, const std::vector<std::string>& lines);
  void AddOutputLinesToWordList(int n);
  // Puts the line after the output editor's last line, as a memo adds one.
  void AppendOutputLine(const std::string& line);
  void WordlistKeyDown(int n, int key);
  void CopyListEntry(platform::LineListView* list);
  // --- end of word lists, quotes file and output file ---
  // --- puzzle file ---
 public:
  // True at start; the silent load clears it for one reading.
  bool AskBeforeOpen = true;
  // (OutputEditorRich, the output editor's text mode, is declared with the
  // word lists; the writer leaves it rich.)

 public slots:
  void Puzzle1Click();

 protected:
  // The puzzle grid's colour, as a file's second line may give it.
  virtual void SetPuzzleGridColor(int32_t color);

 private:
  friend class PuzzleFileWindowSteps;
  void BindPuzzleFileCommands();
  SaveOutcome SavePuzzleFile();
  void LoadPuzzleSilently();
  bool LoadIntoOutputEditor(const std::string& path, std::vector<std::string>& lines);
  void SetClueListLine(int row, const std::string& line);
  // Whether the last reading laid its file in (a refused file leaves the
  // puzzle, and so its name, as they were).
  bool PuzzleFileTaken_ = false;
  // --- formatted printing ---
 public slots:
  void PrintNowButtonClick();
  void TinyPrintFontButtonClick();
  void KeyFontButtonClick();
  void TitleFontButtonClick();
  void BylineFontButtonClick();
  void ClueFontButtonClick();
  void NumberfontButtonClick();
  void HelpFontButtonClick();
  void BlockColorButtonClick();
  void MakeKeyCheckboxClick();
  void PrintHelpCheckboxClick();
  void FixedCellSizeCheckBoxClick();
  void Formatted1Click();

 public:
  void InitClueRecords();
  // The print options as the controls and settings hold them now.
  maker::PrintOptions CurrentPrintOptions() const;

  // The eight print fonts; each is also shown on the control that holds it.
  common::FontSpec TinyPrintFont = maker::PrintFonts{}.Tiny;
  common::FontSpec KeyPrintFont = maker::PrintFonts{}.Key;
  common::FontSpec TitlePrintFont = maker::PrintFonts{}.Title;
  common::FontSpec BylinePrintFont = maker::PrintFonts{}.Byline;
  common::FontSpec CopyrightPrintFont = maker::PrintFonts{}.Copyright;
  common::FontSpec CluePrintFont = maker::PrintFonts{}.Clue;
  common::FontSpec NumberPrintFont = maker::PrintFonts{}.Number;
  common::FontSpec HelpPrintFont = maker::PrintFonts{}.Help;
  bool PrintKey = false;
  bool PrintHelp = false;
  bool FixedCellSize = false;
  // Names the PDF that a print without a printer writes.
  platform::FileDialog PrintPdfDialog;

 private:
  void BuildPrintingControls();
  void bindPrintingHandlers();
  void RepaintVisiblePuzzleGrid();
  void FocusVisiblePuzzleGrid();
  void FitPrintFontHolders();
  // A print font chosen with the main window's font dialog, shown on its control.
  void ChoosePrintFont(common::FontSpec& font, const char* holder, bool repaintGrid);

  // --- text exports and the puzzle information file ---
 public slots:
  void SavePuzzleasText1Click();
  void SavePuzzleKey1Click();
  void AsText1Click();
  void SaveInfoClick();
  void CopyrightButtonClick();

 public:
  // Prints the output editor's lines as a plain-text job.
  void PrintOutputEditor();
  platform::FileDialog& PreparedPdfDialog();
  void UseOfflinePage();

 private:
  void bindExportHandlers();
  // The no-puzzle message, or the dialog title set and the output view shown
  // with an emptied editor in the export font.
  bool StartTextExport(const char* dialogTitle);
  maker::TextExportTexts TextExportTexts() const;
  // The output view with the lines in a fresh editor, then the output file save.
  void SaveTextExport(const std::vector<std::string>& lines, size_t lost);
  void SetOutputWordWrap(bool wrap);

  // --- grid picture ---
 public:
  // The grid picture window, which takes the grid's shape once the program hands it over.
  void AttachBitmapForm(TBitmapForm* form);
  // The side picture's fitting.
  void CalculateSideBitmap();

 public slots:
  void MakeGridBitmap1Click();
  void PrintToBitmapClick();
  void BitmapView1Click();
  void Wider1Click();
  void Narrower1Click();
  void IncreaseCellsize1Click();
  void DecreaseCellsize1Click();
  void PuzzleMode1Click();

 private:
  TBitmapForm* BitmapForm_ = nullptr;
  // --- web look-ups and companion programs ---
 public slots:
  void Solver1Click();
  void WordLists1Click();
  void extEditor1Click();
  void PuzzleManager1Click();
  void MerriamWebsterDictionaryLookup1Click();
  void MainMerriamLookupClick();
  void MerriamThesaurusClick();
  void ThesaurusLookupClick();
  void GoogleWebLookupClick();
  void GoogleLookup1Click();
  void MovieDatabaseClick();
  void MovieDataBaseLookupClick();
  void BritannicaLookupClick();
  void KeywordMerriamLookupClick();
  void hesaurusLookup1Click();
  void GoogleLookup2Click();
  void MerriamWebsterLookup1Click();
  void GoogleLookup3Click();
  void Website1Click();

 private:
  void bindWebHandlers();
  // Starts a program of the program folder detached, or says it is missing.
  void StartProgram(const std::string& path, const std::vector<std::string>& args);
  // The text of an input box; Cancel gives back the offered text.
  std::string AskLookupText(const char* caption, const char* prompt, const std::string& offered);
  // Asks for the text (lower-cased when asked) and opens its address unless it is empty.
  void AskAndOpen(const char* caption, const char* prompt, const std::string& offered, bool lowerCase,
                  std::string (*address)(const std::string&));
  // The selected entry of the candidate list; false when none is.
  bool SelectedCandidate(std::string& text) const;
  void OpenAddress(const std::string& address);
  // --- end of web look-ups and companion programs ---
  // --- print preview, print status bar and print settings window ---
 public slots:
  void OrentationButtonClick();
  void GridSqueezeButtonClick();
  void GridStretchButtonClick();
  void PrintSettingsButtonClick();
  void PrintSettings1Click();
  void PrinterSettingsClick();

 public:
  // The additional print settings window, whose buttons set the print fonts.
  void AttachPrintSettingsForm(TPrintSettingsForm* form);
  // The printer's resolution; 600 while no printer is ready.
  int GetPixelsPerInchX() const;
  int GetPixelsPerInchY() const;
  void InitPrintFonts();
  // The preview measures on the screen; tests hand in their own measure.
  void SetScreenMeasure(platform::TextMeasure* measure);
  // What the preview shows over the grid now; empty when it shows none.
  const platform::DrawList& PreviewOps() const;

 private:
  friend class TPrintSettingsForm;
  void bindPreviewHandlers();
  // Keeps the printer figures of a probe that found a printer.
  void TakePrinterFigures(const platform::PrinterInfo& info);
  void DropPrintPreview();
  // Draws a showing preview again after a change of what it shows (square
  // numbers, clues, their fonts); a covered or hidden one stays away.
  void FollowPrintPreview();
  // Shows a print font on the main window control that holds it.
  void ShowPrintFont(const char* holder, const common::FontSpec& font);
  PrintPreviewOverlay* PreviewOverlay_ = nullptr;
  bool PreviewHeld_ = false;  // while set, PrintToScreen draws nothing
  TPrintSettingsForm* PrintSettingsForm_ = nullptr;

  // --- help topics and shortcut keys ---
 public slots:
  void heProcess1Click();
  void Advanced1Click();
  void MoreTipsShortcuts1Click();
  void SaveHelpfile1Click();
  void GridHelpClick();
  void PuzzleHotkeys1Click();

 public:
  // The topic files, looked for in the program folder (index 0 unused).
  static constexpr const char* HelpTopicFiles[5] = {"", "help1.rtf", "help2.rtf", "help3.rtf", "help4.rtf"};
  // The shortcut keys window; the program hands it over once it exists,
  // which enables the menu command.
  void AttachShortCutsForm(TShortCutsForm* form);
  // The help text's 2-pixel inset on each side.
  void SetHelpRect();
  // The list caption of the output view: file name, line count.
  std::string OutputListCaption() const;

 private:
  void bindHelpHandlers();
  void ShowHelpTopic(int k);
  TShortCutsForm* ShortCutsForm_ = nullptr;

  // --- manual entry window ---
 public:
  // The manual entry window; the program hands it over once it exists,
  // which enables its menu command.
  void AttachManualEntry(TManualEntry* form);

 public slots:
  void ManualEntry1Click();

 private:
  TManualEntry* ManualEntry_ = nullptr;

  // --- puzzle browser ---
 public:
  // The puzzle browser; the program hands it over once it exists, which
  // enables its menu command.
  void AttachBrowseForm(TBrowseForm* form);

 private:
  TBrowseForm* BrowseForm_ = nullptr;
};

}  // namespace maker_gui
