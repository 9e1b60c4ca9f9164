// The one table of the trader profile: every key of section S1 in nastav.cbi
// in write order, the supplier value of a document it fills (the profile is
// read into the supplier fields a new document starts from), its default
// when the key is missing, and the typing limit of the profile window's edit
// (0: none). The main window's loader, the profile window and the editor
// take keys, places and limits from here. Constants; any thread.
#pragma once

#include "DataFiles.h"
#include "IssuedInvoiceFields.h"

#include <array>
#include <cstddef>
#include <string>

namespace datafiles::nastav {

template <typename Text>
struct ProfileField {
  const char* key;
  Text IssuedInvoiceHeader<Text>::*value;
  const std::string* defaultValue;
  int maxLength;
};

inline constexpr std::size_t kProfileFieldCount = 7;

template <typename Text>
inline constexpr std::array<ProfileField<Text>, kProfileFieldCount> kProfileFields = {{
    {kObchMeno, &IssuedInvoiceHeader<Text>::DodavatelMeno, &kDefaultObchMeno, 30},
    {kUlica, &IssuedInvoiceHeader<Text>::DodavatelUlica, &kDefaultUlica, 30},
    {kPSC, &IssuedInvoiceHeader<Text>::DodavatelPSC, &kDefaultPSC, 6},
    {kMesto, &IssuedInvoiceHeader<Text>::DodavatelMesto, &kDefaultMesto, 20},
    {kICO, &IssuedInvoiceHeader<Text>::DodavatelICO, &kDefaultICO, 17},
    {kDIC, &IssuedInvoiceHeader<Text>::DodavatelDIC, &kDefaultDIC, 17},
    {kICDIC, &IssuedInvoiceHeader<Text>::DodavatelICDIC, &kDefaultICDIC, 0},
}};

}  // namespace datafiles::nastav
