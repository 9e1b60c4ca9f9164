// The file steps of backups: one backup copy, the completeness test,
// restoring all data files together and emptying the invoice files, on an
// in-memory file system with injected failures, and on the host with files
// that are no regular files.
#include "BackupFiles.h"
#include "ChildProcess.h"
#include "DataFiles.h"
#include "FileSystem.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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

// A folder in place of the data file is no missing file: backing it up
// fails and writes nothing.
TEST_F(BackupFilesTest, BackUpFileOfAFolderFailsAndWritesNothing) {
  fs_.files.erase("/data/vydane_fakt.cbi");
  fs_.directories.insert("/data/vydane_fakt.cbi");
  EXPECT_THROW(backupfiles::BackUpFile(kData, "/new", "vydane_fakt.cbi"), EInOutError);
  EXPECT_FALSE(fs_.files.count("/new/vydane_fakt.cbi"));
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

namespace fs = std::filesystem;

// Runs work in a child process that an alarm ends should it hang: the
// error it threw, "done", or how the child ended.
std::string ErrorWithinSeconds(const std::function<void()>& work) {
  return testchild::InChild([&]() -> std::string {
    ::alarm(5);
    try {
      work();
      return "done";
    } catch (const EInOutError& e) {
      return e.what();
    }
  });
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The data folder and a complete backup on the host; one file of either is
// replaced by a FIFO, a folder or a link to a FIFO. Backing it up and
// restoring from it fail at once, naming the file, and change nothing.
class OddBackupFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("odd_backup_files_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    for (const fs::path& folder : {Data(), Backup(), Copy()}) fs::create_directories(folder);
    for (const char* name : datafiles::kDataFiles) {
      std::ofstream(Data() / name, std::ios::binary) << "live " << name;
      std::ofstream(Backup() / name, std::ios::binary) << "saved " << name;
    }
    std::ofstream(Backup() / "zaldat.dat") << "[Data]\r\n";
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path Data() const { return base_ / "data"; }
  fs::path Backup() const { return base_ / "backup"; }
  fs::path Copy() const { return base_ / "copy"; }
  std::map<std::string, std::string> Entries(const fs::path& folder) const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder))
      entries[entry.path().filename()] =
          fs::is_regular_file(fs::symlink_status(entry.path())) ? Bytes(entry.path()) : "(no file)";
    return entries;
  }
  // Puts the odd file of the kind in place of path (a link's FIFO beside it).
  void MakeOdd(int kind, const fs::path& path) {
    fs::remove(path);
    if (kind == 0) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (kind == 1) {
      fs::create_directory(path);
    } else {
      ASSERT_EQ(::mkfifo((path.parent_path() / "fifo").c_str(), 0644), 0);
      fs::create_symlink("fifo", path);
    }
  }

  fs::path base_;
};

constexpr const char* kOddKinds[] = {"a FIFO", "a folder", "a link to a FIFO"};

TEST_F(OddBackupFilesTest, ADataFileThatIsNoRegularFileIsNotBackedUp) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kOddKinds[kind]);
    SetUp();
    MakeOdd(kind, Data() / "vydane_fakt.cbi");
    const std::string message = ErrorWithinSeconds(
        [&] { backupfiles::BackUpFile(Data().string(), Copy().string(), "vydane_fakt.cbi"); });
    EXPECT_EQ(message,
              "Cannot read file " + (Data() / "vydane_fakt.cbi").string() + ": it is not a regular file");
    EXPECT_TRUE(fs::is_empty(Copy()));
  }
}

TEST_F(OddBackupFilesTest, ABackupFileThatIsNoRegularFileIsNotRestored) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kOddKinds[kind]);
    SetUp();
    MakeOdd(kind, Backup() / "vydane_fakt.cbi");
    const auto before = Entries(Data());
    const std::string message =
        ErrorWithinSeconds([&] { backupfiles::RestoreDataFiles(Backup().string(), Data().string()); });
    EXPECT_EQ(message,
              "Cannot read file " + (Backup() / "vydane_fakt.cbi").string() + ": it is not a regular file");
    EXPECT_EQ(Entries(Data()), before);
  }
}

// The other way round: the data file to be replaced is no regular file.
TEST_F(OddBackupFilesTest, ARestoreOverADataFileThatIsNoRegularFileChangesNothing) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kOddKinds[kind]);
    SetUp();
    MakeOdd(kind, Data() / "vydane_fakt.cbi");
    const auto before = Entries(Data());
    const std::string message =
        ErrorWithinSeconds([&] { backupfiles::RestoreDataFiles(Backup().string(), Data().string()); });
    EXPECT_EQ(message, "Cannot write file " + (Data() / "vydane_fakt.cbi").string() +
                           (kind == 1 ? ": Is a directory" : ": it is not a regular file"));
    EXPECT_EQ(Entries(Data()), before);
  }
}

}  // namespace
