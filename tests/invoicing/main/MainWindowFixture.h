// Fixture of the main-window tests: a fresh temporary program folder (which
// is the data folder), the chosen data files copied into it, the dialog
// service in test mode, and Tarvisk's windows created on that folder the
// way the program creates them. Everything is destroyed after each test.
#pragma once

#include "DialogService.h"
#include "WindowDriving.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

class MainWindowFixture : public ::testing::Test {
 protected:
  // File name -> cp1250 bytes.
  using DataFiles = std::map<std::string, std::string>;

  void SetUp() override;
  void TearDown() override;

  // Writes the files into the data folder, then creates the windows.
  void StartWith(const DataFiles& files);
  // Destroys the windows (for a table test that starts again).
  void StopWindows();
  // Shows the main window (its FormShow loads profile, print font, banks).
  void ShowMainWindow();

  QString Folder() const { return dataFolder_.path() + '/'; }
  QStringList FilesInFolder() const;
  static void WriteFile(const QString& path, const std::string& bytes);

  QTemporaryDir dataFolder_;
  std::unique_ptr<ScopedDialogTestMode> dialogs_;
  bool started_ = false;
};
