// A packed block that decodes to more than the script's unpacked size is
// refused in every mode and layout before more than that size is written:
// a package of a few kilobytes cannot fill the temporary folder.
#include "../BombPackage.h"
#include "../SetupTestDrive.h"
#include "CachedIni.h"
#include "InstallScript.h"
#include "Package.h"
#include "TempFiles.h"
#include "Unpack.h"
#include "UnpackSteps.h"
#include "WindowsFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kScript =
    "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=Bomb\r\nPocet=1\r\nDefDir=Bomb\\\r\n\r\n"
    "[SuboryProjekt]\r\n0=bomb.bin\r\n";

class UnpackCapTest : public ::testing::TestWithParam<std::tuple<bool, char>> {};

TEST_P(UnpackCapTest, ABombStopsAtTheDeclaredSize) {
  const auto [secondLayout, mode] = GetParam();
  SetupTestDrive drive;
  // The LZ12 compressor parses optimally and is slower than bzip2's, so its
  // bomb is smaller; a stored block is as large as its payload.
  const size_t zeroBytes = mode == '2' ? 8u << 20 : mode == '1' ? 1u << 20 : 4096;
  const Package bomb = bombtest::BombPackage(mode, kScript, zeroBytes);
  if (mode != '0') {
    ASSERT_LT(bomb.packedBlock.size(), zeroBytes / 100) << "the bomb is small";
  }
  if (secondLayout) {
    drive.Put("setup/install.dat", bomb.script);
    drive.Put("work/install.dat", bomb.script);
    drive.Put("work/data.cab", bomb.packedBlock);
  } else {
    drive.Put("setup/setup.exe", FirstLayout("MZ image", bomb, mode));
  }
  SetupState s;
  EXPECT_THROW(RunUnpackSteps(s, secondLayout), EUnpackError);
  EXPECT_EQ(s.TotalSize, bombtest::kDeclaredSize);
  // Nothing past the declared size was ever written.
  if (drive.Exists("temp/data.cab.dat")) {
    EXPECT_LE(std::filesystem::file_size(drive.Host("temp/data.cab.dat")), size_t{bombtest::kDeclaredSize});
  }
  if (mode == '0') {
    EXPECT_EQ(drive.Get("temp/data.cab.datt"), "") << "the stored block is not copied";
  }
}

// Stored mode is the block itself: only its first layout copies anything.
INSTANTIATE_TEST_SUITE_P(LayoutAndMode, UnpackCapTest,
                         ::testing::Values(std::make_tuple(false, '0'), std::make_tuple(false, '1'),
                                           std::make_tuple(false, '2'), std::make_tuple(true, '1'),
                                           std::make_tuple(true, '2')));

TEST(UnpackCapTest, APayloadOfExactlyTheDeclaredSizeUnpacks) {
  for (const char mode : {'1', '2'}) {
    SCOPED_TRACE(mode);
    SetupTestDrive drive;
    PackerInput input;
    input.script = kScript;
    input.licence = "L";
    input.files = {std::string(bombtest::kDeclaredSize - 1, '\0')};
    input.mode = mode;
    drive.Put("setup/setup.exe", FirstLayout("MZ image", Pack(input), mode));
    SetupState s;
    RunUnpackSteps(s, false);
    EXPECT_EQ(drive.Get("temp/data.cab.dat"), "L" + input.files[0]);
  }
}

}  // namespace
