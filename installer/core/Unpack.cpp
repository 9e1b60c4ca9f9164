/*
 * Unpacks the payload into TempDir + Meno + ".dat", either from the executable's packed block
 * (first layout) or from the data file in the current directory (second layout). LZ12 mode decodes
 * blocks whose compressed sizes come from the script's PAK section; PlugArc mode reads a
 * TPlugArcDecompressStream to its end. In both modes CappedOutput keeps the output at or below
 * TotalSize, and CheckWhole then requires at least TotalSize. Stored mode writes nothing here;
 * CheckStoredData only checks the stored file's size.
 */
#include "Unpack.h"

#include "CachedIni.h"
#include "FormatSettings.h"
#include "InstallPaths.h"
#include "Lz12.h"
#include "PlugArcStream.h"
#include "Stream.h"
#include "TempFiles.h"
#include "WindowsFiles.h"

#include <string>
#include <vector>

namespace {

using Mode = FileSystem::StreamMode;

// One pair of buffers serves every block of an unpack.
struct Lz12Buffers {
  std::vector<uint8_t> input = std::vector<uint8_t>(kLz12MaxBlockSize);
  std::vector<uint8_t> output = std::vector<uint8_t>(kLz12DestinationSize);
};

// The compressed size of block n; a missing or non-numeric key fails the
// conversion, a size outside the input buffer is refused.
int32_t BlockSize(TCachedIniFile& script, int32_t n) {
  const int32_t size = StrToInt(script.ReadString("PAK", "NovPak" + std::to_string(n), ""));
  if (size < 0 || size > static_cast<int32_t>(kLz12MaxBlockSize)) {
    throw EUnpackError("Block " + std::to_string(n) + " has an impossible size " + std::to_string(size));
  }
  return size;
}

// The unpacked data file as it grows. The script's unpacked size (TotalSize)
// is all the install reads, so a packed block that decodes to more is
// refused before the first byte past that size is written: a small package
// can decode to gigabytes.
class CappedOutput {
 public:
  CappedOutput(TStream& out, int64_t cap) : out_(out), cap_(cap) {}

  void Write(const void* bytes, int32_t count) {
    // Comparing against the space left avoids adding to written_; with a cap of 100, 90 written
    // and a count of 20, 20 exceeds 10 and nothing of that piece is written.
    if (count > cap_ - written_) {
      throw EUnpackError("The packed block unpacks to more than the script's " + std::to_string(cap_) +
                         " bytes");
    }
    out_.WriteBuffer(bytes, count);
    written_ += count;
  }

 private:
  TStream& out_;
  const int64_t cap_;
  int64_t written_ = 0;
};

void DecodeBlock(Lz12Buffers& buffers, int32_t sourceLength, CappedOutput& out) {
  const uint16_t produced =
      Lz12Decompress(buffers.input.data(), buffers.output.data(), static_cast<uint16_t>(sourceLength));
  out.Write(buffers.output.data(), produced);
}

void Report(const UnpackEvents& events, int percent) {
  // The pump runs before the percent is shown.
  if (events.pump) events.pump();
  if (events.progress) events.progress(percent);
}

// Reads the PlugArc stream to its end in pieces of 4096 bytes.
void DecodePlugArc(SetupState& state, TStream& in, TStream& out, const UnpackEvents& events) {
  // PlugArc progress measures decoded bytes against TotalSize, while LZ12 measures packed bytes
  // read.
  state.UnpackProgressBase = state.TotalSize;
  TPlugArcDecompressStream stream(&in);
  stream.OnProgress = [&](int64_t bytes) { Report(events, Percent(bytes, state.UnpackProgressBase)); };
  CappedOutput capped(out, state.TotalSize);
  char piece[4096];
  for (;;) {
    const int32_t n = stream.Read(piece, sizeof piece);
    // The end of the data is 0 from the built-in module and -1 from a plug-in; a failed plug-in
    // throws instead.
    if (n <= 0) break;
    capped.Write(piece, n);
  }
}

// The payload must be whole: a shorter unpacked data file would install
// truncated files.
void CheckWhole(const SetupState& state, TStream& out) {
  // Only a shorter file is caught here; a longer one is stopped by CappedOutput during unpacking,
  // and stored data by CopyPackedBlock's check.
  if (out.Size() < state.TotalSize) {
    throw EUnpackError("The unpacked data holds " + std::to_string(out.Size()) + " bytes, not " +
                       std::to_string(state.TotalSize));
  }
}

}  // namespace

void UnpackFromExecutable(SetupState& state, const UnpackEvents& events) {
  const std::string outputPath = state.TempDir + state.Meno + ".dat";
  if (state.Mode == PackMode::kLz12) {
    TCachedIniFile script(win::HostPath(state.TempDir + "install.dat"));
    // Pak is the number of blocks. When it is 0 or negative, n never equals it, and the loop ends
    // only when a missing NovPak key or a block check throws.
    state.Pak = StrToInt(script.ReadString("SUM", "Pak", "0"));
    auto in = win::OpenFile(state.ExePath, Mode::ReadShared);
    auto out = win::OpenFile(outputPath, Mode::Create);
    CappedOutput capped(*out, state.TotalSize);
    // The base is the packed bytes, so after 3 of 4 blocks of equal size the progress reads 75.
    state.UnpackProgressBase = state.PackEnd - state.PackStart;
    int64_t done = 0;
    in->Seek(state.PackStart, TSeekOrigin::soBeginning);
    Lz12Buffers buffers;
    for (int32_t n = 1;; ++n) {
      const int32_t size = BlockSize(script, n);
      // PackStart <= PackEnd (checked with the trailer) and done stays within
      // their distance, so the comparison cannot overflow.
      if (size > state.PackEnd - state.PackStart - done) {
        throw EUnpackError("Block " + std::to_string(n) + " reaches past the packed block");
      }
      if (in->Read(buffers.input.data(), size) != size) {
        throw EUnpackError("Block " + std::to_string(n) + " is cut short");
      }
      DecodeBlock(buffers, size, capped);
      done += size;
      Report(events, Percent(done, state.UnpackProgressBase));
      if (n == state.Pak) break;
    }
    CheckWhole(state, *out);
  } else if (state.Mode == PackMode::kPlugArc) {
    const std::string blockPath = state.TempDir + "data.cab.datt";
    try {
      auto in = win::OpenFile(blockPath, Mode::ReadShared);
      auto out = win::OpenFile(outputPath, Mode::Create);
      DecodePlugArc(state, *in, *out, events);
      CheckWhole(state, *out);
    } catch (...) {
      // The block file is deleted whether decoding fails or succeeds.
      win::DeleteFile(blockPath);
      throw;
    }
    win::DeleteFile(blockPath);
  }
}

void UnpackFromDataFile(SetupState& state, const UnpackEvents& events) {
  const std::string current = win::GetCurrentDirectory();
  // The data file is named Meno and sits in the current directory.
  const std::string dataPath = current + "\\" + state.Meno;
  const std::string outputPath = state.TempDir + state.Meno + ".dat";
  if (state.Mode == PackMode::kLz12) {
    TCachedIniFile script(win::HostPath(current + "\\install.dat"));
    auto in = win::OpenFile(dataPath, Mode::ReadShared);
    auto out = win::OpenFile(outputPath, Mode::Create);
    CappedOutput capped(*out, state.TotalSize);
    const int64_t size = in->Size();
    state.UnpackProgressBase = size;
    int64_t done = 0;
    Lz12Buffers buffers;
    // The number of blocks comes from the data file's size, not from Pak; a last block shorter
    // than its NovPak size is decoded from the bytes actually read.
    for (int32_t n = 1; done < size; ++n) {
      const int32_t got = in->Read(buffers.input.data(), BlockSize(script, n));
      DecodeBlock(buffers, got, capped);
      done += got;
      Report(events, Percent(done, state.UnpackProgressBase));
    }
    CheckWhole(state, *out);
  } else if (state.Mode == PackMode::kPlugArc) {
    auto in = win::OpenFile(dataPath, Mode::ReadShared);
    auto out = win::OpenFile(outputPath, Mode::Create);
    DecodePlugArc(state, *in, *out, events);
    CheckWhole(state, *out);
  }
}

void CheckStoredData(const SetupState& state) {
  if (state.Mode != PackMode::kStored) return;
  // UnpackedDataFileName chooses the stored file's path by layout.
  auto data = win::OpenFile(UnpackedDataFileName(state.Mode, state.SecondLayout, state.TempDir, state.Meno),
                            Mode::ReadShared);
  CheckWhole(state, *data);
}
