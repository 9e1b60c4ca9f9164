/*
 * Decompresses bzip2 data read from a source TStream through libbz2, as a read-only, forward-only
 * stream, and also exposes the engine's module info record. Read drives the decoder: FillInput
 * refills a fixed-size input buffer from the source, and BZ2_bzDecompress runs until the caller's
 * buffer is full or the data ends. After each finished stream, StartNextStream restarts the
 * decoder on the pending bytes, so concatenated streams decode as one. Fail records the error
 * code, so every later Read throws it again.
 */
#include "BZipStream.h"

#include <string>

namespace {

const TPlugArcModuleInfo kBZipModuleInfo = {
    PLUGARC_INTERFACE_ID,
    "BZIP",
    "bzip2 compression engine\n"
    "Burrows-Wheeler block sorting with Huffman coding\n"
    "built into setup through libbz2",
    "\0",
    209,
    209,
    {'B', 'Z', 'I', 'P', '0', '0', '0', '1'},
};

}  // namespace

const TPlugArcModuleInfo* GetBZipModuleInfo() { return &kBZipModuleInfo; }

EBZDecompressionError::EBZDecompressionError(int code)
    : std::runtime_error("error " + std::to_string(code)), code_(code) {}

TBZDecompressionStream::TBZDecompressionStream(TStream* source)
    : source_(source), input_(new char[kInputChunkSize]) {
  const int rc = BZ2_bzDecompressInit(&bz_, /*verbosity=*/0, /*small=*/0);
  if (rc != BZ_OK) throw EBZDecompressionError(rc);
  bzOpen_ = true;
}

TBZDecompressionStream::~TBZDecompressionStream() {
  if (bzOpen_) BZ2_bzDecompressEnd(&bz_);
}

bool TBZDecompressionStream::FillInput() {
  // Once the source has returned zero or less, it is never read again.
  if (sourceEnded_) return false;
  const int32_t got = source_->Read(input_.get(), kInputChunkSize);
  if (got <= 0) {
    sourceEnded_ = true;
    return false;
  }
  bz_.next_in = input_.get();
  bz_.avail_in = static_cast<unsigned>(got);
  return true;
}

// Bytes after a finished bzip2 stream must be another one: libbz2 decodes one
// stream per initialisation, so it starts afresh on the bytes still pending.
void TBZDecompressionStream::StartNextStream() {
  // The reset below clears bz_, so the pending input and the caller's output window are saved here
  // and restored afterwards, letting decoding resume where the finished stream stopped.
  char* const nextIn = bz_.next_in;
  const unsigned availIn = bz_.avail_in;
  char* const nextOut = bz_.next_out;
  const unsigned availOut = bz_.avail_out;
  BZ2_bzDecompressEnd(&bz_);
  bzOpen_ = false;
  bz_ = bz_stream{};
  const int rc = BZ2_bzDecompressInit(&bz_, 0, 0);
  // On failure, bzOpen_ stays false, so the destructor does not end a decoder that was never
  // opened.
  if (rc != BZ_OK) Fail(rc);
  bzOpen_ = true;
  bz_.next_in = nextIn;
  bz_.avail_in = availIn;
  bz_.next_out = nextOut;
  bz_.avail_out = availOut;
  streamEnded_ = false;
}

void TBZDecompressionStream::Fail(int code) {
  failure_ = code;
  throw EBZDecompressionError(code);
}

int32_t TBZDecompressionStream::Read(void* buffer, int32_t count) {
  if (failure_ != 0) throw EBZDecompressionError(failure_);
  if (count <= 0) return 0;
  bz_.next_out = static_cast<char*>(buffer);
  bz_.avail_out = static_cast<unsigned>(count);
  while (bz_.avail_out > 0) {
    if (streamEnded_) {
      if (bz_.avail_in == 0 && !FillInput()) break;  // the data ends after a whole stream
      StartNextStream();
    }
    if (bz_.avail_in == 0) FillInput();
    const unsigned outBefore = bz_.avail_out;
    const int rc = BZ2_bzDecompress(&bz_);
    // This counts bytes across every stream and every Read call; Seek(0, soCurrent) reports this
    // total.
    produced_ += outBefore - bz_.avail_out;
    if (rc < 0) Fail(rc);
    if (rc == BZ_STREAM_END) {
      streamEnded_ = true;
    } else if (sourceEnded_ && bz_.avail_in == 0 && bz_.avail_out == outBefore) {
      // libbz2 wants more input than the source has: the data was cut short.
      Fail(BZ_UNEXPECTED_EOF);
    }
    if (OnProgress) OnProgress(produced_);
  }
  // The result is short only when the data ends right after a whole stream; every other early end
  // throws.
  return count - static_cast<int32_t>(bz_.avail_out);
}

int32_t TBZDecompressionStream::Write(const void*, int32_t) {
  throw EStreamError("Invalid stream operation");
}

int64_t TBZDecompressionStream::Seek(int64_t offset, TSeekOrigin origin) {
  if (offset == 0 && origin == TSeekOrigin::soCurrent) return produced_;
  throw EStreamError("Invalid stream operation");
}
