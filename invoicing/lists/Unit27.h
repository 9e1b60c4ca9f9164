// The issued documents found by customer name.
#pragma once

#include "FormBase.h"

class TVyhFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhFakt(QWidget* owner = nullptr);
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TVyhFakt* VyhFakt;
