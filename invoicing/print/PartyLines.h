// What the invoice report and the cash receipt print of a document's
// supplier and of its customer, line by line: the name, the street, the post
// code and the city, then "IČO:", "DIČ:", "IČ DPH:", "Banka:" and "Účet:",
// each followed by its value without a blank. The one table of those lines:
// each report puts them into labels of its own, the receipt only the first
// seven (it prints no bank lines). Plain functions; GUI thread (QString).
#pragma once

#include "IssuedInvoiceFields.h"

#include <QString>

#include <array>
#include <cstddef>

enum class Party { Supplier, Customer };

inline constexpr std::size_t kPartyLineCount = 9;
// The lines without the bank and the account.
inline constexpr std::size_t kPartyLinesWithoutBank = 7;

// The lines of one party of the header, in the order above.
std::array<QString, kPartyLineCount> PartyLines(const IssuedInvoiceHeader<QString>& header, Party party);
