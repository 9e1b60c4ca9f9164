// The editor's control for each value of a document's header, in the order
// of datafiles::issued::kHeaderFields: an edit, or for the kind, the constant
// symbol and the payment form a combo box. Controls are reached through
// TForm3's members, so renaming one fails to compile instead of leaving a
// lookup that finds nothing. The typing limits stay in the core table.
// Constants; GUI thread uses them.
#pragma once

#include "IssuedInvoiceFields.h"
#include "editor/Unit3.h"

#include <QString>

#include <array>
#include <cstddef>

namespace editor {

using Header = IssuedInvoiceHeader<QString>;

struct HeaderControl {
  QString Header::*value;
  TEdit* TForm3::*edit;       // null where a combo box shows the value
  QComboBox* TForm3::*combo;  // null where an edit shows it
};

inline constexpr std::array<HeaderControl, datafiles::issued::kHeaderFieldCount> kHeaderControls = {{
    {&Header::OdberatelDruhFaktury, nullptr, &TForm3::ComboBox1},
    {&Header::DodavatelMeno, &TForm3::Edit10, nullptr},
    {&Header::DodavatelUlica, &TForm3::Edit14, nullptr},
    {&Header::DodavatelPSC, &TForm3::Edit15, nullptr},
    {&Header::DodavatelMesto, &TForm3::Edit16, nullptr},
    {&Header::DodavatelICO, &TForm3::Edit17, nullptr},
    {&Header::DodavatelDIC, &TForm3::Edit19, nullptr},
    {&Header::DodavatelICDIC, &TForm3::Edit23, nullptr},
    {&Header::DodavatelBanka, &TForm3::Edit18, nullptr},
    {&Header::DodavatelUcet, &TForm3::Edit20, nullptr},
    {&Header::OdberatelMeno, &TForm3::Edit2, nullptr},
    {&Header::OdberatelUlica, &TForm3::Edit3, nullptr},
    {&Header::OdberatelPSC, &TForm3::Edit5, nullptr},
    {&Header::OdberatelMesto, &TForm3::Edit4, nullptr},
    {&Header::OdberatelICO, &TForm3::Edit6, nullptr},
    {&Header::OdberatelDIC, &TForm3::Edit7, nullptr},
    {&Header::OdberatelICDIC, &TForm3::Edit24, nullptr},
    {&Header::OdberatelBanka, &TForm3::Edit21, nullptr},
    {&Header::OdberatelUcet, &TForm3::Edit22, nullptr},
    {&Header::KonstSymbol, nullptr, &TForm3::ComboBox2},
    {&Header::Objednavka, &TForm3::Edit8, nullptr},
    {&Header::Dodacilist, &TForm3::Edit9, nullptr},
    {&Header::FormaPlatby, nullptr, &TForm3::ComboBox3},
    {&Header::DatumVystavenia, &TForm3::Edit11, nullptr},
    {&Header::DatumPlatnosti, &TForm3::Edit12, nullptr},
    {&Header::DatumZdanPln, &TForm3::Edit13, nullptr},
}};

// Row i of both tables is one value, shown by exactly one control, and an
// edit exactly where the core table gives a typing limit.
consteval bool MatchesCoreTable() {
  for (std::size_t i = 0; i < kHeaderControls.size(); ++i) {
    const HeaderControl& control = kHeaderControls[i];
    const auto& field = datafiles::issued::kHeaderFields<QString>[i];
    if (control.value != field.value || (control.edit == nullptr) == (control.combo == nullptr) ||
        (control.edit != nullptr) != (field.maxLength > 0))
      return false;
  }
  return true;
}
static_assert(MatchesCoreTable());

}  // namespace editor
