// Qt dialogs behind the dialog port. File dialogs are non-native so that the
// filter, the folder-change callback and the no-extension filter behave the
// same on every desktop.
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include "platform/qt/convert.h"
#include "platform/qt/qt_busy.h"

namespace platform {

// Splits the filter on '|' and reads it as pairs of a description and its patterns; a trailing
// description with no pattern part is dropped. For example, "Text|*.txt;*.log|Bare|*." gives "Text
// (*.txt *.log)" and "Bare (*)", with noExtension {false, true}.
QtFilter ConvertFilter(const std::string& windowsFilter) {
  QtFilter out;
  if (windowsFilter.empty()) return out;
  const QStringList parts = ToQString(windowsFilter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    bool noExt = false;
    bool all = false;
    for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      QString p = raw.trimmed();
      // "*.*" and "*" both mean every file, so either one sets all.
      if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
        all = true;
      } else if (p == QLatin1String("*.")) {
        noExt = true;
      } else if (!p.isEmpty()) {
        patterns << p;
      }
    }
    // Names without an extension are only reachable through "*": the proxy
    // then hides the rest. Mixed with other patterns the extra names show too.
    if (all || noExt) patterns = QStringList{QStringLiteral("*")};
    out.filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    // One entry is pushed for each filter, so an index into filters also indexes noExtension. "*."
    // is marked only when no all-files pattern came with it, so "*.;*.*" shows every file.
    out.noExtension.push_back(noExt && !all && patterns.size() == 1);
  }
  return out;
}

namespace {

// Hides files with an extension while a "no extension" filter is chosen.
class NoExtensionProxy : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  // Execute sets this for the chosen filter; the proxy must then be invalidated before the view
  // re-filters.
  bool active = false;

 protected:
  // Directories always pass so the user can still navigate. Files are hidden when their name holds
  // any dot: "README" shows, while "notes.txt" and ".bashrc" do not. A source model that is not a
  // file-system model passes every row.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (!active) return true;
    auto* fs = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!fs) return true;
    QModelIndex index = fs->index(row, 0, parent);
    if (fs->isDir(index)) return true;
    return !fs->fileName(index).contains(QLatin1Char('.'));
  }
};

// "/home/u/" becomes "/home/u", and "//" becomes "/"; a lone "/" is kept because the size must
// stay above 1.
QString WithoutTrailingSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

}  // namespace

// The order is the visible active window, then the stored parent (a QPointer, so it reads null
// once that widget is gone), then the active window even if hidden, which may be null.
QWidget* QtDialogs::Parent() const {
  // The window the user works in, so that a dialog asked for from a window
  // kept above the main window comes up above that window too.
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible()) return active;
  if (parent_) return parent_;
  return active;
}

MsgResult QtDialogs::Message(MsgKind kind, MsgButtons buttons, const std::string& text, const std::string& caption) {
  QMessageBox box(Parent());
  switch (kind) {
    case MsgKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
  }
  box.setWindowTitle(caption.empty() ? QApplication::applicationDisplayName() : ToQString(caption));
  // Plain text, so markup in the message shows literally.
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageToQString(text));
  switch (buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      // The escape button makes Escape or closing the box give Cancel (or No for Yes/No).
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // Shows the arrow over the wait cursor until exec returns.
  NormalCursorWhileAsking arrow;
  int r = box.exec();
  switch (r) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    // Any other close falls back by button set: Ok-only gives Ok, Yes/No gives No, and the others
    // give Cancel.
    default: return buttons == MsgButtons::Ok ? MsgResult::Ok : (buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel);
  }
}

bool QtDialogs::InputBox(const std::string& caption, const std::string& prompt, std::string& value) {
  bool ok = false;
  QString text = QInputDialog::getText(Parent(), ToQString(caption), MessageToQString(prompt), QLineEdit::Normal,
                                       ToQString(value), &ok);
  // value is both the initial text and the result; on cancel it is left unchanged.
  if (ok) value = FromQString(text);
  return ok;
}

// Reads the title, filter, 1-based filterIndex, defaultExt, initialDir, fileName and callback from
// dialog. On acceptance it writes back files, fileName, filterIndex and initialDir.
bool QtDialogs::Execute(FileDialog& dialog, bool save) {
  QFileDialog fd(Parent(), ToQString(dialog.title));
  fd.setOption(QFileDialog::DontUseNativeDialog, true);
  fd.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
  fd.setOption(QFileDialog::HideNameFilterDetails, true);  // show the descriptions as given
  fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  fd.setFileMode(save ? QFileDialog::AnyFile : (dialog.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));

  // Owned by fd as its Qt parent, so it is destroyed with the dialog.
  auto* proxy = new NoExtensionProxy(&fd);
  fd.setProxyModel(proxy);

  QtFilter filter = ConvertFilter(dialog.filter);
  if (!filter.filters.isEmpty()) {
    fd.setNameFilters(filter.filters);
    // filterIndex is 1-based; a value out of range selects the first filter, so 0 or 5 with three
    // filters both give index 0.
    int index = dialog.filterIndex - 1;
    if (index < 0 || index >= filter.filters.size()) index = 0;
    fd.selectNameFilter(filter.filters[index]);
    proxy->active = filter.noExtension[static_cast<size_t>(index)];
    // filter is captured by value. The chosen text is looked up among the exact strings given to
    // setNameFilters, and a string not found leaves the proxy inactive.
    QObject::connect(&fd, &QFileDialog::filterSelected, &fd, [&fd, proxy, filter](const QString& chosen) {
      qsizetype i = filter.filters.indexOf(chosen);
      proxy->active = i >= 0 && filter.noExtension[static_cast<size_t>(i)];
      proxy->invalidate();
      Q_UNUSED(fd);
    });
  }
  if (!dialog.defaultExt.empty()) fd.setDefaultSuffix(ToQString(dialog.defaultExt));

  // A fileName that contains '/' and names an existing folder wins; next comes an existing
  // initialDir, then the current directory. For example, "/tmp/a.txt" opens /tmp and preselects
  // "a.txt".
  QString start = PathToQString(dialog.initialDir);
  QString name = PathToQString(dialog.fileName);
  QFileInfo preset(name);
  if (name.contains(QLatin1Char('/')) && preset.dir().exists())
    fd.setDirectory(preset.absolutePath());
  else if (!start.isEmpty() && QDir(start).exists())
    fd.setDirectory(start);
  else
    fd.setDirectory(QDir::currentPath());
  if (!name.isEmpty()) fd.selectFile(preset.fileName());

  // Copied, so the lambda holds its own callback.
  auto callback = dialog.onFolderChange;
  if (callback)
    QObject::connect(&fd, &QFileDialog::directoryEntered, &fd,
                     [callback](const QString& dir) { callback(PathFromQString(WithoutTrailingSlash(dir))); });

  NormalCursorWhileAsking arrow;
  // On cancel, or when no file is selected, every field of dialog is left as it was.
  if (fd.exec() != QDialog::Accepted) return false;
  QStringList chosen = fd.selectedFiles();
  if (chosen.isEmpty()) return false;
  dialog.files.clear();
  for (const QString& f : chosen) dialog.files.push_back(PathFromQString(f));
  dialog.fileName = dialog.files.front();
  // If there are no filters, indexOf gives -1 and filterIndex keeps its old value.
  int index = static_cast<int>(filter.filters.indexOf(fd.selectedNameFilter()));
  if (index >= 0) dialog.filterIndex = index + 1;
  // initialDir becomes the first chosen file's folder, and the callback is told of it once more.
  QString folder = WithoutTrailingSlash(QFileInfo(chosen.front()).absolutePath());
  dialog.initialDir = PathFromQString(folder);
  if (callback) callback(dialog.initialDir);
  return true;
}

bool QtDialogs::SelectFolder(const std::string& caption, std::string& folder) {
  // An empty result means the dialog was cancelled; folder is then left unchanged.
  QString chosen = QFileDialog::getExistingDirectory(Parent(), ToQString(caption), PathToQString(folder),
                                                     QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return false;
  folder = PathFromQString(WithoutTrailingSlash(chosen));
  return true;
}

bool QtDialogs::ChooseFont(common::FontSpec& font) {
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, FontSpecToQFont(font), Parent(), QString(),
                                      QFontDialog::DontUseNativeDialog);
  if (!ok) return false;
  // The Qt dialog picks no colour, so the caller's colour is carried over.
  common::FontSpec result = QFontToFontSpec(chosen, font.color);
  // Keep the caller's way of sizing: a pixel-height font stays one.
  if (font.pixelHeight > 0 && result.pixelHeight == 0) {
    // QFontInfo gives the pixel size as the font resolved it.
    QFontInfo info(chosen);
    result.pixelHeight = info.pixelSize();
  }
  font = result;
  return true;
}

bool QtDialogs::ChooseColor(common::WinColor& color) {
  QColor chosen = QColorDialog::getColor(WinColorToQColor(color), Parent(), QString(),
                                         QColorDialog::DontUseNativeDialog);
  // An invalid colour means the dialog was cancelled.
  if (!chosen.isValid()) return false;
  color = QColorToWinColor(chosen);
  return true;
}

bool QtDialogs::PrinterSetup() {
  // Without a printer there is nothing to set up. The dialog edits printer_ in place.
  if (!printer_) return false;
  QPrintDialog dlg(printer_, Parent());
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace platform
