// The tables of the trader profile, the invoice and VAT rate texts and the
// bank accounts, each driven the way the windows drive it: a record written
// through its table reads back the same through it, and the file holds the
// keys in the order the program has always written them.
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
  std::string HlavText, PatText, DPH1, DPH2, DPH3;
  std::string banka1, ucet1, banka2, ucet2, banka3, ucet3;
  bool operator==(const Settings&) const = default;
};

class RecordTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("record-tables-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* file) const { return (dir_ / file).string(); }
  std::string Bytes(const char* file) const {
    std::ifstream in(Path(file), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
};

// Distinct values, so a row reading or writing another row's member shows.
template <typename Record, typename Table>
Record Numbered(const Table& table) {
  Record record;
  int n = 0;
  for (const auto& field : table) record.*field.value = "v" + std::to_string(++n) + " \x9A";
  return record;
}

TEST_F(RecordTablesTest, TraderProfileRoundTripsInItsKeyOrder) {
  const auto& table = df::nastav::kProfileFields<std::string>;
  const auto written = Numbered<IssuedInvoiceHeader<std::string>>(table);
  {
    TIniFile ini(Path(df::kNastav));
    for (const auto& field : table) ini.WriteString(df::nastav::kS1, field.key, written.*field.value);
  }
  EXPECT_EQ(Bytes(df::kNastav),
            "[S1]\r\nObchMeno=v1 \x9A\r\nUlica=v2 \x9A\r\nPSC=v3 \x9A\r\nMesto=v4 \x9A\r\nICO=v5 \x9A\r\n"
            "DIC=v6 \x9A\r\nICDIC=v7 \x9A\r\n");

  IssuedInvoiceHeader<std::string> read;
  const TIniFile ini(Path(df::kNastav));
  for (const auto& field : table)
    read.*field.value = ini.ReadString(df::nastav::kS1, field.key, *field.defaultValue);
  EXPECT_EQ(read, written);
}

TEST_F(RecordTablesTest, MissingProfileKeysReadAsTheirDefaults) {
  IssuedInvoiceHeader<std::string> read;
  const TIniFile ini(Path(df::kNastav));
  for (const auto& field : df::nastav::kProfileFields<std::string>)
    read.*field.value = ini.ReadString(df::nastav::kS1, field.key, *field.defaultValue);
  EXPECT_EQ(read.DodavatelMeno, "Obchodn\xE9 meno");
  EXPECT_EQ(read.DodavatelPSC, "PSC");
  EXPECT_EQ(read.DodavatelDIC, "DI\xC8");
  EXPECT_EQ(read.DodavatelICDIC, "I\xC8 DPH");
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
    for (const auto& text : texts) ini.WriteString(text.section, text.key, written.*text.value);
    for (const auto& rate : rates) ini.WriteString(rate.section, rate.key, written.*rate.value);
  }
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
  const TIniFile empty(Path("missing.cbi"));
  for (const auto& text : texts)
    defaults.*text.value = empty.ReadString(text.section, text.key, *text.defaultValue);
  for (const auto& rate : rates)
    defaults.*rate.value = empty.ReadString(rate.section, rate.key, *rate.defaultValue);
  EXPECT_EQ(defaults.HlavText, df::nastavsys::kDefaultHlavText);
  EXPECT_EQ(defaults.PatText, df::nastavsys::kDefaultPatText);
  EXPECT_EQ(defaults.DPH1, "");
}

TEST_F(RecordTablesTest, AccountsWrittenUnderUcetReadBackUnderUcetInTheirOrder) {
  const auto& table = df::ucty::kAccountFields<Settings>;
  const auto written = Numbered<Settings>(table);
  {
    TIniFile ini(Path(df::kUcty));
    for (const auto& account : table) ini.WriteString(df::ucty::kUcet, account.key, written.*account.value);
  }
  EXPECT_EQ(
      Bytes(df::kUcty),
      "[ucet]\r\nbanka1=v1 \x9A\r\nucet1=v2 \x9A\r\nbanka2=v3 \x9A\r\nucet2=v4 \x9A\r\nbanka3=v5 \x9A\r\n"
      "ucet3=v6 \x9A\r\n");

  Settings read;
  const TIniFile ini(Path(df::kUcty));
  for (const auto& account : table)
    read.*account.value = ini.ReadString(df::ucty::kUcetRead, account.key, "");
  EXPECT_EQ(read, written);
}

}  // namespace
