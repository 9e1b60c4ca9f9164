// The cash receipt's layout: A4, margins 10 mm, Arial 10 pt; the title band,
// then the frame, boxes, lines and labels on the page outside the bands,
// positions in mm from the page's top-left corner. Captions carry a font of
// their own; the value labels follow the report font.
#include "QuickReport.h"
#include "ReportLayout.h"
#include "print/Unit6.h"

namespace {

constexpr ReportShapeType kRect = ReportShapeType::Rectangle;
constexpr ReportShapeType kHLine = ReportShapeType::HorizontalLine;
constexpr ReportShapeType kVLine = ReportShapeType::VerticalLine;
constexpr int kCaption = 10;  // captions: their own Arial 10 pt

// The outer frame spans 13.8 to 194.8 mm across and 19.1 to 122.3 mm down. The two party boxes
// inside it are each 87.3 mm wide, 3.7 mm apart.
void AddFrameAndParties(TQuickRep& report) {
  AddShapes(report, nullptr,
            {
                {kRect, 13.8, 19.1, 181.0, 103.2},  // outer frame
                {kRect, 15.1, 21.2, 87.3, 37.0},    // supplier box
                {kRect, 106.1, 21.2, 87.3, 37.0},   // customer box
            });
  // FillReceipt writes supplier lines to 5, 6, 7, 8, 9, 10 and 42, and customer lines to 11 to 16
  // and 43. Labels 7 and 8, and likewise 13 and 14, share the row at 39.7 mm, so those two lines
  // print side by side.
  AddLabels(report, nullptr,
            {
                {"QRLabel3", 16.9, 23.3, "Dodávateľ:", kCaption},
                {"QRLabel5", 16.9, 31.8},
                {"QRLabel6", 16.9, 35.7},
                {"QRLabel7", 16.9, 39.7},
                {"QRLabel8", 39.2, 39.7},
                {"QRLabel9", 16.9, 43.7},
                {"QRLabel10", 16.9, 47.6},
                {"QRLabel42", 16.9, 51.6},
                {"QRLabel4", 108.0, 23.3, "Odberateľ:"},
                {"QRLabel11", 107.7, 31.8},
                {"QRLabel12", 107.7, 35.7},
                {"QRLabel13", 107.7, 39.7},
                {"QRLabel14", 131.5, 39.7},
                {"QRLabel15", 107.7, 43.7},
                {"QRLabel16", 107.7, 47.6},
                {"QRLabel43", 107.7, 51.6},
                {"QRLabel17", 16.9, 58.7, "Účel platby:", kCaption},
                {"QRLabel39", 25.4, 64.6},
            });
}

void AddDatesAndSignatures(TQuickRep& report) {
  // The horizontal at 83.2 mm and the vertical at 135.3 mm split the signature box into four
  // cells, each captioned at its top-left by labels 26 to 29.
  AddShapes(report, nullptr,
            {
                {kHLine, 13.8, 70.4, 181.0, 0},
                {kRect, 79.9, 70.4, 114.8, 25.7},  // signature box
                {kHLine, 79.9, 83.2, 114.8, 0},
                {kVLine, 135.3, 70.4, 0, 25.7},
                {kHLine, 13.8, 95.9, 181.0, 0},
            });
  // FillReceipt empties labels 20 to 25 and then writes only 20 and 21. The due-date and tax-date
  // rows, captions 22 and 24 included, therefore print blank once a receipt has been filled.
  AddLabels(report, nullptr,
            {
                {"QRLabel18", 16.9, 72.0, "Dátum vystavenia:", kCaption},
                {"QRLabel20", 52.9, 72.0},
                {"QRLabel19", 16.9, 77.3, "Dátum uhradenia:", kCaption},
                {"QRLabel21", 52.9, 77.3},
                {"QRLabel22", 16.9, 82.5, "Dátum splatnosti:", kCaption},
                {"QRLabel23", 52.9, 82.5},
                {"QRLabel24", 16.9, 87.8, "Dátum zdaň. plnenia:", kCaption},
                {"QRLabel25", 52.9, 87.8},
                {"QRLabel26", 82.3, 72.5, "Podpis pokladníka:", kCaption},
                {"QRLabel27", 139.4, 72.5, "Podpis dodávateľa:", kCaption},
                {"QRLabel28", 82.3, 85.2, "Schválil:", kCaption},
                {"QRLabel29", 139.4, 85.2, "Zaúčtoval:", kCaption},
            });
}

void AddAmountsAndIssue(TQuickRep& report) {
  // The verticals at 63.1 and 86.4 mm separate the base, rate and VAT columns between the rules at
  // 102.2 and 109.8 mm. Those rules end at 138.4 and 137.6 mm, where the box around the total
  // begins.
  AddShapes(report, nullptr,
            {
                {kHLine, 13.8, 102.2, 124.6, 0},   // under the captions
                {kRect, 137.6, 102.1, 57.1, 7.9},  // around the total
                {kVLine, 63.1, 102.4, 0, 7.9},
                {kVLine, 86.4, 102.4, 0, 7.9},
                {kHLine, 13.8, 109.8, 123.8, 0},
            });
  // 19 % is only the starting caption: FillReceipt replaces label 37 with the document's own rate,
  // empty when its items mix rates. Labels 36, 38 and 41 get amounts with the Sk suffix.
  AddLabels(report, nullptr,
            {
                {"QRLabel30", 16.4, 97.1, "Základ", kCaption},
                {"QRLabel36", 16.9, 104.0},
                {"QRLabel31", 65.1, 97.1, "Sadzba DPH", kCaption},
                {"QRLabel37", 72.0, 104.0, "19 %", kCaption},
                {"QRLabel32", 90.5, 97.1, "DPH", kCaption},
                {"QRLabel38", 91.0, 104.0},
                {"QRLabel33", 137.1, 97.1, "Celkom", kCaption},
                {"QRLabel41", 151.6, 104.0},
                {"QRLabel35", 16.9, 115.6, "Vystavené dňa:", kCaption},
                {"QRLabel34", 112.2, 115.6, "Vystavil:", kCaption},
                {"QRLabel40", 129.4, 115.6},
            });
}

}  // namespace

// The title band holds the heading at the left and label 2, which FillReceipt sets to "číslo "
// followed by the document number.
void TForm6::BuildLayout() {
  QuickRep1 = new TQuickRep(this);
  TitleBand1 = new TQRBand(*QuickRep1, TQRBandType::Title, 9.3, QStringLiteral("TitleBand1"));
  AddLabels(*QuickRep1, TitleBand1,
            {
                {"QRLabel1", 4.2, 1.6, "Príjmový daňový doklad", 12, true},
                {"QRLabel2", 141.6, 1.6, "", 12, true},
            });
  AddFrameAndParties(*QuickRep1);
  AddDatesAndSignatures(*QuickRep1);
  AddAmountsAndIssue(*QuickRep1);
}
