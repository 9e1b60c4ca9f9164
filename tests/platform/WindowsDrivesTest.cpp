// setup's drive box source and directory naming over the drive map.
#include "DriveMap.h"
#include "WindowsDrives.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(WindowsDrivesTest, NamesDirectoriesByDriveLetterAndRoot) {
  DriveMap map;
  map.drives = {{'C', "/home/ann"}, {'D', "/media/disk"}};
  ScopedDriveMap scoped(map);
  const WindowsDirectoryNaming naming;
  struct Case {
    std::string host;
    std::string windows;  // UTF-8
    std::string root;
  } cases[] = {
      {"/home/ann", "C:\\", "C:\\"},
      {"/home/ann/Program Files/Fakt\xC3\xBAry", "C:\\Program Files\\Fakt\xC3\xBAry", "C:\\"},
      {"/media/disk/x", "D:\\x", "D:\\"},
      {"/opt", "\\\\?\\unix\\opt", "\\\\?\\unix\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(naming.FromHost(c.host), c.windows) << c.host;
    EXPECT_EQ(naming.ToHost(c.windows), c.host) << c.windows;
    EXPECT_EQ(naming.Root(c.windows), c.root) << c.windows;
  }
  EXPECT_EQ(naming.ToHost("E:\\"), "") << "a letter that is not mapped names nothing";
  // DriveRootOf gives the letter in upper case, and a path without a letter gives "".
  EXPECT_EQ(DriveRootOf("d:\\x"), "D:\\");
  EXPECT_EQ(DriveRootOf("\\x"), "");
}

TEST(WindowsDrivesTest, VolumesAreTheMappedLettersAndTheCurrentOneIsChosen) {
  // The process id in the name keeps concurrent runs apart.
  const fs::path folder = fs::temp_directory_path() / ("windows_drives_" + std::to_string(::getpid()));
  fs::create_directories(folder / "d");
  char buffer[PATH_MAX];
  // The working directory is restored at the end, or "/" is used when getcwd fails.
  const std::string previous = ::getcwd(buffer, sizeof buffer) ? buffer : "/";
  DriveMap map;
  // The letters are given out of order, yet Volumes lists them as C, D, E.
  map.drives = {{'E', (folder / "missing").string()}, {'C', folder.string()}, {'D', (folder / "d").string()}};
  {
    ScopedDriveMap scoped(map);
    WindowsDriveVolumes source;
    const std::vector<Volume> volumes = source.Volumes();
    std::vector<std::string> listed;
    for (const Volume& v : volumes) listed.push_back(v.caption + "=" + v.root);
    // A letter whose folder is missing is listed all the same.
    EXPECT_EQ(listed, (std::vector<std::string>{"C:=C:\\", "D:=D:\\", "E:=E:\\"}));
    // Inside D's folder the current volume is index 1; at "/" no mapped folder holds the
    // directory, so the result is -1.
    ASSERT_EQ(::chdir((folder / "d").c_str()), 0);
    EXPECT_EQ(source.CurrentVolume(volumes), 1);
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(source.CurrentVolume(volumes), -1);
  }
  EXPECT_EQ(::chdir(previous.c_str()), 0);
  fs::remove_all(folder);
}

}  // namespace
