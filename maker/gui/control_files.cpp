// Whole-file loads into memos and list boxes.
#include "maker/gui/control_files.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <vector>

#include "common/lines.h"
#include "platform/qt/controls.h"

namespace maker_gui {

bool LoadFileIntoControl(QPlainTextEdit& memo, const std::string& path, std::string* error) {
  std::vector<std::string> lines;
  if (!common::ReadLines(path, lines, error)) return false;
  platform::SetLines(&memo, lines);
  return true;
}

bool LoadFileIntoControl(QListWidget& list, const std::string& path, std::string* error) {
  std::vector<std::string> lines;
  if (!common::ReadLines(path, lines, error)) return false;
  if (auto* sorted = qobject_cast<platform::SortedListBox*>(&list)) {
    sorted->clear();
    sorted->AddItems(lines);
  } else {
    platform::SetListItems(&list, lines);
  }
  return true;
}

}  // namespace maker_gui
