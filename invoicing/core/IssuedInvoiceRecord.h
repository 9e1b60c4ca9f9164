// Recording one issued document: the values of its IssuedInvoice section in
// vydane_fakt.cbi, and the write of that section followed by the number of
// the document recorded last in nastav_sys.cbi.
//
// The confirmation window TForm13 gathers an IssuedInvoiceDocument from the
// main window's CurrentInvoice fields, the item records of the last
// recalculation and the editor's totals, and hands it here. No Qt; cp1250
// texts; GUI thread (it runs inside a button handler).
#pragma once

#include "Currency.h"
#include "InvoiceCalculation.h"
#include "IssuedInvoiceFields.h"

#include <array>
#include <string>

struct IssuedInvoiceDocument {
  // The section name: the number as typed in the editor.
  std::string Number;
  // The header texts as they stand, placeholders included.
  IssuedInvoiceHeader<std::string> Header;
  InvoiceItemArray Items;
  Currency TotalWithVat;
  Currency TotalWithoutVat;
  Currency VatAmount;
  std::string RoundingNote;  // the note under the totals, possibly empty
};

// The values in the order of datafiles::issued::KeysInWriteOrder(). Item
// amounts are shortest amount texts; a row that does not count (all amounts
// zero) stores "0" in its price, rate and quantity.
std::array<std::string, datafiles::issued::kValueCount> IssuedInvoiceValues(
    const IssuedInvoiceDocument& document);

// Writes the document as the section of its number into issuedFile (a
// section of that name in any letter case is rewritten in place under its
// stored name; a new number is appended), then the number into sysFile's
// [Cislo_fakt] cislo. Each file is written once, when its engine object is
// released, and only when its content changed. A read or write failure
// throws EInOutError; when it comes from issuedFile, sysFile is not touched;
// when it comes from sysFile, the document stays recorded and the stored
// last number keeps its old value.
void RecordIssuedInvoice(const IssuedInvoiceDocument& document, const std::string& issuedFile,
                         const std::string& sysFile);
