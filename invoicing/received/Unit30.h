// Takes a supplier name and shows the received invoices of the suppliers
// whose names hold it (TVyhPrijFakt, opened by "Vyhľadať" with the text of
// Edit1).
//
// Created at start-up and lives for the whole run; the main menu shows it
// modally. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TEdit;

class TVyhlPrij : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhlPrij(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  TEdit* Edit1;          // the search text
  QPushButton* Button2;  // "Vyhľadať"
  QPushButton* Button1;  // "Zrušiť"

  void Button1Click();
  void Button2Click();

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TVyhlPrij* VyhlPrij;
