// The recording confirmation: shows the number and the total of the document
// open in the invoice editor and the editor's overwrite warning; "Zaevidovať"
// records the document (vydane_fakt.cbi, then the last number in
// nastav_sys.cbi), closes the list of all issued documents and shows the
// notice TForm11; "Zrušiť evidenciu" leaves without writing.
//
// Shown modally by the editor, which hands it the document's totals
// (DocumentTotals) and the result of its duplicate check
// (DuplicateNumberFound) before each showing; created at start-up and lives
// for the whole run. Label5 shows the overwrite warning from the showing on
// when the check found the number; both buttons and the notice's "Ok" clear
// it. Where the warning is for a document other than the one the editor
// opened for editing, the window opens on "Zrušiť evidenciu": one Enter
// replaces nothing. GUI thread only.
#pragma once

#include "Currency.h"
#include "FormBase.h"
#include "ValueLabel.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
struct IssuedInvoiceDocument;

// What the editor's last recalculation left besides CurrentInvoice and
// InvoiceItems: the totals and the note under them.
struct RecordedTotals {
  Currency TotalWithVat;
  Currency TotalWithoutVat;
  Currency VatAmount;
  QString RoundingNote;
};

class TForm13 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm13(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  TValueLabel* Label2;  // the number
  QLabel* Label3;
  QLabel* Label4;  // the amount line
  QLabel* Label5;  // the overwrite warning
  QPushButton* Button2;
  QPushButton* Button1;

  // The warning Label5 shows when recording replaces a recorded document.
  static QString OverwriteWarningText();

  // The open document's totals, set by the editor before it shows this
  // window.
  RecordedTotals DocumentTotals;
  // Set by the editor before it shows this window: a recorded document has
  // the open document's number and kind.
  bool DuplicateNumberFound = false;
  // Set by the editor before it shows this window: the number of the
  // recorded document it opened for editing, empty for a new document.
  QString EditedDocumentNumber;

  // Runs at every activation: number and total of the open document.
  void Evidencia();
  // Writes the open document and its number; closes TForm17.
  void RecordInvoice();

  void Button1Click();
  void Button2Click();

  // The document as recording stores it: CurrentInvoice of the main window,
  // the item records of the last recalculation and DocumentTotals.
  IssuedInvoiceDocument CurrentDocument() const;

 protected:
  void FormShow() override;
  void FormActivate() override { Evidencia(); }
  void FormPaint(QPainter& canvas) override;

 private:
  // A recorded document of this number but another kind is replaced without
  // the editor's same-kind warning; give the warning here in that case too.
  void WarnWhenOtherKindIsReplaced();
  // The warning is shown and the number is not that of the document the
  // editor opened for editing (numbers match ignoring case, as sections do).
  bool ReplacesAnotherDocument() const;
};

// Created at start-up, lives until the program ends.
extern TForm13* Form13;
