// One company of the address book (AddressBookEntry, a section of
// adresar.cbi named by the company) as the address-book windows read, save,
// count, search and hand it over. Values are cp1250 texts in the order of
// datafiles::adresar::kKeys; the name is the section name. Reads give an
// empty text for a missing key; saving writes the thirteen keys one by one
// through the private-profile class. No Qt; GUI thread in practice.
#pragma once

#include "DataFiles.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class TCachedIniFile;
class TIniFile;
class TStringList;

struct AddressBookEntry {
  std::string Name;
  std::array<std::string, datafiles::adresar::kKeys.size()> Values;

  // The value of one key of datafiles::adresar (a key of the table).
  const std::string& Value(const char* key) const;
  std::string& Value(const char* key);
};

// The index of a key of datafiles::adresar::kKeys (its place in Values).
std::size_t AddressBookKeyIndex(const char* key);

// The section of that name, each key read with the default empty text.
AddressBookEntry ReadAddressBookEntry(const TIniFile& ini, const std::string& name);
AddressBookEntry ReadAddressBookEntry(TCachedIniFile& ini, const std::string& name);

// Writes the thirteen keys in table order into the section named by the
// entry (an existing section is updated key by key, else appended). A failed
// write throws EIniFileException; the keys before it stay written.
void WriteAddressBookEntry(TIniFile& ini, const AddressBookEntry& entry);

// Every company of the file, in file order (none when the file is missing).
// The file is read twice in all, not once per key: a large address book
// would crawl.
std::vector<AddressBookEntry> ReadAddressBook(const std::string& fileName);

// The number of companies (section names) in the file.
int CountAddressBookEntries(const TIniFile& ini);

// Rows of a company list or of the picker: the header, one row per
// company and nine empty rows; eleven (ten empty) with no company.
int AddressListRowCount(int companies);

// The names holding the search text at any place, both upper-cased by the
// cp1250 letters; at most maxResults, in list order. An empty text matches
// nothing.
std::vector<std::string> FindCompanyNames(const TStringList& names, const std::string& text,
                                          std::size_t maxResults);
