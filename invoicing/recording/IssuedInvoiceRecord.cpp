/*
 * Writes an issued invoice or pro-forma into the data files. IssuedInvoiceValues flattens the
 * document into 81 strings that line up one to one with KeysInWriteOrder. RecordIssuedInvoice
 * writes each string under its key in the section named by the document number. It then stores
 * that number in the system file.
 */
#include "recording/IssuedInvoiceRecord.h"

#include "CachedIni.h"
#include "DataFiles.h"

// Order of the values: the row-count text, the header fields, five values per item (code, text,
// price without VAT, VAT rate, quantity), the three totals and the rounding note.
std::array<std::string, 81> IssuedInvoiceValues(const IssuedInvoiceDocument& document) {
  using datafiles::AmountText;
  std::array<std::string, 81> values;
  size_t n = 0;
  values[n++] = datafiles::issued::kRowCountText;
  for (const std::string& field : document.Header) values[n++] = field;
  for (const InvoiceItem& item : document.Items) {
    values[n++] = item.Kod;
    values[n++] = item.Text;
    values[n++] = AmountText(item.CenaBezDPH);
    values[n++] = datafiles::VatRateText(item.DphFactor);
    values[n++] = AmountText(item.Mnozstvo);
  }
  values[n++] = AmountText(document.TotalWithVat);
  values[n++] = AmountText(document.TotalWithoutVat);
  values[n++] = AmountText(document.VatAmount);
  values[n++] = document.RoundingNote;
  return values;
}

void RecordIssuedInvoice(const IssuedInvoiceDocument& document, const std::string& issuedFile,
                         const std::string& sysFile) {
  const std::array<std::string, 81> values = IssuedInvoiceValues(document);
  const std::array<std::string, 81>& keys = datafiles::issued::KeysInWriteOrder();
  {
    TCachedIniFile issued(issuedFile);
    // Value i goes under key i, so both arrays must keep the same order. Recording a number that
    // already exists rewrites the keys of that section.
    for (size_t i = 0; i < keys.size(); ++i) issued.WriteString(document.Number, keys[i], values[i]);
  }  // written here, when changed
  {
    TCachedIniFile sys(sysFile);
    // Stores the recorded number as the system file's invoice number entry.
    sys.WriteString(datafiles::nastavsys::kCisloFakt, datafiles::nastavsys::kCislo, document.Number);
  }
}
