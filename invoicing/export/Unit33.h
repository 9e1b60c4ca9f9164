// Saves one issued document as an HTML page for e-mail.
#pragma once

#include "FormBase.h"

class TExportRTF : public TFormBase {
  Q_OBJECT

 public:
  explicit TExportRTF(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TExportRTF* ExportRTF;
