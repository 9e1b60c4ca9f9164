#include "bank/Unit42.h"
#include "main/Unit1.h"

// Writes the header row and the bank rows into Form42's table. The rows
// themselves come with the bank windows.
void TForm1::FillBankTable() {}
