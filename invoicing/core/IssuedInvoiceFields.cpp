/*
 * Builds each key list once, on first use: first the row-count key, then the header keys, each
 * item row's five keys and the totals' keys. The reader's list is the same without the first key.
 */
#include "IssuedInvoiceFields.h"

namespace datafiles::issued {

const std::array<std::string, kValueCount>& KeysInWriteOrder() {
  static const std::array<std::string, kValueCount> keys = [] {
    std::array<std::string, kValueCount> k;
    size_t n = 0;
    k[n++] = kPocetRiadkov;
    for (const auto& field : kHeaderFields<std::string>) k[n++] = field.key;
    for (int row = 1; row <= kItemRows; ++row)
      for (const ItemFieldEntry& item : kItemFields) k[n++] = ItemKey(row, item.field);
    for (const char* total : kTotalKeys) k[n++] = total;
    return k;
  }();
  return keys;
}

const std::array<std::string, kValueCount - 1>& ValueKeys() {
  static const std::array<std::string, kValueCount - 1> keys = [] {
    std::array<std::string, kValueCount - 1> k;
    // Skipping kPocetRiadkov shifts every position down by one, so an item row starts at
    // ItemRowStart(row) - 1 in this list.
    for (size_t i = 0; i < k.size(); ++i) k[i] = KeysInWriteOrder()[i + 1];
    return k;
  }();
  return keys;
}

}  // namespace datafiles::issued
