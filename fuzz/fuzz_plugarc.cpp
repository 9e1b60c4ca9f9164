// Feeds arbitrary bytes, behind the built-in module's signature, through the
// PlugArc stream. The first two bytes pick the reader's piece size and how
// many bytes the source hands out per read; the outcome must not depend on
// them: the same decoded bytes, or the same bzip2 error, as a plain decode.
#include "BZipStream.h"
#include "PlugArc.h"
#include "PlugArcStream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// bzip2 expands up to ~45000x: a decode stops after this many bytes, and
// after fewer when it reads in small pieces, to keep runs quick.
constexpr size_t kOutputLimit = 4 << 20;

// A source that hands out at most step bytes per read.
class TrickleStream : public TMemoryStream {
 public:
  TrickleStream(std::string bytes, int32_t step) : TMemoryStream(std::move(bytes)), step_(step) {}
  int32_t Read(void* buffer, int32_t count) override {
    return TMemoryStream::Read(buffer, count < step_ ? count : step_);
  }

 private:
  int32_t step_;
};

struct Outcome {
  std::string bytes;
  int error = 0;
  bool finished = false;  // the stream ended or failed before the limit
};

Outcome Decode(const std::string& packed, int32_t piece, int32_t step) {
  const size_t limit = std::min(kOutputLimit, static_cast<size_t>(piece) * 2048);
  Outcome outcome;
  TrickleStream source(packed, step);
  TPlugArcDecompressStream stream(&source);
  std::string buffer(static_cast<size_t>(piece), '\0');
  try {
    while (outcome.bytes.size() < limit) {
      const int32_t got = stream.Read(buffer.data(), piece);
      if (got > piece) std::abort();
      if (got <= 0) {
        outcome.finished = true;
        break;
      }
      outcome.bytes.append(buffer.data(), static_cast<size_t>(got));
    }
  } catch (const EBZDecompressionError& e) {
    outcome.error = e.Code();
    outcome.finished = true;
  }
  if (stream.Position() != static_cast<int64_t>(outcome.bytes.size())) std::abort();
  return outcome;
}

}  // namespace

// The built-in module, registered once before the first input as setup's
// start-up registers it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PlugArc::RegisterBuiltinModule();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t piece = 1 + data[0] * 97;
  const int32_t step = 1 + data[1] * 300;
  const std::string packed = "BZIP0001" + std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
  const Outcome plain = Decode(packed, 4096, 1 << 30);
  const Outcome varied = Decode(packed, piece, step);
  const size_t common = std::min(plain.bytes.size(), varied.bytes.size());
  if (plain.bytes.compare(0, common, varied.bytes, 0, common) != 0) std::abort();
  if (plain.finished && varied.finished &&
      (plain.error != varied.error || (plain.error == 0 && plain.bytes != varied.bytes)))
    std::abort();
  return 0;
}
