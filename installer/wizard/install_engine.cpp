// The install engine's routines on TForm1: copying the payload files, the
// shortcuts and the uninstall log.
#include "WindowsFiles.h"
#include "install_unpaker.h"

std::string TForm1::GetWindowsDir() { return win::GetWindowsDirectory() + "\\"; }

// Filled in by the install engine.
void TForm1::InstallToPickedDir() {}

void TForm1::InstallToDefaultDir() {}
