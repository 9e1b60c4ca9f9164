// The invoice report: one A4 page of the document open in the editor; never shown as a window.
#pragma once

#include "FormBase.h"

class TForm14 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm14(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm14* Form14;
