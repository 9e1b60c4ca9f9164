// The link between a company of the address book and the invoice editor's
// customer block: nine values pass between them, both ways (the entry window
// prefills from the editor, the picker fills the editor). Telephone, mobile,
// e-mail, web page and contact have no counterpart in the editor.
// GUI thread only.
#pragma once

#include "AddressBook.h"

#include <QString>

class TForm3;
class TEdit;

// A linked value: the company name (key null) or one key, and the editor
// edit that holds it.
struct CustomerEditLink {
  const char* key;
  TEdit* TForm3::*edit;
};

// The nine links, name first.
const std::array<CustomerEditLink, 9>& CustomerEditLinks();

// The text of a linked value of the entry (the name when key is null).
const std::string& LinkedValue(const AddressBookEntry& entry, const char* key);

// The editor's nine customer texts as they stand (placeholders included);
// the other values of the entry are empty.
AddressBookEntry CustomerFromEditor(const TForm3& editor);

// Puts the company's nine values into the editor's customer edits, each
// kept whole even beyond the edit's typing limit.
void FillEditorCustomer(TForm3& editor, const AddressBookEntry& company);

// The supplier-name edit of the open received-invoice window, or null when
// that window is not open.
TEdit* ReceivedInvoiceSupplierEdit();
