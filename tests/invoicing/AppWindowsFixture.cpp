/*
 * Gives each test a fresh temporary data folder, dialogs in test mode and the program's windows
 * built on that folder; teardown undoes this in reverse order. The static helpers read and write
 * whole files in binary and read or move back modification times.
 */
#include "AppWindowsFixture.h"

#include "main/Startup.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

void AppWindowsFixture::SetUp() {
  ASSERT_TRUE(dataFolder_.isValid());
  dialogs_ = std::make_unique<ScopedDialogTestMode>();
  // The trailing slash matters: tests compare Form1->DataFolder with this path plus '/'.
  CreateApplicationWindows(dataFolder_.path() + QLatin1Char('/'));
}

void AppWindowsFixture::TearDown() {
  DestroyApplicationWindows();
  dialogs_.reset();
}

std::string AppWindowsFixture::DataFile(const char* name) const {
  return dataFolder_.path().toStdString() + "/" + name;
}

std::string AppWindowsFixture::ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file gives an empty string, since the stream fails.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AppWindowsFixture::WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

int64_t AppWindowsFixture::ModificationTime(const std::string& path) {
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(path, ec);
  // A missing file gives -1 rather than throwing.
  if (ec) return -1;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

void AppWindowsFixture::AgeFile(const std::string& path) {
  // This uses the throwing overloads, so a missing file raises filesystem_error.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
}
