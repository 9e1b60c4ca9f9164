#include "addressbook/CustomerBlock.h"

#include "received/Unit28.h"

const std::string& LinkedValue(const AddressBookEntry& entry, const char* key) {
  return key ? entry.Value(key) : entry.Name;
}

TEdit* ReceivedInvoiceSupplierEdit() { return PrijNovejFakt ? PrijNovejFakt->Edit1 : nullptr; }
