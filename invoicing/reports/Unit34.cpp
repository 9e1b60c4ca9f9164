#include "reports/Unit34.h"

#include "QuickReport.h"
#include "ReportLayout.h"
#include "reports/GridListReport.h"
#include "shared/SharedRecord.h"

TForm34* Form34 = nullptr;

namespace {

const GridReportColumn kColumns[] = {
    {"QRLabel8", "Druh", 0.0, "QRLabel1", 0.0, 0},            // kind letter
    {"QRLabel9", "Číslo", 8.5, "QRLabel2", 8.5, 1},           // document number
    {"QRLabel10", "Dátum vyst.", 36.0, "QRLabel3", 36.0, 2},  // issue date
    {"QRLabel11", "Meno", 57.1, "QRLabel5", 56.1, 5},         // customer name
    {"QRLabel12", "Bez DPH", 118.5, "QRLabel4", 118.5, 6},    // total without VAT
    {"QRLabel13", "DPH", 139.7, "QRLabel6", 139.7, 7},        // VAT
    {"QRLabel14", "S DPH", 160.9, "QRLabel7", 160.9, 8},      // total with VAT
};

}  // namespace

TForm34::TForm34(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form34"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
  QuickRep1 = new TQuickRep(this);
  const GridReportBands bands = BuildGridReportLayout(*QuickRep1, kColumns);
  PageHeaderBand1 = bands.PageHeader;
  DetailBand1 = bands.Detail;
  PageFooterBand1 = bands.PageFooter;
  QuickRep1->BeforePrint = [this] { QuickRep1BeforePrint(); };
  QuickRep1->OnNeedData = [this](bool& moreData) { QuickRep1NeedData(moreData); };
}

TQRLabel& TForm34::QRLabel(int number) const { return ReportLabel(*QuickRep1, number); }

// Row 0 of the grid is its header.
void TForm34::QuickRep1BeforePrint() { RowCounter = 1; }

void TForm34::QuickRep1NeedData(bool& moreData) {
  GridReportNeedData(*QuickRep1, grid_, kColumns, RowCounter, moreData);
}

void TForm34::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
