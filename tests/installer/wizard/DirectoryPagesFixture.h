// The fixture of the directory page, picker and space-check tests: setup's
// window past its start-up on a test drive map with drives C: (or a C: that
// is not ready), D: and a not-ready E:, the free space set per drive, and a
// small payload unpacked in the temporary folder so an install that starts
// really lands files.
#pragma once

#include "../SetupTestDrive.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "DriveMap.h"
#include "Edit.h"
#include "EngineTestSupport.h"
#include "FileSystem.h"
#include "Gauge.h"
#include "HostFilesDouble.h"
#include "InstallEngine.h"
#include "QtText.h"
#include "ShellFolders.h"
#include "WindowsFiles.h"
#include "install_unpaker.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>

namespace pagestest {

// The host file system with the free and total bytes of each drive given by
// the test, and directory creation that can be made to fail.
class DriveSpaces : public HostFilesDouble {
 public:
  struct Space {
    uint64_t freeBytes;
    uint64_t totalBytes;
  };
  void Set(const std::string& hostFolder, Space space) { spaces_[hostFolder] = space; }
  void FailDirectoryCreation() { failCreation_ = true; }

  bool CreateOneDirectory(const std::string& p) override {
    return !failCreation_ && Host().CreateOneDirectory(p);
  }
  // The space of the deepest folder given that holds path.
  bool DiskSpace(const std::string& path, uint64_t& freeBytes, uint64_t& totalBytes) override {
    const Space* found = nullptr;
    size_t foundLength = 0;
    for (const auto& [folder, space] : spaces_) {
      const bool holds = path.compare(0, folder.size(), folder) == 0 &&
                         (path.size() == folder.size() || path[folder.size()] == '/');
      if (holds && folder.size() >= foundLength) {
        found = &space;
        foundLength = folder.size();
      }
    }
    if (!found) return false;
    freeBytes = found->freeBytes;
    totalBytes = found->totalBytes;
    return true;
  }

 private:
  std::map<std::string, Space> spaces_;
  bool failCreation_ = false;
};

inline const std::vector<enginetest::PayloadFile> kPayload = {{"Tarvisk", "program"},
                                                              {"poz\\form2.bmp", "BM"}};

class DirectoryPagesTest : public ::testing::Test {
 protected:
  static constexpr DriveSpaces::Space kRoomy{1'000'000'000'000, 2'000'000'000'000};

  void SetUp() override {
    const std::filesystem::path root = std::filesystem::path(drive_.Host("x")).parent_path().parent_path();
    cFolder_ = drive_.Host("");
    cFolder_.pop_back();
    dFolder_ = (root / "d").string();
    std::filesystem::create_directories(dFolder_);
    for (const char* folder : {"menu", "desk"}) std::filesystem::create_directories(drive_.Host(folder));
    drive_.Put("setup/install.dat", std::string(400, ';'));
    SetShellFoldersForTests({{"Programs", "C:\\menu"}, {"Desktop", "C:\\desk"}});
    InstallEngine::SetClockForTests(enginetest::FixedClock);
    spaces_.Set(cFolder_, kRoomy);
    spaces_.Set(dFolder_, kRoomy);
  }
  void TearDown() override {
    form_.reset();
    InstallEngine::SetClockForTests(nullptr);
    ResetShellFolders();
  }

  // Drives C: (the test drive, or a folder that is missing), D: and E:
  // (missing), then the window on them. Without a C: the test drive is D:.
  void OpenWindow(bool withDriveC = true, const std::string& defDir = "Tarvisk\\") {
    DriveMap map = DriveMap::Current();
    const std::string missing = dFolder_ + "-missing";
    map.drives = {
        {'C', withDriveC ? cFolder_ : missing}, {'D', withDriveC ? dFolder_ : cFolder_}, {'E', missing}};
    map_.emplace(map);
    // Every window starts in the work folder, wherever the last one left off.
    if (::chdir(drive_.Host("work").c_str()) != 0) ADD_FAILURE() << "cannot enter the work folder";
    const std::string drive = withDriveC ? "C:" : "D:";
    drive_.Put("temp/install.dat", "script");
    drive_.Put("temp/data.cab.dat", enginetest::DataOf(kPayload));
    form_.emplace();
    static_cast<SetupState&>(*form_) = enginetest::MakeJob(kPayload);
    form_->TempDir = drive + "\\temp\\";
    form_->StartDir = drive + "\\work";
    form_->LangCode = "3";
    form_->MsgDone = "done";
    form_->DefDir = defDir;
    form_->Task18 = "0";
  }

  bool Shows(QWidget* widget) const { return widget->isVisibleTo(&*form_); }
  std::string Label9() const { return ToCp1250(form_->Label9->text()); }
  std::string Listed() const { return ToCp1250(form_->DirectoryListBox1->Directory()); }
  QStringList Boxes() const { return DialogService::Instance().Messages(); }

  // From the directory page, makes the directory name in the picker's listed
  // directory as the user does: the picker, "Nový adresár", the name, "Vytvor a nastav".
  void MakeDirectoryInPicker(const QString& name) {
    form_->Button6->click();
    form_->Button8->click();
    form_->Edit1->SetText(name);
    form_->Button10->click();
  }

  // Picks a drive in the drive box as the user does.
  void PickDrive(const QString& root) {
    const int index = form_->DriveComboBox1->findText(root.left(2));
    ASSERT_GE(index, 0) << root.toStdString();
    form_->DriveComboBox1->setCurrentIndex(index);
    emit form_->DriveComboBox1->activated(index);
  }

  SetupTestDrive drive_;
  ScopedDialogTestMode dialogs_;
  DriveSpaces spaces_;
  ScopedFileSystem fileSystem_{spaces_};
  std::string cFolder_;
  std::string dFolder_;
  std::optional<ScopedDriveMap> map_;
  std::optional<TForm1> form_;
};

}  // namespace pagestest
