// The main menu and the pop-up menus of the main window: one table of every
// item with its caption and shortcut, and whether its command is wired yet.
// A command whose work is not in the program yet stays in place, disabled.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <map>

#include "maker/gui/form1.h"
#include "maker/gui/shortcut_keys.h"

namespace maker_gui {

namespace {

// Where an item's shortcut acts: in the whole window, or only while the
// control that owns the pop-up menu has the keyboard focus (so that Ctrl+C,
// Ctrl+X, Ctrl+Z and Ins keep their editing meaning everywhere else).
enum class Scope { Window, Owner };

// One row of the menu table. BuildMenus walks the rows in order, so items appear in each menu in
// the order of their rows. Rows may leave out the last field, which then defaults to false.
struct MenuEntry {
  // Must be the name of a kTopMenus entry or of a pop-up made by BuildPopups. BuildMenus looks it
  // up with std::map::at, which throws std::out_of_range for any other name.
  const char* menu;      // object name of the menu that holds the item
  // MenuItem and EnableCommand find the item by this name. A hidden main-menu item that has a
  // shortcut also gets a twin action on the window, named this plus "Key".
  const char* name;      // the item's object name
  // A separator row only gives its name to the separator action; its shortcut, wired and hidden
  // fields are never read.
  const char* caption;   // "-" for a separator
  // Parsed by QKeySequence's string constructor. The same key may sit on several rows (F5 is on
  // three menus); each row's shortcut context decides where it acts.
  const char* shortcut;  // portable text of QKeySequence, "" for none
  // This sets only the starting state. EnableCommand and BindCommands enable an item later, once
  // its command is connected, and a disabled item's shortcut does not fire.
  bool wired;            // the command is in the program: the item is enabled
  // Only main-menu rows with a shortcut get a twin to carry the key. A hidden pop-up item's key is
  // found by OwnerKeys, which matches on every action in the menu.
  bool hidden = false;   // the item stays in its menu, invisible (its shortcut still acts)
};

// Flip `wired` to true when a command's work lands and connect it in the
// work's own bind step (MenuItem(name) finds the item).
const MenuEntry kMenuEntries[] = {
    // Main menu.
    {"Open1", "ManualEntry1", "New Puzzle (Manual Entry)", "", false},
    {"Open1", "Puzzle1", "Puzzle", "", false},
    {"Open1", "RecentPuzzles1", "Recent Puzzles", "", false},
    {"Open1", "PuzzlebyBrowsing1", "Puzzle by Browsing Info", "", false},
    {"Open1", "Quotes1", "Quotes", "", false},
    {"Open1", "OutPut3", "Output Editor", "", false},
    {"Open1", "Wordlist11", "Wordlist 1", "Ctrl+F1", false},
    {"Open1", "Wordlist21", "Wordlist 2", "Ctrl+F2", false},
    {"Open1", "Wordlist31", "Wordlist 3", "Ctrl+F3", false},
    {"Open1", "Wordlist41", "Wordlist 4", "Ctrl+F4", false},
    {"Open1", "IniFile1", "IniFile", "", false},
    {"Open1", "N1", "-", "", true},
    {"Open1", "ExitProgram1", "Exit Program", "", true},

    {"Save1", "Quotes2", "Quotes", "Ctrl+Alt+Q", false},
    {"Save1", "Puzzle2", "Puzzle", "Ctrl+S", false},
    {"Save1", "Output2", "Output Editor", "", false},
    {"Save1", "Wordlist12", "Wordlist 1", "", false},
    {"Save1", "Wordlist22", "Wordlist 2", "", false},
    {"Save1", "Wordlist32", "Wordlist 3", "", false},
    {"Save1", "Wordlist42", "Wordlist 4", "", false},
    {"Save1", "InitFile1", "Init File", "Ctrl+Alt+I", false},
    {"Save1", "SavePuzzleasText1", "Save Puzzle as Text", "Ctrl+Alt+T", false},
    {"Save1", "SavePuzzleKey1", "Save Puzzle Key as Text", "Ctrl+Alt+S", false},
    {"Save1", "SaveInfo", "Save Puzzle Information File", "", false},

    {"View1", "Puzzle3", "Puzzle", "Ctrl+W", true},
    {"View1", "Grid1", "Grid", "Ctrl+E", true},
    {"View1", "Quotes3", "Quotes", "Ctrl+Q", true},
    {"View1", "Output1", "Output", "Ctrl+R", true},
    {"View1", "NumberMap1", "Number Map", "", true},
    {"View1", "IniFile2", "Ini File", "Ctrl+I", false},
    {"View1", "BitmapView1", "Bitmap View", "", false},

    {"ools1", "MakeGridBitmap1", "Make Grid Bitmap", "Ctrl+B", false},
    {"ools1", "Solver1", "Solver", "", false},
    {"ools1", "WordLists1", "Word Lists", "", false},
    {"ools1", "extEditor1", "Text Editor", "", false},
    {"ools1", "PuzzleManager1", "Puzzle Manager", "", false},
    {"ools1", "ReloadWordLists1", "Reload Word Lists", "", false},
    {"ools1", "ToggleConditonsX", "Toggle Conditons", "Ctrl+D", false, true},
    {"ools1", "SetRarityColors1", "Set Rarity Colors to Dict", "", false, true},
    {"ools1", "MainMerriamLookup", "Merriam-Webster Lookup", "", false, true},
    {"ools1", "ThesaurusLookup", "Thesaurus Lookup", "", false, true},
    {"ools1", "GoogleLookup1", "Google Lookup", "", false, true},
    {"ools1", "MovieDataBaseLookup", "Search Internet Movie Database", "Ctrl+M", false, true},

    {"Internet1", "MerriamWebsterDictionaryLookup1", "Merriam-Webster Dictionary Lookup", "F5", false},
    {"Internet1", "MerriamThesaurus", "Merriam-Webster Thesaurus Lookup", "", false},
    {"Internet1", "GoogleWebLookup", "Google Search", "F7", false},
    {"Internet1", "MovieDatabase", "Internet Movie Database Lookup", "", false},
    {"Internet1", "BritannicaLookup", "Britannica Lookup", "", false},

    {"SettingsMenuItem", "GeneralSettings1", "General Settings", "", false},
    {"SettingsMenuItem", "PrintSettings1", "Print Settings", "", false},
    {"SettingsMenuItem", "PuzzleHotkeys1", "Puzzle Hotkeys", "Ctrl+H", false},
    {"SettingsMenuItem", "SoundToggle1", "Sounds On", "", true},
    {"SettingsMenuItem", "LetterFrequency1", "Set Letter Frequency", "", false},
    {"SettingsMenuItem", "SetraritycolorstoDict1", "Set rarity colors to Dictionary", "", false},

    {"Help1", "AsText1", "As Text", "", false},
    {"Help1", "Formatted1", "Formatted", "", false},
    {"Help1", "PrintToBitmap", "To Bitmap", "", false},
    {"Help1", "PrinterSettings", "Printer Setup", "", false},
    {"Help1", "PrintInfoSheet1", "Print Info Sheet", "", false},

    {"Help2", "Basics1", "Basics", "", true},
    {"Help2", "heProcess1", "The Process", "", true},
    {"Help2", "Advanced1", "Advanced", "", true},
    {"Help2", "MoreTipsShortcuts1", "More Tips && Shortcuts", "", true},
    {"Help2", "Website1", "Website", "", false},

    // Pop-up menus.
    {"KeyWordPopup", "Scan1", "Scan Dictionary", "F11", false},
    {"KeyWordPopup", "CopyKeyword", "Copy Answer to Clipboard", "", true},
    {"KeyWordPopup", "MajorProblemScan", "Find Words using most Problem Chars", "", false},
    {"KeyWordPopup", "ScanConditional", "Auto Row Advance On", "F12", false},
    {"KeyWordPopup", "ScanList11", "Scan List 1", "F1", false},
    {"KeyWordPopup", "ScanList21", "Scan List 2", "F2", false},
    {"KeyWordPopup", "ScanList31", "Scan List 3", "F3", false},
    {"KeyWordPopup", "ScanList41", "Scan List 4", "F4", false},
    {"KeyWordPopup", "Copy1", "&Copy", "Ctrl+Alt+C", true},
    {"KeyWordPopup", "ClearWord1", "Clear Word", "Ctrl+C", true},
    {"KeyWordPopup", "ToggleConditons1", "Toggle Conditons", "Ctrl+D", false},
    {"KeyWordPopup", "RowAdvance", "Row Advance", "", true, true},
    {"KeyWordPopup", "WriteClue1", "Write Clue", "Ins", true},
    {"KeyWordPopup", "ClearPuzzle1", "Clear Puzzle", "", true},
    {"KeyWordPopup", "KeywordMerriamLookup", "Look up word at Merriam-Webster", "F5", false},
    {"KeyWordPopup", "hesaurusLookup1", "Thesaurus Lookup", "F6", false},
    {"KeyWordPopup", "GoogleLookup2", "Search Google for Clue Info", "F7", false},

    {"CandidatesPopup", "SortbyLength1", "Sort by Length", "", false},
    {"CandidatesPopup", "SortbyVowelcount1", "Sort by Vowel count", "", false, true},
    {"CandidatesPopup", "SortbyConsonantCount1", "Sort by Consonant Count", "", false, true},
    {"CandidatesPopup", "SortbyVowelPercent1", "Sort by Vowel Percent", "", false},
    {"CandidatesPopup", "SortbyProblemChars1", "Sort by All Problem Chars", "", false},
    {"CandidatesPopup", "SortbyPrimaryProblemChars1", "Sort by Primary Problem Chars", "", false},
    {"CandidatesPopup", "SortbyRarityScore1", "Sort by Rarity Score", "", false},
    {"CandidatesPopup", "MerriamWebsterLookup1", "Merriam-Webster Lookup", "F5", false},
    {"CandidatesPopup", "GoogleLookup3", "Google Lookup", "F7", false},
    {"CandidatesPopup", "CandidateCopy", "Copy", "", false},
    {"CandidatesPopup", "Dictionary", "Delete from Dictionary", "", false},

    {"WordList1popup", "LoadList11", "Load List 1", "", false},
    {"WordList1popup", "SaveList11", "Save List 1", "", false},
    {"WordList1popup", "AddanItem1", "Add Items", "", false},
    {"WordList1popup", "AddFromOutput", "Add from Output Editor", "", false},
    {"WordList1popup", "List1Copy", "Copy", "Ctrl+C", false},
    {"WordList1popup", "Color3", "Color", "", true},
    {"WordList1popup", "Font4", "Font", "", true},
    {"Wordlist2popup", "LoadList21", "Load List 2", "", false},
    {"Wordlist2popup", "SaveList21", "Save List 2", "", false},
    {"Wordlist2popup", "addword2", "Add Items", "", false},
    {"Wordlist2popup", "AddToWord2", "Add from Output Editor", "", false},
    {"Wordlist2popup", "List2copy", "Copy", "", false},
    {"Wordlist2popup", "Color4", "Color", "", true},
    {"Wordlist2popup", "Font5", "Font", "", true},
    {"Wordlist3popup", "LoadList31", "Load List 3", "", false},
    {"Wordlist3popup", "SaveList31", "Save List 3", "", false},
    {"Wordlist3popup", "AddItem1", "Add Items", "", false},
    {"Wordlist3popup", "AddfromOutputEditor1", "Add from Output Editor", "", false},
    {"Wordlist3popup", "List3copy", "Copy", "", false},
    {"Wordlist3popup", "Color5", "Color", "", true},
    {"Wordlist3popup", "Font6", "Font", "", true},
    {"Wordlist4popup", "EndHeuristicSearchNow1", "End Heuristic Search Now", "", false},
    {"Wordlist4popup", "LoadList41", "Load List 4", "", false},
    {"Wordlist4popup", "SaveList41", "Save List 4", "", false},
    {"Wordlist4popup", "AddItem2", "Add Items", "", false},
    {"Wordlist4popup", "AddfromOutputEditor2", "Add from Output Editor", "", false},
    {"Wordlist4popup", "AddThisItemtoOutputEditor1", "Add This Item to Output Editor", "", false},
    {"Wordlist4popup", "List4copy", "Copy", "", false},
    {"Wordlist4popup", "Color6", "Color", "", true},
    {"Wordlist4popup", "Font7", "Font", "", true},

    {"List1ButtonPopup", "ClearList1", "Clear", "", false},
    {"List2ButtonPopup", "Clearlist2", "Clear", "", false},
    {"List3ButtonPopup", "Clearlist3", "Clear", "", false},
    {"List4ButtonPopup", "ClearList4", "Clear", "", false},

    {"ClueListPopUp", "WriteClue2", "Write Clue", "Ins", true},
    {"ClueListPopUp", "ClueColorMenuItem", "Color", "", true},
    {"ClueListPopUp", "ClueFontMenuItem", "Font", "", true},

    {"PuzzleGridPopup", "StretchGrid1", "Stretch Grid", "Ctrl+X", true},
    {"PuzzleGridPopup", "SqueezeGrid1", "Squeeze Grid", "Ctrl+Z", true},
    {"PuzzleGridPopup", "HighLightCommon", "Highlight Common Words ON", "", true},
    {"PuzzleGridPopup", "Color7", "Color", "", true},
    {"PuzzleGridPopup", "GridHelp", "Help", "", true},

    {"QuotewindowPopup", "Color1", "Color", "", true},
    {"QuotewindowPopup", "extColor1", "Text Color", "", true},
    {"QuotewindowPopup", "Font1", "Font", "", true},

    {"OutputPopup", "Short1", "Short", "", true},
    {"OutputPopup", "Wordwrap3", "&Wordwrap", "", true},
    {"OutputPopup", "Color2", "Co&lor", "", true},
    {"OutputPopup", "extColor2", "&Text Color", "", true},
    {"OutputPopup", "Font2", "&Font", "", true},
    {"OutputPopup", "Print1", "&Print", "", true},
    {"OutputPopup", "SaveOutputFile1", "Sa&ve Output File", "", false},
    {"OutputPopup", "Bold1", "&Bold", "", true},
    {"OutputPopup", "Underline1", "&Underline", "", true},

    {"QuoteEditorPopup", "MakePuzzleofCurrentLine1", "Make Puzzle of Current Line", "", true},
    {"QuoteEditorPopup", "Font3", "Font", "", true},
    {"QuoteEditorPopup", "Color8", "Color", "", true},
    {"QuoteEditorPopup", "QuoteEdFont1", "Font", "", true},

    {"IniPopup", "SaveIniFile1", "Save Ini File", "", false},
    {"IniPopup", "CreateBlank1", "Create Blank", "", false, true},
    {"IniPopup", "LoadIniFile1", "Load Ini File", "", false},
    {"IniPopup", "MakeDefaultFile1", "Make a Default File", "", false},

    {"HelpFilePopup", "SaveHelpfile1", "Save Helpfile", "", true},

    {"CharPoolPopup", "LockPopup", "Lock Character", "", true},

    {"AcrosticPopupMenu", "ShowAcrosticDistribution1", "Show Acrostic Distribution", "", false},

    {"BitMapPopUp", "Wider1", "Wider", "", false},
    {"BitMapPopUp", "Narrower1", "Narrower", "", false},
    {"BitMapPopUp", "IncreaseCellsize1", "Increase Cellsize", "", false},
    {"BitMapPopUp", "DecreaseCellsize1", "Decrease Cellsize", "", false},
    {"BitMapPopUp", "PuzzleMode1", "Puzzle Mode", "", false},

    {"PopupMenu1", "Form1Popup", "Color", "", true},
};

// A menu-bar entry: the object name that MenuEntry::menu refers to, and the caption shown on the
// bar.
struct TopMenu {
  const char* name;
  const char* caption;
};
// The menus are added to the bar in this order, left to right. The captions need not follow the
// names: "Help1" shows as "Print".
const TopMenu kTopMenus[] = {{"Open1", "Open"},       {"Save1", "Save"},
                             {"View1", "View"},       {"ools1", "Tools"},
                             {"Internet1", "Internet"}, {"SettingsMenuItem", "Settings"},
                             {"Help1", "Print"},      {"Help2", "Help"}};

// A menu caption: "&&" is one "&", a single "&" marks the access key.
QString Caption(const char* text) { return QString::fromLatin1(text); }

// Runs the items of one pop-up menu from their shortcuts while its control
// has the focus, ahead of the window's own shortcuts.
class OwnerKeys : public QObject {
 public:
  // Parented to the owner, so the filter is deleted with its control. It sees only the events
  // delivered to the owner itself.
  OwnerKeys(QWidget* owner, QMenu* menu) : QObject(owner), menu_(menu) { owner->installEventFilter(this); }

 protected:
  // Qt sends ShortcutOverride to the focus widget before it looks for shortcuts. Accepting that
  // event makes Qt deliver the key as an ordinary KeyPress, which this filter then handles.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    // Builds a one-key sequence from the event, so a multi-key shortcut in the menu never matches
    // exactly.
    QAction* item = Match(QKeySequence(key->keyCombination()));
    // Keys that no item in this menu holds pass on untouched, both to the control and to the
    // window's shortcuts.
    if (!item) return false;
    if (e->type() == QEvent::ShortcutOverride) {
      // Claims the key, so that no window shortcut takes it here.
      e->accept();
      return true;
    }
    // Qt reports a hidden item as disabled; trigger() still refuses one
    // that was disabled on purpose.
    item->trigger();
    // Consuming the KeyPress keeps the control from also acting on the key. For example, Ctrl+C in
    // the keyword control runs Clear Word instead of copying.
    return true;
  }

 private:
  // Of two items holding the key, the one that took it last.
  QAction* Match(const QKeySequence& seq) const {
    // Separators and items without a key are skipped because their shortcut is empty. Ties are
    // settled by the larger ShortcutTakenOrder value.
    QAction* found = nullptr;
    for (QAction* a : menu_->actions())
      if (!a->shortcut().isEmpty() && a->shortcut().matches(seq) == QKeySequence::ExactMatch &&
          (!found || ShortcutTakenOrder(a) > ShortcutTakenOrder(found)))
        found = a;
    // Null when no item in this menu holds the key exactly.
    return found;
  }
  // Not owned: the menu is a child of the main window and outlives the filter only as long as the
  // window does.
  QMenu* menu_;
};

}  // namespace

// Must run before BuildMenus. BuildMenus finds pop-up menus only through findChildren, so a pop-up
// that does not exist yet makes its lookup with at throw.
void TForm1::BuildPopups() {
  // Pop-up menus and the controls that open them.
  const std::pair<const char*, QWidget*> owners[] = {
      {"KeyWordPopup", KeyWords},          {"CandidatesPopup", Candidates},
      {"WordList1popup", Wordlist[1]},     {"Wordlist2popup", Wordlist[2]},
      {"Wordlist3popup", Wordlist[3]},     {"Wordlist4popup", Wordlist[4]},
      {"List1ButtonPopup", WordlistButton[1]}, {"List2ButtonPopup", WordlistButton[2]},
      {"List3ButtonPopup", WordlistButton[3]}, {"List4ButtonPopup", WordlistButton[4]},
      {"ClueListPopUp", Cluelist},         {"PuzzleGridPopup", PuzzleGrid},
      {"QuotewindowPopup", QuoteWindow},   {"OutputPopup", OutputEditor},
      {"QuoteEditorPopup", QuotesEditor},  {"IniPopup", IniFile},
      {"HelpFilePopup", HelpFile},         {"CharPoolPopup", CharPoolGrid},
      {"AcrosticPopupMenu", DistributionBar}, {"BitMapPopUp", static_cast<QWidget*>(SideBitMap)},
      {"PopupMenu1", Central},
  };
  // Creates one empty menu per owner, parented to the window and named for the table; BuildMenus
  // fills the menus later.
  for (const auto& [name, owner] : owners) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    // With CustomContextMenu, Qt emits customContextMenuRequested instead of showing a control's
    // built-in context menu, such as a text edit's own edit menu.
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    if (QString::fromLatin1(name) != "CharPoolPopup") {
      // The pool's pop-up sets its caption first (bound with the pool views).
      connect(owner, &QWidget::customContextMenuRequested, menu, [menu, target = owner](const QPoint& at) {
        // For a scroll area the signal's position is in viewport coordinates, so the position is
        // mapped to the screen from the viewport, not from the frame.
        auto* area = qobject_cast<QAbstractScrollArea*>(target);
        menu->popup((area ? area->viewport() : target)->mapToGlobal(at));
      });
    }
  }
  // Found by object name among the window's descendants; these three menus were created just
  // above.
  QuoteEditorPopup = findChild<QMenu*>("QuoteEditorPopup");
  CharPoolPopup = findChild<QMenu*>("CharPoolPopup");
  OutputPopup = findChild<QMenu*>("OutputPopup");
}

// Collects every menu by object name, then adds the table's items to them. After that it gives
// five controls first claim on their pop-up keys and caches three items.
void TForm1::BuildMenus() {
  std::map<QString, QMenu*> menus;
  for (const TopMenu& t : kTopMenus) {
    // The new menu is a descendant of the window, so the findChildren pass below finds it again.
    // Emplace then keeps the entry that is already stored.
    QMenu* m = menuBar()->addMenu(Caption(t.caption));
    m->setObjectName(QString::fromLatin1(t.name));
    menus[m->objectName()] = m;
  }
  // Adds the pop-up menus from BuildPopups; emplace never overwrites an existing name.
  for (QMenu* m : findChildren<QMenu*>()) menus.emplace(m->objectName(), m);

  for (const MenuEntry& e : kMenuEntries) {
    // Throws std::out_of_range if a row names a menu that was never built.
    QMenu* menu = menus.at(QString::fromLatin1(e.menu));
    if (QString::fromLatin1(e.caption) == "-") {
      menu->addSeparator()->setObjectName(QString::fromLatin1(e.name));
      continue;
    }
    QAction* item = menu->addAction(Caption(e.caption));
    item->setObjectName(QString::fromLatin1(e.name));
    // Unwired items stay visible but disabled, which also silences their shortcuts.
    item->setEnabled(e.wired);
    // True when the menu is not on the menu bar, that is, when it is one of BuildPopups' pop-ups.
    const bool popup = menuBar()->actions().indexOf(menu->menuAction()) < 0;
    if (*e.shortcut) {
      // Only rows with a non-empty shortcut get a key; for example, "Ctrl+F1" becomes Ctrl+F1.
      item->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
      // A pop-up item's key acts through its control (OwnerKeys) or while
      // its menu is open.
      item->setShortcutContext(popup ? Qt::WidgetShortcut : Qt::WindowShortcut);
    }
    if (e.hidden) {
      // The item keeps its place in the menu, so MenuItem still finds it and slots can still be
      // connected to it.
      item->setVisible(false);
      // The twin is made only for main-menu items. A pop-up item's key is found through OwnerKeys,
      // which does not look at visibility.
      if (*e.shortcut && !popup) {
        // A hidden item's key still runs it: Qt turns off the keys of an
        // invisible item, so a twin on the window carries the key (and the
        // enabled state) and runs the item's command.
        auto* twin = new QAction(this);
        // EnableCommand finds the twin by this "Key" suffix, and only among the window's direct
        // children, so the twin is created with the window as its parent.
        twin->setObjectName(QString::fromLatin1(e.name) + "Key");
        twin->setShortcut(item->shortcut());
        twin->setShortcutContext(Qt::WindowShortcut);
        twin->setEnabled(e.wired);
        addAction(twin);
        // Emitting the item's triggered signal runs whatever slots BindCommands later connects to
        // the item. The twin's own enabled state gates the key, and EnableCommand keeps that state
        // in step with the item. Using the item as the context object ends the connection when the
        // item is deleted.
        connect(twin, &QAction::triggered, item, [item] { emit item->triggered(false); });
      }
    }
  }
  // The controls whose pop-up items carry shortcuts take those keys first.
  for (const auto& [menuName, owner] : std::initializer_list<std::pair<const char*, QWidget*>>{
           {"KeyWordPopup", KeyWords},
           {"CandidatesPopup", Candidates},
           {"WordList1popup", Wordlist[1]},
           {"ClueListPopUp", Cluelist},
           {"PuzzleGridPopup", PuzzleGrid}}) {
    // Only these five controls take their pop-up keys ahead of the window. Each filter is owned by
    // its control.
    new OwnerKeys(owner, menus.at(QString::fromLatin1(menuName)));
  }
  // These lookups have to come after the items are created above, or they would return null.
  MakePuzzleofCurrentLine1 = MenuItem("MakePuzzleofCurrentLine1");
  ExitProgram1 = MenuItem("ExitProgram1");
  LockPopup = MenuItem("LockPopup");
}

// A linear search of every menu, returning the first action with the name. It can return a
// separator, and returns null when nothing matches. Callers that pass the result straight to
// connect rely on the name being in the table.
QAction* TForm1::MenuItem(const char* name) const {
  for (QMenu* m : findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

// Sets the item and, when there is one, its hidden-key twin together. This keeps a hidden item's
// shortcut in step with the item's own state.
void TForm1::EnableCommand(const char* name, bool enabled) {
  if (QAction* item = MenuItem(name)) item->setEnabled(enabled);
  // Only direct children are searched, because twins are created with the window as their parent.
  if (auto* twin = findChild<QAction*>(QString::fromLatin1(name) + "Key", Qt::FindDirectChildrenOnly))
    twin->setEnabled(enabled);
}

// Connects each command to its item's triggered signal and enables the item. UniqueConnection
// keeps a second bind from running a slot twice per click. A name without an item is skipped for
// the connection, and EnableCommand then does nothing for it.
void TForm1::BindCommands(std::span<const std::pair<const char*, void (TForm1::*)()>> commands) {
  for (const auto& command : commands) {
    if (QAction* item = MenuItem(command.first))
      connect(item, &QAction::triggered, this, command.second, Qt::UniqueConnection);
    EnableCommand(command.first);
  }
}

}  // namespace maker_gui
