// The companies whose name holds the search text.
#pragma once

#include "FormBase.h"

class THladajAdresu : public TFormBase {
  Q_OBJECT

 public:
  explicit THladajAdresu(QWidget* owner = nullptr);
};

// Set exactly while the window is open (created by its opener for one
// modal showing), null otherwise.
extern THladajAdresu* HladajAdresu;
