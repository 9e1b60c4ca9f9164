/*
 * Reads, saves and erases received-invoice records through TCachedIniFile, and sums two amount
 * texts into a proposed total. A new record's number comes from the counter section. The counter
 * is written before the record, and then every value is written under the record's decimal section
 * name.
 */
#include "ReceivedInvoices.h"

#include "Currency.h"
#include "FormatSettings.h"

#include <cstdint>

namespace received {

namespace rf = datafiles::received;

ReceivedInvoice ReadReceivedInvoice(TCachedIniFile& file, const std::string& section) {
  ReceivedInvoice record;
  record.Section = section;
  // Keys are read in kKeys order, so Values[i] lines up with ReceivedField index i.
  for (std::size_t i = 0; i < kFieldCount; ++i) record.Values[i] = file.ReadString(section, rf::kKeys[i], "");
  return record;
}

std::string SaveReceivedInvoice(const std::string& path, const std::optional<std::string>& editedSection,
                                const ReceivedInvoice& values) {
  TCachedIniFile file(path);
  int64_t number;
  if (editedSection) {
    // An edited record keeps its own number; a name that is no integer throws here, before any
    // write.
    number = StrToInt(*editedSection);
  } else {
    // This is widened to 64 bits so the increment cannot overflow: counter "41" gives record 42,
    // while counter "2147483647" gives 2147483648 and is refused below.
    number = int64_t{StrToInt(file.ReadString(rf::kPoradie, rf::kIDFakt, rf::kIDFaktMissing))} + 1;
    // A number past the integer range could never be read back as one.
    if (number > INT32_MAX) throw EConvertError("'" + IntToStr(number) + "' is not a valid integer value");
    file.WriteString(rf::kPoradie, rf::kIDFakt, IntToStr(number));
  }
  const std::string section = IntToStr(number);
  for (std::size_t i = 0; i < kFieldCount; ++i) file.WriteString(section, rf::kKeys[i], values.Values[i]);
  return section;
}

void DeleteReceivedInvoice(const std::string& path, const std::string& section) {
  TCachedIniFile file(path);
  file.EraseSection(section);
}

ProposedTotal ProposeTotal(const std::string& withoutVat, const std::string& vat) {
  ProposedTotal result;
  Currency withoutVatAmount;
  Currency vatAmount;
  result.withoutVatIsAmount = TryStrToCurr(withoutVat, withoutVatAmount);
  result.vatIsAmount = TryStrToCurr(vat, vatAmount);
  // When either text fails, total stays empty and the flags tell the window which edit holds no
  // amount.
  if (result.withoutVatIsAmount && result.vatIsAmount)
    result.total = datafiles::AmountText(withoutVatAmount + vatAmount);
  return result;
}

}  // namespace received
