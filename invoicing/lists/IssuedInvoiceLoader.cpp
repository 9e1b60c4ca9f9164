#include "lists/IssuedInvoiceLoader.h"

#include "CachedIni.h"
#include "DataFiles.h"
#include "IssuedInvoiceReader.h"
#include "QtText.h"
#include "ShowOnDemand.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"

namespace {

namespace issued = datafiles::issued;

void FillRecord(IssuedInvoiceHandOver& record, const issued::StoredValues& values) {
  auto text = [&](const char* key) { return ToQString(values[issued::ValueIndex(key)]); };
  IssuedInvoiceHandOver& r = record;
  const std::pair<QString*, const char*> fields[] = {
      {&r.OdberatelDruhFaktury, issued::kOdberatelDruhFaktury},
      {&r.DodavatelMeno, issued::kDodavatelMeno},
      {&r.DodavatelUlica, issued::kDodavatelUlica},
      {&r.DodavatelPSC, issued::kDodavatelPSC},
      {&r.DodavatelMesto, issued::kDodavatelMesto},
      {&r.DodavatelICO, issued::kDodavatelICO},
      {&r.DodavatelDIC, issued::kDodavatelDIC},
      {&r.DodavatelICDIC, issued::kDodavatelICDIC},
      {&r.DodavatelBanka, issued::kDodavatelBanka},
      {&r.DodavatelUcet, issued::kDodavatelUcet},
      {&r.OdberatelMeno, issued::kOdberatelMeno},
      {&r.OdberatelUlica, issued::kOdberatelUlica},
      {&r.OdberatelPSC, issued::kOdberatelPSC},
      {&r.OdberatelMesto, issued::kOdberatelMesto},
      {&r.OdberatelICO, issued::kOdberatelICO},
      {&r.OdberatelDIC, issued::kOdberatelDIC},
      {&r.OdberatelICDIC, issued::kOdberatelICDIC},
      {&r.OdberatelBanka, issued::kOdberatelBanka},
      {&r.OdberatelUcet, issued::kOdberatelUcet},
      {&r.KonstSymbol, issued::kKonstSymbol},
      {&r.Objednavka, issued::kObjednavka},
      {&r.Dodacilist, issued::kDodacilist},
      {&r.FormaPlatby, issued::kFormaPlatby},
      {&r.DatumVystavenia, issued::kDatumVystavenia},
      {&r.DatumPlatnosti, issued::kDatumPlatnosti},
      {&r.DatumZdanPln, issued::kDatumZdanPln},
      {&r.SpoluZaFakt, issued::kSpoluZaFakt},
      {&r.BezDPH, issued::kBezDPH},
      {&r.DPH, issued::kDPH},
      {&r.Zaokruhlenie, issued::kZaokruhlenie},
  };
  for (const auto& [field, key] : fields) *field = text(key);
  static constexpr issued::ItemField kColumns[kInvoiceItemColumns] = {
      issued::ItemField::Kod, issued::ItemField::Text, issued::ItemField::CenaBezDPH, issued::ItemField::DPH,
      issued::ItemField::Mnozstvo};
  for (int row = 1; row <= kInvoiceItemRows; ++row) {
    for (int col = 0; col < kInvoiceItemColumns; ++col) {
      record.Rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col)] =
          ToQString(values[issued::ValueIndex(issued::ItemKey(row, kColumns[col]))]);
    }
  }
}

}  // namespace

bool LoadIssuedInvoiceForEditing(const QString& number, IssuedInvoiceHandOver& record, bool& pending) {
  record.SectionName = number;
  if (number.isEmpty()) return false;
  TCachedIniFile ini(Form1->DataFilePath(datafiles::kVydaneFakt));
  FillRecord(record, issued::ReadForEditing(ini, ToCp1250(number)));
  pending = true;
  return true;
}

void OpenIssuedInvoiceEditor(QWidget* owner) {
  if (!Form3) ShowOnDemand(Form3, owner);
}
