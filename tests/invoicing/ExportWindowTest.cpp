// The export window driven as a user drives it: the list after activation,
// the proposed name, cancel, replacing a file, the silent stops, a folder
// that cannot be written, and the written page opened in a real browser.
#include "AppWindowsFixture.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "QtText.h"
#include "StringGrid.h"
#include "export/Unit33.h"
#include "main/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kFixtures = TARVISK_EXPORT_FIXTURES;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class ExportWindowTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    WriteBytes(DataFile(datafiles::kVydaneFakt), ReadBytes(kFixtures + "/vydane_fakt.cbi"));
    Form1->HlavText = U("Faktúrujeme Vám tovar & služby <podľa objednávky>:");
    Form1->PatText = U("Ďakujeme za včasnú úhradu.");
  }
  void TearDown() override {
    if (ExportRTF) ExportRTF->hide();
    ExportSelectedInvoice = {};
    AppWindowsFixture::TearDown();
  }

  // Shows the window from the main menu; its activation fills the list.
  static TExportRTF& Open() {
    Form1->Exportpreemail1Click();
    QApplication::processEvents();
    ExportRTF->RunActivation();
    return *ExportRTF;
  }

  QString Target(const char* name) const { return dataFolder_.path() + "/" + QString::fromUtf8(name); }

  static int SaveDialogs() {
    int n = 0;
    for (const auto& r : DialogService::Instance().Log())
      if (r.kind == DialogService::Kind::SaveDialog) ++n;
    return n;
  }

  static QStringList Row(TStringGrid& grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
    return cells;
  }
};

TEST_F(ExportWindowTest, TheListShowsEveryDocumentAndEmptyRowsBelow) {
  TExportRTF& w = Open();
  TStringGrid& g = *w.StringGrid1;
  EXPECT_EQ(Row(g, 0), (QStringList{"Druh FA", U("Číslo FA"), U("Odberateľ"), "Spolu s DPH"}));
  EXPECT_EQ(g.RowCount(), 4 + 10);
  EXPECT_EQ(Row(g, 1), (QStringList{"F", "2005001", U("Ďurčo & syn <s.r.o.>"), "2769,-"}));
  EXPECT_EQ(Row(g, 2), (QStringList{"P", "PF-2005-000001", U("Novák"), "12,5"}));
  EXPECT_EQ(Row(g, 5), QStringList(4, QString()));

  // A document recorded while the window is open appears at its next
  // activation; rows of a longer earlier list are emptied.
  WriteBytes(DataFile(datafiles::kVydaneFakt),
             "[77]\r\nOdberatelDruhFaktury=Faktura\r\nSpoluZaFakt=5\r\n\r\n[78]\r\nSpoluZaFakt=1,5\r\n\r\n");
  w.RunActivation();
  EXPECT_EQ(g.RowCount(), 2 + 10);
  EXPECT_EQ(Row(g, 1), (QStringList{"F", "77", "?", "5,-"}));
  EXPECT_EQ(Row(g, 2), (QStringList{"F", "78", "?", "1,5"}));
  EXPECT_EQ(Row(g, 3), QStringList(4, QString()));

  QFile::remove(QString::fromStdString(DataFile(datafiles::kVydaneFakt)));
  w.RunActivation();
  EXPECT_EQ(g.RowCount(), 11);
  EXPECT_EQ(Row(g, 1), QStringList(4, QString()));
}

TEST_F(ExportWindowTest, ExportingProposesThePaddedKindAndWritesThePage) {
  TExportRTF& w = Open();
  w.StringGrid1->SetRow(1);
  DialogService::Instance().setNextFileName(Target("faktura.htm"));
  w.Button2->click();
  const TSaveDialogOptions& dialog = DialogService::Instance().LastSaveDialog();
  EXPECT_EQ(dialog.fileName, U("Faktúra    "));
  EXPECT_EQ(dialog.filter, QStringLiteral("htm (*.htm);;html (*.html)"));
  EXPECT_EQ(dialog.defaultExt, QStringLiteral("htm"));
  EXPECT_FALSE(dialog.confirmOverwrite);
  EXPECT_EQ(ReadBytes(Target("faktura.htm").toStdString()), ReadBytes(kFixtures + "/faktura_2005001.htm"));
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
  EXPECT_TRUE(w.isVisible());

  // A name without an extension gets ".htm"; an existing file is replaced.
  WriteBytes(Target("stara.htm").toStdString(), "old");
  w.StringGrid1->SetRow(3);
  DialogService::Instance().setNextFileName(Target("stara"));
  w.StringGrid1DblClick();
  EXPECT_EQ(DialogService::Instance().LastSaveDialog().fileName, U("Daňový dokl"));
  const std::string page = ReadBytes(Target("stara.htm").toStdString());
  EXPECT_NE(page.find(cp1250::FromUtf8("Daňový dokl č.: 12345678901234\r\n")), std::string::npos);
}

TEST_F(ExportWindowTest, CancelAnEmptyRowOrADocumentWithoutKindWriteNothing) {
  TExportRTF& w = Open();
  w.StringGrid1->SetRow(1);
  w.Button2->click();  // no name queued: the dialog is cancelled
  EXPECT_EQ(SaveDialogs(), 1);
  for (int row : {4, 6}) {  // no kind stored; a row without a document
    w.StringGrid1->SetRow(row);
    w.Button2->click();
    w.StringGrid1DblClick();
  }
  EXPECT_EQ(SaveDialogs(), 1);
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
  EXPECT_EQ(QDir(dataFolder_.path()).entryList({"*.htm", "*.html"}, QDir::Files), QStringList());
}

TEST_F(ExportWindowTest, AFolderThatCannotBeWrittenGivesTheErrorBoxAndNoFile) {
  // A folder that does not exist: no user can write there, root included.
  const QString target = dataFolder_.path() + "/chyba/faktura.htm";
  TExportRTF& w = Open();
  w.StringGrid1->SetRow(1);
  DialogService::Instance().setNextFileName(target);
  w.Button2->click();
  ASSERT_EQ(DialogService::Instance().Messages().size(), 1);
  EXPECT_TRUE(DialogService::Instance().Messages()[0].contains(QStringLiteral("faktura.htm")));
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_TRUE(w.isVisible());
}

// The written page in Debian's chromium: the Slovak letters decode and a
// stored "<b>x</b>" stays text. A screenshot goes into the build folder.
TEST_F(ExportWindowTest, ABrowserReadsThePageAsTheProgramWroteIt) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  TExportRTF& w = Open();
  for (int row : {1, 3}) {
    w.StringGrid1->SetRow(row);
    DialogService::Instance().setNextFileName(Target(row == 1 ? "faktura.htm" : "doklad.htm"));
    w.Button2->click();
  }
  const QStringList common = {"--headless", "--no-sandbox", "--disable-gpu",
                              "--user-data-dir=" + Target("chromium")};
  auto run = [&](const QStringList& arguments) {
    QProcess browser;
    browser.start(chromium, common + arguments);
    if (!browser.waitForFinished(60000)) {
      browser.kill();
      browser.waitForFinished();
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
  };
  const QString dom = run({"--dump-dom", QUrl::fromLocalFile(Target("faktura.htm")).toString()});
  ASSERT_FALSE(dom.isEmpty()) << "chromium printed no page";
  EXPECT_TRUE(dom.contains(U("Dodávateľ:")));
  EXPECT_TRUE(dom.contains(U("č.ú:")));
  EXPECT_TRUE(dom.contains(U("Ďurčo &amp; syn &lt;s.r.o.&gt;")));
  EXPECT_TRUE(dom.contains(U("Stolička kancelárska")));
  const QString other = run({"--dump-dom", QUrl::fromLocalFile(Target("doklad.htm")).toString()});
  EXPECT_TRUE(other.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
  EXPECT_FALSE(other.contains(QStringLiteral("<b>x</b>")));
  run({"--window-size=700,1000", "--screenshot=" + QStringLiteral(TARVISK_BUILD_FOLDER "/export_page.png"),
       QUrl::fromLocalFile(Target("faktura.htm")).toString()});
}

}  // namespace
