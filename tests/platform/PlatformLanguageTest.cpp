#include "PlatformLanguage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Installs the Slovak texts for one test and takes them away again, so the
// other tests of this binary see Qt's own texts.
class PlatformLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(PlatformTranslationsFolder() + QStringLiteral("/qtbase_sk.qm")))
      GTEST_SKIP() << "Qt's Slovak translations are not installed";
    translator_ = InstallSlovakPlatformTexts();
    ASSERT_NE(translator_, nullptr);
  }
  void TearDown() override {
    if (translator_ == nullptr) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
  }

  QTranslator* translator_ = nullptr;
};

TEST_F(PlatformLanguageTest, SaveDialogIsCaptionedInSlovak) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.show();
  EXPECT_FALSE(dialog.windowTitle().isEmpty());
  EXPECT_NE(dialog.windowTitle(), QStringLiteral("Save As"));
  EXPECT_EQ(dialog.windowTitle(), QFileDialog::tr("Save As"));
}

TEST_F(PlatformLanguageTest, PrintPreviewSpeaksSlovak) {
  QPrinter printer;
  QPrintPreviewDialog preview(&printer);
  EXPECT_NE(preview.windowTitle(), QStringLiteral("Print Preview"));
  EXPECT_EQ(preview.windowTitle(), QPrintPreviewDialog::tr("Print Preview"));
}

}  // namespace
