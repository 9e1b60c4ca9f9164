// The arithmetic of setup's free-space checks: demands in 64 bits, the
// comparison with the free bytes, and the used share of the drive.
#include "DiskSpaceCheck.h"
#include "FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// Demand is the task18 count in millions of bytes plus the 500-byte payload when asked. A count of
// 0 gives the payload alone either way. A count of 2148 gives 2148000500, above the largest 32-bit
// int, 2147483647.
TEST(DiskSpaceCheckTest, DemandByTask18AndThePayload) {
  struct Case {
    std::string task18;
    bool addPayload;
    int64_t demand;
  } cases[] = {
      {"0", false, 500},
      {"0", true, 500},
      {"5", false, 5000000},
      {"5", true, 5000500},
      {"2147", true, 2147000500},
      // Past 32 bits: no wrap into a negative demand that always fits.
      {"2148", true, 2148000500},
      {"2147483647", false, 2147483647000000},
      {" 7", false, 7000000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpaceDemand(c.task18, 500, c.addPayload), c.demand) << c.task18 << " " << c.addPayload;
}

// Empty text, a unit, a decimal comma and a value past 32 bits are each refused with
// EConvertError's message quoting the text.
TEST(DiskSpaceCheckTest, ATask18ThatIsNoWholeNumberThrowsStrToIntsError) {
  for (const char* task18 : {"", "5 MB", "1,5", "9999999999"}) {
    try {
      SpaceDemand(task18, 500, true);
      ADD_FAILURE() << "no error for '" << task18 << "'";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(task18) + "' is not a valid integer value");
    }
  }
}

// Space suffices when the free bytes are at least the demand, so 2^31 free bytes fall short of
// 2148000500.
TEST(DiskSpaceCheckTest, FreeBytesMustCoverTheDemand) {
  EXPECT_TRUE(SpaceSuffices(500, 500));
  EXPECT_FALSE(SpaceSuffices(499, 500));
  EXPECT_FALSE(SpaceSuffices(2147483648ULL, 2148000500));
  EXPECT_TRUE(SpaceSuffices(5000000000ULL, 2148000500));
  EXPECT_TRUE(SpaceSuffices(0, 0));
}

// The used share is (total - free) / total in percent, with halves rounding to even: 1 of 8 free
// is 87.5 and gives 88, and 3 of 8 is 62.5 and gives 62. A zero total counts as full.
TEST(DiskSpaceCheckTest, UsedShareRoundsHalvesToEvenAndAnUnknownDriveIsFull) {
  struct Case {
    uint64_t freeBytes;
    uint64_t totalBytes;
    int percent;
  } cases[] = {{1, 8, 88},
               {3, 8, 62},
               {0, 8, 100},
               {8, 8, 0},
               {499, 2000, 75},
               {0, 0, 100},
               {1ULL << 62, 1ULL << 63, 50}};
  for (const Case& c : cases)
    EXPECT_EQ(UsedSharePercent(c.freeBytes, c.totalBytes), c.percent) << c.freeBytes << "/" << c.totalBytes;
}

}  // namespace
