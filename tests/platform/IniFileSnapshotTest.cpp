// The snapshot reads a file once and answers every key as TIniFile does at
// that moment: blanks and one pair of quotes dropped, the first section and
// key of a name, names ignoring cp1250 case, empty values giving the default.
#include "Cp1250.h"
#include "IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Each test gets its own folder, named from the run's random seed and the test name and removed in
// TearDown, so tests and runs do not share files.
class IniFileSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("snapshot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes cp1250 bytes so that the file matches the cp1250 section names looked up below. Each
  // call truncates the same adresar.cbi.
  std::string Write(const std::string& utf8) {
    const std::string path = (folder_ / "adresar.cbi").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << cp1250::FromUtf8(utf8);
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(IniFileSnapshotTest, AnswersAsTheFileClassDoes) {
  // The text mixes CRLF with a lone CR, repeats a key and a section name in another case, and has
  // an empty value, a keyless section and an unterminated last line.
  const std::string path = Write(
      "[Ďurovič]\r\nAdresaFirmy=  Štúrova 27  \r\nWwwFirmy=\"http://www.a.sk\"\r\nTelefonFirmy=\r\n"
      "AdresaFirmy=druhá\r\n\r\n[ďUROVIČ]\r\nMestoFirmy=Neplatí\r\n[Bez "
      "kľúčov]\r\n[Posledná]\rMestoFirmy=Nitra");
  const TIniFileSnapshot snapshot(path);
  const TIniFile file(path);
  const struct {
    const char* section;
    const char* key;
  } reads[] = {
      {"Ďurovič", "AdresaFirmy"},  {"ĎUROVIČ", "adresafirmy"}, {"Ďurovič", "WwwFirmy"},
      {"Ďurovič", "TelefonFirmy"}, {"Ďurovič", "MestoFirmy"},  {"Bez kľúčov", "AdresaFirmy"},
      {"Posledná", "MestoFirmy"},  {"Chýba", "AdresaFirmy"},
  };
  // The reference is TIniFile on the same path, not fixed values. Only the section is converted,
  // since the keys are ASCII.
  for (const auto& r : reads) {
    SCOPED_TRACE(std::string(r.section) + "/" + r.key);
    const std::string section = cp1250::FromUtf8(r.section);
    EXPECT_EQ(snapshot.ReadString(section, r.key, "?"), file.ReadString(section, r.key, "?"));
  }
  // Outer blanks are dropped and inner ones kept, and the first AdresaFirmy wins over the later
  // one.
  EXPECT_EQ(snapshot.ReadString(cp1250::FromUtf8("Ďurovič"), "AdresaFirmy", ""),
            cp1250::FromUtf8("Štúrova 27"));
  EXPECT_EQ(snapshot.ReadString(cp1250::FromUtf8("Posledná"), "MestoFirmy", ""), "Nitra");
}

TEST_F(IniFileSnapshotTest, KeepsTheFileAsItWasAndAMissingFileGivesDefaults) {
  const std::string path = Write("[A]\r\nKey=old\r\n");
  const TIniFileSnapshot snapshot(path);
  // A rewrite after construction must not show through the old snapshot, while a new snapshot sees
  // it.
  Write("[A]\r\nKey=new\r\n");
  EXPECT_EQ(snapshot.ReadString("A", "Key", ""), "old");
  EXPECT_EQ(TIniFileSnapshot(path).ReadString("A", "Key", ""), "new");
  // A missing file raises nothing and answers with the default.
  EXPECT_EQ(TIniFileSnapshot((folder_ / "none.cbi").string()).ReadString("A", "Key", "def"), "def");
}

}  // namespace
