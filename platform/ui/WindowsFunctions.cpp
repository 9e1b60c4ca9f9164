#include "WindowsFunctions.h"

#include <QDir>
#include <QProcess>

namespace {
QString& WindowsDirectoryOverride() {
  static QString folder;
  return folder;
}
}  // namespace

QString WindowsDirectory() {
  const QString& folder = WindowsDirectoryOverride();
  if (!folder.isEmpty()) return folder;
  return QDir::homePath() + QStringLiteral("/WINDOWS");
}

void SetWindowsDirectoryForTests(const QString& folder) { WindowsDirectoryOverride() = folder; }

bool StartProgram(const QString& path) { return QProcess::startDetached(path, {}); }
