// The rows the received-invoice windows show: the list of all records with
// the totals of invoices and pro-formas under it, and the records whose
// supplier holds a search text. Both read prijate_fakt.cbi's sections in file
// order and skip the first one, the counter Poradie.
//
// The windows own the grids; these functions only compute texts (cp1250).
// No Qt; one thread per call.
#pragma once

#include "CachedIni.h"
#include "StringList.h"

#include <array>
#include <string>
#include <vector>

namespace received {

// The list of all received invoices: row i + 1 shows record i.
struct ReceivedListRows {
  std::vector<std::string> sections;  // the section of each row
  // "Druh", "Porad. číslo", "Číslo fa.", "Dodávateľ", "Dátum vyst.",
  // "Splatnosť", "Bez DPH", "DPH", "Spolu s DPH", "Uhradená".
  std::vector<std::array<std::string, 10>> cells;
  std::string invoicesTotal;  // under "Faktúry:", or the error text
  std::string proFormaTotal;  // under "Predfaktúry:"
};
ReceivedListRows ListReceivedInvoices(TCachedIniFile& file, const TStringList& sectionNames);

// True when the search text, in upper case by cp1250's letters, occurs in the
// supplier's name in upper case; an empty search text matches nothing.
bool SupplierMatches(const std::string& supplier, const std::string& searchText);

// The search results: the hits in file order.
struct ReceivedSearchRows {
  int records = 0;                    // every record of the file, hit or not
  std::vector<std::string> sections;  // the section of each hit
  // "Druh", "Porad. číslo", "Číslo fakt.", "Dodávateľ", "Splatnosť",
  // "Spolu s DPH", "Uhradená".
  std::vector<std::array<std::string, 7>> cells;
};
ReceivedSearchRows SearchReceivedInvoices(TCachedIniFile& file, const TStringList& sectionNames,
                                          const std::string& searchText);

}  // namespace received
