/*
 * Prints the address book as one detail band per company, with a heading label in the page header.
 * The constructor places the fourteen detail labels from kCompanyLabels and a rule under them.
 * FillFromAddressBook stores the companies and the font face. QuickRep1BeforePrint restarts
 * RecordCounter at 1, and each QuickRep1NeedData call copies the company at RecordCounter into the
 * labels and advances it.
 */
#include "reports/Unit36.h"

#include "DataFiles.h"
#include "QtText.h"
#include "QuickReport.h"
#include "ReportLayout.h"
#include "shared/SharedRecord.h"

#include <QFont>

#include <utility>

TForm36* Form36 = nullptr;

namespace {

namespace adresar = datafiles::adresar;

// The fourteen detail labels: name, position and what they show.
struct CompanyLabel {
  int number;
  double left;
  double top;
  const char* prefix;  // UTF-8, printed before the value without a blank
  const char* key;     // null: the company name (the section name)
};

// Ordered by position on the band rather than by label number; QRLabel1 is the page heading, and
// no QRLabel13 is created.
const CompanyLabel kCompanyLabels[] = {
    {2, 4.2, 1.6, "", nullptr},
    {4, 4.2, 6.6, "", adresar::kKontaktFirmy},
    {5, 4.2, 11.9, "", adresar::kAdresaFirmy},
    {6, 4.2, 17.2, "", adresar::kPSCFirmy},
    {7, 21.2, 17.2, "", adresar::kMestoFirmy},
    {10, 4.2, 22.5, "WWW: http:\\\\", adresar::kWwwFirmy},
    {3, 67.7, 1.6, "Tel:", adresar::kTelefonFirmy},
    {8, 67.7, 6.6, "Mobil:", adresar::kMobilFirmy},
    {9, 67.7, 11.9, "Email:", adresar::kEmailFirmy},
    {11, 129.6, 1.6, "IČO:", adresar::kICOFirmy},
    {12, 129.6, 6.6, "DIČ:", adresar::kDICFirmy},
    {14, 129.6, 11.9, "IČ DPH:", adresar::kICDICFirmy},
    {15, 129.6, 17.2, "Banka:", adresar::kBankaFirmy},
    {16, 129.6, 22.5, "č.ú.:", adresar::kUcetFirmy},
};

}  // namespace

TForm36::TForm36(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form36"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
  QuickRep1 = new TQuickRep(this);
  PageHeaderBand1 = new TQRBand(*QuickRep1, TQRBandType::PageHeader, 11.4, QStringLiteral("PageHeaderBand1"));
  DetailBand1 = new TQRBand(*QuickRep1, TQRBandType::Detail, 29.1, QStringLiteral("DetailBand1"));
  PageFooterBand1 = new TQRBand(*QuickRep1, TQRBandType::PageFooter, 10.6, QStringLiteral("PageFooterBand1"));
  AddLabels(*QuickRep1, PageHeaderBand1, {{"QRLabel1", 2.1, 2.1, "Adresár dodávateľov a odberateľov:"}});
  for (const CompanyLabel& label : kCompanyLabels)
    new TQRLabel(*QuickRep1, DetailBand1, QStringLiteral("QRLabel%1").arg(label.number), label.left,
                 label.top);
  // The thin rule under each company, across the whole band.
  const double bandWidth = TQuickRep::kPageWidth - QuickRep1->Margins.left() - QuickRep1->Margins.right();
  AddShapes(*QuickRep1, DetailBand1, {{ReportShapeType::Rectangle, 0.0, 27.5, bandWidth, 0.3}});
  QuickRep1->BeforePrint = [this] { QuickRep1BeforePrint(); };
  QuickRep1->OnNeedData = [this](bool& moreData) { QuickRep1NeedData(moreData); };
}

TQRLabel& TForm36::QRLabel(int number) const { return ReportLabel(*QuickRep1, number); }

// Takes the list by value and moves it in; only the face's name is kept, so the QFont need not
// outlive the call.
void TForm36::FillFromAddressBook(std::vector<AddressBookEntry> companies, const QFont* printFont) {
  companies_ = std::move(companies);
  printFace_.reset();
  if (printFont) printFace_ = printFont->family();
}

void TForm36::QuickRep1BeforePrint() { RecordCounter = 1; }

void TForm36::QuickRep1NeedData(bool& moreData) {
  if (printFace_) {
    QuickRep1->SetFontName(*printFace_);
    for (const CompanyLabel& label : kCompanyLabels) QRLabel(label.number).SetFontName(*printFace_);
  }
  const int count = static_cast<int>(companies_.size());
  // Position p prints companies_[p - 1]: with three companies, calls 1 to 3 print and call 4 ends
  // the data; with none, the first call ends it before the division below is reached.
  moreData = RecordCounter - 1 < count;
  if (moreData) {
    const AddressBookEntry& company = companies_[static_cast<size_t>(RecordCounter - 1)];
    for (const CompanyLabel& label : kCompanyLabels) {
      const std::string& value = label.key ? company.Value(label.key) : company.Name;
      QRLabel(label.number).SetCaption(QString::fromUtf8(label.prefix) + ToQString(value));
    }
    // With four companies the progress reads 25, 50, 75 and 100.
    QuickRep1->SetProgress(RecordCounter * 100 / count);
  } else {
    QuickRep1->SetProgress(100);
  }
  // Advances even after the last company, so further calls keep reporting no data.
  ++RecordCounter;
}

void TForm36::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
