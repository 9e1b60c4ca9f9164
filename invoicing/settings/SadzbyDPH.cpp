#include "settings/SadzbyDPH.h"

#include "Application.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "WindowFont.h"
#include "main/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TSadzbyDPH* SadzbyDPH = nullptr;

namespace {

namespace ns = datafiles::nastavsys;

// Each edit with its main-window field and key.
struct RateRow {
  TEdit* TSadzbyDPH::*edit;
  QString SharedRecord::*field;
  const char* key;
};
const RateRow kRates[] = {{&TSadzbyDPH::Edit1, &SharedRecord::DPH1, ns::kDPH1},
                          {&TSadzbyDPH::Edit2, &SharedRecord::DPH2, ns::kDPH2},
                          {&TSadzbyDPH::Edit3, &SharedRecord::DPH3, ns::kDPH3}};

}  // namespace

TSadzbyDPH::TSadzbyDPH(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("SadzbyDPH"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Sadzby DPH"));
  SetClientSize(266, 226);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 250, 160);
  const char* names[] = {"Edit1", "Edit2", "Edit3"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QStringLiteral("DPH %1:").arg(i + 1), GroupBox1);
    label->setGeometry(16, 28 + i * 44, 60, 16);
    auto* edit = new TEdit(GroupBox1, QString::fromLatin1(names[i]));
    edit->setGeometry(80, 26 + i * 44, 150, 21);
    this->*kRates[i].edit = edit;
  }

  Button2 = NewButton("Button2", QStringLiteral("Zrušiť"), this, QRect(8, 184, 100, 27));
  Button1 = NewButton("Button1", QStringLiteral("Zapísať"), this, QRect(158, 184, 100, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  CenterOnScreen();
}

void TSadzbyDPH::ShowRates() {
  for (const RateRow& rate : kRates)
    if (!(Shared()->*rate.field).isEmpty()) (this->*rate.edit)->SetText(Shared()->*rate.field);
}

void TSadzbyDPH::SaveRates() {
  {
    TIniFile ini(Shared()->DataFilePath(datafiles::kNastavSys));
    for (const RateRow& rate : kRates)
      ini.WriteString(ns::kDanPH, rate.key, ToCp1250((this->*rate.edit)->Text()));
  }
  for (const RateRow& rate : kRates) Shared()->*rate.field = (this->*rate.edit)->Text();
}

void TSadzbyDPH::Button1Click() {
  SaveRates();
  Close();
}

void TSadzbyDPH::Button2Click() {
  for (const RateRow& rate : kRates) (this->*rate.edit)->clear();
  Close();
}

void TSadzbyDPH::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
