// Giving a main-window command another key for the rest of the run, and
// deciding which command runs when two window items end up with one key.
#pragma once
#include <QKeySequence>
#include <QObject>

class QAction;

namespace maker_gui {

class TForm1;

// When the item last took a key through GiveShortcut; 0 for the key of the
// menu layout.
int ShortcutTakenOrder(const QAction* item);

// The item takes the key where its own key acted: a pop-up item in its
// control, a main-menu item in the window, a hidden main-menu item through
// its window-level twin. False when the window has no such item.
bool GiveShortcut(TForm1& form, const char* itemName, const QKeySequence& key);

// Qt runs neither of two window items that share a key; this runs the one
// that took the key last. Watches the window's items from creation on.
class ShortcutArbiter : public QObject {
 public:
  explicit ShortcutArbiter(TForm1& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Winner(const QKeySequence& key) const;
  TForm1& form_;
};

}  // namespace maker_gui
