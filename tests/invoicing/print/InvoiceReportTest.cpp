// The invoice report printed from the editor's "Tlačiť...": every label it
// fills, the kind rules, the item rows and their totals, the fonts it takes
// from the print font, and the page read back from its PDF.
#include "Edit.h"
#include "PdfText.h"
#include "PrintFixture.h"
#include "QuickReport.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"
#include "print/Unit14.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test opens the editor through the fixture, fills it, presses print, then reads back the
// captions left on Form14's labels or the words of the PDF the preview wrote.
class InvoiceReportTest : public PrintFixture {
 protected:
  // The fixture's own set-up runs first, and WriteProfile then writes the profile every test here
  // starts from.
  void SetUp() override {
    PrintFixture::SetUp();
    WriteProfile();
  }

  // Looks up a report label by its number; tests read captions after OpenEditor returns, so the
  // labels hold them past the print.
  static QString Caption(int number) { return Form14->QRLabel(number).Caption(); }

  // Presses "Tlačiť..." with the preview written to pdf.
  static void Print(TForm3& f, const QString& pdf = {}) {
    // With no file named, no preview file is queued before the click.
    if (!pdf.isEmpty()) DialogService::Instance().setNextPreviewPdf(pdf);
    f.Button2->click();
  }

  // Counts only preview records named Form14 in the dialog log, so other dialogs logged during a
  // test leave the count unchanged.
  static int Previews() {
    int count = 0;
    for (const auto& r : DialogService::Instance().Log())
      if (r.kind == DialogService::Kind::Preview && r.name == QLatin1String("Form14")) ++count;
    return count;
  }
};

TEST_F(InvoiceReportTest, PrintFillsEveryAreaAndThePageHoldsItInPlace) {
  OpenEditor([&](TForm3& f) {
    FillCustomer(f);
    f.ComboBox2->setCurrentIndex(2);  // "0308  - platby za služby"
    // Row 1: 10,00 × 3,00 = 30,00, and 19 % VAT on top gives 35,70, the value expected on label
    // 108.
    SetRow(f, 1, {"A1", "Skrutka nerezová M6", "10,00", "19,00", "3,00"});
    // Row 2: 0,99 × 1 × 1,19 = 1,1781, which is expected as 1,17 on label 109, not rounded up to
    // 1,18.
    SetRow(f, 2, {"B2", "Matica", "0,99", "19", "1"});
    Recalculate(f);
    Print(f, Pdf("invoice.pdf"));

    EXPECT_EQ(Previews(), 1);
    // Item cells of row n are labels 33+5n to 37+5n and its total is label 107+n, so row 1 is
    // 38–42 with 108 and the unset row 3 starts at 48 with total 110.
    const struct {
      int label;
      const char* text;
    } expected[] = {
        {1, "Faktúra"},
        {2, "č.: "},
        {3, "42"},
        {5, "Tarvisk s.r.o."},
        {6, "Hlavná 1"},
        {7, "01001"},
        {8, "Žilina"},
        {9, "IČO:12345678"},
        {10, "DIČ:2020123456"},
        {103, "IČ DPH:SK2020123456"},
        {11, "Banka:Tatra banka"},
        {12, "Účet:2620000123/1100"},
        {14, "Ďurovič & syn, spol. s r.o."},
        {15, "Štúrova 27"},
        {16, "04001"},
        {17, "Košice"},
        {18, "IČO:87654321"},
        {19, "DIČ:2021987654"},
        {104, "IČ DPH:SK2021987654"},
        {20, "Banka:VÚB"},
        {21, "Účet:1234567890/0200"},
        {27, "Prevodný príkaz"},
        {29, "28.12.2026"},
        {26, "Dátum zdan. plnenia"},
        {30, "14.12.2026"},
        {32, "0308"},
        {34, "OBJ-17"},
        {36, "DL 2026/155"},
        {38, "A1"},
        {39, "Skrutka nerezová M6"},
        {40, "10,00"},
        {41, "19,00"},
        {42, "3,00"},
        {108, "35,70"},
        {43, "B2"},
        {45, "0,99"},
        {109, "1,17"},
        {48, ""},
        {110, ""},
        {89, "30,99 Sk"},
        {90, "DPH [19%]:"},
        {91, "5,90 Sk"},
        {93, "37,00 Sk"},
        {96, "    Podpis a pečiatka"},
    };
    // The label number is streamed with each failure so a mismatch names its label.
    for (const auto& e : expected) EXPECT_EQ(Caption(e.label), QString::fromUtf8(e.text)) << e.label;
    // Labels 28 and 94 are compared with the editor's own widgets, and 94 must also be non-empty
    // so two empty texts cannot pass as equal.
    EXPECT_EQ(Caption(28), f.Edit11->text());
    EXPECT_EQ(Caption(94), f.Label16->text());
    EXPECT_FALSE(Caption(94).isEmpty());
  });

  const QStringList pages = PdfPages(Pdf("invoice.pdf"));
  ASSERT_EQ(pages.size(), 1) << "the bands fill 276.8 of 277 mm";
  for (const char* text : {"Ďurovič & syn, spol. s r.o.", "Štúrova 27", "Dodacie a platobné podmienky:",
                           "Skrutka nerezová M6", "Podpis a pečiatka", "DPH [19%]:"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;

  // Anchors: margin 10 mm, page header 0.8 mm, then the detail band.
  const std::vector<PdfWord> words = PdfWords(Pdf("invoice.pdf"));
  // A negative left skips the left check, leaving only the top to compare.
  const struct {
    const char* word;
    double left;
    double top;
  } anchors[] = {
      {"č.:", 150.5, 12.9},    {"Dodávateľ:", 21.0, 21.5}, {"Konšt.", 16.3, 104.7}, {"Skrutka", 36.5, 132.0},
      {"35,70", 176.7, 132.0}, {"Podpis", -1, 269.8},  // after four blanks of the print font
  };
  for (const auto& a : anchors) {
    SCOPED_TRACE(a.word);
    const PdfWord* w = FindWord(words, QString::fromUtf8(a.word));
    ASSERT_NE(w, nullptr);
    if (a.left >= 0) {
      EXPECT_NEAR(w->left, a.left, 0.5);
    }
    EXPECT_NEAR(w->top, a.top, 0.5);
  }
}

// Only kinds 1 and 2 print the tax-date caption and date; kind 0 leaves labels 26 and 30 empty and
// changes the title.
TEST_F(InvoiceReportTest, KindDecidesTheTaxDate) {
  const struct {
    int kind;
    const char* title;
    const char* caption;
    const char* date;
  } cases[] = {
      {0, "Predfaktúra", "", ""},
      {1, "Faktúra", "Dátum zdan. plnenia", "14.12.2026"},
      {2, "Daňový doklad", "Dátum zdan. plnenia", "14.12.2026"},
  };
  // Each kind gets its own OpenEditor pass, with SCOPED_TRACE naming the title in any failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    OpenEditor([&](TForm3& f) {
      FillCustomer(f);
      f.ComboBox1->setCurrentIndex(c.kind);
      SetRow(f, 1, {"A1", "Skrutka", "10", "19", "1"});
      Recalculate(f);
      Print(f);
      EXPECT_EQ(Caption(1), QString::fromUtf8(c.title));
      EXPECT_EQ(Caption(26), QString::fromUtf8(c.caption));
      EXPECT_EQ(Caption(30), QString::fromUtf8(c.date));
    });
  }
}

// Label 32 holds at most the first four characters of the combo box's edit text: the long symbol
// gives "0308", while "05" and the empty text print as they are.
TEST_F(InvoiceReportTest, ConstantSymbolPrintsItsFirstFourCharacters) {
  const struct {
    const char* symbol;
    const char* printed;
  } cases[] = {{"0308  - platby za služby", "0308"}, {"05", "05"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    OpenEditor([&](TForm3& f) {
      f.ComboBox2->setEditText(QString::fromUtf8(c.symbol));
      SetRow(f, 1, {"A1", "Skrutka", "10", "19", "1"});
      Recalculate(f);
      Print(f);
      EXPECT_EQ(Caption(32), QString::fromUtf8(c.printed));
    });
  }
}

// Each item column is cut to its own width in characters: code to 6, price to 11, rate to 9,
// quantity to 11. The text column is never cut.
TEST_F(InvoiceReportTest, ItemCellsAreCutPerColumnAndBadRowsPrintNoTotal) {
  OpenEditor([&](TForm3& f) {
    SetRow(f, 1,
           {"ABCDEFGH", "Text dlhší ako stĺpec, ktorý sa tlačí celý až cez stĺpec ceny", "123456789012",
            "19,0000001", "1,0000000001"});
    SetRow(f, 2, {"E", "Bez sadzby", "10", "", "3"});
    SetRow(f, 3, {"V", "Priveľa", "99999999999", "19", "99999999999"});
    SetRow(f, 4, {"Z", "Záporná", "-10", "19", "1"});
    SetRow(f, 10, {"P", "Posledný", "1", "0", "2"});
    Recalculate(f);
    f.Label11->setText(QStringLiteral("1 Sk"));  // the editor refuses row 1; its checks are not ours
    f.TotalWithVat = Currency(1);
    Print(f);
  });
  EXPECT_EQ(Caption(38), QStringLiteral("ABCDEF"));
  EXPECT_EQ(Caption(39), QStringLiteral("Text dlhší ako stĺpec, ktorý sa tlačí celý až cez stĺpec ceny"));
  EXPECT_EQ(Caption(40), QStringLiteral("12345678901"));
  EXPECT_EQ(Caption(41), QStringLiteral("19,000000"));
  EXPECT_EQ(Caption(42), QStringLiteral("1,000000000"));
  // The total is worked from the cut cells: 12345678901 × 1,19 × 1 = 14691357892,19. The digits
  // cut from rate and quantity play no part.
  EXPECT_EQ(Caption(108), QStringLiteral("14691357892,19"));
  EXPECT_EQ(Caption(43), QStringLiteral("E"));
  // Row 2 has no rate: its rate label stays empty, its quantity still prints, and its total on
  // label 109 is blank.
  EXPECT_EQ(Caption(46), QString());
  EXPECT_EQ(Caption(47), QStringLiteral("3"));
  EXPECT_EQ(Caption(109), QString());
  // Row 3 multiplies eleven nines by eleven nines, and like row 2 it prints no total.
  EXPECT_EQ(Caption(110), QString());
  // A negative price still gets a total: -10 × 1,19 × 1 = -11,90.
  EXPECT_EQ(Caption(111), QStringLiteral("-11,90"));
  // Rows 5 to 9 are never set, yet row 10 lands on its own labels, 83–87 and 117: 1 × 1,00 × 2 =
  // 2,00.
  EXPECT_EQ(Caption(83), QStringLiteral("P"));
  EXPECT_EQ(Caption(117), QStringLiteral("2,00"));
}

TEST_F(InvoiceReportTest, SecondPrintWithFewerRowsLeavesNothingOfTheFirst) {
  OpenEditor([&](TForm3& f) {
    for (int row = 1; row <= 10; ++row)
      SetRow(f, row, {QStringLiteral("K%1").arg(row), QStringLiteral("Tovar %1").arg(row), "1", "19", "1"});
    Recalculate(f);
    Print(f);
    // Label 87 is row 10's quantity, which shows the first print filled the last row.
    EXPECT_EQ(Caption(87), QStringLiteral("1,00"));
    // SpeedButton6 is pressed and only row 1 is refilled; the checks after the editor closes
    // require the second print to blank every label of rows 2–10 rather than keep the first
    // print's texts.
    f.SpeedButton6->click();
    SetRow(f, 1, {"X", "Jediný", "5", "19", "2"});
    Recalculate(f);
    Print(f);
  });
  EXPECT_EQ(Caption(38), QStringLiteral("X"));
  // 5 × 1,19 × 2 = 11,90.
  EXPECT_EQ(Caption(108), QStringLiteral("11,90"));
  for (int n = 2; n <= 10; ++n) {
    SCOPED_TRACE(n);
    // 33 + 5n + column walks row n's five cells, e.g. labels 43–47 for row 2, and 107 + n is its
    // total.
    for (int column = 0; column < 5; ++column) EXPECT_EQ(Caption(33 + 5 * n + column), QString());
    EXPECT_EQ(Caption(107 + n), QString());
  }
}

// Label 90 names the rate only when every row has the same one; rows at 19 and 10 give plain
// "DPH:".
TEST_F(InvoiceReportTest, VatCaptionNamesTheRateOfTheDocument) {
  const struct {
    const char* rate1;
    const char* rate2;
    const char* caption;
  } cases[] = {
      {"19", "19", "DPH [19%]:"}, {"10", "10", "DPH [10%]:"}, {"0", "", "DPH [0%]:"}, {"19", "10", "DPH:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    OpenEditor([&](TForm3& f) {
      SetRow(f, 1, {"A", "Prvý", "100", c.rate1, "1"});
      // An empty rate2 makes a one-row case.
      if (*c.rate2) SetRow(f, 2, {"B", "Druhý", "100", c.rate2, "1"});
      Recalculate(f);
      Print(f);
      EXPECT_EQ(Caption(90), QString::fromUtf8(c.caption));
    });
  }
}

TEST_F(InvoiceReportTest, FontsFollowThePrintFont) {
  // The data file is rewritten, but the face the report takes comes from Form1->PrintFont, which
  // is set directly below.
  WriteDataFile("nastav.cbi", {"[S1]", "ObchMeno=Tarvisk s.r.o.", "[Tlac]", "Font=Liberation Serif"});
  auto print = [&] {
    OpenEditor([&](TForm3& f) {
      SetRow(f, 1, {"A", "Prvý", "100", "19", "1"});
      Recalculate(f);
      Print(f);
    });
  };
  // Start-up already read the profile; the face is what the print font holds.
  Form1->PrintFont->setFamily(QStringLiteral("Liberation Serif"));
  print();
  // The title label takes its family from the print font but keeps 12 points and bold.
  const QFont layoutTitle = Form14->QRLabel(1).Font();
  EXPECT_EQ(layoutTitle.family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(layoutTitle.pointSize(), 12);
  EXPECT_TRUE(layoutTitle.bold());
  EXPECT_EQ(Form14->QuickRep1->Font().family(), QStringLiteral("Liberation Serif"));
  // Label 5 follows the report's font family, at 10 points.
  EXPECT_EQ(Form14->QRLabel(5).Font().family(), QStringLiteral("Liberation Serif")) << "follows the report";
  EXPECT_EQ(Form14->QRLabel(5).Font().pointSize(), 10);
  // Item rows, the customer name and the grand total keep Arial whatever the print font holds.
  EXPECT_EQ(Form14->QRLabel(38).Font().family(), QStringLiteral("Arial"))
      << "item rows keep the layout's font";
  EXPECT_EQ(Form14->QRLabel(14).Font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(Form14->QRLabel(93).Font().family(), QStringLiteral("Arial"));
  // These four labels copy the whole print font: family, size and style.
  for (int number : {94, 96, 37, 102}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Form14->QRLabel(number).Font(), *Form1->PrintFont) << "a copy of the whole print font";
  }

  // A font chosen later (size and style too) reaches the next print.
  Form1->PrintFont->setFamily(QStringLiteral("DejaVu Sans"));
  Form1->PrintFont->setPointSize(11);
  Form1->PrintFont->setItalic(true);
  // After the change label 3 takes the new family but stays at 12 points and upright, while label
  // 102 gets 11 points and italic. The font is read again at each print.
  print();
  EXPECT_EQ(Form14->QRLabel(3).Font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(Form14->QRLabel(3).Font().pointSize(), 12);
  EXPECT_FALSE(Form14->QRLabel(3).Font().italic());
  EXPECT_EQ(Form14->QRLabel(102).Font().pointSize(), 11);
  EXPECT_TRUE(Form14->QRLabel(102).Font().italic());
}

// Every value at the longest its edit takes prints whole, inside its box,
// overlapping nothing: the supplier's bank no longer runs into the customer
// box. The page goes to the picture check too.
TEST_F(InvoiceReportTest, LongestValuesStayInTheirBoxes) {
  OpenEditor([&](TForm3& f) {
    FillLongest(f);
    Recalculate(f);
    Print(f, PictureFolder() + QStringLiteral("/invoice-longest.pdf"));
  });
  // The caption keeps the whole 30-character value after the prefix; any cutting is only in how it
  // is drawn.
  EXPECT_EQ(Caption(11), QStringLiteral("Banka:") + LongestValue(30));
  // Checks every caption on the generated pages against its label's box.
  ExpectTextsInTheirBoxes(Form14->QuickRep1->Generate(), Captions(*Form14->QuickRep1));
  // On paper: the bank line ends inside the supplier box (its right edge at
  // 10 + 93.4 mm), the customer's IČO line starts at its place.
  const std::vector<PdfWord> words = PdfWords(PictureFolder() + QStringLiteral("/invoice-longest.pdf"));
  // The bank line starts with this word, and its top picks out the line the loop below checks.
  const PdfWord* bank = FindWord(words, QStringLiteral("Banka:Všeobecná"));
  ASSERT_NE(bank, nullptr);
  for (const PdfWord& w : words) {
    // Words on the bank's line that start between the bank word and 103 mm are taken as the bank
    // text. Each must end by 103.4 mm, the supplier box's right edge.
    if (std::abs(w.top - bank->top) < 0.5 && w.left >= bank->left && w.left < 103.0) {
      EXPECT_LE(w.right, 103.4) << w.text.toStdString();
    }
  }
}

// A customer name of 5 MB (a damaged file) prints one line cut at the
// customer box; the dates, items and totals print as before.
TEST_F(InvoiceReportTest, MegabyteCustomerNamePrintsOneLineInTheCustomerBox) {
  // The name is repeated until it reaches at least 5 × 1024 × 1024 = 5242880 characters.
  QString name;
  while (name.size() < 5 * 1024 * 1024)
    name += QStringLiteral("Stavebná a obchodná spoločnosť Košice, s.r.o. ");
  OpenEditor([&](TForm3& f) {
    FillCustomer(f);
    f.Edit2->SetProgramText(name);
    SetRow(f, 1, {"A1", "Skrutka", "10", "19", "3"});
    Recalculate(f);
    Print(f, Pdf("long-name.pdf"));
  });
  // The label keeps every character of the name; only the drawing is cut to one line.
  EXPECT_EQ(Caption(14).size(), name.size());
  ASSERT_EQ(PdfPageCount(Pdf("long-name.pdf")), 1);
  const std::vector<PdfWord> words = PdfWords(Pdf("long-name.pdf"));
  const PdfWord* first = FindWord(words, QStringLiteral("Stavebná"));
  ASSERT_NE(first, nullptr);
  // 10.8 mm is the 10 mm margin plus the 0.8 mm page header.
  EXPECT_NEAR(first->top, 10.8 + 16.9, 0.5);
  int nameWords = 0;
  for (const PdfWord& w : words) {
    // Only the two words that recur in the name are counted. Each must sit on the first word's
    // line and end by 195.8 mm.
    if (w.text != QStringLiteral("Stavebná") && w.text != QStringLiteral("Košice,")) continue;
    ++nameWords;
    EXPECT_NEAR(w.top, first->top, 0.5) << "one line";
    EXPECT_LE(w.right, 10.0 + 185.8) << "inside the customer box";
  }
  // More than one counted word keeps the checks above from passing on a name that drew a single
  // word.
  EXPECT_GT(nameWords, 1);
  // The rest of the page still prints despite the huge name.
  for (const char* text : {"Dátum", "Skrutka", "35,70", "Spolu"})
    EXPECT_NE(FindWord(words, QString::fromUtf8(text)), nullptr) << text;
}

// The picture check: a full document written into the build folder; the
// script scripts/report-pages.sh turns it into PNG pages.
TEST_F(InvoiceReportTest, FullDocumentForThePictureCheck) {
  // A long trader name and street fill the supplier box for the picture.
  WriteDataFile("nastav.cbi", {"[S1]", "ObchMeno=Tarvisk Účtovníctvo a poradenstvo s.r.o.",
                               "Ulica=Námestie Ľudovíta Štúra 112", "PSC=01001", "Mesto=Žilina-Vlčince",
                               "ICO=12345678", "DIC=2020123456", "ICDIC=SK2020123456"});
  OpenEditor([&](TForm3& f) {
    // Set once the editor is open: opening it loads the profile's texts.
    Form1->HlavText = QStringLiteral("Fakturujeme Vám za dodaný tovar a služby podľa objednávky:");
    Form1->PatText =
        QStringLiteral("Ďakujeme za spoluprácu. Tovar zostáva majetkom dodávateľa až do úplného zaplatenia.");
    FillCustomer(f);
    f.ComboBox1->setCurrentIndex(2);
    // Every row has price 1234,56 and rate 19, with quantity n,5, so the quantity text differs on
    // each row.
    for (int row = 1; row <= 10; ++row)
      SetRow(f, row,
             {QStringLiteral("KÓD%1").arg(row),
              QStringLiteral("Žltá kôra, šťavnatý čučoriedkový džem č. %1").arg(row),
              QStringLiteral("1234,56"), QStringLiteral("19"), QStringLiteral("%1,5").arg(row)});
    Recalculate(f);
    Print(f, PictureFolder() + QStringLiteral("/invoice.pdf"));
  });
  // One page with every row at its place: code, text and row total one row
  // pitch (7.9 mm) below the last, from 132.0 mm (margin 10, page header 0.8,
  // first row 121.2); the texts around the items at theirs.
  const QString pdf = PictureFolder() + QStringLiteral("/invoice.pdf");
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfWord> words = PdfWords(pdf);
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    // Row 10 sits at 132.0 + 7.9 × 9 = 203.1 mm.
    const double top = 132.0 + 7.9 * (row - 1);
    const PdfWord* code = FindWord(words, QStringLiteral("KÓD%1").arg(row));
    ASSERT_NE(code, nullptr);
    EXPECT_NEAR(code->left, 16.6, 0.5);
    EXPECT_NEAR(code->top, top, 0.5);
    int texts = 0;
    int totals = 0;
    for (const PdfWord& w : words) {
      // Words more than 0.5 mm off the row's top are skipped. Among the rest there must be exactly
      // one "Žltá" at 36.5 mm and one word starting at 176.7 mm, so no row is doubled or merged.
      if (std::abs(w.top - top) > 0.5) continue;
      if (w.text == QStringLiteral("Žltá") && std::abs(w.left - 36.5) < 0.5) ++texts;
      if (std::abs(w.left - 176.7) < 0.5) ++totals;
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(totals, 1);
  }
  // A negative coordinate is not checked, so the trader's long name need only appear somewhere on
  // the page.
  const struct {
    const char* word;
    double left;
    double top;
  } around[] = {
      {"Účtovníctvo", -1, -1},       // the trader's long name
      {"Fakturujeme", 16.6, 115.6},  // the text above the items
      {"Ďakujeme", 20.6, 243.4},     // the text below the totals
      {"Podpis", -1, 269.8},
  };
  for (const auto& a : around) {
    SCOPED_TRACE(a.word);
    const PdfWord* w = FindWord(words, QString::fromUtf8(a.word));
    ASSERT_NE(w, nullptr);
    if (a.left >= 0) {
      EXPECT_NEAR(w->left, a.left, 0.5);
    }
    if (a.top >= 0) {
      EXPECT_NEAR(w->top, a.top, 0.5);
    }
  }
}

}  // namespace
