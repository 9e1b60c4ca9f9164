/*
 * Builds the folder chooser the backup windows share: a directory list and a drive box created in
 * the parent, where the box's Change moves the list to the picked drive. It also offers two
 * helpers that turn the list's directory into a host path and a folder text.
 */
#include "backup/BackupFolderChoice.h"

#include "Application.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"

#include <QFile>

void CreateFolderChoice(QWidget* parent, const QRect& listPlace, const QRect& drivePlace,
                        TDirectoryListBox*& list, TDriveComboBox*& drives) {
  list = new TDirectoryListBox(parent, QStringLiteral("DirectoryListBox1"));
  list->setGeometry(listPlace);
  drives = new TDriveComboBox(parent, QStringLiteral("DriveComboBox1"));
  drives->setGeometry(drivePlace);
  // The lambda captures copies of the pointers, so it does not depend on the caller's reference
  // variables afterwards.
  TDirectoryListBox* target = list;
  TDriveComboBox* source = drives;
  QObject::connect(drives, &TDriveComboBox::Change, list,
                   Guarded([target, source] { target->SetDrive(source->Drive()); }));
}

std::string ChosenDirectory(const TDirectoryListBox& list) {
  // Converts with the local 8-bit file-name encoding for the file steps.
  return QFile::encodeName(list.Directory()).toStdString();
}

QString FolderText(const QString& directory) {
  // "C:/data" becomes "C:/data/", while "C:/data/" is returned unchanged.
  return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}
