/*
 * Reads, writes, counts and searches address-book companies stored as ini sections. Value and the
 * readers use one key order: AddressBookKeyIndex finds a key's place in kKeys by a linear search,
 * and ReadEntry fills Values in that same order. ReadEntry is a template so that one body serves
 * TIniFile, TCachedIniFile and the TIniFileSnapshot used by ReadAddressBook.
 */
#include "AddressBook.h"

#include "CachedIni.h"
#include "Cp1250.h"
#include "IniFile.h"
#include "StringList.h"

#include <cstring>
#include <stdexcept>

std::size_t AddressBookKeyIndex(const char* key) {
  const auto& keys = datafiles::adresar::kKeys;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (std::strcmp(keys[i].name, key) == 0) return i;
  }
  // An unknown key is a coding error, so it throws instead of yielding an index past Values.
  throw std::logic_error(std::string("not an address-book key: ") + key);
}

namespace {

template <class Ini>
AddressBookEntry ReadEntry(Ini& ini, const std::string& name) {
  AddressBookEntry entry;
  entry.Name = name;
  for (std::size_t i = 0; i < entry.Values.size(); ++i) {
    // Each key is read on its own, and a missing key gives an empty text.
    entry.Values[i] = ini.ReadString(name, datafiles::adresar::kKeys[i].name, "");
  }
  return entry;
}

}  // namespace

const std::string& AddressBookEntry::Value(const char* key) const { return Values[AddressBookKeyIndex(key)]; }
std::string& AddressBookEntry::Value(const char* key) { return Values[AddressBookKeyIndex(key)]; }

AddressBookEntry ReadAddressBookEntry(const TIniFile& ini, const std::string& name) {
  return ReadEntry(ini, name);
}

AddressBookEntry ReadAddressBookEntry(TCachedIniFile& ini, const std::string& name) {
  return ReadEntry(ini, name);
}

void WriteAddressBookEntry(TIniFile& ini, const AddressBookEntry& entry) {
  for (std::size_t i = 0; i < entry.Values.size(); ++i) {
    ini.WriteString(entry.Name, datafiles::adresar::kKeys[i].name, entry.Values[i]);
  }
}

std::vector<AddressBookEntry> ReadAddressBook(const std::string& fileName) {
  TStringList names;
  // Section names come from one TIniFile read; every value then comes from the one snapshot taken
  // below.
  TIniFile(fileName).ReadSections(names);
  const TIniFileSnapshot file(fileName);
  std::vector<AddressBookEntry> entries;
  entries.reserve(static_cast<std::size_t>(names.Count()));
  for (int i = 0; i < names.Count(); ++i) entries.push_back(ReadEntry(file, names[i]));
  return entries;
}

int CountAddressBookEntries(const TIniFile& ini) {
  TStringList names;
  ini.ReadSections(names);
  return names.Count();
}

// For example, 5 companies give 15 rows; zero or a negative count gives 11.
int AddressListRowCount(int companies) { return companies > 0 ? companies + 10 : 11; }

std::vector<std::string> FindCompanyNames(const TStringList& names, const std::string& text,
                                          std::size_t maxResults) {
  std::vector<std::string> found;
  // An empty text returns at once with no names.
  if (text.empty()) return found;
  // Both sides are upper-cased with the cp1250 letters, so "kov" finds "KOVO s.r.o.".
  const std::string wanted = cp1250::UpperCase(text);
  // The loop stops as soon as maxResults names are found; a maxResults of 0 returns none.
  for (int i = 0; i < names.Count() && found.size() < maxResults; ++i) {
    if (cp1250::UpperCase(names[i]).find(wanted) != std::string::npos) found.push_back(names[i]);
  }
  return found;
}
