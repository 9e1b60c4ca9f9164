// The names and value texts of Tarvisk's data files: every file, section and
// key the program reads or writes, their read defaults and the rules for the
// value texts. Code opening a data file uses these names, never literals of
// its own.
//
// A file lives in the data folder (TForm1::DataFolder + its name). Sections
// and keys are found ignoring case; a missing file, section or key, and an
// empty value, read as the default. Texts are cp1250 byte strings (the
// Slovak defaults are converted once, at start). No Qt; any thread.
#pragma once

#include "Currency.h"

#include <array>
#include <cstddef>
#include <string>

namespace datafiles {

// ---- the files ----
inline constexpr char kAdresar[] = "adresar.cbi";           // address book (AddressBookEntry)
inline constexpr char kVydaneFakt[] = "vydane_fakt.cbi";    // issued documents (IssuedInvoice)
inline constexpr char kPrijateFakt[] = "prijate_fakt.cbi";  // received invoices (ReceivedInvoice)
inline constexpr char kNastav[] = "nastav.cbi";             // trader profile, print font
inline constexpr char kNastavSys[] = "nastav_sys.cbi";      // texts, numbering, kind, VAT rates, last number
inline constexpr char kUcty[] = "ucty.cbi";                 // the trader's bank accounts
inline constexpr char kZaldat[] = "zaldat.dat";             // marker and comment of a backup directory

// The six data files a backup set holds beside kZaldat.
inline constexpr std::array<const char*, 6> kDataFiles = {kAdresar, kPrijateFakt, kVydaneFakt,
                                                          kUcty,    kNastav,      kNastavSys};

// ---- nastav.cbi ----
namespace nastav {
inline constexpr char kS1[] = "S1";  // TraderProfile
inline constexpr char kObchMeno[] = "ObchMeno";
inline constexpr char kUlica[] = "Ulica";
inline constexpr char kPSC[] = "PSC";
inline constexpr char kMesto[] = "Mesto";
inline constexpr char kICO[] = "ICO";
inline constexpr char kDIC[] = "DIC";
inline constexpr char kICDIC[] = "ICDIC";
// TraderProfileFields.h holds the table of the seven profile keys.
extern const std::string kDefaultObchMeno;  // "Obchodné meno"
extern const std::string kDefaultUlica;     // "Ulica"
extern const std::string kDefaultPSC;       // "PSC"
extern const std::string kDefaultMesto;     // "Mesto"
extern const std::string kDefaultICO;       // "ICO"
extern const std::string kDefaultDIC;       // "DIČ"
extern const std::string kDefaultICDIC;     // "IČ DPH"

inline constexpr char kTlac[] = "Tlac";  // print font
inline constexpr char kFont[] = "Font";  // face name; empty: the dialog's default font
}  // namespace nastav

// ---- nastav_sys.cbi ----
namespace nastavsys {
inline constexpr char kSys[] = "Sys";
inline constexpr char kHlavText[] = "HlavText";  // text above the items, at most 80 characters
inline constexpr char kPatText[] = "PatText";    // text below the totals, at most 90 characters
extern const std::string kDefaultHlavText;       // "Faktúrujeme Vám tento tovar a služby:"
extern const std::string kDefaultPatText;        // "Za každý deň omeškania ..."
inline constexpr int kHlavTextMaxLength = 80;
inline constexpr int kPatTextMaxLength = 90;

inline constexpr char kCislovanie[] = "Cislovanie";  // numbering switch
inline constexpr char kCislo[] = "cislo";            // key of kCislovanie and of kCisloFakt
inline constexpr char kNumberingOn[] = "A";          // exactly "A" (case-sensitive) is on
inline constexpr char kNumberingOff[] = "N";

inline constexpr char kFirst[] = "First";        // kind preselected for a new document
inline constexpr char kFirstBox[] = "FirstBox";  // "P", "F" or "D"; empty means "P"

inline constexpr char kDanPH[] = "DanPH";  // the three VAT rate texts, as typed
inline constexpr char kDPH1[] = "DPH1";
inline constexpr char kDPH2[] = "DPH2";
inline constexpr char kDPH3[] = "DPH3";

inline constexpr char kCisloFakt[] = "Cislo_fakt";  // number of the document recorded last (key kCislo)
}  // namespace nastavsys

// Letters of the document kinds in [First] FirstBox and their texts in
// IssuedInvoice OdberatelDruhFaktury and ReceivedInvoice DruhFakt.
namespace kind {
inline constexpr char kProForma[] = "P";
inline constexpr char kInvoice[] = "F";
inline constexpr char kTaxDocument[] = "D";
extern const std::string kProFormaText;     // "Predfaktúra"
extern const std::string kInvoiceText;      // "Faktúra"
extern const std::string kTaxDocumentText;  // "Daňový doklad"
// The three texts in the order of the editor's kind box: P, F, D.
extern const std::array<std::string, 3> kKindTexts;
}  // namespace kind

// ---- ucty.cbi ----
namespace ucty {
inline constexpr char kUcet[] = "ucet";      // the section as written
inline constexpr char kUcetRead[] = "Ucet";  // the same section as the profile loader names it
inline constexpr char kBanka1[] = "banka1";
inline constexpr char kUcet1[] = "ucet1";
inline constexpr char kBanka2[] = "banka2";
inline constexpr char kUcet2[] = "ucet2";
inline constexpr char kBanka3[] = "banka3";
inline constexpr char kUcet3[] = "ucet3";
// SettingsFields.h holds the table of the six keys.
}  // namespace ucty

// ---- vydane_fakt.cbi: one IssuedInvoice section per document number ----
namespace issued {
inline constexpr char kPocetRiadkov[] = "PocetRiadkov";  // always kRowCountText
inline constexpr char kRowCountText[] = "10";
inline constexpr char kOdberatelDruhFaktury[] = "OdberatelDruhFaktury";
inline constexpr char kDodavatelMeno[] = "DodavatelMeno";
inline constexpr char kDodavatelUlica[] = "DodavatelUlica";
inline constexpr char kDodavatelPSC[] = "DodavatelPSC";
inline constexpr char kDodavatelMesto[] = "DodavatelMesto";
inline constexpr char kDodavatelICO[] = "DodavatelICO";
inline constexpr char kDodavatelDIC[] = "DodavatelDIC";
inline constexpr char kDodavatelICDIC[] = "DodavatelICDIC";
inline constexpr char kDodavatelBanka[] = "DodavatelBanka";
inline constexpr char kDodavatelUcet[] = "DodavatelUcet";
inline constexpr char kOdberatelMeno[] = "OdberatelMeno";
inline constexpr char kOdberatelUlica[] = "OdberatelUlica";
inline constexpr char kOdberatelPSC[] = "OdberatelPSC";
inline constexpr char kOdberatelMesto[] = "OdberatelMesto";
inline constexpr char kOdberatelICO[] = "OdberatelICO";
inline constexpr char kOdberatelDIC[] = "OdberatelDIC";
inline constexpr char kOdberatelICDIC[] = "OdberatelICDIC";
inline constexpr char kOdberatelBanka[] = "OdberatelBanka";
inline constexpr char kOdberatelUcet[] = "OdberatelUcet";
inline constexpr char kKonstSymbol[] = "KonstSymbol";
inline constexpr char kObjednavka[] = "Objednavka";
inline constexpr char kDodacilist[] = "Dodacilist";
inline constexpr char kFormaPlatby[] = "FormaPlatby";
inline constexpr char kDatumVystavenia[] = "DatumVystavenia";
inline constexpr char kDatumPlatnosti[] = "DatumPlatnosti";
inline constexpr char kDatumZdanPln[] = "DatumZdanPln";
inline constexpr char kSpoluZaFakt[] = "SpoluZaFakt";    // total with VAT, rounded (amount text)
inline constexpr char kBezDPH[] = "BezDPH";              // total without VAT (amount text)
inline constexpr char kDPH[] = "DPH";                    // VAT total (amount text)
inline constexpr char kZaokruhlenie[] = "Zaokruhlenie";  // rounding note or empty
// The four payment forms kFormaPlatby holds: "Prevodný príkaz", "Hotovosť",
// "Dobierka", "Poštová poukážka".
extern const std::array<std::string, 4> kPaymentForms;

inline constexpr int kItemRows = 10;
inline constexpr int kCodeMaxLength = 6;
inline constexpr int kTextMaxLength = 45;
enum class ItemField { Kod, Text, CenaBezDPH, DPH, Mnozstvo };
// The field names in the order of ItemField.
inline constexpr std::array<const char*, 5> kItemFieldNames = {"Kod", "Text", "CenaBezDPH", "DPH",
                                                               "Mnozstvo"};
// "Riadok" + row (1 to 10) + the field's name, e.g. "Riadok3CenaBezDPH".
std::string ItemKey(int row, ItemField field);

// How many values a recording stores: PocetRiadkov, the header fields, five
// per item row, the totals and the rounding note. IssuedInvoiceFields.h holds
// the table of them.
inline constexpr size_t kHeaderFieldCount = 26;
inline constexpr size_t kItemFieldCount = 5;
inline constexpr size_t kTotalCount = 4;
inline constexpr size_t kValueCount = 1 + kHeaderFieldCount + kItemRows * kItemFieldCount + kTotalCount;
}  // namespace issued

// ---- prijate_fakt.cbi: counter section, then one ReceivedInvoice per number ----
namespace received {
inline constexpr char kPoradie[] = "Poradie";  // always the first section; lists skip it
inline constexpr char kIDFakt[] = "IDFakt";    // last number given, decimal
inline constexpr char kIDFaktMissing[] = "0";  // what a missing counter counts as
inline constexpr char kPoradCislo[] = "PoradCislo";
inline constexpr char kCisloFakt[] = "CisloFakt";
inline constexpr char kDruhFakt[] = "DruhFakt";
inline constexpr char kDodavatelNF[] = "DodavatelNF";
inline constexpr char kCenaBezDPH[] = "CenaBezDPH";
inline constexpr char kDPH[] = "DPH";
inline constexpr char kSpolu[] = "Spolu";
inline constexpr char kDatumVyst[] = "DatumVyst";
inline constexpr char kSplatnost[] = "Splatnost";
inline constexpr char kZaplatena[] = "Zaplatena";
inline constexpr char kPoznamka[] = "Poznamka";
inline constexpr std::array<const char*, 11> kKeys = {kPoradCislo, kCisloFakt, kDruhFakt, kDodavatelNF,
                                                      kCenaBezDPH, kDPH,       kSpolu,    kDatumVyst,
                                                      kSplatnost,  kZaplatena, kPoznamka};
}  // namespace received

// ---- adresar.cbi: one AddressBookEntry per company name (at most 30) ----
namespace adresar {
inline constexpr int kNameMaxLength = 30;
inline constexpr char kAdresaFirmy[] = "AdresaFirmy";
inline constexpr char kMestoFirmy[] = "MestoFirmy";
inline constexpr char kPSCFirmy[] = "PSCFirmy";
inline constexpr char kICOFirmy[] = "ICOFirmy";
inline constexpr char kDICFirmy[] = "DICFirmy";
inline constexpr char kICDICFirmy[] = "ICDICFirmy";
inline constexpr char kBankaFirmy[] = "BankaFirmy";
inline constexpr char kUcetFirmy[] = "UcetFirmy";
inline constexpr char kTelefonFirmy[] = "TelefonFirmy";
inline constexpr char kMobilFirmy[] = "MobilFirmy";
inline constexpr char kEmailFirmy[] = "EmailFirmy";
inline constexpr char kWwwFirmy[] = "WwwFirmy";
inline constexpr char kKontaktFirmy[] = "KontaktFirmy";
// The one table of an entry's values: each key in write order (its place in
// AddressBookEntry::Values) with the longest value the entry window accepts.
struct Key {
  const char* name;
  int maxLength;
};
inline constexpr std::array<Key, 13> kKeys = {{
    {kAdresaFirmy, 30},
    {kMestoFirmy, 20},
    {kPSCFirmy, 6},
    {kICOFirmy, 17},
    {kDICFirmy, 17},
    {kICDICFirmy, 17},
    {kBankaFirmy, 17},
    {kUcetFirmy, 18},
    {kTelefonFirmy, 30},
    {kMobilFirmy, 30},
    {kEmailFirmy, 50},
    {kWwwFirmy, 50},
    {kKontaktFirmy, 30},
}};
}  // namespace adresar

// ---- zaldat.dat (backup directories only) ----
namespace zaldat {
inline constexpr char kData[] = "Data";
inline constexpr char kInf[] = "Inf";  // the backup's comment
extern const std::string kDefaultInf;  // "Načítaná záloha"
}  // namespace zaldat

// ---- value texts ----

// What the lists show for a missing key.
inline constexpr char kMissingValue[] = "?";
// The stored text of an empty item amount (and of a row that does not count).
inline constexpr char kZeroAmount[] = "0";

// An amount as the program writes it: rounded to four decimals, as few
// decimals as needed, decimal comma, no grouping ("1250,5", "19", "0").
std::string AmountText(Currency amount);
// The stored VAT rate of an item from its factor 1 + rate/100: the rate in
// percent as an amount text ("19", "10", "0"); a factor of 0 (a row that does
// not count) stores "0".
std::string VatRateText(Currency factor);
// An item amount read for editing or export: an exact "0" becomes empty.
std::string ItemAmountForEditing(const std::string& stored);

}  // namespace datafiles
