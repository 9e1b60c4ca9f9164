// The printed address book; never shown as a window.
#pragma once

#include "FormBase.h"

class TForm36 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm36(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm36* Form36;
