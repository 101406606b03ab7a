// The main window's settings commands: reading quillet.ini into the settings
// text IniFile and applying it, the writers, the saves at close and from the
// menus, the default file, and the controls the readers and writers touch.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <exception>

#include "common/lines.h"
#include "common/paths.h"
#include "maker/core/settings.h"
#include "maker/gui/control_files.h"
#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"

namespace maker_gui {

namespace {

QString ToQ(const std::string& text) { return platform::ToQString(text); }
std::string FromQ(const QString& text) { return platform::FromQString(text); }

template <class T>
T* Named(const QObject* root, const QString& name) {
  return root->findChild<T*>(name);
}

// Reports double-clicks on a control that has no signal for them.
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> onDoubleClick)
      : QObject(parent), onDoubleClick_(std::move(onDoubleClick)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) onDoubleClick_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onDoubleClick_;
};

// Background colours keep the stored Windows value, so that a system colour
// ($FF0000nn) is written back as it was read.
const char* const kWinColorProperty = "winColor";

void SetBackground(QWidget* w, common::WinColor color) {
  if (!w) return;
  QPalette pal = w->palette();
  const QColor shown = platform::WinColorToQColor(color);
  pal.setColor(QPalette::Base, shown);
  pal.setColor(QPalette::Window, shown);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  w->setProperty(kWinColorProperty, color);
}

common::WinColor Background(const QWidget* w, QPalette::ColorRole role) {
  if (!w) return 0;
  const QColor shown = w->palette().color(role);
  const QVariant stored = w->property(kWinColorProperty);
  if (stored.isValid() && platform::WinColorToQColor(stored.toInt()) == shown) return stored.toInt();
  return platform::QColorToWinColor(shown);
}

int PointsOf(const QFont& font) {
  if (font.pointSize() > 0) return font.pointSize();
  return font.pixelSize() > 0 ? qRound(font.pixelSize() * 72.0 / 96.0) : 8;
}

std::string Reversed(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

}  // namespace

// The window side of the settings readers and writers.
class FormSettingsControls : public maker::SettingsControls {
 public:
  explicit FormSettingsControls(TForm1& form) : form_(form) {}

  std::string KeyFontName() override { return FromQ(Widget("KeyWords")->font().family()); }
  int KeyFontSize() override { return PointsOf(Widget("KeyWords")->font()); }
  void SetKeyFontName(const std::string& name) override { SetFamily(Widget("KeyWords"), name); }
  void SetKeyFontSize(int points) override { SetPoints(Widget("KeyWords"), points); }
  std::string ClueFontName() override { return FromQ(Widget("Cluelist")->font().family()); }
  int ClueFontSize() override { return PointsOf(Widget("Cluelist")->font()); }
  void SetClueFontName(const std::string& name) override { SetFamily(Widget("Cluelist"), name); }
  void SetClueFontSize(int points) override { SetPoints(Widget("Cluelist"), points); }

  common::WinColor Color(maker::SettingsColor which) override {
    QPalette::ColorRole role = QPalette::Base;
    QWidget* w = ColorWidget(which, role);
    return Background(w, role);
  }
  void SetColor(maker::SettingsColor which, common::WinColor color) override {
    QPalette::ColorRole role = QPalette::Base;
    QWidget* w = ColorWidget(which, role);
    SetBackground(w, color);
  }

  Load LoadQuotesEditor(const std::string& path) override {
    auto* editor = Named<QPlainTextEdit>(&form_, "QuotesEditor");
    return editor && LoadFileIntoControl(*editor, path) ? Load::kLoaded : Load::kFailed;
  }
  Load LoadWordList(int n, const std::string& path) override {
    auto* list = Named<QListWidget>(&form_, QString("Wordlist%1").arg(n));
    return list && LoadFileIntoControl(*list, path) ? Load::kLoaded : Load::kFailed;
  }
  bool SaveQuotesEditor(const std::string& path) override {
    auto* editor = Named<QPlainTextEdit>(&form_, "QuotesEditor");
    return editor && common::WriteLines(path, platform::GetLines(editor));
  }
  void SetTitleEdit(const std::string& text) override { SetEditText("TitleEdit", text); }
  void SetBylineEdit(const std::string& text) override { SetEditText("BylineEdit", text); }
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
    return form_.SettingsForm_ ? FromQ(form_.SettingsForm_->DictDirEdit->text()) : form_.Core().DictionaryFolder;
  }

 private:
  QWidget* Widget(const char* name) {
    QWidget* w = Named<QWidget>(&form_, name);
    return w ? w : &form_;
  }
  static void SetFamily(QWidget* w, const std::string& name) {
    QFont f = w->font();
    f.setFamily(ToQ(name));
    w->setFont(f);
  }
  static void SetPoints(QWidget* w, int points) {
    if (points <= 0) return;
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
  }
  void SetEditText(const char* name, const std::string& text) {
    if (auto* edit = Named<QLineEdit>(&form_, name)) edit->setText(ToQ(text));
  }
  QWidget* ColorWidget(maker::SettingsColor which, QPalette::ColorRole& role) {
    role = QPalette::Base;
    switch (which) {
      case maker::SettingsColor::kForm:
        // The window's colour shows on its central widget.
        role = QPalette::Window;
        return form_.centralWidget() ? form_.centralWidget() : &form_;
      case maker::SettingsColor::kClueList: return Named<QWidget>(&form_, "Cluelist");
      case maker::SettingsColor::kQuotesEditor: return Named<QWidget>(&form_, "QuotesEditor");
      case maker::SettingsColor::kOutputEditor: return Named<QWidget>(&form_, "OutputEditor");
      case maker::SettingsColor::kQuoteWindow: return Named<QWidget>(&form_, "QuoteWindow");
      case maker::SettingsColor::kPuzzleGrid: return Named<QWidget>(&form_, "PuzzleGrid");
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

// Finds a menu command by name, or adds it to the menu (found or made) so
// that the settings commands exist whatever the menus hold.
QAction* CommandOf(QMainWindow* form, const char* menuName, const char* menuCaption, const char* name,
                   const char* caption, const QKeySequence& shortcut = {}) {
  if (auto* action = form->findChild<QAction*>(name)) return action;
  auto* menu = form->findChild<QMenu*>(menuName);
  if (!menu) {
    menu = form->menuBar()->addMenu(menuCaption);
    menu->setObjectName(menuName);
  }
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QAction* PopupItem(QMenu* popup, const char* name, const char* caption) {
  if (auto* action = popup->findChild<QAction*>(name)) return action;
  for (QAction* a : popup->actions())
    if (a->objectName() == name) return a;
  QAction* action = popup->addAction(caption);
  action->setObjectName(name);
  return action;
}

template <class T>
T* FindOrMake(QWidget* form, QWidget* parent, const char* name) {
  if (auto* c = form->findChild<T*>(name)) return c;
  auto* c = new T(parent);
  c->setObjectName(name);
  c->setVisible(false);
  return c;
}

}  // namespace

// ---------------------------------------------------------------- controls

void TForm1::BuildSettingsControls() {
  QWidget* parent = centralWidget() ? centralWidget() : this;
  auto* ini = FindOrMake<QPlainTextEdit>(this, parent, "IniFile");
  if (ini->document()->isEmpty()) {
    ini->setGeometry(8, 88, 425, 401);
    ini->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetBackground(ini, common::kClSkyBlue);
    ini->setPlainText("IniFile");
  }
  FindOrMake<QLineEdit>(this, parent, "TitleEdit");
  FindOrMake<QLineEdit>(this, parent, "BylineEdit");
  FindOrMake<QTextEdit>(this, parent, "OutputEditor");
  FindOrMake<QTextEdit>(this, parent, "Cluelist");
  for (int n = 1; n <= 4; ++n) {
    const QByteArray name = QString("Wordlist%1").arg(n).toLatin1();
    FindOrMake<platform::SortedListBox>(this, parent, name.constData());
  }
  auto* label = findChild<QLabel*>("ListLabel");
  if (!label) {
    label = new QLabel("Word Lists & Clues", parent);
    label->setObjectName("ListLabel");
    label->setGeometry(443, 66, 106, 15);
  }
  label->installEventFilter(new DoubleClickFilter(label, [this] { ListLabelDblClick(); }));

  auto* popup = findChild<QMenu*>("IniPopup");
  if (!popup) {
    popup = new QMenu(this);
    popup->setObjectName("IniPopup");
  }
  QAction* save = PopupItem(popup, "SaveIniFile1", "Save Ini File");
  PopupItem(popup, "CreateBlank1", "Create Blank")->setVisible(false);
  QAction* load = PopupItem(popup, "LoadIniFile1", "Load Ini File");
  QAction* makeDefault = PopupItem(popup, "MakeDefaultFile1", "Make a Default File");
  if (ini->contextMenuPolicy() != Qt::CustomContextMenu) {
    ini->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ini, &QWidget::customContextMenuRequested, this,
            [ini, popup](const QPoint& at) { popup->popup(ini->mapToGlobal(at)); });
  }
  for (QAction* a : {save, load, makeDefault}) a->setEnabled(true);
  connect(save, &QAction::triggered, this, &TForm1::SaveIniFile1Click);
  connect(load, &QAction::triggered, this, [this] { LoadIniFile1Click(); });
  connect(makeDefault, &QAction::triggered, this, &TForm1::MakeDefaultFile1Click);

  QAction* open = CommandOf(this, "Open1", "Open", "IniFile1", "IniFile");
  QAction* initFile = CommandOf(this, "Save1", "Save", "InitFile1", "Init File", QKeySequence("Ctrl+Alt+I"));
  QAction* view = CommandOf(this, "View1", "View", "IniFile2", "Ini File", QKeySequence("Ctrl+I"));
  for (QAction* a : {open, initFile, view}) a->setEnabled(true);
  connect(open, &QAction::triggered, this, &TForm1::IniFile1Click);
  connect(initFile, &QAction::triggered, this, &TForm1::InitFile1Click);
  connect(view, &QAction::triggered, this, &TForm1::IniFile2Click);
}

void TForm1::AttachSettingsForm(TSettingsForm* form) {
  SettingsForm_ = form;
  // No dictionary folder yet means the program folder, which the edit shows.
  const std::string dictionary = core_->DictionaryFolder.empty() ? common::ProgramFolder() : core_->DictionaryFolder;
  if (form) form->FillFromSettings(LoadLastFile, core_->LaunchAtStartup, dictionary);
}

std::vector<std::string> TForm1::IniLines() const {
  return platform::GetLines(findChild<QPlainTextEdit*>("IniFile"));
}

void TForm1::SetIniLines(const std::vector<std::string>& lines) {
  platform::SetLines(findChild<QPlainTextEdit*>("IniFile"), lines);
}

// ---------------------------------------------------------------- look-ups

int TForm1::FindIniKey(const std::string& key) const { return maker::FindIniKey(IniLines(), key); }
std::string TForm1::GetIniValue(const std::string& key) const { return maker::GetIniValue(IniLines(), key); }
int TForm1::GetIniLine(const std::string& key) const { return maker::GetIniLine(IniLines(), key); }

// ---------------------------------------------------------------- reading

bool TForm1::ParseIniFile() {
  FormSettingsControls controls(*this);
  maker::SettingsState state = StateOf(*this);
  return maker::ParseIniFile(IniLines(), state, controls, *ports_.dialogs);
}

void TForm1::ReadIniFile(const std::string& path) {
  platform::Dialogs& dialogs = *ports_.dialogs;
  auto* ini = findChild<QPlainTextEdit*>("IniFile");
  if (common::FileExists(path)) {
    SettingsLoaded = LoadFileIntoControl(*ini, path) && ParseIniFile();
  } else {
    dialogs.ShowMessage("IniFile " + SettingsFilePath + " not found");
  }
  if (SettingsLoaded) return;
  if (!dialogs.Confirm("Could not load INI file. Make default file?")) return;
  MakeDefaultFile1Click();
  // A failure here leaves the program on the values it has.
  if (LoadFileIntoControl(*ini, SettingsFilePath)) {
    SettingsLoaded = true;
    ParseIniFile();
  }
}

void TForm1::IniFile1Click() {
  auto* ini = findChild<QPlainTextEdit*>("IniFile");
  if (!LoadFileIntoControl(*ini, SettingsFilePath)) {
    ports_.dialogs->ShowMessage("Could not load file ");
    return;
  }
  AllEditorsInvisible();
  ini->setVisible(true);
  ParseIniFile();
}

void TForm1::IniFile2Click() {
  if (CharPoolIsInvisible()) ReappearCharPool();
  AllEditorsInvisible();
  auto* ini = findChild<QPlainTextEdit*>("IniFile");
  ini->setVisible(true);
  if (auto* clues = findChild<QWidget*>("Cluelist")) clues->setVisible(true);
  if (!LoadFileIntoControl(*ini, SettingsFilePath)) ports_.dialogs->ShowMessage("Could not load: " + SettingsFilePath);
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

void TForm1::SetFontSettings() {
  FormSettingsControls controls(*this);
  std::vector<std::string> lines = IniLines();
  maker::SetFontSettings(lines, controls);
  SetIniLines(lines);
}

void TForm1::PuzzleViewWithSettingsText() {
  PuzzleView();
  if (auto* grid = findChild<QWidget*>("KeyWords")) grid->setVisible(false);
  findChild<QPlainTextEdit*>("IniFile")->setVisible(true);
}

bool TForm1::SaveSettingsAtClose() {
  try {
    SetColorSettings();
    SetIniVariables();
    SetFontSettings();
    if (!maker::SaveSettingsFile(SettingsFilePath, IniLines())) ports_.dialogs->ShowMessage("Could not save file ");
    PuzzleViewWithSettingsText();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TForm1::InitFile1Click() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  SetColorSettings();
  SetIniVariables();
  SetFontSettings();
  SaveDialog1.title = "Save Initialization File";
  SaveDialog1.fileName = SettingsFilePath;
  if (dialogs.Execute(SaveDialog1, true)) {
    if (maker::SaveSettingsFile(SaveDialog1.fileName, IniLines())) {
      SettingsFilePath = SaveDialog1.fileName;
      PuzzleViewWithSettingsText();
    } else {
      dialogs.ShowMessage("Could not save file ");
    }
  }
  // Applied again after Cancel too, with the order and problem letters rebuilt.
  ParseIniFile();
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
  const std::string chosen = SaveDialog1.fileName;
  if (maker::SaveSettingsFile(chosen, IniLines())) {
    SettingsFilePath = chosen;
  } else {
    dialogs.ShowMessage("Could not save " + chosen);
  }
}

void TForm1::MakeDefaultFile1Click() {
  platform::Dialogs& dialogs = *ports_.dialogs;
  auto* output = findChild<QTextEdit*>("OutputEditor");
  platform::SetLines(output, maker::DefaultSettingsLines(QuotesFile, WordListFiles));
  // Both answers save the editor as plain text, whatever its mode.
  const std::vector<std::string> text = platform::GetLines(output);
  if (dialogs.Confirm("Save as your default INI file?")) {
    if (!maker::SaveSettingsFile(SettingsFilePath, text)) dialogs.ShowMessage("Could not save " + SettingsFilePath);
    ParseIniFile();
    return;
  }
  SaveDialog1.fileName = SettingsFilePath;
  if (dialogs.Execute(SaveDialog1, true) && !maker::SaveSettingsFile(SaveDialog1.fileName, text))
    dialogs.ShowMessage("Could not save " + SaveDialog1.fileName);
}

// TEMPORARY until the main window layout lands.
void TForm1::AllEditorsInvisible() {
  for (const char* n : {"OutputEditor", "QuotesEditor", "IniFile", "HelpFile", "KeyWords", "PuzzleGrid", "NumberGrid"})
    if (auto* w = findChild<QWidget*>(n)) w->setVisible(false);
}
bool TForm1::CharPoolIsInvisible() const { return PoolNumSortGrid->isHidden(); }

}  // namespace maker_gui
