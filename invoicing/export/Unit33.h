// The export window: lists the recorded documents of vydane_fakt.cbi and
// saves the chosen one as an HTML page for e-mail (htmlexport::HtmlPage),
// to a file chosen in the save dialog. Nothing is sent.
//
// Created at start-up and lives for the whole run; the main menu shows it
// non-modally. The list is refilled at every activation, so documents
// recorded meanwhile appear on return. ExportSelectedInvoice keeps the
// document of the last export. GUI thread only.
#pragma once

#include "FormBase.h"
#include "HtmlExport.h"
#include "StringList.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TCachedIniFile;
class TStringGrid;

class TExportRTF : public TFormBase {
  Q_OBJECT

 public:
  explicit TExportRTF(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  TStringGrid* StringGrid1;
  QPushButton* Button1;  // "Zrušiť"
  QPushButton* Button2;  // "Exportovať"
  // The document numbers of the file, in file order.
  TStringList InvoiceNumbers;

  void SetHeaders();
  // Both work on the file the caller loaded: an activation loads it once for both.
  void LoadSections(TCachedIniFile& file);
  void FillGrid(TCachedIniFile& file);
  // Reads the document of the current row into ExportSelectedInvoice.
  void LoadSelectedInvoice();
  // Writes the page of ExportSelectedInvoice to the file.
  void WriteHtml(const QString& fileName);
  void Button1Click();
  void Button2Click();
  void StringGrid1DblClick();

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void Export();
};

// Created at start-up, lives until the program ends.
extern TExportRTF* ExportRTF;

// The document of the current or last export: number, kind and the values
// as read; the number and kind padded once the export goes on.
extern htmlexport::ExportDocument ExportSelectedInvoice;
