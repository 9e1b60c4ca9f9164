// The link between a company of the address book and the invoice editor's
// customer block: nine values pass between them, both ways (the entry window
// prefills from the editor, the picker fills the editor). Telephone, mobile,
// e-mail, web page and contact have no counterpart in the editor. Which
// edit holds each value is the editor's own business (Unit3Customer.cpp), so
// this side names no window of the editor. GUI thread only.
#pragma once

#include "AddressBook.h"
#include "DataFiles.h"

#include <array>
#include <string>

class TEdit;

// The nine linked values in the order of the customer block's edits: the
// company name (null) first, then keys of datafiles::adresar.
inline constexpr std::array<const char*, 9> kCustomerBlockKeys = {{
    nullptr,
    datafiles::adresar::kAdresaFirmy,
    datafiles::adresar::kMestoFirmy,
    datafiles::adresar::kPSCFirmy,
    datafiles::adresar::kICOFirmy,
    datafiles::adresar::kDICFirmy,
    datafiles::adresar::kBankaFirmy,
    datafiles::adresar::kUcetFirmy,
    datafiles::adresar::kICDICFirmy,
}};

// The text of a linked value of the entry (the name when key is null).
const std::string& LinkedValue(const AddressBookEntry& entry, const char* key);

// The supplier-name edit of the open received-invoice window, or null when
// that window is not open (defined beside that window, Unit28.cpp, so the
// address-book windows need not include it).
TEdit* ReceivedInvoiceSupplierEdit();
