// The invoice editor's customer block and the address book: the edit of each
// linked value, read for the entry window (EditorDocument) and filled with
// the company the customer picker hands back.
#include "AddressBook.h"
#include "Edit.h"
#include "QtText.h"
#include "addressbook/CustomerBlock.h"
#include "editor/Unit3.h"

#include <array>
#include <cstddef>

namespace {

struct CustomerEdit {
  const char* key;
  TEdit* TForm3::*edit;
};

namespace a = datafiles::adresar;

constexpr std::array<CustomerEdit, kCustomerBlockKeys.size()> kCustomerEdits = {{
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

// The edits hold the linked values in the order the address-book side
// lists them.
consteval bool MatchesCustomerBlockKeys() {
  for (std::size_t i = 0; i < kCustomerEdits.size(); ++i)
    if (kCustomerEdits[i].key != kCustomerBlockKeys[i]) return false;
  return true;
}
static_assert(MatchesCustomerBlockKeys());

}  // namespace

AddressBookEntry TForm3::Customer() const {
  AddressBookEntry customer;
  for (const CustomerEdit& link : kCustomerEdits) {
    const std::string text = ToCp1250((this->*link.edit)->text());
    if (link.key) {
      customer.Value(link.key) = text;
    } else {
      customer.Name = text;
    }
  }
  return customer;
}

void TForm3::FillCustomer(const AddressBookEntry& company) {
  for (const CustomerEdit& link : kCustomerEdits)
    (this->*link.edit)->SetProgramText(ToQString(LinkedValue(company, link.key)));
}
