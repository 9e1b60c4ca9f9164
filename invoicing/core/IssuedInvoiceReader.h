// Reading the recorded documents of vydane_fakt.cbi for editing, search or
// export: the numbers of all of them, and every stored value of one
// document's IssuedInvoice section, as stored, in the order of
// datafiles::issued::ValueKeys(). The lists' hand-over to the editor, the
// editor's duplicate check, the search and the export read documents through
// here, so a reopened document holds what was recorded.
//
// An item row stored with price, VAT rate and quantity all "0" is the row
// that does not count (recording writes "0" for empty amounts): those three
// come back empty. Any other row keeps its three values as stored, so a row
// at 0 % VAT or with a price of 0 reopens whole. cp1250 texts; no Qt; the
// caller owns the engine object; any thread.
#pragma once

#include "DataFiles.h"
#include "IssuedInvoiceFields.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

class TCachedIniFile;
class TStringList;

namespace datafiles::issued {

// The stored values of one document, indexed like ValueKeys().
using StoredValues = std::remove_cvref_t<decltype(ValueKeys())>;

// An item row's price, VAT rate and quantity as the editor takes them: all
// three emptied when all three are exactly "0", else left as stored.
template <class Text>
void ItemAmountsForEditing(Text& price, Text& rate, Text& quantity) {
  if (price != kZeroAmount || rate != kZeroAmount || quantity != kZeroAmount) return;
  price = rate = quantity = Text();
}

// The values of section (empty for a missing key) with each item row's
// amounts passed through ItemAmountsForEditing.
StoredValues ReadForEditing(TCachedIniFile& ini, const std::string& section);

// The same values as views into the engine's text, valid while ini is
// unchanged: a caller that converts them (the editor's hand-over) makes no
// copy of a value of megabytes on the way.
using StoredViews = std::array<std::string_view, std::tuple_size_v<StoredValues>>;
StoredViews ReadViewsForEditing(TCachedIniFile& ini, const std::string& section);

// The numbers of the recorded documents (the section names) in file order,
// as the engine gives them.
void ReadDocumentNumbers(TCachedIniFile& ini, TStringList& numbers);

// The position of key in ValueKeys() (the key as ValueKeys() spells it).
size_t ValueIndex(const std::string& key);

}  // namespace datafiles::issued
