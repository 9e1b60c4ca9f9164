// A compression plug-in for the PlugArc tests: a trivial run-length codec of
// its own signature, built as a shared library in several variants (compile
// definitions) and loaded through the same path as the real plug-ins.
//
// Stream format after the signature, records one after another:
//   n b            n (1..255) copies of byte b
//   0 'L' len b    len (32-bit little-endian) copies of byte b
//   0 'T'          the decoder throws (a failing module)
// It also exports counters so a test can see what the worker did.
#include "PlugArcModuleInterface.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <vector>

#ifndef TESTCODEC_SIGNATURE
#define TESTCODEC_SIGNATURE "TESTRLE1"
#endif
#ifndef TESTCODEC_INTERFACE_ID
#define TESTCODEC_INTERFACE_ID PLUGARC_INTERFACE_ID
#endif

namespace {

[[maybe_unused]] const TPlugArcModuleInfo kInfo = {
    TESTCODEC_INTERFACE_ID,
    "TRLE",
    "run-length test codec",
    "Level\0Mode\0",
    1,
    2,
    {TESTCODEC_SIGNATURE[0], TESTCODEC_SIGNATURE[1], TESTCODEC_SIGNATURE[2], TESTCODEC_SIGNATURE[3],
     TESTCODEC_SIGNATURE[4], TESTCODEC_SIGNATURE[5], TESTCODEC_SIGNATURE[6], TESTCODEC_SIGNATURE[7]},
};

std::atomic<int> decompressCalls{0};
std::atomic<int> decompressExits{0};
std::atomic<int64_t> bytesWritten{0};
std::atomic<int> writeFailures{0};

// Writes count copies of value in pieces of 4096 bytes; false once the reader has gone.
bool Emit(void* user, PlugArcWriteProc write, int64_t count, unsigned char value) {
  std::vector<unsigned char> piece(4096, value);
  while (count > 0) {
    const auto size = static_cast<int32_t>(std::min<int64_t>(count, 4096));
    if (write(user, piece.data(), size) != size) {
      ++writeFailures;
      return false;
    }
    bytesWritten += size;
    count -= size;
  }
  return true;
}

void Decode(void* user, PlugArcReadProc read, PlugArcWriteProc write) {
  std::vector<unsigned char> input;
  unsigned char chunk[1000];
  for (int32_t got; (got = read(user, chunk, sizeof chunk)) > 0;)
    input.insert(input.end(), chunk, chunk + got);

  for (size_t at = 0; at + 1 < input.size();) {
    const unsigned char n = input[at];
    if (n != 0) {
      if (!Emit(user, write, n, input[at + 1])) return;
      at += 2;
    } else if (input[at + 1] == 'T') {
      throw std::runtime_error("test codec failure");
    } else if (input[at + 1] == 'L' && at + 7 <= input.size()) {
      const uint32_t len =
          input[at + 2] | input[at + 3] << 8 | input[at + 4] << 16 | uint32_t{input[at + 5]} << 24;
      if (!Emit(user, write, len, input[at + 6])) return;
      at += 7;
    } else {
      return;
    }
  }
}

}  // namespace

extern "C" {

const TPlugArcModuleInfo* PLUGARC_CALL GetPlugArcModuleInfo() {
#ifdef TESTCODEC_NO_INFO
  return nullptr;
#else
  return &kInfo;
#endif
}

int32_t PLUGARC_CALL SetOptions(const char*) { return 0; }
int32_t PLUGARC_CALL Compress() { return 0; }
#ifndef TESTCODEC_NO_COMPRESSMEM
int32_t PLUGARC_CALL CompressMem() { return 0; }
#endif

void PLUGARC_CALL Decompress(void* user, PlugArcReadProc read, PlugArcWriteProc write) {
  ++decompressCalls;
  struct CountExit {
    ~CountExit() { ++decompressExits; }
  } countExit;
  Decode(user, read, write);
}

int TestCodec_DecompressCalls() { return decompressCalls; }
int TestCodec_DecompressExits() { return decompressExits; }
int64_t TestCodec_BytesWritten() { return bytesWritten; }
int TestCodec_WriteFailures() { return writeFailures; }
}
