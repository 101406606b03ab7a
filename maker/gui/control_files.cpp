// Whole-file loads into memos and list boxes.
#include "maker/gui/control_files.h"

#include <QPlainTextEdit>
#include <vector>

#include "common/lines.h"
#include "common/packed_lines.h"
#include "platform/qt/controls.h"

namespace maker_gui {

bool LoadFileIntoControl(QPlainTextEdit& memo, const std::string& path, std::string* error) {
  std::vector<std::string> lines;
  if (!common::ReadLines(path, lines, error)) return false;
  platform::SetLines(&memo, lines);
  return true;
}

bool LoadFileIntoControl(platform::LineListView& list, const std::string& path, std::string* error) {
  // Read packed, the list's own storage: the lines go in as read.
  common::PackedLines lines;
  if (!common::ReadLines(path, lines, error)) return false;
  if (auto* sorted = qobject_cast<platform::SortedListBox*>(&list)) {
    sorted->clear();
    sorted->AddItems(std::move(lines));
  } else {
    list.SetLines(std::move(lines));
  }
  return true;
}

}  // namespace maker_gui
