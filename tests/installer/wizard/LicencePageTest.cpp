// The licence page's memo on setup's window: filled from the unpacked data
// file, emptied by a package without licence, and a data file that ends inside
// the licence ends the installer with the language's failure text.
#include "../SetupTestDrive.h"
#include "DialogService.h"
#include "QtText.h"
#include "install_unpaker.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <optional>

namespace {

const std::string kLicence =
    "Licen\xE8n\xE1 zmluva\r\n"
    "\x8Eiadne z\xE1ruky.\r\n";

class LicencePageTest : public ::testing::Test {
 protected:
  // A window past its start-up (second layout) whose stored package in the
  // current directory has entry 0 starting at byte start.
  void Prepare(const std::string& data, int32_t start) {
    drive_.Put("setup/setup.exe", "image");
    drive_.Put("setup/install.dat", std::string(400, ';'));
    drive_.Put("work/data.cab", data);
    form_.emplace();
    form_->Mode = PackMode::kStored;
    form_->SecondLayout = true;
    form_->Meno = "data.cab";
    form_->TempDir = "C:\\temp\\";
    form_->StartDir = "C:\\work";
    form_->LangCode = "1";
    form_->ZaznamProg = {{0, "Tarvisk", start, static_cast<int32_t>(data.size()), ""}};
    form_->Memo1->setPlainText(QStringLiteral("text of an earlier page"));
  }

  SetupTestDrive drive_;
  ScopedDialogTestMode dialogs_;
  std::optional<TForm1> form_;
};

TEST_F(LicencePageTest, TheMemoShowsTheLicenceBeforeEntryZero) {
  Prepare(kLicence + "program", static_cast<int32_t>(kLicence.size()) + 1);
  form_->LoadLicenceText();
  EXPECT_EQ(form_->Memo1->toPlainText(), QString::fromUtf8("Licenčná zmluva\nŽiadne záruky.\n"));
  EXPECT_FALSE(form_->Ended());
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
  EXPECT_FALSE(drive_.Exists("temp/Licencia.txt"));
  EXPECT_TRUE(drive_.Exists("work/data.cab"));
}

TEST_F(LicencePageTest, EntryZeroAtTheFirstByteEmptiesTheMemo) {
  Prepare("program", 1);
  form_->LoadLicenceText();
  EXPECT_EQ(form_->Memo1->toPlainText(), QString());
  EXPECT_FALSE(form_->Ended());
}

TEST_F(LicencePageTest, ADataFileEndingInsideTheLicenceEndsTheInstaller) {
  Prepare(kLicence, static_cast<int32_t>(kLicence.size()) + 10);
  drive_.Put("temp/data.cab.dat", "unpacked");
  form_->LoadLicenceText();
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{QString::fromUtf8("Inštalácia sa nepodarila!")});
  EXPECT_TRUE(form_->Ended());
  // The temporary files are deleted; the second layout's own data file stays.
  EXPECT_FALSE(drive_.Exists("temp/data.cab.dat"));
  EXPECT_TRUE(drive_.Exists("work/data.cab"));
}

}  // namespace
