// What the invoice report and the cash receipt print of a document, handed
// over by the window that prints it: its shared texts (the header, the number
// and the invoice texts), the items of its last recalculation and the print
// font. The reports read nothing else of the document, so what they print is
// what they are given.
//
// The members refer to the caller's data, which must outlive the fill call
// only: a report copies what it prints into its labels. GUI thread only.
#pragma once

#include "InvoiceCalculation.h"
#include "SharedFields.h"

#include <QString>

class QFont;

struct PrintedDocument {
  const SharedFields<QString>& Texts;
  const InvoiceItemArray& Items;
  // Null until a print font is loaded.
  const QFont* PrintFont;
  // The user chose the print font in this run.
  bool PrintFontChosen;
};
