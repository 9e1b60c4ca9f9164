#include "settings/Unit4.h"

#include "Application.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "WindowFont.h"
#include "main/SharedRecord.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm4* Form4 = nullptr;

namespace {

// One row of the table: its edit, the main-window field it shows and the key
// it is stored under, in the order of the rows (and of the writes).
struct ProfileRow {
  TEdit* TForm4::*edit;
  QString SharedRecord::*field;
  const char* key;
};

namespace ns = datafiles::nastav;
const ProfileRow kRows[] = {
    {&TForm4::Edit1, &SharedRecord::DodavatelMeno, ns::kObchMeno},
    {&TForm4::Edit2, &SharedRecord::DodavatelUlica, ns::kUlica},
    {&TForm4::Edit4, &SharedRecord::DodavatelPSC, ns::kPSC},
    {&TForm4::Edit3, &SharedRecord::DodavatelMesto, ns::kMesto},
    {&TForm4::Edit5, &SharedRecord::DodavatelICO, ns::kICO},
    {&TForm4::Edit6, &SharedRecord::DodavatelDIC, ns::kDIC},
    {&TForm4::Edit7, &SharedRecord::DodavatelICDIC, ns::kICDIC},
};

}  // namespace

TForm4::TForm4(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form4"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Nastavenie Tvojho profilu"));
  SetClientSize(305, 323);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
  setPalette(pal);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 289, 270);

  struct RowText {
    const char* edit;
    const char* label;
    int maxLength;
  };
  const RowText texts[] = {{"Edit1", "Meno firmy", 30}, {"Edit2", "Ulica", 30}, {"Edit4", "PSČ", 6},
                           {"Edit3", "Mesto", 20},      {"Edit5", "IČO", 17},   {"Edit6", "DIČ", 17},
                           {"Edit7", "IČ DPH", 0}};
  QWidget* previous = nullptr;
  for (int i = 0; i < 7; ++i) {
    const int top = 16 + i * 36;
    auto* label = new QLabel(QString::fromUtf8(texts[i].label), GroupBox1);
    label->setGeometry(12, top, 200, 13);
    auto* edit = new TEdit(GroupBox1, QString::fromLatin1(texts[i].edit));
    edit->setGeometry(12, top + 14, 265, 21);
    edit->SetMaxLength(texts[i].maxLength);
    this->*kRows[i].edit = edit;
    if (previous) setTabOrder(previous, edit);
    previous = edit;
  }

  Button2 = NewButton("Button2", QStringLiteral("Zrušiť"), this, QRect(8, 284, 110, 27));
  Button1 = NewButton("Button1", QStringLiteral("Zapísať nastavenie"), this, QRect(147, 284, 150, 27));
  setTabOrder(previous, Button2);
  setTabOrder(Button2, Button1);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm4::ShowProfile() {
  for (const ProfileRow& row : kRows) (this->*row.edit)->SetText(Shared()->*row.field);
}

void TForm4::SaveProfile() {
  {
    TIniFile ini(Shared()->DataFilePath(datafiles::kNastav));
    // A failed write throws here: the keys before it stay written, the
    // fields keep their values and no confirmation follows.
    for (const ProfileRow& row : kRows)
      ini.WriteString(ns::kS1, row.key, ToCp1250((this->*row.edit)->Text()));
  }
  for (const ProfileRow& row : kRows) Shared()->*row.field = (this->*row.edit)->Text();
  ShowMessage(QStringLiteral("Nastavenie pre [") + Edit1->Text() + QStringLiteral("] bolo zapísané!"));
}

void TForm4::Button1Click() {
  SaveProfile();
  Close();
}

void TForm4::Button2Click() { Close(); }

void TForm4::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
