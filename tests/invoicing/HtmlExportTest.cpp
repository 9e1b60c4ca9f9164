// The HTML page of an issued document without windows: padding of kind and
// number, the page byte for byte against a fixture, escaping, and the export
// list's rows.
#include "CachedIni.h"
#include "Cp1250.h"
#include "HtmlExport.h"
#include "IssuedInvoiceReader.h"
#include "StringList.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Compile-time folder holding both the issued-documents data file and the expected page.
const std::string kFixtures = TARVISK_EXPORT_FIXTURES;

// Turns a UTF-8 literal into Windows-1250 bytes, the encoding the stored values and the written
// page are compared in.
std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

// Reads the whole file as raw bytes with no newline translation; a missing file gives an empty
// string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds a document the way the export does: all stored values of the section named by number, and
// a heading from the stored kind padded together with that number.
htmlexport::ExportDocument ReadDocument(const std::string& number) {
  TCachedIniFile file(kFixtures + "/vydane_fakt.cbi");
  htmlexport::ExportDocument document;
  document.values = datafiles::issued::ReadForEditing(file, number);
  document.heading = htmlexport::PadKindAndNumber(
      document.values[datafiles::issued::ValueIndex(datafiles::issued::kOdberatelDruhFaktury)], number);
  return document;
}

// Kind is padded or cut to 11 characters and number to 14: "Faktúra" (7) gets 4 spaces, "2005001"
// (7) gets 7; "Daňový doklad" (13) loses "ad". An empty kind or number empties both.
TEST(HtmlExportTest, KindAndNumberArePaddedOrCutByCharacters) {
  struct Case {
    const char* kind;
    const char* number;
    const char* paddedKind;
    const char* paddedNumber;
  } cases[] = {
      {"Faktúra", "2005001", "Faktúra    ", "2005001       "},
      {"Predfaktúra", "PF-2005-000001", "Predfaktúra", "PF-2005-000001"},
      {"Daňový doklad", "123456789012345", "Daňový dokl", "12345678901234"},
      {"", "2005001", "", ""},
      {"Faktúra", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + std::string(" / ") + c.number);
    const htmlexport::PaddedHeading padded = htmlexport::PadKindAndNumber(Cp(c.kind), c.number);
    EXPECT_EQ(padded.kind, Cp(c.paddedKind));
    EXPECT_EQ(padded.number, c.paddedNumber);
  }
  // Cutting works on characters, so an 11-character result is exactly 11 bytes in Windows-1250.
  EXPECT_EQ(htmlexport::PadToWidth(11, Cp("Daňový doklad")).size(), 11u);
}

TEST(HtmlExportTest, ThePageMatchesTheFixtureByteForByte) {
  // The fixture: Slovak letters, a customer "Ďurčo & syn <s.r.o.>", a row at
  // 0 % VAT, a row stored with "0" amounts, seven empty rows, a rounding
  // sentence, and invoice texts with "&", "<" and ">".
  const std::string page =
      htmlexport::HtmlPage(ReadDocument("2005001"), Cp("Faktúrujeme Vám tovar & služby <podľa objednávky>:"),
                           Cp("Ďakujeme za včasnú úhradu."));
  const std::string expected = ReadBytes(kFixtures + "/faktura_2005001.htm");
  // Stops here if the fixture was not found, rather than reporting a misleading mismatch against
  // an empty page.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(page, expected);
  size_t lines = 0;
  // Counts CRLF pairs; pos advances past each pair found.
  for (size_t pos = 0; (pos = page.find("\r\n", pos)) != std::string::npos; pos += 2) ++lines;
  EXPECT_EQ(lines, 72u);
  // The first LF must come right after a CR.
  EXPECT_EQ(page.find('\n'), page.find("\r\n") + 1);  // no bare LF
}

TEST(HtmlExportTest, StoredTextsCannotAddMarkup) {
  EXPECT_EQ(htmlexport::EscapeHtml("<b>x</b> & \"y\""), "&lt;b&gt;x&lt;/b&gt; &amp; \"y\"");
  // This document stores "<b>x</b>" and a 16-digit number; the text must appear escaped inside the
  // page's own <B> tags, and the heading shows the number cut to 14 digits.
  const std::string page = htmlexport::HtmlPage(ReadDocument("1234567890123456"), "", "");
  EXPECT_NE(page.find("<B> &lt;b&gt;x&lt;/b&gt;</B>"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(page.find(Cp("Daňový dokl č.: 12345678901234\r\n")), std::string::npos);
}

TEST(HtmlExportTest, TheListShowsLettersNumbersCustomersAndTotals) {
  TCachedIniFile file(kFixtures + "/vydane_fakt.cbi");
  TStringList numbers;
  file.ReadSections(numbers);
  using Row = std::array<std::string, 4>;
  std::vector<Row> rows;
  // Each row arrives as four views, copied into owned strings before being kept.
  htmlexport::ForEachExportListRow(file, numbers, [&](std::span<const std::string_view, 4> row) {
    rows.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2]), std::string(row[3])});
  });
  // One row per section of the fixture, in section order; whole totals end in ",-".
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (Row{"F", "2005001", Cp("Ďurčo & syn <s.r.o.>"), "2769,-"}));
  EXPECT_EQ(rows[1], (Row{"P", "PF-2005-000001", Cp("Novák"), "12,5"}));
  EXPECT_EQ(rows[2], (Row{"F", "1234567890123456", "<b>x</b>", "1190,-"}));
  // A document with no stored kind is still listed with "F".
  EXPECT_EQ(rows[3][0], "F");  // no kind stored
}

}  // namespace
