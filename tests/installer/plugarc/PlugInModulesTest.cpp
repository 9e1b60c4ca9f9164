// Plug-in modules: registration through the dynamic loader and decoding on
// the worker thread, with the test codec library (TestCodecPlugin.cpp).
#include "PlugArcTestSupport.h"
#include "WaitUntil.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <chrono>
#include <vector>

using namespace plugarc_test;

namespace {

// RTLD_NOLOAD returns a handle only when the library is already in the process, and it loads
// nothing. The dlclose then undoes the reference count that this dlopen added.
bool IsLoaded(const char* path) {
  void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

// The test codec's counters, read from the registered library.
struct CodecCounters {
  // Four exported functions are looked up by name in the handle of the registered library. They
  // give what the codec has done so far.
  explicit CodecCounters(void* handle)
      : calls(reinterpret_cast<int (*)()>(dlsym(handle, "TestCodec_DecompressCalls"))),
        exits(reinterpret_cast<int (*)()>(dlsym(handle, "TestCodec_DecompressExits"))),
        written(reinterpret_cast<int64_t (*)()>(dlsym(handle, "TestCodec_BytesWritten"))),
        writeFailures(reinterpret_cast<int (*)()>(dlsym(handle, "TestCodec_WriteFailures"))) {}
  int (*calls)();
  int (*exits)();
  int64_t (*written)();
  int (*writeFailures)();
};

// A record is byte 0, then 'L', then the count as four little-endian bytes, then the value. For
// example, LongRun(100000, 'c') gives 00 'L' A0 86 01 00 'c'.
std::string LongRun(uint32_t count, char value) {
  std::string record = {'\0', 'L'};
  for (int shift = 0; shift < 32; shift += 8) record += static_cast<char>(count >> shift);
  return record + value;
}

// After the built-in module, the test codec is registered as entry 1. Counters always reads from
// that entry's handle.
class PlugInModules : public PlugArcModules {
 protected:
  void SetUp() override {
    PlugArcModules::SetUp();
    ASSERT_EQ(PlugArc::RegisterModule(TEST_CODEC_PATH), 1);
  }
  CodecCounters Counters() const { return CodecCounters(PlugArc::Modules()[1].Handle); }
};

TEST_F(PlugArcModules, StartupLoadsPluginsByBareNameThroughTheLoader) {
  // The test's run path holds a "PlugZIP.dll"; the other two are absent.
  EXPECT_THAT(modulesAtStartup, testing::ElementsAre("", "PlugZIP.dll"));
  // After unloading everything, RegisterStartupModules must give the same two modules again. The
  // second is the test codec under its bare name.
  PlugArc::UnloadModules();
  PlugArc::RegisterStartupModules();
  ASSERT_EQ(PlugArc::Modules().size(), 2u);
  EXPECT_EQ(PlugArc::Modules()[1].DllName, "PlugZIP.dll");
  EXPECT_STREQ(PlugArc::Modules()[1].Info->ShortName, "TRLE");
}

TEST_F(PlugArcModules, RegistrationOfLibraries) {
  struct Case {
    const char* name;
    const char* path;
    int index;
  };
  // RegisterModule returns the module's index. Registering the same path again returns 1 without
  // adding an entry. A library claiming the built-in signature gets 0 and is not added. Each
  // failure gives -1.
  const std::vector<Case> cases = {
      {"valid codec", TEST_CODEC_PATH, 1},
      {"the same codec again keeps its index", TEST_CODEC_PATH, 1},
      {"claims the built-in signature", TEST_CODEC_BZIP_PATH, 0},
      {"lacks CompressMem", TEST_CODEC_NO_COMPRESSMEM_PATH, -1},
      {"names another interface", TEST_CODEC_WRONG_INTERFACE_PATH, -1},
      {"gives no record", TEST_CODEC_NO_INFO_PATH, -1},
      {"missing file", "/nonexistent/PlugZIP.dll", -1},
      {"not a library", TEST_NOT_A_LIBRARY_PATH, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlugArc::RegisterModule(c.path), c.index);
  }
  // Only the built-in module and the codec remain. The libraries that were turned down are no
  // longer loaded, and the codec's option names are joined with CR LF.
  ASSERT_EQ(PlugArc::Modules().size(), 2u);
  EXPECT_EQ(PlugArc::Modules()[1].DllName, TEST_CODEC_PATH);
  EXPECT_THAT(PlugArc::Modules()[1].Options.Text(), "Level\r\nMode\r\n");
  for (const char* released : {TEST_CODEC_BZIP_PATH, TEST_CODEC_NO_COMPRESSMEM_PATH,
                               TEST_CODEC_WRONG_INTERFACE_PATH, TEST_CODEC_NO_INFO_PATH}) {
    EXPECT_FALSE(IsLoaded(released)) << released;
  }
  EXPECT_TRUE(IsLoaded(TEST_CODEC_PATH));

  // UnloadModules empties the list and also unloads the codec library.
  PlugArc::UnloadModules();
  EXPECT_TRUE(PlugArc::Modules().empty());
  EXPECT_FALSE(IsLoaded(TEST_CODEC_PATH));
}

// The registration above returns index 0 and adds nothing, so a stream with the built-in signature
// is still decoded by bzip2.
TEST_F(PlugArcModules, BuiltinSignatureStaysWithTheBuiltinModule) {
  ASSERT_EQ(PlugArc::RegisterModule(TEST_CODEC_BZIP_PATH), 0);
  TMemoryStream source(BzipPlugArc("bzip2 data"));
  TPlugArcDecompressStream stream(&source);
  EXPECT_EQ(stream.GetModuleIndex(), 0);
  EXPECT_EQ(DecodeAll(stream), "bzip2 data");
}

TEST_F(PlugInModules, DecodesOnTheWorker) {
  // "\3a" gives "aaa" and "\2b" gives "bb". The buffer is three pipes plus 5 bytes, so each read
  // must wait for several pipe loads.
  const std::string packed = "TESTRLE1" + std::string("\3a\2b") + LongRun(100000, 'c') + "\1d";
  const std::string expected = "aaabb" + std::string(100000, 'c') + "d";
  TMemoryStream source(packed);
  TPlugArcDecompressStream stream(&source);
  EXPECT_EQ(stream.GetModuleIndex(), 1);
  std::vector<int64_t> reports;
  stream.OnProgress = [&](int64_t bytes) { reports.push_back(bytes); };
  std::string out;
  std::vector<char> buffer(3 * TPlugArcDecompressStream::kPipeSize + 5);
  const auto size = static_cast<int32_t>(buffer.size());
  int32_t got;
  while ((got = stream.Read(buffer.data(), size)) > 0) {
    out.append(buffer.data(), static_cast<size_t>(got));
    EXPECT_TRUE(got == size || out.size() == expected.size()) << "a read waits for its whole count";
  }
  // The plug-in path ends with -1, where the built-in module returns 0, and it keeps returning -1.
  EXPECT_EQ(got, -1);
  EXPECT_TRUE(out == expected);
  EXPECT_EQ(stream.Read(buffer.data(), size), -1) << "the end stays the end";
  EXPECT_EQ(stream.Position(), static_cast<int64_t>(expected.size()));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), static_cast<int64_t>(expected.size()));
  // The module's decompress function is called once for the whole stream.
  EXPECT_EQ(Counters().calls(), 1);
}

TEST_F(PlugInModules, ReadOfNothingStartsNoWorker) {
  TMemoryStream source("TESTRLE1\5x");
  {
    TPlugArcDecompressStream stream(&source);
    // A count of zero or a negative count returns 0 before any worker is started. The codec's call
    // counter stays at 0 even after the stream is destroyed.
    EXPECT_EQ(stream.Read(nullptr, 0), 0);
    EXPECT_EQ(stream.Read(nullptr, -5), 0);
    EXPECT_FALSE(stream.HasWorker());
  }
  EXPECT_EQ(Counters().calls(), 0);
}

// The pipe is the flow control: a worker ahead of the reader blocks once the
// pipe holds 16384 bytes, so the data never piles up in memory. The worker
// is first seen to fill the pipe (what the reader took plus one pipe), then
// given time to go further: a worker that did not wait would run on through
// the 50 MB.
TEST_F(PlugInModules, WorkerWaitsForTheReader) {
  using namespace std::chrono_literals;
  TMemoryStream source("TESTRLE1" + LongRun(50u << 20, 'q'));
  TPlugArcDecompressStream stream(&source);
  char buffer[4096];
  ASSERT_EQ(stream.Read(buffer, sizeof buffer), 4096);
  const int64_t pipeFull = 4096 + TPlugArcDecompressStream::kPipeSize;
  ASSERT_TRUE(WaitUntil([&] { return Counters().written() >= pipeFull; }, 10s))
      << "the worker did not fill the pipe within 10 s; it wrote " << Counters().written();
  // WaitUntil must stay false for the full 300 ms. A write count above one pipe past the reader
  // would mean the worker did not block.
  EXPECT_FALSE(WaitUntil([&] { return Counters().written() > pipeFull; }, 300ms))
      << "the worker ran on past a full pipe to " << Counters().written();
}

TEST_F(PlugInModules, DestroyBeforeTheEndStopsTheWorker) {
  // The stream holds a 64 MB run, and only 4096 bytes are read before the stream is destroyed.
  TMemoryStream source("TESTRLE1" + LongRun(64u << 20, 'q'));
  {
    TPlugArcDecompressStream stream(&source);
    char buffer[4096];
    ASSERT_EQ(stream.Read(buffer, sizeof buffer), 4096);
  }
  const CodecCounters counters = Counters();
  EXPECT_EQ(counters.exits(), 1) << "the worker has finished";
  EXPECT_EQ(counters.writeFailures(), 1) << "its next write failed";
  // Under 1 MB was written, so destruction stopped the worker rather than letting it run to the
  // end of the 64 MB.
  EXPECT_LT(counters.written(), int64_t{1} << 20);
}

TEST_F(PlugInModules, DestroyAfterTheWorkerFinished) {
  // Three decoded bytes fit in the pipe, so the worker ends by itself after one read. Destroying
  // the stream then causes no failed write.
  TMemoryStream source("TESTRLE1\3z");
  {
    TPlugArcDecompressStream stream(&source);
    char byte;
    ASSERT_EQ(stream.Read(&byte, 1), 1);
    ASSERT_TRUE(WaitUntil([&] { return Counters().exits() > 0; }, std::chrono::seconds(10)))
        << "the worker did not finish within 10 s";
    ASSERT_EQ(Counters().exits(), 1);
  }
  EXPECT_EQ(Counters().writeFailures(), 0);
}

// A failing module must not pass for a complete one: its output so far is
// handed out, then the read fails.
TEST_F(PlugInModules, FailingModuleFailsTheReadAfterItsOutput) {
  // The record that starts with byte 0 and 'T' makes the test codec fail, so "\3b" is never
  // decoded. The first read returns the 3 bytes written before the failure instead of waiting for
  // 16.
  TMemoryStream source("TESTRLE1" + std::string("\3a\0T\3b", 6));
  TPlugArcDecompressStream stream(&source);
  char buffer[16];
  ASSERT_EQ(stream.Read(buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), "aaa");
  try {
    stream.Read(buffer, sizeof buffer);
    ADD_FAILURE() << "no error";
  } catch (const EPlugArcError& e) {
    EXPECT_STREQ(e.what(), "Decompression module failed");
  }
}

// The source fails once its position reaches 8. The 8-byte signature is read while the stream is
// constructed, and the worker's first read of the data throws.
class FailingSource : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  int32_t Read(void* buffer, int32_t count) override {
    if (Position() >= 8) throw EStreamError("Stream read error");
    return TMemoryStream::Read(buffer, count);
  }
};

TEST_F(PlugInModules, SourceErrorOnTheWorkerFailsTheRead) {
  FailingSource source("TESTRLE1\3a");
  TPlugArcDecompressStream stream(&source);
  char buffer[16];
  // The source's EStreamError on the worker reaches the reader as an EPlugArcError.
  EXPECT_THROW(stream.Read(buffer, sizeof buffer), EPlugArcError);
}

TEST_F(PlugInModules, OnlyThePositionQueryIsAllowed) {
  TMemoryStream source("TESTRLE1\5x");
  TPlugArcDecompressStream stream(&source);
  // The position can be queried before any read and is 0. Size and Write throw without starting a
  // worker.
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_THROW(stream.Size(), EPlugArcError);
  EXPECT_THROW(stream.Write("x", 1), EPlugArcError);
  EXPECT_FALSE(stream.HasWorker());
}

}  // namespace
