// The values the invoice report and the cash receipt compute for themselves
// from the document open in the editor: the total of one item row, printed
// beside the row, and the VAT rate the totals' caption and the receipt name.
//
// The row total is computed from the grid cells on its own, apart from the
// editor's calculation (which reads fewer characters of the rate); the rates
// come from the items the last recalculation built, which the reports are
// handed. cp1250 texts, no Qt; the user-interface thread calls it, but it
// keeps no state.
#pragma once

#include "InvoiceCalculation.h"

#include <string>

// The printed total of an item row from its price, rate and quantity cells:
// price x quantity + price x quantity x rate / 100, cut to whole cents,
// shortest text completed to two decimals ("35,70"). Empty when a cell is
// empty or no number or the total leaves the amount range.
std::string ItemRowTotalText(const std::string& priceCell, const std::string& rateCell,
                             const std::string& quantityCell);

// The caption of the VAT total: "DPH [19%]:" when every counting row carries
// 19 % (or no row counts), "DPH [r%]:" when every one carries the same other
// rate r, "DPH:" when the rates differ.
std::string VatCaptionText(const InvoiceItemArray& items);

// The receipt's "Sadzba DPH" value by the same rule: "19 %", "r %", or empty
// for mixed rates.
std::string ReceiptVatRateText(const InvoiceItemArray& items);
