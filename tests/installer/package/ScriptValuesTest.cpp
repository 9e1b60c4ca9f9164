// The packing mode and the on/off values as setup reads them from their
// texts: only the exact digits and "1" count, so a blank, a leading zero or
// another digit reads as the script's default, and a trailer digit that names
// no mode leaves the mode as it was.
#include "../SetupTestDrive.h"
#include "CachedIni.h"
#include "InstallScript.h"
#include "Package.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Reads a script whose [InstalSub] holds lines, over a state whose mode came
// from the trailer.
SetupState Read(const SetupTestDrive& drive, const std::string& lines, PackMode trailerMode) {
  drive.Put("temp/install.dat", "[InstalSub]\r\nMeno=data.cab\r\nPocet=0\r\n" + lines + "\r\n");
  SetupState state;
  state.Mode = trailerMode;
  TCachedIniFile script(drive.Host("temp/install.dat"));
  ReadInstallScript(state, script, {});
  return state;
}

TEST(ScriptValuesTest, Task8NamesTheModeAndTask4AndTask10AreOnOnlyForExactlyOne) {
  struct Case {
    std::optional<std::string> text;  // Task8, Task4 and Task10 alike; none: the keys are missing
    PackMode mode;
    bool on;
  } cases[] = {
      {"0", PackMode::kStored, false},          {"1", PackMode::kLz12, true},
      {"2", PackMode::kPlugArc, false},         {"3", PackMode::kStored, false},
      {" 1", PackMode::kStored, false},         {"1 ", PackMode::kStored, false},
      {"01", PackMode::kStored, false},         {"", PackMode::kStored, false},
      {std::nullopt, PackMode::kStored, false},
  };
  SetupTestDrive drive;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? "\"" + *c.text + "\"" : "missing");
    const std::string lines =
        c.text ? "Task4=" + *c.text + "\r\nTask8=" + *c.text + "\r\nTask10=" + *c.text + "\r\n" : "";
    for (const PackMode trailerMode : {PackMode::kUnset, PackMode::kPlugArc}) {
      const SetupState state = Read(drive, lines, trailerMode);
      EXPECT_EQ(state.Mode, c.mode) << "the script's mode replaces the trailer's";
      EXPECT_EQ(state.Compressed, c.mode == PackMode::kLz12 || c.mode == PackMode::kPlugArc);
      EXPECT_EQ(state.Task4, c.on);
      EXPECT_EQ(state.Task10, c.on);
    }
  }
}

TEST(ScriptValuesTest, TheLicencePageOnlyForExactlyLicencia) {
  const std::pair<const char*, bool> cases[] = {{"Lic=licencia\r\n", true},
                                                {"Lic=Licencia\r\n", false},
                                                {"Lic= licencia\r\n", false},
                                                {"Lic=licencia \r\n", false},
                                                {"Lic=1\r\n", false},
                                                {"Lic=\r\n", false},
                                                {"", false}};
  SetupTestDrive drive;
  for (const auto& [lines, licPage] : cases) {
    EXPECT_EQ(Read(drive, lines, PackMode::kUnset).LicPage, licPage) << lines;
  }
}

TEST(ScriptValuesTest, ATrailerDigitThatNamesNoModeLeavesTheModeAsItWas) {
  const std::pair<char, PackMode> cases[] = {{'0', PackMode::kStored},  {'1', PackMode::kLz12},
                                             {'2', PackMode::kPlugArc}, {'3', PackMode::kUnset},
                                             {' ', PackMode::kUnset},   {'\0', PackMode::kUnset}};
  for (const auto& [digit, named] : cases) {
    std::string trailer(kTrailerSize, '0');
    trailer[299] = digit;
    trailer[349] = 'L';
    trailer[369] = 'D';
    for (const PackMode before : {PackMode::kUnset, PackMode::kLz12}) {
      TMemoryStream executable("image" + trailer);
      PackMode mode = before;
      EXPECT_TRUE(ReadTrailerMarks(executable, mode)) << int{digit};
      EXPECT_EQ(mode, named == PackMode::kUnset ? before : named) << int{digit};
    }
  }
}

}  // namespace
