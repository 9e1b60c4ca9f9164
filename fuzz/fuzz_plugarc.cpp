// Feeds arbitrary bytes, behind the built-in module's signature, through the
// PlugArc stream. The first two bytes pick the reader's piece size and how
// many bytes the source hands out per read; the outcome must not depend on
// them: the same decoded bytes, or the same bzip2 error, as a plain decode.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BZipStream.h"
#include "PlugArcStream.h"

namespace {

constexpr size_t kOutputLimit = 16 << 20;  // bzip2 expands up to ~45000x; keep runs quick

// A source that hands out at most step bytes per read.
class TrickleStream : public TMemoryStream {
 public:
  TrickleStream(std::string bytes, int32_t step) : TMemoryStream(std::move(bytes)), step_(step) {}
  int32_t Read(void* buffer, int32_t count) override { return TMemoryStream::Read(buffer, count < step_ ? count : step_); }

 private:
  int32_t step_;
};

struct Outcome {
  std::string bytes;
  int error = 0;
};

Outcome Decode(const std::string& packed, int32_t piece, int32_t step) {
  Outcome outcome;
  TrickleStream source(packed, step);
  TPlugArcDecompressStream stream(&source);
  std::string buffer(static_cast<size_t>(piece), '\0');
  try {
    for (int32_t got; outcome.bytes.size() < kOutputLimit && (got = stream.Read(buffer.data(), piece)) > 0;) {
      if (got > piece) std::abort();
      outcome.bytes.append(buffer.data(), static_cast<size_t>(got));
    }
  } catch (const EBZDecompressionError& e) {
    outcome.error = e.Code();
  }
  if (stream.Position() != static_cast<int64_t>(outcome.bytes.size())) std::abort();
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t piece = 1 + data[0] * 97;
  const int32_t step = 1 + data[1] * 300;
  const std::string packed = "BZIP0001" + std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
  const Outcome plain = Decode(packed, 4096, 1 << 30);
  const Outcome varied = Decode(packed, piece, step);
  const size_t common = std::min(plain.bytes.size(), varied.bytes.size());
  if (plain.bytes.compare(0, common, varied.bytes, 0, common) != 0) std::abort();
  // Near the limit one decode may stop before the point where the other fails.
  const bool nearLimit = std::max(plain.bytes.size(), varied.bytes.size()) + (1 << 20) >= kOutputLimit;
  if (!nearLimit && (plain.error != varied.error || (plain.error == 0 && plain.bytes != varied.bytes))) std::abort();
  return 0;
}
