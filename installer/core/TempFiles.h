// setup's temporary files and the copies that fill them: choosing the
// temporary folder, extracting the install script from the package appended
// to setup, copying the packed block out of it, and deleting what was made.
// Paths are Windows texts (cp1250) through the drive map; files go through
// FileSystem. Failures throw (EInOutError, EStreamError, EPackageError,
// EConvertError) for the window's handlers. GUI thread.
#pragma once

#include "SetupState.h"

#include <functional>
#include <string>

class TStream;

// The message of the temporary-folder failure (English whatever the language).
inline constexpr const char* kNoTempDirectoryText = "No exists Temp Directory! Application Closed!";

// Sets TempDir from the system's temporary path (systemTempPath, with its
// closing backslash; by default GetTempPath's); when that is the current
// directory, "C:\Temp\" instead (created when missing). False when C:\Temp
// can be neither found nor created.
bool ChooseTempDir(SetupState& state, const std::string& systemTempPath);
bool ChooseTempDir(SetupState& state);

// install.dat beside setup: its presence makes the second layout.
std::string ScriptBesideSetup();
// Where the install script is read: install.dat beside setup when it exists,
// else the one in the temporary folder.
std::string InstallScriptPath(const SetupState& state);

// Copies length bytes from one stream's position to the other's through the
// copy buffer, full chunks first, then the remainder; afterChunk gets the
// chunks done and their count.
void CopyInChunks(TStream& from, TStream& to, int64_t length, SetupState& state,
                  const std::function<void(int64_t done, int64_t count)>& afterChunk = {});

// First layout: creates the empty temporary files, reads the package's
// places from the trailer and copies the install script to TempDir +
// "install.dat". Sets SecondLayout, ExePath, PackStart and PackEnd.
void ExtractInstallScript(SetupState& state);

// First layout, modes "2" and "0" with a valid trailer: copies the packed
// block to TempDir + "data.cab.datt"; progress gets percents. A stored block
// longer than TotalSize throws EUnpackError before anything is copied.
void CopyPackedBlock(SetupState& state, const std::function<void(int percent)>& progress);

// Deletes Meno + ".dat", install.dat (first layout only), data.cab.datt and
// Licencia.txt from the temporary folder, each when it exists.
void DeleteTempFiles(const SetupState& state);

// round(done / base * 100), halves to even; 0 for a base of 0.
int Percent(int64_t done, int64_t base);
