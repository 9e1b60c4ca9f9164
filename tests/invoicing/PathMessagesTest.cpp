// File errors name the folders as they are: a data folder and a backup folder
// named with Slovak letters, and the message of each file action that fails
// there (saving a received invoice, backup, restore, emptying) read as the
// user sees it in the box.
#include "AppWindowsFixture.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "Edit.h"
#include "backup/Unit38.h"
#include "backup/Unit40.h"
#include "backup/Unit41.h"
#include "main/Startup.h"
#include "main/Unit1.h"
#include "received/Unit28.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class PathMessagesTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    ASSERT_TRUE(backups_.isValid());
    dataFolder = dataFolder_.path() + U("/Účtovníctvo/Fakturácia");
    backupFolder = backups_.path() + U("/záloha1");
    fs::create_directories(Host(dataFolder));
    fs::create_directories(Host(backupFolder));
    for (const char* name : datafiles::kDataFiles) {
      WriteBytes(Host(dataFolder) + "/" + name, "[S]\r\nk=v\r\n");
      WriteBytes(Host(backupFolder) + "/" + name, "[S]\r\nk=backup\r\n");
    }
    WriteBytes(Host(backupFolder) + "/zaldat.dat", "[Data]\r\n");
    DestroyApplicationWindows();
    CreateApplicationWindows(dataFolder + '/');
  }
  void TearDown() override {
    AppWindowsFixture::TearDown();
    for (const QString& folder : {dataFolder, backupFolder})
      for (const auto& file : fs::directory_iterator(Host(folder)))
        fs::permissions(file.path(), fs::perms::owner_all);
  }

  static std::string Host(const QString& path) { return path.toStdString(); }
  // A file no one may write to: even root's replacement refuses it.
  static void LockFile(const QString& folder, const char* name) {
    fs::permissions(Host(folder) + "/" + name, fs::perms::owner_read);
  }
  static void InsideModal(TFormBase& form, const std::function<void()>& steps) {
    DialogService::Instance().setNextModalDriver([&](TFormBase& shown) {
      QApplication::processEvents();
      steps();
      if (shown.isVisible()) shown.Close();
    });
    form.ShowModal();
  }
  // The texts of the boxes shown, one a line (readable when they differ).
  static std::string Text(const QString& text) { return text.toStdString(); }
  static std::string Messages() { return DialogService::Instance().Messages().join('\n').toStdString(); }

  QTemporaryDir backups_;
  QString dataFolder;
  QString backupFolder;
};

TEST_F(PathMessagesTest, SavingAReceivedInvoice) {
  LockFile(dataFolder, datafiles::kPrijateFakt);
  DialogService::Instance().setNextModalDriver([](TFormBase&) {
    QApplication::processEvents();
    TPrijNovejFakt& w = *PrijNovejFakt;
    const std::pair<TEdit*, const char*> texts[] = {
        {w.Edit9, "P-001"}, {w.Edit2, "2024117"}, {w.Edit1, "Firma"},    {w.Edit3, "10"},
        {w.Edit4, "2"},     {w.Edit5, "12"},      {w.Edit6, "3.1.2005"}, {w.Edit7, "17.1.2005"}};
    for (const auto& [edit, text] : texts) edit->setText(U(text));
    w.Button1->click();
    w.Close();
  });
  Form1->Prijanov2Click();
  EXPECT_EQ(Messages(),
            Text(U("Cannot write file ") + dataFolder + U("/prijate_fakt.cbi: Permission denied.")));
}

// The data files back up; the backup's comment file cannot be written.
TEST_F(PathMessagesTest, Backup) {
  LockFile(backupFolder, datafiles::kZaldat);
  InsideModal(*Form38, [&] {
    Form38->DirectoryListBox1->SetDirectory(backupFolder);
    Form38->Button2->click();
  });
  EXPECT_EQ(Messages(), Text(U("Unable to write to ") + backupFolder + U("/zaldat.dat.")));
}

// A data file that cannot be replaced, then the data folder chosen as its
// own backup.
TEST_F(PathMessagesTest, Restore) {
  LockFile(dataFolder, datafiles::kUcty);
  for (const auto& [from, message] :
       {std::pair{backupFolder, U("Cannot write file ") + dataFolder + U("/ucty.cbi: Permission denied.")},
        std::pair{dataFolder, U("Cannot create file ") + dataFolder +
                                  U("/vydane_fakt.cbi: it is the file being copied.")}}) {
    DialogService::Instance().Reset();
    WriteBytes(Host(dataFolder) + "/zaldat.dat", "[Data]\r\n");
    InsideModal(*Form40, [&] {
      Form40->DirectoryListBox1->SetDirectory(from);
      Form40->Button1->click();
      Form40->Button3->click();
    });
    EXPECT_EQ(Messages(), Text(message));
  }
}

TEST_F(PathMessagesTest, Emptying) {
  LockFile(dataFolder, datafiles::kPrijateFakt);
  InsideModal(*Form41, [&] { Form41->Button1->click(); });
  EXPECT_EQ(Messages(),
            Text(U("Cannot write file ") + dataFolder + U("/prijate_fakt.cbi: Permission denied.")));
}

}  // namespace
