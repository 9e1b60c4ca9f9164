// The printed list of issued documents; never shown as a window.
#pragma once

#include "FormBase.h"

class TForm34 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm34(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm34* Form34;
