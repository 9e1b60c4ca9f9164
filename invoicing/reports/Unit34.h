// The printed list of issued documents: the grid report (GridListReport.h)
// over the columns of the list of all issued documents (Form17->StringGrid1),
// filled by its "Tlačiť". Form34 is created at start-up and lives for the
// whole run. GUI thread only.
#pragma once

#include "reports/GridListReport.h"

class TForm34 : public TGridListReport {
  Q_OBJECT

 public:
  explicit TForm34(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm34* Form34;
