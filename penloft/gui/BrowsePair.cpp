// Folder tree and file list of the browse mode.
#include "penloft/gui/BrowsePair.h"

#include <QDir>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTreeView>

#include "penloft/gui/qtext.h"

namespace penloft {

TBrowsePair::TBrowsePair(QWidget* dirParent, QWidget* fileParent) : QObject(dirParent) {
  // The model belongs to the pair, and the pair belongs to dirParent, so both go away with the
  // folder tree's parent.
  dirs_ = new QFileSystemModel(this);
  // Only folders and drives, without "." and "..", so the tree never shows files.
  dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // Rooting the model at "/" makes the whole file system reachable from the tree.
  dirs_->setRootPath("/");
  DirList1 = new QTreeView(dirParent);
  DirList1->setObjectName("DirList1");
  DirList1->setModel(dirs_);
  DirList1->setHeaderHidden(true);
  // Every column after the first (the name) is hidden, leaving a plain folder tree.
  for (int c = 1; c < dirs_->columnCount(); ++c) DirList1->hideColumn(c);
  FileList1 = new QListWidget(fileParent);
  FileList1->setObjectName("FileList1");
  FileList1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FileList1->setSortingEnabled(false);
  // Moving the tree's current item shows that folder's files; an invalid index, as when the
  // selection is cleared, changes nothing.
  connect(DirList1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) SetFolder(PathFromQ(dirs_->filePath(current)));
          });
}

void TBrowsePair::SetFolder(const std::string& folder) {
  // One trailing "/" is dropped unless the folder is "/" itself: "/home/a/" becomes "/home/a", "/"
  // stays "/".
  folder_ = folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
  const QModelIndex index = dirs_->index(PathToQ(folder_));
  // Blocking the selection model's signals keeps setCurrentIndex from firing currentChanged, which
  // would call SetFolder again; the equality test skips moving to where the tree already is.
  if (index.isValid() && DirList1->currentIndex() != index) {
    QSignalBlocker block(DirList1->selectionModel());
    DirList1->setCurrentIndex(index);
    DirList1->scrollTo(index);
  }
  // The file list is refilled even when the tree did not move or the folder is not in the model.
  FillFiles();
}

void TBrowsePair::FillFiles() {
  FileList1->clear();
  QDir dir(PathToQ(folder_));
  // Files only, hidden and system ones included, ordered by name without regard to case; sorting
  // in the list is off, so this order stays.
  QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  FileList1->addItems(names);
}

std::vector<std::string> TBrowsePair::SelectedNames() const {
  std::vector<std::string> names;
  // Walking the items in list order gives the names top to bottom, whatever order they were
  // selected in.
  for (int i = 0; i < FileList1->count(); ++i)
    if (FileList1->item(i)->isSelected()) names.push_back(PathFromQ(FileList1->item(i)->text()));
  return names;
}

}  // namespace penloft
