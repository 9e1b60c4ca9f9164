/*
 * Runs the window that records a received invoice, either new or as an edit of one picked in the
 * list or the search. The flags ReceivedEditFromList and ReceivedEditFromSearch, with the records
 * beside them, tell the window which record to show. The first activation copies that record into
 * the combo box and edits. The save writes the edits back with that record's section, or with none
 * for a new one, and both the save and the close reset the flags to 0. kValueEdits maps fields to
 * edits through member pointers, so fill, save and clear walk one table.
 */
#include "received/Unit28.h"

#include "Application.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "QtText.h"
#include "ReceivedInvoices.h"
#include "ShowModalWith.h"
#include "WindowFont.h"
#include "addressbook/CustomerBlock.h"
#include "addressbook/Unit5.h"
#include "addressbook/VyberOdberatel.h"
#include "lists/ListWindowParts.h"
#include "shared/SharedRecord.h"
#include "small/Unit7.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <optional>

TPrijNovejFakt* PrijNovejFakt = nullptr;

TEdit* ReceivedInvoiceSupplierEdit() { return PrijNovejFakt ? PrijNovejFakt->Edit1 : nullptr; }
// Only the value 1 counts as set.
int ReceivedEditFromList = 0;
received::ReceivedInvoice ListSelectedReceived;
// When both flags are 1, the search's record wins over the list's, in the fill and the save alike.
int ReceivedEditFromSearch = 0;
received::ReceivedInvoice FoundReceived;

namespace {

using received::ReceivedField;

constexpr int kLabelX = 10;
constexpr int kControlX = 140;
constexpr int kControlWidth = 216;
constexpr int kRowHeight = 21;
constexpr int kErrorMissingField = 4;  // ErrorBoxCode: a required field is empty

// The edit of each value of a record but the kind, which ComboBox1 shows.
struct ValueEdit {
  ReceivedField field;
  // A pointer to a TEdit* member, resolved with this->* on the window at hand.
  TEdit* TPrijNovejFakt::*edit;
};
constexpr ValueEdit kValueEdits[] = {
    {ReceivedField::DodavatelNF, &TPrijNovejFakt::Edit1}, {ReceivedField::CisloFakt, &TPrijNovejFakt::Edit2},
    {ReceivedField::CenaBezDPH, &TPrijNovejFakt::Edit3},  {ReceivedField::DPH, &TPrijNovejFakt::Edit4},
    {ReceivedField::Spolu, &TPrijNovejFakt::Edit5},       {ReceivedField::DatumVyst, &TPrijNovejFakt::Edit6},
    {ReceivedField::Splatnost, &TPrijNovejFakt::Edit7},   {ReceivedField::Zaplatena, &TPrijNovejFakt::Edit8},
    {ReceivedField::PoradCislo, &TPrijNovejFakt::Edit9},  {ReceivedField::Poznamka, &TPrijNovejFakt::Edit10}};
constexpr ReceivedField kKindField = ReceivedField::DruhFakt;
// Together with the kind, the table must cover every field, so a field added without an edit here
// fails to compile.
static_assert(std::size(kValueEdits) + 1 == received::kFieldCount);

TEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new TEdit(parent, QLatin1String(name));
  edit->SetMaxLength(0);  // no edit here limits its text
  return edit;
}

}  // namespace

TPrijNovejFakt::TPrijNovejFakt(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("PrijNovejFakt"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Prijatie novej faktúry"));
  SetClientSize(384, 393);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 6, 368, 344);

  ComboBox1 = new QComboBox(GroupBox1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({ToQString(datafiles::kind::kProFormaText), ToQString(datafiles::kind::kInvoiceText)});
  ComboBox1->setCurrentIndex(-1);  // the activation chooses
  Edit9 = MakeEdit(GroupBox1, "Edit9");
  Edit2 = MakeEdit(GroupBox1, "Edit2");
  Edit1 = MakeEdit(GroupBox1, "Edit1");
  // The two address-book buttons take the row at 112 px, between the supplier row (88) and the
  // price row (146). They are placed directly rather than through AddRow.
  Button3 = MakeListButton(GroupBox1, "Button3", QStringLiteral("Vložiť do adresára"),
                           QRect(kControlX, 112, 111, 23));
  Button4 = MakeListButton(GroupBox1, "Button4", QStringLiteral("Vybrať z aresára"),
                           QRect(kControlX + 115, 112, 111, 23));
  Edit3 = MakeEdit(GroupBox1, "Edit3");
  Edit4 = MakeEdit(GroupBox1, "Edit4");
  Edit5 = MakeEdit(GroupBox1, "Edit5");
  Edit6 = MakeEdit(GroupBox1, "Edit6");
  Edit7 = MakeEdit(GroupBox1, "Edit7");
  Edit8 = MakeEdit(GroupBox1, "Edit8");
  Edit10 = MakeEdit(GroupBox1, "Edit10");

  AddRow("Label1", QStringLiteral("Druh faktúry:"), ComboBox1, 18);
  AddRow("Label2", QStringLiteral("Vaše porad. číslo fa:"), Edit9, 44);
  AddRow("Label3", QStringLiteral("Číslo faktúry:"), Edit2, 66);
  AddRow("Label4", QStringLiteral("Dodávateľ:"), Edit1, 88);
  AddRow("Label5", QStringLiteral("Cena bez DPH:"), Edit3, 146);
  AddRow("Label6", QStringLiteral("DPH (v sk):"), Edit4, 170);
  AddRow("Label7", QStringLiteral("Spolu:"), Edit5, 194);
  AddRow("Label8", QStringLiteral("Vydaná:"), Edit6, 228);
  AddRow("Label9", QStringLiteral("Splatnosť:"), Edit7, 252);
  AddRow("Label10", QStringLiteral("Zaplatená dňa:"), Edit8, 276);
  AddRow("Label11", QStringLiteral("Poznámka:"), Edit10, 310);

  Button2 = MakeListButton(this, "Button2", QStringLiteral("Zrušiť"), QRect(104, 360, 85, 25));
  Button1 = MakeListButton(this, "Button1", QStringLiteral("Zaevidovať"), QRect(196, 360, 85, 25));

  QWidget* order[] = {ComboBox1, Edit9, Edit2, Edit1, Button3, Button4, Edit3,  Edit4,
                      Edit5,     Edit6, Edit7, Edit8, Edit10,  Button2, Button1};
  // Each control is chained after the one before it, so Tab runs from the kind down to Zaevidovať.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Lets eventFilter see Edit4 losing focus, which triggers Edit4Exit.
  Edit4->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { SaveInvoice(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

// A label sits 3 px lower than its control and is kControlX - kLabelX - 4 = 126 px wide. For y =
// 18, the label lands at (10, 21) and the control at (140, 18), sized 216 × 21.
QLabel* TPrijNovejFakt::AddRow(const char* labelName, const QString& caption, QWidget* control, int y) {
  auto* label = new QLabel(caption, GroupBox1);
  label->setObjectName(QLatin1String(labelName));
  label->setGeometry(kLabelX, y + 3, kControlX - kLabelX - 4, 15);
  control->setGeometry(kControlX, y, kControlWidth, kRowHeight);
  return label;
}

// While filled_ stays set, later activations, such as coming back from a message box or Form5,
// leave what the user typed.
void TPrijNovejFakt::FormActivate() {
  if (filled_) return;
  filled_ = true;
  FillFromSelection();
}

void TPrijNovejFakt::FillFromSelection() {
  const received::ReceivedInvoice* chosen = nullptr;
  if (ReceivedEditFromSearch == 1) {
    chosen = &FoundReceived;
  } else if (ReceivedEditFromList == 1) {
    chosen = &ListSelectedReceived;
  }
  if (!chosen) {
    // A new invoice starts with the first kind selected; the edits are not cleared here and keep
    // whatever they hold.
    ComboBox1->setCurrentIndex(0);
    return;
  }
  const received::ReceivedInvoice& r = *chosen;
  // A stored kind other than the two leaves the selection as it is.
  const int kindIndex = ComboBox1->findText(ToQString(r[kKindField]), Qt::MatchExactly);
  if (kindIndex >= 0) ComboBox1->setCurrentIndex(kindIndex);
  for (const ValueEdit& value : kValueEdits) (this->*value.edit)->SetText(ToQString(r[value.field]));
}

void TPrijNovejFakt::SaveInvoice() {
  // The first empty edit in this order shows Form7 and stops the save. Edit6, Edit7, Edit8 and
  // Edit10 may stay empty, and the kind is not checked.
  for (TEdit* required : {Edit2, Edit1, Edit5, Edit3, Edit4, Edit9}) {
    if (!required->Text().isEmpty()) continue;
    ErrorBoxCode = kErrorMissingField;
    Form7->ShowModal();
    return;
  }
  // Stays empty for a new record; otherwise it holds the section of the edited record, handed to
  // SaveReceivedInvoice.
  std::optional<std::string> edited;
  if (ReceivedEditFromSearch == 1) {
    edited = FoundReceived.Section;
  } else if (ReceivedEditFromList == 1) {
    edited = ListSelectedReceived.Section;
  }
  received::ReceivedInvoice values;
  // Texts go to the data file converted with ToCp1250.
  values[kKindField] = ToCp1250(ComboBox1->currentText());
  for (const ValueEdit& value : kValueEdits) values[value.field] = ToCp1250((this->*value.edit)->Text());
  received::SaveReceivedInvoice(Shared().DataFilePath(datafiles::kPrijateFakt), edited, values);

  ShowMessage(QStringLiteral("Faktúra (predfaktúra) bola zaevidovaná..."));
  ClearEdits();
  ComboBox1->setCurrentIndex(0);
  ReceivedEditFromList = 0;
  ReceivedEditFromSearch = 0;
  Close();
}

void TPrijNovejFakt::ClearEdits() {
  for (const ValueEdit& value : kValueEdits) (this->*value.edit)->clear();
}

void TPrijNovejFakt::Edit4Exit() {
  if (Edit3->Text().isEmpty() || Edit4->Text().isEmpty()) return;
  const received::ProposedTotal proposed =
      received::ProposeTotal(ToCp1250(Edit3->Text()), ToCp1250(Edit4->Text()));
  // A bad value is reset to 0, and the total with it, even when the other value is fine. For
  // example, Edit3 "abc" with Edit4 "19" gives one message and leaves Edit3 at 0, Edit4 at 19 and
  // Edit5 at 0.
  if (!proposed.withoutVatIsAmount) {
    ShowMessage(QStringLiteral("Suma bez DPH nie je číslo!"));
    Edit3->SetText(QStringLiteral("0"));
    Edit5->SetText(QStringLiteral("0"));
  }
  if (!proposed.vatIsAmount) {
    ShowMessage(QStringLiteral("Suma DPH nie je číslo!"));
    Edit4->SetText(QStringLiteral("0"));
    Edit5->SetText(QStringLiteral("0"));
  }
  // Only when both parse does Edit5 take ProposeTotal's total, replacing any total typed before.
  if (proposed.withoutVatIsAmount && proposed.vatIsAmount) Edit5->SetText(ToQString(proposed.total));
}

bool TPrijNovejFakt::eventFilter(QObject* watched, QEvent* event) {
  // The edit is left when the focus moves to another control of this
  // window, a pressed button included (so a save takes the new total); the
  // window losing its activation to a box or another window is no exit.
  if (watched == Edit4 && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      RunGuarded([this] { Edit4Exit(); });
  }
  // The event always goes on to the base filter; this one only watches.
  return TFormBase::eventFilter(watched, event);
}

void TPrijNovejFakt::Button2Click() { Close(); }

// Form5 opens without blocking, so the user can add the supplier to the address book and come
// back.
void TPrijNovejFakt::Button3Click() { Form5->Show(); }

void TPrijNovejFakt::Button4Click() {
  // The picked company's name becomes the supplier.
  ShowModalWith(*VyberOdberatel, &TVyberOdberatel::CompanyPicked,
                [this](const AddressBookEntry& company) { Edit1->SetProgramText(ToQString(company.Name)); });
}

// Cancel or any other close resets the flags, so a later opening counts as an edit only if a
// caller sets a flag again. The edits themselves are not cleared here.
void TPrijNovejFakt::FormClose() {
  ReceivedEditFromList = 0;
  ReceivedEditFromSearch = 0;
}

void TPrijNovejFakt::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
