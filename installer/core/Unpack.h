// Decoding the packed block into the unpacked data file TempDir + Meno +
// ".dat": LZ12 blocks (mode "1", sizes from the script's [PAK] NovPak<n>) or
// one PlugArc stream (mode "2"), from the package appended to setup (first
// layout) or from the data file in the current directory (second layout).
// Any failure throws; the window's handler shows the failure text. The
// unpacked data file must hold exactly TotalSize bytes (licence and payload):
// fewer is a damaged package, and a block that decodes to more is refused
// before the first byte past TotalSize is written. GUI thread; a plug-in
// module decodes on its own worker inside the PlugArc stream.
#pragma once

#include "SetupState.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

// A packed block that cannot be decoded into the payload the script names.
class EUnpackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct UnpackEvents {
  std::function<void()> pump;  // lets pending window messages through
  std::function<void(int percent)> progress;
};

// First layout: mode "1" from the package between PackStart and PackEnd, up
// to block [SUM] Pak; mode "2" from TempDir + "data.cab.datt", which is
// deleted afterwards whether decoding succeeded or not.
void UnpackFromExecutable(SetupState& state, const UnpackEvents& events);

// Second layout: from the current directory's data file named Meno; mode "1"
// to the data file's end, with the block sizes of the install.dat there.
void UnpackFromDataFile(SetupState& state, const UnpackEvents& events);

// Stored mode ("0"): the unpacked data file (the packed block's copy, or the
// data file itself in the second layout) must hold at least TotalSize bytes,
// checked at "Áno" like the other modes, before any page makes a directory.
// Other modes: nothing to do.
void CheckStoredData(const SetupState& state);
