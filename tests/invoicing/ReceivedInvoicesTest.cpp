// Received invoices without windows: saving (byte-exact first file, counter,
// edits in place, refused counters), the proposed total, the list's rows and
// totals and the supplier search, on cp1250 CR LF fixtures.
#include "CachedIni.h"
#include "Cp1250.h"
#include "FormatSettings.h"
#include "ReceivedInvoices.h"
#include "ReceivedLists.h"
#include "StringList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using received::ReceivedField;
namespace fs = std::filesystem;

// The build supplies the folder that holds the byte-exact received-invoice fixtures.
const std::string kFixtures = TARVISK_RECEIVED_FIXTURES;

// Expected values are converted to cp1250 so they compare with the raw bytes the code reads and
// writes.
std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

std::string ReadBytes(const fs::path& path) {
  // The stream is binary so CR LF pairs come back unchanged. A missing file opens in a failed
  // state and reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // Truncating means a shorter content, including an empty string, fully replaces what was there.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Amounts use a decimal comma and dates use day.month.year. Saving these values into a new file
// gives the "first" fixture's bytes.
received::ReceivedInvoice Sample() {
  received::ReceivedInvoice r;
  r[ReceivedField::PoradCislo] = "P-001";
  r[ReceivedField::CisloFakt] = "2024117";
  r[ReceivedField::DruhFakt] = Cp("Faktúra");
  r[ReceivedField::DodavatelNF] = Cp("Ďurčo & syn, s.r.o.");
  r[ReceivedField::CenaBezDPH] = "1250,5";
  r[ReceivedField::DPH] = "237,6";
  r[ReceivedField::Spolu] = "1488,1";
  r[ReceivedField::DatumVyst] = "3.1.2005";
  r[ReceivedField::Splatnost] = "17.1.2005";
  r[ReceivedField::Poznamka] = "tonery, 2 ks";
  return r;
}

class ReceivedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a folder named after itself and removes it before starting, so a file left by
    // a crashed earlier run cannot leak in.
    folder_ = fs::temp_directory_path() /
              ("received_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string File() const { return (folder_ / "prijate_fakt.cbi").string(); }
  // Without an edited section the values are saved as a new record. The return value is the
  // section written.
  std::string Save(const std::optional<std::string>& edited = std::nullopt,
                   const received::ReceivedInvoice& values = Sample()) {
    return received::SaveReceivedInvoice(File(), edited, values);
  }
  // Section names come in file order, with the counter section first.
  std::vector<std::string> Sections() const {
    TCachedIniFile file(File());
    TStringList names;
    file.ReadSections(names);
    std::vector<std::string> result;
    for (int i = 0; i < names.Count(); ++i) result.push_back(names[i]);
    return result;
  }
  std::string Counter() const {
    TCachedIniFile file(File());
    // An absent counter reads as an empty string.
    return file.ReadString("Poradie", "IDFakt", "");
  }

  fs::path folder_;
};

TEST_F(ReceivedFileTest, FirstSaveIntoAMissingFileWritesCounterThenRecordByteForByte) {
  EXPECT_EQ(Save(), "1");
  // The first save writes the counter section and then record "1", byte for byte as the fixture.
  EXPECT_EQ(ReadBytes(File()), ReadBytes(kFixtures + "/first_prijate_fakt.cbi"));
}

TEST_F(ReceivedFileTest, FirstSaveIntoAnEmptiedFileStartsTheSameWay) {
  // An existing but empty file is treated like a missing one.
  WriteBytes(File(), "");
  Save();
  EXPECT_EQ(ReadBytes(File()), ReadBytes(kFixtures + "/first_prijate_fakt.cbi"));
}

TEST_F(ReceivedFileTest, EditingRewritesInPlaceAndNumbersAreNeverReused) {
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Save(), std::to_string(i));
  received::ReceivedInvoice changed = Sample();
  changed[ReceivedField::Spolu] = "99";
  // Editing section "2" rewrites it in place and returns its own name. The counter stays 5 and the
  // section order is unchanged.
  EXPECT_EQ(Save(std::string("2"), changed), "2");
  EXPECT_EQ(Counter(), "5");
  EXPECT_EQ(Sections(), (std::vector<std::string>{"Poradie", "1", "2", "3", "4", "5"}));
  {
    TCachedIniFile file(File());
    EXPECT_EQ(received::ReadReceivedInvoice(file, "2")[ReceivedField::Spolu], "99");
    EXPECT_EQ(received::ReadReceivedInvoice(file, "3")[ReceivedField::Spolu], "1488,1");
  }
  EXPECT_EQ(Save(), "6");
  received::DeleteReceivedInvoice(File(), "6");
  // The next number comes from the counter (6, then 7), not from the highest section still in the
  // file.
  EXPECT_EQ(Save(), "7");  // the deleted highest number is not given again
  EXPECT_EQ(Counter(), "7");
}

TEST_F(ReceivedFileTest, ACounterOrSectionThatIsNoIntegerWritesNothing) {
  struct Case {
    const char* file;
    std::optional<std::string> edited;
  } cases[] = {
      {"[Poradie]\r\nIDFakt=x\r\n\r\n", std::nullopt},
      {"[Poradie]\r\nIDFakt=2147483647\r\n\r\n", std::nullopt},  // the next number would not read back
      {"[Poradie]\r\nIDFakt=3\r\n\r\n[abc]\r\nCisloFakt=1\r\n\r\n", std::string("abc")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteBytes(File(), c.file);
    // Every case throws before anything is written. In the third, the edited section "abc" is not
    // an integer.
    EXPECT_THROW(Save(c.edited), EConvertError);
    // Identical bytes prove that the failed save left the file untouched.
    EXPECT_EQ(ReadBytes(File()), c.file);
  }
}

TEST_F(ReceivedFileTest, DeletingAMissingSectionChangesNothing) {
  Save();
  const std::string before = ReadBytes(File());
  received::DeleteReceivedInvoice(File(), "9");
  EXPECT_EQ(ReadBytes(File()), before);
}

TEST(ReceivedTotalTest, LeavingTheVatEditProposesTheSumOfTwoAmounts) {
  struct Case {
    const char* withoutVat;
    const char* vat;
    bool withoutVatOk;
    bool vatOk;
    const char* total;
  } cases[] = {
      {"100", "20", true, true, "120"},   {"1,5", "0,25", true, true, "1,75"},
      {"-10", "2,5", true, true, "-7,5"}, {"sto", "20", false, true, ""},
      {"100", "1.5", true, false, ""},    {"x", "y", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.withoutVat) + " + " + c.vat);
    // Each flag says whether its text reads as an amount with a decimal comma. The total is empty
    // as soon as either flag is false: "1.5" uses a point and fails, while 1,5 + 0,25 gives 1,75
    // and -10 + 2,5 gives -7,5.
    const received::ProposedTotal p = received::ProposeTotal(c.withoutVat, c.vat);
    EXPECT_EQ(p.withoutVatIsAmount, c.withoutVatOk);
    EXPECT_EQ(p.vatIsAmount, c.vatOk);
    EXPECT_EQ(p.total, c.total);
  }
}

// The list fixture: F 1500, P 595, F (no kind) 12,50, F with "sto" as its
// amount without VAT, F without amounts.
class ReceivedListTest : public ::testing::Test {
 protected:
  received::ReceivedListRows List(const std::string& path) {
    TCachedIniFile file(path);
    TStringList names;
    file.ReadSections(names);
    return received::ListReceivedInvoices(file, names);
  }
};

TEST_F(ReceivedListTest, RowsShowTheRecordsInFileOrderWithTheirLettersAndTotalColumn) {
  const auto list = List(kFixtures + "/list_prijate_fakt.cbi");
  // Sections keep their numbers with gaps (3 and 6 are absent), and rows follow file order.
  EXPECT_EQ(list.sections, (std::vector<std::string>{"1", "2", "4", "5", "7"}));
  using Row = std::array<std::string, 10>;
  EXPECT_EQ(list.cells[0], (Row{"F", "1", "F-100", Cp("NOVÁK s.r.o."), "1.2.2005", "15.2.2005", "1260,5",
                                "239,5", "1500,-", "10.2.2005"}));
  EXPECT_EQ(list.cells[1][0], "P");
  EXPECT_EQ(list.cells[2][0], "F");  // an empty kind
  EXPECT_EQ(list.cells[2][8], "12,50");
  // A record without amounts shows "?" in each amount column and "?,-" as its total.
  EXPECT_EQ(list.cells[4],
            (Row{"F", "7", "F-103", Cp("Tlačiareň Hron"), "5.2.2005", "", "?", "?", "?,-", ""}));
}

TEST_F(ReceivedListTest, TotalsFollowTheRecordsThatConvert) {
  struct Case {
    const char* name;
    const char* records;  // kind letter and "CenaBezDPH|Spolu" per record, ";" between
    const char* invoices;
    const char* proForma;
  } cases[] = {
      {"two invoices, no pro-forma", "F 10|1500;F 10|12,50", "1512,5 Sk s DPH", "0,- Sk"},
      {"a bad total, then a good one", "F 10|abc;F 10|100", "100,- Sk s DPH", "0,- Sk"},
      {"the bad total last of its kind", "F 10|100;P 5|595;F 10|abc",
       "Chyba v súčtoch v súbore prijate_fakt.cbi!", "0,- Sk"},
      {"a bad amount without VAT", "P 5|595;F x|100;P 1|5", "Chyba v súčtoch v súbore prijate_fakt.cbi!",
       "600,- Sk s DPH"},
      {"no records", "", "0,- Sk", "0,- Sk"},
  };
  // One temporary file is rewritten for every case and removed at the end.
  const fs::path path = fs::temp_directory_path() / "received_totals.cbi";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case's text starts with the counter section so the records below follow it as in a real
    // file.
    std::string text = "[Poradie]\r\nIDFakt=9\r\n";
    int n = 0;
    std::string records = c.records;
    while (!records.empty()) {
      // The loop takes the text up to the next ';' and erases it together with the separator,
      // except after the last record.
      const std::string one = records.substr(0, records.find(';'));
      records.erase(0, one.size() + (one.size() < records.size() ? 1 : 0));
      const std::string amounts = one.substr(2);
      // For example "F 10|1500" becomes section [1] with DruhFakt Faktúra, CenaBezDPH 10 and Spolu
      // 1500. Only a leading 'P' gives a pro-forma.
      text += "[" + std::to_string(++n) +
              "]\r\nDruhFakt=" + (one[0] == 'P' ? Cp("Predfaktúra") : Cp("Faktúra")) +
              "\r\nCenaBezDPH=" + amounts.substr(0, amounts.find('|')) +
              "\r\nSpolu=" + amounts.substr(amounts.find('|') + 1) + "\r\n";
    }
    WriteBytes(path, text);
    const auto list = List(path.string());
    // The cases show that the outcome follows the last record of each kind. A bad total followed
    // by a good one gives 100. A bad amount without VAT in the only F record gives the error,
    // while the P records add up to 595 + 5 = 600.
    EXPECT_EQ(list.invoicesTotal, Cp(c.invoices));
    EXPECT_EQ(list.proFormaTotal, Cp(c.proForma));
  }
  fs::remove(path);
}

TEST_F(ReceivedListTest, DamagedOrMissingFilesListWithoutRecords) {
  const fs::path path = fs::temp_directory_path() / "received_damaged.cbi";
  std::string binary;
  // 256 bytes from a fixed formula stand in for a damaged binary file.
  for (int i = 0; i < 256; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  // The explicit length 11 counts "[1]\r\n" (5 bytes), the 0x1A byte and "[2]\r\n" (5 bytes).
  for (const std::string& bytes : {std::string(), binary, std::string("[1]\r\n\x1A[2]\r\n", 11)}) {
    WriteBytes(path, bytes);
    const auto list = List(path.string());
    // Damaged content may give any number of rows, but each row must belong to a listed section.
    EXPECT_EQ(list.cells.size(), list.sections.size());
  }
  fs::remove(path);
  // After removal the file is missing, and it lists no rows and zero totals.
  const auto missing = List(path.string());
  EXPECT_TRUE(missing.cells.empty());
  EXPECT_EQ(missing.invoicesTotal, "0,- Sk");
  EXPECT_EQ(missing.proFormaTotal, "0,- Sk");
}

TEST(ReceivedSearchTest, SupplierMatchIgnoresCp1250LetterCaseOnly) {
  struct Case {
    const char* supplier;
    const char* text;
    bool match;
  } cases[] = {
      {"NOVÁK s.r.o.", "novák", true}, {"Novák", "novák", true},  {"Papier Novákovci", "NOVÁK", true},
      {"Novak", "novák", false},       {"Novák", "", false},      {"", "", false},
      {"Ďurčo", "ďURČ", true},         {"Durco", "ďurčo", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(received::SupplierMatches(Cp(c.supplier), Cp(c.text)), c.match)
        << c.supplier << " / " << c.text;
}

TEST(ReceivedSearchTest, HitsComeInFileOrderAndEveryRecordCounts) {
  TCachedIniFile file(kFixtures + "/list_prijate_fakt.cbi");
  TStringList names;
  file.ReadSections(names);
  const auto hits = received::SearchReceivedInvoices(file, names, Cp("novák"));
  // records counts all five records read, not just the three hits.
  EXPECT_EQ(hits.records, 5);
  EXPECT_EQ(hits.sections, (std::vector<std::string>{"1", "2", "5"}));
  using Row = std::array<std::string, 7>;
  EXPECT_EQ(hits.cells[0], (Row{"F", "1", "F-100", Cp("NOVÁK s.r.o."), "15.2.2005", "1500,-", "10.2.2005"}));
  EXPECT_EQ(hits.cells[1][0], "P");
  // An empty search text returns no hits at all.
  EXPECT_TRUE(received::SearchReceivedInvoices(file, names, "").sections.empty());
}

}  // namespace
