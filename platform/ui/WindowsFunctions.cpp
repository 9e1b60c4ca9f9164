#include "WindowsFunctions.h"

#include "DriveMap.h"

#include <QProcess>

namespace {
QString& WindowsDirectoryOverride() {
  static QString folder;
  return folder;
}
}  // namespace

QString WindowsDirectory() {
  const QString& override = WindowsDirectoryOverride();
  if (!override.isEmpty()) return override;
  // C:\WINDOWS on the host, through the drive map (by default in the home folder).
  QString folder = QString::fromStdString(DriveMap::Current().ToHost("C:\\WINDOWS"));
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return folder;
}

void SetWindowsDirectoryForTests(const QString& folder) { WindowsDirectoryOverride() = folder; }

bool StartProgram(const QString& path) { return QProcess::startDetached(path, {}); }
