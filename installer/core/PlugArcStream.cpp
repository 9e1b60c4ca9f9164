#include "PlugArcStream.h"

#include "BZipStream.h"
#include "PlugArc.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

const char kInvalidArchiveIndex[] = "Invalid acrhive index";
const char kInvalidStreamOperation[] = "Invalid stream operation";
const char kModuleFailed[] = "Decompression module failed";

}  // namespace

TDecompressThread::~TDecompressThread() { WaitFor(); }

void TDecompressThread::Start() {
  thread_ = std::thread([this] { Execute(); });
}

// Done is set by the worker as its last step, so joining the thread is the
// same wait as polling Done, without spinning on the reader's thread.
void TDecompressThread::WaitFor() {
  if (thread_.joinable()) thread_.join();
}

void TDecompressThread::Execute() {
  // A write into a pipe whose reader has gone must fail with EPIPE instead of
  // ending the process; the signal stays pending on this thread and dies with it.
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

  TPlugArcDecompressStream* stream = Owner;
  try {
    stream->decompress_(stream, &TPlugArcDecompressStream::PlugArcReadProc,
                        &TPlugArcDecompressStream::PlugArcWriteProc);
  } catch (...) {
    stream->workerFailed_ = true;
  }
  close(stream->WritePipe);
  stream->WritePipe = -1;
  Done = 1;
}

TPlugArcDecompressStream::TPlugArcDecompressStream(TStream* source) : Source(source) {
  char signature[PLUGARC_SIGNATURE_SIZE];
  int32_t got = 0;
  while (got < PLUGARC_SIGNATURE_SIZE) {
    const int32_t n = Source->Read(signature + got, PLUGARC_SIGNATURE_SIZE - got);
    if (n <= 0) break;
    got += n;
  }
  if (got < PLUGARC_SIGNATURE_SIZE) throw EPlugArcError(kInvalidArchiveIndex);
  ModuleIndex = PlugArc::FindModule(signature);
  if (ModuleIndex < 0) throw EPlugArcError(kInvalidArchiveIndex);
  if (ModuleIndex == 0) {
    Inner = std::make_unique<TBZDecompressionStream>(Source);
    Inner->OnProgress = [this](int64_t bytes) { DoProgress(bytes); };
  } else {
    decompress_ = PlugArc::Modules()[static_cast<size_t>(ModuleIndex)].Decompress;
  }
}

TPlugArcDecompressStream::~TPlugArcDecompressStream() {
  if (Worker) {
    close(ReadPipe);  // a worker blocked in writing now fails and finishes
    ReadPipe = -1;
    Worker->WaitFor();
    Worker.reset();
  }
  Inner.reset();
}

void TPlugArcDecompressStream::StartWorker() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0)
    throw EPlugArcError(std::string("Cannot create pipe: ") + std::strerror(errno));
  // A kernel that refuses the size keeps its default one; the flow control
  // still holds, only with a larger buffer.
  fcntl(ends[1], F_SETPIPE_SZ, kPipeSize);
  ReadPipe = ends[0];
  WritePipe = ends[1];
  auto worker = std::make_unique<TDecompressThread>(this);
  worker->Done = 0;
  try {
    worker->Start();
  } catch (...) {
    close(ReadPipe);
    close(WritePipe);
    ReadPipe = WritePipe = -1;
    throw;
  }
  Worker = std::move(worker);
}

int32_t TPlugArcDecompressStream::ReadFromWorker(char* buffer, int32_t count) {
  int32_t result = 0;
  while (count > 0) {
    const ssize_t got = read(ReadPipe, buffer, static_cast<size_t>(count));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (result == 0) {
        if (workerFailed_) throw EPlugArcError(kModuleFailed);
        result = -1;
      }
      break;
    }
    buffer += got;
    result += static_cast<int32_t>(got);
    count -= static_cast<int32_t>(got);
    // The rest of the time slice goes to the worker, so it refills the pipe
    // before the next read asks for more instead of that read waiting.
    std::this_thread::yield();
  }
  return result;
}

int32_t TPlugArcDecompressStream::Read(void* buffer, int32_t count) {
  int32_t result = 0;
  if (ModuleIndex == 0) {
    result = Inner->Read(buffer, count);
  } else if (count > 0) {
    if (!Worker) StartWorker();
    result = ReadFromWorker(static_cast<char*>(buffer), count);
  }
  if (result > 0) {
    TotalRead += result;
    if (ModuleIndex != 0) DoProgress(TotalRead);
  }
  return result;
}

int32_t TPlugArcDecompressStream::Write(const void*, int32_t) {
  throw EPlugArcError(kInvalidStreamOperation);
}

int64_t TPlugArcDecompressStream::Seek(int64_t offset, TSeekOrigin origin) {
  if (offset == 0 && origin == TSeekOrigin::soCurrent) return TotalRead;
  throw EPlugArcError(kInvalidStreamOperation);
}

void TPlugArcDecompressStream::DoProgress(int64_t bytes) {
  if (OnProgress) OnProgress(bytes);
}

int32_t PLUGARC_CALL TPlugArcDecompressStream::PlugArcReadProc(void* userData, void* buffer, int32_t size) {
  auto* stream = static_cast<TPlugArcDecompressStream*>(userData);
  if (size <= 0) return 0;
  try {
    const int32_t got = stream->Source->Read(buffer, size);
    return got > 0 ? got : 0;
  } catch (...) {
    // An exception must not cross the plug-in's frames; the module sees the
    // end of its input and the reader learns of the failure.
    stream->workerFailed_ = true;
    return 0;
  }
}

int32_t PLUGARC_CALL TPlugArcDecompressStream::PlugArcWriteProc(void* userData, const void* buffer,
                                                                int32_t size) {
  auto* stream = static_cast<TPlugArcDecompressStream*>(userData);
  if (size <= 0) return 0;
  const char* bytes = static_cast<const char*>(buffer);
  int32_t left = size;
  while (left > 0) {
    const ssize_t put = write(stream->WritePipe, bytes, static_cast<size_t>(left));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return -1;
    bytes += put;
    left -= static_cast<int32_t>(put);
  }
  return size;
}
