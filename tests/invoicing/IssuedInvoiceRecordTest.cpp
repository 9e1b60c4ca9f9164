// The values of an issued document and its recording into the two data files,
// without windows: the table of its values, the item texts, and a failed write
// of either file.
#include "CachedIni.h"
#include "DataFiles.h"
#include "FailingWrites.h"
#include "IssuedInvoiceFields.h"
#include "IssuedInvoiceRecord.h"
#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace sample_document;
namespace issued = datafiles::issued;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Fixture(const char* name) {
  return ReadBytes(std::string(TARVISK_RECORDING_FIXTURES) + "/" + name);
}

// Each header key reaches its own member of the record, so no two keys can
// store into, or be read from, one place.
TEST(IssuedInvoiceFields, EveryHeaderKeyHasItsOwnMember) {
  IssuedInvoiceHeader<std::string> header;
  for (const auto& field : issued::kHeaderFields<std::string>) header.*field.value = field.key;
  for (const auto& field : issued::kHeaderFields<std::string>) EXPECT_EQ(header.*field.value, field.key);
  EXPECT_EQ(header.DodavatelICDIC, "DodavatelICDIC");
  EXPECT_EQ(header.DatumZdanPln, "DatumZdanPln");
}

TEST(IssuedInvoiceValues, ItemAmountsAreShortestTextsAndRowsThatDoNotCountStoreZero) {
  IssuedInvoiceDocument d;
  struct Case {
    InvoiceItem item;
    const char* price;
    const char* rate;
    const char* quantity;
  } cases[] = {
      {Item("A", "a", "1250,5", "1,19", "2"), "1250,5", "19", "2"},
      {Item("B", "b", "12,5000", "1,1", "0,25"), "12,5", "10", "0,25"},
      {Item("C", "c", "100", "1", "3"), "100", "0", "3"},           // rate 0 % counts, stores "0"
      {Item("D", "d", "-3,25", "1,2", "-1"), "-3,25", "20", "-1"},  // a cancellation row
      {Item("kód", "Len text", "0", "0", "0"), "0", "0", "0"},      // does not count
      {Item("", "", "0", "0", "0"), "0", "0", "0"},                 // empty row
  };
  for (size_t row = 0; row < std::size(cases); ++row) d.Items[row] = cases[row].item;
  const auto values = IssuedInvoiceValues(d);
  const auto& keys = datafiles::issued::KeysInWriteOrder();
  ASSERT_EQ(keys[0], "PocetRiadkov");
  EXPECT_EQ(values[0], "10");
  for (size_t row = 0; row < std::size(cases); ++row) {
    const size_t first = 27 + 5 * row;
    SCOPED_TRACE(keys[first]);
    EXPECT_EQ(keys[first],
              datafiles::issued::ItemKey(static_cast<int>(row) + 1, datafiles::issued::ItemField::Kod));
    EXPECT_EQ(values[first], cases[row].item.Kod);
    EXPECT_EQ(values[first + 1], cases[row].item.Text);
    EXPECT_EQ(values[first + 2], cases[row].price);
    EXPECT_EQ(values[first + 3], cases[row].rate);
    EXPECT_EQ(values[first + 4], cases[row].quantity);
  }
  EXPECT_EQ(values[77], "0");  // totals of an empty document
  EXPECT_EQ(values[80], "");   // no rounding note
}

class RecordIssuedInvoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("record_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Issued() const { return (dir_ / datafiles::kVydaneFakt).string(); }
  std::string Sys() const { return (dir_ / datafiles::kNastavSys).string(); }

  std::filesystem::path dir_;
};

TEST_F(RecordIssuedInvoiceTest, WritesBothFilesByteForByte) {
  RecordIssuedInvoice(SampleDocument(), Issued(), Sys());
  EXPECT_EQ(ReadBytes(Issued()), Fixture("first_vydane_fakt.cbi"));
  EXPECT_EQ(ReadBytes(Sys()), Fixture("first_nastav_sys.cbi"));
}

// A failed write of the documents leaves both files as they were; a failed
// write of the last number leaves the document recorded and the stored last
// number as it was. Either way the error reaches the caller.
TEST_F(RecordIssuedInvoiceTest, AFailedWriteOfEitherFileIsReportedAndLosesNothing) {
  const std::string oldSys = "[Cislo_fakt]\r\ncislo=41\r\n\r\n";
  for (bool failSys : {false, true}) {
    SCOPED_TRACE(failSys ? "nastav_sys.cbi fails" : "vydane_fakt.cbi fails");
    std::filesystem::remove(Issued());
    WriteBytes(Sys(), oldSys);
    FailingWrites failing(failSys ? Sys() : Issued());
    ScopedFileSystem scoped(failing);
    try {
      RecordIssuedInvoice(SampleDocument(), Issued(), Sys());
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find(failSys ? datafiles::kNastavSys : datafiles::kVydaneFakt),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(ReadBytes(Sys()), oldSys);
    if (failSys) {
      EXPECT_EQ(ReadBytes(Issued()), Fixture("first_vydane_fakt.cbi"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(Issued()));
    }
  }
}

}  // namespace
