// setup's start-up checks: the trailer of the executable or the size of an
// install.dat beside it decide whether the window is ever shown.
#include "../SetupTestDrive.h"
#include "DialogService.h"
#include "install_unpaker.h"

#include <gtest/gtest.h>

namespace {

// Builds a 400-byte trailer of '0' characters that starts with "12X34Y". It puts the mode digit
// and three marks at offsets 299, 349, 359 and 369, where each case can change them one at a time.
std::string Trailer(char mode, char l, char zero, char d) {
  std::string trailer(400, '0');
  trailer.replace(0, 6, "12X34Y");
  trailer[299] = mode;
  trailer[349] = l;
  trailer[359] = zero;
  trailer[369] = d;
  return trailer;
}

TEST(SetupStartupTest, TheTrailerMarksDecideWhetherSetupGoesOn) {
  struct Case {
    std::string executable;
    bool ends;
    std::string mode;
  } cases[] = {
      {"image" + Trailer('2', 'L', '0', 'D'), false, "2"},
      {"image" + Trailer('7', 'L', '0', 'D'), false, ""},  // a wrong digit leaves Mode unset
      {"image" + Trailer('1', 'L', '0', 'X'), true, "1"},
      {"image" + Trailer('1', 'l', '0', 'D'), true, "1"},
      {std::string(1000, 'M'), true, ""},
      {"short", true, ""},
  };
  for (const auto& c : cases) {
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    drive.Put("setup/setup.exe", c.executable);
    TForm1 form;
    EXPECT_EQ(form.Ended(), c.ends) << c.executable.substr(0, 10);
    // Across every case a valid trailer and carrying on match exactly.
    EXPECT_EQ(form.TrailerValid, !c.ends);
    EXPECT_EQ(form.Mode, PackModeOfText(c.mode));
    EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
    EXPECT_FALSE(drive.Exists("temp/install.dat"));
  }
}

TEST(SetupStartupTest, AnInstallDatBesideSetupMustHoldFourHundredBytes) {
  // Values 399 and 400 sit on each side of the limit, so a file one byte short ends setup, while
  // 400 bytes or more let it go on.
  for (const int size : {0, 399, 400, 401}) {
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    drive.Put("setup/setup.exe", "no trailer at all");
    drive.Put("setup/install.dat", std::string(static_cast<size_t>(size), ';'));
    TForm1 form;
    EXPECT_EQ(form.Ended(), size < 400) << size;
    EXPECT_FALSE(form.TrailerValid) << "no trailer is read beside an install.dat";
  }
}

}  // namespace
