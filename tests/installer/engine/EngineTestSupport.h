// Shared pieces of the install engine's tests: a job built from a list of
// files (the data file made to match), a fixed clock, and the text of an
// INI file as the log writer puts it (CR LF, one empty line after a section).
#pragma once

#include "FakeInstallHost.h"
#include "FormatSettings.h"
#include "SetupState.h"

#include <string>
#include <vector>

namespace enginetest {

struct PayloadFile {
  std::string path;  // as in the script: directory part and file name
  std::string content;
};

// A job of ordinary entries (Pocet = every file) in mode "2", first layout,
// with TempDir "C:\Temp\", StartDir "C:\Start", Meno "data.cab".
SetupState MakeJob(const std::vector<PayloadFile>& payload, const std::string& licence = "Licence\r\n");

// Licence and payload back to back, as the unpacked data file holds them.
std::string DataOf(const std::vector<PayloadFile>& payload, const std::string& licence = "Licence\r\n");

// Puts the data file where the job's mode and layout have the engine read it,
// and the job's folders into the fake.
void PlaceDataFile(FakeInstallHost& host, const SetupState& job, const std::string& data);

// 5.3.2026 14:07:09, the clock the tests give the engine.
TDateTime FixedClock();
inline const char* kFixedMarker = "<CREATED 5.3.2026 14:07:09  width Durnell v 1.3>";

// Lines joined with CR LF, each line ended.
std::string CrLf(const std::vector<std::string>& lines);

}  // namespace enginetest

#include "InstallEngine.h"
#include "ShellFolders.h"

#include <gtest/gtest.h>

namespace enginetest {

// A fake machine with a Programs folder "C:\Menu\Programs" and a desktop
// "C:\Plocha", installed as the file system for the log and the links.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShellFoldersForTests({{"Programs", "C:\\Menu\\Programs"}, {"Desktop", "C:\\Plocha"}});
    host.AddDir("C:\\Menu\\Programs");
    host.AddDir("C:\\Plocha");
  }
  void TearDown() override { ResetShellFolders(); }

  // Places the data file and runs the engine with the fixed clock on state.
  void Install(const SetupState& job, const std::string& data, InstallTarget target,
               const std::string& installDir) {
    state = job;
    PlaceDataFile(host, state, data);
    InstallEngine engine(host, view, FixedClock);
    engine.Run(state, target, installDir);
  }

  FakeInstallHost host;
  RecordingView view;
  ScopedFileSystem fileSystem{host};
  SetupState state;  // as the last install left it
};

}  // namespace enginetest
