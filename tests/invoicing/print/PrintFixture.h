// Shared steps of the report tests: Tarvisk's windows on a fresh data folder
// (AppWindowsFixture), data files written from UTF-8 lines as cp1250 with
// CR LF, the invoice editor opened on a typed document, and the folder the
// reports' PDFs go to. GUI thread only.
#pragma once

#include "AppWindowsFixture.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class TForm3;

class PrintFixture : public AppWindowsFixture {
 protected:
  void SetUp() override;

  void WriteDataFile(const char* name, const std::vector<std::string>& lines);
  // Trader profile "Tarvisk s.r.o." with automatic numbering after 41.
  void WriteProfile();
  // Opens the editor from the main menu and runs body while it is shown.
  void OpenEditor(const std::function<void(TForm3&)>& body);
  // Fills the customer block, the terms and the invoice texts with a full
  // document's values.
  static void FillCustomer(TForm3& f);
  // Sets a grid row's cells (code, text, price, rate, quantity).
  static void SetRow(TForm3& f, int row, const std::vector<QString>& cells);
  // Recalculates as the editor's button does.
  static void Recalculate(TForm3& f);

  // A PDF path in the test's temporary folder.
  QString Pdf(const char* name) const { return pdfFolder_.filePath(QString::fromLatin1(name)); }
  // The folder the picture check's PDFs are kept in (build folder).
  static QString PictureFolder();

 private:
  QTemporaryDir pdfFolder_;
};
