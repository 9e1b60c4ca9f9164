// The issued document of the recording fixtures (recording/first_*.cbi) and
// a helper for item records, shared by the recording tests with and without
// windows. No Qt.
#pragma once

#include "Cp1250.h"
#include "Currency.h"
#include "InvoiceCalculation.h"
#include "IssuedInvoiceRecord.h"

#include <iterator>
#include <string>

namespace sample_document {

inline std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

inline InvoiceItem Item(const char* kod, const char* text, const char* price, const char* factor,
                        const char* quantity) {
  InvoiceItem item;
  item.Kod = Cp(kod);
  item.Text = Cp(text);
  item.CenaBezDPH = StrToCurr(price);
  item.DphFactor = StrToCurr(factor);
  item.Mnozstvo = StrToCurr(quantity);
  item.Zaklad = item.CenaBezDPH * item.Mnozstvo;
  return item;
}

// The document of the fixtures: two counting rows (10 % and 19 %), a third
// row with code and text only, seven empty rows.
inline IssuedInvoiceDocument SampleDocument() {
  IssuedInvoiceDocument d;
  d.Number = "2005001";
  const char* header[] = {"Faktúra",         "Bravik s.r.o.",
                          "Hlavná 12",       "04001",
                          "Košice",          "12345678",
                          "2020123456",      "SK2020123456",
                          "Tatra banka",     "2620123456/1100",
                          "Ďurčo & syn",     "Mierová 5",
                          "82105",           "Bratislava",
                          "87654321",        "2021987654",
                          "SK2021987654",    "VÚB",
                          "1234567/0200",    "0008  - platby za tovar",
                          "OBJ-7",           "DL 15",
                          "Prevodný príkaz", "12.1.2005",
                          "26.1.2005",       "12.1.2005"};
  for (size_t i = 0; i < std::size(header); ++i)
    d.Header.*datafiles::issued::kHeaderFields<std::string>[i].value = Cp(header[i]);
  d.Items[0] = Item("A1", "Stolička kancelárska", "1250,5", "1,1", "2");
  d.Items[1] = Item("B2", "Montáž", "10,33", "1,19", "1,5");
  d.Items[2] = Item("C3", "Poznámka bez ceny", "0", "0", "0");
  d.TotalWithVat = StrToCurr("2769");
  d.TotalWithoutVat = StrToCurr("2516,49");
  d.VatAmount = StrToCurr("253");
  d.RoundingNote = Cp("[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o 0,49 Sk]");
  return d;
}

}  // namespace sample_document
