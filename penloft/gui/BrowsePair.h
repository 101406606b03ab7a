// The browse mode's folder list and file list: the folder tree chooses the
// folder whose files the list shows; several files can be selected.
#pragma once
#include <QObject>
#include <string>

class QFileSystemModel;
class QListWidget;
class QTreeView;
class QWidget;

namespace penloft {

class TBrowsePair : public QObject {
  Q_OBJECT
 public:
  TBrowsePair(QWidget* dirParent, QWidget* fileParent);
  QTreeView* DirList1 = nullptr;
  QListWidget* FileList1 = nullptr;

  // The folder the file list shows, without a trailing "/" (but "/" itself).
  std::string Folder() const { return folder_; }
  void SetFolder(const std::string& folder);
  // The selected file names in the list's order.
  std::vector<std::string> SelectedNames() const;

 private:
  void FillFiles();
  QFileSystemModel* dirs_ = nullptr;
  std::string folder_;
};

}  // namespace penloft
