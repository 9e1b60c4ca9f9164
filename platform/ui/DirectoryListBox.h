// TDirectoryListBox: the directory list of one volume. It shows the opened
// directory's path from the root down (open folders, indented by depth) and
// below it the opened directory's subdirectories (closed folders, hidden
// ones left out, in name order). A double click or Enter on an entry opens
// it; a single click only marks it. It starts at the process's current
// directory and keeps its place between showings. Paths are spelled by the
// list's DirectoryNaming: host paths by default, without a trailing separator
// except the root "/"; setup's list gives Windows paths ("C:\", "C:\Temp").
// The list owns its naming. GUI thread only.
#pragma once

#include "DirectoryNaming.h"

#include <QListWidget>
#include <QString>

#include <memory>

class TDirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  TDirectoryListBox(QWidget* parent, const QString& name, std::unique_ptr<DirectoryNaming> naming = nullptr);

  // The opened directory.
  QString Directory() const { return directory_; }
  // Opens the directory and rebuilds the list. Throws EInOutError when the
  // directory cannot be read; the list then stays as it was.
  void SetDirectory(const QString& path);
  // Moves to a volume picked in a drive box: its root, since the host keeps
  // no current directory per drive (setup's window keeps the directory when
  // it is on that drive already).
  void SetDrive(const QString& root) { SetDirectory(root); }
  // Reads the opened directory again (after one was created in it).
  void Update() { SetDirectory(directory_); }

 signals:
  // The opened directory changed.
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenMarked();

  std::unique_ptr<DirectoryNaming> naming_;
  QString directory_;
};
