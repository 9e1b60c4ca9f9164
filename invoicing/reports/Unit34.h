// The printed list of issued documents: every row of the list of all issued
// documents' grid (Form17->StringGrid1) from row 1, blank rows included,
// one detail band per row under the column captions. Never shown as a window;
// the list's "Tlačiť" hands it the grid (FillFromGrid) and previews its
// report QuickRep1, which reads the grid at every generation. Form34 is
// created at start-up and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class TQRBand;
class TQRLabel;
class TQuickRep;
class TStringGrid;

class TForm34 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm34(QWidget* owner = nullptr);

  TQuickRep* QuickRep1;
  TQRBand* PageHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  // The grid row the next data event prints.
  int RowCounter = 1;

  TQRLabel& QRLabel(int number) const;

  // The grid the report prints from now on; it must outlive the report's
  // generations (the list window's grid lives for the whole run).
  void FillFromGrid(const TStringGrid& grid) { grid_ = &grid; }

  void QuickRep1BeforePrint();
  void QuickRep1NeedData(bool& moreData);

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  // Null until a grid is handed over: the report then has no data.
  const TStringGrid* grid_ = nullptr;
};

// Created at start-up, lives until the program ends.
extern TForm34* Form34;
