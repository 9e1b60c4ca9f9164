// Shared steps of the report tests: Tarvisk's windows on a fresh data folder
// (AppWindowsFixture), data files written from UTF-8 lines as cp1250 with
// CR LF, the invoice editor opened on a typed document, and the folder the
// reports' PDFs go to. GUI thread only.
#pragma once

#include "AppWindowsFixture.h"
#include "ReportPages.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class TForm3;
class TQuickRep;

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

  // A text of length characters: Slovak words, capitals and digits.
  static QString LongestValue(int length);
  // Every edit of the editor that has a typing limit at its limit, the
  // supplier's bank and account at 30 (as the accounts window fills them),
  // the invoice texts, the longest kind and payment form, ten full rows.
  static void FillLongest(TForm3& f);
  // The captions of the report's labels as they stand.
  static QStringList Captions(const TQuickRep& report);
  // Every text of the pages fits its box, prints whole (one of wholeTexts)
  // and overlaps no other.
  static void ExpectTextsInTheirBoxes(const std::vector<ReportPage>& pages, const QStringList& wholeTexts);

  // A PDF path in the test's temporary folder.
  QString Pdf(const char* name) const { return pdfFolder_.filePath(QString::fromLatin1(name)); }
  // The folder the picture check's PDFs are kept in (build folder).
  static QString PictureFolder();

 private:
  QTemporaryDir pdfFolder_;
};
