/*
 * Sets up and tears down the main-window tests. SetUp checks the temporary folder and puts the
 * dialog service into test mode. StartWith writes the data files into that folder and then creates
 * the windows on it. started_ lets TearDown and StopWindows destroy the windows only when they
 * exist.
 */
#include "MainWindowFixture.h"

#include "main/Startup.h"
#include "main/Unit1.h"

#include <QFile>

void MainWindowFixture::SetUp() {
  ASSERT_TRUE(dataFolder_.isValid());
  dialogs_ = std::make_unique<ScopedDialogTestMode>();
}

void MainWindowFixture::TearDown() {
  if (started_) DestroyApplicationWindows();
  // The dialog test mode ends only after the windows are destroyed.
  dialogs_.reset();
}

void MainWindowFixture::WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void MainWindowFixture::StartWith(const DataFiles& files) {
  for (const auto& [name, bytes] : files) WriteFile(Folder() + QString::fromStdString(name), bytes);
  CreateApplicationWindows(Folder());
  started_ = true;
}

void MainWindowFixture::StopWindows() {
  if (started_) DestroyApplicationWindows();
  started_ = false;
}

void MainWindowFixture::ShowMainWindow() {
  Form1->show();
  Settle();
}

QStringList MainWindowFixture::FilesInFolder() const {
  return QDir(dataFolder_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
}
