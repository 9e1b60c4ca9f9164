// The printed lists: the issued and received lists copy every row of their
// list window's grid (filled here by the test), the address book prints the
// companies of adresar.cbi its window hands it; pages break with the captions
// or heading repeated, and two generations give the same pages. Each prints
// in the face of the print font handed with its rows.
#include "DataFiles.h"
#include "PdfText.h"
#include "PrintFixture.h"
#include "QuickReport.h"
#include "StringGrid.h"
#include "addressbook/Unit9.h"
#include "lists/Unit17.h"
#include "main/Unit1.h"
#include "received/Unit29.h"
#include "reports/Unit34.h"
#include "reports/Unit35.h"
#include "reports/Unit36.h"

#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One of the two grid reports: its report (handed its grid and the print
// font, as the list's "Tlačiť" does), the form, the grid it prints, its column
// captions and the label of each printed grid column.
struct GridReportCase {
  const char* name;
  TQuickRep* (*report)();
  TGridListReport* (*form)();
  TStringGrid* (*grid)();
  QStringList captions;
  std::vector<std::pair<int, int>> labelColumns;  // label number, grid column
};

const GridReportCase& IssuedList() {
  static const GridReportCase c{
      "issued",
      [] {
        Form34->FillFromGrid(*Form17->StringGrid1, Form1->PrintFont);
        return Form34->QuickRep1;
      },
      []() -> TGridListReport* { return Form34; },
      [] { return Form17->StringGrid1; },
      {"Druh", "Číslo", "Dátum vyst.", "Meno", "Bez DPH", "DPH", "S DPH"},
      {{1, 0}, {2, 1}, {3, 2}, {5, 5}, {4, 6}, {6, 7}, {7, 8}},
  };
  return c;
}

const GridReportCase& ReceivedList() {
  static const GridReportCase c{
      "received",
      [] {
        Form35->FillFromGrid(*VsetkyPrijate->StringGrid1, Form1->PrintFont);
        return Form35->QuickRep1;
      },
      []() -> TGridListReport* { return Form35; },
      [] { return VsetkyPrijate->StringGrid1; },
      {"Druh", "Porad č.", "Číslo fa.", "Dodávateľ", "Splatnosť", "Suma s DPH", "Uhradená"},
      {{7, 0}, {15, 1}, {8, 2}, {9, 3}, {10, 5}, {11, 8}, {12, 9}},
  };
  return c;
}

class ListReportsTest : public PrintFixture {
 protected:
  // Fills a grid with records rows (cell texts naming row and column) and
  // blank rows below them.
  static void FillGrid(TStringGrid& grid, int records, int blankRows) {
    grid.SetColCount(10);
    grid.SetRowCount(1 + records + blankRows);
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col = 0; col < 10; ++col)
        grid.SetCells(col, row, row <= records ? QStringLiteral("ž%1s%2").arg(row).arg(col) : QString());
  }

  QString Preview(TQuickRep& report, const char* pdf) {
    DialogService::Instance().setNextPreviewPdf(Pdf(pdf));
    report.Preview();
    return Pdf(pdf);
  }
};

TEST_F(ListReportsTest, GridReportsPrintEveryRowAndBreakWithCaptionsRepeated) {
  for (const GridReportCase* c : {&IssuedList(), &ReceivedList()}) {
    SCOPED_TRACE(c->name);
    FillGrid(*c->grid(), 28, 9);  // 37 rows: 36 fit on a page
    const QString pdf = Preview(*c->report(), "list.pdf");
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages)
      for (const QString& caption : c->captions) EXPECT_TRUE(page.contains(caption)) << caption.toStdString();
    for (const auto& [label, column] : c->labelColumns) {
      EXPECT_TRUE(pages[0].contains(QStringLiteral("ž1s%1").arg(column)));
      EXPECT_TRUE(pages[0].contains(QStringLiteral("ž28s%1").arg(column)));
    }
    EXPECT_FALSE(pages[0].contains(QStringLiteral("ž1s4"))) << "grid column 4 is not printed";
    EXPECT_EQ(c->report()->Progress(), 100);

    // The 37th row (a blank one) is the first band of page 2, and the labels
    // sit where the layout puts them: margin, header 10.6 mm, then the row.
    const std::vector<PdfWord> words = PdfWords(pdf);
    const PdfWord* druh = FindWord(words, "Druh", 2);
    ASSERT_NE(druh, nullptr);
    EXPECT_NEAR(druh->top, 16.3, 0.5);
    const PdfWord* first = FindWord(words, "ž1s1", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->top, 22.7, 0.5);
    EXPECT_EQ(FindWord(words, "ž28s1", 2), nullptr);

    // A second generation (printing from the preview) gives the same pages.
    EXPECT_EQ(PdfPages(Preview(*c->report(), "again.pdf")), pages);
  }
}

TEST_F(ListReportsTest, GridWithoutRecordsPrintsCaptionsAndEmptyBands) {
  for (const GridReportCase* c : {&IssuedList(), &ReceivedList()}) {
    SCOPED_TRACE(c->name);
    FillGrid(*c->grid(), 0, 10);
    const QStringList pages = PdfPages(Preview(*c->report(), "empty.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].simplified(), c->captions.join(' '));
  }
}

TEST_F(ListReportsTest, DetailLabelsCopyTheGridRowAndTakeThePrintFace) {
  Form1->PrintFont->setFamily(QStringLiteral("DejaVu Sans"));
  for (const GridReportCase* c : {&IssuedList(), &ReceivedList()}) {
    SCOPED_TRACE(c->name);
    FillGrid(*c->grid(), 3, 0);
    std::vector<ReportPage> pages = c->report()->Generate();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(c->report()->Font().family(), QStringLiteral("DejaVu Sans"));
    // After the last row the labels still hold it.
    for (const auto& [label, column] : c->labelColumns) {
      auto* l = c->report()->findChild<TQRLabel*>(QStringLiteral("QRLabel%1").arg(label));
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->Caption(), QStringLiteral("ž3s%1").arg(column));
      EXPECT_EQ(l->Font().family(), QStringLiteral("DejaVu Sans"));
      EXPECT_EQ(l->Font().pointSize(), 9);
    }
  }
}

// The fill copies the rows and the face: what the grid shows and the print
// font the program holds afterwards are not printed until the next fill.
TEST_F(ListReportsTest, FillFromGridCopiesTheRowsAndTheFaceItPrints) {
  for (const GridReportCase* c : {&IssuedList(), &ReceivedList()}) {
    SCOPED_TRACE(c->name);
    FillGrid(*c->grid(), 3, 0);
    const QFont handed(QStringLiteral("DejaVu Serif"));
    c->form()->FillFromGrid(*c->grid(), &handed);
    TQuickRep* report = c->form()->QuickRep1;
    for (int col = 0; col < 10; ++col) c->grid()->SetCells(col, 3, QStringLiteral("later"));
    c->grid()->SetRowCount(2);
    Form1->PrintFont->setFamily(QStringLiteral("Liberation Mono"));
    ASSERT_EQ(report->Generate().size(), 1u);
    EXPECT_EQ(report->Font().family(), QStringLiteral("DejaVu Serif"));
    for (const auto& [label, column] : c->labelColumns) {
      const TQRLabel* l = report->findChild<TQRLabel*>(QStringLiteral("QRLabel%1").arg(label));
      EXPECT_EQ(l->Caption(), QStringLiteral("ž3s%1").arg(column));
      EXPECT_EQ(l->Font().family(), QStringLiteral("DejaVu Serif"));
    }
  }
}

TEST_F(ListReportsTest, PrintButtonsOfTheListsPreviewTheirReports) {
  const struct {
    QToolButton* button;
    const char* report;
    const GridReportCase& list;
  } cases[] = {{Form17->SpeedButton4, "Form34", IssuedList()},
               {VsetkyPrijate->SpeedButton3, "Form35", ReceivedList()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    FillGrid(*c.list.grid(), 2, 9);
    DialogService::Instance().Reset();
    DialogService::Instance().setNextPreviewPdf(Pdf("button.pdf"));
    c.button->click();
    ASSERT_EQ(DialogService::Instance().Log().size(), 1u);
    EXPECT_EQ(DialogService::Instance().Log()[0].kind, DialogService::Kind::Preview);
    EXPECT_EQ(DialogService::Instance().Log()[0].name, QString::fromLatin1(c.report));
    const QStringList pages = PdfPages(Pdf("button.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ž2s1")));
  }
}

// Each column at its longest: the kind letter, a document number, a date, a
// name, amounts in the millions of millions, "Áno". The pages go to the
// picture check too.
TEST_F(ListReportsTest, LongestValuesStayInTheirColumns) {
  const QStringList issued = {"F",
                              LongestValue(14),
                              LongestValue(15),
                              "",
                              "",
                              LongestValue(30),
                              "-123456789012,34",
                              "-123456789012,34",
                              "-123456789012,34",
                              ""};
  const QStringList received = {"F",
                                "1234567890",
                                LongestValue(15),
                                LongestValue(30),
                                LongestValue(15),
                                LongestValue(15),
                                "-123456789012,34",
                                "-123456789012,34",
                                "-123456789012,34",
                                "Áno"};
  const struct {
    const GridReportCase& list;
    const QStringList& cells;
  } cases[] = {{IssuedList(), issued}, {ReceivedList(), received}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list.name);
    TStringGrid& grid = *c.list.grid();
    grid.SetColCount(10);
    grid.SetRowCount(1 + 40);
    for (int row = 1; row <= 40; ++row)
      for (int col = 0; col < 10; ++col) grid.SetCells(col, row, c.cells[col]);
    TQuickRep& report = *c.list.report();
    const std::vector<ReportPage> pages = report.Generate();
    ASSERT_EQ(pages.size(), 2u);
    ExpectTextsInTheirBoxes(pages, Captions(report) + c.list.captions);
    DialogService::Instance().setNextPreviewPdf(PictureFolder() + "/" + c.list.name + "-list-longest.pdf");
    report.Preview();
  }
}

class AddressBookReportTest : public PrintFixture {
 protected:
  void CopyFixture() {
    const std::string fixture = ReadBytes(TARVISK_PRINT_FIXTURES "/adresar.cbi");
    ASSERT_FALSE(fixture.empty());
    WriteBytes(DataFile("adresar.cbi"), fixture);
  }
  // Presses the address book's "Tlačiť zoznam".
  QString PrintAddressBook(const char* pdf) {
    DialogService::Instance().setNextPreviewPdf(Pdf(pdf));
    Form9->SpeedButton1->click();
    return Pdf(pdf);
  }
  // A second generation of the report as it stands, as printing from the
  // preview makes.
  QString PrintAgain(const char* pdf) {
    DialogService::Instance().setNextPreviewPdf(Pdf(pdf));
    Form36->QuickRep1->Preview();
    return Pdf(pdf);
  }
};

TEST_F(AddressBookReportTest, NineCompaniesSpillOntoPageTwoUnderTheHeading) {
  CopyFixture();
  const QString pdf = PrintAddressBook("adresar.pdf");
  const QStringList pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 2);
  for (const QString& page : pages)
    EXPECT_TRUE(page.contains(QStringLiteral("Adresár dodávateľov a odberateľov:")));
  const struct {
    const char* text;
    int page;
  } expected[] = {
      {"Ďurovič & syn, spol. s r.o.", 1},
      {"Ľubomír Ďurovič", 1},
      {"Štúrova 27", 1},
      {"04001 Košice", 1},
      {"WWW: http:\\\\http://www.durovic.sk", 1},
      {"Tel:055/6221111", 1},
      {"Mobil:0905111222", 1},
      {"Email:durovic@firma.sk", 1},
      {"IČO:87654321", 1},
      {"DIČ:2021987654", 1},
      {"IČ DPH:SK2021987654", 1},
      {"Banka:VÚB", 1},
      {"č.ú.:1234567890/0200", 1},
      {"WWW: http:\\\\www.zltykon.sk", 1},
      {"Firma č. 8", 1},
      {"Firma č. 9", 2},
  };
  for (const auto& e : expected)
    EXPECT_TRUE(pages[e.page - 1].simplified().contains(QString::fromUtf8(e.text))) << e.text;
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Firma č. 9")));

  // A company lacking its keys prints the prefixes alone.
  const std::vector<PdfWord> words = PdfWords(pdf);
  const PdfWord* bare = FindWord(words, "údajov", 1);
  ASSERT_NE(bare, nullptr);
  const double bandTop = 10.0 + 11.4 + 29.1;  // the second company's band
  EXPECT_NEAR(bare->top, bandTop + 1.6, 0.5);
  const PdfWord* phone = nullptr;
  for (const PdfWord& w : words)
    if (w.page == 1 && w.text == QLatin1String("Tel:") && std::abs(w.top - (bandTop + 1.6)) < 0.5) phone = &w;
  ASSERT_NE(phone, nullptr);
  EXPECT_NEAR(phone->left, 10.0 + 67.7, 0.5);

  EXPECT_EQ(PdfPages(PrintAgain("again.pdf")), pages);
}

TEST_F(AddressBookReportTest, NoAddressBookPrintsTheHeadingAlone) {
  const QStringList pages = PdfPages(PrintAddressBook("none.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0].simplified(), QStringLiteral("Adresár dodávateľov a odberateľov:"));
}

// The companies and the face are taken when "Tlačiť zoznam" is pressed: a
// later generation prints them, whatever adresar.cbi and the print font
// hold by then.
TEST_F(AddressBookReportTest, TheCompaniesAndTheFaceAreTakenWhenPrintIsPressed) {
  CopyFixture();
  Form1->PrintFont->setFamily(QStringLiteral("DejaVu Serif"));
  const QStringList pages = PdfPages(PrintAddressBook("pressed.pdf"));
  ASSERT_EQ(pages.size(), 2);
  WriteDataFile("adresar.cbi",
                {"[Nová firma]", "AdresaFirmy=Nová 1", "[Bez údajov]", "AdresaFirmy=Zmenená 5"});
  Form1->PrintFont->setFamily(QStringLiteral("Liberation Mono"));
  const QStringList again = PdfPages(PrintAgain("again.pdf"));
  EXPECT_EQ(again, pages);
  EXPECT_FALSE(again.join("").contains(QStringLiteral("Zmenená 5")));
  EXPECT_TRUE(again[0].contains(QStringLiteral("Ďurovič & syn")));
  EXPECT_EQ(Form36->QuickRep1->Font().family(), QStringLiteral("DejaVu Serif"));
  for (int label : {2, 3, 16})
    EXPECT_EQ(Form36->QRLabel(label).Font().family(), QStringLiteral("DejaVu Serif"));
}

// Every company's values at the longest the entry window takes print whole,
// inside their boxes; the page goes to the picture check too. The e-mail is
// an address of 50 characters: 50 of capitals and digits are wider than its
// 60.9 mm even in the narrowest face and are cut at the box.
TEST_F(AddressBookReportTest, LongestValuesStayInTheirBoxes) {
  const std::string email = "objednavky.stavebnej.spolocnosti@zltykon-kosice.sk";
  std::vector<std::string> lines;
  QStringList names;
  for (int company = 1; company <= 3; ++company) {
    names << QString::number(company) + LongestValue(datafiles::adresar::kNameMaxLength - 1);
    lines.push_back("[" + names.back().toStdString() + "]");
    for (const auto& key : datafiles::adresar::kKeys) {
      const std::string value = key.name == std::string(datafiles::adresar::kEmailFirmy)
                                    ? email.substr(0, key.maxLength)
                                    : LongestValue(key.maxLength).toStdString();
      lines.push_back(std::string(key.name) + "=" + value);
    }
  }
  WriteDataFile("adresar.cbi", lines);
  const QString pdf = PictureFolder() + QStringLiteral("/addressbook-longest.pdf");
  DialogService::Instance().setNextPreviewPdf(pdf);
  Form9->SpeedButton1->click();
  ExpectTextsInTheirBoxes(Form36->QuickRep1->Generate(), Captions(*Form36->QuickRep1) + names);
}

// A company name of 5 MB (a damaged file) prints one line, cut before the
// phone column; the companies after it keep their places.
TEST_F(AddressBookReportTest, MegabyteCompanyNamePrintsOneLine) {
  std::string name;
  while (name.size() < 5 * 1024 * 1024)
    name += "Stavebn\xE1 a obchodn\xE1 spolo\xE8nos\xBB Ko\x9Aice, s.r.o. ";
  WriteBytes(DataFile("adresar.cbi"), "[" + name +
                                          "]\r\nTelefonFirmy=041/5001234\r\n[Druh\xE1 firma]\r\n"
                                          "TelefonFirmy=055/6221111\r\n");
  const QString pdf = PrintAddressBook("long-name.pdf");
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfWord> words = PdfWords(pdf);
  const double firstBand = 10.0 + 11.4;
  int nameWords = 0;
  for (const PdfWord& w : words) {
    if (w.text != QStringLiteral("Stavebná") && w.text != QStringLiteral("Košice,")) continue;
    ++nameWords;
    EXPECT_NEAR(w.top, firstBand + 1.6, 0.5) << "one line";
    EXPECT_LE(w.right, 10.0 + 67.7) << "before the phone column";
  }
  EXPECT_GT(nameWords, 1);
  const PdfWord* phone = FindWord(words, QStringLiteral("Tel:041/5001234"));
  const PdfWord* second = FindWord(words, QStringLiteral("Druhá"));
  ASSERT_TRUE(phone && second);
  EXPECT_NEAR(phone->top, firstBand + 1.6, 0.5);
  EXPECT_NEAR(second->top, firstBand + 29.1 + 1.6, 0.5);
}

// The picture check: the three lists written into the build folder.
TEST_F(AddressBookReportTest, ListsForThePictureCheck) {
  CopyFixture();
  Form1->PrintFont->setFamily(QStringLiteral("Arial"));
  const QString folder = PictureFolder();
  QFile::remove(folder + "/addressbook.pdf");
  DialogService::Instance().setNextPreviewPdf(folder + "/addressbook.pdf");
  Form9->SpeedButton1->click();
  EXPECT_EQ(PdfPageCount(folder + "/addressbook.pdf"), 2);

  const QStringList issued = {
      "F",          "20260001",  "14.12.2026", "", "", "Žltý kôň a.s. Banská Bystrica",
      "1234567,89", "234567,89", "1469135,78", ""};
  const QStringList received = {"F",          "37",         "FA-2026/0155", "Ďurovič & syn, spol. s r.o.",
                                "14.12.2026", "28.12.2026", "1234567,89",   "234567,89",
                                "1469135,78", "Áno"};
  const struct {
    const char* pdf;
    const GridReportCase& list;
    const QStringList& cells;
  } lists[] = {{"/issued-list.pdf", IssuedList(), issued}, {"/received-list.pdf", ReceivedList(), received}};
  for (const auto& l : lists) {
    TStringGrid* grid = l.list.grid();
    grid->SetColCount(10);
    grid->SetRowCount(1 + 40 + 9);
    for (int row = 1; row <= 40; ++row)
      for (int col = 0; col < 10; ++col) grid->SetCells(col, row, l.cells[col]);
    DialogService::Instance().setNextPreviewPdf(folder + l.pdf);
    l.list.report()->Preview();  // filled from the grid as it now stands
    // Full rows at their places: 36 on the first page, the last 4 on the
    // second, evenly spaced from the same top, under the captions repeated.
    SCOPED_TRACE(l.pdf);
    const std::vector<PdfWord> words = PdfWords(folder + l.pdf);
    std::vector<double> rowTops[3];
    for (const PdfWord& w : words)
      if (w.text == l.cells[1] && w.page >= 1 && w.page <= 2) rowTops[w.page].push_back(w.top);
    for (auto& tops : rowTops) std::sort(tops.begin(), tops.end());
    ASSERT_EQ(rowTops[1].size(), 36u);
    ASSERT_EQ(rowTops[2].size(), 4u);
    const double pitch = rowTops[1][1] - rowTops[1][0];
    for (int page = 1; page <= 2; ++page) {
      SCOPED_TRACE(page);
      for (size_t i = 0; i < rowTops[page].size(); ++i)
        EXPECT_NEAR(rowTops[page][i], 22.7 + i * pitch, 0.3) << i;
      const PdfWord* druh = FindWord(words, "Druh", page);
      ASSERT_NE(druh, nullptr);
      EXPECT_NEAR(druh->top, 16.3, 0.5);
    }
  }
}

}  // namespace
