// The directory choice the three backup windows share: a directory list of
// one volume and a drive box beside it. A volume picked in the box moves the
// list to it; an unreadable one gives the default error box and leaves the
// list where it was. The controls belong to the window (they keep their
// place between showings). GUI thread only.
#pragma once

#include <QRect>
#include <QString>

#include <string>

class QWidget;
class TDirectoryListBox;
class TDriveComboBox;

// Creates DirectoryListBox1 and DriveComboBox1 in parent at the given
// places and links the box's pick to the list.
void CreateFolderChoice(QWidget* parent, const QRect& listPlace, const QRect& drivePlace,
                        TDirectoryListBox*& list, TDriveComboBox*& drives);

// The opened directory of the list as a host path (for the file steps).
std::string ChosenDirectory(const TDirectoryListBox& list);

// A host folder as the main window's folder text: ending with "/".
QString FolderText(const QString& directory);
