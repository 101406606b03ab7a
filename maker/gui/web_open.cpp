// Opening look-up addresses for the main window and the Word Weeder.
#include "maker/gui/web_open.h"

#include <QObject>
#include <QPointer>

#include "maker/core/web_lookups.h"

namespace maker_gui {

void OpenLookupAddress(const platform::Ports& ports, QObject* window, const std::string& address) {
  platform::Dialogs* dialogs = ports.dialogs;
  auto tell = [dialogs, address] {
    if (dialogs) dialogs->ShowMessage(maker::CouldNotOpenMessage(address));
  };
  // A late failure that finds its window gone has no one left to tell.
  auto later = [window = QPointer<QObject>(window), tell] {
    if (window) tell();
  };
  if (!ports.shell || !ports.shell->OpenUrl(address, later)) tell();
}

}  // namespace maker_gui
