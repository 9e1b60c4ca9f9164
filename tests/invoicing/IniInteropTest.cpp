// The private-profile class and the INI engine on one file, written by turns
// the way Tarvisk writes nastav_sys.cbi (the settings windows through
// TIniFile, every recording through the engine): each reads what the other
// wrote, and the other sections keep their keys and values.
#include "CachedIni.h"
#include "DataFiles.h"
#include "IniFile.h"
#include "SettingsFields.h"
#include "StringList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace ns = datafiles::nastavsys;

// Each test gets its own directory in the system temp folder, named after the test, plus the path
// of the settings file inside it. The file starts out absent.
class IniInteropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ini-interop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / datafiles::kNastavSys).string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Binary mode keeps the CRLF line ends, so the comparisons see every byte, blank lines included,
  // exactly as the writer stored them.
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Both readers give the same value for every key.
  void ExpectSameView(const std::vector<std::pair<std::string, std::string>>& keys) {
    // Both readers are built here, after the writers' scopes have closed, so each reads the file
    // as the last writer left it.
    TCachedIniFile engine(path_);
    const TIniFile profile(path_);
    for (const auto& [section, key] : keys) {
      // The default "?" makes a key that one reader finds and the other misses show up as a
      // mismatch. Keys that neither reader finds give "?" on both sides and pass.
      EXPECT_EQ(profile.ReadString(section, key, "?"), engine.ReadString(section, key, "?"))
          << section << "/" << key;
    }
    // Comparing the section lists as whole texts also checks their order and the letter case of
    // every name.
    TStringList a, b;
    engine.ReadSections(a);
    profile.ReadSections(b);
    EXPECT_EQ(a.Text(), b.Text());
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(IniInteropTest, SettingsAndRecordingsWrittenByTurnsReadTheSame) {
  const std::vector<std::pair<std::string, std::string>> keys = {
      {ns::kSys, ns::kHlavText},   {ns::kSys, ns::kPatText},     {ns::kCislovanie, ns::kCislo},
      {ns::kFirst, ns::kFirstBox}, {ns::kCisloFakt, ns::kCislo}, {ns::kDanPH, ns::kDPH1}};

  {  // the invoice-text window
    TIniFile ini(path_);
    ini.WriteString(ns::kSys, ns::kHlavText, ns::kDefaultHlavText);
    ini.WriteString(ns::kSys, ns::kPatText, "Text pod sumou");
    ini.WriteString(ns::kCislovanie, ns::kCislo, ns::kNumberingOn);
    ini.WriteString(ns::kFirst, ns::kFirstBox, datafiles::kind::kInvoice);
  }
  ExpectSameView(keys);

  {  // a recording
    // The engine's scope closes before Bytes() runs. The file then holds the engine's new section
    // after the three sections written by TIniFile, each followed by one empty line.
    TCachedIniFile engine(path_);
    engine.WriteString(ns::kCisloFakt, ns::kCislo, "41");
  }
  EXPECT_EQ(
      Bytes(),
      "[Sys]\r\nHlavText=" + ns::kDefaultHlavText +
          "\r\nPatText=Text pod sumou\r\n\r\n[Cislovanie]\r\ncislo=A\r\n\r\n[First]\r\nFirstBox=F\r\n\r\n"
          "[Cislo_fakt]\r\ncislo=41\r\n\r\n");
  ExpectSameView(keys);
  EXPECT_EQ(TIniFile(path_).ReadString(ns::kCisloFakt, ns::kCislo, ""), "41");

  {  // the settings again, then the VAT-rate window's new section
    TIniFile ini(path_);
    // The upper-case name reaches the existing [Cislovanie] section. The byte check below finds
    // its value changed to N, its name unchanged, and no second section.
    ini.WriteString("CISLOVANIE", ns::kCislo, ns::kNumberingOff);
    ini.WriteString(ns::kDanPH, ns::kDPH1, "19");
  }
  ExpectSameView(keys);
  {
    TCachedIniFile engine(path_);
    EXPECT_EQ(engine.ReadString(ns::kCislovanie, ns::kCislo, ""), "N");
    EXPECT_EQ(engine.ReadString(ns::kDanPH, ns::kDPH1, ""), "19");
    engine.WriteString(ns::kCisloFakt, ns::kCislo, "42");
  }
  // One empty line between sections after the engine's rewrite, the
  // TIniFile sections with their keys in place.
  EXPECT_EQ(
      Bytes(),
      "[Sys]\r\nHlavText=" + ns::kDefaultHlavText +
          "\r\nPatText=Text pod sumou\r\n\r\n[Cislovanie]\r\ncislo=N\r\n\r\n[First]\r\nFirstBox=F\r\n\r\n"
          "[Cislo_fakt]\r\ncislo=42\r\n\r\n[DanPH]\r\nDPH1=19\r\n\r\n");
  ExpectSameView(keys);
}

TEST_F(IniInteropTest, AccountsWrittenUnderLowerCaseAreFoundUnderUcetByBoth) {
  struct Accounts {
    std::string banka1, ucet1, banka2, ucet2, banka3, ucet3;
  };
  // Values go in under kUcet and are read back under kUcetRead, so both readers must find a
  // section whose name differs only in letter case.
  const auto& accounts = datafiles::ucty::kAccountFields<Accounts>;
  {
    TIniFile ini(path_);
    for (const auto& account : accounts)
      ini.WriteString(datafiles::ucty::kUcet, account.key, std::string("v-") + account.key);
  }
  TCachedIniFile engine(path_);
  const TIniFile profile(path_);
  for (const auto& account : accounts) {
    const char* key = account.key;
    EXPECT_EQ(profile.ReadString(datafiles::ucty::kUcetRead, key, ""), std::string("v-") + key);
    EXPECT_EQ(engine.ReadString(datafiles::ucty::kUcetRead, key, ""), std::string("v-") + key);
  }
}

TEST_F(IniInteropTest, OnlyBlanksAndQuotesAroundAValueReadDifferently) {
  {
    TCachedIniFile engine(path_);
    // Both readers agree on this value, which holds bytes above 127. Only the padded and quoted
    // values below read differently: the engine returns them as written, while TIniFile strips the
    // outer blanks and the double quotes.
    engine.WriteString("Data", "plain", "Z\xE1loha zo d\xF2\x61");
    engine.WriteString("Data", "padded", "  x  ");
    engine.WriteString("Data", "quoted", "\"x\"");
  }
  TCachedIniFile engine(path_);
  const TIniFile profile(path_);
  EXPECT_EQ(profile.ReadString("Data", "plain", ""), engine.ReadString("Data", "plain", ""));
  EXPECT_EQ(engine.ReadString("Data", "padded", ""), "  x  ");
  EXPECT_EQ(profile.ReadString("Data", "padded", ""), "x");
  EXPECT_EQ(engine.ReadString("Data", "quoted", ""), "\"x\"");
  EXPECT_EQ(profile.ReadString("Data", "quoted", ""), "x");
}

TEST_F(IniInteropTest, DuplicateSectionsCountOnceForBoth) {
  {
    // Raw bytes give two sections whose names differ only in letter case, a file that neither
    // writer produces in this test.
    std::ofstream out(path_, std::ios::binary);
    out << "[Firma]\r\nMestoFirmy=Nitra\r\n\r\n[FIRMA]\r\nMestoFirmy=Trnava\r\n";
  }
  TCachedIniFile engine(path_);
  // The first section wins for both readers, so the Trnava value in [FIRMA] is never returned, and
  // the section lists compared below agree.
  EXPECT_EQ(engine.ReadString("firma", "MestoFirmy", ""), "Nitra");
  EXPECT_EQ(TIniFile(path_).ReadString("firma", "MestoFirmy", ""), "Nitra");
  TStringList a, b;
  engine.ReadSections(a);
  TIniFile(path_).ReadSections(b);
  EXPECT_EQ(a.Text(), b.Text());
}

}  // namespace
