// The backup windows on a fresh data folder: creating a backup (per-file
// failures included), opening one for viewing, restoring one (all files or
// none) and emptying the invoice files of the home data folder. Files are
// read back byte for byte.
#include "AppWindowsFixture.h"
#include "DataFiles.h"
#include "DayText.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"
#include "QtText.h"
#include "backup/Unit38.h"
#include "backup/Unit39.h"
#include "backup/Unit40.h"
#include "backup/Unit41.h"
#include "main/Startup.h"
#include "main/Unit1.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

// cp1250, CR LF, one file with a lone LF, one ending without a line end.
const std::map<std::string, std::string> kDataSet = {
    {"adresar.cbi", "[Firma]\r\nMeno=\x8Akoda\r\n"},
    {"prijate_fakt.cbi", "[P1]\r\nSuma=10\r\n"},
    {"vydane_fakt.cbi", "[2005001]\r\nText=a\nb\r\n"},
    {"ucty.cbi",
     "[ucet]\r\nbanka1=V\xDA"
     "B\r\n"},
    {"nastav.cbi", "[S1]\r\nObchMeno=\xC8ierny\r\n"},
    {"nastav_sys.cbi", "[Cislo_fakt]\r\ncislo=2005001"},
};

class BackupWindowsTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    ASSERT_TRUE(backups_.isValid());
    for (const auto& [name, bytes] : kDataSet) WriteBytes(DataFile(name.c_str()), bytes);
  }
  std::string Backup(const std::string& name) const { return backups_.path().toStdString() + "/" + name; }
  std::map<std::string, std::string> DataBytes() const {
    std::map<std::string, std::string> bytes;
    for (const auto& entry : fs::directory_iterator(dataFolder_.path().toStdString()))
      bytes[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return bytes;
  }
  static void InsideModal(TFormBase& form, const std::function<void()>& steps) {
    DialogService::Instance().setNextModalDriver([&](TFormBase& shown) {
      steps();
      if (shown.isVisible()) shown.Close();
    });
    form.ShowModal();
  }
  void CreateBackupIn(const QString& directory) {
    InsideModal(*Form38, [&] {
      Form38->DirectoryListBox1->SetDirectory(directory);
      Form38->Button2->click();
      EXPECT_FALSE(Form38->Panel1->isVisible());
    });
  }
  // A complete backup in backups_ whose nastav.cbi names the trader.
  void MakeBackup(const std::string& trader, const std::string& zaldat) {
    for (const auto& [name, bytes] : kDataSet) WriteBytes(Backup(name), "[old]\r\nfrom=backup " + name);
    WriteBytes(Backup("nastav.cbi"), "[S1]\r\nObchMeno=" + trader + "\r\n");
    WriteBytes(Backup("zaldat.dat"), zaldat);
  }

  // The data folder as a restore of MakeBackup's files leaves it when it is
  // killed after `renamed` of its renames: those files are the backup's,
  // the others are staged beside them, and the set's record names them all.
  void LeaveInterruptedRestore(size_t renamed) {
    const std::string token = hostfiles::OwnWriterToken();
    std::vector<hostfiles::ReplacementSetMember> members;
    for (const auto& [name, bytes] : kDataSet) {
      const std::string stagedName =
          "." + name + ".999999999." + std::to_string(members.size()) + "." + token + ".tmp";
      const std::string staged = DataFile(stagedName.c_str());
      WriteBytes(staged, ReadBytes(Backup(name)));
      struct stat st {};
      ASSERT_EQ(::stat(staged.c_str(), &st), 0);
      members.push_back({stagedName, name, st.st_ino});
      if (members.size() <= renamed) fs::rename(staged, DataFile(name.c_str()));
    }
    WriteBytes(DataFile((".replace-set.999999999.1." + token + ".set").c_str()),
               hostfiles::FormatReplacementSetRecord(members));
  }
  void RestartTarvisk() {
    DestroyApplicationWindows();
    CreateApplicationWindows(dataFolder_.path() + QLatin1Char('/'));
  }

  QTemporaryDir backups_;
};

TEST_F(BackupWindowsTest, CreateCopiesTheBytesGivesEmptyFilesForMissingOnesAndWritesTheComment) {
  fs::remove(DataFile("ucty.cbi"));
  WriteBytes(DataFile("vydane_fakt.cbi"), "");  // as left by emptying
  WriteBytes(Backup("zaldat.dat"), "[Data]\r\nInf=old\r\n[Other]\r\nx=1\r\n");
  const TDateTime day = Date();
  InsideModal(*Form38, [&] {
    EXPECT_TRUE(ShowsTheDayFrom(Form38->Edit1->Text(), day, [](TDateTime d) {
      return "Z\xE1loha zo d\xF2"
             "a " +
             DateToStr(d);
    }));
    Form38->Edit1->SetText(QStringLiteral("Koniec roka"));
    Form38->DirectoryListBox1->SetDirectory(backups_.path());
    Form38->Button2->click();
    EXPECT_TRUE(Form38->isVisible());  // stays open
  });
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QStringLiteral("Záloha bola vytvorená!")});
  EXPECT_EQ(ReadBytes(Backup("ucty.cbi")), "");
  EXPECT_TRUE(fs::exists(Backup("ucty.cbi")));
  EXPECT_EQ(ReadBytes(Backup("vydane_fakt.cbi")), "");
  EXPECT_EQ(ReadBytes(Backup("adresar.cbi")), kDataSet.at("adresar.cbi"));
  EXPECT_EQ(ReadBytes(Backup("nastav_sys.cbi")), kDataSet.at("nastav_sys.cbi"));
  EXPECT_EQ(ReadBytes(Backup("zaldat.dat")), "[Data]\r\nInf=Koniec roka\r\n[Other]\r\nx=1\r\n");
}

TEST_F(BackupWindowsTest, OneFailingFileGetsItsMessageAndTheRunGoesOn) {
  WriteBytes(Backup("nastav.cbi"), "locked");
  fs::permissions(Backup("nastav.cbi"), fs::perms::owner_read);
  CreateBackupIn(backups_.path());
  EXPECT_EQ(DialogService::Instance().Messages(),
            (QStringList{QStringLiteral("Nepodarilo sa odzálohovať súbor: nastav.cbi"),
                         QStringLiteral("Pri vytvorení zálohy nastali problémy!")}));
  EXPECT_EQ(ReadBytes(Backup("nastav.cbi")), "locked");
  EXPECT_EQ(ReadBytes(Backup("nastav_sys.cbi")), kDataSet.at("nastav_sys.cbi"));
}

// A folder in place of a data file is no missing file: its backup fails
// with its message, and no empty file stands in for it in the backup.
TEST_F(BackupWindowsTest, AFolderInPlaceOfADataFileIsReportedNotBackedUpAsEmpty) {
  fs::remove(DataFile("vydane_fakt.cbi"));
  fs::create_directory(DataFile("vydane_fakt.cbi"));
  CreateBackupIn(backups_.path());
  EXPECT_EQ(DialogService::Instance().Messages(),
            (QStringList{QStringLiteral("Nepodarilo sa odzálohovať súbor: vydane_fakt.cbi"),
                         QStringLiteral("Pri vytvorení zálohy nastali problémy!")}));
  EXPECT_FALSE(fs::exists(Backup("vydane_fakt.cbi")));
  EXPECT_EQ(ReadBytes(Backup("nastav_sys.cbi")), kDataSet.at("nastav_sys.cbi"));
}

// Each data file is its own source: six messages, and not one byte of the
// data set changes (zaldat.dat is added, as the backup's marker).
TEST_F(BackupWindowsTest, BackupIntoTheDataFolderItselfFailsEveryFileAndKeepsThem) {
  CreateBackupIn(dataFolder_.path());
  QStringList expected;
  for (const char* name : datafiles::kDataFiles)
    expected << QStringLiteral("Nepodarilo sa odzálohovať súbor: ") + QString::fromLatin1(name);
  expected << QStringLiteral("Pri vytvorení zálohy nastali problémy!");
  EXPECT_EQ(DialogService::Instance().Messages(), expected);
  for (const auto& [name, bytes] : kDataSet) EXPECT_EQ(ReadBytes(DataFile(name.c_str())), bytes) << name;
}

TEST_F(BackupWindowsTest, SubdirectoryIsCreatedOnceAndBecomesTheChosenDirectory) {
  const QString base = QDir(backups_.path()).canonicalPath();
  InsideModal(*Form38, [&] {
    Form38->DirectoryListBox1->SetDirectory(base);
    Form38->Button3->click();  // empty name: nothing
    EXPECT_EQ(Form38->DirectoryListBox1->Directory(), base);
    Form38->Edit2->SetText(QStringLiteral("rok 2026"));
    Form38->Button3->click();
    EXPECT_EQ(Form38->DirectoryListBox1->Directory(), base + "/rok 2026");
    Form38->DirectoryListBox1->SetDirectory(base);
    Form38->Button3->click();
    EXPECT_EQ(Form38->DirectoryListBox1->Directory(), base);
  });
  EXPECT_TRUE(fs::is_directory(base.toStdString() + "/rok 2026"));
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QStringLiteral("Adresár už existuje!")});
}

TEST_F(BackupWindowsTest, OpeningNeedsAllSevenFilesThenSwitchesTheMainWindow) {
  MakeBackup("Z\xE1loha", "");
  fs::remove(Backup("zaldat.dat"));
  InsideModal(*Form39, [&] {
    Form39->DirectoryListBox1->SetDirectory(backups_.path());
    Form39->Button2->click();
    EXPECT_FALSE(Form39->isVisible());
  });
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{QStringLiteral("Zálohované súbory nie sú kompletné! Záloha sa nedá otvoriť!")});
  EXPECT_EQ(Form1->DataFolder, dataFolder_.path() + '/');

  struct Case {
    std::string zaldat;
    QString comment;
  };
  for (const Case& c : {Case{"[Data]\r\n", QStringLiteral("Načítaná záloha")},
                        Case{"[Data]\r\nInf=Rok 2025\r\n", QStringLiteral("Rok 2025")}}) {
    SCOPED_TRACE(c.zaldat);
    Form1->Zatvorizlohu1Click();
    DialogService::Instance().Reset();
    WriteBytes(Backup("zaldat.dat"), c.zaldat);
    InsideModal(*Form39, [&] { Form39->Button2->click(); });  // the list kept its place
    EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QStringLiteral("Záloha je otvorená")});
    EXPECT_EQ(Form1->DataFolder, QDir(backups_.path()).canonicalPath() + '/');
    EXPECT_EQ(Form1->DodavatelMeno, QStringLiteral("Záloha"));
    EXPECT_EQ(
        Form1->ToolButton6->toolTip(),
        QStringLiteral("Otvorené: ") + c.comment +
            QStringLiteral(
                "\r\nKliknutím na tlačítko vyskočíte z módu\r\nna prezeranie záloh do aktuálnej verzie..."));
    EXPECT_FALSE(Form1->ToolButton6->isHidden());
    EXPECT_TRUE(Form1->Zatvorizlohu1->isEnabled());
    EXPECT_FALSE(Form1->Obnovizozlohy1->isEnabled());
  }
}

TEST_F(BackupWindowsTest, RestoreNeedsAllSevenFilesAndReplacesTheSixDataFiles) {
  MakeBackup("Obnoven\xFD", "[Data]\r\nInf=x\r\n");
  fs::remove(Backup("zaldat.dat"));
  const auto before = DataBytes();
  InsideModal(*Form40, [&] {
    Form40->DirectoryListBox1->SetDirectory(backups_.path());
    Form40->Button1->click();
    EXPECT_TRUE(Form40->Panel1->isVisible());
    EXPECT_FALSE(Form40->DirectoryListBox1->isEnabled());
    EXPECT_FALSE(Form40->DriveComboBox1->isEnabled());
    Form40->Button4->click();
    EXPECT_TRUE(Form40->DirectoryListBox1->isEnabled());
    Form40->Button1->click();
    Form40->Button3->click();
    EXPECT_FALSE(Form40->isVisible());
  });
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QStringLiteral("Záloha nie je kompletná")});
  EXPECT_EQ(DataBytes(), before);
  EXPECT_TRUE(Form40->Button1->isEnabled());

  DialogService::Instance().Reset();
  WriteBytes(Backup("zaldat.dat"), "[Data]\r\nInf=x\r\n");
  InsideModal(*Form40, [&] {
    EXPECT_EQ(
        Form40->Label1->text(),
        QStringLiteral("Upozornenie: po obnove dát zo zálohy budú pôvodné\r\ndáta nenávratne stratené!"));
    Form40->Button1->click();
    Form40->Button3->click();
  });
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QStringLiteral("Záloha bola obnovená!")});
  for (const auto& [name, bytes] : kDataSet)
    if (name != "nastav.cbi") {
      EXPECT_EQ(ReadBytes(DataFile(name.c_str())), "[old]\r\nfrom=backup " + name);
    }
  EXPECT_FALSE(fs::exists(DataFile("zaldat.dat")));
  EXPECT_EQ(Form1->DodavatelMeno, QStringLiteral("Obnovený"));
}

// A data file that cannot be replaced (the fourth of the restore order), or
// the data folder chosen as its own backup: the error names the file, every
// data file keeps its bytes and the window stays open, its question gone and
// the choice unlocked, to choose again.
TEST_F(BackupWindowsTest, AFailedRestoreLeavesEveryDataFileAsItWas) {
  MakeBackup("Nie", "[Data]\r\n");
  WriteBytes(DataFile("zaldat.dat"), "[Data]\r\n");
  fs::permissions(DataFile("ucty.cbi"), fs::perms::owner_read);
  const auto before = DataBytes();
  for (const QString& from : {backups_.path(), dataFolder_.path()}) {
    SCOPED_TRACE(from.toStdString());
    DialogService::Instance().Reset();
    InsideModal(*Form40, [&] {
      Form40->DirectoryListBox1->SetDirectory(from);
      Form40->Button1->click();
      Form40->Button3->click();
      EXPECT_TRUE(Form40->isVisible());
      EXPECT_FALSE(Form40->Panel1->isVisible());
      for (QWidget* choice : std::initializer_list<QWidget*>{
               Form40->DirectoryListBox1, Form40->DriveComboBox1, Form40->Button1, Form40->Button2})
        EXPECT_TRUE(choice->isEnabled()) << choice->objectName().toStdString();
      Form40->Button2->click();
    });
    const QStringList messages = DialogService::Instance().Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(".cbi"))) << messages[0].toStdString();
    EXPECT_EQ(DataBytes(), before);
  }
  EXPECT_NE(Form1->DodavatelMeno, QStringLiteral("Nie"));
  fs::permissions(DataFile("ucty.cbi"), fs::perms::owner_all);
}

// While a backup is open, restore writes into it and emptying still empties
// the home data folder.
TEST_F(BackupWindowsTest, WithABackupOpenRestoreGoesIntoItAndEmptyingToTheHomeFolder) {
  MakeBackup("Otvoren\xE1", "[Data]\r\nInf=A\r\n");
  InsideModal(*Form39, [&] {
    Form39->DirectoryListBox1->SetDirectory(backups_.path());
    Form39->Button2->click();
  });
  QTemporaryDir other;
  for (const auto& [name, bytes] : kDataSet) WriteBytes(other.path().toStdString() + "/" + name, "other");
  WriteBytes(other.path().toStdString() + "/zaldat.dat", "");
  InsideModal(*Form40, [&] {
    Form40->DirectoryListBox1->SetDirectory(other.path());
    Form40->Button1->click();
    Form40->Button3->click();
  });
  EXPECT_EQ(ReadBytes(Backup("adresar.cbi")), "other");
  EXPECT_EQ(ReadBytes(DataFile("adresar.cbi")), kDataSet.at("adresar.cbi"));

  DialogService::Instance().Reset();
  InsideModal(*Form41, [&] {
    Form41->Button1->click();
    EXPECT_TRUE(Form41->isVisible());
  });
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{QStringLiteral("Databázy pre prijaté a vydané faktúry boli vymazané")});
  EXPECT_EQ(ReadBytes(DataFile("prijate_fakt.cbi")), "");
  EXPECT_EQ(ReadBytes(DataFile("vydane_fakt.cbi")), "");
  EXPECT_TRUE(fs::exists(DataFile("vydane_fakt.cbi")));
  EXPECT_EQ(ReadBytes(DataFile("nastav_sys.cbi")), kDataSet.at("nastav_sys.cbi"));
  EXPECT_EQ(ReadBytes(Backup("vydane_fakt.cbi")), "other");
}

// A stray Ctrl-Z in the issued-invoice file hides the documents after it
// from readers, but they are data: the backup holds the file's bytes whole,
// and restoring that backup brings every one of them back.
TEST_F(BackupWindowsTest, DocumentsAfterAStrayCtrlZSurviveBackupAndRestore) {
  const std::string issued =
      "[2005001]\r\nText=a\r\n\x1A[2005002]\r\nText=b\r\n[2005003]\r\nSuma=12,5\r\n\x1A\r\nx";
  WriteBytes(DataFile("vydane_fakt.cbi"), issued);
  CreateBackupIn(backups_.path());
  EXPECT_EQ(ReadBytes(Backup("vydane_fakt.cbi")), issued);
  WriteBytes(DataFile("vydane_fakt.cbi"), "[2005001]\r\nText=a\r\n");
  InsideModal(*Form40, [&] {
    Form40->DirectoryListBox1->SetDirectory(backups_.path());
    Form40->Button1->click();
    Form40->Button3->click();
  });
  EXPECT_EQ(DialogService::Instance().Messages(),
            (QStringList{QStringLiteral("Záloha bola vytvorená!"), QStringLiteral("Záloha bola obnovená!")}));
  EXPECT_EQ(ReadBytes(DataFile("vydane_fakt.cbi")), issued);
  auto expected = kDataSet;
  expected["vydane_fakt.cbi"] = issued;
  EXPECT_EQ(DataBytes(), expected);
}

// Tarvisk's start finishes a restore that a kill cut short after two of its
// six renames, before any window reads the data files: every data file is
// the backup's, the profile shown is the backup's, nothing else is left.
TEST_F(BackupWindowsTest, TheStartFinishesARestoreAKillCutShort) {
  MakeBackup("Obnoven\xFD", "[Data]\r\n");
  LeaveInterruptedRestore(2);
  RestartTarvisk();
  Form1->LoadProfile();
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
  std::map<std::string, std::string> expected;
  for (const auto& [name, bytes] : kDataSet) expected[name] = ReadBytes(Backup(name));
  EXPECT_EQ(DataBytes(), expected);
  EXPECT_EQ(Form1->DodavatelMeno, QStringLiteral("Obnovený"));
}

// A staged file of that restore is missing: the start cannot finish it, so
// it says so in a box and leaves every file as it is for the user to judge.
TEST_F(BackupWindowsTest, TheStartReportsARestoreItCannotFinishAndLeavesTheFiles) {
  MakeBackup("Obnoven\xFD", "[Data]\r\n");
  LeaveInterruptedRestore(2);
  std::string lost;
  for (const auto& [name, bytes] : DataBytes())
    if (name.rfind(".ucty.cbi.", 0) == 0) lost = name;
  ASSERT_FALSE(lost.empty());
  fs::remove(DataFile(lost.c_str()));
  const auto before = DataBytes();
  RestartTarvisk();
  const QStringList messages = DialogService::Instance().Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot finish an interrupted replacement in ") +
                                     dataFolder_.path()))
      << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QString::fromStdString(lost))) << messages[0].toStdString();
  EXPECT_EQ(DataBytes(), before);
}

// A FIFO named like a record in the data folder (any member of a group
// sharing the folder may make one): the start says which file it is and
// that removing it lets the program save again, and Tarvisk starts with
// its data files as they are.
TEST_F(BackupWindowsTest, TheStartReportsAFifoNamedLikeARecordAndGoesOn) {
  const std::string record =
      DataFile((".replace-set.999999999.1." + hostfiles::OwnWriterToken() + ".set").c_str());
  ASSERT_EQ(::mkfifo(record.c_str(), 0644), 0);
  RestartTarvisk();
  ASSERT_NE(Form1, nullptr);
  const QStringList messages = DialogService::Instance().Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0],
            QStringLiteral("Cannot finish an interrupted replacement in ") + dataFolder_.path() +
                QStringLiteral("/: the record ") + QString::fromStdString(record) +
                QStringLiteral(" is not a regular file; the files are left as they are; removing ") +
                QString::fromStdString(record) +
                QStringLiteral(" lets the program save again, leaving the data files as they are now."));
  for (const auto& [name, bytes] : kDataSet) EXPECT_EQ(ReadBytes(DataFile(name.c_str())), bytes) << name;
}

}  // namespace
