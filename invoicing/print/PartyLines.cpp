/*
 * Builds the nine printed lines of one party from one table. Each entry pairs a fixed prefix with
 * the supplier's and the customer's header field. PartyLines walks the table in order and picks
 * one member per line by party.
 */
#include "print/PartyLines.h"

namespace {

using Header = IssuedInvoiceHeader<QString>;

struct PartyLine {
  const char* prefix;  // UTF-8
  QString Header::*supplier;
  QString Header::*customer;
};

// Entry order is the print order, which the reports' label tables index by line. Worked: a
// customer IČO "12345678" prints as "IČO:12345678". The first four entries have no prefix.
const PartyLine kLines[kPartyLineCount] = {
    {"", &Header::DodavatelMeno, &Header::OdberatelMeno},
    {"", &Header::DodavatelUlica, &Header::OdberatelUlica},
    {"", &Header::DodavatelPSC, &Header::OdberatelPSC},
    {"", &Header::DodavatelMesto, &Header::OdberatelMesto},
    {"IČO:", &Header::DodavatelICO, &Header::OdberatelICO},
    {"DIČ:", &Header::DodavatelDIC, &Header::OdberatelDIC},
    {"IČ DPH:", &Header::DodavatelICDIC, &Header::OdberatelICDIC},
    {"Banka:", &Header::DodavatelBanka, &Header::OdberatelBanka},
    {"Účet:", &Header::DodavatelUcet, &Header::OdberatelUcet},
};

}  // namespace

std::array<QString, kPartyLineCount> PartyLines(const Header& header, Party party) {
  std::array<QString, kPartyLineCount> lines;
  for (std::size_t i = 0; i < kPartyLineCount; ++i) {
    const PartyLine& line = kLines[i];
    lines[i] =
        QString::fromUtf8(line.prefix) + header.*(party == Party::Supplier ? line.supplier : line.customer);
  }
  return lines;
}
