// The one table of an issued document's stored values: every key of its
// IssuedInvoice section in vydane_fakt.cbi, where the value lives in a
// document record and, where the editor has one, the length limit of the
// control that edits it. The editor, recording, the hand-over from the lists
// and every reader of recorded documents take keys, places and limits from
// here; no other place spells them.
//
// A document's header (the 26 texts before its items) is one record type
// for any text type: IssuedInvoiceHeader<std::string> holds cp1250 bytes in
// the libraries without Qt, IssuedInvoiceHeader<QString> the texts of the
// windows (the main window's CurrentInvoice fields and the hand-over). The
// tables are constants; any thread.
#pragma once

#include "DataFiles.h"

#include <array>
#include <cstddef>
#include <string>

template <typename Text>
struct IssuedInvoiceHeader {
  Text OdberatelDruhFaktury;
  Text DodavatelMeno, DodavatelUlica, DodavatelPSC, DodavatelMesto, DodavatelICO, DodavatelDIC,
      DodavatelICDIC, DodavatelBanka, DodavatelUcet;
  Text OdberatelMeno, OdberatelUlica, OdberatelPSC, OdberatelMesto, OdberatelICO, OdberatelDIC,
      OdberatelICDIC, OdberatelBanka, OdberatelUcet;
  Text KonstSymbol, Objednavka, Dodacilist, FormaPlatby;
  Text DatumVystavenia, DatumPlatnosti, DatumZdanPln;

  bool operator==(const IssuedInvoiceHeader&) const = default;
};

namespace datafiles::issued {

// One header value: its key, its member in the header record and the typing
// limit of the editor's edit that shows it (0 for the three values the
// editor shows in combo boxes, whose texts come from their lists).
template <typename Text>
struct HeaderField {
  const char* key;
  Text IssuedInvoiceHeader<Text>::*value;
  int maxLength;
};

// The header values in write order.
template <typename Text>
inline constexpr std::array<HeaderField<Text>, kHeaderFieldCount> kHeaderFields = {{
    {kOdberatelDruhFaktury, &IssuedInvoiceHeader<Text>::OdberatelDruhFaktury, 0},
    {kDodavatelMeno, &IssuedInvoiceHeader<Text>::DodavatelMeno, 30},
    {kDodavatelUlica, &IssuedInvoiceHeader<Text>::DodavatelUlica, 30},
    {kDodavatelPSC, &IssuedInvoiceHeader<Text>::DodavatelPSC, 6},
    {kDodavatelMesto, &IssuedInvoiceHeader<Text>::DodavatelMesto, 20},
    {kDodavatelICO, &IssuedInvoiceHeader<Text>::DodavatelICO, 17},
    {kDodavatelDIC, &IssuedInvoiceHeader<Text>::DodavatelDIC, 17},
    {kDodavatelICDIC, &IssuedInvoiceHeader<Text>::DodavatelICDIC, 17},
    {kDodavatelBanka, &IssuedInvoiceHeader<Text>::DodavatelBanka, 17},
    {kDodavatelUcet, &IssuedInvoiceHeader<Text>::DodavatelUcet, 18},
    {kOdberatelMeno, &IssuedInvoiceHeader<Text>::OdberatelMeno, 30},
    {kOdberatelUlica, &IssuedInvoiceHeader<Text>::OdberatelUlica, 30},
    {kOdberatelPSC, &IssuedInvoiceHeader<Text>::OdberatelPSC, 6},
    {kOdberatelMesto, &IssuedInvoiceHeader<Text>::OdberatelMesto, 20},
    {kOdberatelICO, &IssuedInvoiceHeader<Text>::OdberatelICO, 17},
    {kOdberatelDIC, &IssuedInvoiceHeader<Text>::OdberatelDIC, 17},
    {kOdberatelICDIC, &IssuedInvoiceHeader<Text>::OdberatelICDIC, 17},
    {kOdberatelBanka, &IssuedInvoiceHeader<Text>::OdberatelBanka, 17},
    {kOdberatelUcet, &IssuedInvoiceHeader<Text>::OdberatelUcet, 18},
    {kKonstSymbol, &IssuedInvoiceHeader<Text>::KonstSymbol, 0},
    {kObjednavka, &IssuedInvoiceHeader<Text>::Objednavka, 10},
    {kDodacilist, &IssuedInvoiceHeader<Text>::Dodacilist, 15},
    {kFormaPlatby, &IssuedInvoiceHeader<Text>::FormaPlatby, 0},
    {kDatumVystavenia, &IssuedInvoiceHeader<Text>::DatumVystavenia, 15},
    {kDatumPlatnosti, &IssuedInvoiceHeader<Text>::DatumPlatnosti, 15},
    {kDatumZdanPln, &IssuedInvoiceHeader<Text>::DatumZdanPln, 15},
}};

// The header with every text converted, e.g. from QString to cp1250 bytes.
template <typename To, typename From, typename Convert>
IssuedInvoiceHeader<To> ConvertHeader(const IssuedInvoiceHeader<From>& from, Convert convert) {
  IssuedInvoiceHeader<To> to;
  for (size_t i = 0; i < kHeaderFieldCount; ++i)
    to.*kHeaderFields<To>[i].value = convert(from.*kHeaderFields<From>[i].value);
  return to;
}

// The document number is the section's name, not a key; the editor's number
// edit takes at most this many characters, and its constant-symbol combo
// this many typed ones.
inline constexpr int kNumberMaxLength = 14;
inline constexpr int kKonstSymbolTypedMaxLength = 30;

// The five values of an item row, in write order, with the most characters
// the calculation keeps of the grid cell (0: an amount, kept whole).
struct ItemFieldEntry {
  ItemField field;
  int maxLength;
};
inline constexpr std::array<ItemFieldEntry, kItemFieldCount> kItemFields = {{
    {ItemField::Kod, kCodeMaxLength},
    {ItemField::Text, kTextMaxLength},
    {ItemField::CenaBezDPH, 0},
    {ItemField::DPH, 0},
    {ItemField::Mnozstvo, 0},
}};

// The keys after the items: three totals (amount texts) and the rounding note.
inline constexpr std::array<const char*, kTotalCount> kTotalKeys = {kSpoluZaFakt, kBezDPH, kDPH,
                                                                    kZaokruhlenie};

// The position of an item row's (1 to 10) first value in write order.
constexpr size_t ItemRowStart(int row) { return 1 + kHeaderFieldCount + (row - 1) * kItemFieldCount; }

// Every key of a recording, in write order.
const std::array<std::string, kValueCount>& KeysInWriteOrder();
// The keys a reader takes (all but PocetRiadkov), in write order.
const std::array<std::string, kValueCount - 1>& ValueKeys();

}  // namespace datafiles::issued
