// The licence text of the package: the bytes of the unpacked data file before
// its first payload entry. setup copies them into TempDir + "Licencia.txt",
// reads that file back for the licence page and deletes it. Paths are Windows
// texts through the drive map; failures throw (EInOutError, EStreamError),
// among them a data file that ends before the licence text does. GUI thread.
#pragma once

#include "SetupState.h"

#include <functional>
#include <string>

// Makes StartDir current, copies the licence text (AdrZac of entry 0 minus 1
// bytes; none without entries) from the unpacked data file of the mode and
// layout into TempDir + "Licencia.txt", and returns that file's bytes after
// deleting it. pump runs after each chunk read, so the window stays lively.
std::string CopyLicenceText(SetupState& state, const std::function<void()>& pump);

// The licence bytes as a memo shows them: lines end at CR LF, CR or LF and
// come back joined by "\n"; the text ends at a NUL byte, as a window text does.
std::string LicenceMemoText(const std::string& cp1250Text);
