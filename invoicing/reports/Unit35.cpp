#include "reports/Unit35.h"

#include "QuickReport.h"
#include "ReportLayout.h"
#include "reports/GridListReport.h"
#include "shared/SharedRecord.h"

TForm35* Form35 = nullptr;

namespace {

const GridReportColumn kColumns[] = {
    {"QRLabel1", "Druh", 2.1, "QRLabel7", 2.1, 0},             // kind letter
    {"QRLabel2", "Porad č.", 14.8, "QRLabel15", 14.8, 1},      // sequence number
    {"QRLabel3", "Číslo fa.", 33.9, "QRLabel8", 33.9, 2},      // supplier's invoice number
    {"QRLabel4", "Dodávateľ", 57.1, "QRLabel9", 57.1, 3},      // supplier
    {"QRLabel5", "Splatnosť", 128.1, "QRLabel10", 128.1, 5},   // due date
    {"QRLabel6", "Suma s DPH", 147.6, "QRLabel11", 147.6, 8},  // total
    {"QRLabel13", "Uhradená", 170.9, "QRLabel12", 170.9, 9},   // paid
};

}  // namespace

TForm35::TForm35(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form35"));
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

TQRLabel& TForm35::QRLabel(int number) const { return ReportLabel(*QuickRep1, number); }

// Row 0 of the grid is its header.
void TForm35::QuickRep1BeforePrint() { RowCounter = 1; }

void TForm35::QuickRep1NeedData(bool& moreData) {
  GridReportNeedData(*QuickRep1, grid_, kColumns, RowCounter, moreData);
}

void TForm35::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
