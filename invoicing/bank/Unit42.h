// The bank table "Zoznam bánk a ich kódov": the banks of the Slovak domestic
// payment system with their codes. The main window writes the table
// (TForm1::FillBankTable) each time it is shown; this window only shows it
// and closes, centred on the main window. Created at start-up, lives for the
// whole run; shown modally from the menu. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TStringGrid;

class TForm42 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm42(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;            // the title line
  TStringGrid* StringGrid1;  // filled by TForm1::FillBankTable
  QPushButton* Button1;      // "Zatvoriť"

  void Button1Click() { Close(); }

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm42* Form42;

// Writes the banks and their codes into grid, the header row first.
void WriteBankTable(TStringGrid& grid);
