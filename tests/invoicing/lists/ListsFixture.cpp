/*
 * Builds the inputs and reads the results for the issued-document list tests. Data files are made
 * from UTF-8 lines, each ending in CR LF, and the joined text is turned into cp1250 bytes once. A
 * list is shown by arming the dialog service's next modal driver, which runs the test body while
 * the window is modal. Grid helpers read a row across all its columns. SectionNames reads a file's
 * section headers back through the cached INI reader.
 */
#include "ListsFixture.h"

#include "CachedIni.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "StringGrid.h"
#include "StringList.h"
#include "main/Unit1.h"
#include "shared/IssuedInvoiceHandOver.h"

#include <QCoreApplication>

void ListsFixture::TearDown() {
  // Both pending flags are cleared before the base teardown, so a hand-over left pending by one
  // test cannot reach the next.
  IssuedInvoiceEditPending = false;
  ListInvoiceEditPending = false;
  AppWindowsFixture::TearDown();
}

void ListsFixture::WriteDataFile(const char* name, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteBytes(DataFile(name), cp1250::FromUtf8(text));
}

std::vector<std::string> ListsFixture::Section(const std::string& number,
                                               const std::vector<std::string>& keys) {
  // The header comes first and the keys follow in the given order; Section("7",
  // {"OdberatelMeno=X"}) gives "[7]" and then "OdberatelMeno=X".
  std::vector<std::string> lines = {"[" + number + "]"};
  lines.insert(lines.end(), keys.begin(), keys.end());
  return lines;
}

void ListsFixture::WriteIssued(const std::vector<std::vector<std::string>>& sections) {
  std::vector<std::string> lines;
  for (const auto& section : sections) lines.insert(lines.end(), section.begin(), section.end());
  WriteDataFile(datafiles::kVydaneFakt, lines);
}

void ListsFixture::WhileShown(const std::function<void()>& open, const std::function<void()>& body) {
  bool ran = false;
  // The driver is armed before open(), and the modal call runs body inside it; if open() shows no
  // modal window, ran stays false and the expectation fails.
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    ran = true;
    // The window's activation arrives through the event queue.
    QCoreApplication::processEvents();
    body();
  });
  open();
  EXPECT_TRUE(ran);
}

void ListsFixture::WithList(const std::function<void()>& body) {
  WhileShown([] { Form1->Vetkyvydan2Click(); }, body);
}

std::vector<QString> ListsFixture::RowTexts(const TStringGrid& grid, int row) {
  std::vector<QString> texts;
  for (int col = 0; col < grid.ColCount(); ++col) texts.push_back(grid.Cells(col, row));
  return texts;
}

bool ListsFixture::RowIsEmpty(const TStringGrid& grid, int row) {
  for (const QString& text : RowTexts(grid, row))
    if (!text.isEmpty()) return false;
  return true;
}

int ListsFixture::CountShown(DialogService::Kind kind, const QString& name) {
  int count = 0;
  // Only records that match both kind and name are counted, so a window opened twice counts 2.
  for (const auto& record : DialogService::Instance().Log())
    if (record.kind == kind && record.name == name) ++count;
  return count;
}

std::vector<std::string> ListsFixture::SectionNames(const std::string& path) {
  TCachedIniFile ini(path);
  TStringList names;
  ini.ReadSections(names);
  std::vector<std::string> result;
  for (int i = 0; i < names.Count(); ++i) result.push_back(names[i]);
  return result;
}
