// Asks for the three extra texts of a cash receipt (purpose, payment date,
// issued by) and produces the receipt's preview; stays open after each one,
// so more receipts can follow. Opened modally by the editor's
// "Vyst. prij. dokladu", which sets RecalcDocument for that showing; each
// receipt recalculates the editor's document through it. FormVPD is created
// at start-up and lives for the whole run, so the edits keep their last
// texts. GUI thread only.
#pragma once

#include "FormBase.h"
#include "print/Unit6.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TEdit;

class TFormVPD : public TFormBase {
  Q_OBJECT

 public:
  explicit TFormVPD(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  TEdit* Edit1;  // purpose
  QLabel* Label3;
  TEdit* Edit2;  // payment date
  QLabel* Label2;
  TEdit* Edit3;  // issued by
  QPushButton* Button2;
  QPushButton* Button1;

  // Set by the editor for the time it shows the dialog (the dialog outlives
  // it): recalculates the open document and gives it with its totals.
  std::function<CashReceiptDocument()> RecalcDocument;

  void Button1Click();
  void Button2Click();

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TFormVPD* FormVPD;
