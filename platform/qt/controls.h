// Helpers and small controls the windows share: text controls as lines of
// 1252 text, caret by logical line, the text inset, list box scroll extent,
// the dictionary-sorted list box, the folder and file lists, the hot-key edit
// and the grid.
#pragma once
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "common/colour.h"
#include "platform/qt/line_list.h"

namespace platform {

// A control with its object name at its design position.
template <class W>
W* PlaceControl(W* w, const char* name, int x, int y, int width, int height) {
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(x, y, width, height);
  return w;
}
// Calls handler on each double-click on the widget, for controls that have no
// signal of their own for it; the widget's own handling goes on as before.
void OnDoubleClick(QWidget* w, std::function<void()> handler);
// A window's or control's background (its window and base roles) in a
// Windows colour, filled behind its children too.
void SetBackgroundColor(QWidget* w, common::WinColor color);
// Only the window role: the edits and lists on it keep their own background.
void SetWindowColor(QWidget* w, common::WinColor color);
// Paints now what waits to be painted in w's window, and only that: a window
// about to be busy for a while shows its changes first, without the cost of
// repainting every control on it.
void PaintPendingNow(QWidget* w);

// ---- Text controls. A line is a QTextBlock (a logical line, not a wrapped one).
// As in a Windows memo, every line set ends in a line break and an empty last
// line is not counted, so GetLines(SetLines(x)) == x and an empty text has no lines.
std::vector<std::string> GetLines(const QTextDocument* doc);
// A LinesTextEdit's lines, held or in its document.
std::vector<std::string> GetLines(const QTextEdit* edit);
std::vector<std::string> GetLines(const QPlainTextEdit* edit);
// Replaces the text; no line break after the last line.
void SetLines(QTextEdit* edit, const std::vector<std::string>& lines);
void SetLines(QPlainTextEdit* edit, const std::vector<std::string>& lines);
int LineCount(const QTextDocument* doc);
int LineCount(const QTextEdit* edit);

// 0-based line and column of the caret.
int CaretLine(const QTextEdit* edit);
int CaretColumn(const QTextEdit* edit);
int CaretLine(const QPlainTextEdit* edit);
int CaretColumn(const QPlainTextEdit* edit);
// 0-based line of the selection's start, whichever way it was made.
int SelectionStartLine(const QTextEdit* edit);
// The selection's ends as document positions (both the caret's when nothing
// is selected); of a held text, where they would be in its document.
int SelectionStart(const QTextEdit* edit);
int SelectionEnd(const QTextEdit* edit);
// Moves the caret (clamped to the text) and scrolls it into view; of a held
// text, the held caret.
void SetCaret(QTextEdit* edit, int line, int column = 0);
void SetCaret(QPlainTextEdit* edit, int line, int column = 0);
// The first character of a line, as a position in the document (-1 past the end).
int LineStart(const QTextDocument* doc, int line);
// The line holding a document position.
int LineFromPosition(const QTextDocument* doc, int position);

// The text inset (root frame margins, in pixels). Loading or clearing the
// text resets the margins, so the edit re-applies them after every change.
void SetTextInset(QTextEdit* edit, int left, int top, int right, int bottom);

// ---- List boxes.
// The horizontal scroll range in pixels: the list scrolls when the extent is
// wider than its view, whatever the widths of its items.
void SetHorizontalExtent(QListWidget* list, int width);
int HorizontalExtent(const QListWidget* list);
// The width of the widest item in the list's font.
int WidestItemWidth(const QListWidget* list);
std::vector<std::string> ListItems(const QListWidget* list);
void SetListItems(QListWidget* list, const std::vector<std::string>& items);
// The same for the big lists over a line model.
void SetHorizontalExtent(LineListView* list, int width);
int HorizontalExtent(const LineListView* list);
int WidestItemWidth(const LineListView* list);
std::vector<std::string> ListItems(const LineListView* list);
void SetListItems(LineListView* list, const std::vector<std::string>& items);

// A list box kept in dictionary order (ASCII case ignored): Qt's own sorting
// is case-sensitive.
class SortedListBox : public LineListView {
  Q_OBJECT
 public:
  explicit SortedListBox(QWidget* parent = nullptr);
  // Inserts in order (after equal items); returns the row.
  int AddItem(const std::string& text);
  // Adds many in one call: merged, then the list is refilled at once. Lines
  // already in order (a dictionary file) are not sorted again.
  void AddItems(const std::vector<std::string>& texts);
  // Into an empty list the lines go as they are, buffer and all.
  void AddItems(common::PackedLines texts);
  std::vector<std::string> Items() const { return Lines().ToVector(); }

 private:
  void AddSorted(const std::vector<std::string>& texts);
};

// A grid whose loss of the keyboard focus repaints the cells that show it:
// the current cell, the selected ones, and every cell only where the
// palette draws items of an unfocused view otherwise. A table view repaints
// all its cells, its scroll bars and its frame for it, which a loop that
// takes the focus from the grid pays for no change on screen.
class Grid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

class FileListBox;

// The folder list: the folders from the root down to the current one, then
// the current one's subfolders, indented. Choosing an entry (double-click
// or Enter) opens it.
class FolderListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderListBox(QWidget* parent = nullptr);
  // The current folder, without a trailing "/" (except the root).
  std::string Directory() const { return directory_; }
  // Goes to the folder (made absolute); false when it does not exist.
  // Emits directoryChanged when the folder changes.
  bool SetDirectory(const std::string& folder);
  // The file list that follows this folder list.
  void SetFileList(FileListBox* files);
  // Folder shown on a row (empty when the row is out of range).
  std::string FolderAt(int row) const;
  // Rereads the subfolders.
  void Refresh();

 signals:
  void directoryChanged(const QString& folder);

 private:
  void OpenRow(int row);
  std::string directory_;
  std::vector<std::string> rowFolders_;
  FileListBox* files_ = nullptr;
};

// The file list: the files of a folder that match the mask, in dictionary
// order; hidden (dot) files are left out.
class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);
  std::string Directory() const { return directory_; }
  void SetDirectory(const std::string& folder);
  // "*.*" (all files, the default), or patterns separated by ";" ("*.txt;*.qlt").
  void SetMask(const std::string& mask);
  std::string Mask() const { return mask_; }
  void SetMultiSelect(bool multi);
  // Rereads the folder.
  void Refresh();
  std::vector<std::string> FileNames() const { return ListItems(this); }
  // Selected names in list order.
  std::vector<std::string> SelectedNames() const;
  // The full path of the current item; empty when there is none.
  std::string FileName() const;
  // The current item's name; empty when there is none.
  std::string CurrentName() const;
  // Selects (makes current) the named file; false when it is not listed.
  bool SelectName(const std::string& name);

 private:
  std::string directory_;
  std::string mask_ = "*.*";
};

// A hot-key control: one key with Ctrl, Alt and Shift. A key pressed with no
// modifier, or with Shift alone, takes the control's own modifiers instead,
// which are those of its start value (none for a plain key).
class HotKeyEdit : public QKeySequenceEdit {
  Q_OBJECT
 public:
  explicit HotKeyEdit(QWidget* parent = nullptr);
  // Shows the combination and takes its modifiers as the control's own.
  void SetStartValue(const QKeySequence& combination);
  void SetHotKey(const QKeySequence& combination);
  QKeySequence HotKey() const { return keySequence(); }
  Qt::KeyboardModifiers OwnModifiers() const { return own_; }

 signals:
  // A combination was typed (also when it is the one shown).
  void hotKeyChanged(const QKeySequence& combination);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Qt::KeyboardModifiers own_ = Qt::NoModifier;
};

}  // namespace platform
