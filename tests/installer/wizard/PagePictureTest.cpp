// What the user sees of setup's first pages, in each language: every control
// of a shown page lies inside its panel and every label shows its whole text.
// Each page is also grabbed to PNG in the build's setup-pages folder for a
// look by eye.
#include "PageFit.h"
#include "WizardTestSupport.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace wizardtest;

TEST(PagePictureTest, TheFirstPagesFitInEveryLanguage) {
  for (const char* lg : {"SK", "CZ", "EN"}) {
    SCOPED_TRACE(lg);
    const QString language = QString::fromLatin1(lg);
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    const std::string script =
        Replace(Script("Lic=licencia\r\n", std::string("[LG]\r\n") + lg + "=1\r\n"),
                "MenoTitul=Bravik Tarvisk", "MenoTitul=Bravik Tarvisk V. 1.3 - fakturacia pre male firmy");
    PutPackage(drive, Pack(Input('1', script)), '1', false);
    std::optional<TForm1> form;
    form.emplace();
    form->setFixedSize(800, 600);
    form->show();
    EXPECT_EQ(Misplaced(form->Panel3), QStringList{});
    Grab(*form, "question-" + language);

    form->Button3->click();
    EXPECT_EQ(Misplaced(form->Panel7), QStringList{});
    form->Memo1->setPlainText(QStringLiteral("Licenčná zmluva\n\n1. Program smiete používať ..."));
    Grab(*form, "licence-" + language);

    // The reading panel and the work panel as they stand while "Áno" works.
    form->Panel7->hide();
    form->Panel9->show();
    EXPECT_EQ(Misplaced(form->Panel9), QStringList{});
    Grab(*form, "reading-" + language);
    form->Panel9->hide();
    form->Panel1->show();
    form->Label1->hide();
    form->Label29->show();
    form->ProgressBar1->setValue(40);
    EXPECT_EQ(Misplaced(form->Panel1), QStringList{});
    Grab(*form, "unpacking-" + language);
    // The notice's and the gauges' pictures.
    form->Panel1->hide();
    form->PlacePage(form->Panel8, 153, 60);
    form->Panel8->show();
    form->Panel6->show();
    Grab(*form, "pictures-" + language);
  }
}

TEST(PagePictureTest, TheLanguageListFits) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  drive.Put("setup/setup.exe", "an image");
  drive.Put("setup/install.dat", Script("", "[LG]\r\nSK=1\r\nCZ=1\r\nEN=1\r\n") + std::string(400, ';'));
  std::optional<TForm1> form;
  form.emplace();
  form->setFixedSize(800, 600);
  form->show();
  ASSERT_TRUE(form->Panel10->isVisibleTo(&*form));
  EXPECT_EQ(Misplaced(form->Panel10), QStringList{});
  Grab(*form, "languages");
}

}  // namespace
