/*
 * Defines the cp1250 default and kind texts the header declares, each converted from a UTF-8
 * literal once during static initialization, plus the helpers that build item keys and the stored
 * amount and VAT-rate texts.
 */
#include "DataFiles.h"

#include "Cp1250.h"

namespace datafiles {

namespace nastav {
const std::string kDefaultObchMeno = cp1250::FromUtf8("Obchodné meno");
const std::string kDefaultUlica = "Ulica";
const std::string kDefaultPSC = "PSC";
const std::string kDefaultMesto = "Mesto";
const std::string kDefaultICO = "ICO";
const std::string kDefaultDIC = cp1250::FromUtf8("DIČ");
const std::string kDefaultICDIC = cp1250::FromUtf8("IČ DPH");
}  // namespace nastav

namespace nastavsys {
const std::string kDefaultHlavText = cp1250::FromUtf8("Faktúrujeme Vám tento tovar a služby:");
const std::string kDefaultPatText =
    cp1250::FromUtf8("Za každý deň omeškania platnosti faktúry Vám budeme účtovať 0,01% z fakt. sumy.");
}  // namespace nastavsys

namespace kind {
const std::string kProFormaText = cp1250::FromUtf8("Predfaktúra");
const std::string kInvoiceText = cp1250::FromUtf8("Faktúra");
const std::string kTaxDocumentText = cp1250::FromUtf8("Daňový doklad");
// Copies the three texts above, which works because objects defined in one file are initialized in
// the order they appear.
const std::array<std::string, 3> kKindTexts = {kProFormaText, kInvoiceText, kTaxDocumentText};
}  // namespace kind

namespace zaldat {
const std::string kDefaultInf = cp1250::FromUtf8("Načítaná záloha");
}  // namespace zaldat

namespace issued {

const std::array<std::string, 4> kPaymentForms = {cp1250::FromUtf8("Prevodný príkaz"),
                                                  cp1250::FromUtf8("Hotovosť"), "Dobierka",
                                                  cp1250::FromUtf8("Poštová poukážka")};

std::string ItemKey(int row, ItemField field) {
  return "Riadok" + std::to_string(row) + kItemFieldNames[static_cast<size_t>(field)];
}
}  // namespace issued

std::string AmountText(Currency amount) { return CurrToStr(amount); }

std::string VatRateText(Currency factor) {
  // Recovers the rate from the factor: 1.19 gives 1.19 × 100 − 100 = 19, written "19".
  if (factor == Currency()) return kZeroAmount;
  return CurrToStr(Currency::FromExtended(factor.ToExtended() * 100 - 100));
}

std::string ItemAmountForEditing(const std::string& stored) {
  // Only the exact text "0" is blanked; "0,0" or "00" come back unchanged.
  return stored == kZeroAmount ? std::string() : stored;
}

}  // namespace datafiles
