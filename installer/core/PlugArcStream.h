// TPlugArcDecompressStream: the read-only stream that decodes a PlugArc
// stream, an 8-byte module signature followed by data only that module can
// decode. Created over a source positioned at the signature (not owned; the
// caller closes it after destroying this stream), read to its end by one
// thread, then destroyed.
//
// The built-in module 0 (bzip2) decodes on the reader's thread. A plug-in
// module decodes on a TDecompressThread started by the first Read with a
// positive count: the worker alone reads the source and writes decoded bytes
// into a pipe of 16384 bytes, the reader alone reads the pipe, so the pipe's
// buffer is the flow control. Destroying the stream closes the pipe's reading
// end first, which makes a worker blocked in writing fail and finish.
#pragma once

#include "PlugArcModuleInterface.h"
#include "Stream.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

class TBZDecompressionStream;
class TPlugArcDecompressStream;

// "Invalid acrhive index" (no module for the stream's signature) and
// "Invalid stream operation" (a seek other than the position query, any write).
class EPlugArcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The worker of a plug-in stream: runs the module's Decompress once, then
// closes the pipe's writing end and sets Done. Created suspended; the stream
// starts it, and destroys it after it has finished.
class TDecompressThread {
 public:
  explicit TDecompressThread(TPlugArcDecompressStream* owner) : Owner(owner) {}
  ~TDecompressThread();
  TDecompressThread(const TDecompressThread&) = delete;
  TDecompressThread& operator=(const TDecompressThread&) = delete;

  void Start();
  // Waits until Execute has returned.
  void WaitFor();

  std::atomic<uint8_t> Done{0};  // 0 while working, 1 when finished
  TPlugArcDecompressStream* const Owner;

 private:
  void Execute();

  std::thread thread_;
};

class TPlugArcDecompressStream : public TStream {
 public:
  static constexpr int kPipeSize = 16384;

  // Reads the signature from source and selects the module. Throws
  // EPlugArcError "Invalid acrhive index" when source gives fewer than 8
  // bytes or no module has that signature.
  explicit TPlugArcDecompressStream(TStream* source);
  // Stops and frees the worker, frees the inner stream.
  ~TPlugArcDecompressStream() override;
  TPlugArcDecompressStream(const TPlugArcDecompressStream&) = delete;
  TPlugArcDecompressStream& operator=(const TPlugArcDecompressStream&) = delete;

  // Decoded bytes into buffer. At the end of the data the built-in module
  // returns 0 and a plug-in returns -1. Damaged bzip2 data throws
  // EBZDecompressionError "error %d"; a plug-in that failed (threw, or its
  // source could not be read) throws EPlugArcError once its output is read.
  int32_t Read(void* buffer, int32_t count) override;
  // Not allowed: EPlugArcError "Invalid stream operation".
  int32_t Write(const void* buffer, int32_t count) override;
  // Only Seek(0, soCurrent), which returns the decoded bytes handed out so
  // far; anything else: EPlugArcError "Invalid stream operation".
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  // Calls OnProgress with bytes when one is set.
  void DoProgress(int64_t bytes);

  int GetModuleIndex() const { return ModuleIndex; }
  bool HasWorker() const { return Worker != nullptr; }

  // Set by the user of the stream after creation: decoded bytes so far.
  std::function<void(int64_t)> OnProgress;

 private:
  friend class TDecompressThread;
  static int32_t PLUGARC_CALL PlugArcReadProc(void* userData, void* buffer, int32_t size);
  static int32_t PLUGARC_CALL PlugArcWriteProc(void* userData, const void* buffer, int32_t size);

  void StartWorker();
  int32_t ReadFromWorker(char* buffer, int32_t count);

  TStream* const Source;
  int ModuleIndex = -1;
  std::unique_ptr<TDecompressThread> Worker;
  int ReadPipe = -1;
  int WritePipe = -1;
  int64_t TotalRead = 0;
  std::unique_ptr<TBZDecompressionStream> Inner;
  PlugArcDecompressProc decompress_ = nullptr;
  std::atomic<bool> workerFailed_{false};  // Decompress threw or the source failed
};
