// The file steps of backups: the line copy, one backup copy, the completeness
// test, restoring all data files together and emptying the invoice files,
// on an in-memory file system with injected failures.
#include "BackupFiles.h"
#include "DataFiles.h"
#include "FileSystem.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct LineCase {
  const char* what;
  std::string source;
  std::string copy;
};

const LineCase kLineCases[] = {
    {"empty source: one empty line", "", "\r\n"},
    {"CR LF lines", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"an empty line between", "a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
    {"lone CR ends a line", "a\rb\r", "a\r\nb\r\n"},
    {"CR CR LF: an empty second line", "a\r\r\nb", "a\r\n\r\nb\r\n"},
    {"lone LF stays in its line", "a\nb\r\nc", "a\nb\r\nc\r\n"},
    {"a LF after CR LF starts the next line", "a\r\n\nb", "a\r\n\nb\r\n"},
    {"last line without an end gains CR LF", "[S1]\r\nx=1", "[S1]\r\nx=1\r\n"},
    {"Ctrl-Z ends the text",
     "a\r\nb\x1A"
     "c\r\nd\r\n",
     "a\r\nb\r\n"},
    {"Ctrl-Z first: one empty line",
     "\x1A"
     "abc",
     "\r\n"},
    {"cp1250 bytes unchanged", "Meno=\x8A\x9A\xE8\xC8\xBE\r\n", "Meno=\x8A\x9A\xE8\xC8\xBE\r\n"},
    {"NUL bytes are ordinary", std::string("a\0b", 3), std::string("a\0b\r\n", 5)},
};

TEST(CopyLinesTest, FollowsTheLineRulesOfTextFiles) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(backupfiles::CopyLines(c.source), c.copy);
  }
}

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

TEST_F(BackupFilesTest, BackUpFileCopiesLinesAndGivesAnEmptyFileForAMissingSource) {
  fs_.files.erase(std::string(kData) + "ucty.cbi");
  fs_.files["/data/adresar.cbi"] = "a\rb";
  backupfiles::BackUpFile(kData, "/new", "adresar.cbi");
  backupfiles::BackUpFile(kData, "/new", "ucty.cbi");
  EXPECT_EQ(fs_.files["/new/adresar.cbi"], "a\r\nb\r\n");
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
  for (const char* name : datafiles::kDataFiles) EXPECT_EQ(Data(name), std::string("saved ") + name + "\r\n");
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
