// Received invoices in prijate_fakt.cbi: one record's eleven values, saving a
// new or changed record under its number, reading one back, and the total the
// recording window proposes from the amount without VAT and the VAT.
//
// The file starts with the counter section Poradie (IDFakt, the number given
// last); every other section is one record named by its number in decimal.
// Values are kept exactly as typed. Each function opens its own engine object
// on the file and releases it before returning, so a save is written when it
// returns. Texts are cp1250 byte strings. No Qt; one thread per call.
#pragma once

#include "CachedIni.h"
#include "DataFiles.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace received {

// The eleven values of a record, indexed in write order (datafiles::received::kKeys).
enum class ReceivedField : std::size_t {
  PoradCislo,
  CisloFakt,
  DruhFakt,
  DodavatelNF,
  CenaBezDPH,
  DPH,
  Spolu,
  DatumVyst,
  Splatnost,
  Zaplatena,
  Poznamka,
};
inline constexpr std::size_t kFieldCount = datafiles::received::kKeys.size();

struct ReceivedInvoice {
  std::string Section;  // the record's number as its section is named
  std::array<std::string, kFieldCount> Values;

  std::string& operator[](ReceivedField field) { return Values[static_cast<std::size_t>(field)]; }
  const std::string& operator[](ReceivedField field) const { return Values[static_cast<std::size_t>(field)]; }
};

// Reads the eleven values of a section; a missing key reads as empty.
ReceivedInvoice ReadReceivedInvoice(TCachedIniFile& file, const std::string& section);

// Writes the values into the file at path and returns the section written.
// editedSection empty: a new record, numbered IDFakt + 1 (a missing counter
// counts as 0), and the counter set to that number first, so a new file
// starts with Poradie. Otherwise the record of that number is rewritten in
// place and the counter left alone. A counter or section name that is no
// integer throws EConvertError before anything is written.
std::string SaveReceivedInvoice(const std::string& path, const std::optional<std::string>& editedSection,
                                const ReceivedInvoice& values);

// Erases a record's section (no such section: nothing changes).
void DeleteReceivedInvoice(const std::string& path, const std::string& section);

// The total proposed when the VAT edit is left: both texts must be amounts.
struct ProposedTotal {
  bool withoutVatIsAmount = true;
  bool vatIsAmount = true;
  std::string total;  // the sum as amount text when both are amounts
};
ProposedTotal ProposeTotal(const std::string& withoutVat, const std::string& vat);

}  // namespace received
