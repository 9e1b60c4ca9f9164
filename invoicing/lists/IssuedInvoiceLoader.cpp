/*
 * Reads one issued document from vydane_fakt.cbi into an editor hand-over record. The loader
 * stores the number, reads the document's stored values through the INI file and spreads them over
 * the record's header fields, item rows and four totals, then raises the pending flag.
 */
#include "lists/IssuedInvoiceLoader.h"

#include "CachedIni.h"
#include "DataFiles.h"
#include "IssuedInvoiceReader.h"
#include "QtText.h"
#include "shared/SharedRecord.h"

namespace {

namespace issued = datafiles::issued;

void FillRecord(IssuedInvoiceHandOver& record, const issued::StoredViews& values) {
  auto text = [&](const std::string& key) { return ToQString(values[issued::ValueIndex(key)]); };
  for (const auto& field : issued::kHeaderFields<QString>) record.*field.value = text(field.key);
  // Item keys are built from the 1-based row and the column's field, so the values of row 1 land
  // in Rows[0].
  for (int row = 1; row <= kInvoiceItemRows; ++row) {
    for (size_t col = 0; col < issued::kItemFields.size(); ++col)
      record.Rows[static_cast<size_t>(row - 1)][col] =
          text(issued::ItemKey(row, issued::kItemFields[col].field));
  }
  QString* const totals[issued::kTotalCount] = {&record.SpoluZaFakt, &record.BezDPH, &record.DPH,
                                                &record.Zaokruhlenie};
  for (size_t i = 0; i < issued::kTotalCount; ++i) *totals[i] = text(issued::kTotalKeys[i]);
}

}  // namespace

bool LoadIssuedInvoiceForEditing(const QString& number, IssuedInvoiceHandOver& record, bool& pending) {
  // The number is stored before the empty check, so an empty row still leaves an empty section
  // name in the record.
  record.SectionName = number;
  if (number.isEmpty()) return false;
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  FillRecord(record, issued::ReadViewsForEditing(ini, ToCp1250(number)));
  pending = true;
  return true;
}
