// Opens a backup for viewing in place of the live data.
#pragma once

#include "FormBase.h"

class TForm39 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm39* Form39;
