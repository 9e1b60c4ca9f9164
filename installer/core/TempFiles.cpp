/*
 * Chooses the temporary folder, copies the install script and the packed block out of the package
 * appended to setup's executable into it, and deletes them afterwards. ExtractInstallScript has to
 * run first: it sets ExePath, PackStart and PackEnd from the trailer, which CopyPackedBlock later
 * relies on, and it creates the empty data.cab.datt that CopyPackedBlock fills. Both copies go
 * through CopyInChunks and the state's shared CopyBuffer. Percent turns chunk counts into the
 * percents shown as progress.
 */
#include "TempFiles.h"

#include "Package.h"
#include "Stream.h"
#include "Unpack.h"
#include "WindowsFiles.h"

#include <algorithm>
#include <cmath>

namespace {
using Mode = FileSystem::StreamMode;

// The stream is not kept; only the empty file at path remains.
void CreateEmpty(const std::string& path) { win::OpenFile(path, Mode::Create); }
}  // namespace

bool ChooseTempDir(SetupState& state) { return ChooseTempDir(state, win::GetTempPath()); }

bool ChooseTempDir(SetupState& state, const std::string& systemTempPath) {
  state.TempDir = systemTempPath;
  // The current directory has no closing backslash, so one is added before comparing; for example
  // "D:\Setup" and a temporary path "D:\Setup\" match, and C:\Temp is used instead.
  if (win::GetCurrentDirectory() + "\\" == state.TempDir) {
    // On false, TempDir keeps the system path.
    if (!win::DirectoryExists("C:\\Temp") && !win::CreateDirectory("C:\\Temp")) return false;
    state.TempDir = "C:\\Temp\\";
  }
  return true;
}

std::string ScriptBesideSetup() { return win::ExtractFilePath(win::ExecutablePath()) + "install.dat"; }

std::string InstallScriptPath(const SetupState& state) {
  const std::string besideSetup = ScriptBesideSetup();
  // The presence of the file beside setup alone decides which one is read.
  return win::FileExists(besideSetup) ? besideSetup : state.TempDir + "install.dat";
}

void CopyInChunks(TStream& from, TStream& to, int64_t length, SetupState& state,
                  const std::function<void(int64_t, int64_t)>& afterChunk) {
  // With a length of 70000, full is 2 and rest 4560, so count is 3: two chunks of 32720, then one
  // of 4560. A multiple of the buffer size has no short chunk, and a length of 0 copies nothing
  // and never calls afterChunk.
  const int64_t full = length / kCopyBufferSize;
  const auto rest = static_cast<int32_t>(length % kCopyBufferSize);
  const int64_t count = full + (rest > 0 ? 1 : 0);
  for (int64_t chunk = 1; chunk <= count; ++chunk) {
    const int32_t size = chunk <= full ? kCopyBufferSize : rest;
    from.ReadBuffer(state.CopyBuffer.data(), size);
    to.WriteBuffer(state.CopyBuffer.data(), size);
    if (afterChunk) afterChunk(chunk, count);
  }
}

void ExtractInstallScript(SetupState& state) {
  // The empty files exist before anything is read; data.cab.datt is made only for the modes whose
  // block CopyPackedBlock copies.
  CreateEmpty(state.TempDir + "install.dat");
  state.SecondLayout = false;
  if (state.Mode == PackMode::kPlugArc || state.Mode == PackMode::kStored)
    CreateEmpty(state.TempDir + "data.cab.datt");
  state.ExePath = win::ExecutablePath();
  auto executable = win::OpenFile(state.ExePath, Mode::ReadShared);
  auto script = win::OpenFile(state.TempDir + "install.dat", Mode::Write);
  // The trailer gives both the script's place and the packed block's bounds; the block's bounds
  // are kept for later copies.
  const PackBounds bounds = ReadPackBounds(*executable);
  state.PackStart = bounds.packStart;
  state.PackEnd = bounds.packEnd;
  executable->Seek(bounds.scriptStart, TSeekOrigin::soBeginning);
  CopyInChunks(*executable, *script, bounds.scriptLength, state);
}

void CopyPackedBlock(SetupState& state, const std::function<void(int)>& progress) {
  // LZ12, an unset mode or an invalid trailer copy nothing; LZ12 blocks are decoded straight from
  // the executable.
  if ((state.Mode != PackMode::kPlugArc && state.Mode != PackMode::kStored) || !state.TrailerValid) return;
  const int64_t length = state.PackEnd - state.PackStart;
  // A stored block is the unpacked data itself: more than the script's size
  // is never read and is not copied.
  if (state.Mode == PackMode::kStored && length > state.TotalSize) {
    throw EUnpackError("The stored block holds " + std::to_string(length) +
                       " bytes, more than the script's " + std::to_string(state.TotalSize));
  }
  auto executable = win::OpenFile(state.ExePath, Mode::ReadShared);
  auto block = win::OpenFile(state.TempDir + "data.cab.datt", Mode::Write);
  executable->Seek(state.PackStart, TSeekOrigin::soBeginning);
  // Progress counts chunks, so 3 chunks report 33, 67 and 100.
  CopyInChunks(*executable, *block, length, state, [&](int64_t done, int64_t count) {
    if (progress) progress(Percent(done, count));
  });
}

void DeleteTempFiles(const SetupState& state) {
  const auto remove = [](const std::string& path) {
    if (win::FileExists(path)) win::DeleteFile(path);
  };
  remove(state.TempDir + state.Meno + ".dat");
  // In the second layout install.dat sits beside setup and is not a temporary file.
  if (!state.SecondLayout) remove(state.TempDir + "install.dat");
  remove(state.TempDir + "data.cab.datt");
  // Left behind when the licence could not be copied out of the data file.
  remove(state.TempDir + "Licencia.txt");
}

int Percent(int64_t done, int64_t base) {
  if (base == 0) return 0;
  // With the default rounding, halves go to even: Percent(1, 8) is 12 and Percent(3, 8) is 38.
  const long double percent = std::nearbyint(static_cast<long double>(done) / base * 100);
  // The clamp keeps the cast within int when done far exceeds base.
  return static_cast<int>(std::clamp<long double>(percent, -1000000, 1000000));
}
