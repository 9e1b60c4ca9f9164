// The invoice report's layout: A4, margins 10 mm, Arial 10 pt, an empty page
// header and footer and one detail band holding the whole document.
// Positions in mm from the detail band's top-left corner.
#include "QuickReport.h"
#include "ReportLayout.h"
#include "print/Unit14.h"

namespace {

constexpr ReportShapeType kRect = ReportShapeType::Rectangle;
constexpr ReportShapeType kLine = ReportShapeType::HorizontalLine;

// Item rows start just under the two-line column headings at 110.1 and 114.3 mm and follow every
// 7.9 mm, so row 10 starts at 121.2 + 9 × 7.9 = 192.3 mm, above the totals rule at 199.4 mm.
constexpr double kFirstItemRowTop = 121.2;
constexpr double kItemRowPitch = 7.9;
// Indexed by the column counter in AddItems, so their order must match the naming 33 + 5n +
// column.
constexpr double kItemColumns[] = {6.6, 26.5, 114.6, 136.3, 148.7};  // code, text, price, rate, quantity
constexpr double kRowTotalColumn = 166.7;
constexpr int kItemFontSize = 9;

void AddParties(TQuickRep& report, TQRBand* band) {
  AddShapes(report, band,
            {
                {kRect, 4.2, 12.7, 89.2, 50.3},   // supplier box
                {kRect, 9.5, 10.1, 36.8, 5.6},    // its heading on the top edge
                {kRect, 95.0, 12.7, 90.8, 50.3},  // customer box
                {kRect, 102.7, 10.1, 36.8, 5.6},
            });
  // The list follows the page rather than the numbers (QRLabel11 before QRLabel10, 103 and 104 at
  // the bottom). The number in each name is what QRLabel(number) looks up when filling, so
  // renaming a label means changing the fill too.
  AddLabels(report, band,
            {
                {"QRLabel1", 109.5, 2.1, "", 12, true},  // kind
                {"QRLabel2", 140.5, 2.1, "č.: ", 12, true},
                {"QRLabel3", 149.0, 2.1, "", 12, true},  // number
                {"QRLabel4", 11.0, 10.7, "Dodávateľ:"},
                {"QRLabel5", 6.1, 16.9},
                {"QRLabel6", 6.1, 25.4},
                {"QRLabel7", 6.1, 33.9},
                {"QRLabel8", 27.3, 33.9},
                {"QRLabel9", 6.1, 42.3},
                {"QRLabel11", 48.4, 42.3},
                {"QRLabel10", 6.1, 48.7},
                {"QRLabel12", 48.4, 48.7},
                {"QRLabel103", 6.1, 54.8},
                {"QRLabel13", 104.2, 10.7, "Odberateľ:"},
                {"QRLabel14", 97.4, 16.9, "", 10, true},
                {"QRLabel15", 97.4, 25.4},
                {"QRLabel16", 97.4, 33.9},
                {"QRLabel17", 121.2, 33.9},
                {"QRLabel18", 97.4, 42.3},
                {"QRLabel20", 140.2, 42.3},
                {"QRLabel19", 97.4, 48.7},
                {"QRLabel21", 140.2, 48.7},
                {"QRLabel104", 97.4, 54.8},
            });
}

void AddTermsAndSymbols(TQuickRep& report, TQRBand* band) {
  AddShapes(report, band,
            {
                {kRect, 4.2, 71.2, 181.5, 18.8},  // terms box
                {kRect, 9.5, 68.0, 71.4, 5.6},    // its heading
                {kRect, 4.2, 89.7, 181.5, 13.0},  // symbols box
            });
  AddLabels(report, band,
            {
                {"QRLabel22", 11.0, 68.6, "Dodacie a platobné podmienky:"},
                {"QRLabel23", 6.3, 74.9, "Forma úhrady:"},
                {"QRLabel24", 76.2, 74.9, "Dátum vystavenia:"},
                {"QRLabel25", 112.2, 74.9, "Dátum splatnosti:"},
                {"QRLabel26", 148.2, 74.9},  // tax-date caption
                {"QRLabel27", 6.3, 81.2},
                {"QRLabel28", 76.2, 81.2},
                {"QRLabel29", 112.2, 81.2},
                {"QRLabel30", 148.2, 81.2},
                {"QRLabel31", 6.3, 93.9, "Konšt. symbol:"},
                {"QRLabel32", 31.8, 93.9},
                {"QRLabel33", 86.8, 93.9, "Objednávka:"},
                {"QRLabel34", 108.0, 93.9},
                {"QRLabel35", 133.3, 93.9, "Dodací list:"},
                {"QRLabel36", 154.5, 93.9},
            });
}

// The items box, from 103.2 down to 244.8 mm, also encloses the totals that AddTotalsAndSignature
// places from 199.4 mm.
void AddItems(TQuickRep& report, TQRBand* band) {
  AddShapes(report, band, {{kRect, 4.2, 103.2, 181.2, 141.6}});
  AddLabels(report, band,
            {
                {"QRLabel37", 6.6, 104.8},  // text above the items
                {"QRLabel97", 6.6, 110.1, "Kód", kItemFontSize},
                {"QRLabel98", 26.5, 110.1, "Názov ", kItemFontSize},
                {"QRLabel99", 114.6, 110.1, "Cena za j.", kItemFontSize},
                {"QRLabel100", 133.9, 110.1, "Sadzba", kItemFontSize},
                {"QRLabel105", 133.9, 114.3, "DPH [%]", kItemFontSize},
                {"QRLabel101", 148.7, 110.1, "Množstvo", kItemFontSize},
                {"QRLabel106", 166.7, 110.1, "Spolu za r.", kItemFontSize},
                {"QRLabel107", 166.7, 114.3, "s DPH", kItemFontSize},
            });
  // Row n: labels 33 + 5n to 37 + 5n, its total label 107 + n.
  for (int n = 1; n <= 10; ++n) {
    // Row 3, for example, starts at 121.2 + 7.9 × 2 = 137.0 mm.
    const double top = kFirstItemRowTop + kItemRowPitch * (n - 1);
    for (int column = 0; column < 5; ++column) {
      // Column c of row n is QRLabel(33 + 5n + c), so row 1 takes 38 to 42 and row 10 takes 83 to
      // 87. These fall between QRLabel37 above the items and QRLabel88 of the totals, with no
      // clash.
      auto* label = new TQRLabel(report, band, QStringLiteral("QRLabel%1").arg(33 + 5 * n + column),
                                 kItemColumns[column], top);
      label->SetFont(ReportFont(QStringLiteral("Arial"), kItemFontSize));
    }
    // Row totals take 108 to 117, right after the heading label QRLabel107.
    auto* total = new TQRLabel(report, band, QStringLiteral("QRLabel%1").arg(107 + n), kRowTotalColumn, top);
    total->SetFont(ReportFont(QStringLiteral("Arial"), kItemFontSize));
  }
}

void AddTotalsAndSignature(TQuickRep& report, TQRBand* band) {
  AddShapes(report, band,
            {
                {kLine, 5.8, 199.4, 178.1, 0}, {kLine, 109.0, 256.0, 73.3, 0},  // signature
            });
  AddLabels(report, band,
            {
                {"QRLabel88", 109.8, 201.3, "Spolu bez DPH:"},
                {"QRLabel89", 138.6, 201.3},
                {"QRLabel90", 109.8, 207.7, "DPH [19%]:"},
                {"QRLabel91", 138.6, 207.7},
                {"QRLabel92", 109.8, 214.0, "Spolu s DPH:"},
                {"QRLabel93", 138.6, 214.0, "", 10, true, true},
                {"QRLabel94", 60.3, 224.1, "", 9},   // rounding line
                {"QRLabel102", 10.6, 232.6, "", 8},  // text below the totals
                {"QRLabel96", 129.1, 259.0, "    Podpis a pečiatka", 9},
            });
}

}  // namespace

// QuickRep1 must exist before the bands built on it, and DetailBand1 before the helpers that place
// everything in it. The bands add up to 0.8 + 265.4 + 10.6 = 276.8 mm, and the lowest item, the
// signature caption at 259.0 mm, starts inside the detail band.
void TForm14::BuildLayout() {
  QuickRep1 = new TQuickRep(this);
  PageHeaderBand1 = new TQRBand(*QuickRep1, TQRBandType::PageHeader, 0.8, QStringLiteral("PageHeaderBand1"));
  DetailBand1 = new TQRBand(*QuickRep1, TQRBandType::Detail, 265.4, QStringLiteral("DetailBand1"));
  PageFooterBand1 = new TQRBand(*QuickRep1, TQRBandType::PageFooter, 10.6, QStringLiteral("PageFooterBand1"));
  AddParties(*QuickRep1, DetailBand1);
  AddTermsAndSymbols(*QuickRep1, DetailBand1);
  AddItems(*QuickRep1, DetailBand1);
  AddTotalsAndSignature(*QuickRep1, DetailBand1);
}
