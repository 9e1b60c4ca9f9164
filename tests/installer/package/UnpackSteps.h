// The steps of setup's start-up and "Áno" up to the unpacked data, as setup
// runs them without its window: the temporary folder, the script extracted
// from the executable (first layout), read, the packed block copied and
// unpacked. Stored mode has nothing to unpack: its first layout copies the
// block, its second layout uses the data file as it stands.
#pragma once

#include "CachedIni.h"
#include "InstallScript.h"
#include "Package.h"
#include "TempFiles.h"
#include "Unpack.h"
#include "WindowsFiles.h"

#include <gtest/gtest.h>

#include <functional>

// progress receives the copy's percentages in stored mode, the unpack's in
// the others.
inline void RunUnpackSteps(SetupState& s, bool secondLayout, const std::function<void(int)>& progress = {}) {
  ASSERT_TRUE(ChooseTempDir(s));
  if (secondLayout) {
    s.SecondLayout = true;
  } else {
    auto exe = win::OpenFile(win::ExecutablePath(), FileSystem::StreamMode::ReadShared);
    s.TrailerValid = ReadTrailerMarks(*exe, s.Mode);
    exe.reset();
    ExtractInstallScript(s);
  }
  {
    TCachedIniFile script(win::HostPath(InstallScriptPath(s)));
    ReadInstallScript(s, script, {});
  }
  if (s.Mode == PackMode::kLz12 || s.Mode == PackMode::kPlugArc) {
    const UnpackEvents events{{}, progress};
    if (secondLayout) {
      UnpackFromDataFile(s, events);
    } else {
      CopyPackedBlock(s, {});
      UnpackFromExecutable(s, events);
    }
  } else if (!secondLayout) {
    CopyPackedBlock(s, progress);
  }
}
