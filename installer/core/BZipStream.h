// The built-in bzip2 module of the PlugArc streams: its module record and the
// decompression stream that decodes bzip2 data from a source stream through
// libbz2. The stream reads its source from the current position in chunks of
// 65536 bytes and never holds the data whole; it does not own the source. One
// thread uses a stream.
//
// Concatenated bzip2 streams decode as one (as the bzip2 tool does). Damaged
// data, bytes after the last bzip2 stream that do not begin another one, and a
// source that ends before the bzip2 data does all fail the read with
// EBZDecompressionError "error %d" (libbz2's code; BZ_UNEXPECTED_EOF for the
// early end), and every later read fails the same way.
#pragma once

#include "PlugArcModuleInterface.h"
#include "Stream.h"

#include <bzlib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

// The module record of the built-in bzip2 module (signature "BZIP0001").
const TPlugArcModuleInfo* GetBZipModuleInfo();

class EBZDecompressionError : public std::runtime_error {
 public:
  explicit EBZDecompressionError(int code);
  int Code() const { return code_; }

 private:
  int code_;
};

class TBZDecompressionStream : public TStream {
 public:
  static constexpr int32_t kInputChunkSize = 65536;

  // Throws EBZDecompressionError when libbz2 cannot start (out of memory).
  explicit TBZDecompressionStream(TStream* source);
  ~TBZDecompressionStream() override;

  // Fills buffer with count decoded bytes, fewer only at the end of the data
  // (0 once everything is handed out).
  int32_t Read(void* buffer, int32_t count) override;
  // Not allowed: throws EStreamError.
  int32_t Write(const void* buffer, int32_t count) override;
  // Only the position query (0 from the current position): the decoded bytes
  // handed out so far. Anything else throws EStreamError.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  // Called after every decompression step with the decoded bytes so far.
  std::function<void(int64_t)> OnProgress;

 private:
  bool FillInput();
  void StartNextStream();
  [[noreturn]] void Fail(int code);

  TStream* source_;
  bz_stream bz_{};
  bool bzOpen_ = false;
  bool sourceEnded_ = false;  // the source gave 0 bytes: it has nothing more
  bool streamEnded_ = false;  // the current bzip2 stream reached its end mark
  int failure_ = 0;           // libbz2 code of the first failure, 0 while sound
  int64_t produced_ = 0;
  std::unique_ptr<char[]> input_;
};
