#include "addressbook/Unit5.h"

#include "AddressBook.h"
#include "Application.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "WindowFont.h"
#include "addressbook/CustomerBlock.h"
#include "addressbook/HladajAdresu.h"
#include "addressbook/Unit9.h"
#include "editor/Unit3.h"
#include "main/SharedRecord.h"
#include "received/Unit28.h"
#include "small/Unit7.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm5* Form5 = nullptr;

namespace {

constexpr int kRowHeight = 24;
constexpr int kEditLeft = 104;
// Label14 moves left for a long name so the bold line stays in its box.
constexpr int kShortNameLeft = 112;
constexpr int kLongNameLeft = 70;
constexpr int kLongNameLength = 16;

const QString kEmptyEmail = QStringLiteral("@");

struct FieldLayout {
  const char* label;
  const char* caption;
  const char* edit;
  int maxLength;
  int width;
};

// Top to bottom, which is also the tab order.
const FieldLayout kFields[] = {
    {"Label1", "Meno firmy:", "Edit1", 30, 250}, {"Label2", "Ulica:", "Edit2", 30, 250},
    {"Label3", "Mesto:", "Edit3", 20, 180},      {"Label4", "PSČ", "Edit4", 6, 60},
    {"Label5", "IČO:", "Edit5", 17, 150},        {"Label6", "DIČ:", "Edit6", 17, 150},
    {"Label17", "IČ DPH:", "Edit14", 17, 150},   {"Label7", "Banka:", "Edit7", 17, 150},
    {"Label8", "Účet:", "Edit8", 18, 160},       {"Label9", "Telefón:", "Edit9", 30, 250},
    {"Label10", "Mobil:", "Edit10", 30, 250},    {"Label11", "Email:", "Edit11", 50, 250},
    {"Label12", "www:", "Edit12", 50, 250},      {"Label13", "Kontaktná os.:", "Edit13", 30, 250},
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->move(x, y);
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(x, y, 90, 25);
  return button;
}

}  // namespace

TForm5::TForm5(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form5"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Adresár firiem"));
  SetClientSize(384, 480);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 368, 14 * kRowHeight + 16);
  TEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5,  &Edit6,  &Edit14,
                     &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13};
  int top = 12;
  for (size_t i = 0; i < std::size(kFields); ++i, top += kRowHeight) {
    const FieldLayout& field = kFields[i];
    MakeLabel(GroupBox1, field.label, QString::fromUtf8(field.caption), 10, top + 3);
    auto* edit = new TEdit(GroupBox1, QLatin1String(field.edit));
    edit->SetMaxLength(field.maxLength);
    edit->setGeometry(kEditLeft, top, field.width, 21);
    *edits[i] = edit;
  }

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(8, GroupBox1->geometry().bottom() + 6, 368, 62);
  Label14 = MakeLabel(GroupBox2, "Label14", {}, kShortNameLeft, 16);
  QFont bold = Label14->font();
  bold.setBold(true);
  Label14->setFont(bold);
  Label16 = MakeLabel(GroupBox2, "Label16", {}, kShortNameLeft, 29);
  Label15 = MakeLabel(GroupBox2, "Label15", {}, kShortNameLeft, 40);

  const int buttonsTop = GroupBox2->geometry().bottom() + 10;
  Button2 = MakeButton(this, "Button2", QStringLiteral("Zrušiť"), 90, buttonsTop);
  Button1 = MakeButton(this, "Button1", QStringLiteral("Zaevidovať"), 204, buttonsTop);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  SetClientSize(384, buttonsTop + 33);

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

std::array<TEdit*, 13> TForm5::ValueEdits() const {
  return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit14, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13};
}

void TForm5::ClearEdits() {
  Edit1->clear();
  for (TEdit* edit : ValueEdits()) edit->clear();
  Edit11->SetText(kEmptyEmail);
}

void TForm5::ResetFields() {
  Label14->clear();
  Label15->clear();
  Label16->clear();
  ClearEdits();
  if (Form3) {
    const AddressBookEntry customer = CustomerFromEditor(*Form3);
    const auto edits = ValueEdits();
    for (const CustomerEditLink& link : CustomerEditLinks()) {
      TEdit* edit = link.key ? edits[AddressBookKeyIndex(link.key)] : Edit1;
      edit->SetProgramText(ToQString(LinkedValue(customer, link.key)));
    }
  }
  if (TEdit* supplier = ReceivedInvoiceSupplierEdit()) Edit1->SetProgramText(supplier->text());
}

void TForm5::ShowCompany(const AddressBookEntry& company) {
  Edit1->SetProgramText(ToQString(company.Name));
  const auto edits = ValueEdits();
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->SetProgramText(ToQString(company.Values[i]));
}

AddressBookEntry TForm5::CompanyOnForm() const {
  AddressBookEntry company;
  company.Name = ToCp1250(Edit1->text());
  const auto edits = ValueEdits();
  for (size_t i = 0; i < edits.size(); ++i) company.Values[i] = ToCp1250(edits[i]->text());
  return company;
}

void TForm5::FormActivate() {
  if (keepTypedAtNextActivation_) {
    // Back from the error box of a missing name: the typed company stays.
    keepTypedAtNextActivation_ = false;
    return;
  }
  ResetFields();
  Button1->setText(QStringLiteral("Zaevidovať"));
  if (FoundCompanyPending == 1) {
    Button1->setText(QStringLiteral("Upraviť"));
    ShowCompany(FoundCompany);
    FoundCompanyPending = 0;
  }
  if (ListCompanyEditPending == 1) {
    Button1->setText(QStringLiteral("Upraviť"));
    ShowCompany(ListSelectedCompany);
    ListCompanyEditPending = 0;
  }
}

void TForm5::SaveEntry() {
  const QString name = Edit1->text();
  if (name.isEmpty()) {
    ErrorBoxCode = 2;
    keepTypedAtNextActivation_ = true;
    Form7->Show();
    return;
  }
  TIniFile ini(Shared()->DataFilePath(datafiles::kAdresar));
  WriteAddressBookEntry(ini, CompanyOnForm());
  Label14->move(name.length() < kLongNameLength ? kShortNameLeft : kLongNameLeft, Label14->y());
  Label14->setText(QStringLiteral("Firma ") + name);
  Label14->adjustSize();
  Label16->setText(QStringLiteral("bola zaevidovaní do adresára..."));
  Label16->adjustSize();
  ClearEdits();
  CountEntries();
}

void TForm5::CountEntries() {
  const TIniFile ini(Shared()->DataFilePath(datafiles::kAdresar));
  Label15->setText(QStringLiteral("Počet záznamov v adresári : ") +
                   QString::number(CountAddressBookEntries(ini)));
  Label15->adjustSize();
}

void TForm5::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
  SetBackgroundBrush(*GroupBox2);
}
