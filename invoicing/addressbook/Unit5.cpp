/*
 * The address-book entry window. The constructor builds fourteen labelled edits from the kFields
 * table, then a confirmation box and two buttons. Each activation clears and prefills the fields,
 * then loads a company handed over through FoundCompany or ListSelectedCompany and switches the
 * button to "Upraviť". SaveEntry converts the fields to an AddressBookEntry in CP1250 and writes
 * it to adresar.cbi. On a missing name or a failed write it sets keepTypedAtNextActivation_ so
 * that the next activation skips the reset. The globals defined here are the hand-over state other
 * windows set before showing this one.
 */
#include "addressbook/Unit5.h"

#include "AddressBook.h"
#include "Application.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "ValueLabel.h"
#include "WindowFont.h"
#include "addressbook/CustomerBlock.h"
#include "shared/EditorDocument.h"
#include "shared/SharedRecord.h"
#include "small/Unit7.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm5* Form5 = nullptr;
AddressBookEntry FoundCompany;
// Other windows set these flags to 1; FormActivate resets them to 0 once the company is on the
// form.
int FoundCompanyPending = 0;
AddressBookEntry ListSelectedCompany;
int ListCompanyEditPending = 0;

namespace {

// Vertical step per field row: 14 rows × 24 + 16 makes GroupBox1 352 pixels high.
constexpr int kRowHeight = 24;
constexpr int kEditLeft = 104;
// Label14 moves left for a long name so the bold line stays in its box.
constexpr int kShortNameLeft = 112;
constexpr int kLongNameLeft = 70;
// Names of 16 or more characters move Label14 from x 112 to x 70; a 15-character name stays at
// 112.
constexpr int kLongNameLength = 16;

// After every clear, the e-mail edit holds "@" rather than being empty.
const QString kEmptyEmail = QStringLiteral("@");

// One form row: the label's object name and caption, a pointer-to-member choosing which TEdit
// field of TForm5 receives the created edit, the edit's object name and its width.
struct FieldLayout {
  const char* label;
  const char* caption;
  TEdit* TForm5::*edit;
  const char* name;
  int width;
};

// Top to bottom, which is also the tab order: the company name, then the
// values in the order of datafiles::adresar::kKeys, whose limits they take.
const FieldLayout kFields[] = {
    {"Label1", "Meno firmy:", &TForm5::Edit1, "Edit1", 250},
    {"Label2", "Ulica:", &TForm5::Edit2, "Edit2", 250},
    {"Label3", "Mesto:", &TForm5::Edit3, "Edit3", 180},
    {"Label4", "PSČ", &TForm5::Edit4, "Edit4", 60},
    {"Label5", "IČO:", &TForm5::Edit5, "Edit5", 150},
    {"Label6", "DIČ:", &TForm5::Edit6, "Edit6", 150},
    {"Label17", "IČ DPH:", &TForm5::Edit14, "Edit14", 150},
    {"Label7", "Banka:", &TForm5::Edit7, "Edit7", 150},
    {"Label8", "Účet:", &TForm5::Edit8, "Edit8", 160},
    {"Label9", "Telefón:", &TForm5::Edit9, "Edit9", 250},
    {"Label10", "Mobil:", &TForm5::Edit10, "Edit10", 250},
    {"Label11", "Email:", &TForm5::Edit11, "Edit11", 250},
    {"Label12", "www:", &TForm5::Edit12, "Edit12", 250},
    {"Label13", "Kontaktná os.:", &TForm5::Edit13, "Edit13", 250},
};
// Keeps the table in step with the key list, so a key added without a row fails to compile.
// ValueEdits relies on this, taking 13 value rows after the name.
static_assert(std::size(kFields) == 1 + datafiles::adresar::kKeys.size());

// Row 0 is the name and takes kNameMaxLength; row n takes the limit of key n−1, so row 1 takes
// kKeys[0].maxLength.
int MaxLength(size_t row) {
  return row == 0 ? datafiles::adresar::kNameMaxLength : datafiles::adresar::kKeys[row - 1].maxLength;
}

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
  int top = 12;
  // top starts at 12 and grows by 24, so the fourteenth row sits at 12 + 13 × 24 = 324. Labels
  // drop 3 pixels to line up with the edit text.
  for (size_t i = 0; i < std::size(kFields); ++i, top += kRowHeight) {
    const FieldLayout& field = kFields[i];
    MakeLabel(GroupBox1, field.label, QString::fromUtf8(field.caption), 10, top + 3);
    auto* edit = new TEdit(GroupBox1, QLatin1String(field.name));
    edit->SetMaxLength(MaxLength(i));
    edit->setGeometry(kEditLeft, top, field.width, 21);
    // Stores each edit in the member the table names, so Edit1 to Edit14 are all set before the
    // rest of the constructor or any method uses them.
    this->*field.edit = edit;
  }

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(8, GroupBox1->geometry().bottom() + 6, 368, 62);
  Label14 = MakeValueLabel(GroupBox2, "Label14", kShortNameLeft, 16);
  QFont bold = Label14->font();
  bold.setBold(true);
  Label14->setFont(bold);
  Label16 = MakeLabel(GroupBox2, "Label16", {}, kShortNameLeft, 29);
  Label15 = MakeLabel(GroupBox2, "Label15", {}, kShortNameLeft, 40);

  // The buttons sit 10 pixels below GroupBox2, and the client height is recomputed from them, so
  // the window height follows the number of rows.
  const int buttonsTop = GroupBox2->geometry().bottom() + 10;
  Button2 = MakeButton(this, "Button2", QStringLiteral("Zrušiť"), 90, buttonsTop);
  Button1 = MakeButton(this, "Button1", QStringLiteral("Zaevidovať"), 204, buttonsTop);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  SetClientSize(384, buttonsTop + 33);

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

// Skips kFields[0], the name, so index i matches company.Values[i] and the key order.
std::array<TEdit*, 13> TForm5::ValueEdits() const {
  std::array<TEdit*, 13> edits;
  for (size_t i = 0; i < edits.size(); ++i) edits[i] = this->*kFields[i + 1].edit;
  return edits;
}

void TForm5::ClearEdits() {
  Edit1->clear();
  for (TEdit* edit : ValueEdits()) edit->clear();
  Edit11->SetText(kEmptyEmail);
}

// The order matters. Everything is cleared first, then an open invoice editor's customer fills the
// fields listed in kCustomerBlockKeys. Last, an open received-invoice supplier edit overwrites
// Edit1, so its name wins when both windows are open.
void TForm5::ResetFields() {
  Label14->clear();
  Label15->clear();
  Label16->clear();
  ClearEdits();
  if (const EditorDocument* editor = OpenEditorDocument()) {
    const AddressBookEntry customer = editor->Customer();
    const auto edits = ValueEdits();
    for (const char* key : kCustomerBlockKeys) {
      // A null key stands for the company name (Edit1); any other key is mapped to its edit
      // position by AddressBookKeyIndex.
      TEdit* edit = key ? edits[AddressBookKeyIndex(key)] : Edit1;
      edit->SetProgramText(ToQString(LinkedValue(customer, key)));
    }
  }
  if (TEdit* supplier = ReceivedInvoiceSupplierEdit()) Edit1->SetProgramText(supplier->text());
}

// Overwrites the name and all thirteen values, including the "@" placed in Edit11.
void TForm5::ShowCompany(const AddressBookEntry& company) {
  Edit1->SetProgramText(ToQString(company.Name));
  const auto edits = ValueEdits();
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->SetProgramText(ToQString(company.Values[i]));
}

// Reads the fields back in the same order as ShowCompany, converting each one to CP1250 for the
// file.
AddressBookEntry TForm5::CompanyOnForm() const {
  AddressBookEntry company;
  company.Name = ToCp1250(Edit1->text());
  const auto edits = ValueEdits();
  for (size_t i = 0; i < edits.size(); ++i) company.Values[i] = ToCp1250(edits[i]->text());
  return company;
}

void TForm5::FormActivate() {
  // The flag is cleared as soon as it is seen, so exactly one activation is skipped.
  if (keepTypedAtNextActivation_) {
    // Back from the error box of a missing name: the typed company stays.
    keepTypedAtNextActivation_ = false;
    return;
  }
  ResetFields();
  Button1->setText(QStringLiteral("Zaevidovať"));
  // If both hand-overs are pending, the list company is applied last and is the one shown; both
  // flags end at 0.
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
  // With an empty name, nothing is written: Form7 is shown with ErrorBoxCode 2, and the flag keeps
  // the typed fields when this window activates again.
  if (name.isEmpty()) {
    ErrorBoxCode = 2;
    keepTypedAtNextActivation_ = true;
    Form7->Show();
    return;
  }
  TIniFile ini(Shared().DataFilePath(datafiles::kAdresar));
  try {
    WriteAddressBookEntry(ini, CompanyOnForm());
  } catch (...) {
    // The error box of the failed write activates the window again when it
    // closes: the typed company stays for another try.
    keepTypedAtNextActivation_ = true;
    throw;
  }
  // For example, "Alfa s.r.o." (11 characters) keeps x 112, while a 20-character name moves to x
  // 70.
  Label14->move(name.length() < kLongNameLength ? kShortNameLeft : kLongNameLeft, Label14->y());
  Label14->setText(QStringLiteral("Firma ") + name);
  Label14->adjustSize();
  Label16->setText(QStringLiteral("bola zaevidovaní do adresára..."));
  Label16->adjustSize();
  // Empties the fields for the next company, then rereads the file to show the entry count; the
  // window stays open.
  ClearEdits();
  CountEntries();
}

void TForm5::CountEntries() {
  const TIniFile ini(Shared().DataFilePath(datafiles::kAdresar));
  Label15->setText(QStringLiteral("Počet záznamov v adresári : ") +
                   QString::number(CountAddressBookEntries(ini)));
  Label15->adjustSize();
}

void TForm5::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
  SetBackgroundBrush(*GroupBox2);
}
