// Helpers of setup's window tests: a packer-made package put on a test drive
// in either layout, and a window started on it as setup starts (creation,
// then the first showing). Tests that unpack mode "2" packages need the
// decompression modules, which a global environment registers for the run.
#pragma once

#include "../SetupTestDrive.h"
#include "DialogService.h"
#include "Packer.h"
#include "install_unpaker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wizardtest {

std::string Replace(std::string text, const std::string& from, const std::string& to);

// A small script (cp1250, CR LF) with three payload files, one in a
// subdirectory; extra lines go into [InstalSub], lg replaces the [LG] section.
std::string Script(const std::string& extra = "Lic=licencia\r\n", const std::string& lg = "[LG]\r\nSK=1\r\n");

// Payload of the script above, big enough for several LZ12 blocks and copy chunks.
PackerInput Input(char mode, const std::string& script = Script());

// Puts the package on the drive: the first layout as C:\setup\setup.exe, the
// second as C:\setup\install.dat with install.dat and data.cab in C:\work.
void PutPackage(const SetupTestDrive& drive, const Package& package, char mode, bool secondLayout);

// Creates the window and shows it when its creation did not end setup.
void Start(std::optional<TForm1>& form);

// Texts of the boxes shown so far (UTF-8 QStrings).
inline QStringList Boxes() { return DialogService::Instance().Messages(); }

}  // namespace wizardtest
