// The Windows functions Tarvisk calls directly: the Windows directory and
// starting a program (the system calculator). The Windows directory is
// C:\WINDOWS through the drive map, where C: is by default the user's home
// directory, so it is ~/WINDOWS. Tests point the Windows directory elsewhere.
// GUI thread only.
#pragma once

#include <QString>

// The Windows directory as a host path, without a trailing separator.
QString WindowsDirectory();
// Points WindowsDirectory() at a host folder (empty: back to the default).
void SetWindowsDirectoryForTests(const QString& folder);

// Starts the program without waiting for it, as the shell would; false when
// it could not be started.
bool StartProgram(const QString& path);
