// The texts every window of Tarvisk shares while it runs: the header of the
// document being worked on (the IssuedInvoiceHeader base, with its number
// beside it), the proposed next number, the numbering switch, the kind
// preselected for a new document, the invoice texts, the trader's three bank
// accounts, the VAT rate texts and the data folders.
//
// One record type for any text type, as the document header is: the windows
// hold SharedFields<QString> (through SharedRecord, which the main window
// owns). The record is plain data; whoever owns it says which thread uses it.
#pragma once

#include "IssuedInvoiceFields.h"

template <typename Text>
struct SharedFields : IssuedInvoiceHeader<Text> {
  Text InvoiceNumber;
  Text NextInvoiceNumber;
  Text Cislovanie;
  Text FirstBox;
  Text HlavText;
  Text PatText;
  Text banka1;
  Text ucet1;
  Text banka2;
  Text ucet2;
  Text banka3;
  Text ucet3;
  Text DPH1;
  Text DPH2;
  Text DPH3;
  // The folder the data files are read from and written to (a backup while
  // one is open), and the program's own one; each ends with a separator.
  Text DataFolder;
  Text HomeDataFolder;
};
