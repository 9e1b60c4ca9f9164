// Damaged packages and scripts: each stops with an error the window turns
// into the failure text (or, for a number that is no number, the platform's
// conversion message), never a crash or a half payload taken as whole.
#include "../SetupTestDrive.h"
#include "CachedIni.h"
#include "InstallScript.h"
#include "Package.h"
#include "Packer.h"
#include "Stream.h"
#include "TempFiles.h"
#include "Unpack.h"
#include "WindowsFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

// pocet becomes the Pocet value and extra is inserted after it. [SuboryProjekt] names two entries,
// matching the two files RunCase packs.
std::string Script(const std::string& extra = {}, const std::string& pocet = "2") {
  return "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=T\r\nPocet=" + pocet + "\r\n" + extra +
         "\r\n[SuboryProjekt]\r\n0=a.exe\r\n1=b.txt\r\n";
}

// Replaces only the first match and returns the text unchanged if from is absent. A case whose
// edit finds nothing then runs undamaged and fails the "no error" check.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Writes text at trailer position 0, the rest of its first 200 characters "0".
std::function<void(std::string&)> Places(const std::string& text) {
  // The span replaced is the 200 bytes that start 400 bytes before the executable's end.
  return [text](std::string& exe) {
    std::string places = text + std::string(200 - text.size(), '0');
    exe.replace(exe.size() - 400, 200, places);
  };
}

// Each hook may be empty and is then skipped. An empty message matches any error, since find("")
// is 0.
struct Case {
  const char* name;
  char mode;
  bool secondLayout;
  std::function<void(PackerInput&)> changeInput;
  std::function<void(Package&)> changePackage;
  std::function<void(std::string&)> changeExecutable;
  const char* message;  // part of the error's text
};

// Packs the input, applies the damage at the input, package or executable stage, and lays it out
// as one executable or as script plus data file. It then runs the setup steps in order and returns
// the error text, or "no error".
std::string RunCase(const Case& c, SetupTestDrive& drive) {
  PackerInput input;
  input.script = Script();
  input.licence = "licence";
  input.files = {std::string(50000, 'a'), "bbb"};
  input.mode = c.mode;
  if (c.changeInput) c.changeInput(input);
  Package package = Pack(input);
  if (c.changePackage) c.changePackage(package);
  if (c.secondLayout) {
    // The second layout has no executable: the script sits in both setup/ and work/, and the
    // packed block is work/data.cab.
    drive.Put("setup/install.dat", package.script);
    drive.Put("work/install.dat", package.script);
    drive.Put("work/data.cab", package.packedBlock);
  } else {
    std::string executable = FirstLayout("image", package, c.mode);
    if (c.changeExecutable) c.changeExecutable(executable);
    drive.Put("setup/setup.exe", executable);
  }
  SetupState s;
  try {
    EXPECT_TRUE(ChooseTempDir(s));
    s.Mode = PackModeOfText(std::string(1, c.mode));
    // The trailer is declared valid here instead of being read.
    s.TrailerValid = true;
    if (c.secondLayout) {
      s.SecondLayout = true;
    } else {
      // Only the first layout pulls the script out of the executable. The second reads
      // work/install.dat as placed.
      ExtractInstallScript(s);
    }
    {
      // The scope closes the script file before unpacking starts.
      TCachedIniFile script(win::HostPath(InstallScriptPath(s)));
      ReadInstallScript(s, script, {});
    }
    if (c.secondLayout) {
      UnpackFromDataFile(s, {});
    } else {
      CopyPackedBlock(s, {});
      UnpackFromExecutable(s, {});
    }
  } catch (const std::exception& error) {
    // In mode 2 with the first layout, the temporary copy "data.cab.datt" must be gone once
    // decoding has failed.
    EXPECT_FALSE(drive.Exists("temp/data.cab.datt") && c.mode == '2' && !c.secondLayout)
        << "the packed-block copy goes after a failed decoding";
    return error.what();
  }
  return "no error";
}

TEST(DamagedPackageTest, EachDamageStopsWithItsError) {
  const auto script = [](std::function<std::string(std::string)> edit) {
    return [edit](PackerInput& input) { input.script = edit(input.script); };
  };
  const Case cases[] = {
      {"trailer without X", '1', false, {}, {}, Places(std::string(200, '1')), "lacks its \"X\""},
      {"trailer without Y", '1', false, {}, {}, Places("6X" + std::string(198, '2')), "lacks its \"Y\""},
      {"PackStart beyond PackEnd", '1', false, {}, {}, Places("99X7Y"), "do not fit"},
      {"a script starting past the trailer", '1', false, {}, {}, Places("6X999999999Y"), "do not fit"},
      {"a missing block size",
       '1',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "NovPak2", "Other2"); },
       {},
       "is not a valid integer"},
      {"a negative block size",
       '1',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "NovPak1=", "NovPak1=-"); },
       {},
       "impossible size"},
      {"a block size beyond the input buffer",
       '1',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "NovPak1=", "NovPak1=32769\r\nOld="); },
       {},
       "impossible size"},
      {"a block reaching past the packed block",
       '1',
       false,
       {},
       [](Package& p) {
         // Both edits together make the last block reach past the packed block, as the case name
         // says.
         p.script = Replace(p.script, "NovPak2=", "NovPak2=2");
         p.script = Replace(p.script, "Pak=2", "Pak=3");
       },
       {},
       "past the packed block"},
      {"a corrupt LZ12 block",
       '1',
       false,
       {},
       [](Package& p) { p.packedBlock[0] = 0x00, p.packedBlock[1] = 0x00, p.packedBlock[2] = 0x00; },
       {},
       ""},
      {"an unknown PlugArc signature",
       '2',
       false,
       {},
       [](Package& p) { p.packedBlock[0] = 'X'; },
       {},
       "Invalid acrhive index"},
      {"damaged bzip2 data", '2', false, {}, [](Package& p) { p.packedBlock[8 + 4] ^= 0x55; }, {}, "error"},
      {"a payload shorter than its entries",
       '2',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "AdrKon1=50010", "AdrKon1=60000"); },
       {},
       "holds"},
      {"more blocks than block sizes in the second layout",
       '1',
       true,
       {},
       [](Package& p) { p.script = Replace(p.script, "NovPak2", "Other2"); },
       {},
       "is not a valid integer"},
      {"a truncated data file in the second layout",
       '2',
       true,
       {},
       [](Package& p) { p.packedBlock.resize(p.packedBlock.size() / 2); },
       {},
       ""},
      {"a Meno with a path",
       '1',
       false,
       script([](std::string s) { return Replace(s, "data.cab", "..\\x"); }),
       {},
       {},
       "not a file name"},
      {"a negative count",
       '1',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "Pocet=2", "Pocet=-1"); },
       {},
       "does not fit"},
      {"a count beyond the script",
       '1',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "Pocet=2", "Pocet=2000000000"); },
       {},
       "does not fit"},
      {"a count that is no number",
       '1',
       false,
       {},
       [](Package& p) { p.script = Replace(p.script, "Pocet=2", "Pocet=two"); },
       {},
       "'two' is not a valid"},
  };
  // A fresh drive for each case keeps one case's files from reaching the next.
  for (const Case& c : cases) {
    SetupTestDrive drive;
    const std::string message = RunCase(c, drive);
    EXPECT_NE(message, "no error") << c.name;
    // The error text must contain the case's message, and the case name is printed on failure.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
  }
}

}  // namespace

namespace {

// Trailers whose numbers are the largest a 64-bit offset holds: the script
// would start one past PackEnd, which no number can name. Both are refused
// before anything is added to them.
TEST(DamagedPackageTest, TrailerNumbersAtTheLargestOffsetDoNotFit) {
  for (const char* fixture : {"packend-max.exe", "both-max.exe"}) {
    SCOPED_TRACE(fixture);
    SetupTestDrive drive;
    // The two fixtures are read in binary mode from the directory given by PACKAGE_FIXTURES_DIR.
    std::ifstream in(std::string(PACKAGE_FIXTURES_DIR) + "/" + fixture, std::ios::binary);
    const std::string executable(std::istreambuf_iterator<char>(in), {});
    // The file must be longer than the 400 bytes the trailer is read from.
    ASSERT_GT(executable.size(), 400u);
    drive.Put("setup/setup.exe", executable);
    SetupState s;
    auto exe = win::OpenFile(win::ExecutablePath(), FileSystem::StreamMode::ReadShared);
    // Only the marks are checked here. The stream is closed before the extraction step runs.
    s.TrailerValid = ReadTrailerMarks(*exe, s.Mode);
    exe.reset();
    ASSERT_TRUE(s.TrailerValid) << "the marks stand, so the numbers are read";
    ASSERT_TRUE(ChooseTempDir(s));
    try {
      ExtractInstallScript(s);
      // Reaching this line means extraction threw nothing and took the package.
      ADD_FAILURE() << "the package was taken";
    } catch (const EPackageError& error) {
      EXPECT_NE(std::string(error.what()).find("do not fit"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
