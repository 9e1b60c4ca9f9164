// The invoice-text window: texts above and below the items, automatic numbering, the kind preselected for a
// new document.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include "FormBase.h"

class TNastavFakt : public TFormBase {
  Q_OBJECT

 public:
  explicit TNastavFakt(QWidget* owner = nullptr);

  QCheckBox* CheckBox1;
  QRadioButton* RadioButton1;  // "predfaktúru"
  QRadioButton* RadioButton2;  // "faktúru"
  QRadioButton* RadioButton3;  // "daňový doklad"
};

// Created at start-up, lives until the program ends.
extern TNastavFakt* NastavFakt;
