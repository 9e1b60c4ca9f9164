/*
 * Shared steps for the report tests. SetUp builds the application windows, stops the test if the
 * temporary PDF folder could not be made, and loads the print font. Data files are joined with CR
 * LF line ends and converted from UTF-8 to cp1250 in one step. OpenEditor queues a modal driver
 * with the dialog service and then calls the main window's menu handler, so the body runs while
 * the editor is shown modally. The fill helpers write editor fields, grid rows and main-window
 * texts, and ExpectTextsInTheirBoxes measures every printed text, page by page, for width,
 * wholeness and overlap.
 */
#include "PrintFixture.h"

#include "Cp1250.h"
#include "DialogService.h"
#include "Edit.h"
#include "QuickReport.h"
#include "ReportTextFit.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRectF>
#include <QSizeF>
#include <QToolButton>

#include <gtest/gtest.h>

void PrintFixture::SetUp() {
  AppWindowsFixture::SetUp();
  // An ASSERT in SetUp ends the test before its body runs, so no test goes on to write PDFs into a
  // folder that does not exist.
  ASSERT_TRUE(pdfFolder_.isValid());
  // The print font is bound when the main window is shown at start.
  Form1->LoadPrintFont();
}

void PrintFixture::WriteDataFile(const char* name, const std::vector<std::string>& lines) {
  std::string text;
  // Every line gets its CR LF, the last one too, so the written file ends with a line break.
  for (const std::string& line : lines) text += line + "\r\n";
  WriteBytes(DataFile(name), cp1250::FromUtf8(text));
}

void PrintFixture::WriteProfile() {
  WriteDataFile("nastav.cbi", {"[S1]", "ObchMeno=Tarvisk s.r.o.", "Ulica=Hlavná 1", "PSC=01001",
                               "Mesto=Žilina", "ICO=12345678", "DIC=2020123456", "ICDIC=SK2020123456"});
  WriteDataFile("nastav_sys.cbi",
                {"[Cislovanie]", "cislo=A", "[Cislo_fakt]", "cislo=41", "[First]", "FirstBox=F"});
}

void PrintFixture::OpenEditor(const std::function<void(TForm3&)>& body) {
  // ran shows that the driver was really called; if the menu handler never opened a modal form,
  // the EXPECT below fails instead of the body being silently skipped.
  bool ran = false;
  DialogService::Instance().setNextModalDriver([&](TFormBase& form) {
    ran = true;
    // An ASSERT inside the lambda returns only from the lambda, so body is not run on a form other
    // than the editor.
    ASSERT_EQ(&form, Form3);
    body(*Form3);
  });
  // The handler shows the editor modally; the driver queued above runs inside that modal call, and
  // by the time the call returns the body has finished.
  Form1->Vystavi1Click();
  EXPECT_TRUE(ran);
}

void PrintFixture::FillCustomer(TForm3& f) {
  f.Edit18->setText(QStringLiteral("Tatra banka"));
  f.Edit20->setText(QStringLiteral("2620000123/1100"));
  f.Edit2->setText(QStringLiteral("Ďurovič & syn, spol. s r.o."));
  f.Edit3->setText(QStringLiteral("Štúrova 27"));
  f.Edit5->setText(QStringLiteral("04001"));
  f.Edit4->setText(QStringLiteral("Košice"));
  f.Edit6->setText(QStringLiteral("87654321"));
  f.Edit7->setText(QStringLiteral("2021987654"));
  f.Edit24->setText(QStringLiteral("SK2021987654"));
  f.Edit21->setText(QStringLiteral("VÚB"));
  f.Edit22->setText(QStringLiteral("1234567890/0200"));
  f.Edit8->setText(QStringLiteral("OBJ-17"));
  f.Edit9->setText(QStringLiteral("DL 2026/155"));
  f.Edit12->setText(QStringLiteral("28.12.2026"));
  f.Edit13->setText(QStringLiteral("14.12.2026"));
}

// Cells are written from column 0 in the order given. A shorter vector leaves the later columns of
// the row as they were.
void PrintFixture::SetRow(TForm3& f, int row, const std::vector<QString>& cells) {
  for (int col = 0; col < static_cast<int>(cells.size()); ++col)
    f.StringGrid1->SetCells(col, row, cells[static_cast<size_t>(col)]);
}

void PrintFixture::Recalculate(TForm3& f) { f.SpeedButton5->click(); }

QString PrintFixture::PictureFolder() {
  const QString folder = QStringLiteral(TARVISK_REPORT_PAGES);
  // mkpath also creates missing parent folders, and it does nothing when the folder already
  // exists, so repeated runs reuse the folder.
  QDir().mkpath(folder);
  return folder;
}

QString PrintFixture::LongestValue(int length) {
  const QString words = QStringLiteral("Všeobecná Úverová Banka 1234567890 Ďurovič ŠTÚROVA ");
  QString text;
  while (text.size() < length) text += words;
  return text.left(length);
}

void PrintFixture::FillLongest(TForm3& f) {
  // TEdit has no meta-object of its own: findChildren would take any line edit.
  for (QLineEdit* lineEdit : f.findChildren<QLineEdit*>())
    if (auto* edit = dynamic_cast<TEdit*>(lineEdit); edit && edit->MaxLength() > 0)
      edit->SetProgramText(LongestValue(edit->MaxLength()));
  // These run after the loop and overwrite whatever value the loop gave these two edits.
  f.Edit18->SetProgramText(LongestValue(30));
  f.Edit20->SetProgramText(LongestValue(30));
  Form1->HlavText = LongestValue(80);
  Form1->PatText = LongestValue(90);
  f.ComboBox1->setCurrentIndex(2);  // "Daňový doklad"
  f.ComboBox3->setCurrentIndex(3);  // "Poštová poukážka"
  f.ComboBox2->setEditText(LongestValue(30));
  // Rows 1 to 10 take a 6-character code, a 45-character text, and the widest price, rate and
  // quantity values.
  for (int row = 1; row <= 10; ++row)
    SetRow(f, row, {LongestValue(6), LongestValue(45), "12345,67890", "19,000000", "12345,67890"});
}

QStringList PrintFixture::Captions(const TQuickRep& report) {
  QStringList captions;
  // findChildren searches at every depth, so labels inside bands are counted too; the order is
  // Qt's child traversal order.
  for (const TQRLabel* label : report.findChildren<TQRLabel*>()) captions << label->Caption();
  return captions;
}

namespace {

// Where a printed text stands, in mm: its width in its font, the font's em
// high (the report fonts are sized in points).
QRectF PrintedTextRect(const ReportText& text) {
  EXPECT_GT(text.font.pointSizeF(), 0) << text.font.toString().toStdString();
  // 25.4 / 72 turns points into millimetres: a 10 pt font is about 3.53 mm high. pointSizeF gives
  // -1 for a font sized in pixels, and the EXPECT above reports that case.
  return {text.topLeft, QSizeF(ReportTextWidth(text.text, text.font), text.font.pointSizeF() * 25.4 / 72.0)};
}

}  // namespace

void PrintFixture::ExpectTextsInTheirBoxes(const std::vector<ReportPage>& pages,
                                           const QStringList& wholeTexts) {
  for (size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE(page + 1);
    // Only texts on the same page are compared with each other; the list starts empty on every
    // page.
    std::vector<std::pair<QRectF, QString>> printed;
    for (const ReportText& text : pages[page].texts) {
      // Empty texts are neither measured nor added to the overlap list, so they can never count as
      // overlapping.
      if (text.text.isEmpty()) continue;
      SCOPED_TRACE(text.text.toStdString());
      const QRectF rect = PrintedTextRect(text);
      EXPECT_LE(rect.width(), text.boxWidth) << "fits its box";
      EXPECT_TRUE(wholeTexts.contains(text.text)) << "printed whole";
      for (const auto& [other, otherText] : printed)
        EXPECT_FALSE(rect.intersects(other)) << "overlaps " << otherText.toStdString();
      printed.emplace_back(rect, text.text);
    }
  }
}
