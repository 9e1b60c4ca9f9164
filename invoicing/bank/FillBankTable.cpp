// The bank table of TForm42, which the main window writes each time it is
// shown (TForm1::FillBankTable). The texts stand as the bank list has them,
// the trailing and double blanks included; the last two rows are not in code
// order.
#include "StringGrid.h"
#include "bank/Unit42.h"

#include <iterator>

namespace {

// Header and rows; an empty text is a cell set empty.
const char* const kBankTable[][5] = {
    {"Meno banky", "Znakový kód", "Kód banky", "Swift kód", "BIC"},
    {"Všeobecná úverová banka, a.s.", "SUBA", "0200", "SUBA", "SK"},
    {"Slovenská sporiteľňa, a.s.", "SLSP", "0900", "GIBA", "SK"},
    {"Národná banka Slovenska", "NBSL", "0720", "NBSB", "SK"},
    {"Tatra banka, a.s.", "TATR", "1100", "TATR", "SK"},
    {"UniBanka, a.s.", "SLPO", "1200", "UNCR", "SK"},
    {"Slovenská záručná a rozvojová  banka, a.s.", "SLZB", "3000", "SLZB", "SK"},
    {"ĽUDOVÁ BANKA, a.s. Bratislava", "LUBA", "3100", "LUBA", "SK"},
    {"ISTROBANKA, a.s.", "ISTR", "4900", "ISTR", "SK"},
    {"OTP Banka Slovensko, a.s. ", "INRB", "5200", "INRB", "SK"},
    {"Dexia banka Slovensko a.s.", "PKBA", "5600", "KOMA", "SK"},
    {"Prvá stavebná sporiteľňa, a.s.", "PSSP", "5900", "", ""},
    {"Poštová banka, a.s. ", "PABK", "6500", "POBN", "SK"},
    {"ING Bank N.V.,  pobočka Bratislava", "INGBSA", "7300", "INGB", "SK"},
    {"Československá obchodní banka, a.s.", "CEKOSA", "7500", "CEKO", "SK"},
    {"Wustenrot stavebná sporiteľňa, a.s.", "SPVW", "7930", "", ""},
    {"CALYON BANK SLOVAKIA, a.s.", "CRLYSA", "8020", "CRLY", "SK"},
    {"Commerzbank Aktiengesellschaft,", "COBASA", "8050", "COBA", "SK"},
    {"HVB Bank Slovakia a.s. ", "CABVSA", "8080", "BACX", "SK"},
    {"Komerční banka Bratislava, a.s.", "KOMBSA", "8100", "KOMB", "SK"},
    {"Banka Slovakia, a.s. Banská Bystrica", "BASL", "8120", "BSLO", "SK"},
    {"Citibank (Slovakia), a.s. Bratislava", "CITISA", "8130", "CITI", "SK"},
    {"ČSOB stavebná sporiteľňa, a.s.", "CSOBSA", "8170", "", ""},
    {"EXIMBANKA SR", "EXSR", "8160", "", ""},
};

}  // namespace

void WriteBankTable(TStringGrid& grid) {
  for (int row = 0; row < static_cast<int>(std::size(kBankTable)); ++row)
    for (int col = 0; col < 5; ++col) grid.SetCells(col, row, QString::fromUtf8(kBankTable[row][col]));
}
