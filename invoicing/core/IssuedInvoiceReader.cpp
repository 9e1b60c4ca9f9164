#include "IssuedInvoiceReader.h"

#include "CachedIni.h"
#include "StringList.h"

#include <algorithm>
#include <stdexcept>

namespace datafiles::issued {

void ItemAmountsForEditing(std::string& price, std::string& rate, std::string& quantity) {
  if (price != kZeroAmount || rate != kZeroAmount || quantity != kZeroAmount) return;
  price.clear();
  rate.clear();
  quantity.clear();
}

void ReadDocumentNumbers(TCachedIniFile& ini, TStringList& numbers) {
  numbers.Clear();
  ini.ReadSections(numbers);
}

size_t ValueIndex(const std::string& key) {
  const auto& keys = ValueKeys();
  const auto found = std::find(keys.begin(), keys.end(), key);
  if (found == keys.end()) throw std::out_of_range("no stored value " + key);
  return static_cast<size_t>(found - keys.begin());
}

StoredValues ReadForEditing(TCachedIniFile& ini, const std::string& section) {
  StoredValues values;
  const auto& keys = ValueKeys();
  for (size_t i = 0; i < keys.size(); ++i) values[i] = ini.ReadString(section, keys[i], std::string());
  for (int row = 1; row <= kItemRows; ++row) {
    ItemAmountsForEditing(values[ValueIndex(ItemKey(row, ItemField::CenaBezDPH))],
                          values[ValueIndex(ItemKey(row, ItemField::DPH))],
                          values[ValueIndex(ItemKey(row, ItemField::Mnozstvo))]);
  }
  return values;
}

}  // namespace datafiles::issued
