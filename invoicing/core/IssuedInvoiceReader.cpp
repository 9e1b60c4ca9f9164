/*
 * Reads recorded documents through the caller's engine object. ReadViewsForEditing fetches one
 * section's values in fixed parts of keys and blanks each all-"0" item row. ReadForEditing copies
 * those views into owned strings, and ValueIndex finds a key's slot in both arrays.
 */
#include "IssuedInvoiceReader.h"

#include "CachedIni.h"
#include "SectionList.h"
#include "StringList.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace datafiles::issued {

void ReadDocumentNumbers(TCachedIniFile& ini, TStringList& numbers) {
  numbers.Clear();
  ini.ReadSections(numbers);
}

size_t ValueIndex(const std::string& key) {
  const auto& keys = ValueKeys();
  const auto found = std::find(keys.begin(), keys.end(), key);
  // The comparison is exact and case-sensitive, and a key that ValueKeys() does not list throws
  // instead of returning a slot.
  if (found == keys.end()) throw std::out_of_range("no stored value " + key);
  return static_cast<size_t>(found - keys.begin());
}

StoredViews ReadViewsForEditing(TCachedIniFile& ini, const std::string& section) {
  // A key list holds at most 64 keys: the values are read in parts of that many.
  constexpr size_t kPart = 64;
  // Built once. The keys are cut into lists of at most 64, so the last list is shorter: 80 keys
  // would give parts of 64 and 16.
  static const std::vector<TKeyList> parts = [] {
    const auto& names = ValueKeys();
    std::vector<TKeyList> lists;
    for (size_t from = 0; from < names.size(); from += kPart) {
      std::vector<std::string_view> part(
          names.begin() + static_cast<std::ptrdiff_t>(from),
          names.begin() + static_cast<std::ptrdiff_t>(std::min(from + kPart, names.size())));
      lists.emplace_back(part);
    }
    return lists;
  }();
  StoredViews values;
  for (size_t i = 0; i < parts.size(); ++i)
    ini.ReadValues(section, parts[i], std::string_view(),
                   std::span(values).subspan(i * kPart, parts[i].Count()));
  for (int row = 1; row <= kItemRows; ++row) {
    ItemAmountsForEditing(values[ValueIndex(ItemKey(row, ItemField::CenaBezDPH))],
                          values[ValueIndex(ItemKey(row, ItemField::DPH))],
                          values[ValueIndex(ItemKey(row, ItemField::Mnozstvo))]);
  }
  return values;
}

StoredValues ReadForEditing(TCachedIniFile& ini, const std::string& section) {
  const StoredViews views = ReadViewsForEditing(ini, section);
  StoredValues values;
  // Each view is copied here, so the result stays valid after ini changes.
  for (size_t i = 0; i < values.size(); ++i) values[i] = std::string(views[i]);
  return values;
}

}  // namespace datafiles::issued
