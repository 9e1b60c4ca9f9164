// A test fixture that starts Tarvisk's windows the way the program does, on a
// fresh temporary data folder, with the dialog service in test mode; the
// windows are destroyed again after each test. Used by the recording and
// small-window tests. GUI thread only.
#pragma once

#include "DialogService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

class AppWindowsFixture : public ::testing::Test {
 public:
  static std::string ReadBytes(const std::string& path);
  static void WriteBytes(const std::string& path, const std::string& bytes);
  static int64_t ModificationTime(const std::string& path);
  // Puts the file's modification time an hour back, so a rewrite shows.
  static void AgeFile(const std::string& path);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Host path of a file in the data folder.
  std::string DataFile(const char* name) const;

  QTemporaryDir dataFolder_;
  std::unique_ptr<ScopedDialogTestMode> dialogs_;
};
