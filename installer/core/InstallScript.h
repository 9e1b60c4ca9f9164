// Reading the install script (install.dat, INI text in cp1250) into
// SetupState: the data file's name, title and description, the counts, the
// options, the shortcut and TMP slots and the payload entries with their byte
// ranges. The window is told at the points where its labels change, and the
// pump runs between items and after every entry, so the reading panel shows
// each file name. GUI thread.
#pragma once

#include "SetupState.h"

#include <functional>
#include <stdexcept>
#include <string>

class TCachedIniFile;

// A script that cannot describe a package: a Meno that is no bare file
// name, or a count that is negative or larger than the script's lines.
class EDamagedScript : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptReadEvents {
  std::function<void(const std::string& wholeTitle)> titleRead;  // MenoTitul before the cut
  std::function<void()> titleCut;                                // MenoTitul holds 30 characters
  std::function<void()> descriptionRead;                         // NText read (Label19)
  std::function<void(int32_t n, const std::string& name)> entryRead;
  std::function<void()> pump;
};

// Reads the script in its fixed order. A count, entry number or byte address
// that is no whole number throws EConvertError (the values read before it
// stay); a damaged script throws EDamagedScript.
void ReadInstallScript(SetupState& state, TCachedIniFile& script, const ScriptReadEvents& events);
