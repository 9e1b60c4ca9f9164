// setup's package from end to end without the window: packer-made packages in
// both layouts and all three modes extract their script, are read, copied and
// unpacked byte for byte, and leave exactly the temporary files they should.
#include "../NoiseBytes.h"
#include "../SetupTestDrive.h"
#include "CachedIni.h"
#include "InstallScript.h"
#include "LicenceText.h"
#include "Package.h"
#include "Packer.h"
#include "Stream.h"
#include "TempFiles.h"
#include "Unpack.h"
#include "UnpackSteps.h"
#include "WindowsFiles.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

const std::string kScript =
    "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=Bravik Tarvisk\r\nNText=Fakturacia\r\nPocet=3\r\n"
    "WSP=0\r\nWRP=0\r\nTMP=0\r\nDefDir=Tarvisk\\\r\nTask18=0\r\nLic=licencia\r\n\r\n"
    "[SuboryProjekt]\r\n0=Tarvisk.exe\r\n1=poz\\form2.bmp\r\n2=manual\\obr\\a.gif\r\n\r\n"
    "[LG]\r\nSK=1\r\n";

PackerInput Input(char mode) {
  PackerInput input;
  input.script = kScript;
  input.licence = "Licen\xE8n\xE1 zmluva\r\n";
  // Large enough for several LZ12 blocks and several copy chunks.
  input.files = {NoiseBytes(70000, 1), std::string(40000, 'A'), ""};
  input.mode = mode;
  return input;
}

struct UnpackRun {
  SetupState state;
  std::vector<int> progress;
};

// RunUnpackSteps checks the temporary folder with ASSERT_TRUE inside a void function, so a failure
// there ends only RunUnpackSteps and the test goes on to its own checks. Each percentage the steps
// report is added to run.progress in order.
void Unpack(UnpackRun& run, bool secondLayout) {
  RunUnpackSteps(run.state, secondLayout, [&](int percent) { run.progress.push_back(percent); });
}

// setup with the package appended, or install.dat beside setup and the data
// file in the current directory C:\work.
void PlacePackage(const SetupTestDrive& drive, const Package& package, bool secondLayout, char mode) {
  // Setup.exe gets an image with no trailer, so nothing is extracted from it and the script comes
  // from an install.dat. The script is put beside setup and in C:\work, and the packed block is
  // stored as work/data.cab just as it is.
  if (secondLayout) {
    drive.Put("setup/setup.exe", "image without trailer");
    drive.Put("setup/install.dat", package.script);
    drive.Put("work/install.dat", package.script);
    drive.Put("work/data.cab", package.packedBlock);
  } else {
    // FirstLayout appends the package to the image with the mode's digit, and RunUnpackSteps reads
    // the mode back from that executable's trailer marks.
    drive.Put("setup/setup.exe", FirstLayout("MZ image", package, mode));
  }
}

// The parameter is (second layout, mode digit). Combining Bool with '0', '1' and '2' runs every
// test of the suite six times.
class PackageUnpackTest : public ::testing::TestWithParam<std::tuple<bool, char>> {};

TEST_P(PackageUnpackTest, UnpackedDataIsTheLicenceAndEveryFile) {
  const auto [secondLayout, mode] = GetParam();
  SetupTestDrive drive;
  const PackerInput input = Input(mode);
  const Package package = Pack(input);
  PlacePackage(drive, package, secondLayout, mode);
  UnpackRun run;
  Unpack(run, secondLayout);
  const SetupState& s = run.state;
  // ChooseTempDir gives the C:\temp folder with a trailing backslash, because the current
  // directory is not C:\temp here.
  EXPECT_EQ(s.TempDir, "C:\\temp\\");
  EXPECT_EQ(s.Mode, PackModeOfText(std::string(1, mode)));
  // TotalSize is the size of the whole unpacked data: the licence bytes followed by all three
  // files.
  EXPECT_EQ(s.TotalSize, static_cast<int64_t>(package.unpacked.size()));

  // Which file holds the unpacked data, by layout and mode.
  std::string unpacked;
  // Modes '1' and '2' unpack into data.cab.dat in the temporary folder in both layouts. Stored
  // mode has nothing to unpack: its second layout uses work/data.cab as it stands, and its first
  // layout copies the block to data.cab.datt.
  if (mode != '0') {
    unpacked = "temp/data.cab.dat";
  } else {
    unpacked = secondLayout ? "work/data.cab" : "temp/data.cab.datt";
  }
  // The comparison is done with EXPECT_TRUE, so a mismatch does not print two strings of over
  // 110000 bytes.
  EXPECT_TRUE(drive.Get(unpacked) == package.unpacked);
  // Only the first layout extracts the script from the executable into the temporary folder.
  EXPECT_EQ(drive.Exists("temp/install.dat"), !secondLayout);
  EXPECT_EQ(drive.Exists("temp/data.cab.datt"), !secondLayout && mode == '0');
  // In the stored second layout RunUnpackSteps neither copies nor unpacks, so no percentage is
  // reported. Every other case must end at 100.
  if (mode != '0' || !secondLayout) {
    ASSERT_FALSE(run.progress.empty());
    EXPECT_EQ(run.progress.back(), 100);
  }

  // DeleteTempFiles removes whatever the steps wrote into the temporary folder. It leaves alone
  // the files the second layout brought with it.
  DeleteTempFiles(s);
  EXPECT_FALSE(drive.Exists("temp/data.cab.dat"));
  EXPECT_FALSE(drive.Exists("temp/data.cab.datt"));
  EXPECT_FALSE(drive.Exists("temp/install.dat"));
  // The second layout's own files stay.
  EXPECT_EQ(drive.Exists("setup/install.dat"), secondLayout);
  EXPECT_EQ(drive.Exists("work/data.cab"), secondLayout);
}

// The licence page's text: the bytes before entry 0 in the unpacked data file
// of the layout and mode, through Licencia.txt, which is gone afterwards. The
// data file itself stays for the install.
TEST_P(PackageUnpackTest, LicenceTextIsReadFromTheUnpackedDataFile) {
  const auto [secondLayout, mode] = GetParam();
  SetupTestDrive drive;
  const Package package = Pack(Input(mode));
  PlacePackage(drive, package, secondLayout, mode);
  UnpackRun run;
  Unpack(run, secondLayout);
  // StartDir is set only after the steps. The current directory is then moved to C:\temp, so the
  // test shows the licence is found through StartDir. It also shows that CopyLicenceText leaves
  // C:\work current.
  run.state.StartDir = "C:\\work";
  // The licence is read relative to StartDir whatever is current.
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\temp"));
  // pumps counts the calls of the callback CopyLicenceText is given, and at least one is expected.
  int pumps = 0;
  EXPECT_EQ(CopyLicenceText(run.state, [&] { ++pumps; }), Input(mode).licence);
  EXPECT_GT(pumps, 0);
  EXPECT_FALSE(drive.Exists("temp/Licencia.txt"));
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\work");
  // The data file is chosen as in the test above. Reading the licence out of it must leave it byte
  // for byte as unpacked.
  const char* dataFile = mode != '0'    ? "temp/data.cab.dat"
                         : secondLayout ? "work/data.cab"
                                        : "temp/data.cab.datt";
  EXPECT_TRUE(drive.Get(dataFile) == package.unpacked);
}

INSTANTIATE_TEST_SUITE_P(LayoutsAndModes, PackageUnpackTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values('0', '1', '2')));

TEST(PackageTempFolderTest, ATemporaryPathEqualToTheCurrentDirectoryMovesToCTemp) {
  SetupTestDrive drive;
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\temp"));
  SetupState s;
  ASSERT_TRUE(ChooseTempDir(s));
  EXPECT_EQ(s.TempDir, "C:\\Temp\\");
  EXPECT_TRUE(drive.Exists("Temp"));
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\work"));
  ASSERT_TRUE(ChooseTempDir(s));
  EXPECT_EQ(s.TempDir, "C:\\temp\\");
}

TEST(PackageScriptCopyTest, AScriptOfWholeChunksIsCopiedWithoutAnEmptyLastChunk) {
  // The lengths are zero, exactly one copy buffer, exactly two buffers, and one byte over one
  // buffer. They check that a length of whole buffers yields no extra empty chunk.
  for (const size_t length :
       {size_t{0}, size_t{kCopyBufferSize}, size_t{2 * kCopyBufferSize}, size_t{kCopyBufferSize + 1}}) {
    SetupTestDrive drive;
    Package package;
    package.packedBlock = "BLOCK";
    package.script = std::string(length, ';');
    drive.Put("setup/setup.exe", FirstLayout("image", package, '0'));
    SetupState s;
    s.Mode = PackMode::kStored;
    ASSERT_TRUE(ChooseTempDir(s));
    ExtractInstallScript(s);
    EXPECT_EQ(drive.Get("temp/install.dat").size(), length);
    // The 5-byte image and the 5-byte block give PackStart 6 and PackEnd 11. These stay the same
    // for every script length, so the script's size moves neither value.
    EXPECT_EQ(s.PackStart, 6);
    EXPECT_EQ(s.PackEnd, 11);
    TMemoryStream out;
    std::vector<int64_t> chunks;
    TMemoryStream in(std::string(length, 'x'));
    CopyInChunks(in, out, static_cast<int64_t>(length), s,
                 [&](int64_t done, int64_t) { chunks.push_back(done); });
    // The chunk count is the length divided by the buffer size, rounded up. For buffer B: 0 gives
    // 0, B gives 1, 2B gives 2, and B+1 gives 2.
    EXPECT_EQ(chunks.size(), (length + kCopyBufferSize - 1) / kCopyBufferSize);
  }
}

// A stored package's data file in the temporary folder with entry 0 starting
// at byte start.
SetupState LicenceState(const SetupTestDrive& drive, const std::string& data, int32_t start) {
  // The bytes before entry 0 are the licence, so its length is start − 1. For example,
  // "ab\r\nprogram" with start 5 gives the licence "ab\r\n".
  drive.Put("temp/data.cab.datt", data);
  SetupState s;
  s.Mode = PackMode::kStored;
  s.TempDir = "C:\\temp\\";
  s.StartDir = "C:\\work";
  s.ZaznamProg = {{0, "a.exe", start, static_cast<int32_t>(data.size()), ""}};
  return s;
}

// A start of 1 leaves zero licence bytes. A Licencia.txt left from before is still removed.
TEST(LicenceTextTest, EntryZeroAtTheFirstByteGivesAnEmptyLicence) {
  SetupTestDrive drive;
  drive.Put("temp/Licencia.txt", "an earlier licence");
  SetupState s = LicenceState(drive, "program", 1);
  EXPECT_EQ(CopyLicenceText(s, {}), "");
  EXPECT_FALSE(drive.Exists("temp/Licencia.txt"));
}

// The licence needs start − 1 bytes. "ab" with start 4 needs 3 bytes, the empty file with start 2
// needs 1, and the last case needs B+9 bytes of a B+5 byte file, so it ends in the second chunk.
TEST(LicenceTextTest, ADataFileEndingInsideTheLicenceFails) {
  struct Case {
    const char* what;
    std::string data;
    int32_t start;
  } const cases[] = {
      {"shorter than the licence", "ab", 4},
      {"empty", "", 2},
      {"a licence of several chunks cut short", std::string(kCopyBufferSize + 5, 'x'), kCopyBufferSize + 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetupTestDrive drive;
    SetupState s = LicenceState(drive, c.data, c.start);
    EXPECT_THROW(CopyLicenceText(s, {}), std::exception);
  }
}

TEST(LicenceTextTest, AMissingDataFileFails) {
  SetupTestDrive drive;
  SetupState s = LicenceState(drive, "ab\r\nprogram", 5);
  // The test removes the host file behind the drive's path, so the data file is gone while the
  // state still names it.
  ASSERT_TRUE(std::filesystem::remove(drive.Host("temp/data.cab.datt")));
  EXPECT_THROW(CopyLicenceText(s, {}), std::exception);
}

// CR LF, a lone CR and a lone LF each become one "\n". "\n\r" is two breaks, the text stops at the
// first NUL, and other bytes pass through unchanged.
TEST(LicenceTextTest, TheMemoBreaksLinesAtCrLfCrOrLfAndEndsAtNul) {
  const std::pair<std::string, std::string> cases[] = {
      {"Licen\xE8n\xE1\r\nzmluva\r\n", "Licen\xE8n\xE1\nzmluva\n"},
      {"a\rb\nc\r\n\r\nd", "a\nb\nc\n\nd"},
      {"a\n\rb", "a\n\nb"},
      {std::string("ab\0cd", 5), "ab"},
      {"", ""}};
  for (const auto& [bytes, shown] : cases) EXPECT_EQ(LicenceMemoText(bytes), shown) << bytes;
}

}  // namespace

namespace {

// Stored mode is checked at "Áno" as the other modes are: a data file shorter
// than the script's addresses fails there, in either layout.
TEST(StoredDataTest, ADataFileShorterThanTheScriptFailsAtAno) {
  // Cut 0 keeps the whole block and passes. Cut 1 drops its last byte, so the stored data file is
  // one byte shorter than the script's addresses in both layouts.
  for (const bool secondLayout : {false, true}) {
    for (const size_t cut : {size_t{0}, size_t{1}}) {
      SCOPED_TRACE(std::string(secondLayout ? "second" : "first") + " layout, cut " + std::to_string(cut));
      SetupTestDrive drive;
      Package package = Pack(Input('0'));
      package.packedBlock.resize(package.packedBlock.size() - cut);
      PlacePackage(drive, package, secondLayout, '0');
      UnpackRun run;
      Unpack(run, secondLayout);
      if (cut == 0) {
        EXPECT_NO_THROW(CheckStoredData(run.state));
      } else {
        EXPECT_THROW(CheckStoredData(run.state), EUnpackError);
      }
    }
  }
}

// In LZ12 mode the check passes even though the data file named by Meno does not exist and
// TotalSize is 10.
TEST(StoredDataTest, OtherModesHaveNothingToCheck) {
  SetupTestDrive drive;
  SetupState s;
  s.Mode = PackMode::kLz12;
  s.TempDir = "C:\\temp\\";
  s.Meno = "missing";
  s.TotalSize = 10;
  EXPECT_NO_THROW(CheckStoredData(s));
}

// When the copy fails, Licencia.txt is left behind. DeleteTempFiles then removes it along with the
// stored data file.
TEST(LicenceTextTest, AFailedCopyLeavesLicenciaTxtForTheTemporaryFilesDeletion) {
  SetupTestDrive drive;
  SetupState s = LicenceState(drive, "ab", 4);
  EXPECT_THROW(CopyLicenceText(s, {}), std::exception);
  ASSERT_TRUE(drive.Exists("temp/Licencia.txt"));
  DeleteTempFiles(s);
  EXPECT_FALSE(drive.Exists("temp/Licencia.txt"));
  EXPECT_FALSE(drive.Exists("temp/data.cab.datt"));
}

TEST(LicenceTextTest, AnAdrZacAtTheSmallestNumberGivesAnEmptyLicence) {
  SetupTestDrive drive;
  SetupState s = LicenceState(drive, "program", 1);
  // At the smallest start, start − 1 cannot be formed in int32_t. The result is still an empty
  // licence with no exception.
  s.ZaznamProg[0].AdrZac = INT32_MIN;
  EXPECT_EQ(CopyLicenceText(s, {}), "");
}

}  // namespace
