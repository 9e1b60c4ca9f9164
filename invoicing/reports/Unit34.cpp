#include "reports/Unit34.h"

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

TForm34::TForm34(QWidget* owner) : TGridListReport(owner, QStringLiteral("Form34"), kColumns) {}
