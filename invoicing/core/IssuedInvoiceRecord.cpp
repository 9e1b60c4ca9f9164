/*
 * Lays out one document's values in exactly the order of KeysInWriteOrder(), then writes them and
 * afterwards the document number, each through its own engine object. Because the issued file's
 * object is released before the settings file is opened, a failure in the first write happens
 * before the second file is touched.
 */
#include "IssuedInvoiceRecord.h"

#include "CachedIni.h"
#include "DataFiles.h"

namespace issued = datafiles::issued;

std::array<std::string, issued::kValueCount> IssuedInvoiceValues(const IssuedInvoiceDocument& document) {
  using datafiles::AmountText;
  std::array<std::string, issued::kValueCount> values;
  size_t n = 0;
  values[n++] = issued::kRowCountText;
  for (const auto& field : issued::kHeaderFields<std::string>) values[n++] = document.Header.*field.value;
  // Items follow kItemFields order within each row, so row r starts at ItemRowStart(r), as the
  // readers expect.
  for (const InvoiceItem& item : document.Items) {
    for (const issued::ItemFieldEntry& entry : issued::kItemFields) {
      switch (entry.field) {
        case issued::ItemField::Kod:
          values[n++] = item.Kod;
          break;
        case issued::ItemField::Text:
          values[n++] = item.Text;
          break;
        case issued::ItemField::CenaBezDPH:
          values[n++] = AmountText(item.CenaBezDPH);
          break;
        case issued::ItemField::DPH:
          values[n++] = datafiles::VatRateText(item.DphFactor);
          break;
        case issued::ItemField::Mnozstvo:
          values[n++] = AmountText(item.Mnozstvo);
          break;
      }
    }
  }
  // In the order of issued::kTotalKeys.
  values[n++] = AmountText(document.TotalWithVat);
  values[n++] = AmountText(document.TotalWithoutVat);
  values[n++] = AmountText(document.VatAmount);
  values[n++] = document.RoundingNote;
  return values;
}

void RecordIssuedInvoice(const IssuedInvoiceDocument& document, const std::string& issuedFile,
                         const std::string& sysFile) {
  const auto values = IssuedInvoiceValues(document);
  const auto& keys = issued::KeysInWriteOrder();
  {
    // Released at the closing brace, which does the write, so any failure there comes before
    // sysFile is opened.
    TCachedIniFile issuedIni(issuedFile);
    // Key i and value i come from the same order, so each value lands under its own key.
    for (size_t i = 0; i < keys.size(); ++i) issuedIni.WriteString(document.Number, keys[i], values[i]);
  }  // written here, when changed
  {
    TCachedIniFile sys(sysFile);
    sys.WriteString(datafiles::nastavsys::kCisloFakt, datafiles::nastavsys::kCislo, document.Number);
  }
}
