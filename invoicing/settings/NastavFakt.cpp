#include "settings/NastavFakt.h"

TNastavFakt* NastavFakt = nullptr;

TNastavFakt::TNastavFakt(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("NastavFakt"));
  SetCaption(QStringLiteral("Nastavenie textov faktúr"));
  SetClientSize(499, 415);
  CheckBox1 = new QCheckBox(QStringLiteral("povoliť automatické číslovanie faktúr"), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(16, 150, 300, 17);
  RadioButton1 = new QRadioButton(QStringLiteral("predfaktúru"), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setGeometry(24, 230, 150, 17);
  RadioButton2 = new QRadioButton(QStringLiteral("faktúru"), this);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setGeometry(24, 250, 150, 17);
  RadioButton3 = new QRadioButton(QStringLiteral("daňový doklad"), this);
  RadioButton3->setObjectName("RadioButton3");
  RadioButton3->setGeometry(24, 270, 150, 17);
}
