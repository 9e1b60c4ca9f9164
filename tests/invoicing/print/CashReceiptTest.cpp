// The cash receipt from the editor's "Vyst. prij. dokladu": the dialog's
// texts, the labels the fill sets and empties, the fonts before and after a
// print font is chosen, "Vystaviť" twice, and the page read back.
#include "Edit.h"
#include "PdfText.h"
#include "PrintFixture.h"
#include "QtText.h"
#include "QuickReport.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"
#include "print/Unit18.h"
#include "print/Unit6.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CashReceiptTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    // Writes the profile before each test, ahead of any editor or dialog.
    WriteProfile();
  }

  // Form6 is shared by every Issue, so this reads what the latest fill left in label number.
  static QString Caption(int number) { return Form6->QRLabel(number).Caption(); }

  // Opens the editor on a document of rows (its other values by fill), then
  // the receipt dialog, and runs body inside the dialog.
  void WithReceiptDialog(const std::vector<std::vector<QString>>& rows,
                         const std::function<void(TFormVPD&)>& body,
                         const std::function<void(TForm3&)>& fill = FillCustomer) {
    OpenEditor([&](TForm3& f) {
      fill(f);
      // rows[i] goes into editor row i + 1. Recalculate runs before the dialog opens so Form3's
      // totals match the rows.
      for (size_t i = 0; i < rows.size(); ++i) SetRow(f, static_cast<int>(i) + 1, rows[i]);
      Recalculate(f);
      bool shown = false;
      // The driver must be set before Button7 is clicked so the modal receipt dialog runs body
      // instead of waiting. ASSERT_EQ returns only from this lambda: if the shown form is not
      // FormVPD, body is skipped.
      DialogService::Instance().setNextModalDriver([&](TFormBase& form) {
        shown = true;
        ASSERT_EQ(&form, FormVPD);
        body(*FormVPD);
      });
      f.Button7->click();
      // Catches a click that opened no modal window at all.
      EXPECT_TRUE(shown);
    });
  }

  // An empty pdf leaves the preview target untouched. Otherwise this Issue's preview is written to
  // that file.
  static void Issue(TFormVPD& d, const QString& pdf = {}) {
    if (!pdf.isEmpty()) DialogService::Instance().setNextPreviewPdf(pdf);
    d.Button1->click();
  }
};

TEST_F(CashReceiptTest, IssueFillsTheReceiptAndEmptiesTheDueAndTaxDateRows) {
  WithReceiptDialog({{"A", "Tovar", "100", "19", "1"}}, [&](TFormVPD& d) {
    d.Edit1->setText(QStringLiteral("Úhrada faktúry č. 42"));
    d.Edit2->setText(QStringLiteral("15.12.2026"));
    d.Edit3->setText(QStringLiteral("Jozef Mrkvička"));
    Issue(d, Pdf("receipt.pdf"));
    // Labels 22–25 must be empty because the receipt drops the due-date and tax-date rows. The
    // amounts follow the one row: 100 at 19 % gives 19, and the total is 119.
    const struct {
      int label;
      const char* text;
    } expected[] = {
        {1, "Príjmový daňový doklad"},
        {2, "číslo 42"},
        {5, "Tarvisk s.r.o."},
        {8, "Žilina"},
        {9, "IČO:12345678"},
        {10, "DIČ:2020123456"},
        {42, "IČ DPH:SK2020123456"},
        {11, "Ďurovič & syn, spol. s r.o."},
        {12, "Štúrova 27"},
        {13, "04001"},
        {14, "Košice"},
        {15, "IČO:87654321"},
        {16, "DIČ:2021987654"},
        {43, "IČ DPH:SK2021987654"},
        {21, "15.12.2026"},
        {22, ""},
        {23, ""},
        {24, ""},
        {25, ""},
        {36, "100 Sk"},
        {37, "19 %"},
        {38, "19 Sk"},
        {41, "119 Sk"},
        {39, "Úhrada faktúry č. 42"},
        {40, "Jozef Mrkvička"},
        {35, "Vystavené dňa:"},
    };
    for (const auto& e : expected) EXPECT_EQ(Caption(e.label), QString::fromUtf8(e.text)) << e.label;
    // Label 20 has no fixed text: it takes whatever the editor's Edit11 holds.
    EXPECT_EQ(Caption(20), Form3->Edit11->text());
  });

  const QStringList pages = PdfPages(Pdf("receipt.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Príjmový daňový doklad")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Úhrada faktúry č. 42")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Jozef Mrkvička")));
  // The absent due-date caption confirms that emptied labels leave nothing on the page.
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Dátum splatnosti")));
  const std::vector<PdfWord> words = PdfWords(Pdf("receipt.pdf"));
  const struct {
    const char* word;
    double left;
    double top;
  } anchors[] = {
      {"Príjmový", 14.2, 11.6}, {"Odberateľ:", 108.0, 23.3}, {"Celkom", 137.1, 97.1},
      {"119", 151.6, 104.0},    {"Vystavil:", 112.2, 115.6},
  };
  // Each anchor word must sit within 0.5 of its place in PdfWords' units, so a shifted band or
  // label shows up even when the text is right.
  for (const auto& a : anchors) {
    SCOPED_TRACE(a.word);
    const PdfWord* w = FindWord(words, QString::fromUtf8(a.word));
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->left, a.left, 0.5);
    EXPECT_NEAR(w->top, a.top, 0.5);
  }
}

TEST_F(CashReceiptTest, AmountsPrintInShortestFormAndTheRateFollowsTheDocument) {
  const struct {
    std::vector<std::vector<QString>> rows;
    const char* rate;
  } cases[] = {
      {{{"A", "", "10,5", "19", "1"}}, "19 %"},
      {{{"A", "", "10,5", "10", "1"}, {"B", "", "2", "10", "1"}}, "10 %"},
      {{{"A", "", "10,5", "19", "1"}, {"B", "", "2", "0", "1"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    WithReceiptDialog(c.rows, [&](TFormVPD& d) {
      Issue(d);
      // Compared against the editor's own totals through CurrToStr, so the receipt must print the
      // same shortest form and not a fixed two decimals.
      EXPECT_EQ(Caption(36), ToQString(CurrToStr(Form3->TotalWithoutVat)) + " Sk");
      EXPECT_EQ(Caption(38), ToQString(CurrToStr(Form3->VatAmount)) + " Sk");
      EXPECT_EQ(Caption(41), ToQString(CurrToStr(Form3->TotalWithVat)) + " Sk");
      EXPECT_EQ(Caption(37), QString::fromUtf8(c.rate));
    });
  }
  // After the loop, label 36 still holds the last case: 10,5 + 2 = 12,5, printed with a decimal
  // comma and no trailing zero.
  EXPECT_EQ(Caption(36), QStringLiteral("12,5 Sk"));
}

TEST_F(CashReceiptTest, WholePrintFontOnlyOnceChosen) {
  Form1->PrintFont->setFamily(QStringLiteral("DejaVu Sans"));
  Form1->PrintFont->setPointSize(11);
  Form1->PrintFont->setItalic(true);
  WithReceiptDialog({{"A", "Tovar", "100", "19", "1"}}, [&](TFormVPD& d) {
    Issue(d);
    // Not chosen in this run: captions take the face name, values keep Arial 10.
    EXPECT_EQ(Form6->QRLabel(3).Font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Form6->QRLabel(3).Font().pointSize(), 10);
    EXPECT_FALSE(Form6->QRLabel(3).Font().italic());
    EXPECT_EQ(Form6->QRLabel(1).Font().pointSize(), 12);
    EXPECT_EQ(Form6->QRLabel(40).Font().family(), QStringLiteral("DejaVu Sans"));
    for (int value : {4, 5, 11, 20, 36, 41}) {
      SCOPED_TRACE(value);
      EXPECT_EQ(Form6->QRLabel(value).Font().family(), QStringLiteral("Arial"));
      EXPECT_EQ(Form6->QRLabel(value).Font().pointSize(), 10);
    }

    // Marking the font as chosen in the same dialog makes the next Issue give value labels the
    // whole font (family, size 11 and italic), not just the family.
    Form1->PrintFontChosen = 1;
    Issue(d);
    for (int value : {4, 5, 11, 20, 36, 41}) {
      SCOPED_TRACE(value);
      EXPECT_EQ(Form6->QRLabel(value).Font(), *Form1->PrintFont);
    }
    EXPECT_EQ(Form6->QRLabel(18).Font().family(), QStringLiteral("DejaVu Sans"));
  });
}

TEST_F(CashReceiptTest, IssueTwiceGivesTwoEqualPreviewsAndTheDialogStaysOpen) {
  WithReceiptDialog({{"A", "Tovar", "100", "19", "1"}}, [&](TFormVPD& d) {
    d.Edit1->setText(QStringLiteral("Záloha"));
    Issue(d, Pdf("first.pdf"));
    Issue(d, Pdf("second.pdf"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(PdfPages(Pdf("first.pdf")), PdfPages(Pdf("second.pdf")));
    int previews = 0;
    for (const auto& r : DialogService::Instance().Log())
      if (r.kind == DialogService::Kind::Preview && r.name == QLatin1String("Form6")) ++previews;
    EXPECT_EQ(previews, 2);
    // Button2 hides the dialog. The texts that stay afterwards show it was hidden, not destroyed.
    d.Button2->click();
    EXPECT_FALSE(d.isVisible());
  });
  // The dialog lives on with its texts.
  EXPECT_EQ(FormVPD->Edit1->text(), QStringLiteral("Záloha"));
}

// Every value at the longest its edit takes (the dialog's edits take any
// length: texts as long as a receipt's are) prints whole, inside its box,
// overlapping nothing. The page goes to the picture check too.
TEST_F(CashReceiptTest, LongestValuesStayInTheirBoxes) {
  // No rows, with FillLongest filling the editor. The three edits get 80, 15 and 30 characters.
  WithReceiptDialog(
      {},
      [&](TFormVPD& d) {
        d.Edit1->setText(LongestValue(80));
        d.Edit2->setText(LongestValue(15));
        d.Edit3->setText(LongestValue(30));
        Issue(d, PictureFolder() + QStringLiteral("/receipt-longest.pdf"));
      },
      FillLongest);
  // Label 5 must carry the full 30-character value, uncut.
  EXPECT_EQ(Caption(5), LongestValue(30));
  // Generates the report and checks every caption against its own box.
  ExpectTextsInTheirBoxes(Form6->QuickRep1->Generate(), Captions(*Form6->QuickRep1));
}

// The picture check: the receipt dialog as the user sees it.
TEST_F(CashReceiptTest, DialogForThePictureCheck) {
  // The dialog is filled directly, without the editor. QWidget::grab renders it even when it is
  // not shown.
  FormVPD->Edit1->setText(QStringLiteral("Úhrada faktúry č. 42 za tovar a služby"));
  FormVPD->Edit2->setText(QStringLiteral("15.12.2026"));
  FormVPD->Edit3->setText(QStringLiteral("Ľudmila Šťastná"));
  const QString picture = PictureFolder() + QStringLiteral("/formvpd.png");
  const QPixmap shown = FormVPD->grab();
  ASSERT_TRUE(shown.save(picture));
  // Read back, the picture is the dialog as it shows its texts.
  const QImage readBack(picture);
  ASSERT_FALSE(readBack.isNull());
  // Both sides are converted to RGB32 so that a format change from saving and loading the PNG does
  // not count as a difference.
  EXPECT_EQ(readBack.convertToFormat(QImage::Format_RGB32),
            shown.toImage().convertToFormat(QImage::Format_RGB32));
  FormVPD->Edit1->clear();
  // Clearing Edit1 must change a fresh grab, which proves the saved picture depends on the typed
  // purpose.
  EXPECT_NE(readBack.convertToFormat(QImage::Format_RGB32),
            FormVPD->grab().toImage().convertToFormat(QImage::Format_RGB32))
      << "the typed purpose is in the picture";
}

// The picture check: a full receipt written into the build folder.
TEST_F(CashReceiptTest, FullReceiptForThePictureCheck) {
  // Long supplier values are written before the editor opens so the receipt picks them up.
  WriteDataFile("nastav.cbi", {"[S1]", "ObchMeno=Tarvisk Účtovníctvo a poradenstvo s.r.o.",
                               "Ulica=Námestie Ľudovíta Štúra 112", "PSC=01001", "Mesto=Žilina-Vlčince",
                               "ICO=12345678", "DIC=2020123456", "ICDIC=SK2020123456"});
  WithReceiptDialog({{"A", "Tovar", "12345,67", "19", "3"}}, [&](TFormVPD& d) {
    d.Edit1->setText(QStringLiteral("Úhrada faktúry č. 42 za tovar a služby v hotovosti"));
    d.Edit2->setText(QStringLiteral("15.12.2026"));
    d.Edit3->setText(QStringLiteral("Ľudmila Šťastná-Žiaková"));
    Issue(d, PictureFolder() + QStringLiteral("/receipt.pdf"));
  });
  // Even with these long values and 3 × 12345,67, the receipt must stay on one page.
  EXPECT_EQ(PdfPageCount(PictureFolder() + QStringLiteral("/receipt.pdf")), 1);
}

}  // namespace
