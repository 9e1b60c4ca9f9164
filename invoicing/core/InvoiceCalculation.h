// The invoice calculation: the ten item records of the document being edited
// (InvoiceItems), the completion of amount texts to two decimals, the
// truncation to cents, the rounding of the VAT amount to tenths and of the
// total to whole units, and the rounding note shown under the totals.
//
// Everything here works on cp1250 texts and Currency amounts, without Qt; the
// invoice editor (TForm3) hands over its grid cells and shows what comes back.
// InvoiceItems lives for the whole run, across editor windows: the calculation
// is its only writer; the recording of a document reads it, and the editor
// hands it to the reports that print the document. All of it runs on the user-interface thread.
#pragma once

#include "Currency.h"

#include <array>
#include <functional>
#include <string>

struct InvoiceItem {
  std::string Kod;      // item code, at most 6 characters
  std::string Text;     // item text, the calculation keeps 45 characters
  Currency CenaBezDPH;  // unit price without VAT
  Currency DphFactor;   // 1 + rate/100; zero in a row that does not count
  Currency Mnozstvo;    // quantity
  Currency Zaklad;      // CenaBezDPH * Mnozstvo
};

constexpr int kInvoiceItemRows = 10;
constexpr int kInvoiceItemColumns = 5;  // code, text, price, VAT rate in %, quantity

// Element k holds grid row k + 1.
using InvoiceItemArray = std::array<InvoiceItem, kInvoiceItemRows>;
extern InvoiceItemArray InvoiceItems;

// The item cells of the editor's grid: cells[row - 1][column], cp1250 texts.
using InvoiceItemCells = std::array<std::array<std::string, kInvoiceItemColumns>, kInvoiceItemRows>;

// Completes an amount text to two decimals: "12" gives "12,00", "12,5" gives
// "12,50", "12," gives "12,0"; "12,50", "12,555" and a lone "," stay.
std::string PadTwoDecimals(const std::string& text);

// Cuts an amount to whole hundredths, toward zero.
Currency TruncateToCents(Currency value);

// Rounds an amount of whole hundredths to tenths: 01-04 down, 05-14 to ,1,
// ..., 85-94 to ,9, 95-99 up to the next unit; negative amounts mirror it.
Currency RoundToTenths(Currency value);

// The total rounded to whole units (a total ending in ,50 stays as it is) and
// the fraction it was rounded from, with the sign of the total.
struct RoundedTotal {
  Currency Rounded;
  Currency Fraction;
};
RoundedTotal RoundTotal(Currency value);

// The note under the totals that says by how much the total was rounded, for
// the fraction RoundTotal returned; empty when nothing was rounded.
std::string RoundingNote(Currency fraction);

// What one recalculation leaves: the three totals and their texts ("10,33 Sk").
struct InvoiceTotals {
  Currency TotalWithoutVat;
  Currency VatAmount;
  Currency TotalWithVat;  // the rounded total
  std::string TotalWithoutVatText;
  std::string VatAmountText;
  std::string TotalWithVatText;
  std::string RoundingNoteText;
};

// Recalculates the document from its item cells: rebuilds all ten items,
// completes the amount cells of every counting row in place, and fills totals.
// A row whose amounts are no numbers (or overflow) counts as empty and is
// passed to reportBadRow with its grid row (1 to 10). Returns 0, or 1 when
// reportBadRow itself failed: the totals are then zeroed, and a later row that
// counts makes the result 0 again. Failures of the totals' own conversions
// propagate.
int CalculateInvoice(InvoiceItemCells& cells, InvoiceItemArray& items, InvoiceTotals& totals,
                     const std::function<void(int gridRow)>& reportBadRow);

// The text reportBadRow shows for a grid row (cp1250).
std::string BadRowMessage(int gridRow);
