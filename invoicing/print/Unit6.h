// The cash receipt "Príjmový daňový doklad": a title band and everything else
// placed on the page outside the bands (Unit6Layout.cpp); never shown as a
// window, only its report QuickRep1 through the preview.
//
// FillReceipt fills it from what the receipt dialog hands it: the document
// and totals of the editor's recalculation and the dialog's texts.
// Captions and fonts stay until the next fill. Form6 is created at start-up
// and lives for the whole run. GUI thread only.
#pragma once

#include "Currency.h"
#include "FormBase.h"
#include "print/PrintedDocument.h"

#include <QString>

class TQRBand;
class TQRLabel;
class TQuickRep;

// The totals of the document open in the editor, just recalculated.
struct CashReceiptTotals {
  Currency TotalWithoutVat;
  Currency VatAmount;
  Currency TotalWithVat;
};

// What one recalculation of the document open in the editor gives a receipt.
struct CashReceiptDocument {
  PrintedDocument Document;
  CashReceiptTotals Totals;
};

// The three texts the receipt dialog asks for.
struct CashReceiptTexts {
  QString Purpose;
  QString PaymentDate;
  QString IssuedBy;
};

class TForm6 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* owner = nullptr);

  TQuickRep* QuickRep1;
  TQRBand* TitleBand1;

  // QRLabel<number>.
  TQRLabel& QRLabel(int number) const;

  void FillReceipt(const CashReceiptDocument& document, const CashReceiptTexts& texts);

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  void BuildLayout();
};

// Created at start-up, lives until the program ends.
extern TForm6* Form6;
