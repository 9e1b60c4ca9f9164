// The printed list of received invoices: the grid report (GridListReport.h)
// over the columns of the received-invoice list (VsetkyPrijate->StringGrid1),
// filled by its "Tlačiť". Form35 is created at start-up and lives for the
// whole run. GUI thread only.
#pragma once

#include "reports/GridListReport.h"

class TForm35 : public TGridListReport {
  Q_OBJECT

 public:
  explicit TForm35(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm35* Form35;
