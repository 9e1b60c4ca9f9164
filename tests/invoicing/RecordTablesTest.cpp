// The tables of the trader profile, the invoice and VAT rate texts and the
// bank accounts, each driven the way the windows drive it: a record filled in
// by hand, member by member, is written through its table as bytes written
// out by hand, and those bytes read back through it give each member its own
// value. So a row that names another row's member fails here.
#include "DataFiles.h"
#include "IniFile.h"
#include "IssuedInvoiceFields.h"
#include "SettingsFields.h"
#include "TraderProfileFields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace df = datafiles;

// A record with the members the settings tables name, as cp1250 texts.
struct Settings {
  // Members that the invoice-text and VAT-rate tables point at; the tests reach them only through
  // the pointers to members that the table rows hold.
  std::string HlavText, PatText, DPH1, DPH2, DPH3;
  std::string banka1, ucet1, banka2, ucet2, banka3, ucet3;
  // The defaulted equality compares all eleven members, so a row that writes or reads the wrong
  // member makes a whole-record comparison fail.
  bool operator==(const Settings&) const = default;
};

class RecordTablesTest : public ::testing::Test {
 protected:
  // Each test gets its own folder named after the test, emptied first, so bytes left from an
  // earlier run cannot reach the byte comparisons.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("record-tables-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* file) const { return (dir_ / file).string(); }
  // Reads the file in binary mode, so the CRLF line ends TIniFile writes are compared exactly as
  // stored.
  std::string Bytes(const char* file) const {
    std::ifstream in(Path(file), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
};

// The trader profile as a person fills it in.
IssuedInvoiceHeader<std::string> Profile() {
  IssuedInvoiceHeader<std::string> profile;
  profile.DodavatelMeno = "Tarvisk s.r.o.";
  profile.DodavatelUlica = "Hlavn\xE1 1";
  profile.DodavatelPSC = "811 01";
  profile.DodavatelMesto = "Bratislava";
  profile.DodavatelICO = "12345678";
  profile.DodavatelDIC = "2020123456";
  profile.DodavatelICDIC = "SK2020123456";
  return profile;
}

// The profile is one [S1] section with its keys in table order, CRLF line ends and no blank line
// after the last key.
const std::string kProfileBytes =
    "[S1]\r\nObchMeno=Tarvisk s.r.o.\r\nUlica=Hlavn\xE1 1\r\nPSC=811 01\r\nMesto=Bratislava\r\n"
    "ICO=12345678\r\nDIC=2020123456\r\nICDIC=SK2020123456\r\n";

TEST_F(RecordTablesTest, TraderProfileIsWrittenAndReadMemberByMember) {
  const auto& table = df::nastav::kProfileFields<std::string>;
  const IssuedInvoiceHeader<std::string> written = Profile();
  {
    TIniFile ini(Path(df::kNastav));
    // Every profile row is written under the single section kS1; the rows give only the key and
    // the member.
    for (const auto& field : table) ini.WriteString(df::nastav::kS1, field.key, written.*field.value);
  }
  EXPECT_EQ(Bytes(df::kNastav), kProfileBytes);

  IssuedInvoiceHeader<std::string> read;
  const TIniFile ini(Path(df::kNastav));
  for (const auto& field : table)
    read.*field.value = ini.ReadString(df::nastav::kS1, field.key, *field.defaultValue);
  EXPECT_EQ(read.DodavatelMeno, "Tarvisk s.r.o.");
  EXPECT_EQ(read.DodavatelUlica, "Hlavn\xE1 1");
  EXPECT_EQ(read.DodavatelPSC, "811 01");
  EXPECT_EQ(read.DodavatelMesto, "Bratislava");
  EXPECT_EQ(read.DodavatelICO, "12345678");
  EXPECT_EQ(read.DodavatelDIC, "2020123456");
  EXPECT_EQ(read.DodavatelICDIC, "SK2020123456");
  // Both records start default-constructed, so equality holds only if the table touches no member
  // beyond the seven checked above.
  EXPECT_EQ(read, written) << "no member beyond the seven is filled";
}

TEST_F(RecordTablesTest, MissingProfileKeysReadAsTheirDefaults) {
  IssuedInvoiceHeader<std::string> read;
  // Nothing was written in this test's folder, so every key is missing and each member takes the
  // default its row points at.
  const TIniFile ini(Path(df::kNastav));
  for (const auto& field : df::nastav::kProfileFields<std::string>)
    read.*field.value = ini.ReadString(df::nastav::kS1, field.key, *field.defaultValue);
  EXPECT_EQ(read.DodavatelMeno, "Obchodn\xE9 meno");
  EXPECT_EQ(read.DodavatelPSC, "PSC");
  EXPECT_EQ(read.DodavatelDIC, "DI\xC8");
  EXPECT_EQ(read.DodavatelICDIC, "I\xC8 DPH");
  // The customer name keeps its empty default because no profile row points at it.
  EXPECT_EQ(read.OdberatelMeno, "") << "the profile fills supplier values only";
}

TEST_F(RecordTablesTest, InvoiceTextsAndVatRatesRoundTripInTheirSections) {
  const auto& texts = df::nastavsys::kInvoiceTexts<Settings>;
  const auto& rates = df::nastavsys::kVatRates<Settings>;
  Settings written;
  written.HlavText = "Hlavi\xE8ka";
  written.PatText = "P\xE4ta";
  written.DPH1 = "19";
  written.DPH2 = "10";
  written.DPH3 = "0";
  {
    TIniFile ini(Path(df::kNastavSys));
    // Unlike the profile rows, text and rate rows carry their own section, which the bytes below
    // show as [Sys] and [DanPH].
    for (const auto& text : texts) ini.WriteString(text.section, text.key, written.*text.value);
    for (const auto& rate : rates) ini.WriteString(rate.section, rate.key, written.*rate.value);
  }
  // A blank line separates the two sections, but none follows the last one.
  EXPECT_EQ(Bytes(df::kNastavSys),
            "[Sys]\r\nHlavText=Hlavi\xE8ka\r\nPatText=P\xE4ta\r\n\r\n"
            "[DanPH]\r\nDPH1=19\r\nDPH2=10\r\nDPH3=0\r\n");

  Settings read;
  const TIniFile ini(Path(df::kNastavSys));
  for (const auto& text : texts)
    read.*text.value = ini.ReadString(text.section, text.key, *text.defaultValue);
  for (const auto& rate : rates)
    read.*rate.value = ini.ReadString(rate.section, rate.key, *rate.defaultValue);
  EXPECT_EQ(read, written);

  Settings defaults;
  // No file of this name is ever written into the folder, so every read yields its row's default;
  // DPH1's default is empty.
  const TIniFile empty(Path("missing.cbi"));
  for (const auto& text : texts)
    defaults.*text.value = empty.ReadString(text.section, text.key, *text.defaultValue);
  for (const auto& rate : rates)
    defaults.*rate.value = empty.ReadString(rate.section, rate.key, *rate.defaultValue);
  EXPECT_EQ(defaults.HlavText, df::nastavsys::kDefaultHlavText);
  EXPECT_EQ(defaults.PatText, df::nastavsys::kDefaultPatText);
  EXPECT_EQ(defaults.DPH1, "");
}

TEST_F(RecordTablesTest, AccountsWrittenUnderUcetReadBackUnderUcetMemberByMember) {
  const auto& table = df::ucty::kAccountFields<Settings>;
  Settings written;
  // The literal is split so that the B is not taken into the hex escape, since \xDAB would read as
  // one escape.
  written.banka1 =
      "V\xDA"
      "B";
  written.ucet1 = "11/0200";
  written.banka2 = "SLSP";
  written.ucet2 = "22/0900";
  written.banka3 = "Tatra";
  written.ucet3 = "33/1100";
  {
    TIniFile ini(Path(df::kUcty));
    // The rows are written under kUcet and read below under kUcetRead; the test passes only if
    // that reading section finds this written [ucet] section.
    for (const auto& account : table) ini.WriteString(df::ucty::kUcet, account.key, written.*account.value);
  }
  EXPECT_EQ(Bytes(df::kUcty),
            "[ucet]\r\nbanka1=V\xDA"
            "B\r\nucet1=11/0200\r\nbanka2=SLSP\r\nucet2=22/0900\r\nbanka3=Tatra\r\n"
            "ucet3=33/1100\r\n");

  Settings read;
  const TIniFile ini(Path(df::kUcty));
  for (const auto& account : table)
    read.*account.value = ini.ReadString(df::ucty::kUcetRead, account.key, "");
  EXPECT_EQ(read.banka1,
            "V\xDA"
            "B");
  EXPECT_EQ(read.ucet1, "11/0200");
  EXPECT_EQ(read.banka2, "SLSP");
  EXPECT_EQ(read.ucet2, "22/0900");
  EXPECT_EQ(read.banka3, "Tatra");
  EXPECT_EQ(read.ucet3, "33/1100");
}

}  // namespace
