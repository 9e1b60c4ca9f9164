// The issued-document list tests: the program's windows on a fresh data
// folder, data files written from UTF-8 lines as cp1250 with CR LF, and
// helpers to show a list modally and look at what it shows.
#pragma once

#include "AppWindowsFixture.h"
#include "DialogService.h"
#include "WindowDriving.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class TFormBase;
class TStringGrid;

class ListsFixture : public AppWindowsFixture {
 protected:
  void TearDown() override;

  // Writes a data file of the data folder from UTF-8 lines, cp1250, CR LF.
  void WriteDataFile(const char* name, const std::vector<std::string>& lines);
  // One IssuedInvoice section from "key=value" lines.
  static std::vector<std::string> Section(const std::string& number, const std::vector<std::string>& keys);
  void WriteIssued(const std::vector<std::vector<std::string>>& sections);

  // Shows a window modally from its opener and runs body while it is shown.
  static void WhileShown(const std::function<void()>& open, const std::function<void()>& body);
  // Shows TForm17 (through the main menu) and runs body while it is shown.
  static void WithList(const std::function<void()>& body);

  // The texts of a grid row, from column 0.
  static std::vector<QString> RowTexts(const TStringGrid& grid, int row);
  static bool RowIsEmpty(const TStringGrid& grid, int row);
  static std::vector<std::string> SectionNames(const std::string& path);
  static int CountShown(DialogService::Kind kind, const QString& name);
};
