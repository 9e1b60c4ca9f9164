/*
 * Supplies the received-invoice list's column table to the grid report, which does all building
 * and printing; the table has static storage because the report reads it at every data event.
 */
#include "reports/Unit35.h"

TForm35* Form35 = nullptr;

namespace {

// Grid columns 4, 6 and 7 are not printed.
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

TForm35::TForm35(QWidget* owner) : TGridListReport(owner, QStringLiteral("Form35"), kColumns) {}
