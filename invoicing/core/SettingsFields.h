// The tables of the settings the windows share beside the trader profile:
// the invoice texts and the VAT rate texts in nastav_sys.cbi and the three
// bank accounts in ucty.cbi. Each row gives the section and key, the member
// that holds the value while the program runs and, for the texts, the
// default and the typing limit of the settings window's edit (0: none).
//
// The tables are over the record that holds the values (any record with the
// members HlavText, PatText, DPH1 to DPH3 and banka1 to ucet3), so one table
// serves the loader, the settings windows and the tests. The main window's
// loader, the settings and accounts windows read them; no other place
// spells these keys. Constants; any thread.
#pragma once

#include "DataFiles.h"

#include <array>
#include <string>

namespace datafiles {

namespace nastavsys {

// No default: a missing key reads as the empty text.
inline const std::string kNoDefault;

template <typename Holder>
struct HeldText {
  const char* section;
  const char* key;
  decltype(Holder::HlavText) Holder::*value;
  const std::string* defaultValue;
  int maxLength;
};

// The texts above the items and below the totals, in write order.
template <typename Holder>
inline constexpr std::array<HeldText<Holder>, 2> kInvoiceTexts = {{
    {kSys, kHlavText, &Holder::HlavText, &kDefaultHlavText, kHlavTextMaxLength},
    {kSys, kPatText, &Holder::PatText, &kDefaultPatText, kPatTextMaxLength},
}};

// The three VAT rate texts, as typed, in write order.
template <typename Holder>
inline constexpr std::array<HeldText<Holder>, 3> kVatRates = {{
    {kDanPH, kDPH1, &Holder::DPH1, &kNoDefault, 0},
    {kDanPH, kDPH2, &Holder::DPH2, &kNoDefault, 0},
    {kDanPH, kDPH3, &Holder::DPH3, &kNoDefault, 0},
}};

}  // namespace nastavsys

namespace ucty {

template <typename Holder>
struct HeldAccountValue {
  const char* key;
  decltype(Holder::banka1) Holder::*value;
};

// Bank and account number of the three accounts, in write order. The file is
// written under kUcet and read under kUcetRead (sections match ignoring case).
template <typename Holder>
inline constexpr std::array<HeldAccountValue<Holder>, 6> kAccountFields = {{
    {kBanka1, &Holder::banka1},
    {kUcet1, &Holder::ucet1},
    {kBanka2, &Holder::banka2},
    {kUcet2, &Holder::ucet2},
    {kBanka3, &Holder::banka3},
    {kUcet3, &Holder::ucet3},
}};

}  // namespace ucty

}  // namespace datafiles
