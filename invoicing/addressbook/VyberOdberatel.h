// Picks a company of the address book into the editor or the received-invoice window.
#pragma once

#include "FormBase.h"

class TVyberOdberatel : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyberOdberatel(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TVyberOdberatel* VyberOdberatel;
