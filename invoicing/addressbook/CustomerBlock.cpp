#include "addressbook/CustomerBlock.h"

#include "Edit.h"
#include "QtText.h"
#include "editor/Unit3.h"
#include "received/Unit28.h"

const std::array<CustomerEditLink, 9>& CustomerEditLinks() {
  namespace a = datafiles::adresar;
  static const std::array<CustomerEditLink, 9> links = {{
      {nullptr, &TForm3::Edit2},
      {a::kAdresaFirmy, &TForm3::Edit3},
      {a::kMestoFirmy, &TForm3::Edit4},
      {a::kPSCFirmy, &TForm3::Edit5},
      {a::kICOFirmy, &TForm3::Edit6},
      {a::kDICFirmy, &TForm3::Edit7},
      {a::kBankaFirmy, &TForm3::Edit21},
      {a::kUcetFirmy, &TForm3::Edit22},
      {a::kICDICFirmy, &TForm3::Edit24},
  }};
  return links;
}

const std::string& LinkedValue(const AddressBookEntry& entry, const char* key) {
  return key ? entry.Value(key) : entry.Name;
}

AddressBookEntry CustomerFromEditor(const TForm3& editor) {
  AddressBookEntry customer;
  for (const CustomerEditLink& link : CustomerEditLinks()) {
    const std::string text = ToCp1250((editor.*link.edit)->text());
    if (link.key) {
      customer.Value(link.key) = text;
    } else {
      customer.Name = text;
    }
  }
  return customer;
}

void FillEditorCustomer(TForm3& editor, const AddressBookEntry& company) {
  for (const CustomerEditLink& link : CustomerEditLinks())
    (editor.*link.edit)->SetProgramText(ToQString(LinkedValue(company, link.key)));
}

TEdit* ReceivedInvoiceSupplierEdit() { return PrijNovejFakt ? PrijNovejFakt->Edit1 : nullptr; }
