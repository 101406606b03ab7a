// Whole-file loads into memos and list boxes.
#include "maker/gui/control_files.h"

#include <QGuiApplication>
#include <QTextEdit>
#include <vector>

#include "common/lines.h"
#include "common/packed_lines.h"
#include "platform/qt/controls.h"

namespace maker_gui {

bool LoadFileIntoControl(QTextEdit& memo, const std::string& path, std::string* error) {
  // Read and filled under the busy cursor; the fill holds a big file as lines.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<std::string> lines;
  const bool read = common::ReadLines(path, lines, error);
  // A memo's lines each end in a line break, the last one too.
  if (read) platform::SetLines(&memo, lines);
  QGuiApplication::restoreOverrideCursor();
  return read;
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
