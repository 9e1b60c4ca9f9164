// Records a received invoice or edits one.
#pragma once

#include "FormBase.h"

class TPrijNovejFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TPrijNovejFakt(QWidget* owner = nullptr);
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern TPrijNovejFakt* PrijNovejFakt;
