// The file steps of backups: one backup copy, the completeness test,
// restoring all data files together and emptying the invoice files, on an
// in-memory file system with injected failures.
#include "BackupFiles.h"
#include "DataFiles.h"
#include "FileSystem.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(FileInDirectoryTest, AddsASeparatorUnlessTheDirectoryEndsWithOne) {
  EXPECT_EQ(backupfiles::FileInDirectory("/", "a.cbi"), "/a.cbi");
  EXPECT_EQ(backupfiles::FileInDirectory("/a", "b.cbi"), "/a/b.cbi");
  EXPECT_EQ(backupfiles::FileInDirectory("/data/", "b.cbi"), "/data/b.cbi");
}

class BackupFilesTest : public ::testing::Test {
 protected:
  static constexpr char kData[] = "/data/";
  static constexpr char kBackup[] = "/b";

  void SetUp() override {
    for (const char* name : datafiles::kDataFiles) {
      fs_.files[std::string(kData) + name] = std::string("live ") + name + "\r\n";
      fs_.files[std::string(kBackup) + "/" + name] = std::string("saved ") + name;
    }
    fs_.files[std::string(kBackup) + "/zaldat.dat"] = "[Data]\r\nInf=x\r\n";
  }
  std::string Data(const char* name) { return fs_.files[std::string(kData) + name]; }

  MemoryFileSystem fs_;
  ScopedFileSystem scope_{fs_};
};

// The bytes whole, also those after a stray Ctrl-Z, a lone CR or LF, and a
// last line without an end.
TEST_F(BackupFilesTest, BackUpFileCopiesTheBytesWholeAndGivesAnEmptyFileForAMissingSource) {
  fs_.files.erase(std::string(kData) + "ucty.cbi");
  const std::string bytes("a\rb\nc\r\n\x1A[2]\r\nd=\0e", 17);
  fs_.files["/data/adresar.cbi"] = bytes;
  backupfiles::BackUpFile(kData, "/new", "adresar.cbi");
  backupfiles::BackUpFile(kData, "/new", "ucty.cbi");
  EXPECT_EQ(fs_.files["/new/adresar.cbi"], bytes);
  ASSERT_TRUE(fs_.files.count("/new/ucty.cbi"));
  EXPECT_EQ(fs_.files["/new/ucty.cbi"], "");
}

TEST_F(BackupFilesTest, BackUpFileIntoTheDataFolderItselfFailsAndKeepsTheFile) {
  fs_.files["/data/nastav.cbi"] = "no end";
  EXPECT_THROW(backupfiles::BackUpFile(kData, "/data", "nastav.cbi"), EInOutError);
  EXPECT_EQ(Data("nastav.cbi"), "no end");
}

TEST_F(BackupFilesTest, CompletenessNeedsAllSevenFiles) {
  EXPECT_TRUE(backupfiles::IsCompleteBackup(kBackup));
  for (const char* name : backupfiles::kCompletenessOrder) {
    SCOPED_TRACE(name);
    const std::string path = std::string(kBackup) + "/" + name;
    const std::string kept = fs_.files[path];
    fs_.files.erase(path);
    EXPECT_FALSE(backupfiles::IsCompleteBackup(kBackup));
    fs_.files[path] = kept;
  }
}

TEST_F(BackupFilesTest, RestoreCopiesTheSixDataFilesButNotTheMarker) {
  backupfiles::RestoreDataFiles(kBackup, kData);
  for (const char* name : datafiles::kDataFiles) EXPECT_EQ(Data(name), std::string("saved ") + name);
  EXPECT_FALSE(fs_.files.count("/data/zaldat.dat"));
}

// A failure at the fourth file of the restore order (ucty.cbi), an unreadable
// backup file, or the data folder as its own backup: every data file keeps
// its bytes and the error names the file.
TEST_F(BackupFilesTest, FailedRestoreLeavesEveryDataFileAsItWas) {
  const std::map<std::string, std::string> before = fs_.files;
  fs_.failingWrites.insert("/data/ucty.cbi");
  try {
    backupfiles::RestoreDataFiles(kBackup, kData);
    FAIL() << "expected EInOutError";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("/data/ucty.cbi"), std::string::npos);
  }
  EXPECT_EQ(fs_.files, before);

  fs_.failingWrites.clear();
  fs_.unreadable.insert("/b/nastav.cbi");
  EXPECT_THROW(backupfiles::RestoreDataFiles(kBackup, kData), EInOutError);
  EXPECT_EQ(fs_.files, before);

  fs_.unreadable.clear();
  EXPECT_THROW(backupfiles::RestoreDataFiles("/data", kData), EInOutError);
  EXPECT_EQ(fs_.files, before);
}

TEST_F(BackupFilesTest, ClearingEmptiesBothInvoiceFilesOnly) {
  backupfiles::ClearInvoiceFiles("/data");
  EXPECT_EQ(Data("prijate_fakt.cbi"), "");
  EXPECT_EQ(Data("vydane_fakt.cbi"), "");
  EXPECT_EQ(Data("nastav_sys.cbi"), "live nastav_sys.cbi\r\n");
}

TEST_F(BackupFilesTest, ClearingStopsAtTheFirstFailure) {
  fs_.failingWrites.insert("/data/prijate_fakt.cbi");
  EXPECT_THROW(backupfiles::ClearInvoiceFiles(kData), EInOutError);
  EXPECT_EQ(Data("prijate_fakt.cbi"), "live prijate_fakt.cbi\r\n");
  EXPECT_EQ(Data("vydane_fakt.cbi"), "live vydane_fakt.cbi\r\n");
}

}  // namespace
