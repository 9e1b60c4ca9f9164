/*
 * Builds the received-invoice list rows and the search hits from the sections of a given file,
 * skipping the counter section at index 0. The list passes each record to a GroupTotals
 * accumulator, grouped by its short kind letter. After Finish it copies out the two label texts.
 * The search counts every record but keeps only those whose supplier matches.
 */
#include "ReceivedLists.h"

#include "Cp1250.h"
#include "Currency.h"
#include "DataFiles.h"
#include "ListRules.h"

namespace received {

namespace rf = datafiles::received;

ReceivedListRows ListReceivedInvoices(TCachedIniFile& file, const TStringList& sectionNames) {
  ReceivedListRows list;
  listrules::GroupTotals totals(listrules::kReceivedTotalsErrorText);
  // Starting at 1 skips the counter. An empty name list gives no rows, and after Finish both
  // labels read "0,- Sk".
  for (int i = 1; i < sectionNames.Count(); ++i) {
    const std::string& section = sectionNames[i];
    auto read = [&](const char* key, const char* missing = "") {
      return file.ReadString(section, key, missing);
    };
    const std::string kindLetter = listrules::ShortKindLetter(read(rf::kDruhFakt));
    const std::string withoutVat = read(rf::kCenaBezDPH, datafiles::kMissingValue);
    const std::string total = read(rf::kSpolu, datafiles::kMissingValue);
    list.sections.push_back(section);
    list.cells.push_back({kindLetter, read(rf::kPoradCislo), read(rf::kCisloFakt), read(rf::kDodavatelNF),
                          read(rf::kDatumVyst), read(rf::kSplatnost), withoutVat,
                          read(rf::kDPH, datafiles::kMissingValue), listrules::AmountColumnText(total),
                          read(rf::kZaplatena)});
    // A record counts only when its amount without VAT is an amount too; one
    // that is not counts as a total that is none.
    Currency unused;
    // Only whether it parses matters; the parsed value is thrown away, and the Spolu text is what
    // gets added.
    const bool withoutVatIsAmount = TryStrToCurr(withoutVat, unused);
    // For example, an "F" record with CenaBezDPH "abc" passes the missing value, so the first
    // label shows the error text until a later invoice rewrites it.
    totals.Add(listrules::GroupOfLetter(kindLetter), withoutVatIsAmount ? total : datafiles::kMissingValue);
  }
  totals.Finish();
  list.invoicesTotal = totals.InvoicesLabel();
  list.proFormaTotal = totals.ProFormaLabel();
  return list;
}

bool SupplierMatches(const std::string& supplier, const std::string& searchText) {
  // Without this guard, find("") would return 0 and every supplier would match.
  if (searchText.empty()) return false;
  return cp1250::UpperCase(supplier).find(cp1250::UpperCase(searchText)) != std::string::npos;
}

ReceivedSearchRows SearchReceivedInvoices(TCachedIniFile& file, const TStringList& sectionNames,
                                          const std::string& searchText) {
  ReceivedSearchRows result;
  for (int i = 1; i < sectionNames.Count(); ++i) {
    const std::string& section = sectionNames[i];
    // This is counted before the match test, so the count covers hits and misses alike.
    ++result.records;
    auto read = [&](const char* key, const char* missing = "") {
      return file.ReadString(section, key, missing);
    };
    const std::string supplier = read(rf::kDodavatelNF);
    // The supplier is read once and reused as the hit's fourth cell.
    if (!SupplierMatches(supplier, searchText)) continue;
    result.sections.push_back(section);
    result.cells.push_back({listrules::ShortKindLetter(read(rf::kDruhFakt)), read(rf::kPoradCislo),
                            read(rf::kCisloFakt), supplier, read(rf::kSplatnost),
                            listrules::AmountColumnText(read(rf::kSpolu, datafiles::kMissingValue)),
                            read(rf::kZaplatena)});
  }
  return result;
}

}  // namespace received
