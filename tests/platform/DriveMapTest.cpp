/*
 * Tests DriveMap, which turns drive-letter paths into host paths and back, and the win:: functions
 * that work through the process-wide map that ScopedDriveMap installs. The fixture builds a fresh
 * folder tree for each test, installs a map whose drive C is that tree, and on teardown removes
 * the map, returns to the saved working directory and deletes the tree. The tests after the
 * fixture check that these functions answer in Windows form, resolve bare and rooted names against
 * the current directory, and fail on drives the map does not hold.
 */
#include "DriveMap.h"
#include "Stream.h"
#include "WindowsFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

TEST(DriveMapTest, WindowsPathsLandOnTheirDrivesFolders) {
  DriveMap map;
  // Case-path roots are made up; only their joining with the Windows part is checked.
  map.drives = {{'C', "/home/ann"}, {'D', "/media/disk"}, {'Z', "/"}};
  struct Case {
    const char* windows;
    const char* host;
  } cases[] = {
      {"C:\\", "/home/ann"},
      {"C:", "/home/ann"},
      {"c:\\Program Files\\Tarvisk\\", "/home/ann/Program Files/Tarvisk"},
      {"C:/a/b", "/home/ann/a/b"},
      {"D:\\x\\.\\y\\..\\z", "/media/disk/x/z"},
      {"D:\\..\\..\\etc", "/media/disk/etc"},  // ".." stops at the drive's root
      {"Z:\\etc\\passwd", "/etc/passwd"},
      {"E:\\nothing", ""},  // a drive that is not mapped
      {"C:\\Fakt\xFAry\\\x9A"
       "ek",
       "/home/ann/Faktúry/šek"},  // cp1250 in, UTF-8 out
      {"\\\\?\\unix\\opt\\x", "/opt/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(map.ToHost(c.windows), c.host) << c.windows;
}

TEST(DriveMapTest, HostPathsComeBackThroughTheDeepestDrive) {
  DriveMap map;
  map.drives = {{'C', "/home/ann"}, {'D', "/home/ann/disk"}, {'Z', "/"}};
  // The drive's own folder maps to the root with its backslash; other paths lose a trailing
  // separator.
  EXPECT_EQ(map.ToWindows("/home/ann"), "C:\\");
  EXPECT_EQ(map.ToWindows("/home/ann/a/b/"), "C:\\a\\b");
  // Both C and D contain this path; D's folder is longer, so D wins.
  EXPECT_EQ(map.ToWindows("/home/ann/disk/x"), "D:\\x");
  // /home/ann is only a prefix of the name, not a folder boundary, so C does not match and the
  // path falls to Z.
  EXPECT_EQ(map.ToWindows("/home/annex"), "Z:\\home\\annex");
  EXPECT_EQ(map.ToWindows("/home/ann/šek"),
            "C:\\\x9A"
            "ek");
  map.drives.erase('Z');
  EXPECT_EQ(map.ToWindows("/opt/x"), "\\\\?\\unix\\opt\\x");
  EXPECT_EQ(map.ToHost(map.ToWindows("/opt/x")), "/opt/x");
}

class DriveMapFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("drivemap_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "c" / "work");
    fs::create_directories(root_ / "c" / "tmp");
    char buffer[PATH_MAX];
    // SetCurrentDirectory changes the process's own working directory, so it is saved here and
    // restored in TearDown.
    previous_ = ::getcwd(buffer, sizeof buffer);
    DriveMap map;
    map.drives = {{'C', (root_ / "c").string()}};
    map.tempFolder = (root_ / "c" / "tmp").string();
    map.executable = (root_ / "c" / "work" / "setup.exe").string();
    // The map stays current until scoped_ is reset; optional lets TearDown end it before the tree
    // is removed.
    scoped_.emplace(map);
  }
  void TearDown() override {
    scoped_.reset();
    if (::chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
    fs::remove_all(root_);
  }

  fs::path root_;
  std::string previous_;
  std::optional<ScopedDriveMap> scoped_;
};

TEST_F(DriveMapFolderTest, SetupsWindowsFunctionsAnswerInWindowsForm) {
  EXPECT_EQ(win::GetTempPath(), "C:\\tmp\\");
  EXPECT_EQ(win::ExecutablePath(), "C:\\work\\setup.exe");
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\work"));
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\work");
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\"));
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\");
  EXPECT_FALSE(win::SetCurrentDirectory("C:\\missing"));
  EXPECT_FALSE(win::SetCurrentDirectory("Q:\\"));
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\");
}

TEST_F(DriveMapFolderTest, BareNamesResolveAgainstTheCurrentDirectory) {
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\work"));
  {
    // The inner block closes the stream before the file is looked for on disk.
    auto file = win::OpenFile("install.dat", FileSystem::StreamMode::Create);
    file->WriteBuffer("abc", 3);
  }
  EXPECT_TRUE(fs::exists(root_ / "c" / "work" / "install.dat"));
  EXPECT_TRUE(win::FileExists("C:\\work\\install.dat"));
  // A path rooted without a drive takes the drive of the current directory, here C.
  EXPECT_TRUE(win::FileExists("\\work\\install.dat"));  // rooted on the current drive
  EXPECT_TRUE(win::DirectoryExists("C:\\work\\"));
  EXPECT_FALSE(win::DirectoryExists("C:\\work\\install.dat"));
  EXPECT_TRUE(win::DeleteFile("install.dat"));
  EXPECT_FALSE(win::FileExists("C:\\work\\install.dat"));
}

TEST_F(DriveMapFolderTest, DirectoriesAreCreatedOneLevelOrWithTheirParents) {
  // C:\a is missing, so one-level creation fails, while ForceDirectories makes every missing
  // parent and accepts a trailing separator.
  EXPECT_FALSE(win::CreateDirectory("C:\\a\\b"));
  EXPECT_TRUE(win::CreateDirectory("C:\\a"));
  EXPECT_FALSE(win::CreateDirectory("C:\\a"));  // exists already
  EXPECT_TRUE(win::ForceDirectories("C:\\x\\y\\z\\"));
  EXPECT_TRUE(fs::is_directory(root_ / "c" / "x" / "y" / "z"));
  // Already existing counts as success for ForceDirectories, unlike CreateDirectory.
  EXPECT_TRUE(win::ForceDirectories("C:\\x\\y"));
  EXPECT_FALSE(win::ForceDirectories("Q:\\x"));
  uint64_t freeBytes = 0, totalBytes = 0;
  EXPECT_TRUE(win::GetDiskFreeSpace("C:\\x", freeBytes, totalBytes));
  EXPECT_GT(totalBytes, 0u);
  EXPECT_FALSE(win::GetDiskFreeSpace("Q:\\", freeBytes, totalBytes));
}

TEST_F(DriveMapFolderTest, StreamsSeekReadAndReportMissingFiles) {
  {
    auto file = win::OpenFile("C:\\data.bin", FileSystem::StreamMode::Create);
    file->WriteBuffer("0123456789", 10);
  }
  {
    auto file = win::OpenFile("C:\\data.bin", FileSystem::StreamMode::Write);
    // Write mode neither truncates nor appends, so the file becomes "ab23456789".
    file->WriteBuffer("ab", 2);  // from the start, the rest kept
  }
  auto file = win::OpenFile("C:\\data.bin", FileSystem::StreamMode::ReadShared);
  EXPECT_EQ(file->Size(), 10);
  char buffer[16] = {};
  file->Seek(1, TSeekOrigin::soBeginning);
  // From offset 1 of 10 bytes, only 9 remain although 16 are asked for.
  EXPECT_EQ(file->Read(buffer, 16), 9);
  EXPECT_EQ(std::string(buffer, 9), "b23456789");
  EXPECT_THROW(win::OpenFile("C:\\missing.bin", FileSystem::StreamMode::ReadShared), EInOutError);
  // Write mode does not create a missing file, unlike Create.
  EXPECT_THROW(win::OpenFile("C:\\missing.bin", FileSystem::StreamMode::Write), EInOutError);
  EXPECT_THROW(win::OpenFile("Q:\\x.bin", FileSystem::StreamMode::Create), EInOutError);
}

// No ScopedDriveMap here, so this checks the default map: its temporary folder must have no group
// or other permission bits.
TEST(DriveMapDefaultTest, TheUsersTemporaryFolderIsPrivate) {
  const std::string temp = win::GetTempPath();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '\\');
  struct stat st {};
  ASSERT_EQ(::stat(DriveMap::Current().ToHost(temp).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
}

}  // namespace
