#include "FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("fs_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(FileSystemTest, WritesAndReadsBackBytesExactly) {
  auto& fs = FileSystem::Default();
  const std::string content("a\r\nb\0c\x1A", 7);
  fs.WriteFileAtomically(Path("x.cbi"), content);
  EXPECT_EQ(fs.ReadFile(Path("x.cbi")), content);
  fs.WriteFileAtomically(Path("x.cbi"), "new");
  EXPECT_EQ(fs.ReadFile(Path("x.cbi")), "new");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(FileSystemTest, FailedWriteNamesTheFileAndKeepsTheOldContent) {
  auto& fs = FileSystem::Default();
  const std::string missingFolder = Path("missing/x.cbi");
  try {
    fs.WriteFileAtomically(missingFolder, "data");
    FAIL() << "expected EInOutError";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(missingFolder), std::string::npos);
  }
  EXPECT_THROW(fs.ReadFile(Path("absent.cbi")), EInOutError);
  EXPECT_EQ(fs.ModificationTime(Path("absent.cbi")), -1);
}

TEST_F(FileSystemTest, ReadOnlyFileIsNotReplaced) {
  auto& fs = FileSystem::Default();
  const std::string path = Path("locked.cbi");
  fs.WriteFileAtomically(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_THROW(fs.WriteFileAtomically(path, "new"), EInOutError);
  EXPECT_EQ(fs.ReadFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

class CountingFileSystem : public FileSystem {
 public:
  bool FileExists(const std::string& p) override { return Host().FileExists(p); }
  bool DirectoryExists(const std::string& p) override { return Host().DirectoryExists(p); }
  std::string ReadFile(const std::string& p) override { return Host().ReadFile(p); }
  void WriteFileAtomically(const std::string&, const std::string&) override { ++writes; }
  int64_t ModificationTime(const std::string& p) override { return Host().ModificationTime(p); }
  bool DeleteFile(const std::string& p) override { return Host().DeleteFile(p); }
  int writes = 0;
};

TEST_F(FileSystemTest, ScopedOverrideIsUndoneAtScopeEnd) {
  CountingFileSystem counting;
  {
    ScopedFileSystem scope(counting);
    FileSystem::Default().WriteFileAtomically(Path("y"), "z");
  }
  EXPECT_EQ(counting.writes, 1);
  EXPECT_FALSE(FileSystem::Default().FileExists(Path("y")));
}

}  // namespace
