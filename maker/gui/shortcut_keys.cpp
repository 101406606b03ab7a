// Run-time shortcut changes of the main window's items and the choice
// between two window items that hold the same key.
#include "maker/gui/shortcut_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <vector>

#include "maker/gui/form1.h"

namespace maker_gui {

namespace {

constexpr const char* kTakenOrder = "shortcutTakenOrder";
int lastTaken = 0;

void Take(QAction* action, const QKeySequence& key) {
  action->setShortcut(key);
  action->setProperty(kTakenOrder, ++lastTaken);
}

bool InMainMenu(TForm1& form, const QAction* item) {
  auto* menu = qobject_cast<QMenu*>(item->parent());
  return menu && form.menuBar()->actions().contains(menu->menuAction());
}

QAction* Twin(TForm1& form, const QString& itemName) {
  return form.findChild<QAction*>(itemName + "Key", Qt::FindDirectChildrenOnly);
}

// The items whose keys act in the whole window: the main menu's and the
// window's own (the twins of hidden items).
std::vector<QAction*> WindowItems(TForm1& form) {
  std::vector<QAction*> items;
  for (QAction* top : form.menuBar()->actions())
    if (top->menu())
      for (QAction* a : top->menu()->actions())
        if (!a->isSeparator()) items.push_back(a);
  for (QAction* a : form.actions()) items.push_back(a);
  return items;
}

}  // namespace

int ShortcutTakenOrder(const QAction* item) { return item->property(kTakenOrder).toInt(); }

bool GiveShortcut(TForm1& form, const char* itemName, const QKeySequence& key) {
  QAction* item = form.MenuItem(itemName);
  if (!item) return false;
  Take(item, key);
  if (InMainMenu(form, item)) {
    // Qt turns off the key of an invisible item: its twin carries it.
    if (QAction* twin = Twin(form, item->objectName())) Take(twin, key);
  } else {
    // A pop-up item's key acts only through its control.
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  return true;
}

ShortcutArbiter::ShortcutArbiter(TForm1& form) : QObject(&form), form_(form) {
  for (QAction* a : WindowItems(form_)) a->installEventFilter(this);
}

QAction* ShortcutArbiter::Winner(const QKeySequence& key) const {
  QAction* winner = nullptr;
  for (QAction* a : WindowItems(form_)) {
    // An invisible main-menu item's key is off; its twin (a window action) acts.
    const bool active = a->isEnabled() && (a->isVisible() || a->parent() == &form_);
    if (!active || a->shortcut().isEmpty() || a->shortcut().matches(key) != QKeySequence::ExactMatch) continue;
    if (!winner || ShortcutTakenOrder(a) > ShortcutTakenOrder(winner)) winner = a;
  }
  return winner;
}

bool ShortcutArbiter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
  auto* shortcut = static_cast<QShortcutEvent*>(event);
  if (!shortcut->isAmbiguous()) return false;
  if (QAction* winner = Winner(shortcut->key())) winner->activate(QAction::Trigger);
  return true;
}

}  // namespace maker_gui
