// The received invoices found by supplier name.
#pragma once

#include "FormBase.h"

class TVyhPrijFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhPrijFakt(QWidget* owner = nullptr);
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TVyhPrijFakt* VyhPrijFakt;
