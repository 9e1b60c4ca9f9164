/*
 * Resolves a customer-block key to the entry's text, or to its name for null.
 */
#include "addressbook/CustomerBlock.h"

const std::string& LinkedValue(const AddressBookEntry& entry, const char* key) {
  return key ? entry.Value(key) : entry.Name;
}
