#include "bank/Unit42.h"

TForm42* Form42 = nullptr;

TForm42::TForm42(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form42"));
  SetCaption(QStringLiteral("Zoznam bánk a ich kódov"));
  SetClientSize(600, 385);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(8, 8, 585, 340);
  StringGrid1 = new TStringGrid(GroupBox1, QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(8, 32, 569, 297);
  StringGrid1->SetColCount(5);
  StringGrid1->SetRowCount(30);
}
