// A test drive for setup: a fresh temporary folder mapped as drive C:, with
// setup's executable path at C:\setup\setup.exe and the temporary folder at
// C:\temp. The process's current directory is C:\work while the fixture lives
// and is restored afterwards.
#pragma once

#include "DriveMap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

class SetupTestDrive {
 public:
  SetupTestDrive() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised names hold '/' ("LayoutAndMode/UnpackCapTest"): keep the folder one level deep so
    // that removing it leaves nothing behind.
    std::string name =
        "setup_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root_);
    for (const char* folder : {"setup", "temp", "work"})
      std::filesystem::create_directories(root_ / "c" / folder);
    char buffer[PATH_MAX];
    previous_ = ::getcwd(buffer, sizeof buffer) ? buffer : "/";
    DriveMap map;
    map.drives = {{'C', (root_ / "c").string()}};
    map.tempFolder = Host("temp");
    map.executable = Host("setup/setup.exe");
    scoped_.emplace(map);
    if (::chdir(Host("work").c_str()) != 0) ADD_FAILURE() << "cannot enter the work folder";
  }
  ~SetupTestDrive() {
    scoped_.reset();
    if (::chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
    std::filesystem::remove_all(root_);
  }
  SetupTestDrive(const SetupTestDrive&) = delete;
  SetupTestDrive& operator=(const SetupTestDrive&) = delete;

  // Host path of a path relative to the drive's root ("temp/install.dat").
  std::string Host(const std::string& relative) const { return (root_ / "c" / relative).string(); }

  void Put(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(Host(relative)).parent_path());
    std::ofstream(Host(relative), std::ios::binary) << bytes;
  }
  std::string Get(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(Host(relative)); }

 private:
  std::filesystem::path root_;
  std::string previous_;
  std::optional<ScopedDriveMap> scoped_;
};
