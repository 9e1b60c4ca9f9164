// The built-in bzip2 module through TPlugArcDecompressStream, on fixtures made
// by the bzip2 tool.
#include "BZipStream.h"
#include "PlugArcTestSupport.h"

#include <gmock/gmock.h>

#include <vector>

using namespace plugarc_test;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

using BZipStream = PlugArcModules;

// The fixture leaves only the built-in module registered, so it is entry 0. It has no library name
// and no handle, and its Info is the very record GetBZipModuleInfo returns. Every stream this
// module reads starts with its 8-byte signature.
TEST_F(BZipStream, BuiltinModuleRecord) {
  ASSERT_EQ(PlugArc::Modules().size(), 1u);
  const TPlugArcModule& builtin = PlugArc::Modules()[0];
  EXPECT_EQ(builtin.DllName, "");
  EXPECT_EQ(builtin.Handle, nullptr);
  EXPECT_EQ(builtin.Info, GetBZipModuleInfo());
  EXPECT_STREQ(builtin.Info->InterfaceId, "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01");
  EXPECT_STREQ(builtin.Info->ShortName, "BZIP");
  EXPECT_EQ(std::string(builtin.Info->Signature, 8), "BZIP0001");
  EXPECT_EQ(builtin.Info->FirstInteger, 209);
  EXPECT_EQ(builtin.Info->SecondInteger, 209);
  EXPECT_EQ(builtin.Options.Count(), 0);
}

// The cases are an empty input, reads of one byte, and reads larger than three input chunks. After
// the end, Position equals the decoded length, and reads of zero or one byte return 0.
TEST_F(BZipStream, DecodesWhatBzip2Made) {
  struct Case {
    const char* name;
    std::string data;
    int32_t piece;
  };
  const std::string big = SampleData(6 * 1024 * 1024 + 17);
  const std::vector<Case> cases = {
      {"empty", "", 4096},
      {"small", "Hello, setup!\r\n", 4096},
      {"small in single bytes", std::string("abc\0def", 7) + std::string(300, 'z'), 1},
      {"several MB in 4096-byte pieces", big, 4096},
      {"several MB in pieces larger than an input chunk", big, 65536 * 3 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream source(BzipPlugArc(c.data));
    TPlugArcDecompressStream stream(&source);
    // Index 0 selects the built-in module, and HasWorker is false, so no worker thread is started
    // for it.
    EXPECT_EQ(stream.GetModuleIndex(), 0);
    EXPECT_FALSE(stream.HasWorker());
    EXPECT_TRUE(DecodeAll(stream, c.piece) == c.data);
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(c.data.size()));
    EXPECT_EQ(stream.Read(nullptr, 0), 0);
    char byte;
    EXPECT_EQ(stream.Read(&byte, 1), 0) << "the end stays the end";
  }
}

// One signature is followed by three bzip2 streams, the last of empty data. They decode as the
// first two texts joined.
TEST_F(BZipStream, ConcatenatedBzip2StreamsDecodeAsOne) {
  const std::string first = SampleData(200000);
  const std::string second = "second part\r\n";
  EXPECT_TRUE(DecodePlugArc("BZIP0001" + Bzip2(first) + Bzip2(second) + Bzip2("")) == first + second);
}

// The reports never decrease, and the last one equals the total number of decoded bytes.
TEST_F(BZipStream, ProgressReportsDecodedBytes) {
  const std::string data = SampleData(1500000);
  TMemoryStream source(BzipPlugArc(data));
  TPlugArcDecompressStream stream(&source);
  std::vector<int64_t> reports;
  stream.OnProgress = [&](int64_t bytes) { reports.push_back(bytes); };
  DecodeAll(stream);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), static_cast<int64_t>(data.size()));
}

// A damaged or cut stream must fail the read, never end it early as if the
// data were complete; and it keeps failing.
TEST_F(BZipStream, DamagedDataFailsTheRead) {
  // Two middle bytes are flipped with XOR 0x55. Byte 8, the first byte after the signature, is
  // overwritten. The last byte is cut off, or bytes are appended.
  const std::string good = BzipPlugArc(SampleData(400000));
  std::string corrupt = good;
  corrupt[corrupt.size() / 2] ^= 0x55;
  corrupt[corrupt.size() / 2 + 1] ^= 0x55;
  std::string badMagic = good;
  badMagic[8] = 'X';
  struct Case {
    const char* name;
    std::string packed;
    const char* message;  // regex
  };
  const std::vector<Case> cases = {
      {"corrupt block", corrupt, "error -[0-9]+"},
      {"not bzip2 after the signature", badMagic, "error -5"},
      {"signature only", "BZIP0001", "error -7"},
      {"cut after the stream header", good.substr(0, 12), "error -7"},
      {"cut in the middle", good.substr(0, good.size() / 2), "error -7"},
      {"last byte missing", good.substr(0, good.size() - 1), "error -7"},
      {"garbage after the stream", good + "garbage", "error -5"},
  };
  // Each failure is checked against its message pattern. A further one-byte read must throw again
  // instead of returning 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream source(c.packed);
    TPlugArcDecompressStream stream(&source);
    try {
      DecodeAll(stream);
      ADD_FAILURE() << "no error";
    } catch (const EBZDecompressionError& e) {
      EXPECT_THAT(e.what(), MatchesRegex(c.message));
      char byte;
      EXPECT_THROW(stream.Read(&byte, 1), EBZDecompressionError);
    }
  }
}

// An empty input, a short signature, another version and lower case each make the constructor
// throw, so no stream object exists.
TEST_F(BZipStream, SignatureWithoutModuleIsInvalidArchiveIndex) {
  for (const std::string& packed :
       {std::string(), std::string("BZIP"), std::string("BZIP000"), std::string("BZIP0002") + Bzip2("x"),
        std::string("bzip0001") + Bzip2("x")}) {
    SCOPED_TRACE(packed.substr(0, 8));
    TMemoryStream source(packed);
    try {
      TPlugArcDecompressStream stream(&source);
      ADD_FAILURE() << "created";
    } catch (const EPlugArcError& e) {
      EXPECT_STREQ(e.what(), "Invalid acrhive index");
    }
  }
}

TEST_F(BZipStream, OnlyThePositionQueryIsAllowed) {
  const std::string data = SampleData(10000);
  TMemoryStream source(BzipPlugArc(data));
  TPlugArcDecompressStream stream(&source);
  char buffer[1000];
  ASSERT_EQ(stream.Read(buffer, 1000), 1000);
  // The only query allowed is Seek by 0 from the current position, which returns the decoded
  // count.
  EXPECT_EQ(stream.Seek(0, TSeekOrigin::soCurrent), 1000) << "decoded bytes, not a source position";
  auto expectInvalid = [](auto operation) {
    try {
      operation();
      ADD_FAILURE() << "allowed";
    } catch (const EPlugArcError& e) {
      EXPECT_STREQ(e.what(), "Invalid stream operation");
    }
  };
  expectInvalid([&] { stream.Size(); });
  expectInvalid([&] { stream.Seek(0, TSeekOrigin::soBeginning); });
  expectInvalid([&] { stream.Seek(5, TSeekOrigin::soCurrent); });
  expectInvalid([&] { stream.Write("x", 1); });
  EXPECT_TRUE(DecodeAll(stream) == data.substr(1000)) << "a refused operation leaves the stream as it was";
}

}  // namespace
